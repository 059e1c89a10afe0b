#include "platform/backend/png_writer.h"

#include <SDL.h>
#include <libdeflate.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;

void appendBigEndian(Bytes& out, uint32_t value) {
  out.push_back(static_cast<unsigned char>(value >> 24));
  out.push_back(static_cast<unsigned char>(value >> 16));
  out.push_back(static_cast<unsigned char>(value >> 8));
  out.push_back(static_cast<unsigned char>(value));
}

// A chunk's frame: its length and type before the data, the CRC of type and data after it. The
// data itself is written from where it lies, so the packed pixels are never copied.
struct ChunkFrame {
  Bytes head, tail;
};

ChunkFrame chunkFrame(const char* type, const unsigned char* data, size_t size) {
  ChunkFrame frame;
  appendBigEndian(frame.head, static_cast<uint32_t>(size));
  frame.head.insert(frame.head.end(), type, type + 4);
  uint32_t crc = libdeflate_crc32(0, type, 4);
  if (size > 0) crc = libdeflate_crc32(crc, data, size);
  appendBigEndian(frame.tail, crc);
  return frame;
}

Bytes header(int width, int height) {
  Bytes ihdr;
  appendBigEndian(ihdr, static_cast<uint32_t>(width));
  appendBigEndian(ihdr, static_cast<uint32_t>(height));
  // 8 bits per channel, colour with alpha, deflate, adaptive filtering, not interlaced.
  for (unsigned char b : {8, 6, 0, 0, 0}) ihdr.push_back(b);
  return ihdr;
}

// A buffer whose bytes are all written before they are read: not cleared first. A screenshot's
// buffers are megabytes of fresh pages, and clearing them costs a page fault per 4 KB of the
// packed pixels' room, of which a menu uses a twentieth.
struct Buffer {
  std::unique_ptr<unsigned char[]> bytes;
  size_t size = 0;
  explicit Buffer(size_t n) : bytes(std::make_unique_for_overwrite<unsigned char[]>(n)), size(n) {}
};

// The rows as PNG wants them: each behind its filter byte (0, none), in RGBA order (R, G, B, A in
// memory whatever the machine's byte order), converted straight into place.
bool unfilteredRows(const SDL_Surface& surface, Buffer& rows, std::string& why) {
  const size_t rowBytes = static_cast<size_t>(surface.w) * 4 + 1;
  if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                        SDL_PIXELFORMAT_RGBA32, rows.bytes.get() + 1, static_cast<int>(rowBytes)) != 0) {
    why = SDL_GetError();
    return false;
  }
  for (size_t at = 0; at < rows.size; at += rowBytes) rows.bytes[at] = 0;
  return true;
}

// Deflated at libdeflate's fastest level, which packs flat-coloured art smaller than zlib's
// fastest and in about two thirds of its time; row filters make such art larger, not smaller.
// `out.size` is set to the packed size.
bool deflateRows(const Buffer& rows, Buffer& out, libdeflate_compressor* packer, std::string& why) {
  size_t packed = libdeflate_zlib_compress(packer, rows.bytes.get(), rows.size, out.bytes.get(), out.size);
  if (packed == 0) {
    why = "the compressor could not pack the pixels";
    return false;
  }
  out.size = packed;
  return true;
}

bool writeAll(FILE* file, const unsigned char* data, size_t size) {
  return size == 0 || std::fwrite(data, 1, size, file) == size;
}

}  // namespace

bool writePngQuickly(SDL_Surface* surface, const std::string& path, std::string& why) {
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    why = "no pixels to write";
    return false;
  }
  std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> packer(
      libdeflate_alloc_compressor(1), libdeflate_free_compressor);
  if (!packer) {
    why = "cannot start the compressor";
    return false;
  }
  const size_t rowsSize = (static_cast<size_t>(surface->w) * 4 + 1) * static_cast<size_t>(surface->h);
  Buffer pixels(libdeflate_zlib_compress_bound(packer.get(), rowsSize));
  {
    Buffer rows(rowsSize);
    if (!unfilteredRows(*surface, rows, why) || !deflateRows(rows, pixels, packer.get(), why)) return false;
  }

  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr = header(surface->w, surface->h);
  struct Chunk {
    const char* type;
    const unsigned char* data;
    size_t size;
  };
  const std::array<Chunk, 3> chunks{
      {{"IHDR", ihdr.data(), ihdr.size()}, {"IDAT", pixels.bytes.get(), pixels.size}, {"IEND", nullptr, 0}}};

  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) {
    why = std::strerror(errno);
    return false;
  }
  bool written = writeAll(file.get(), kSignature.data(), kSignature.size());
  for (const Chunk& chunk : chunks) {
    ChunkFrame frame = chunkFrame(chunk.type, chunk.data, chunk.size);
    written = written && writeAll(file.get(), frame.head.data(), frame.head.size()) &&
              writeAll(file.get(), chunk.data, chunk.size) &&
              writeAll(file.get(), frame.tail.data(), frame.tail.size());
  }
  written = std::fclose(file.release()) == 0 && written;
  if (!written) why = std::strerror(errno);
  return written;
}

}  // namespace engine
