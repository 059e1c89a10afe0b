#include "platform/render/svg_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

namespace {

struct SizeCase {
  std::string name;
  std::string svg;
  std::optional<Vec2> size;
};

class DeclaredSvgSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DeclaredSvgSize, IsReadFromTheRootElementWithoutDrawingIt) {
  const std::string& svg = GetParam().svg;
  auto size = declaredSvgSize({reinterpret_cast<const unsigned char*>(svg.data()), svg.size()});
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
