#pragma once

// Every sound of the game is synthesised here, so the repo carries no recorded audio and a sound
// can be retuned by changing a number. The build runs the soundgen tool, which writes them as WAVs.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// 110 beats a minute would put the bar line between two samples and the loop would drift a
// little on every repeat. At 108 a sixteenth note is exactly 6125 samples, so every note and the
// loop point land on whole samples.
inline constexpr int kMusicBeatsPerMinute = 108;
inline constexpr int kMusicBeatsPerBar = 4;
inline constexpr int kMusicBars = 16;

struct SoundInfo {
  std::string_view name;  // the file is name + ".wav"
  bool loops;             // played back to back by the game, so the end must run into the start
};

std::span<const SoundInfo> sound_catalog();

// How loud a sound is while it sounds: the RMS over its 50 ms windows within 20 dB of the
// loudest one. Effects are levelled by it.
double sounding_rms(std::span<const float> samples);

// Returns the named sound levelled and faded, ready to write. Unknown names throw
// std::invalid_argument naming the sound.
std::vector<float> synthesize(std::string_view name);

// 16-bit PCM mono WAV at kSampleRate. Samples outside [-1, 1] are clipped.
std::vector<std::uint8_t> encode_wav(std::span<const float> samples);

// Writes through a temporary file and renames it, so a failed write never leaves a broken WAV
// where the game would load it. Throws std::runtime_error with the path and the reason.
void write_wav(const std::filesystem::path& path, std::span<const float> samples);

}  // namespace soundgen
