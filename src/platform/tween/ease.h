#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// Easing curves of tweens, after Robert Penner's well-known set.
enum class Ease : uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr std::array kAllEases = {
    Ease::Linear,       Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,  Ease::InOutQuart,  Ease::InSine,    Ease::OutSine,
    Ease::InOutSine,    Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,
    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

// The eased progress for a linear progress t in [0, 1] (clamped). Exactly 0 at 0 and exactly 1
// at 1, so a tween lands on its target; Back and Elastic overshoot in between.
float applyEase(Ease ease, float t);

std::string_view easeName(Ease ease);

}  // namespace engine
