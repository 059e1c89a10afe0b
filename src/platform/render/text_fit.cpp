#include "platform/render/text_fit.h"

#include <cmath>

namespace engine {

LabelFit fitLabel(const LabelBox& label, const std::function<Vec2(float fontSize)>& measureAt) {
  LabelFit fit;
  // Half a reference pixel of slack: raster sizes round up, and a label exactly as wide as its
  // box fits.
  constexpr float kSlack = 0.5f;
  int steps = static_cast<int>(std::lround((1.0f - kSmallestShrink) / kShrinkStep));
  for (int step = 0; step <= steps; ++step) {
    fit.fontSize = label.fontSize * (1.0f - kShrinkStep * static_cast<float>(step));
    Vec2 lines = measureAt(fit.fontSize);
    fit.fits = lines.x <= label.size.x + kSlack && lines.y <= label.size.y + kSlack;
    if (fit.fits) return fit;
  }
  return fit;
}

}  // namespace engine
