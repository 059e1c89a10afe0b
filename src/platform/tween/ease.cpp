/*
 * Turns linear progress into eased progress with a formula picked by the Ease value. applyEase
 * settles NaN, 0, 1 and whatever lies beyond them itself and hands the rest to curve, so the
 * formulas see just the open interval between 0 and 1. The in-out helpers join two halves that
 * meet at 0.5 when t is 0.5. Nothing here keeps state.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/core/math.h"

namespace engine {

namespace {

// How far the Back curves swing past their ends: with this value InBack dips to about -0.1 near t
// = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Multiplied by t * 10 in the sine, this gives one full wave per 0.3 of progress.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float inPower(float t, int n) {
  return power(t, n);
}
// The in-curve turned around in both time and value: it starts fast and flattens out towards 1.
float outPower(float t, int n) {
  return 1 - power(1 - t, n);
}
// The factor 2^(n-1) makes the first half reach 0.5 at t = 0.5. For n = 3, t = 0.25 gives 4 *
// 0.015625 = 0.0625, and t = 0.75 gives the mirrored 0.9375.
float inOutPower(float t, int n) {
  return t < 0.5f ? power(2, n - 1) * power(t, n) : 1 - power(-2 * t + 2, n) / 2;
}

// Four parabolas of the same steepness. Since n is d squared, the first reaches 1 at t = 1/d; each
// later one is centred on its own shift and raised so that it touches 1 at both ends. The second
// spans 0.5/d either side of 1.5/d: 0.25 + 0.75 = 1. Changing one constant alone would tear the
// curve.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float inOutExpo(float t) {
  return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// The roots stay real because t is inside (0, 1); at t = 0.5 both become 0 and the halves meet.
float inOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - power(-2 * t + 2, 2)) + 1) / 2;
}

// Leaves the 0 to 1 range near both ends: t = 0.25 gives about -0.1.
float inOutBack(float t) {
  return t < 0.5f ? (power(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                  : (power(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
}

float inOutElastic(float t) {
  // The offset puts the sine at -1 when t = 0.5, so both halves give 0.5 there.
  const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
}

// Expects t strictly between 0 and 1; some formulas miss the exact ends, and the circular ones
// have no real root outside.
float curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return inPower(t, 2);
    case Ease::OutQuad:
      return outPower(t, 2);
    case Ease::InOutQuad:
      return inOutPower(t, 2);
    case Ease::InCubic:
      return inPower(t, 3);
    case Ease::OutCubic:
      return outPower(t, 3);
    case Ease::InOutCubic:
      return inOutPower(t, 3);
    case Ease::InQuart:
      return inPower(t, 4);
    case Ease::OutQuart:
      return outPower(t, 4);
    case Ease::InOutQuart:
      return inOutPower(t, 4);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo:
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return inOutExpo(t);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - power(t - 1, 2));
    case Ease::InOutCirc:
      return inOutCirc(t);
    case Ease::InBack:
      return (kBack + 1) * power(t, 3) - kBack * t * t;
    case Ease::OutBack:
      return 1 + (kBack + 1) * power(t - 1, 3) + kBack * power(t - 1, 2);
    case Ease::InOutBack:
      return inOutBack(t);
    case Ease::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
      return inOutElastic(t);
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  // Only a value outside the enum gets here; it moves linearly.
  return t;
}

}  // namespace

float applyEase(Ease ease, float t) {
  // The exact ends matter more than the formulas' rounding there (InExpo(0) is 2^-10, not 0).
  if (!(t > 0)) return 0;  // NaN lands here too
  if (t >= 1) return 1;
  return curve(ease, t);
}

// The views point at string literals, so they stay valid for the whole run; a value outside the
// enum gives "?".
std::string_view easeName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::InCubic:
      return "InCubic";
    case Ease::OutCubic:
      return "OutCubic";
    case Ease::InOutCubic:
      return "InOutCubic";
    case Ease::InQuart:
      return "InQuart";
    case Ease::OutQuart:
      return "OutQuart";
    case Ease::InOutQuart:
      return "InOutQuart";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InExpo:
      return "InExpo";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::InCirc:
      return "InCirc";
    case Ease::OutCirc:
      return "OutCirc";
    case Ease::InOutCirc:
      return "InOutCirc";
    case Ease::InBack:
      return "InBack";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InOutBack:
      return "InOutBack";
    case Ease::InElastic:
      return "InElastic";
    case Ease::OutElastic:
      return "OutElastic";
    case Ease::InOutElastic:
      return "InOutElastic";
    case Ease::InBounce:
      return "InBounce";
    case Ease::OutBounce:
      return "OutBounce";
    case Ease::InOutBounce:
      return "InOutBounce";
  }
  return "?";
}

}  // namespace engine
