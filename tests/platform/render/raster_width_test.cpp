#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/picture_cache.h"

namespace engine {
namespace {

// Raster sizes step up with the drawn size; float error from a chain of scales must not cost a
// whole step (a 1920 px background drawn at 1920.0004 px is rasterised at 1920, not 2048).
TEST(RasterWidth, StepsUpWithTheDrawnSizeButNotForFloatNoise) {
  struct Case {
    float pixels;
    int width;
  };
  const Case cases[] = {
      {1920.0004f, 1920}, {1920, 1920}, {1921, 2048}, {64.000008f, 64}, {64.5f, 80},  {100, 112},
      {15.99f, 16},       {0, 16},      {NAN, 16},    {-3, 16},         {1e9f, 4096}, {4096.5f, 4096},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureCache::rasterWidth(c.pixels), c.width) << c.pixels;
}

}  // namespace
}  // namespace engine
