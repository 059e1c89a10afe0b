/*
 * Queues quads as vertices and indices, then draws them in a single SDL call. paint() only
 * appends, unless a change of texture makes it flush first. flush() draws with the texture of the
 * last queued mesh and empties both lists, so the final run appears only once a caller flushes.
 */
#include "platform/render/mesh_painter.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

Uint8 channel(float v) {
  // Clamping first keeps the cast within 0..255; 0.5 gives 127.5, rounded to 128.
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Vertex vertex(const Affine2& toOutput, Vec2 local, Vec2 uv, SDL_Color color) {
  Vec2 p = toOutput.apply(local);
  return SDL_Vertex{{p.x, p.y}, color, {uv.x, uv.y}};
}

}  // namespace

MeshPainter::MeshPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

MeshPainter::~MeshPainter() = default;

void MeshPainter::paint(SDL_Texture* texture, std::span<const MeshQuad> mesh, const Affine2& toOutput,
                        Color color, const TextureArea& area) {
  // Runs of meshes often share a colour (white, a particle's tint): converted once for the run.
  if (!(color == lastColour_)) {
    Color c = color.clamped();
    lastColour_ = color;
    lastSeen_ = c.a > 0;
    lastSdlColour_ = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  }
  // Returning before the texture check lets an invisible mesh leave the current run unbroken.
  if (!lastSeen_ || mesh.empty()) return;
  // Must precede the assignment below, since flush() draws the waiting quads with texture_.
  if (texture != texture_) flush();
  texture_ = texture;
  const SDL_Color sdlColor{lastSdlColour_.r, lastSdlColour_.g, lastSdlColour_.b, lastSdlColour_.a};
  for (const MeshQuad& q : mesh) {
    int base = static_cast<int>(vertices_.size());
    Vec2 topLeft = area.at(q.uvTopLeft), bottomRight = area.at(q.uvBottomRight);
    // Local y points up: max.y takes the top of the picture.
    vertices_.push_back(vertex(toOutput, {q.min.x, q.max.y}, topLeft, sdlColor));
    vertices_.push_back(vertex(toOutput, {q.max.x, q.max.y}, {bottomRight.x, topLeft.y}, sdlColor));
    vertices_.push_back(vertex(toOutput, {q.max.x, q.min.y}, bottomRight, sdlColor));
    vertices_.push_back(vertex(toOutput, {q.min.x, q.min.y}, {topLeft.x, bottomRight.y}, sdlColor));
    // Two triangles share the 0-2 diagonal; a second quad, base 4, adds 4,5,6 and 4,6,7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }
}

void MeshPainter::flush() {
  if (indices_.empty()) return;
  // Flat colours blend by the renderer's own mode; textures by theirs.
  if (!texture_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++calls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
