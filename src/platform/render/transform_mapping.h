#pragma once

#include "platform/core/game_object.h"
#include "platform/render/affine2.h"
#include "platform/render/camera.h"
#include "platform/render/letterbox.h"

namespace engine {

// The object's local x/y plane in world units. Cameras look straight down z, so the z parts
// only order the pictures and play no part in where they land.
inline Affine2 objectToWorld(const GameObject& object) {
  Affine a = object.localToWorld();
  return {{a.t.x, a.t.y}, {a.m[0][0], a.m[0][1]}, {a.m[1][0], a.m[1][1]}};
}

// World units to output pixels through the camera (Camera::worldToScreen) and the letterbox.
inline Affine2 cameraToOutput(const Camera& camera, const Letterbox& box) {
  Vec3 o = camera.worldToScreen({0, 0, 0});
  Vec3 x = camera.worldToScreen({1, 0, 0});
  Vec3 y = camera.worldToScreen({0, 1, 0});
  Affine2 toLogical{{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
  Affine2 toOutput{box.offset, {box.scale.x, 0}, {0, box.scale.y}};
  return toOutput.after(toLogical);
}

}  // namespace engine
