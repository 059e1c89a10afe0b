#include "app/autoplay/panel_moves.h"

#include <string>

#include "app/autoplay/level_log.h"
#include "app/autoplay/screen_view.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/ui/text.h"

namespace app::autoplay {

namespace {

constexpr int kCheapestMachine = 600;
constexpr int kMachineCount = 3;
// Panels pop in; a player presses once they stand.
constexpr uint64_t kSettledFrames = 4;

// The button of that name if it can be pressed and has come to rest.
engine::GameObject* settledButton(PlayContext& c, const std::string& name) {
  engine::GameObject* button = c.engine.world().find(name);
  if (!button) return nullptr;
  std::optional<engine::Vec2> at = pressPointOf(c.engine, *button);
  if (!at) return nullptr;
  return c.steadiness.stillFrames(*button, *at, c.frame) >= kSettledFrames ? button : nullptr;
}

std::optional<Move> press(PlayContext& c, const std::string& name) {
  engine::GameObject* button = settledButton(c, name);
  if (!button) return std::nullopt;
  return pressMove(c.engine, button, "press " + name);
}

std::string labelUnder(engine::GameObject& object, const std::string& name) {
  if (object.name() == name)
    if (auto* text = object.get<engine::Text>()) return text->text;
  for (engine::GameObject* child : object.children())
    if (std::string found = labelUnder(*child, name); !found.empty()) return found;
  return {};
}

// What the shop asks for a machine, as its price tag says; nothing once it is owned.
std::optional<int> priceOf(engine::GameObject& machine) {
  return firstNumberIn(labelUnder(machine, "MacPriceTag"));
}

std::optional<Move> shopMove(PlayContext& c) {
  int balance = firstNumberIn(labelOf(c.engine, "ShopBalance")).value_or(0);
  // The faster machine first: the last one is sold only to owners of the one before.
  for (int n = 2; n <= kMachineCount; ++n) {
    std::string name = "Mac" + std::to_string(n);
    engine::GameObject* machine = settledButton(c, name);
    if (!machine) continue;
    std::optional<int> price = priceOf(*machine);
    if (price && *price <= balance) return pressMove(c.engine, machine, "buy mixer " + std::to_string(n));
  }
  if (auto m = press(c, "ShopClose")) return m;
  return waitMove(3, "look at the shop");
}

std::optional<Move> levelCompleteMove(PlayContext& c) {
  if (c.style.buysMachines && !c.memory.shopVisited) {
    int coins = firstNumberIn(labelOf(c.engine, "CoinsText")).value_or(0);
    if (coins >= kCheapestMachine) {
      if (auto m = press(c, "UpgradeFromComplete")) {
        c.memory.shopVisited = true;
        return m;
      }
    }
  }
  if (auto m = press(c, "NextButton")) return m;
  return waitMove(3, "look at the result");
}

}  // namespace

std::optional<Move> panelMove(PlayContext& c) {
  if (shown(c.engine, "LevelUpgrade")) return shopMove(c);
  if (shown(c.engine, "LevelComplete")) return levelCompleteMove(c);
  if (shown(c.engine, "LevelFailed")) {
    if (auto m = press(c, "TryAgainButton")) return m;
    return waitMove(3, "look at the result");
  }
  if (shown(c.engine, "LevelPause")) {
    if (auto m = press(c, "ContinueButton")) return m;
    return waitMove(3, "look at the pause panel");
  }
  return std::nullopt;
}

}  // namespace app::autoplay
