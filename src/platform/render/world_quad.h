#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {

class Camera;

// A picture other systems (particles) hand to the renderer for one frame: drawn like a simple
// sprite and sorted together with the sprite renderers. An empty sprite draws a flat colour.
struct WorldQuad {
  Sprite sprite;
  Vec3 centre;  // z sorts like a sprite's z: larger is further away
  Vec2 size{1, 1};
  float rotationDegrees = 0;
  Color color;  // clamped when drawn
  int sortingOrder = 0;
};

// Called once per camera per drawn frame; appends the quads to draw for that camera.
using QuadSource = std::function<void(const Camera&, std::vector<WorldQuad>&)>;

}  // namespace engine
