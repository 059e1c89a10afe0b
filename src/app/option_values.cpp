/*
 * Reads numbers, sizes and insets out of option text, strictly: two parsers accept a text only
 * when it is a number to its last character, and the readers put range checks and messages on top.
 * Values made of several numbers are first split at their separator.
 */
#include "app/option_values.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace app {

namespace {

// std::stod throws on text without a number and on overflow, stops early at trailing characters as
// in "1.5x", and accepts "inf" and "nan"; each of these ends in false.
bool toDouble(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

bool toInt(const std::string& text, long long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Pieces of `text` between `separator`s; empty pieces are kept, so "1,,2" has three.
std::vector<std::string> split(const std::string& text, char separator) {
  // One piece from the start, so an empty text gives one empty piece rather than none.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

constexpr long long kMinWidth = 160, kMaxWidth = 7680, kMinHeight = 120, kMaxHeight = 4320;

}  // namespace

std::string readNumber(std::string_view option, const std::string& text, double low, double high,
                       double& out) {
  if (toDouble(text, out) && out >= low && out <= high) return {};
  // std::to_string writes six decimals, so the cuts shorten 0 to "0.0000" and 3600 to "3600.0000".
  return "option " + std::string(option) + " wants a number from " + std::to_string(low).substr(0, 6) +
         " to " + std::to_string(high).substr(0, 9) + ", not '" + text + "'";
}

std::string readWholeNumber(std::string_view option, const std::string& text, long long low, long long high,
                            long long& out) {
  if (toInt(text, out) && out >= low && out <= high) return {};
  return "option " + std::string(option) + " wants a whole number from " + std::to_string(low) + " to " +
         std::to_string(high) + ", not '" + text + "'";
}

std::string readSize(const std::string& text, std::pair<int, int>& out) {
  std::vector<std::string> parts = split(text, 'x');
  long long w = 0, h = 0;
  // The count is tested first, so parts[1] exists when read; "2340x" has an empty second piece,
  // which toInt refuses.
  if (parts.size() != 2 || !toInt(parts[0], w) || !toInt(parts[1], h))
    return "option --size wants WIDTHxHEIGHT in pixels, like 2340x1080, not '" + text + "'";
  if (w < kMinWidth || w > kMaxWidth || h < kMinHeight || h > kMaxHeight)
    return "option --size wants a width from " + std::to_string(kMinWidth) + " to " +
           std::to_string(kMaxWidth) + " and a height from " + std::to_string(kMinHeight) + " to " +
           std::to_string(kMaxHeight) + ", not '" + text + "'";
  out = {static_cast<int>(w), static_cast<int>(h)};
  return {};
}

std::string readInsets(const std::string& text, std::array<float, 4>& out) {
  std::vector<std::string> parts = split(text, ',');
  std::string wanted =
      "option --safe-area wants four pixel counts LEFT,TOP,RIGHT,BOTTOM, like 60,0,60,20, not '" + text + "'";
  if (parts.size() != 4) return wanted;
  std::array<float, 4> insets{};
  for (size_t k = 0; k < 4; ++k) {
    double v = 0;
    if (!toDouble(parts[k], v) || v < 0 || v > kMaxWidth) return wanted;
    insets[k] = static_cast<float>(v);
  }
  // Stored only once all four are good, so a refused text leaves `out` as it was.
  out = insets;
  return {};
}

}  // namespace app
