#include "platform/text/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string decimal(float value) {
  char text[64];
  if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }
  // The fewest significant digits that read back as the same float ("0.1", not "0.100000001"),
  // then the plain or the exponent form, whichever is shorter (plain on a tie). Written with
  // printf because the browser build's standard library has no std::to_chars for floats.
  const auto wide = static_cast<double>(value);
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, wide);
    if (std::strtof(text, nullptr) == value) break;
  }
  std::snprintf(text, sizeof text, "%.*e", digits - 1, wide);
  std::string scientific = text;
  const long exponent = std::strtol(scientific.c_str() + scientific.find('e') + 1, nullptr, 10);
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(std::max(0L, digits - 1 - exponent)), wide);
  std::string plain = text;
  return plain.size() <= scientific.size() ? plain : scientific;
}

}  // namespace engine
