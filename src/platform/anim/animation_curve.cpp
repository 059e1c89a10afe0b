#include "platform/anim/animation_curve.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

float secant(const Keyframe& a, const Keyframe& b) {
  float span = b.time - a.time;
  return span > 0 ? (b.value - a.value) / span : 0.0f;
}

// The slope of the curve at key k. The two end keys are flat, so a state eases in and out of
// its first and last pose. Inner keys take the weighted harmonic mean of the neighbouring
// secants (Fritsch and Butland), which is 0 at a peak or a dip and keeps each segment
// monotone: no overshoot between keys, whatever their spacing.
float slopeAt(const std::vector<Keyframe>& keys, size_t k) {
  if (k == 0 || k + 1 >= keys.size()) return 0.0f;
  float before = secant(keys[k - 1], keys[k]);
  float after = secant(keys[k], keys[k + 1]);
  if (before * after <= 0) return 0.0f;
  float h0 = keys[k].time - keys[k - 1].time;
  float h1 = keys[k + 1].time - keys[k].time;
  return 3.0f * (h0 + h1) / ((2.0f * h1 + h0) / before + (h1 + 2.0f * h0) / after);
}

}  // namespace

float evaluateKeys(const std::vector<Keyframe>& keys, float time, bool stepped) {
  if (keys.empty()) return 0.0f;
  if (!(time > keys.front().time)) return keys.front().value;  // also a NaN time
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; the segment is [next - 1, next]. A plain scan (tracks have a
  // handful of keys) also stays safe on keys a scene left out of order.
  auto next =
      std::find_if(keys.begin() + 1, keys.end(), [time](const Keyframe& key) { return key.time > time; });
  size_t k = static_cast<size_t>(next - keys.begin()) - 1;
  const Keyframe& a = keys[k];
  const Keyframe& b = keys[k + 1];
  float span = b.time - a.time;
  if (stepped || !(span > 0)) return a.value;
  float u = (time - a.time) / span;
  float u2 = u * u, u3 = u2 * u;
  // Cubic Hermite basis.
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  return h00 * a.value + h10 * span * slopeAt(keys, k) + h01 * b.value + h11 * span * slopeAt(keys, k + 1);
}

}  // namespace engine
