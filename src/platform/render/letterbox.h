#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/render/screen.h"

namespace engine {

// Where the logical canvas sits in an output of any size: scaled uniformly to fit, centred,
// with bars on the two spare sides. The backends pick a canvas of the output's own shape
// (Screen::forOutput), so bars show only outside 4:3 .. 12:5; the part of a logical pixel that
// rounding the canvas width leaves over is stretched away rather than shown as a hairline bar.
// The same mapping serves drawing (output = drawable pixels) and the pointer (output = window
// coordinates), since both describe the same window.
struct Letterbox {
  Screen logical;
  int outputWidth = 1200;
  int outputHeight = 800;
  Vec2 scale{1, 1};  // output pixels per logical pixel, across and down
  Vec2 offset;       // top-left corner of the canvas in the output

  static Letterbox fit(Screen logical, int outputWidth, int outputHeight);
  // The canvas drawn 1:1 into an output of exactly its size (screenshots, headless).
  static Letterbox identity(Screen logical) { return fit(logical, logical.width, logical.height); }

  Vec2 toOutput(Vec2 logicalPoint) const {
    return offset + Vec2{logicalPoint.x * scale.x, logicalPoint.y * scale.y};
  }
  // Unclamped: points in the bars map outside 0..width / 0..height.
  Vec2 toLogical(Vec2 outputPoint) const {
    Vec2 d = outputPoint - offset;
    return {d.x / scale.x, d.y / scale.y};
  }
  bool onCanvas(Vec2 outputPoint) const;
  // A pointer position on the canvas, or nothing for a point in the bars. Presses in the bars
  // are ignored; a drag that leaves the canvas uses `clampedToCanvas` so its release still lands.
  std::optional<Vec2> pointerOnCanvas(Vec2 outputPoint) const;
  Vec2 clampedToCanvas(Vec2 outputPoint) const;
  float canvasWidth() const { return static_cast<float>(logical.width) * scale.x; }
  float canvasHeight() const { return static_cast<float>(logical.height) * scale.y; }
};

}  // namespace engine
