/*
 * Checks what can be read from the root element of an SVG, and whether a picture cut down to a
 * window still draws the same pixels. Two tables drive the first part: one for the declared size,
 * one for whether the root is plain enough to cut. The last test joins the steps: the root from
 * plainSvgRoot goes with the same bytes into svgWindow, and SDL_image rasterises both the returned
 * text and the whole picture for comparison.
 */
#include "platform/render/svg_size.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <optional>
#include <string>

using namespace engine;

namespace {

struct SizeCase {
  // Becomes part of the test's name, so it must be unique in its table and hold no spaces or
  // punctuation.
  std::string name;
  std::string svg;
  // Empty when the file must give no size at all, which is a different result from a size of zero.
  std::optional<Vec2> size;
};

class DeclaredSvgSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DeclaredSvgSize, IsReadFromTheRootElementWithoutDrawingIt) {
  const std::string& svg = GetParam().svg;
  auto size = declaredSvgSize({reinterpret_cast<const unsigned char*>(svg.data()), svg.size()});
  // Presence is compared first because value_or below turns a missing size into Vec2{}: without
  // this line, a wrongly returned zero size would pass for none.
  ASSERT_EQ(size.has_value(), GetParam().size.has_value());
  EXPECT_EQ(size.value_or(Vec2{}), GetParam().size.value_or(Vec2{}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredSvgSize,
    ::testing::Values(
        SizeCase{"WidthAndHeight",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"></svg>)", Vec2{120, 80}},
        SizeCase{"Pixels", R"(<svg width='64px' height = "32px" viewBox="0 0 10 10"></svg>)", Vec2{64, 32}},
        SizeCase{"FractionsRoundUp", R"(<svg width="10.2" height="7.5"></svg>)", Vec2{11, 8}},
        SizeCase{"ViewBoxWhenNoSize", R"(<svg viewBox="0 0 300 150"></svg>)", Vec2{300, 150}},
        SizeCase{"ViewBoxWithCommas", R"(<svg viewBox="-5,-5,40,20"></svg>)", Vec2{40, 20}},
        SizeCase{"AfterAnXmlHeaderAndComment",
                 "<?xml version=\"1.0\"?>\n<!-- a cone -->\n<svg\n  width=\"90\"\n  height=\"45\">",
                 Vec2{90, 45}},
        // The rasteriser skips comments: a root read from one would give a size it never finds.
        SizeCase{"NotFromARootInAComment",
                 R"(<!-- <svg width="800" height="600"> --><svg width="20" height="10"></svg>)",
                 Vec2{20, 10}},
        SizeCase{"NorWhenTheRealRootHasNoSize",
                 R"(<!-- <svg width="800" height="600"> --><svg width="0" height="0"></svg>)", std::nullopt},
        SizeCase{"NotFromAnUnclosedComment", R"(<!-- <svg width="800" height="600">)", std::nullopt},
        SizeCase{"AfterTwoComments",
                 R"(<!-- a --><!-- <svg width="1" height="1"> --><svg viewBox="0 0 7 9">)", Vec2{7, 9}},
        SizeCase{"HugeIsStillJustANumber", R"(<svg width="60000" height="60000"></svg>)", Vec2{60000, 60000}},
        SizeCase{"StrokeWidthIsNotTheWidth", R"(<svg stroke-width="4" viewBox="0 0 50 60"></svg>)",
                 Vec2{50, 60}},
        SizeCase{"OtherUnitsAreLeftToTheRasteriser", R"(<svg width="10cm" height="5cm"></svg>)",
                 std::nullopt},
        SizeCase{"PercentagesToo", R"(<svg width="100%" height="100%" viewBox="0 0 4 4"></svg>)",
                 std::nullopt},
        SizeCase{"OnlyAWidth", R"(<svg width="100"></svg>)", std::nullopt},
        SizeCase{"ZeroOrNegative", R"(<svg width="0" height="-3"></svg>)", std::nullopt},
        SizeCase{"NotANumber", R"(<svg width="wide" height="tall"></svg>)", std::nullopt},
        SizeCase{"UnclosedQuote", R"(<svg width="100 height="50>)", std::nullopt},
        SizeCase{"NoSvgElement", "<html><body>hello</body></html>", std::nullopt},
        SizeCase{"AnotherElementWhoseNameStartsWithSvg", R"(<svgfont width="5" height="5"/>)", std::nullopt},
        SizeCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// A view, not a copy: the string must outlive the span and stay unchanged while it is in use.
std::span<const unsigned char> bytesOf(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

struct RootCase {
  std::string name;
  std::string svg;
  // Whether plainSvgRoot must return a root; the table doesn't check what that root contains.
  bool plain;
};

class PlainSvgRoot : public ::testing::TestWithParam<RootCase> {};

TEST_P(PlainSvgRoot, IsReadOnlyWhenAPartOfThePictureCanBeCutOut) {
  EXPECT_EQ(plainSvgRoot(bytesOf(GetParam().svg)).has_value(), GetParam().plain);
}

// A root counts as plain with a width and height in pixels and, if it has a viewBox, one scale for
// both axes. 200 x 100 over 20 x 10 is 10 each way and passes, even with a moved origin; 200 x 200
// over 20 x 10 is 10 against 20 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainSvgRoot,
    ::testing::Values(
        RootCase{"SizeAndViewBox", R"(<svg width="1920" height="800" viewBox="0 0 1920 800">)", true},
        RootCase{"SizeOnly", R"(<svg width="300" height="200">)", true},
        RootCase{"ViewBoxScaledAndMoved", R"(<svg width="200" height="100" viewBox="-10 5 20 10">)", true},
        RootCase{"NoSize", R"(<svg viewBox="0 0 300 150">)", false},
        RootCase{"Units", R"(<svg width="10cm" height="5cm">)", false},
        RootCase{"OtherProportions", R"(<svg width="200" height="200" viewBox="0 0 20 10">)", false},
        RootCase{"AspectRule", R"(<svg width="20" height="10" preserveAspectRatio="none">)", false},
        RootCase{"NoSvg", "<html></html>", false}),
    [](const auto& info) { return info.param.name; });

// Every pixel of the window, rasterised from the narrowed file, is the pixel the whole picture's
// raster has at that place (give or take one step of a channel), except within a few pixels of
// the window's edges, where a shape crossing the edge is cut by the rasteriser's own clipping:
// the picture cache rasterises that many pixels more on each side than will show.
TEST(SvgWindow, RasterisesThePartAsTheWholeHasItThere) {
  // The viewBox starts away from zero and is drawn at 2 pixels per unit, so a cut that ignored
  // either would show. At 1.5 times that, a unit is 3 pixels: the circle's centre lands at ((60 +
  // 20) * 3, (60 - 10) * 3) = (240, 150), inside the window, while its rim crosses the window's
  // edges.
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="-20 10 200 100">)"
      R"(<circle cx="60" cy="60" r="37" fill="#d04a70" stroke="#3a2020" stroke-width="3"/>)"
      R"(<path d="M-20 100 L180 20" stroke="#2080c0" stroke-width="5"/>)"
      R"(<rect x="100" y="30" width="50" height="50" rx="9" fill="#f0c030"/></svg>)";
  auto root = plainSvgRoot(bytesOf(svg));
  ASSERT_TRUE(root.has_value());
  // Drawn at 1.5 times its size: the whole is 600 x 300, the window 240 x 130 from (170, 90).
  auto raster = [](const std::string& text, int w, int h) {
    // The stream reads straight from the string's memory, and the loader leaves it open, so it is
    // closed here once the surface has been made.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
  };
  // The loader keeps the proportions, so one row more than 300 leaves the width to set the scale:
  // 600 / 400 = 1.5, against 301 / 200 = 1.505.
  SDL_Surface* whole = raster(svg, 600, 301);
  const float scale = 1.5f;
  // The window is given in pixels of the declared 400 x 200 size, not in viewBox units or output
  // pixels: (170, 90) becomes about (113.3, 60), and 240 x 130 becomes 160 x 86.7.
  std::string cut = svgWindow(bytesOf(svg), *root, {170 / scale, 90 / scale}, {240 / scale, 130 / scale});
  SDL_Surface* part = raster(cut, 240, 130);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(whole->w, 600);
  ASSERT_EQ(part->w, 240);
  ASSERT_EQ(part->h, 130);
  int off = 0, inked = 0, worst = 0;
  const int margin = 8;
  for (int y = margin; y < part->h - margin; ++y) {
    for (int x = margin; x < part->w - margin; ++x) {
      // Rows are stepped by pitch, in bytes, as a surface may pad them; a pixel is 4 bytes. The
      // window's (x, y) is the whole picture's (x + 170, y + 90).
      auto* a = static_cast<const Uint8*>(whole->pixels) + (y + 90) * whole->pitch + (x + 170) * 4;
      auto* b = static_cast<const Uint8*>(part->pixels) + y * part->pitch + x * 4;
      for (int c = 0; c < 4; ++c) {
        // Counts channels, not pixels, so one bad pixel can add up to 4.
        off += std::abs(a[c] - b[c]) > 1 ? 1 : 0;
        worst = std::max(worst, std::abs(a[c] - b[c]));
      }
      inked += a[3] > 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(off, 0) << "worst " << worst;
  // Two blank rasters would match perfectly, so paint is required too: inside the margin 224 x 114
  // = 25536 pixels are compared, and more than half must be covered.
  EXPECT_GT(inked, 15000);  // the window holds the circle, the line and the square
  SDL_FreeSurface(whole);
  SDL_FreeSurface(part);
}

}  // namespace
