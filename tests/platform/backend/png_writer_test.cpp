/*
 * Checks that writePngQuickly stores a surface without loss and explains a failure. A painted
 * surface is written to a file, read back by SDL_image, an independent reader, and compared pixel
 * by pixel. The helpers work on 32-bit formats only, since they treat a pixel as one Uint32.
 */
#include "platform/backend/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/temp_folder.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr surfaceOf(int width, int height, Uint32 format) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
}

// Every pixel different in every channel, alpha from clear to opaque.
void paint(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x) {
      // pitch is in bytes and the pointer steps in Uint32, hence the division by 4.
      auto* row = static_cast<Uint32*>(surface.pixels) + y * surface.pitch / 4;
      // The channels use different formulas, so swapped channels or shifted rows show up as
      // differences. Pixel (0, 0) is fully clear yet has green 7, so colour under zero alpha must
      // survive as well.
      row[x] = SDL_MapRGBA(surface.format, static_cast<Uint8>(x * 13 + y), static_cast<Uint8>(y * 29 + 7),
                           static_cast<Uint8>((x ^ y) * 5), static_cast<Uint8>((x * 31 + y * 17) % 256));
    }
}

SDL_Color pixelOf(SDL_Surface& surface, int x, int y) {
  SDL_Color c{};
  Uint32 value = static_cast<Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
  SDL_GetRGBA(value, surface.format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// What the quick writer packs, a PNG reader gives back exactly, whatever the surface's own byte
// order and whatever its width (rows of odd lengths, one pixel).
TEST(PngWriter, WritesEveryPixelAsItIs) {
  TempFolder folder("icecream-png");
  struct Case {
    int width, height;
    Uint32 format;
  };
  for (const Case& c : {Case{1, 1, SDL_PIXELFORMAT_ARGB8888}, Case{37, 5, SDL_PIXELFORMAT_ARGB8888},
                        Case{64, 48, SDL_PIXELFORMAT_ABGR8888}, Case{300, 200, SDL_PIXELFORMAT_RGBA8888}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                 SDL_GetPixelFormatName(c.format));
    SurfacePtr drawn = surfaceOf(c.width, c.height, c.format);
    ASSERT_TRUE(drawn);
    paint(*drawn);
    std::string path = folder.path() + "/shot.png";
    std::string why;
    ASSERT_TRUE(writePngQuickly(drawn.get(), path, why)) << why;

    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(loaded) << IMG_GetError();
    // The reader may choose another depth or channel order; pixelOf needs 32 bits per pixel, so
    // the picture is converted back first.
    SurfacePtr read(SDL_ConvertSurfaceFormat(loaded.get(), c.format, 0), SDL_FreeSurface);
    ASSERT_EQ(read->w, c.width);
    ASSERT_EQ(read->h, c.height);
    // Counted and checked once, so a broken picture gives one failure and not up to 60000.
    int differing = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        SDL_Color a = pixelOf(*drawn, x, y), b = pixelOf(*read, x, y);
        differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
      }
    EXPECT_EQ(differing, 0);
  }
}

TEST(PngWriter, SaysWhyWhenTheFileCannotBeWritten) {
  SurfacePtr drawn = surfaceOf(4, 4, SDL_PIXELFORMAT_ARGB8888);
  std::string why;
  EXPECT_FALSE(writePngQuickly(drawn.get(), "/nonexistent-folder/shot.png", why));
  // The reason has to carry the system's own text for a missing path, not just a general failure.
  EXPECT_NE(why.find("No such file"), std::string::npos) << why;
}

}  // namespace
}  // namespace engine
