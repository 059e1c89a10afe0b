#pragma once

#include <span>
#include <string>

namespace engine {

// The playing time of a WAV file, read from its header alone.
struct WavLength {
  double seconds = 0;
  std::string problem;  // empty when the header was read; otherwise why it could not be
  bool ok() const { return problem.empty(); }
};

WavLength readWavLength(std::span<const unsigned char> bytes);

}  // namespace engine
