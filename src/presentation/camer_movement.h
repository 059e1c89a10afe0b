#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace game {

// Lets the player drag the customer area sideways: while the pointer is held and moved the
// camera follows horizontally, smoothed and kept within the parlour. Other behaviours switch it
// off (the enabled flag) while the view is elsewhere, and the level end clears CamMove.
class CamerMovement : public engine::Cloneable<CamerMovement, engine::Behaviour> {
 public:
  // Panning allowed at all; false until the first frame of a CamerMovement sets it.
  // Panning is allowed (set when a customer-area camera starts, cleared at the level end).
  static bool& CamMove(engine::Engine& engine);

  static constexpr float kFollowRate = 18;  // per second
  static constexpr float kLeftLimit = -14.36f;
  static constexpr float kRightLimit = 14.36f;
  static constexpr float kCameraZ = -10;

  void onFirstFrame() override;
  void onUpdate() override;
  void onPointerDown() override;

  bool pressed() const { return press; }

  void visitRefs(engine::RefVisitor& v) override { v(myCamera); }

 private:
  void beginDrag();
  void follow();
  engine::Camera* camera() const;

  engine::ComponentRef<engine::Camera> myCamera;
  bool press = false;
  engine::Vec3 TouchStartingPosition;
  engine::Vec3 currentTouchPosition;
  engine::Vec3 CameraStartingPostion;
  float followedX_ = 0;  // where the drag last put the view
};

}  // namespace game
