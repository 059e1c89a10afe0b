#include "app/monkey_targets.h"

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace app {

namespace {

// A UI element's centre through its canvas's camera.
std::optional<engine::Vec2> uiPointOf(engine::Engine& engine, engine::GameObject& object) {
  if (object.isTemplate()) return std::nullopt;
  std::optional<engine::Vec2> p = engine.ui().screenPointOf(object);
  if (!p || !onScreen(engine, *p)) return std::nullopt;
  return p;
}

// A collider's centre through the main camera: that camera alone turns a press into a world
// point, so an object only another camera shows (the customer area while the stations are in
// view) cannot be pressed at all.
std::optional<engine::Vec2> worldPointOf(engine::Engine& engine, engine::GameObject& object) {
  engine::Camera* camera = engine.mainCamera();
  auto* collider = object.get<engine::Collider2D>();
  if (!camera || !collider || object.isTemplate() || !object.activeInHierarchy()) return std::nullopt;
  engine::Vec2 centre = collider->worldBounds().centre();
  engine::Vec2 p = camera->worldToScreen({centre.x, centre.y, 0}).xy();
  if (!onScreen(engine, p) || engine.ui().elementAt(p)) return std::nullopt;
  return p;
}

}  // namespace

bool onScreen(engine::Engine& engine, engine::Vec2 p) {
  const engine::Screen& s = engine.screen();
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(s.width) && p.y < static_cast<float>(s.height);
}

std::vector<MonkeyTarget> activeButtons(engine::Engine& engine) {
  std::vector<MonkeyTarget> out;
  // Walked by index: laying out canvases must not be able to invalidate the walk.
  const auto& buttons = engine.world().family(engine::ComponentFamily::Button);
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* button = static_cast<engine::Button*>(buttons[i]);
    if (!button || button->destroyPending() || !button->acceptsPresses()) continue;
    // Only a button a press would reach: a panel or dialog on top of it takes the press.
    std::optional<engine::Vec2> p = uiPointOf(engine, button->gameObject());
    engine::GameObject* top = p ? engine.ui().elementAt(*p) : nullptr;
    if (top && engine::UiSystem::buttonFor(*top) == button) out.push_back({*p, button->gameObject().name()});
  }
  return out;
}

std::vector<MonkeyTarget> activeColliders(engine::Engine& engine) {
  std::vector<MonkeyTarget> out;
  if (!engine.mainCamera()) return out;
  const auto& colliders = engine.world().family(engine::ComponentFamily::Collider);
  for (size_t i = 0; i < colliders.size(); ++i) {
    engine::Component* collider = colliders[i];
    if (!collider || collider->destroyPending() || !collider->isActiveAndEnabled()) continue;
    // The world gets only the presses no user interface takes.
    if (std::optional<engine::Vec2> p = worldPointOf(engine, collider->gameObject()))
      out.push_back({*p, collider->gameObject().name()});
  }
  return out;
}

std::vector<MonkeyTarget> towels(engine::Engine& engine) {
  std::vector<MonkeyTarget> out;
  if (!engine.mainCamera()) return out;
  for (engine::GameObject* towel : engine.world().findAllWithTag("towel"))
    if (std::optional<engine::Vec2> p = worldPointOf(engine, *towel)) out.push_back({*p, towel->name()});
  return out;
}

}  // namespace app
