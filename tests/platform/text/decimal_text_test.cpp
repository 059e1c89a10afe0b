/*
 * Holds engine::decimal to the text std::to_chars gives for the same float, first over a table of
 * chosen values and then over 20000 finite floats drawn as random bit patterns. Both comparisons
 * take the expected text from toChars. Infinities and NaN are compared with fixed words instead.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/text/decimal_text.h"

namespace {

// The log lines quote positions and scales through engine::decimal, which is written without
// std::to_chars (the browser build lacks it for floats); here it must agree with it exactly.
std::string toChars(float value) {
  // to_chars writes no terminating zero, so the string is built from the range up to end. Without
  // a precision it picks the shortest text that reads back as the same float, and plain notation
  // on a tie: 0.001 stays "0.001", while 0.0001 becomes "1e-04".
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "?";
}

TEST(DecimalText, MatchesTheShortestFormOfTheStandardLibrary) {
  const float table[] = {0.0f,
                         -0.0f,
                         1.0f,
                         -1.0f,
                         0.5f,
                         0.1f,
                         0.3f,
                         1.5f,
                         170.0f,
                         478.0f,
                         100.0f,
                         1000.0f,
                         1.0e6f,
                         1.0e7f,
                         123456.0f,
                         0.0001f,
                         0.001f,
                         0.05f,
                         -14.36f,
                         3.0e38f,
                         1.0e-38f,
                         1.4e-45f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::min(),
                         16777216.0f,
                         2.5e-5f};
  for (float value : table) EXPECT_EQ(engine::decimal(value), toChars(value)) << toChars(value);
}

TEST(DecimalText, MatchesTheStandardLibraryOnManyRandomFloats) {
  std::mt19937 random(7);
  std::uniform_int_distribution<uint32_t> bits;
  int compared = 0;
  while (compared < 20000) {
    // Random bits spread evenly over the exponents, so tiny and huge floats turn up as often as
    // ordinary ones. About one pattern in 256 has an exponent of all ones, which is infinity or
    // NaN; it is drawn again without being counted.
    uint32_t pattern = bits(random);
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(engine::decimal(value), toChars(value)) << toChars(value);
    ++compared;
  }
}

TEST(DecimalText, NonFiniteValuesAreNamed) {
  EXPECT_EQ(engine::decimal(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(engine::decimal(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(engine::decimal(std::numeric_limits<float>::quiet_NaN()), "nan");
}

}  // namespace
