#include "platform/backend/png_writer.h"

#include <SDL.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {

void appendBigEndian(std::vector<unsigned char>& out, uint32_t value) {
  out.push_back(static_cast<unsigned char>(value >> 24));
  out.push_back(static_cast<unsigned char>(value >> 16));
  out.push_back(static_cast<unsigned char>(value >> 8));
  out.push_back(static_cast<unsigned char>(value));
}

// A chunk: length, type, data, and the CRC of type and data.
void appendChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, size_t size) {
  appendBigEndian(out, static_cast<uint32_t>(size));
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + size));
  appendBigEndian(out, static_cast<uint32_t>(crc));
}

std::vector<unsigned char> header(int width, int height) {
  std::vector<unsigned char> ihdr;
  appendBigEndian(ihdr, static_cast<uint32_t>(width));
  appendBigEndian(ihdr, static_cast<uint32_t>(height));
  // 8 bits per channel, colour with alpha, deflate, adaptive filtering, not interlaced.
  for (unsigned char b : {8, 6, 0, 0, 0}) ihdr.push_back(b);
  return ihdr;
}

// The rows as PNG wants them: each behind its filter byte (0, none), deflated.
bool deflateRows(const SDL_Surface& rgba, std::vector<unsigned char>& out, std::string& why) {
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) {
    why = "cannot start zlib";
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(rgba.w) * 4;
  out.resize(deflateBound(&stream, static_cast<uLong>((rowBytes + 1) * static_cast<size_t>(rgba.h))));
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  std::vector<unsigned char> row(rowBytes + 1, 0);
  int status = Z_OK;
  for (int y = 0; y < rgba.h && status == Z_OK; ++y) {
    std::memcpy(row.data() + 1, static_cast<const unsigned char*>(rgba.pixels) + y * rgba.pitch, rowBytes);
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    status = deflate(&stream, y + 1 == rgba.h ? Z_FINISH : Z_NO_FLUSH);
  }
  bool done = status == Z_STREAM_END;
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (!done) why = "zlib could not pack the pixels";
  return done;
}

}  // namespace

bool writePngQuickly(SDL_Surface* surface, const std::string& path, std::string& why) {
  // RGBA32 is R, G, B, A in memory whatever the machine's byte order: PNG's own layout.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
      SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) {
    why = SDL_GetError();
    return false;
  }
  std::vector<unsigned char> pixels;
  if (!deflateRows(*rgba, pixels, why)) return false;

  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> png(kSignature.begin(), kSignature.end());
  std::vector<unsigned char> ihdr = header(rgba->w, rgba->h);
  appendChunk(png, "IHDR", ihdr.data(), ihdr.size());
  appendChunk(png, "IDAT", pixels.data(), pixels.size());
  appendChunk(png, "IEND", nullptr, 0);

  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) {
    why = std::strerror(errno);
    return false;
  }
  bool written = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
  written = std::fclose(file.release()) == 0 && written;
  if (!written) why = std::strerror(errno);
  return written;
}

}  // namespace engine
