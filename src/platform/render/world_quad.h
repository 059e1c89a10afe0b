#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture_cache.h"
#include "platform/render/sprite.h"

namespace engine {

class Camera;

// A picture other systems (particles) hand to the renderer for one frame: drawn like a simple
// sprite and sorted together with the sprite renderers. No sprite, or an empty one, draws a flat
// colour. The sprite is the source's own (an emitter's), pointed at, not copied: hundreds of
// particles a frame would each copy the picture's name, and a name that stays where it lies is
// found at once by the picture cache. It must outlive the frame the quad is drawn in.
struct WorldQuad {
  const Sprite* sprite = nullptr;
  // The source's memo of the textures its picture was given at each size, kept with the sprite:
  // the lookups of a few hundred particles a frame then cost a comparison each. None: looked up.
  PictureCache::SizesMemo* memo = nullptr;
  Vec3 centre;  // z sorts like a sprite's z: larger is further away
  Vec2 size{1, 1};
  float rotationDegrees = 0;
  Color color;  // clamped when drawn
  int sortingOrder = 0;
};

// Called once per camera per drawn frame; appends the quads to draw for that camera.
using QuadSource = std::function<void(const Camera&, std::vector<WorldQuad>&)>;

}  // namespace engine
