#include "presentation/camer_movement.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "state/game_context.h"

namespace game {

bool& CamerMovement::CamMove(engine::Engine& engine) {
  return gameContext(engine).cameraPanning;
}

void CamerMovement::onFirstFrame() {
  press = false;
  CamMove(engine()) = true;
  myCamera = engine().mainCamera();
}

void CamerMovement::onPointerDown() {
  engine::Vec2 p = engine().input().pointerPosition();
  TouchStartingPosition = {p.x, p.y, 0};
  CameraStartingPostion = gameObject().position();
}

void CamerMovement::beginDrag() {
  onPointerDown();
  press = true;
  followedX_ = CameraStartingPostion.x;
}

void CamerMovement::onUpdate() {
  const engine::Input& input = engine().input();
  if (input.pointerPressed()) beginDrag();
  // A press and a release in one frame end the drag before it moved anything.
  if (input.pointerReleased()) {
    press = false;
    return;
  }
  if (press && CamMove(engine())) follow();
}

engine::Camera* CamerMovement::camera() const {
  if (engine::Camera* taken = myCamera.get()) return taken;
  // No main camera on the first frame (a scene still being put together): our own serves.
  return gameObject().get<engine::Camera>();
}

void CamerMovement::follow() {
  engine::Camera* view = camera();
  if (!view) return;
  engine::Vec2 p = engine().input().pointerPosition();
  currentTouchPosition = {p.x, p.y, 0};
  // Something else moved the view during the drag (a delivery jumps it to the customer while
  // the finger that tapped the ice cream is still down): the drag goes on from there instead
  // of pulling the view back.
  if (gameObject().position().x != followedX_) {
    CameraStartingPostion = gameObject().position();
    TouchStartingPosition = currentTouchPosition;
  }
  // An orthographic view: the world distance between two screen points does not depend on
  // where the camera stands, so the moving camera does not feed back into the drag.
  engine::Vec3 now = view->screenToWorld(currentTouchPosition);
  engine::Vec3 start = view->screenToWorld(TouchStartingPosition);
  // The content follows the finger: dragging right moves the camera left.
  engine::Vec3 target = CameraStartingPostion - (now - start);
  engine::Vec3 here = gameObject().position();
  float factor = std::min(1.0f, engine().clock().deltaTime() * kFollowRate);
  float x = std::clamp(engine::lerp(here.x, target.x, factor), kLeftLimit, kRightLimit);
  gameObject().setPosition({x, here.y, kCameraZ});
  followedX_ = x;
}

}  // namespace game
