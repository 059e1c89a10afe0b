#include "platform/render/mesh_painter.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Vertex vertex(const Affine2& toOutput, Vec2 local, Vec2 uv, SDL_Color color) {
  Vec2 p = toOutput.apply(local);
  return SDL_Vertex{{p.x, p.y}, color, {uv.x, uv.y}};
}

}  // namespace

void paintMesh(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<MeshQuad>& mesh,
               const Affine2& toOutput, Color color) {
  Color c = color.clamped();
  if (c.a <= 0 || mesh.empty()) return;
  SDL_Color sdlColor{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  // Kept across calls: a frame of a few hundred sprites reuses the same two buffers.
  static std::vector<SDL_Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  for (const MeshQuad& q : mesh) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back(vertex(toOutput, {q.min.x, q.max.y}, q.uvTopLeft, sdlColor));
    vertices.push_back(vertex(toOutput, {q.max.x, q.max.y}, {q.uvBottomRight.x, q.uvTopLeft.y}, sdlColor));
    vertices.push_back(vertex(toOutput, {q.max.x, q.min.y}, q.uvBottomRight, sdlColor));
    vertices.push_back(vertex(toOutput, {q.min.x, q.min.y}, {q.uvTopLeft.x, q.uvBottomRight.y}, sdlColor));
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
  if (!texture) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace engine
