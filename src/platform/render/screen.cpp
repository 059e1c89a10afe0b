#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/render/letterbox.h"

namespace engine {

Screen Screen::forOutput(int outputWidth, int outputHeight, Insets outputInsets) {
  Screen screen;
  if (outputWidth <= 0 || outputHeight <= 0) return screen;
  float aspect = std::clamp(static_cast<float>(outputWidth) / static_cast<float>(outputHeight),
                            kNarrowestAspect, kWidestAspect);
  screen.width = static_cast<int>(std::lround(static_cast<float>(kReferenceHeight) * aspect));
  // Drawn as the backends draw it, with bars only for an output outside the allowed shapes.
  Letterbox box = Letterbox::fit(screen, outputWidth, outputHeight);
  float barX = box.offset.x, barY = box.offset.y;
  auto logical = [](float inset, float bar, float scale) {
    // NaN or negative insets count as none; none reaches past the middle of the screen.
    if (!(inset > bar)) return 0.0f;
    return (inset - bar) / scale;
  };
  float halfW = static_cast<float>(screen.width) * 0.5f, halfH = static_cast<float>(screen.height) * 0.5f;
  screen.safeArea = {std::min(logical(outputInsets.left, barX, box.scale.x), halfW),
                     std::min(logical(outputInsets.top, barY, box.scale.y), halfH),
                     std::min(logical(outputInsets.right, barX, box.scale.x), halfW),
                     std::min(logical(outputInsets.bottom, barY, box.scale.y), halfH)};
  return screen;
}

}  // namespace engine
