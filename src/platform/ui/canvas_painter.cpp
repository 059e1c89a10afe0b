// The user-interface part of a camera's frame: its canvases in sorting order, each drawn in
// hierarchy order (parents before children, earlier siblings first). Placement is the UI
// system's job; here every element is drawn where its world transform puts it.
#include "platform/ui/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/component_cast.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/prefetch.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// The "no" wiggle of a button that cannot be used now: a quick sideways shake in reference
// pixels that dies out as the button's countdown runs to zero.
float wiggleOffset(float noWiggle) {
  if (noWiggle <= 0) return 0;
  constexpr float kAmplitude = 10.0f, kAngularSpeed = 60.0f, kFadeSeconds = 0.15f;
  return kAmplitude * std::sin(noWiggle * kAngularSpeed) * std::min(1.0f, noWiggle / kFadeSeconds);
}

std::vector<const Canvas*> canvasesOf(World& world, const Camera* camera) {
  std::vector<const Canvas*> out;
  const auto& list = world.family(ComponentFamily::Canvas);
  for (size_t i = 0; i < list.size(); ++i) {
    auto* canvas = componentAs<Canvas>(list[i]);
    if (canvas && canvas->isActiveAndEnabled() && canvas->camera.get() == camera) out.push_back(canvas);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

Vec2 fitInside(Vec2 box, Vec2 picture) {
  if (picture.x <= 0 || picture.y <= 0 || box.x <= 0 || box.y <= 0) return box;
  float scale = std::min(box.x / picture.x, box.y / picture.y);
  return picture * scale;
}

// Moves the map by the fraction of a pixel that puts `localPoint` on a whole pixel, so
// unrotated labels stay crisp instead of smeared across two pixel columns.
Affine2 snappedAt(Affine2 toOutput, Vec2 localPoint) {
  if (!toOutput.axisAligned()) return toOutput;
  Vec2 p = toOutput.apply(localPoint);
  toOutput.origin = toOutput.origin + Vec2{std::round(p.x) - p.x, std::round(p.y) - p.y};
  return toOutput;
}

// A float as an int within [lo, hi]; NaN counts as lo.
int boundedInt(float v, int lo, int hi) {
  if (!(v >= static_cast<float>(lo))) return lo;
  if (v >= static_cast<float>(hi)) return hi;
  return static_cast<int>(v);
}

// An image's picture as drawn: the size it is laid out over and the basis of its slice borders.
struct ImagePicture {
  Vec2 size, basis;
};

ImagePicture imagePicture(Renderer& renderer, const Image& image) {
  Vec2 size = image.size;
  Vec2 natural = renderer.pictures().naturalSize(image.sprite.picture);
  if (image.preserveAspect && image.drawMode == DrawMode::Simple) size = fitInside(size, natural);
  // Slice borders are shares of the sprite's size in reference pixels; a sprite left at the
  // default unit size takes the picture's own size, which is what its art was drawn at.
  Vec2 basis = image.sprite.size;
  if (basis.x <= 1 && basis.y <= 1 && natural.x > 0) basis = natural;
  return {size, basis};
}

void drawImage(Renderer& renderer, const Image& image, const Affine2& toOutput, Color tint) {
  ++renderer.frameStats().images;
  Color color = image.color * tint;
  if (image.sprite.empty()) {
    // No picture: a flat rectangle of the colour (fades, dimming layers, bars).
    MeshQuad flat = wholePicture(image.size);
    renderer.painter().paint(nullptr, {&flat, 1}, toOutput, color);
    return;
  }
  ImagePicture picture = imagePicture(renderer, image);
  // A screen's picture stays where it is laid out, so a big one may be rasterised where it shows.
  renderer.drawPicture(image.sprite, image.drawMode, picture.size, picture.basis, false, false, toOutput,
                       color, true, &image.pictureMemo);
}

void prepareImage(Renderer& renderer, const Image& image, const Affine2& toOutput) {
  if (image.sprite.empty()) return;
  ImagePicture picture = imagePicture(renderer, image);
  renderer.preparePicture(image.sprite, image.drawMode, picture.size, picture.basis, toOutput, true);
}

void drawText(Renderer& renderer, const Text& text, const Affine2& toOutput) {
  if (text.text.empty() || text.fontSize <= 0) return;
  ++renderer.frameStats().texts;
  float fontSize =
      text.shrinkToFit ? renderer.texts().fit(text.labelBox(), toOutput.scaleY()).fontSize : text.fontSize;
  float exactPixels = fontSize * toOutput.scaleY();
  int rasterPixels = TextCache::rasterFontSize(exactPixels);
  if (rasterPixels <= 0) return;
  float texelsPerUnit = static_cast<float>(rasterPixels) / fontSize;
  TextRequest request;
  request.text = text.text;
  request.bold = text.bold;
  request.pixelSize = rasterPixels;
  request.align = text.alignment;
  // Bounded before converting: a label rectangle of absurd width wraps nowhere rather than
  // overflowing, and an outline never grows past the glyphs' own size.
  request.wrapWidth = boundedInt(std::floor(text.size.x * texelsPerUnit), 1, 1000000);
  if (text.outlineWidth > 0)
    request.outline = boundedInt(std::round(text.outlineWidth * texelsPerUnit), 1, rasterPixels);
  const TextTexture* label = renderer.texts().get(request);
  if (!label) return;

  Vec2 labelSize{static_cast<float>(label->width) / texelsPerUnit,
                 static_cast<float>(label->height) / texelsPerUnit};
  float pad = static_cast<float>(request.outline) / texelsPerUnit;
  float halfWidth = text.size.x * 0.5f;
  float left = -labelSize.x * 0.5f;
  if (text.alignment == TextAlign::Left) left = -halfWidth - pad;
  if (text.alignment == TextAlign::Right) left = halfWidth - labelSize.x + pad;
  // Labels are centred vertically in their rectangle.
  MeshQuad quad{{left, -labelSize.y * 0.5f}, {left + labelSize.x, labelSize.y * 0.5f}};
  std::span<const MeshQuad> mesh{&quad, 1};
  Affine2 snapped = snappedAt(toOutput, {quad.min.x, quad.max.y});
  if (label->outline) {
    Color outline = text.outlineColor;
    outline.a *= std::clamp(text.color.a, 0.0f, 1.0f);
    renderer.painter().paint(label->outline, mesh, snapped, outline, label->outlineArea);
  }
  renderer.painter().paint(label->fill, mesh, snapped, text.color, label->fillArea);
}

// The images and labels of a screen lie scattered through memory and are rarely still cached since
// the last frame: asking for the ones a few parts ahead lets those reads overlap instead of
// waiting one after another. The picture's name is on the heap: asked for once its owner is near.
constexpr size_t kPartsAhead = 8, kNamesAhead = 4;

void prefetchPart(const CanvasDrawLists::Part& part) {
  if (part.image)
    prefetchWhole(part.image);
  else
    prefetchWhole(part.text);
}

void prefetchName(const CanvasDrawLists::Part& part) {
  if (part.image) __builtin_prefetch(part.image->sprite.picture.data());
}

}  // namespace

void CanvasPainter::draw(Renderer& renderer, World& world, const Camera* camera,
                         const Affine2& worldToOutput) {
  lists_.keepUpToDate(world);
  std::vector<const Canvas*> canvases = canvasesOf(world, camera);
  // A new screen needs all its pictures in its first frame: asked for before any is drawn, the
  // others can be rasterised on a second core while the first is rasterised here.
  for (const Canvas* canvas : canvases)
    if (renderer.firstFrameOf(canvas)) paint(renderer, lists_.of(*canvas), worldToOutput, true);
  for (const Canvas* canvas : canvases) paint(renderer, lists_.of(*canvas), worldToOutput, false);
}

void CanvasPainter::paint(Renderer& renderer, const CanvasDrawLists::List& list, const Affine2& worldToOutput,
                          bool preparing) {
  around_.resize(list.elements.size());
  for (size_t i = 0; i < list.elements.size(); ++i) {
    const CanvasDrawLists::Element& element = list.elements[i];
    Affine2 toOutput = worldToOutput.after(element.toWorld);
    const Affine2 post = element.parent < 0 ? Affine2{} : around_[static_cast<size_t>(element.parent)];
    Affine2 around = post;
    Color tint;
    if (const Button* button = element.button) {
      // A pressed button squashes with everything on it (its label too), about its centre.
      Vec2 centre = post.apply(toOutput.origin);
      Vec2 shake = post.applyVector(toOutput.applyVector({wiggleOffset(button->noWiggle), 0}));
      around = Affine2::scaleAbout(centre, button->stateScale(), shake).after(post);
      tint = button->stateTint();
    }
    around_[i] = around;
    Affine2 placed = around.after(toOutput);
    for (uint32_t p = element.firstPart; p < element.firstPart + element.parts; ++p) {
      if (p + kPartsAhead < list.parts.size()) prefetchPart(list.parts[p + kPartsAhead]);
      if (p + kNamesAhead < list.parts.size()) prefetchName(list.parts[p + kNamesAhead]);
      const CanvasDrawLists::Part& part = list.parts[p];
      if (part.image) {
        if (preparing)
          prepareImage(renderer, *part.image, placed);
        else
          drawImage(renderer, *part.image, placed, tint);
      } else if (!preparing) {
        drawText(renderer, *part.text, placed);
      }
    }
  }
}

}  // namespace engine
