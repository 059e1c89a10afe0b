#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text inside settings.txt:
//
//   settings 1
//   coins=120
//   music=-3
//   end count=2 crc32=fb4739dd
//
// A header with the file's format name (the app's own word, so a file of another program is not
// taken for ours) and version, one `key=value` line per value (sorted by key, whole numbers
// in int range), and an end line with the number of value lines and the CRC-32 of every byte
// before the end line. A file cut short lacks the end line; changed bytes break the checksum.
using SettingsValues = std::map<std::string, int, std::less<>>;

// The format name of a store whose app names none.
inline constexpr std::string_view kDefaultSettingsFormat = "settings";

// Keys are 1 to kMaxSettingsKeyLength letters, digits, '_', '-' or '.', so a key can never
// contain '=' or a line break and the file stays readable in any editor.
inline constexpr std::size_t kMaxSettingsKeyLength = 64;
bool isStorableSettingsKey(std::string_view key);

// Keys that are not storable are left out; the store reports those when they are set.
std::string encodeSettings(const SettingsValues& values, std::string_view formatName);

struct DecodedSettings {
  SettingsValues values;              // every value line that could be read
  std::vector<std::string> problems;  // what was wrong, in words for the log; empty when clean
};

// Never fails: damage is described in `problems` and the readable lines are kept.
DecodedSettings decodeSettings(std::string_view text, std::string_view formatName);

}  // namespace engine
