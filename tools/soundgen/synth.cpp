#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "dsp.h"
#include "sounds.h"

namespace soundgen {
namespace {

// Effects are levelled by their loudest tenth of a second, the span over which the ear sums
// loudness, so a held note and a noisy swish sound about as loud. Short taps cannot reach that
// without clipping and stop at the peak ceiling instead.
constexpr double kEffectLoudnessDb = -10.0;
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kEffectPeakCeilingDb = -3.0;
// The music sits well under the effects so they always read over it.
constexpr double kMusicPeakDb = -9.0;
// Longer than the 5 ms needed to hide the edge of a waveform that starts or ends off zero.
constexpr double kFadeInSeconds = 0.006;
constexpr double kFadeOutSeconds = 0.010;

enum class Levelling { kEffect, kMusic };

struct Recipe {
  SoundInfo info;
  Levelling levelling;
  std::vector<float> (*render)();
};

constexpr std::array kRecipes{
    Recipe{{"bell", false}, Levelling::kEffect, sounds::bell},
    Recipe{{"notification", false}, Levelling::kEffect, sounds::notification},
    Recipe{{"greet", false}, Levelling::kEffect, sounds::greet},
    Recipe{{"grinder", true}, Levelling::kEffect, sounds::grinder},
    Recipe{{"ticktick", true}, Levelling::kEffect, sounds::tick_tock},
    Recipe{{"footsteps", false}, Levelling::kEffect, sounds::footsteps},
    Recipe{{"goodjob", false}, Levelling::kEffect, sounds::good_job},
    Recipe{{"tryagain", false}, Levelling::kEffect, sounds::try_again},
    Recipe{{"click", false}, Levelling::kEffect, sounds::click},
    Recipe{{"nope", false}, Levelling::kEffect, sounds::nope},
    Recipe{{"huff", false}, Levelling::kEffect, sounds::huff},
    Recipe{{"pour", true}, Levelling::kEffect, sounds::pour},
    Recipe{{"drop", false}, Levelling::kEffect, sounds::drop},
    Recipe{{"wipe", false}, Levelling::kEffect, sounds::wipe},
    Recipe{{"coins", false}, Levelling::kEffect, sounds::coins},
    Recipe{{"pop", false}, Levelling::kEffect, sounds::pop},
    Recipe{{"tick_warning", false}, Levelling::kEffect, sounds::tick_warning},
    Recipe{{"music_loop", true}, Levelling::kMusic, sounds::music_loop},
};

constexpr std::array<SoundInfo, kRecipes.size()> catalog_of_recipes() {
  std::array<SoundInfo, kRecipes.size()> catalog{};
  for (std::size_t i = 0; i < kRecipes.size(); ++i) catalog[i] = kRecipes[i].info;
  return catalog;
}
constexpr std::array kCatalog = catalog_of_recipes();

double peak_of(std::span<const float> samples) {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// RMS of the loudest window; a sound shorter than the window counts as padded with silence.
double loudest_window_rms(std::span<const float> samples, std::size_t window) {
  double energy = 0.0;
  double loudest = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += static_cast<double>(samples[i]) * samples[i];
    if (i >= window) energy -= static_cast<double>(samples[i - window]) * samples[i - window];
    loudest = std::max(loudest, energy);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

double level_gain(std::span<const float> samples, Levelling levelling) {
  const double peak = peak_of(samples);
  if (peak <= 0.0) return 1.0;
  if (levelling == Levelling::kMusic) return dsp::decibels_to_gain(kMusicPeakDb) / peak;
  const double loudness = loudest_window_rms(samples, dsp::sample_count(kLoudnessWindowSeconds));
  return std::min(dsp::decibels_to_gain(kEffectPeakCeilingDb) / peak,
                  dsp::decibels_to_gain(kEffectLoudnessDb) / loudness);
}

void apply_gain(std::vector<float>& samples, double gain) {
  for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

void fade_ends(std::vector<float>& samples) {
  const std::size_t fade_in = std::min(dsp::sample_count(kFadeInSeconds), samples.size());
  const std::size_t fade_out = std::min(dsp::sample_count(kFadeOutSeconds), samples.size());
  for (std::size_t i = 0; i < fade_in; ++i) {
    samples[i] *= static_cast<float>(dsp::smooth_step(static_cast<double>(i) / fade_in));
  }
  for (std::size_t i = 0; i < fade_out; ++i) {
    samples[samples.size() - 1 - i] *=
        static_cast<float>(dsp::smooth_step(static_cast<double>(i) / fade_out));
  }
}

}  // namespace

std::span<const SoundInfo> sound_catalog() {
  return kCatalog;
}

std::vector<float> synthesize(std::string_view name) {
  const auto recipe = std::find_if(kRecipes.begin(), kRecipes.end(),
                                   [&](const Recipe& candidate) { return candidate.info.name == name; });
  if (recipe == kRecipes.end())
    throw std::invalid_argument("no sound is called \"" + std::string(name) + "\"");
  std::vector<float> samples = recipe->render();
  // A loop must not be faded: its start continues its end, and a fade would be a dip on every repeat.
  if (!recipe->info.loops) fade_ends(samples);
  apply_gain(samples, level_gain(samples, recipe->levelling));
  return samples;
}

}  // namespace soundgen
