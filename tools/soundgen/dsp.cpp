/*
 * Turns times in seconds into mono float samples at kSampleRate. The envelopes are pure functions
 * of time, while the oscillator, noise and filter carry state from sample to sample and so must be
 * stepped once per sample, in order. The renderers multiply the two into a new buffer, and the
 * mixing functions add such parts into a buffer whose length the caller has already fixed.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen::dsp {

// Rounds to the nearest sample; a negative time counts as zero, so the cast to an unsigned type
// cannot wrap.
std::size_t sample_count(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

// Twelve semitones double the frequency: note 69 gives 440 Hz, and note 57 gives 440 * 2^-1 = 220
// Hz.
double note_frequency(int midi_note) {
  return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0);
}

double decibels_to_gain(double decibels) {
  return std::pow(10.0, decibels / 20.0);
}

// A xorshift step. A zero state would stay zero for good, which is why the constructor replaces
// seed 0. Only the top 24 bits are used because a float holds such integers exactly, so the result
// stays in [-1, 1).
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  constexpr float kTwentyFourBits = 16777216.0f;
  return static_cast<float>(state_ >> 8) / kTwentyFourBits * 2.0f - 1.0f;
}

SineOscillator::SineOscillator(double frequency, double amplitude, double phase) {
  const double step = kTwoPi * frequency / kSampleRate;
  coefficient_ = 2.0 * std::cos(step);
  // Seeds the recurrence with the two samples before the start, so the first next() returns
  // amplitude * sin(phase).
  previous_ = amplitude * std::sin(phase - step);
  before_previous_ = amplitude * std::sin(phase - 2.0 * step);
}

double SineOscillator::next() {
  const double value = coefficient_ * previous_ - before_previous_;
  before_previous_ = previous_;
  previous_ = value;
  return value;
}

void StateVariableFilter::tune(double cutoff_hz, double resonance_q) {
  const double nyquist_margin = 0.45 * kSampleRate;
  // The upper clamp keeps the tangent's argument at or below 0.45 pi, short of the pole at pi / 2.
  // Until tune() has run, the coefficients are zero and process() gives silent low and band
  // outputs.
  const double g = std::tan(std::numbers::pi * std::clamp(cutoff_hz, 10.0, nyquist_margin) / kSampleRate);
  damping_ = 1.0 / std::max(resonance_q, 0.1);
  a1_ = 1.0 / (1.0 + g * (g + damping_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

FilterOutputs StateVariableFilter::process(double input) {
  const double v3 = input - state2_;
  const double v1 = a1_ * state1_ + a2_ * v3;
  const double v2 = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2.0 * v1 - state1_;
  state2_ = 2.0 * v2 - state2_;
  // The three outputs sum to the input.
  return {v2, damping_ * v1, input - damping_ * v1 - v2};
}

double smooth_step(double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double attack_decay(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return smooth_step(t / attack);
  return std::exp(-(t - attack) / decay);
}

// Multiplies the two ramps, so they may overlap. With end 0.2 and release 0.3 the release factor
// already starts at smooth_step(0.667) = 0.75, and the level never reaches 1.
double gate(double t, double attack, double end, double release) {
  if (t < 0.0 || t >= end) return 0.0;
  return smooth_step(t / attack) * smooth_step((end - t) / release);
}

std::vector<float> strike(double frequency, std::span<const Partial> partials, double seconds,
                          double attack) {
  std::vector<float> out(sample_count(seconds));
  for (const Partial& partial : partials) {
    SineOscillator oscillator(frequency * partial.ratio, partial.amplitude);
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(oscillator.next() * attack_decay(time_of(i), attack, partial.decay));
    }
  }
  return out;
}

std::vector<float> noise_burst(std::uint32_t seed, double centre_hz, double q, double seconds, double decay) {
  Noise noise(seed);
  StateVariableFilter filter;
  filter.tune(centre_hz, q);
  std::vector<float> out(sample_count(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double envelope = attack_decay(time_of(i), 0.001, decay);
    // The envelope comes after the filter, so the filter's state follows steady noise and its
    // ringing is shaped too.
    out[i] = static_cast<float>(filter.process(noise.next()).band * envelope);
  }
  return out;
}

std::vector<float> chirp(double from_hz, double to_hz, double sweep, double seconds, double decay) {
  std::vector<float> out(sample_count(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = time_of(i);
    // Equal times give equal pitch ratios: halfway from 130 to 50 Hz is about 80.6 Hz. The min
    // holds the pitch at to_hz once the sweep is over.
    const double pitch = from_hz * std::pow(to_hz / from_hz, std::min(t / sweep, 1.0));
    out[i] = static_cast<float>(std::sin(phase) * attack_decay(t, 0.003, decay));
    // Summing phase steps keeps the wave continuous while the pitch moves; sin(pitch * t) would
    // not follow the sweep correctly.
    phase = std::fmod(phase + kTwoPi * pitch / kSampleRate, kTwoPi);
  }
  return out;
}

double vibrato(double t, double rate_hz, double depth, double delay) {
  return 1.0 + depth * smooth_step((t - delay) / 0.1) * std::sin(kTwoPi * rate_hz * t);
}

double glide(double t, double at, double duration, double from_hz, double to_hz) {
  return from_hz * std::pow(to_hz / from_hz, smooth_step((t - at) / duration));
}

void mix_in(std::vector<float>& out, double at_seconds, std::span<const float> part, double gain) {
  const std::size_t start = sample_count(at_seconds);
  // Whatever would run past the end of out is dropped; out never grows.
  for (std::size_t i = 0; i < part.size() && start + i < out.size(); ++i) {
    out[start + i] += static_cast<float>(part[i] * gain);
  }
}

void mix_in_wrapped(std::vector<float>& out, std::size_t at_sample, std::span<const float> part,
                    double gain) {
  // The modulo below needs a non-zero size.
  if (out.empty()) return;
  for (std::size_t i = 0; i < part.size(); ++i) {
    out[(at_sample + i) % out.size()] += static_cast<float>(part[i] * gain);
  }
}

std::vector<float> fold_into_loop(std::span<const float> longer, std::size_t loop_length) {
  const std::size_t length = std::min(loop_length, longer.size());
  std::vector<float> loop(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(length));
  const std::size_t overlap = std::min(longer.size() - length, length);
  // Equal-power weights: the two stretches of noise are unrelated, so their powers add.
  for (std::size_t i = 0; i < overlap; ++i) {
    // At i = 0 the weights are 0 and 1, so the loop opens with longer[length], the sample that
    // follows its last one. With 12 samples and a loop of 10, the overlap is 2 and loop[1] mixes
    // longer[1] and longer[11] at 0.707 each.
    const double angle = 0.5 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(overlap);
    loop[i] = static_cast<float>(longer[i] * std::sin(angle) + longer[length + i] * std::cos(angle));
  }
  return loop;
}

void taper_tail(std::vector<float>& samples, double seconds) {
  const std::size_t length = std::min(sample_count(seconds), samples.size());
  const std::size_t start = samples.size() - length;
  for (std::size_t i = 0; i < length; ++i) {
    // Counting from i + 1 makes the very last sample exactly zero.
    samples[start + i] *= static_cast<float>(smooth_step(1.0 - static_cast<double>(i + 1) / length));
  }
}

}  // namespace soundgen::dsp
