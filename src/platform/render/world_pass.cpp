// The world part of a camera's frame: sprite renderers and other systems' quads, sorted
// together and drawn with their full 2D transform.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/component_cast.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/transform_mapping.h"

namespace engine {

namespace {

Affine2 quadToWorld(const WorldQuad& q) {
  float r = q.rotationDegrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {{q.centre.x, q.centre.y}, {c, s}, {-s, c}};
}

// The frame's walk over every renderer of the world reads a few fields of each component and of
// its object, scattered through memory and rarely still cached since the last frame; asking for
// them a few renderers ahead lets those reads overlap instead of waiting one after another.
void prefetchAhead(const std::vector<Component*>& list, size_t i) {
  constexpr size_t kComponentsAhead = 16, kObjectsAhead = 8, kLine = 64;
  if (i + kComponentsAhead < list.size()) {
    const char* component = reinterpret_cast<const char*>(list[i + kComponentsAhead]);
    __builtin_prefetch(component);
    __builtin_prefetch(component + kLine);
  }
  if (i + kObjectsAhead < list.size()) {
    const char* object = reinterpret_cast<const char*>(&list[i + kObjectsAhead]->gameObject());
    for (size_t at = 0; at < sizeof(GameObject); at += kLine) __builtin_prefetch(object + at);
  }
}

}  // namespace

bool Renderer::visible(Vec2 halfSize, const Affine2& toOutput) const {
  Vec2 corners[4] = {toOutput.apply({-halfSize.x, -halfSize.y}), toOutput.apply({halfSize.x, -halfSize.y}),
                     toOutput.apply({halfSize.x, halfSize.y}), toOutput.apply({-halfSize.x, halfSize.y})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  float left = box_.offset.x, top = box_.offset.y;
  return maxX >= left && minX <= left + box_.canvasWidth() && maxY >= top &&
         minY <= top + box_.canvasHeight();
}

void Renderer::gatherFrame(Engine& engine) {
  framePictures_.clear();
  const auto& list = engine.world().family(ComponentFamily::Renderer);
  for (size_t i = 0; i < list.size(); ++i) {
    prefetchAhead(list, i);
    auto* sprite = componentAs<SpriteRenderer>(list[i]);
    if (!sprite || !sprite->isActiveAndEnabled() || sprite->sprite.empty()) continue;
    const GameObject& object = sprite->gameObject();
    Vec2 size = sprite->drawnSize();
    framePictures_.push_back({{sprite->sortingOrder, object.position().z, i},
                              sprite,
                              nullptr,
                              objectToWorld(object),
                              {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f}});
  }
  // Particles are world pictures like any other: every camera that looks at them draws them.
  // Quads are made fresh each frame, so they count as created after every sprite renderer.
  systemQuads_.clear();
  engine.appendSystemQuads(systemQuads_);
  size_t sequence = list.size();
  for (const WorldQuad& quad : systemQuads_)
    framePictures_.push_back({{quad.sortingOrder, quad.centre.z, sequence++},
                              nullptr,
                              &quad,
                              quadToWorld(quad),
                              {std::fabs(quad.size.x) * 0.5f, std::fabs(quad.size.y) * 0.5f}});
  picturesInFrame_ = sequence;
}

void Renderer::addVisible(const FramePicture& picture, const Affine2& worldToOutput) {
  Affine2 toOutput = worldToOutput.after(picture.toWorld);
  if (!visible(picture.halfSize, toOutput)) {
    ++stats_.culled;
    return;
  }
  items_.push_back({picture.key, picture.sprite, picture.quad, toOutput});
}

void Renderer::gatherQuadSources(const Camera& camera, const Affine2& worldToOutput) {
  if (quadSources_.empty()) return;
  quads_.clear();
  for (auto& [id, source] : quadSources_) source(camera, quads_);
  size_t sequence = picturesInFrame_;
  for (const WorldQuad& quad : quads_)
    addVisible({{quad.sortingOrder, quad.centre.z, sequence++},
                nullptr,
                &quad,
                quadToWorld(quad),
                {std::fabs(quad.size.x) * 0.5f, std::fabs(quad.size.y) * 0.5f}},
               worldToOutput);
}

void Renderer::drawWorldItem(const WorldItem& item) {
  ++stats_.sprites;
  if (item.quad) {
    const WorldQuad& q = *item.quad;
    if (!q.sprite || q.sprite->empty()) {
      MeshQuad flat = wholePicture(q.size);
      painter_.paint(nullptr, {&flat, 1}, item.toOutput, q.color);
      return;
    }
    drawPicture(*q.sprite, DrawMode::Simple, q.size, q.size, false, false, item.toOutput, q.color);
    return;
  }
  const SpriteRenderer& s = *item.sprite;
  drawPicture(s.sprite, s.drawMode, s.drawnSize(), s.sprite.size, s.flipX, s.flipY, item.toOutput,
              s.finalColor(), false, &s.pictureMemo);
}

// The part of a simple, unturned picture that lies on the canvas, in picture coordinates.
PictureWindow Renderer::shownPart(Vec2 drawnSize, const Affine2& toOutput) const {
  if (!toOutput.axisAligned()) return {};
  Vec2 topLeft = toOutput.apply({-drawnSize.x * 0.5f, drawnSize.y * 0.5f});
  Vec2 bottomRight = toOutput.apply({drawnSize.x * 0.5f, -drawnSize.y * 0.5f});
  float width = bottomRight.x - topLeft.x, height = bottomRight.y - topLeft.y;
  if (!(std::fabs(width) >= 1) || !(std::fabs(height) >= 1)) return {};
  float left = box_.offset.x, top = box_.offset.y;
  float right = left + box_.canvasWidth(), bottom = top + box_.canvasHeight();
  float u0 = (left - topLeft.x) / width, u1 = (right - topLeft.x) / width;
  float v0 = (top - topLeft.y) / height, v1 = (bottom - topLeft.y) / height;
  PictureWindow shows{{std::clamp(std::min(u0, u1), 0.0f, 1.0f), std::clamp(std::min(v0, v1), 0.0f, 1.0f)},
                      {std::clamp(std::max(u0, u1), 0.0f, 1.0f), std::clamp(std::max(v0, v1), 0.0f, 1.0f)}};
  return shows;
}

Renderer::PictureRequest Renderer::pictureRequest(DrawMode mode, Vec2 drawnSize, Vec2 basis, bool flipX,
                                                  bool flipY, const Affine2& toOutput,
                                                  bool fromShownPart) const {
  Vec2 span = pictureSpan(mode, drawnSize, basis);
  bool windowed = fromShownPart && mode == DrawMode::Simple && !flipX && !flipY;
  return {{span.x * toOutput.scaleX(), span.y * toOutput.scaleY()},
          windowed ? shownPart(drawnSize, toOutput) : PictureWindow{}};
}

void Renderer::preparePicture(const Sprite& sprite, DrawMode mode, Vec2 drawnSize, Vec2 basis,
                              const Affine2& toOutput, bool fromShownPart) {
  PictureRequest request = pictureRequest(mode, drawnSize, basis, false, false, toOutput, fromShownPart);
  pictures_.prepare(sprite.picture, request.pixels, request.shows);
}

void Renderer::drawPicture(const Sprite& sprite, DrawMode mode, Vec2 drawnSize, Vec2 basis, bool flipX,
                           bool flipY, const Affine2& toOutput, Color color, bool fromShownPart,
                           PictureCache::Memo* memo) {
  PictureRequest request = pictureRequest(mode, drawnSize, basis, flipX, flipY, toOutput, fromShownPart);
  PictureTexture texture = memo ? pictures_.get(sprite.picture, request.pixels, request.shows, *memo)
                                : pictures_.get(sprite.picture, request.pixels, request.shows);
  if (!texture.texture) return;
  if (texture.placeholder) {
    // The stand-in keeps the sprite's place and fade, not its tint: it should look missing.
    Vec2 full = {std::fabs(drawnSize.x), std::fabs(drawnSize.y)};
    MeshQuad whole = wholePicture(full);
    painter_.paint(texture.texture, {&whole, 1}, toOutput, {1, 1, 1, std::clamp(color.a, 0.0f, 1.0f)});
    return;
  }
  buildSpriteMesh(mode, drawnSize, sprite, basis, mesh_);
  if (!texture.window.whole() && mesh_.size() == 1) {
    // Only a window of the picture was rasterised: draw just that part, where it lies in the whole.
    MeshQuad& q = mesh_.front();
    const PictureWindow& w = texture.window;
    Vec2 size = q.max - q.min;
    q = MeshQuad{{q.min.x + w.min.x * size.x, q.max.y - w.max.y * size.y},
                 {q.min.x + w.max.x * size.x, q.max.y - w.min.y * size.y}};
  }
  flipMesh(mesh_, flipX, flipY);
  painter_.paint(texture.texture, mesh_, toOutput, color);
}

}  // namespace engine
