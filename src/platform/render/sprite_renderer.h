#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/render/picture_cache.h"
#include "platform/render/sprite.h"

namespace engine {

enum class DrawMode { Simple, Sliced, Tiled };

// Draws a sprite in the world at the object's transform, centred on the object.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
 public:
  ComponentFamily family() const override { return ComponentFamily::Renderer; }

  Sprite sprite;
  Color color;  // stored exactly as set; clamped only when drawn
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};  // drawn size in the sliced and tiled modes
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  // A skinned renderer takes its object's skin material (customers' skin tones).
  bool skinned = false;
  std::optional<Material> material;
  // The texture it was drawn with last and for what, kept for the next frame by the renderer.
  mutable PictureCache::Memo pictureMemo;

  // The size the sprite is drawn at before the transform's scale.
  Vec2 drawnSize() const { return drawMode == DrawMode::Simple ? sprite.size : size; }
  void setDrawnSize(Vec2 s) { size = s; }
  Color finalColor() const { return material ? color * sprite.tint * material->color : color * sprite.tint; }
};

}  // namespace engine
