#pragma once

#include <string>

#include "platform/core/math.h"

namespace engine {

// A picture to draw: a file under assets/ (SVG or PNG), its natural size in world units (or
// reference pixels on a canvas) and an optional colour baked in, so that one white picture can
// serve several flavours. Nine-slice borders are fractions of the picture, used by the sliced
// draw mode so that a cream layer can grow in height without stretching its rounded top.
struct Sprite {
  std::string picture;
  Vec2 size{1, 1};
  Color tint;
  float sliceLeft = 0, sliceRight = 0, sliceTop = 0, sliceBottom = 0;

  bool empty() const { return picture.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// A shared colour skin for renderers marked as skinned (a customer's skin tone).
struct Material {
  std::string name;
  Color color;
  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace engine
