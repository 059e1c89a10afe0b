#include <array>
#include <cmath>

#include "dsp.h"
#include "sounds.h"

namespace soundgen::sounds {
namespace {

double cycle(double t, double rate_hz) {
  return std::sin(dsp::kTwoPi * rate_hz * t);
}

// The motor's whine, its pitch wobbling with the load. The phase is the exact integral of the
// wobbling frequency, so after a whole number of wobbles it is back where it started.
double motor_hum(double t, double base_hz, double depth, double wobble_hz) {
  const double cycles =
      base_hz * t - base_hz * depth / (dsp::kTwoPi * wobble_hz) * std::cos(dsp::kTwoPi * wobble_hz * t);
  const double phase = dsp::kTwoPi * (cycles - std::floor(cycles));
  double value = 0.0;
  for (int k = 1; k <= 8; ++k) value += std::sin(k * phase) / std::pow(k, 1.5);
  return value;
}

std::vector<float> footstep(std::uint32_t seed, double weight) {
  dsp::Noise noise(seed);
  dsp::StateVariableFilter heel;
  dsp::StateVariableFilter sole;
  heel.tune(170.0 * weight, 0.7);
  sole.tune(1400.0 * weight, 1.0);
  std::vector<float> out(dsp::sample_count(0.2));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = dsp::time_of(i);
    const double x = noise.next();
    // A dull heel thud, then the sole scuffing a moment later.
    const double thud = heel.process(x).low * dsp::attack_decay(t, 0.004, 0.03);
    const double scuff = sole.process(x).band * dsp::attack_decay(t - 0.012, 0.008, 0.025);
    out[i] = static_cast<float>(thud * 2.0 + scuff * 0.35);
  }
  return out;
}

}  // namespace

std::vector<float> grinder() {
  constexpr double kLoop = 2.0;
  constexpr double kOverlap = 0.15;
  // Whole cycles per loop (6 wobbles, 3 churns), so every modulation closes at the loop point.
  constexpr double kWobbleHz = 3.0;
  constexpr double kChurnHz = 1.5;
  dsp::Noise noise(41);
  dsp::StateVariableFilter grind;
  dsp::StateVariableFilter rumble;
  rumble.tune(220.0, 0.8);
  std::vector<float> longer(dsp::sample_count(kLoop + kOverlap));
  for (std::size_t i = 0; i < longer.size(); ++i) {
    const double t = dsp::time_of(i);
    grind.tune(700.0 * (1.0 + 0.35 * cycle(t, kWobbleHz)), 3.0);
    const double x = noise.next();
    const double value = grind.process(x).band * 0.8 + rumble.process(x).low * 0.6;
    longer[i] = static_cast<float>(value * (1.0 + 0.2 * cycle(t, kChurnHz)));
  }
  std::vector<float> loop = dsp::fold_into_loop(longer, dsp::sample_count(kLoop));
  for (std::size_t i = 0; i < loop.size(); ++i) {
    loop[i] += static_cast<float>(0.12 * motor_hum(dsp::time_of(i), 95.0, 0.04, kWobbleHz));
  }
  return loop;
}

std::vector<float> pour() {
  constexpr double kLoop = 1.5;
  constexpr double kOverlap = 0.12;
  constexpr double kSwayHz = 2.0;         // 3 per loop
  constexpr double kSwellHz = 8.0 / 3.0;  // 4 per loop
  dsp::Noise noise(51);
  dsp::StateVariableFilter stream;
  dsp::StateVariableFilter softener;
  dsp::StateVariableFilter body;
  softener.tune(2200.0, 0.7);
  body.tune(350.0, 1.2);
  std::vector<float> longer(dsp::sample_count(kLoop + kOverlap));
  for (std::size_t i = 0; i < longer.size(); ++i) {
    const double t = dsp::time_of(i);
    // A low-passed hiss whose brightness sways: thick cream, not running water.
    stream.tune(900.0 * (1.0 + 0.3 * cycle(t, kSwayHz)), 0.8);
    const double x = noise.next();
    const double value = softener.process(stream.process(x).low).low + body.process(x).band * 0.5;
    longer[i] = static_cast<float>(value * (1.0 + 0.2 * cycle(t, kSwellHz)));
  }
  return dsp::fold_into_loop(longer, dsp::sample_count(kLoop));
}

std::vector<float> wipe() {
  constexpr double kLength = 0.26;
  dsp::Noise noise(61);
  dsp::StateVariableFilter cloth;
  std::vector<float> out(dsp::sample_count(kLength));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = dsp::time_of(i);
    const double stroke = std::sin(std::numbers::pi * t / kLength);
    // The swish brightens in the middle of the stroke, and the cloth catches and slips.
    cloth.tune(900.0 * std::pow(3.0, stroke), 1.2);
    const double rub = 0.7 + 0.3 * cycle(t, 24.0);
    out[i] = static_cast<float>(cloth.process(noise.next()).band * std::pow(stroke, 1.5) * rub);
  }
  return out;
}

std::vector<float> footsteps() {
  constexpr std::array kStepTimes{0.04, 0.34, 0.64, 0.94};
  std::vector<float> out(dsp::sample_count(1.2));
  for (std::size_t n = 0; n < kStepTimes.size(); ++n) {
    // Left and right feet differ a little, or it sounds like a machine.
    const bool left = n % 2 == 0;
    dsp::mix_in(out, kStepTimes[n], footstep(71 + static_cast<std::uint32_t>(n), left ? 1.0 : 0.85),
                left ? 1.0 : 0.85);
  }
  return out;
}

}  // namespace soundgen::sounds
