#include "platform/audio/wav_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

uint32_t littleEndian32(const unsigned char* b) {
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
         (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t littleEndian16(const unsigned char* b) {
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

bool tagIs(const unsigned char* b, const char* tag) {
  return std::memcmp(b, tag, 4) == 0;
}

SoundLength failure(std::string why) {
  return {0, std::move(why)};
}

SoundLength needMore(size_t bytes) {
  SoundLength more;
  more.needBytes = bytes;
  return more;
}

// Bytes of samples a second, from a format chunk's body. For plain samples the player goes by the
// rate and the size of a frame, so a byte rate field that disagrees with them is not believed;
// compressed formats have only the field. 0 when there are no channels or no rate.
uint32_t pcmByteRate(const unsigned char* format) {
  uint16_t tag = littleEndian16(format);
  uint16_t channels = littleEndian16(format + 2);
  uint32_t rate = littleEndian32(format + 4);
  uint32_t stated = littleEndian32(format + 8);
  uint16_t frameBytes = littleEndian16(format + 12);
  if (channels == 0 || rate == 0) return 0;
  constexpr uint16_t kIntegerSamples = 1, kFloatSamples = 3, kExtensible = 0xFFFE;
  bool plain = tag == kIntegerSamples || tag == kFloatSamples || tag == kExtensible;
  if (!plain || frameBytes == 0) return stated;
  uint64_t implied = static_cast<uint64_t>(rate) * frameBytes;
  return implied > UINT32_MAX ? 0 : static_cast<uint32_t>(implied);
}

}  // namespace

SoundLength readWavLength(std::span<const unsigned char> head, uint64_t fileSize) {
  if (head.size() < 12 || !tagIs(head.data(), "RIFF") || !tagIs(head.data() + 8, "WAVE"))
    return failure("is not a RIFF/WAVE file");
  fileSize = std::max<uint64_t>(fileSize, head.size());
  uint32_t byteRate = 0;
  // Chunks may come in any order and carry extras (LIST, fact); walk them until "data".
  uint64_t at = 12;
  while (at + 8 <= fileSize) {
    // Only the header is read, so a long chunk before the samples may lead past it.
    if (at + 8 + 16 > head.size() && head.size() < fileSize)
      return needMore(static_cast<size_t>(std::min<uint64_t>(fileSize, at + 8 + kSoundHeadBytes)));
    const unsigned char* chunk = head.data() + at;
    uint32_t size = littleEndian32(chunk + 4);
    uint64_t body = at + 8;
    if (tagIs(chunk, "fmt ")) {
      if (size < 16 || body + 16 > fileSize) return failure("has a short format chunk");
      byteRate = pcmByteRate(head.data() + body);
      if (byteRate == 0) return failure("has no channels, no sample rate or no byte rate");
    } else if (tagIs(chunk, "data")) {
      if (byteRate == 0) return failure("has its data before its format");
      // A header may promise more than the file holds (a cut-off download): count what is there.
      uint64_t present = std::min<uint64_t>(size, fileSize - body);
      return {static_cast<double>(present) / byteRate, {}};
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1u);
  }
  return failure("has no data chunk");
}

}  // namespace engine
