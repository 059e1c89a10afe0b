#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/affine2.h"
#include "platform/render/sprite_mesh.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Sends a sprite mesh to SDL as one batch of triangles, each local corner mapped to output
// pixels. Without a texture the mesh is a flat colour. The colour is clamped here, and only here.
void paintMesh(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<MeshQuad>& mesh,
               const Affine2& toOutput, Color color);

}  // namespace engine
