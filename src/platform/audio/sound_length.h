#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// The playing time of a sound file, read from its header alone (and, for Ogg Vorbis, its last
// page), never from its samples.
struct SoundLength {
  double seconds = 0;
  std::string problem;  // empty when the length was read; otherwise why it could not be
  // More than the bytes given are needed: the header runs on to here (extra chunks before the
  // samples). Read this many from the start and ask again.
  size_t needBytes = 0;
  bool ok() const { return problem.empty() && needBytes == 0; }
};

// How many bytes from the start a header usually fits in.
inline constexpr size_t kSoundHeadBytes = 4096;
// How many bytes from the end hold an Ogg stream's last page whole: a page is at most 65 307.
inline constexpr size_t kOggTailBytes = 65536;

// Either kind by its first bytes: `head` from the start of the file, `tail` from its end (may be
// empty for a WAV, which says everything at its start; see isOgg), `fileSize` of the whole file.
SoundLength readSoundLength(std::span<const unsigned char> head, std::span<const unsigned char> tail,
                            uint64_t fileSize);
// True when the file starts as an Ogg stream: its length needs the file's last bytes too.
bool isOgg(std::span<const unsigned char> head);

}  // namespace engine
