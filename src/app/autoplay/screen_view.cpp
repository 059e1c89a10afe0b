/*
 * Works out, from the live scene, what is visible and where a press would land. The press points
 * of one object and of the whole button family both come from pressPointFound, which gives up at
 * the first test a button fails. Its caller owns the TopElementFinder and the laid-out flag, so a
 * sweep over many buttons shares one finder and lays the canvases out at most once. Lookups by
 * name give an empty or false answer when the world finds no such object.
 */
#include "app/autoplay/screen_view.h"

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace app::autoplay {

bool onScreen(engine::Engine& engine, engine::Vec2 p, float margin) {
  const engine::Screen& s = engine.screen();
  // Both edges count as inside: on a screen 800 wide with a margin of 10, x from 10 to 790 passes.
  // A margin of more than half the width or height lets no point pass.
  return p.x >= margin && p.y >= margin && p.x <= static_cast<float>(s.width) - margin &&
         p.y <= static_cast<float>(s.height) - margin;
}

std::optional<engine::Vec2> screenPointOf(engine::Engine& engine, engine::GameObject& object) {
  return engine.ui().screenPointOf(object);
}

namespace {

// What pressPointOf answers, with what lies on top found by `top`. The canvases are laid out
// before the first button that gets as far as asking where it is; nothing a look does moves
// them after that, so once is enough for every button of one look.
std::optional<engine::Vec2> pressPointFound(engine::Engine& engine, engine::GameObject& object,
                                            engine::UiSystem::TopElementFinder& top, bool& laidOut) {
  auto* button = object.get<engine::Button>();
  if (!button || !button->acceptsPresses()) return std::nullopt;
  engine::Canvas* canvas = engine::UiSystem::canvasOf(object);
  engine::Camera* camera = canvas ? canvas->camera.get() : nullptr;
  if (!camera || !camera->isActiveAndEnabled()) return std::nullopt;
  // An inactive object leaves the flag false, so the next active button still triggers the layout.
  if (!laidOut && object.activeInHierarchy()) {
    engine.ui().layoutCanvases();
    laidOut = true;
  }
  std::optional<engine::Vec2> p = engine.ui().screenPointOfLaidOut(object);
  if (!p || !onScreen(engine, *p)) return std::nullopt;
  // Whatever is drawn on top at that point takes the press; it must be this button's own.
  engine::GameObject* under = top.at(*p);
  // The element on top may be a different object from the button's own, so the buttons are
  // compared, not the objects.
  if (!under || engine::UiSystem::buttonFor(*under) != button) return std::nullopt;
  return p;
}

}  // namespace

std::optional<engine::Vec2> pressPointOf(engine::Engine& engine, engine::GameObject& object) {
  // The finder and the flag last for this one call, so each call lays out and looks afresh.
  engine::UiSystem::TopElementFinder top(engine.world());
  bool laidOut = false;
  return pressPointFound(engine, object, top, laidOut);
}

std::vector<PressPoint> pressPointsOfButtons(engine::Engine& engine) {
  std::vector<PressPoint> found;
  engine::UiSystem::TopElementFinder top(engine.world());
  bool laidOut = false;
  const auto& buttons = engine.world().family(engine::ComponentFamily::Button);
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* button = static_cast<engine::Button*>(buttons[i]);
    // A slot in the family can be null and is skipped.
    if (!button) continue;
    if (std::optional<engine::Vec2> at = pressPointFound(engine, button->gameObject(), top, laidOut))
      found.push_back({&button->gameObject(), *at});
  }
  return found;
}

std::vector<engine::GameObject*> pressableButtons(engine::Engine& engine) {
  std::vector<engine::GameObject*> found;
  for (const PressPoint& p : pressPointsOfButtons(engine)) found.push_back(p.button);
  return found;
}

std::optional<engine::Vec2> pressPointOf(engine::Engine& engine, std::string_view name) {
  engine::GameObject* object = engine.world().find(name);
  if (!object) return std::nullopt;
  return pressPointOf(engine, *object);
}

bool uncovered(engine::Engine& engine, engine::Vec2 p) {
  return engine.ui().elementAt(p) == nullptr;
}

std::string labelOf(engine::Engine& engine, std::string_view name) {
  engine::GameObject* object = engine.world().find(name);
  auto* text = object ? object->get<engine::Text>() : nullptr;
  // An empty result can mean no object, no Text on it, or a Text that is blank; the caller can't
  // tell which.
  return text ? text->text : std::string();
}

bool shown(engine::Engine& engine, std::string_view name) {
  return engine.world().find(name) != nullptr;
}

std::string pictureOf(engine::GameObject& object) {
  // A SpriteRenderer wins over an Image on the same object, even when its own picture is empty.
  if (auto* renderer = object.get<engine::SpriteRenderer>()) return renderer->sprite.picture;
  if (auto* image = object.get<engine::Image>()) return image->sprite.picture;
  return {};
}

std::vector<engine::GameObject*> objectsShowing(engine::Engine& engine, std::string_view picture) {
  std::vector<engine::GameObject*> found;
  const auto& renderers = engine.world().family(engine::ComponentFamily::Renderer);
  for (size_t i = 0; i < renderers.size(); ++i) {
    engine::Component* c = renderers[i];
    if (!c || !c->isActiveAndEnabled()) continue;
    engine::GameObject& object = c->gameObject();
    // The picture is read from the object, not from this renderer. An object with two renderers in
    // a row is listed once, because the second finds it at the back of the list.
    if (pictureOf(object) == picture && (found.empty() || found.back() != &object)) found.push_back(&object);
  }
  return found;
}

}  // namespace app::autoplay
