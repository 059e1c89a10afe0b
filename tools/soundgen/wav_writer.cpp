/*
 * Turns float samples into the bytes of a mono 16-bit WAV and puts them on disk. The whole file is
 * built in memory first: a header made of tags and little-endian integers, then one 16-bit value
 * per sample. Those bytes go to a sibling file, which takes the final name only after it has been
 * written and closed without error.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "synth.h"

namespace soundgen {
namespace {

constexpr std::uint16_t kMono = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerSample = kBitsPerSample / 8;
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint32_t kFmtChunkSize = 16;
// 12 bytes of RIFF preamble, 24 of format chunk and 8 of data chunk header.
constexpr std::size_t kHeaderSize = 44;

// WAV is little-endian whatever the machine is, so bytes are placed one by one.
void put_u16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, so 44100 (0xAC44) becomes 44 AC 00 00.
void put_u32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  put_u16(bytes, static_cast<std::uint16_t>(value & 0xffff));
  put_u16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// The array of 5 is four characters plus the terminator, which is not copied.
void put_tag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) {
  bytes.insert(bytes.end(), tag, tag + 4);
}

std::int16_t to_pcm16(float sample) {
  const float clipped = std::clamp(sample, -1.0f, 1.0f);
  // Scaling by 32767 keeps +1 in range; -1 gives -32767, and 0.5 rounds to 16384.
  return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> encode_wav(std::span<const float> samples) {
  const auto data_size = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kHeaderSize + data_size);
  put_tag(bytes, "RIFF");
  // The RIFF size leaves out its own tag and size field, so empty input gives 36.
  put_u32(bytes, static_cast<std::uint32_t>(kHeaderSize - 8) + data_size);
  put_tag(bytes, "WAVE");
  put_tag(bytes, "fmt ");
  put_u32(bytes, kFmtChunkSize);
  put_u16(bytes, kPcmFormat);
  put_u16(bytes, kMono);
  put_u32(bytes, kSampleRate);
  put_u32(bytes, kSampleRate * kMono * kBytesPerSample);
  put_u16(bytes, kMono * kBytesPerSample);
  put_u16(bytes, kBitsPerSample);
  put_tag(bytes, "data");
  put_u32(bytes, data_size);
  for (const float sample : samples) put_u16(bytes, static_cast<std::uint16_t>(to_pcm16(sample)));
  return bytes;
}

void write_wav(const std::filesystem::path& path, std::span<const float> samples) {
  const std::vector<std::uint8_t> bytes = encode_wav(samples);
  std::filesystem::path partial = path;
  partial += ".part";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot open " + partial.string() + " for writing");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error shows up in the check below.
    file.close();
    if (!file) {
      std::error_code ignored;
      // The non-throwing overload keeps a failed cleanup from replacing the error reported below.
      std::filesystem::remove(partial, ignored);
      throw std::runtime_error("writing " + partial.string() + " failed (disk full?)");
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw std::runtime_error("cannot move " + partial.string() + " to " + path.string() + ": " +
                             error.message());
  }
}

}  // namespace soundgen
