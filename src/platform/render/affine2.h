#pragma once

#include <cmath>

#include "platform/core/math.h"

namespace engine {

// A 2D affine map, stored as where the origin and the two unit axes land. The renderer maps a
// sprite's local units straight to output pixels with one of these (object transform, camera
// and letterbox composed), so drawing a vertex is two multiply-adds.
struct Affine2 {
  Vec2 origin{0, 0};
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};

  Vec2 apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
  Vec2 applyVector(Vec2 v) const { return axisX * v.x + axisY * v.y; }
  // This map after `inner`: apply(inner.apply(p)).
  Affine2 after(const Affine2& inner) const {
    return {apply(inner.origin), applyVector(inner.axisX), applyVector(inner.axisY)};
  }
  // Scale about `centre` and then shift, in output space (a button's squash and wiggle).
  static Affine2 scaleAbout(Vec2 centre, float scale, Vec2 shift) {
    return {centre - centre * scale + shift, {scale, 0}, {0, scale}};
  }
  float scaleX() const { return std::hypot(axisX.x, axisX.y); }
  float scaleY() const { return std::hypot(axisY.x, axisY.y); }
  // No rotation or shear: pictures can be snapped to whole pixels.
  bool axisAligned() const { return std::fabs(axisX.y) < 1e-4f && std::fabs(axisY.x) < 1e-4f; }
};

}  // namespace engine
