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

// Effects are levelled by their loudness while they sound: the mean power of the 50 ms windows
// within 20 dB of the loudest one, so a long jingle with a decaying tail and a short buzz that
// is loud from end to end come out about as loud as each other, as the ear hears them in play.
// Short taps cannot reach that without clipping and stop at the peak ceiling instead.
constexpr double kEffectLoudnessDb = -15.0;
constexpr double kLoudnessWindowSeconds = 0.05;
constexpr double kSoundingRangeDb = 20.0;
constexpr double kEffectPeakCeilingDb = -1.5;
// Rewards stand a little above the rest, and the sounds that say "no" a little below, so that
// praise is never drowned by a mistake.
constexpr double kRewardTrimDb = 2.0;
constexpr double kErrorTrimDb = -2.0;
// The music sits well under the effects so they always read over it.
constexpr double kMusicPeakDb = -10.5;
// Longer than the 5 ms needed to hide the edge of a waveform that starts or ends off zero.
constexpr double kFadeInSeconds = 0.006;
constexpr double kFadeOutSeconds = 0.010;

enum class Levelling { kEffect, kMusic };

struct Recipe {
  SoundInfo info;
  Levelling levelling;
  std::vector<float> (*render)();
  double trimDb = 0;  // above or below the common effect loudness
};

constexpr std::array kRecipes{
    Recipe{{"bell", false}, Levelling::kEffect, sounds::bell},
    Recipe{{"notification", false}, Levelling::kEffect, sounds::notification},
    Recipe{{"greet", false}, Levelling::kEffect, sounds::greet},
    Recipe{{"grinder", true}, Levelling::kEffect, sounds::grinder},
    Recipe{{"ticktick", true}, Levelling::kEffect, sounds::tick_tock},
    Recipe{{"footsteps", false}, Levelling::kEffect, sounds::footsteps},
    Recipe{{"goodjob", false}, Levelling::kEffect, sounds::good_job, kRewardTrimDb},
    Recipe{{"tryagain", false}, Levelling::kEffect, sounds::try_again, kErrorTrimDb},
    Recipe{{"click", false}, Levelling::kEffect, sounds::click},
    Recipe{{"nope", false}, Levelling::kEffect, sounds::nope, kErrorTrimDb},
    Recipe{{"huff", false}, Levelling::kEffect, sounds::huff, kErrorTrimDb},
    Recipe{{"pour", true}, Levelling::kEffect, sounds::pour},
    Recipe{{"drop", false}, Levelling::kEffect, sounds::drop},
    Recipe{{"wipe", false}, Levelling::kEffect, sounds::wipe},
    Recipe{{"coins", false}, Levelling::kEffect, sounds::coins, kRewardTrimDb},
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

}  // namespace

double sounding_rms(std::span<const float> samples) {
  const std::size_t window = dsp::sample_count(kLoudnessWindowSeconds);
  const std::size_t hop = window / 2;
  std::vector<double> powers;
  // A sound shorter than one window counts as padded with silence.
  for (std::size_t start = 0; start == 0 || start + window <= samples.size(); start += hop) {
    double energy = 0.0;
    for (std::size_t i = start; i < std::min(start + window, samples.size()); ++i)
      energy += static_cast<double>(samples[i]) * samples[i];
    powers.push_back(energy / static_cast<double>(window));
  }
  const double loudest = *std::max_element(powers.begin(), powers.end());
  const double floor = loudest * std::pow(10.0, -kSoundingRangeDb / 10.0);
  double sum = 0.0;
  std::size_t count = 0;
  for (const double power : powers) {
    if (power < floor) continue;
    sum += power;
    ++count;
  }
  return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

namespace {

double level_gain(std::span<const float> samples, const Recipe& recipe) {
  const double peak = peak_of(samples);
  if (peak <= 0.0) return 1.0;
  if (recipe.levelling == Levelling::kMusic) return dsp::decibels_to_gain(kMusicPeakDb) / peak;
  const double loudness = sounding_rms(samples);
  return std::min(dsp::decibels_to_gain(kEffectPeakCeilingDb) / peak,
                  dsp::decibels_to_gain(kEffectLoudnessDb + recipe.trimDb) / loudness);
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
  apply_gain(samples, level_gain(samples, *recipe));
  return samples;
}

}  // namespace soundgen
