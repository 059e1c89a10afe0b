#include "platform/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// More tiles than this would cost more than the picture is worth; past it the tiles grow.
constexpr int kMaxTilesPerSide = 64;

// Splits one axis into the near border, the stretched middle and the far border. Borders keep
// their natural length unless together they exceed the drawn length; then they shrink evenly.
struct AxisSplit {
  float edges[4];
  float uv[4];
};

AxisSplit splitAxis(float drawn, float natural, float nearFraction, float farFraction) {
  float nearLen = std::max(0.0f, nearFraction) * natural;
  float farLen = std::max(0.0f, farFraction) * natural;
  if (nearLen + farLen > drawn && nearLen + farLen > 0) {
    float shrink = drawn / (nearLen + farLen);
    nearLen *= shrink;
    farLen *= shrink;
  }
  float half = drawn * 0.5f;
  return {{-half, -half + nearLen, half - farLen, half}, {0, nearFraction, 1 - farFraction, 1}};
}

void slicedMesh(Vec2 size, const Sprite& sprite, Vec2 basis, std::vector<MeshQuad>& quads) {
  AxisSplit xs = splitAxis(std::fabs(size.x), basis.x, sprite.sliceLeft, sprite.sliceRight);
  // Along y the near border is the bottom one (local y grows upwards).
  AxisSplit ys = splitAxis(std::fabs(size.y), basis.y, sprite.sliceBottom, sprite.sliceTop);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      MeshQuad q;
      q.min = {xs.edges[col], ys.edges[row]};
      q.max = {xs.edges[col + 1], ys.edges[row + 1]};
      if (q.max.x - q.min.x <= 0 || q.max.y - q.min.y <= 0) continue;
      // Picture v runs from the top, so the bottom border (row 0) is v near 1.
      q.uvTopLeft = {xs.uv[col], 1 - ys.uv[row + 1]};
      q.uvBottomRight = {xs.uv[col + 1], 1 - ys.uv[row]};
      quads.push_back(q);
    }
  }
}

// Tiles start at the bottom-left corner; the last column and row are cut to fit.
void tiledMesh(Vec2 size, Vec2 tile, std::vector<MeshQuad>& quads) {
  size = {std::fabs(size.x), std::fabs(size.y)};
  if (tile.x <= 0 || tile.y <= 0) {
    quads.push_back(wholePicture(size));
    return;
  }
  tile.x = std::max(tile.x, size.x / kMaxTilesPerSide);
  tile.y = std::max(tile.y, size.y / kMaxTilesPerSide);
  Vec2 start{-size.x * 0.5f, -size.y * 0.5f};
  for (float y = 0; y < size.y - 1e-5f; y += tile.y) {
    float h = std::min(tile.y, size.y - y);
    for (float x = 0; x < size.x - 1e-5f; x += tile.x) {
      float w = std::min(tile.x, size.x - x);
      MeshQuad q;
      q.min = {start.x + x, start.y + y};
      q.max = {start.x + x + w, start.y + y + h};
      // A cut top row shows the lower part of the picture, as if the tile ran on past the edge.
      q.uvTopLeft = {0, 1 - h / tile.y};
      q.uvBottomRight = {w / tile.x, 1};
      quads.push_back(q);
    }
  }
}

}  // namespace

void buildSpriteMesh(DrawMode mode, Vec2 drawnSize, const Sprite& sprite, Vec2 basis,
                     std::vector<MeshQuad>& out) {
  out.clear();
  switch (mode) {
    case DrawMode::Sliced:
      slicedMesh(drawnSize, sprite, basis, out);
      return;
    case DrawMode::Tiled:
      tiledMesh(drawnSize, basis, out);
      return;
    case DrawMode::Simple:
      break;
  }
  out.push_back(wholePicture(drawnSize));
}

void flipMesh(std::vector<MeshQuad>& mesh, bool flipX, bool flipY) {
  for (auto& q : mesh) {
    if (flipX) {
      float minX = -q.max.x, maxX = -q.min.x;
      q.min.x = minX, q.max.x = maxX;
      std::swap(q.uvTopLeft.x, q.uvBottomRight.x);
    }
    if (flipY) {
      float minY = -q.max.y, maxY = -q.min.y;
      q.min.y = minY, q.max.y = maxY;
      std::swap(q.uvTopLeft.y, q.uvBottomRight.y);
    }
  }
}

Vec2 pictureSpan(DrawMode mode, Vec2 drawnSize, Vec2 basis) {
  Vec2 span = mode == DrawMode::Simple ? drawnSize : basis;
  return {std::fabs(span.x), std::fabs(span.y)};
}

}  // namespace engine
