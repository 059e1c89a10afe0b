#include "platform/audio/ogg_length.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace engine {

namespace {

constexpr size_t kPageHeaderBytes = 27;

uint32_t littleEndian32(const unsigned char* b) {
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
         (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint64_t littleEndian64(const unsigned char* b) {
  return static_cast<uint64_t>(littleEndian32(b)) | (static_cast<uint64_t>(littleEndian32(b + 4)) << 32);
}

// Ogg's page checksum: CRC-32 with polynomial 0x04C11DB7, most significant bit first, no reflection.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  return table;
}();

// One whole page found in `bytes` at `at`.
struct Page {
  uint64_t granule = 0;
  uint32_t serial = 0;
  std::span<const unsigned char> body;
};

// The page at `at` when one starts there, lies wholly within `bytes` and its checksum holds (so
// that "OggS" in the middle of compressed samples is not taken for a page).
std::optional<Page> pageAt(std::span<const unsigned char> bytes, size_t at) {
  if (bytes.size() - at < kPageHeaderBytes) return std::nullopt;
  const unsigned char* p = bytes.data() + at;
  if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return std::nullopt;
  size_t segments = p[26];
  if (bytes.size() - at < kPageHeaderBytes + segments) return std::nullopt;
  size_t bodyBytes = 0;
  for (size_t i = 0; i < segments; ++i) bodyBytes += p[kPageHeaderBytes + i];
  size_t pageBytes = kPageHeaderBytes + segments + bodyBytes;
  if (bytes.size() - at < pageBytes) return std::nullopt;
  uint32_t crc = 0;
  for (size_t i = 0; i < pageBytes; ++i) {
    unsigned char byte = (i >= 22 && i < 26) ? 0 : p[i];  // the checksum field counts as zeros
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
  }
  if (crc != littleEndian32(p + 22)) return std::nullopt;
  return Page{littleEndian64(p + 6), littleEndian32(p + 14),
              bytes.subspan(at + kPageHeaderBytes + segments, bodyBytes)};
}

SoundLength failure(std::string why) {
  return {0, std::move(why)};
}

}  // namespace

SoundLength readOggLength(std::span<const unsigned char> head, std::span<const unsigned char> tail) {
  std::optional<Page> first = pageAt(head, 0);
  if (!first) return failure("does not start with a whole Ogg page");
  // The identification header: packet type 1, "vorbis", version, channels, rate.
  std::span<const unsigned char> id = first->body;
  if (id.size() < 16 || id[0] != 1 || std::memcmp(id.data() + 1, "vorbis", 6) != 0)
    return failure("is an Ogg file without Vorbis sound");
  unsigned channels = id[11];
  uint32_t rate = littleEndian32(id.data() + 12);
  if (channels == 0 || rate == 0) return failure("has no channels or no sample rate");
  // The last whole page of the same stream whose position is known (-1: no packet ends on it).
  for (size_t at = tail.size(); at-- > 0;) {
    if (tail[at] != 'O') continue;
    std::optional<Page> page = pageAt(tail, at);
    if (!page || page->serial != first->serial || page->granule == UINT64_MAX) continue;
    // A position past 2^63 is not a count of samples.
    if (page->granule > INT64_MAX) return failure("gives its last page a negative position");
    return {static_cast<double>(page->granule) / rate, {}};
  }
  return failure("has no whole page with a position in its last bytes");
}

}  // namespace engine
