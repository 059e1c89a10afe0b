#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// The playing time of a WAV file, read from its header alone.
struct WavLength {
  double seconds = 0;
  std::string problem;  // empty when the header was read; otherwise why it could not be
  // More than the bytes given are needed: the header runs on to here (extra chunks before the
  // samples). Read this many from the start and ask again.
  size_t needBytes = 0;
  bool ok() const { return problem.empty() && needBytes == 0; }
};

// From the first bytes of the file (`head`) and the size of the whole file.
WavLength readWavLength(std::span<const unsigned char> head, uint64_t fileSize);
// How many bytes a header usually fits in.
inline constexpr size_t kWavHeadBytes = 4096;

}  // namespace engine
