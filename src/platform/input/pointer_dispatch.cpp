#include "platform/input/pointer_dispatch.h"

#include <algorithm>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {
// Calls one pointer hook on every enabled behaviour of the object. A hook may add or destroy
// behaviours, so the list is a snapshot of handles.
void sendToBehaviours(GameObject& object, void (Behaviour::*hook)()) {
  if (object.destroyPending()) return;
  std::vector<ComponentRef<Behaviour>> behaviours;
  for (Behaviour* b : object.getAll<Behaviour>()) behaviours.emplace_back(b);
  for (auto& ref : behaviours)
    if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) (b->*hook)();
}

// Where a collider's object sits in the world's painter's order: the sorting order of its
// sprite, then its z (smaller z is nearer the camera and drawn later), then the creation order
// of its sprite, or of the collider itself for an object that draws nothing.
struct PaintKey {
  int sortingOrder = 0;
  float z = 0;
  bool drawn = false;
  size_t sequence = 0;
};

size_t indexIn(const std::vector<Component*>& family, const Component* c) {
  return static_cast<size_t>(std::find(family.begin(), family.end(), c) - family.begin());
}

PaintKey paintKeyOf(const Collider2D& collider) {
  const GameObject& object = collider.gameObject();
  const World& world = object.world();
  PaintKey key;
  key.z = object.position().z;
  if (auto* sprite = object.get<SpriteRenderer>()) {
    key.sortingOrder = sprite->sortingOrder;
    key.drawn = true;
    key.sequence = indexIn(world.family(ComponentFamily::Renderer), sprite);
  } else {
    key.sequence = indexIn(world.family(ComponentFamily::Collider), &collider);
  }
  return key;
}

bool paintedAbove(const PaintKey& a, const PaintKey& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.z != b.z) return a.z < b.z;
  // Creation orders of sprites and of colliders do not compare; then the later found wins.
  return a.drawn != b.drawn || a.sequence > b.sequence;
}
}  // namespace

void PointerDispatch::dispatch() {
  const Input& input = engine_.input();
  Vec2 at = input.pointerPosition();
  bool pressed = input.pointerPressed(), released = input.pointerReleased(), held = input.pointerHeld();
  // Up and down again between two frames: that release ends the earlier press first.
  if (pressed && released && held) release(at, true);
  if (pressed)
    press(at);
  else if (held)
    drag(at);
  // A tap within one frame (down and up) presses above and releases here.
  if (released && !held) release(at, true);
  // Buttons animate here, in the pointer phase, so a press squashes in its own frame.
  engine_.ui().animateButtons(engine_.clock().unscaledDeltaTime());
}

void PointerDispatch::press(Vec2 screen) {
  // A press still open (its release never arrived) ends quietly, without a click.
  if (target_ || button_) release(screen, false);
  if (GameObject* element = engine_.ui().elementAt(screen)) {
    pressUi(*element);
    return;
  }
  if (GameObject* hit = colliderObjectAt(screen)) {
    target_ = hit;
    sendToBehaviours(*hit, &Behaviour::onPointerDown);
  }
}

void PointerDispatch::pressUi(GameObject& element) {
  UiSystem& ui = engine_.ui();
  Button* button = UiSystem::buttonFor(element);
  if (button && !button->interactable) {
    // The press is taken (nothing below gets it) but answered only with the "no" wiggle.
    button->startNoWiggle();
    ui.reportButtonPress(button->gameObject(), false);
    return;
  }
  if (button) {
    button->pressed = true;
    button_ = button;
    target_ = button->gameObject();
    ui.setSelected(button->gameObject());
    ui.reportButtonPress(button->gameObject(), true);
  } else {
    target_ = element;
  }
  if (GameObject* target = target_.get()) sendToBehaviours(*target, &Behaviour::onPointerDown);
}

void PointerDispatch::drag(Vec2 screen) {
  // A held button shows pressed only while the pointer is over it, so the player sees that
  // letting go elsewhere will not click.
  if (Button* button = button_.get()) button->pressed = pointerOver(*button, screen);
  if (GameObject* target = target_.get()) sendToBehaviours(*target, &Behaviour::onPointerDrag);
}

void PointerDispatch::release(Vec2 screen, bool mayClick) {
  ObjectRef target = target_;
  ComponentRef<Button> buttonRef = button_;
  target_ = {};
  button_ = {};
  bool clicks = false;
  if (Button* button = buttonRef.get()) {
    button->pressed = false;
    clicks = mayClick && button->acceptsPresses() && pointerOver(*button, screen);
  }
  if (GameObject* object = target.get()) sendToBehaviours(*object, &Behaviour::onPointerUp);
  // The up hook may have switched the button off; it then does not click.
  if (Button* button = buttonRef.get(); clicks && button && button->acceptsPresses()) button->click();
}

bool PointerDispatch::pointerOver(const Button& button, Vec2 screen) const {
  GameObject* element = engine_.ui().elementAt(screen);
  return element && UiSystem::buttonFor(*element) == &button;
}

GameObject* PointerDispatch::colliderObjectAt(Vec2 screen) const {
  Camera* camera = engine_.mainCamera();
  if (!camera) return nullptr;
  Vec2 point = camera->screenToWorld({screen.x, screen.y, 0}).xy();
  GameObject* best = nullptr;
  PaintKey bestKey;
  const auto& colliders = engine_.world().family(ComponentFamily::Collider);
  for (size_t i = 0; i < colliders.size(); ++i) {
    auto* collider = static_cast<const Collider2D*>(colliders[i]);
    if (!collider || collider->gameObject().destroyPending() || !collider->overlapPoint(point)) continue;
    PaintKey key = paintKeyOf(*collider);
    if (best && !paintedAbove(key, bestKey)) continue;
    best = &collider->gameObject();
    bestKey = key;
  }
  return best;
}

}  // namespace engine
