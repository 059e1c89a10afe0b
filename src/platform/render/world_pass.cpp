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
#include "platform/render/prefetch.h"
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

// The frame's walk reads the first fields of each sprite renderer and its whole object; drawing
// reads the whole sprite renderer and its picture's name. Each is asked for a few entries ahead.
constexpr size_t kComponentsAhead = 16, kObjectsAhead = 8;

void prefetchComponent(const Component* component) {
  prefetchBytes(component, 2 * kCacheLine);
}

void prefetchAhead(const std::vector<Component*>& list, size_t i) {
  if (i + kComponentsAhead < list.size() && list[i + kComponentsAhead])
    prefetchComponent(list[i + kComponentsAhead]);
  if (i + kObjectsAhead < list.size() && list[i + kObjectsAhead])
    prefetchWhole(&list[i + kObjectsAhead]->gameObject());
}

constexpr size_t kItemsAhead = 8, kNamesAhead = 4;

}  // namespace

void Renderer::drawWorldItems() {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (size_t ahead = i + kItemsAhead; ahead < items_.size() && items_[ahead].sprite)
      prefetchWhole(items_[ahead].sprite);
    // By now its renderer was asked for kItemsAhead - kNamesAhead items ago: where the name lies is known.
    if (size_t ahead = i + kNamesAhead; ahead < items_.size() && items_[ahead].sprite)
      __builtin_prefetch(items_[ahead].sprite->sprite.picture.data());
    drawWorldItem(items_[i]);
  }
}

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

void Renderer::keepAllSprites(const World& world) {
  keptSprites_.clear();
  keptIndex_.clear();
  const auto& list = world.family(ComponentFamily::Renderer);
  keptFamilySize_ = list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    prefetchAhead(list, i);
    auto* sprite = componentAs<SpriteRenderer>(list[i]);
    if (!sprite) continue;
    keptSprites_.push_back({sprite, i});
    readKept(keptSprites_.back());
  }
}

// Sprites keep what they were while nothing in the world's change log names their object; any
// component attached or freed, or a log that was emptied since, has them all read again.
void Renderer::keepSpritesUpToDate(const World& world) {
  if (world.id() != keptWorld_ || world.componentsVersion() != keptComponents_ ||
      world.changeLogGeneration() != keptGeneration_) {
    keepAllSprites(world);
  } else {
    const auto& log = world.changeLog();
    for (size_t i = keptLogEnd_; i < log.size(); ++i) readKeptOf(*log[i]);
  }
  keptWorld_ = world.id();
  keptComponents_ = world.componentsVersion();
  keptGeneration_ = world.changeLogGeneration();
  keptLogEnd_ = world.changeLog().size();
}

void Renderer::readKept(KeptSprite& kept) {
  // Reading the activeness and the transform is also what has the object log its next change.
  kept.shows = kept.sprite->isActiveAndEnabled();
  if (!kept.shows) return;
  const GameObject& object = kept.sprite->gameObject();
  kept.z = object.position().z;
  kept.toWorld = objectToWorld(object);
}

void Renderer::readKeptOf(const GameObject& object) {
  if (keptIndex_.empty()) {
    keptIndex_.reserve(keptSprites_.size());
    for (size_t i = 0; i < keptSprites_.size(); ++i) keptIndex_.emplace(keptSprites_[i].sprite, i);
  }
  for (const auto& component : object.components()) {
    auto* sprite = componentAs<SpriteRenderer>(component.get());
    if (!sprite) continue;
    if (auto found = keptIndex_.find(sprite); found != keptIndex_.end())
      readKept(keptSprites_[found->second]);
  }
}

void Renderer::gatherFrame(Engine& engine) {
  framePictures_.clear();
  keepSpritesUpToDate(engine.world());
  // The picture, the size and the order are plain fields, set without telling anyone: read anew.
  for (size_t i = 0; i < keptSprites_.size(); ++i) {
    if (size_t ahead = i + kComponentsAhead; ahead < keptSprites_.size() && keptSprites_[ahead].shows)
      prefetchComponent(keptSprites_[ahead].sprite);
    const KeptSprite& kept = keptSprites_[i];
    if (!kept.shows || kept.sprite->sprite.empty()) continue;
    framePictures_.push_back(framePicture({kept.sprite->sortingOrder, kept.z, kept.sequence}, kept.sprite,
                                          nullptr, kept.toWorld, kept.sprite->drawnSize()));
  }
  // Particles are world pictures like any other: every camera that looks at them draws them.
  // Quads are made fresh each frame, so they count as created after every sprite renderer.
  systemQuads_.clear();
  engine.appendSystemQuads(systemQuads_);
  size_t sequence = keptFamilySize_;
  for (const WorldQuad& quad : systemQuads_)
    framePictures_.push_back(framePicture({quad.sortingOrder, quad.centre.z, sequence++}, nullptr, &quad,
                                          quadToWorld(quad), quad.size));
  picturesInFrame_ = sequence;
}

Renderer::FramePicture Renderer::framePicture(DrawKey key, const SpriteRenderer* sprite,
                                              const WorldQuad* quad, const Affine2& toWorld, Vec2 size) {
  Vec2 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
  Vec2 reach{std::fabs(toWorld.axisX.x) * half.x + std::fabs(toWorld.axisY.x) * half.y,
             std::fabs(toWorld.axisX.y) * half.x + std::fabs(toWorld.axisY.y) * half.y};
  return {key, sprite, quad, toWorld, half, reach};
}

Renderer::WorldView Renderer::worldView(const Affine2& worldToOutput) const {
  const Affine2& m = worldToOutput;
  if (m.axisX.y != 0 || m.axisY.x != 0 || !(m.axisX.x != 0) || !(m.axisY.y != 0)) return {};
  float left = box_.offset.x, top = box_.offset.y;
  float x0 = (left - m.origin.x) / m.axisX.x, x1 = (left + box_.canvasWidth() - m.origin.x) / m.axisX.x;
  float y0 = (top - m.origin.y) / m.axisY.y, y1 = (top + box_.canvasHeight() - m.origin.y) / m.axisY.y;
  Vec2 min{std::min(x0, x1), std::min(y0, y1)}, max{std::max(x0, x1), std::max(y0, y1)};
  // A tenth of the view to spare on each side: far more than any rounding between the two tests.
  Vec2 spare = (max - min) * 0.1f;
  if (!std::isfinite(spare.x) || !std::isfinite(spare.y)) return {};
  return {true, min - spare, max + spare};
}

void Renderer::addVisible(const FramePicture& picture, const Affine2& worldToOutput, const WorldView& view) {
  const Vec2 centre = picture.toWorld.origin;
  if (view.known && (centre.x + picture.reach.x < view.min.x || centre.x - picture.reach.x > view.max.x ||
                     centre.y + picture.reach.y < view.min.y || centre.y - picture.reach.y > view.max.y)) {
    ++stats_.culled;
    return;
  }
  Affine2 toOutput = worldToOutput.after(picture.toWorld);
  if (!visible(picture.halfSize, toOutput)) {
    ++stats_.culled;
    return;
  }
  items_.push_back({picture.key, picture.sprite, picture.quad, toOutput});
}

void Renderer::gatherQuadSources(const Camera& camera, const Affine2& worldToOutput, const WorldView& view) {
  if (quadSources_.empty()) return;
  quads_.clear();
  for (auto& [id, source] : quadSources_) source(camera, quads_);
  size_t sequence = picturesInFrame_;
  for (const WorldQuad& quad : quads_)
    addVisible(framePicture({quad.sortingOrder, quad.centre.z, sequence++}, nullptr, &quad, quadToWorld(quad),
                            quad.size),
               worldToOutput, view);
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
    if (!q.memo) {
      drawPicture(*q.sprite, DrawMode::Simple, q.size, q.size, false, false, item.toOutput, q.color);
      return;
    }
    PictureRequest request =
        pictureRequest(DrawMode::Simple, q.size, q.size, false, false, item.toOutput, false);
    paintPicture(pictures_.get(q.sprite->picture, request.pixels, request.shows, *q.memo), *q.sprite,
                 DrawMode::Simple, q.size, q.size, false, false, item.toOutput, q.color);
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
  paintPicture(texture, sprite, mode, drawnSize, basis, flipX, flipY, toOutput, color);
}

void Renderer::paintPicture(const PictureTexture& texture, const Sprite& sprite, DrawMode mode,
                            Vec2 drawnSize, Vec2 basis, bool flipX, bool flipY, const Affine2& toOutput,
                            Color color) {
  if (!texture.texture) return;
  if (texture.placeholder) {
    // The stand-in keeps the sprite's place and fade, not its tint: it should look missing.
    Vec2 full = {std::fabs(drawnSize.x), std::fabs(drawnSize.y)};
    MeshQuad whole = wholePicture(full);
    painter_.paint(texture.texture, {&whole, 1}, toOutput, {1, 1, 1, std::clamp(color.a, 0.0f, 1.0f)},
                   texture.area);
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
  painter_.paint(texture.texture, mesh_, toOutput, color, texture.area);
}

}  // namespace engine
