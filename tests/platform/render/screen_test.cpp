#include "platform/render/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

struct ShapeCase {
  std::string name;
  int outputWidth, outputHeight;
  int width;  // logical; the height is always 800
};

class ScreenShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScreenShape, KeepsTheReferenceHeightAndTakesTheOutputsShapeWithinTheLandscapeRange) {
  const ShapeCase& c = GetParam();
  Screen screen = Screen::forOutput(c.outputWidth, c.outputHeight);
  EXPECT_EQ(screen.height, 800);
  EXPECT_EQ(screen.width, c.width);
  EXPECT_EQ(screen.safeArea, Insets{});
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ScreenShape,
    ::testing::Values(
        ShapeCase{"Reference", 1200, 800, 1200}, ShapeCase{"SmallPhone", 480, 320, 1200},
        ShapeCase{"Tablet4By3", 2048, 1536, 1067}, ShapeCase{"Laptop16By10", 1680, 1050, 1280},
        ShapeCase{"SixteenByNine", 1920, 1080, 1422}, ShapeCase{"Phone19_5By9", 2340, 1080, 1733},
        ShapeCase{"Phone844By390", 844, 390, 1731}, ShapeCase{"Ultrawide2560", 2560, 1080, 1896},
        ShapeCase{"Ultrawide3440", 3440, 1440, 1911},
        // Beyond the range: the nearest allowed shape, letterboxed by the backend.
        ShapeCase{"PortraitIsHeldAt4By3", 800, 1200, 1067}, ShapeCase{"SquareIsHeldAt4By3", 700, 700, 1067},
        ShapeCase{"BandIsHeldAt12By5", 1200, 400, 1920}, ShapeCase{"NoOutputYetIsTheReference", 0, 0, 1200}),
    [](const auto& info) { return info.param.name; });

TEST(ScreenSafeArea, InsetsAreCountedInLogicalPixelsAndWhatABarCoversIsDropped) {
  // 2340 x 1080 draws 1.35 output pixels per logical pixel, edge to edge.
  Screen notch = Screen::forOutput(2340, 1080, {135, 0, 67.5f, 27});
  EXPECT_NEAR(notch.safeArea.left, 100, 0.05f);
  EXPECT_NEAR(notch.safeArea.right, 50, 0.05f);
  EXPECT_NEAR(notch.safeArea.bottom, 20, 0.05f);
  EXPECT_FLOAT_EQ(notch.safeArea.top, 0);

  // Wider than 12:5: bars of 150 output pixels at either side already keep clear of 100.
  Screen band = Screen::forOutput(1500, 500, {100, 0, 200, 0});
  EXPECT_FLOAT_EQ(band.safeArea.left, 0);
  EXPECT_NEAR(band.safeArea.right, 50 / (500.0f / 800), 1e-3f);
}

TEST(ScreenSafeArea, NonsenseInsetsAreHarmless) {
  Screen screen = Screen::forOutput(1200, 800, {-50, NAN, 1e9f, INFINITY});
  EXPECT_FLOAT_EQ(screen.safeArea.left, 0);
  EXPECT_FLOAT_EQ(screen.safeArea.top, 0);
  // Never past the middle: whatever is laid out against the edges still has a screen.
  EXPECT_FLOAT_EQ(screen.safeArea.right, 600);
  EXPECT_FLOAT_EQ(screen.safeArea.bottom, 400);
}

}  // namespace
