/*
 * Checks the rendered game sounds against a table of expected lengths and loop flags, and checks
 * the WAV writer by reading its files back. Parameterised tests run once per table row and take
 * their samples from a cache shared by the whole process, so no test depends on another having run
 * first. Further tests compare sounds with each other for loudness, match the catalog to the
 * table, and hold the music to whole bars. The writer tests use a small parser of their own, so a
 * mistake in the writer cannot be mirrored by the code that checks it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "synth.h"

namespace {

using soundgen::kSampleRate;

struct ExpectedSound {
  const char* name;
  double min_seconds;
  double max_seconds;
  bool loops;
};

// The sounds the game loads, with the length each is meant to have (with some slack).
// The music may be 8 to 16 bars at roughly 100 to 120 beats a minute.
constexpr ExpectedSound kExpectedSounds[] = {
    {"bell", 1.3, 2.2, false},           {"notification", 0.35, 0.7, false}, {"greet", 0.25, 0.55, false},
    {"grinder", 1.5, 2.5, true},         {"ticktick", 1.0, 1.0, true},       {"footsteps", 0.9, 1.5, false},
    {"goodjob", 1.4, 2.2, false},        {"tryagain", 0.9, 1.5, false},      {"click", 0.03, 0.1, false},
    {"nope", 0.15, 0.35, false},         {"pour", 1.2, 1.8, true},           {"drop", 0.1, 0.3, false},
    {"wipe", 0.15, 0.35, false},         {"coins", 0.35, 0.7, false},        {"pop", 0.08, 0.22, false},
    {"tick_warning", 0.05, 0.15, false}, {"music_loop", 16.0, 38.4, true},   {"huff", 0.4, 0.7, false},
};

// Names failing cases by their sound instead of a dump of bytes.
void PrintTo(const ExpectedSound& sound, std::ostream* out) {
  *out << sound.name;
}

// Rendering the music takes a moment; each sound is rendered once for all tests.
const std::vector<float>& rendered(const std::string& name) {
  // The reference handed out stays valid while later sounds are added, because a std::map doesn't
  // move its elements. If synthesize throws, nothing is stored under that name.
  static std::map<std::string, std::vector<float>> cache;
  auto found = cache.find(name);
  if (found == cache.end()) found = cache.emplace(name, soundgen::synthesize(name)).first;
  return found->second;
}

// An empty sound gives 0, which decibels turns into minus infinity, so it fails the audibility
// floor.
double peak_of(const std::vector<float>& samples) {
  double peak = 0.0;
  for (const float sample : samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  return peak;
}

// The range is half open and is copied out; callers must keep begin <= end <= samples.size().
double peak_between(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  return peak_of(std::vector<float>(samples.begin() + static_cast<std::ptrdiff_t>(begin),
                                    samples.begin() + static_cast<std::ptrdiff_t>(end)));
}

// Takes an amplitude ratio, not a power: 0.5 gives about -6 and 0.1 gives -20.
double decibels(double gain) {
  return 20.0 * std::log10(gain);
}

// Rounds down: at 44100 samples a second, 0.005 s is 220 samples and 0.001 s is 44.
std::size_t samples_in(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate);
}

// The largest step between neighbouring samples within `window` samples on either side of the
// loop seam, not counting the seam itself: how fast the sound moves there anyway.
double largest_step_near_seam(const std::vector<float>& samples, std::size_t window) {
  double largest = 0.0;
  // Starting at 1 keeps both pairs inside the vector: the first tail pair is the last sample and
  // the one before it. The sound must hold at least `window` samples, or the indexes run past its
  // ends.
  for (std::size_t i = 1; i < window; ++i) {
    largest = std::max(largest, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
    const std::size_t end = samples.size() - i;
    largest = std::max(largest, static_cast<double>(std::abs(samples[end] - samples[end - 1])));
  }
  return largest;
}

class EverySound : public testing::TestWithParam<ExpectedSound> {
 protected:
  const std::vector<float>& samples() const { return rendered(GetParam().name); }
};

TEST_P(EverySound, LastsAsLongAsIntended) {
  // Both bounds are inclusive, so a row with equal bounds, such as ticktick at 1.0 and 1.0,
  // demands exactly kSampleRate samples.
  const double seconds = static_cast<double>(samples().size()) / kSampleRate;
  EXPECT_GE(seconds, GetParam().min_seconds);
  EXPECT_LE(seconds, GetParam().max_seconds);
}

TEST_P(EverySound, IsAudibleAndNeverNearClipping) {
  // In sample values the peak must lie between 0.1 (-20 dB) and about 0.89 (-1 dB).
  const double peak_db = decibels(peak_of(samples()));
  EXPECT_LT(peak_db, -1.0);
  EXPECT_GT(peak_db, -20.0);
}

TEST_P(EverySound, StartsAndEndsWithoutAClick) {
  const std::vector<float>& sound = samples();
  if (GetParam().loops) {
    // Played back to back, the last sample runs into the first; that step must be no bigger than
    // the steps just before and after it.
    const double seam = std::abs(sound.back() - sound.front());
    // The factor allows for a seam slightly steeper than its surroundings; the small constant
    // keeps a nearly flat seam from failing on tiny differences.
    EXPECT_LE(seam, 1.5 * largest_step_near_seam(sound, samples_in(0.005)) + 1e-4);
    return;
  }
  EXPECT_NEAR(sound.front(), 0.0f, 1e-3f);
  EXPECT_NEAR(sound.back(), 0.0f, 1e-3f);
  // A fade of at least 5 ms keeps the first and last millisecond far below full level.
  const std::size_t millisecond = samples_in(0.001);
  const double peak = peak_of(sound);
  // The limit is relative to the sound's own peak, so quiet and loud sounds are held to the same
  // fade.
  EXPECT_LT(peak_between(sound, 0, millisecond), 0.15 * peak);
  EXPECT_LT(peak_between(sound, sound.size() - millisecond, sound.size()), 0.15 * peak);
}

TEST_P(EverySound, RendersTheSameEveryTime) {
  // Calls synthesize directly, since going through the cache would compare a vector with itself.
  // The match is exact, so noise must come from fixed seeds and no state may carry over between
  // renders.
  EXPECT_EQ(soundgen::synthesize(GetParam().name), samples());
}

INSTANTIATE_TEST_SUITE_P(Soundgen, EverySound, testing::ValuesIn(kExpectedSounds),
                         [](const testing::TestParamInfo<ExpectedSound>& sound) {
                           return std::string(sound.param.name);
                         });

TEST(SoundgenCatalog, HoldsExactlyTheSoundsTheGameLoads) {
  std::map<std::string, bool> expected;
  for (const ExpectedSound& sound : kExpectedSounds) expected[sound.name] = sound.loops;
  std::map<std::string, bool> catalog;
  for (const soundgen::SoundInfo& sound : soundgen::sound_catalog())
    catalog[std::string(sound.name)] = sound.loops;
  // Comparing whole maps catches a sound missing on either side as well as a differing loop flag.
  EXPECT_EQ(catalog, expected);
}

double sounding_db(const std::string& name) {
  return decibels(soundgen::sounding_rms(rendered(name)));
}

TEST(SoundgenBalance, RewardsSoundLouderThanMistakesAndEveryEffectStaysCloseToTheOthers) {
  for (const char* reward : {"goodjob", "coins"})
    for (const char* mistake : {"nope", "huff", "tryagain"})
      EXPECT_GT(sounding_db(reward), sounding_db(mistake) + 1.0) << reward << " against " << mistake;
  // Both start at the far end of the expected range, so the first effect measured replaces them.
  double loudest = -100.0, quietest = 0.0;
  for (const ExpectedSound& sound : kExpectedSounds) {
    if (std::string(sound.name) == "music_loop") continue;
    loudest = std::max(loudest, sounding_db(sound.name));
    quietest = std::min(quietest, sounding_db(sound.name));
  }
  // The clock's ticks are sharp clicks that reach the peak ceiling first; they allow a little more.
  EXPECT_LT(loudest - quietest, 5.5);
}

TEST(SoundgenCatalog, RefusesAnUnknownSoundByName) {
  try {
    soundgen::synthesize("kazoo");
    // FAIL returns from the test, so reaching it isn't mistaken for the expected exception.
    FAIL() << "an unknown sound was rendered";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("kazoo"), std::string::npos);
  }
}

TEST(SoundgenMusic, IsAWholeNumberOfBarsAtItsTempo) {
  // Multiplying before dividing keeps this in integers. With four beats to a bar at 44100 samples
  // a second, 120 beats a minute gives 88200 samples, while 110 leaves a remainder and stops the
  // test.
  const int samples_per_bar_times_bpm = kSampleRate * 60 * soundgen::kMusicBeatsPerBar;
  ASSERT_EQ(samples_per_bar_times_bpm % soundgen::kMusicBeatsPerMinute, 0) << "a bar is not whole samples";
  const std::size_t bar =
      static_cast<std::size_t>(samples_per_bar_times_bpm / soundgen::kMusicBeatsPerMinute);
  const std::size_t length = rendered("music_loop").size();
  EXPECT_EQ(length % bar, 0u);
  EXPECT_GE(length / bar, 8u);
  EXPECT_LE(length / bar, 16u);
  // Together with 8 to 16 bars this explains the table's music length: 8 four-beat bars at 120
  // last 16.0 s, 16 at 100 last 38.4 s.
  EXPECT_NEAR(soundgen::kMusicBeatsPerMinute, 110, 10);
}

TEST(SoundgenMusic, SitsUnderTheEffects) {
  EXPECT_NEAR(decibels(peak_of(rendered("music_loop"))), -9.0, 2.0);
  // Heard as loud as it is while it plays: every effect stands above the music.
  const double music_db = sounding_db("music_loop");
  for (const ExpectedSound& sound : kExpectedSounds) {
    if (std::string(sound.name) == "music_loop") continue;
    EXPECT_GT(sounding_db(sound.name), music_db + 0.5) << sound.name;
  }
}

// A reader written from the WAV layout, independent of the writer: walks the chunks by their ids.
struct WavFile {
  std::uint32_t riff_size = 0;
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint32_t byte_rate = 0;
  std::uint16_t block_align = 0;
  std::uint16_t bits_per_sample = 0;
  std::vector<std::int16_t> samples;
};

std::uint32_t read_le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Goes from the highest byte down, so 0x44 0xAC becomes 0xAC44, which is 44100. Reading past the
  // end throws through at().
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
  return value;
}

// Returns nothing for a file that can't be read, a wrong header, a chunk claiming more bytes than
// the file holds, or a missing format or data chunk.
std::optional<WavFile> read_wav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  WavFile wav;
  wav.riff_size = read_le(bytes, 4, 4);
  bool has_format = false;
  bool has_data = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    const std::uint32_t size = read_le(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) return std::nullopt;
    // The fields below reach 16 bytes into the body; a shorter format chunk is skipped and leaves
    // has_format false.
    if (id == "fmt " && size >= 16) {
      wav.format = static_cast<std::uint16_t>(read_le(bytes, body, 2));
      wav.channels = static_cast<std::uint16_t>(read_le(bytes, body + 2, 2));
      wav.sample_rate = read_le(bytes, body + 4, 4);
      wav.byte_rate = read_le(bytes, body + 8, 4);
      wav.block_align = static_cast<std::uint16_t>(read_le(bytes, body + 12, 2));
      wav.bits_per_sample = static_cast<std::uint16_t>(read_le(bytes, body + 14, 2));
      has_format = true;
    } else if (id == "data") {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(read_le(bytes, body + i, 2)));
      }
      has_data = true;
    }
    // Chunks start on even offsets: a 5-byte body at 20 is followed by a pad byte, so the next
    // chunk is at 26.
    at = body + size + (size % 2);
  }
  if (!has_format || !has_data) return std::nullopt;
  return wav;
}

std::filesystem::path scratch_path(const std::string& file_name) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "soundgen_test";
  std::filesystem::create_directories(folder);
  return folder / file_name;
}

TEST(SoundgenWavWriter, WritesAFileAReaderUnderstands) {
  const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -2.0f};
  const std::filesystem::path path = scratch_path("roundtrip.wav");
  soundgen::write_wav(path, samples);

  const std::optional<WavFile> wav = read_wav(path);
  ASSERT_TRUE(wav.has_value()) << "not a WAV with fmt and data chunks";
  // The RIFF size leaves out its own id and size field, 8 bytes in all.
  EXPECT_EQ(wav->riff_size, std::filesystem::file_size(path) - 8);
  EXPECT_EQ(wav->format, 1);  // integer PCM
  EXPECT_EQ(wav->channels, 1);
  EXPECT_EQ(wav->sample_rate, 44100u);
  EXPECT_EQ(wav->bits_per_sample, 16);
  EXPECT_EQ(wav->block_align, 2);
  EXPECT_EQ(wav->byte_rate, 44100u * 2);
  ASSERT_EQ(wav->samples.size(), samples.size());
  // Full scale maps to the largest 16-bit values, and anything beyond is clipped, not wrapped.
  const std::vector<int> expected{0, 16384, -16384, 32767, -32767, 32767, -32767};
  // The tolerance of 1 accepts either rounding of 0.5 × 32767 = 16383.5.
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(wav->samples[i], expected[i], 1) << "sample " << i;
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST(SoundgenWavWriter, ReportsAFolderThatDoesNotExistAndLeavesNothing) {
  // scratch_path creates only its own folder, so missing_folder is just a name here and the write
  // has nowhere to go.
  const std::filesystem::path path = scratch_path("missing_folder") / "bell.wav";
  try {
    soundgen::write_wav(path, std::vector<float>(10, 0.1f));
    FAIL() << "writing into a missing folder succeeded";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("missing_folder"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
