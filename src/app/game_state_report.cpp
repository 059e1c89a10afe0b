/*
 * Writes a snapshot of the running game as JSON into an object the caller has already opened.
 * reportGameState calls the section writers in a fixed order, and they all share one JsonWriter,
 * so each must close what it opens or the later keys would land inside the wrong object. The
 * "orders", "stations" and "level" sections are left out whole when the scene lacks what they
 * describe, so a reader must treat them as optional.
 */
#include "app/game_state_report.h"

#include <string_view>
#include <vector>

#include "customers/customer_manager.h"
#include "language/language.h"
#include "level/time_managing.h"
#include "menus/main_menu.h"
#include "platform/ads/ads.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/json/json_writer.h"
#include "platform/storage/settings_store.h"
#include "preparation/cream_selection.h"
#include "preparation/filling_scene.h"
#include "state/game_manager.h"
#include "state/settings_keys.h"

namespace app {

namespace {

// The first live behaviour of this type, if the scene has one.
template <class T>
T* firstBehaviour(engine::World& world) {
  // dynamic_cast turns both a null slot and a behaviour of another type into null, so one test
  // skips both. The first match in family order wins, and nothing here asks whether it is active;
  // reportStations writes that as a field of its own.
  for (engine::Component* c : world.family(engine::ComponentFamily::Behaviour))
    if (auto* found = dynamic_cast<T*>(c)) return found;
  return nullptr;
}

void reportGameManager(engine::JsonWriter& json, engine::Engine& engine) {
  const game::GameManager& gm = game::GameManager::Instance(engine);
  // The keys repeat the members' spelling letter for letter, so changing one here changes the
  // output for whoever reads it.
  json.key("game").beginObject();
  json.field("lv", gm.lv).field("Coins", gm.Coins).field("total_coin", gm.total_coin);
  json.field("Manager_timer", gm.Manager_timer).field("Manager_NumberOfCoins", gm.Manager_NumberOfCoins);
  json.field("Manager_customer", gm.Manager_customer)
      .field("Manager_NumberOfItems", gm.Manager_NumberOfItems);
  json.field("Manager_GainedCoins", gm.Manager_GainedCoins).field("counter", gm.counter);
  json.field("cone", gm.cone)
      .field("C_layer", gm.C_layer)
      .field("Toping", gm.Toping)
      .field("Chunk", gm.Chunk);
  json.field("ConeItemSelectionForEnd", gm.ConeItemSelectionForEnd);
  json.field("LayerItemSelectionForEnd", gm.LayerItemSelectionForEnd);
  json.field("ColorOfLayerItemSelectionForEnd", gm.ColorOfLayerItemSelectionForEnd);
  json.field("TopingItemSelectionForEnd", gm.TopingItemSelectionForEnd);
  json.field("ChunkForEnd", gm.ChunkForEnd).field("p1", gm.p1);
  json.endObject();
}

// Each entry as the lists hold it: a customer or ice cream that is gone reads "alive": false.
void reportObjectList(engine::JsonWriter& json, std::string_view name,
                      const std::vector<engine::ObjectRef>& list) {
  json.key(name).beginArray();
  // Dead entries are written too, so a position in the JSON array is the same as the position in
  // the list.
  for (const engine::ObjectRef& ref : list) {
    json.beginObject();
    if (engine::GameObject* o = ref.get()) {
      engine::Vec3 p = o->position();
      json.field("name", o->name()).field("alive", true);
      // Only x and y are written; z is dropped.
      json.key("position").beginArray().value(p.x).value(p.y).endArray();
    } else {
      json.field("alive", false);
    }
    json.endObject();
  }
  json.endArray();
}

void reportOrders(engine::JsonWriter& json, engine::Engine& engine) {
  game::CustomerManager* manager = game::CustomerManager::instance(engine).get();
  // Returning before the key is written leaves "orders" out altogether instead of writing an empty
  // object.
  if (manager == nullptr) return;
  json.key("orders").beginObject();
  reportObjectList(json, "OrderList", manager->OrderList);
  reportObjectList(json, "OrderDeliverList", manager->OrderDeliverList);
  reportObjectList(json, "StopedAnimsList", manager->StopedAnimsList);
  // The reference may no longer lead to an object. The key is written either way, with a default
  // string_view in place of the name.
  engine::GameObject* atStations = manager->orderAtStations.get();
  json.field("orderAtStations", atStations ? std::string_view(atStations->name()) : std::string_view());
  // This is the container's size as it stands; no entry is examined.
  json.field("customersInScene", static_cast<int>(manager->arrayOfGeneratedCharactersInScene.size()));
  json.endObject();
}

void reportStations(engine::World& world, engine::JsonWriter& json) {
  auto* cream = firstBehaviour<game::CreamSelection>(world);
  auto* filling = firstBehaviour<game::FillingScene>(world);
  // One station is enough for the section to appear; the fields of the absent one are then left
  // out.
  if (cream == nullptr && filling == nullptr) return;
  json.key("stations").beginObject();
  if (cream != nullptr)
    json.field("creamActive", cream->gameObject().activeInHierarchy()).field("creamCounter", cream->counter);
  if (filling != nullptr)
    json.field("fillingActive", filling->gameObject().activeInHierarchy())
        .field("filling", filling->filling());
  json.endObject();
}

// The reference is tested before it is followed, so a panel that is unset or gone counts as not
// shown. So does one whose parent is inactive.
bool shown(const engine::ObjectRef& panel) {
  return panel && panel->activeInHierarchy();
}

void reportLevel(engine::World& world, engine::JsonWriter& json) {
  auto* level = firstBehaviour<game::TimeManaging>(world);
  if (level == nullptr) return;
  json.key("level").beginObject();
  json.field("timeLeft", level->timeCount).field("clockRuns", level->levelRunning());
  json.field("paused", level->paused()).field("over", level->levelOver()).field("won", level->won());
  json.key("panels").beginArray();
  // The table holds pointers to the level's own references, so nothing is copied. Names come out
  // in table order, and several can appear together: with only the pause panel open the array is
  // ["pause"], with none open it is empty.
  const std::pair<const char*, const engine::ObjectRef*> panels[] = {{"task", &level->TaskPopUp},
                                                                     {"pause", &level->LevelPause},
                                                                     {"complete", &level->LevelComplete},
                                                                     {"failed", &level->LevelFailed},
                                                                     {"upgrade", &level->LevelUpgrade}};
  for (const auto& [name, ref] : panels)
    if (shown(*ref)) json.value(name);
  json.endArray();
  json.endObject();
}

void reportAds(engine::Engine& engine, engine::JsonWriter& json) {
  json.key("ads").beginObject();
  // The answer comes from the settings store, while "personalised" below comes from the ads
  // service, so the report shows both sides of the consent state.
  json.field("consentAnswer", engine.settings().getInt(game::kConsentKey));
  json.field("initialized", engine.ads().initialized()).field("personalised", engine.ads().consent());
  json.field("banner", engine.ads().bannerShown()).field("interstitial", engine.ads().interstitialShowing());
  json.field("nativeAd", engine.ads().nativeAdShown());
  json.key("calls").beginArray();
  for (const std::string& call : engine.ads().calls()) json.value(call);
  json.endArray();
  json.endObject();
}

void reportSettings(engine::Engine& engine, engine::JsonWriter& json) {
  json.key("settings").beginObject();
  // Whatever the store holds is written under its own key, so a new setting shows up without a
  // change here.
  for (const auto& [key, value] : engine.settings().values()) json.field(key, value);
  json.endObject();
}

}  // namespace

void reportGameState(engine::Engine& engine, engine::JsonWriter& json) {
  // The language goes straight into the caller's object, beside the sections and not inside one.
  json.field("language", game::Language::of(engine).code());
  reportGameManager(json, engine);
  reportOrders(json, engine);
  reportStations(engine.world(), json);
  reportLevel(engine.world(), json);
  reportAds(engine, json);
  reportSettings(engine, json);
}

}  // namespace app
