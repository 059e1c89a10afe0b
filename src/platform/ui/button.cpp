#include "platform/ui/button.h"

#include <cmath>

namespace engine {

Color Button::stateTint() const {
  if (!interactable) return {0.72f, 0.70f, 0.68f, 1.0f};
  float shade = 1.0f - 0.15f * pressAmount;
  return {shade, shade, shade, 1.0f};
}

float Button::stateScale() const { return 1.0f - 0.08f * pressAmount; }

}  // namespace engine
