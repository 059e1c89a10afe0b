#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

// Readers of the values command-line options take. Each returns the message for a value it
// cannot take (naming the option), or an empty string when `out` holds the value.
namespace app {

// A finite number from `low` to `high`.
std::string readNumber(std::string_view option, const std::string& text, double low, double high,
                       double& out);
// A whole number from `low` to `high`.
std::string readWholeNumber(std::string_view option, const std::string& text, long long low, long long high,
                            long long& out);
// "WxH" in pixels, both within the sizes a screen can have.
std::string readSize(const std::string& text, std::pair<int, int>& out);
// "L,T,R,B": four pixel counts of at least 0.
std::string readInsets(const std::string& text, std::array<float, 4>& out);

}  // namespace app
