#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

// One textured rectangle of a sprite in its local units (y up), centred on the object. `uvTopLeft`
// is the picture coordinate at (min.x, max.y) and `uvBottomRight` at (max.x, min.y); picture
// coordinates run 0..1 from the top-left corner.
struct MeshQuad {
  Vec2 min, max;
  Vec2 uvTopLeft{0, 0};
  Vec2 uvBottomRight{1, 1};
};

// The rectangles that draw a sprite of `drawnSize` in the given mode, written over `out` (a
// buffer the caller reuses, since every picture of every frame is built here). `basis` is the
// size the whole picture has at its natural scale: the sliced corners keep their share of it (so
// a cream layer grows in height while its rounded top stays), and the tiled mode repeats it.
void buildSpriteMesh(DrawMode mode, Vec2 drawnSize, const Sprite& sprite, Vec2 basis,
                     std::vector<MeshQuad>& out);

// The whole picture over one rectangle of `size`, centred: the simple mode.
inline MeshQuad wholePicture(Vec2 size) {
  return MeshQuad{{-size.x * 0.5f, -size.y * 0.5f}, {size.x * 0.5f, size.y * 0.5f}};
}

// Mirrors the mesh about the object's centre (SpriteRenderer::flipX / flipY).
void flipMesh(std::vector<MeshQuad>& mesh, bool flipX, bool flipY);

// The local size over which the whole picture is spread: what its rasterised size must cover.
Vec2 pictureSpan(DrawMode mode, Vec2 drawnSize, Vec2 basis);

}  // namespace engine
