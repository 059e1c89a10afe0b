/*
 * Checks the length in seconds that readSoundLength finds for WAV and Ogg Vorbis files from their
 * first bytes, last bytes and size. The files are built in memory as strings, so a case can cut or
 * damage one at a known byte. Both tables of cases go through lengthOf and one shared test body,
 * which expects either the seconds or the reason for a refusal.
 */
#include "platform/audio/sound_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/sound_files.h"

using namespace engine;
using namespace sound_files;

namespace {

struct LengthCase {
  std::string name;
  std::string file;
  double seconds;       // what must be read; ignored when a problem is expected
  std::string problem;  // a part of the reason it is refused; empty: it must be read
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LengthCase; without it a failing case is printed as raw bytes.
void PrintTo(const LengthCase& c, std::ostream* out) {
  *out << c.name;
}

// The file the way the game reads it: its first kSoundHeadBytes (more when a WAV asks), its last
// kOggTailBytes, and its size.
SoundLength lengthOf(const std::string& file) {
  auto bytes = [&file](size_t from, size_t count) {
    return std::span(reinterpret_cast<const unsigned char*>(file.data()) + from, count);
  };
  size_t head = std::min(file.size(), kSoundHeadBytes);
  size_t tail = std::min(file.size(), kOggTailBytes);
  SoundLength length = readSoundLength(bytes(0, head), bytes(file.size() - tail, tail), file.size());
  // needBytes counts from the start of the file, so it replaces head and is not added to it. A
  // request no larger than the current head ends the loop.
  while (length.needBytes > head) {
    head = length.needBytes;
    length = readSoundLength(bytes(0, head), bytes(file.size() - tail, tail), file.size());
  }
  return length;
}

// Taken by value, so the caller's file stays whole for its other cases.
std::string cut(std::string file, size_t bytes) {
  file.resize(bytes);
  return file;
}

// Half a second of mono 16-bit samples at 8 kHz.
const std::string kHalfSecond(8000, '\0');

std::vector<LengthCase> wavCases() {
  std::string format = formatChunk(1, 8000);
  std::string samples = "data" + le32(8000) + kHalfSecond;
  // The sample bytes really present decide the length: the cut at 44 + 8000 leaves the 44-byte
  // header and 4000 frames of 2 bytes, 0.5 s at 8 kHz. The stereo case holds 88200 / 4 = 22050
  // frames, 1 s. The format fields span bytes 20 to 36, so the cut at 30 splits them and the cut
  // at 36 ends right behind them.
  return {
      {"Plain", wav(0.5), 0.5, ""},
      {"StereoAt22kHz", riff(formatChunk(2, 22050) + "data" + le32(88200) + std::string(88200, '\0')), 1.0,
       ""},
      {"ExtraChunksAroundTheFormat", wav(0.5, 8000, {extraChunk(11), extraChunk(3000)}), 0.5, ""},
      {"AHeaderLongerThanTheFirstRead", wav(0.5, 8000, {extraChunk(20000), {}}), 0.5, ""},
      {"DataPromisingMoreThanTheFileHolds", wav(0.5, 8000, {{}, {}, 30.0}), 0.5, ""},
      {"CutOffInTheSamples", cut(wav(2), 44 + 8000), 0.5, ""},
      {"AByteRateThatDisagreesWithTheFrames", riff(formatChunk(1, 8000, 1) + samples), 0.5, ""},
      {"DataBeforeTheFormat", riff(samples + format), 0, "data before its format"},
      {"CutOffInTheFormat", cut(wav(0.5), 30), 0, "short format chunk"},
      {"CutOffBeforeTheData", cut(wav(0.5), 36), 0, "no data chunk"},
      {"NoChannels", riff(formatChunk(0, 8000, 16000) + samples), 0, "no channels"},
      {"NoSampleRate", riff(formatChunk(1, 0, 16000) + samples), 0, "no sample rate"},
      {"RiffButNotAWave", "RIFF" + le32(4) + "AVI ", 0, "not a RIFF/WAVE file"},
      {"NeitherKind", "ID3 this is an mp3", 0, "not a RIFF/WAVE file"},
      {"Empty", "", 0, "not a RIFF/WAVE file"},
  };
}

std::vector<LengthCase> oggCases() {
  std::string good = oggVorbis(1, 8000, {1000, 2000, 4000});
  std::string lastPage = oggPage(std::string(300, 'c'), 4000, 7, 4, 3);
  std::string broken = good;
  broken[broken.size() - 10] ^= 0x55;  // a sample byte of the last page: its checksum fails
  // Serial 99 instead of 7 makes this another stream; counting its position would give 90000 /
  // 8000 = 11.25 s.
  std::string otherStream = good + oggPage(std::string(50, 'z'), 90000, 99, 2, 0);
  std::string longer = oggVorbis(2, 44100, std::vector<uint64_t>(400, 0));
  longer += oggPage(std::string(300, 'e'), 441000, 7, 4, 401);
  // A search that trusted the inner mark alone would read the zeros after it as a position of 0,
  // not the real 2000 / 8000 = 0.25 s.
  std::string fakePage = oggVorbis(1, 8000, {1000}) +
                         oggPage("OggS" + std::string(296, '\0'), 2000, 7, 4, 2);  // "OggS" inside samples
  // A last page that is cut or fails its checksum gives way to the one before it, 2000 / 8000 =
  // 0.25 s. UINT64_MAX stands for no position and is skipped, while 1 << 63, negative as a signed
  // number, is refused.
  return {
      {"OggPlain", good, 0.5, ""},
      {"OggLongerThanItsTail", longer, 10.0, ""},
      {"OggCutOffInItsLastPage", cut(good, good.size() - 20), 0.25, ""},
      {"OggLastPageDamaged", broken, 0.25, ""},
      {"OggLastPageWithoutAPosition", good + oggPage(std::string(40, 'd'), UINT64_MAX, 7, 0, 4), 0.5, ""},
      {"OggAnotherStreamAfterIt", otherStream, 0.5, ""},
      {"OggPageMarkInsideTheSamples", fakePage, 0.25, ""},
      {"OggNoSampleRate", oggVorbis(1, 0, {4000}), 0, "no sample rate"},
      {"OggNoChannels", oggVorbis(0, 8000, {4000}), 0, "no channels"},
      {"OggNotVorbis", oggPage("OpusHead" + std::string(11, '\1'), 0, 7, 2) + lastPage, 0, "without Vorbis"},
      {"OggFirstPageCutOff", cut(good, 40), 0, "does not start with a whole Ogg page"},
      {"OggOnlyItsFirstPage", oggVorbis(1, 8000, {}), 0, ""},  // no samples: nothing to play
      {"OggOnlyPagesWithoutAPosition", oggPage(vorbisId(1, 8000), UINT64_MAX, 7, 2), 0,
       "no whole page with a position"},
      {"OggNegativePosition", oggVorbis(1, 8000, {uint64_t{1} << 63}), 0, "negative position"},
  };
}

class SoundLengthFromHeader : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SoundLengthFromHeader, IsTheSamplesThereOrAReason) {
  const LengthCase& c = GetParam();
  SoundLength length = lengthOf(c.file);
  if (c.problem.empty()) {
    EXPECT_TRUE(length.ok()) << length.problem;
    EXPECT_NEAR(length.seconds, c.seconds, 1e-9);
  } else {
    EXPECT_FALSE(length.ok());
    EXPECT_EQ(length.seconds, 0);
    EXPECT_NE(length.problem.find(c.problem), std::string::npos) << length.problem;
  }
}

// These names must be unique within the suite and hold just letters, digits or underscores, or
// GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Wav, SoundLengthFromHeader, ::testing::ValuesIn(wavCases()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Ogg, SoundLengthFromHeader, ::testing::ValuesIn(oggCases()),
                         [](const auto& info) { return info.param.name; });

// A small Ogg file read whole (head only, no tail) finds its last page in the head.
TEST(SoundLength, AnOggFileShorterThanItsHeadNeedsNoTail) {
  std::string file = oggVorbis(1, 8000, {4000});
  auto bytes = std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size());
  // Called directly because lengthOf would pass a tail for this file; 4000 / 8000 gives the 0.5 s.
  SoundLength length = readSoundLength(bytes, {}, file.size());
  EXPECT_TRUE(length.ok()) << length.problem;
  EXPECT_NEAR(length.seconds, 0.5, 1e-9);
}

}  // namespace
