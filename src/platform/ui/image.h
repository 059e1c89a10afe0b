#pragma once

#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

// A picture on a canvas, centred on its object; size in reference pixels. Drawn in hierarchy
// order within its canvas (later siblings on top).
class Image : public Cloneable<Image> {
 public:
  ComponentFamily family() const override { return ComponentFamily::Renderer; }

  Sprite sprite;
  Color color;  // stored exactly as set; clamped only when drawn
  Vec2 size{100, 100};
  DrawMode drawMode = DrawMode::Simple;
  bool preserveAspect = false;
  bool raycastTarget = true;  // takes pointer presses (and so blocks buttons underneath)
  // The texture it was drawn with last and for what, kept for the next frame by the renderer.
  mutable PictureCache::Memo pictureMemo;
};

}  // namespace engine
