#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/affine2.h"
#include "platform/render/sprite_mesh.h"
#include "platform/render/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Sends sprite meshes to SDL as triangles, each local corner mapped to output pixels. Meshes
// that follow one another with the same texture go out in one geometry call: a GPU renderer
// then draws a whole run of particles or buttons at once instead of one call per sprite. The
// painter's order is kept exactly, since a mesh of another texture first sends what is waiting.
// Without a texture a mesh is a flat colour. The colour is clamped here, and only here. A mesh's
// picture coordinates are spread over `area` of the texture: all of it, or a raster's rectangle in
// a shared page, so that small pictures of one page join one run.
class MeshPainter {
 public:
  explicit MeshPainter(SDL_Renderer* renderer);
  ~MeshPainter();
  MeshPainter(const MeshPainter&) = delete;
  MeshPainter& operator=(const MeshPainter&) = delete;

  void paint(SDL_Texture* texture, std::span<const MeshQuad> mesh, const Affine2& toOutput, Color color,
             const TextureArea& area = {});
  // Sends what is waiting. Call before drawing anything else into the renderer, changing its
  // clip or blend state, or reading its pixels.
  void flush();
  // Geometry calls sent so far (for tests and the benchmark).
  int calls() const { return calls_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  // The last colour painted and what it came to; NaN never equals itself, so it is converted anew.
  Color lastColour_{-1, -1, -1, -1};
  bool lastSeen_ = false;
  struct SdlColour {
    unsigned char r = 0, g = 0, b = 0, a = 0;
  } lastSdlColour_;
  // Kept across frames: a frame of a few hundred sprites reuses the same two buffers.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int calls_ = 0;
};

}  // namespace engine
