#pragma once

// Small sound files made by the tests, byte by byte: WAVs with their chunks laid out as a test
// needs, and Ogg streams of pages (with real checksums) around a Vorbis identification header.

#include <cstdint>
#include <string>
#include <vector>

namespace sound_files {

inline std::string le32(uint32_t v) {
  return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                     static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
}
inline std::string le16(uint16_t v) {
  return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
}
inline std::string le64(uint64_t v) {
  return le32(static_cast<uint32_t>(v)) + le32(static_cast<uint32_t>(v >> 32));
}

// A chunk the player skips (tags, notes), `size` bytes of it; odd sizes get their pad byte.
inline std::string extraChunk(uint32_t size) {
  return "LIST" + le32(size) + std::string(size + (size & 1u), 'x');
}

// A format chunk of plain 16-bit samples; `byteRate` 0 means the true one.
inline std::string formatChunk(uint16_t channels, uint32_t rate, uint32_t byteRate = 0) {
  uint16_t frame = static_cast<uint16_t>(channels * 2);
  if (byteRate == 0) byteRate = rate * frame;
  return "fmt " + le32(16) + le16(1) + le16(channels) + le32(rate) + le32(byteRate) + le16(frame) + le16(16);
}

// A RIFF/WAVE file of the chunks given, in that order.
inline std::string riff(const std::string& chunks) {
  return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// How a test WAV is laid out around its samples.
struct WavShape {
  std::string beforeFormat;     // chunks between the RIFF header and "fmt "
  std::string beforeSamples;    // chunks between "fmt " and "data"
  double promisedSeconds = -1;  // what the data chunk claims; < 0: what it holds
};

// A mono 16-bit WAV of silence, `seconds` long.
inline std::string wav(double seconds, int rate = 8000, const WavShape& shape = {}) {
  uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
  uint32_t promised =
      shape.promisedSeconds < 0 ? bytes : static_cast<uint32_t>(shape.promisedSeconds * rate) * 2;
  return riff(shape.beforeFormat + formatChunk(1, static_cast<uint32_t>(rate)) + shape.beforeSamples +
              "data" + le32(promised) + std::string(bytes, '\0'));
}

// Ogg's page checksum (CRC-32, polynomial 0x04C11DB7, unreflected), worked out bit by bit.
inline uint32_t oggChecksum(const std::string& page) {
  uint32_t crc = 0;
  for (unsigned char byte : page) {
    crc ^= static_cast<uint32_t>(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// One Ogg page holding `body` (under 255 × 255 bytes) at sample position `granule` of stream
// `serial`; `flags` 2 begins the stream, 4 ends it.
inline std::string oggPage(const std::string& body, uint64_t granule, uint32_t serial = 7,
                           unsigned char flags = 0, uint32_t sequence = 0) {
  std::string segments;
  size_t left = body.size();
  do {
    size_t lace = left < 255 ? left : 255;
    segments += static_cast<char>(lace);
    left -= lace;
    if (lace < 255) break;
  } while (true);
  std::string page = std::string("OggS") + '\0' + static_cast<char>(flags) + le64(granule) + le32(serial) +
                     le32(sequence) + le32(0) + static_cast<char>(segments.size()) + segments + body;
  std::string crc = le32(oggChecksum(page));
  page.replace(22, 4, crc);
  return page;
}

// The Vorbis identification packet, the first page's whole body.
inline std::string vorbisId(unsigned channels, uint32_t rate) {
  return std::string("\x01vorbis", 7) + le32(0) + static_cast<char>(channels) + le32(rate) + le32(0) +
         le32(64000) + le32(0) + static_cast<char>(0xb8) + static_cast<char>(1);
}

// An Ogg Vorbis stream, `rate` samples a second, whose pages end at the sample positions given
// (the packets are filler: only the pages' framing and positions are read for a length).
inline std::string oggVorbis(unsigned channels, uint32_t rate, const std::vector<uint64_t>& pageEnds) {
  std::string file = oggPage(vorbisId(channels, rate), 0, 7, 2, 0);
  uint32_t sequence = 1;
  for (size_t i = 0; i < pageEnds.size(); ++i) {
    unsigned char flags = i + 1 == pageEnds.size() ? 4 : 0;
    file += oggPage(std::string(300, static_cast<char>('a' + i % 26)), pageEnds[i], 7, flags, sequence++);
  }
  return file;
}

}  // namespace sound_files
