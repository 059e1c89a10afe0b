#include "platform/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Screen logical, int outputWidth, int outputHeight) {
  Letterbox box;
  box.logical = logical;
  box.outputWidth = std::max(outputWidth, 1);
  box.outputHeight = std::max(outputHeight, 1);
  float lw = static_cast<float>(std::max(logical.width, 1));
  float lh = static_cast<float>(std::max(logical.height, 1));
  float outW = static_cast<float>(box.outputWidth), outH = static_cast<float>(box.outputHeight);
  float uniform = std::min(outW / lw, outH / lh);
  box.scale = {uniform, uniform};
  // A spare strip narrower than one logical pixel is the rounding of a canvas made for this
  // output's shape: stretch across it (by well under 0.1 %) instead of drawing a hairline bar.
  if (outW - lw * uniform < uniform) box.scale.x = outW / lw;
  if (outH - lh * uniform < uniform) box.scale.y = outH / lh;
  // Whole-pixel offsets keep the canvas edge crisp instead of a half-covered pixel row (and a
  // stretched axis, whose spare is a rounding error either way of zero, starts at 0).
  box.offset = {std::max(0.0f, std::floor((outW - lw * box.scale.x) * 0.5f)),
                std::max(0.0f, std::floor((outH - lh * box.scale.y) * 0.5f))};
  return box;
}

bool Letterbox::onCanvas(Vec2 p) const {
  Vec2 l = toLogical(p);
  return l.x >= 0 && l.y >= 0 && l.x < static_cast<float>(logical.width) &&
         l.y < static_cast<float>(logical.height);
}

std::optional<Vec2> Letterbox::pointerOnCanvas(Vec2 p) const {
  if (!onCanvas(p)) return std::nullopt;
  return toLogical(p);
}

Vec2 Letterbox::clampedToCanvas(Vec2 p) const {
  Vec2 l = toLogical(p);
  return {std::clamp(l.x, 0.0f, static_cast<float>(logical.width)),
          std::clamp(l.y, 0.0f, static_cast<float>(logical.height))};
}

}  // namespace engine
