#pragma once

// Small building blocks the sounds are made of: oscillators, noise, a filter, envelopes and ways
// to place one rendered part into another.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "synth.h"

namespace soundgen::dsp {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t sample_count(double seconds);
inline double time_of(std::size_t index) {
  return static_cast<double>(index) / kSampleRate;
}
double note_frequency(int midi_note);
double decibels_to_gain(double decibels);

// White noise from a fixed seed, so every build renders the same file.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
  float next();

 private:
  std::uint32_t state_;
};

// A sine of fixed pitch by recurrence: one multiply per sample, which keeps the music render quick.
class SineOscillator {
 public:
  SineOscillator(double frequency, double amplitude = 1.0, double phase = 0.0);
  double next();

 private:
  double coefficient_;
  double previous_;
  double before_previous_;
};

struct FilterOutputs {
  double low;
  double band;  // scaled to unity gain at the cutoff
  double high;
};

// A state-variable filter that stays stable when its cutoff moves every sample, which the
// wobbling grinder and the sweeping swish rely on.
class StateVariableFilter {
 public:
  void tune(double cutoff_hz, double resonance_q);
  FilterOutputs process(double input);

 private:
  double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, damping_ = 1.0;
  double state1_ = 0.0, state2_ = 0.0;
};

// 0 at x <= 0, 1 at x >= 1, a half cosine in between: fades without a corner.
double smooth_step(double x);
// Rises smoothly over `attack` seconds, then falls exponentially with time constant `decay`.
double attack_decay(double t, double attack, double decay);
// Rises over `attack`, holds, and fades out over `release` ending at `end`.
double gate(double t, double attack, double end, double release);

// One partial of a struck tone: frequency ratio to the fundamental, level and decay time.
struct Partial {
  double ratio;
  double amplitude;
  double decay;
};
std::vector<float> strike(double frequency, std::span<const Partial> partials, double seconds,
                          double attack = 0.002);

// Noise through a band-pass, with a quick attack and an exponential decay: the body of taps,
// ticks and strikes.
std::vector<float> noise_burst(std::uint32_t seed, double centre_hz, double q, double seconds, double decay);

// A sine sliding exponentially from `from_hz` to `to_hz` over `sweep` seconds, struck and decaying.
std::vector<float> chirp(double from_hz, double to_hz, double sweep, double seconds, double decay);

// Pitch factor for a vibrato that fades in after `delay` seconds.
double vibrato(double t, double rate_hz, double depth, double delay);
// Pitch moving smoothly from `from_hz` to `to_hz` between `at` and `at + duration`.
double glide(double t, double at, double duration, double from_hz, double to_hz);

// A sustained voice whose harmonics share one phase, so its pitch can glide and wobble without
// clicks. `harmonics[k]` is the level of harmonic k + 1.
template <typename PitchAt, typename LevelAt>
std::vector<float> voice(double seconds, std::span<const double> harmonics, PitchAt pitch_at,
                         LevelAt level_at) {
  std::vector<float> out(sample_count(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = time_of(i);
    double value = 0.0;
    for (std::size_t k = 0; k < harmonics.size(); ++k) {
      value += harmonics[k] * std::sin(static_cast<double>(k + 1) * phase);
    }
    out[i] = static_cast<float>(value * level_at(t));
    phase = std::fmod(phase + kTwoPi * pitch_at(t) / kSampleRate, kTwoPi);
  }
  return out;
}

void mix_in(std::vector<float>& out, double at_seconds, std::span<const float> part, double gain);
// As mix_in, but what runs past the end continues at the start: for loops.
void mix_in_wrapped(std::vector<float>& out, std::size_t at_sample, std::span<const float> part, double gain);

// Turns `longer` into a loop of `loop_length` samples by cross-fading what runs past the end into
// the start. For noise, whose end cannot simply match its start.
std::vector<float> fold_into_loop(std::span<const float> longer, std::size_t loop_length);

// Fades the last `seconds` of a ringing sound to silence along a half cosine.
void taper_tail(std::vector<float>& samples, double seconds);

}  // namespace soundgen::dsp
