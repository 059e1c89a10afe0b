/*
 * Tests rules the game's state must keep and returns one message for each breach found; an empty
 * list means none was. Four checks run in turn and append to the same list. Two things are
 * remembered between calls: the last booked balance, which noteLogLine picks out of the log for
 * checkCoins, and the dead list entries that checkOrderLists saw last time. The wording about
 * frames holds only if check is called once a frame.
 */
#include "app/invariants.h"

#include <charconv>

#include "customers/customer_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/storage/settings_store.h"
#include "state/coins_management.h"
#include "state/game_manager.h"
#include "state/settings_keys.h"

namespace app {

namespace {

// The trailing space belongs to the match, so the number starts right after it. This text must
// agree with the log line written for a booking, or no balance is ever noted.
constexpr std::string_view kBookingLine = "booked balance ";

// Gone, or going at the end of this frame: either way no longer a customer in the game.
bool isDestroyed(const engine::ObjectRef& ref) {
  // An object marked for destruction can still be reached through its reference, so a null test
  // alone would miss it.
  engine::GameObject* object = ref.get();
  return object == nullptr || object->destroyPending();
}

std::string namesOf(const std::vector<engine::GameObject*>& objects) {
  std::string names;
  // Each name is quoted, so the string is non-empty after the first one and the comma goes only
  // between names: "a", "b".
  for (engine::GameObject* o : objects) names += (names.empty() ? "\"" : ", \"") + o->name() + "\"";
  return names;
}

}  // namespace

void InvariantChecker::noteLogLine(std::string_view line) {
  // substr shortens its count to fit, so a line shorter than the prefix just fails the comparison.
  if (line.substr(0, kBookingLine.size()) != kBookingLine) return;
  std::string_view number = line.substr(kBookingLine.size());
  int value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The number must fill the rest of the line and fit an int. "booked balance 120" notes 120;
  // "booked balance 120 coins" leaves the earlier balance as it was.
  if (ec == std::errc() && end == number.data() + number.size()) bookedBalance_ = value;
}

std::vector<std::string> InvariantChecker::check(engine::Engine& engine) {
  std::vector<std::string> breaches;
  checkOrderLists(engine, breaches);
  checkCoins(engine, breaches);
  checkMainCameras(engine, breaches);
  checkSeats(engine, breaches);
  return breaches;
}

void InvariantChecker::checkOrderLists(engine::Engine& engine, std::vector<std::string>& breaches) {
  std::set<DeadEntry> deadNow;
  game::CustomerManager* manager = game::CustomerManager::instance(engine).get();
  if (manager) {
    // Equal sizes pass; 3 entries against 2 is a breach.
    if (manager->OrderDeliverList.size() > manager->OrderList.size())
      breaches.push_back("OrderDeliverList has " + std::to_string(manager->OrderDeliverList.size()) +
                         " entries but OrderList only " + std::to_string(manager->OrderList.size()));
  }
  if (manager) {
    // The customer lists; OrderDeliverList holds ice creams and pads with empty entries.
    const std::pair<const char*, const std::vector<engine::ObjectRef>*> lists[] = {
        {"OrderList", &manager->OrderList}, {"StopedAnimsList", &manager->StopedAnimsList}};
    for (int l = 0; l < 2; ++l) {
      const auto& [name, list] = lists[l];
      for (size_t k = 0; k < list->size(); ++k) {
        const engine::ObjectRef& entry = (*list)[k];
        if (!isDestroyed(entry)) continue;
        // Index and generation identify the entry even after its object is gone. The position k is
        // left out because it shifts when earlier entries are removed; l keeps the two lists
        // apart.
        DeadEntry dead{l, entry.index(), entry.generation()};
        // One frame is allowed: a customer may be destroyed before the code that lists it has
        // taken it off; a frame later it must be gone from the list.
        if (deadLastCheck_.count(dead))
          breaches.push_back(std::string(name) + " entry " + std::to_string(k) +
                             " still holds a destroyed customer a frame after it was destroyed");
        // Reported entries are recorded again, so the breach repeats at each check until the entry
        // leaves the list. One first seen dead at check 10 is reported at 11, 12 and so on.
        deadNow.insert(dead);
      }
    }
  }
  // The set is replaced, not merged, so entries since removed are forgotten; with no manager it
  // becomes empty.
  deadLastCheck_ = std::move(deadNow);
}

void InvariantChecker::checkCoins(engine::Engine& engine, std::vector<std::string>& breaches) const {
  int coins = game::GameManager::Instance(engine).Coins;
  if (coins < 0) breaches.push_back("GameManager.Coins is " + std::to_string(coins) + ", below 0");
  int stored = engine.settings().getInt(game::kBalanceKey);
  if (stored < 0)
    breaches.push_back(std::string("the store holds ") + std::to_string(stored) + " under \"" +
                       game::kBalanceKey + "\", below 0");
  // Nothing is compared until a booking has been noted. With 100 booked, a stored 90 reads
  // "(behind)" and 110 "(ahead)".
  if (bookedBalance_ && stored != *bookedBalance_)
    breaches.push_back(std::string("the store holds ") + std::to_string(stored) + " under \"" +
                       game::kBalanceKey + "\" but the last booking was " + std::to_string(*bookedBalance_) +
                       (stored < *bookedBalance_ ? " (behind)" : " (ahead)"));
}

void InvariantChecker::checkMainCameras(engine::Engine& engine, std::vector<std::string>& breaches) {
  std::vector<engine::GameObject*> mains;
  // A camera about to be destroyed doesn't count, so it may overlap with its replacement for the
  // rest of that frame. Having no main camera is not a breach.
  for (engine::Component* c : engine.world().family(engine::ComponentFamily::Camera))
    if (c && c->isActiveAndEnabled() && !c->destroyPending() && c->gameObject().compareTag("MainCamera"))
      mains.push_back(&c->gameObject());
  if (mains.size() > 1)
    breaches.push_back(std::to_string(mains.size()) +
                       " active cameras are tagged \"MainCamera\": " + namesOf(mains));
}

void InvariantChecker::checkSeats(engine::Engine& engine, std::vector<std::string>& breaches) {
  game::CustomerManager* manager = game::CustomerManager::instance(engine).get();
  if (!manager) return;
  for (size_t s = 0; s < manager->arrayOfCharacterSeats.size(); ++s) {
    engine::GameObject* seat = manager->arrayOfCharacterSeats[s].get();
    // An empty seat reference is skipped, but s still counts it, so the number in the message is
    // the position in the array.
    if (!seat) continue;
    std::vector<engine::GameObject*> seated;
    // Each child of a seat is taken for a customer. Those about to be destroyed are left out, so a
    // newcomer may sit down in the frame in which the last one goes.
    for (engine::GameObject* child : seat->children())
      if (!child->destroyPending()) seated.push_back(child);
    if (seated.size() > 1)
      breaches.push_back("seat " + std::to_string(s) + " \"" + seat->name() + "\" holds " +
                         std::to_string(seated.size()) + " customers: " + namesOf(seated));
  }
}

}  // namespace app
