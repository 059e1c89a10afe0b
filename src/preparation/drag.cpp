/*
 * Turns pointer presses into movement by keeping the gap between object and pointer that was
 * measured at the press. A press stores the home position and that gap, each drag step adds the
 * gap to the current pointer point, and a release ends the gesture. The tag decides what else
 * happens at each stage, and listeners are told last, once the object's own state is up to date.
 */
#include "preparation/drag.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/camer_movement.h"

namespace game {

Notification::Id Notification::subscribe(std::function<void()> listener) {
  Id id = next_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Notification::unsubscribe(Id id) {
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
      listeners_.end());
}

void Notification::raise() const {
  // A listener may unsubscribe while it runs.
  auto snapshot = listeners_;
  // A listener removed during this round is still called from the snapshot; one added waits for
  // the next raise.
  for (const auto& [id, listener] : snapshot)
    if (listener) listener();
}

void Drag::onFirstFrame() {
  pos = gameObject().position();
}

engine::Vec3 Drag::pointerWorldPoint() const {
  engine::Camera* camera = engine().mainCamera();
  // Without a camera the later addition of offset cancels out, so a drag leaves the object where
  // it is.
  if (!camera) return gameObject().position() - offset;
  engine::Vec2 p = engine().input().pointerPosition();
  return camera->screenToWorld({p.x, p.y, screenPoint.z});
}

void Drag::setPanning(bool enabled) {
  engine::GameObject* camera = Cam.get();
  if (auto* panning = camera ? camera->get<CamerMovement>() : nullptr) panning->setEnabled(enabled);
}

void Drag::setSortingOrder(int order) {
  if (auto* sprite = gameObject().get<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

void Drag::onPointerDown() {
  engine::GameObject& self = gameObject();
  pos = self.position();
  offset = pos - pointerWorldPoint();
  if (self.compareTag("towel")) {
    setPanning(false);
    setSortingOrder(kHeldSortingOrder);
  }
  ActionDownEvent.raise();
}

void Drag::onPointerDrag() {
  engine::GameObject& self = gameObject();
  // Tables leave before the move event too, so their listeners hear only press and release.
  if (self.compareTag("table")) return;
  engine::Vec3 q = pointerWorldPoint() + offset;
  self.setPosition({q.x, q.y, 0});
  if (self.compareTag("towel")) setSortingOrder(kHeldSortingOrder);
  ActionMoveEvent.raise();
}

void Drag::onPointerUp() {
  engine::GameObject& self = gameObject();
  engine().input().setCursorVisible(true);
  if (self.compareTag("towel")) {
    self.setPosition(pos);
    setSortingOrder(kRestingSortingOrder);
    setPanning(true);
  }
  if (self.compareTag("table")) {
    counter += 1;
    // Runs 1, 0, 1, so the first release shows TableTop[1]; with a single picture that release
    // changes nothing.
    if (counter == 2) counter = 0;
    engine::GameObject* top = Top.get();
    auto* sprite = top ? top->get<engine::SpriteRenderer>() : nullptr;
    if (sprite && static_cast<size_t>(counter) < TableTop.size())
      sprite->sprite = TableTop[static_cast<size_t>(counter)];
  }
  ActionUpEvent.raise();
}

}  // namespace game
