#include "customers/bubble_in_view.h"

#include <algorithm>

#include "customers/customer_area_camera.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace game {

float BubbleInView::shiftInto(float left, float right, float viewLeft, float viewRight, float most) {
  if (right - left > viewRight - viewLeft) return 0;
  float shift = 0;
  if (left < viewLeft) shift = viewLeft - left;
  if (right > viewRight) shift = viewRight - right;
  return std::clamp(shift, -most, most);
}

void BubbleInView::onUpdate() {
  engine::GameObject& bubble = gameObject();
  // Where the bubble belongs: where others last put it, without this behaviour's own shift.
  engine::Vec3 at = bubble.localPosition();
  engine::Vec3 home = at;
  if (moved_ && at.x == placed_.x && at.y == placed_.y && at.z == placed_.z) home.x -= shift_;

  float shift = 0;
  engine::GameObject* cameraObject = customerAreaCamera(customerScene.get());
  auto* camera = cameraObject ? cameraObject->get<engine::Camera>() : nullptr;
  auto* sprite = bubble.get<engine::SpriteRenderer>();
  bool atCounter = camera && cameraObject->tag() == "MainCamera" && customer.get() == bubble.parent();
  if (atCounter && sprite && bubble.parent()) {
    engine::Vec2 size = sprite->drawnSize();
    engine::Affine toWorld = bubble.parent()->localToWorld();
    // The bubble's edges if it stood at home, in world units (the bubble is not mirrored).
    float scale = bubble.localScale().x;
    float left = toWorld.apply({home.x - size.x * 0.5f * scale, home.y, 0}).x;
    float right = toWorld.apply({home.x + size.x * 0.5f * scale, home.y, 0}).x;
    float margin = camera->viewWidth() * kMarginOfView;
    float middle = cameraObject->position().x;
    float half = camera->viewWidth() * 0.5f - margin;
    float worldShift = shiftInto(left, right, middle - half, middle + half, (right - left) * kMostShift);
    // Back into the parent's units (customers are drawn at one scale across).
    float unitsAcross = toWorld.applyVector({1, 0, 0}).x;
    if (unitsAcross > 1e-6f) shift = worldShift / unitsAcross;
  }
  engine::Vec3 next{home.x + shift, home.y, home.z};
  if (next.x != at.x) bubble.setLocalPosition(next);
  placed_ = next;
  shift_ = shift;
  moved_ = true;
}

}  // namespace game
