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
  box.scale = std::min(static_cast<float>(box.outputWidth) / lw, static_cast<float>(box.outputHeight) / lh);
  // Whole-pixel offsets keep the canvas edge crisp instead of a half-covered pixel row.
  box.offset = {std::floor((static_cast<float>(box.outputWidth) - lw * box.scale) * 0.5f),
                std::floor((static_cast<float>(box.outputHeight) - lh * box.scale) * 0.5f)};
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
