#include "app/autoplay/station_moves.h"

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/picture_kinds.h"
#include "app/autoplay/screen_view.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace app::autoplay {

namespace {

using engine::GameObject;

constexpr const char* kNextButton = "NextCreamSelectionScene";
// Machines bounce into place; their buttons are pressed once they stand.
constexpr uint64_t kSettledFrames = 3;

// Controls of the game's top bar and of the advert are not part of making an ice cream.
bool partOfAStation(GameObject& button) {
  GameObject* root = button.root();
  if (root && root->name() == "AdsOverlay") return false;
  engine::Canvas* canvas = engine::UiSystem::canvasOf(button);
  return !(canvas && canvas->gameObject().name() == "HudCanvas");
}

struct Control {
  GameObject* button = nullptr;
  std::optional<PictureKind> kind;
};

std::optional<PictureKind> kindOfControl(GameObject& button) {
  if (auto shown = kindShownBy(button)) return shown;
  // The cone buttons are also named by the cone they stand for.
  const std::string& name = button.name();
  if (name.size() == 5 && name.rfind("cone", 0) == 0 && name[4] >= '1' && name[4] <= '6')
    return PictureKind{Attribute::Cone, name[4] - '0'};
  return std::nullopt;
}

std::vector<Control> settledControls(PlayContext& c) {
  std::vector<Control> controls;
  for (const PressPoint& pressable : pressPointsOfButtons(c.engine)) {
    GameObject& button = *pressable.button;
    if (!partOfAStation(button) || c.steadiness.stillFrames(button, pressable.at, c.frame) < kSettledFrames)
      continue;
    controls.push_back({&button, kindOfControl(button)});
  }
  return controls;
}

const char* attributeName(Attribute a) {
  switch (a) {
    case Attribute::Cone:
      return "cone";
    case Attribute::Cream:
      return "cream";
    case Attribute::Topping:
      return "topping";
    case Attribute::Chunk:
      break;
  }
  return "chunk";
}

Move chooseKind(PlayContext& c, const std::vector<Control>& kinds) {
  Attribute attribute = kinds.front().kind->attribute;
  std::vector<const Control*> offered;
  for (const Control& k : kinds)
    if (k.kind->attribute == attribute) offered.push_back(&k);
  int wanted = kindOf(orderAtTheStations(c), attribute);
  const Control* right = nullptr;
  std::vector<const Control*> wrong;
  for (const Control* k : offered) {
    if (k->kind->kind == wanted)
      right = k;
    else
      wrong.push_back(k);
  }
  const Control* pick = right;
  // A sloppy hand slips; and with no right one on offer any one will do.
  if (!pick || (!wrong.empty() && c.dice.chance(c.style.wrongChoiceChance)))
    pick = wrong[static_cast<size_t>(c.dice.between(0, static_cast<int>(wrong.size()) - 1))];
  return pressMove(
      c.engine, pick->button,
      std::string("choose ") + attributeName(attribute) + " " + std::to_string(pick->kind->kind));
}

GameObject* bubbleInStationView(engine::Engine& engine) {
  // While its order is made, the bubble leaves its customer and waits in the stations' view.
  for (GameObject* bubble : objectsShowing(engine, "art/bubble.svg"))
    if (bubble->parent() == nullptr) return bubble;
  return nullptr;
}

}  // namespace

game::OrderKinds orderAtTheStations(PlayContext& c) {
  if (GameObject* bubble = bubbleInStationView(c.engine)) {
    game::OrderKinds shownOrder = orderShownBy(*bubble);
    if (isComplete(shownOrder)) return shownOrder;
  }
  return c.memory.order;
}

Move stationMove(PlayContext& c) {
  std::vector<Control> controls = settledControls(c);
  std::vector<Control> kinds, others;
  for (const Control& control : controls) {
    // The step is done: on to the next one.
    if (control.button->name() == kNextButton) return pressMove(c.engine, control.button, "press Next");
    (control.kind ? kinds : others).push_back(control);
  }
  if (!kinds.empty()) return chooseKind(c, kinds);
  if (!others.empty())
    return pressMove(c.engine, others.front().button, "press " + others.front().button->name());
  return waitMove(3, "watch the machine");
}

}  // namespace app::autoplay
