#include <array>
#include <cmath>

#include "dsp.h"
#include "sounds.h"

namespace soundgen::sounds {
namespace {

struct Formant {
  double from_hz;  // at the start of the vowel ("ah")
  double to_hz;    // at its end ("ee")
  double width_hz;
  double level;
};

// The diphthong of "hi": the mouth closes from "ah" to "ee", so the first formant falls and the
// second rises. Widths are wider than a real voice for a rounder, cartoon sound.
constexpr std::array kFormants{Formant{800.0, 320.0, 160.0, 1.0}, Formant{1250.0, 2300.0, 200.0, 0.7},
                               Formant{2600.0, 3000.0, 260.0, 0.3}};

constexpr double kLength = 0.4;
constexpr double kVoiceStart = 0.045;
constexpr double kHighestHarmonic = 5000.0;

double resonance(double frequency, double centre, double width) {
  const double offset = (frequency - centre) / (0.5 * width);
  return 1.0 / (1.0 + offset * offset);
}

// How loudly the vocal tract passes `frequency` at `progress` (0 = "ah", 1 = "ee").
double vocal_tract(double frequency, double progress) {
  double gain = 0.0;
  for (const Formant& formant : kFormants) {
    const double centre = formant.from_hz + (formant.to_hz - formant.from_hz) * progress;
    gain += formant.level * resonance(frequency, centre, formant.width_hz);
  }
  return gain;
}

// A cheerful rise in pitch, as in a friendly "hi!".
double pitch_at(double t) {
  return 260.0 * std::pow(380.0 / 260.0, dsp::smooth_step(t / 0.33));
}

double voiced_sample(double phase, double pitch, double progress) {
  double value = 0.0;
  double previous = 0.0;
  double current = std::sin(phase);
  const double twice_cosine = 2.0 * std::cos(phase);
  // sin(k * phase) by recurrence across harmonics; 1/k is the tilt of a voice's source.
  for (int k = 1; k * pitch < kHighestHarmonic; ++k) {
    value += current / k * vocal_tract(k * pitch, progress);
    const double next = twice_cosine * current - previous;
    previous = current;
    current = next;
  }
  return value;
}

std::vector<float> breath() {
  dsp::Noise noise(31);
  dsp::StateVariableFilter mouth;
  mouth.tune(kFormants[1].from_hz, 2.0);
  std::vector<float> out(dsp::sample_count(kVoiceStart + 0.04));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = dsp::time_of(i);
    const double level = dsp::smooth_step(t / 0.03) * dsp::smooth_step((kVoiceStart + 0.04 - t) / 0.04);
    out[i] = static_cast<float>(mouth.process(noise.next()).band * level);
  }
  return out;
}

}  // namespace

std::vector<float> greet() {
  std::vector<float> out(dsp::sample_count(kLength));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = dsp::time_of(i);
    const double since_voice = t - kVoiceStart;
    const double progress = dsp::smooth_step((since_voice - 0.03) / 0.2);
    const double level = dsp::gate(since_voice, 0.03, kLength - kVoiceStart, 0.12);
    out[i] = static_cast<float>(0.5 * level * voiced_sample(phase, pitch_at(t), progress));
    phase = std::fmod(phase + dsp::kTwoPi * pitch_at(t) / kSampleRate, dsp::kTwoPi);
  }
  dsp::mix_in(out, 0.0, breath(), 0.5);  // the "h"
  return out;
}

}  // namespace soundgen::sounds
