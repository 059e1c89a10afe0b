// Feeds arbitrary bytes to the settings-file reader. settings.txt lives in the player's folder where
// editors, sync tools and failing disks can put anything into it, so the reader must survive every
// input, and whatever it keeps must be written back and read again unchanged: the store rewrites
// the salvaged values on the next change, and a save that does not read back loses coins.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/storage/settings_format.h"

namespace {

using engine::DecodedSettings;
using engine::SettingsValues;

// The game's format name: the seeds in fuzz/corpus and the dictionary carry it.
constexpr std::string_view kFormat = "icecream-settings";

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "settings_format fuzz: %s\n--- text (%zu bytes) ---\n%.*s\n--- end ---\n", what,
               text.size(), static_cast<int>(text.size()), text.data());
  std::abort();
}

// Our own CRC-32 (zip/PNG polynomial, bit by bit), so a sealed text checks the reader's table
// against a second implementation instead of against itself.
std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string hex8(std::uint32_t value) {
  std::array<char, 9> digits{};
  std::snprintf(digits.data(), digits.size(), "%08x", value);
  return digits.data();
}

// A fuzzer cannot guess a CRC, so on its own it would almost never reach a clean read. Sealing
// keeps the complete lines of the input, drops its end lines and appends a correct one, which
// turns every mutated body into a file the reader has to accept whenever its lines are good.
std::string seal(std::string_view text) {
  std::string body;
  std::size_t valueLines = 0;
  bool first = true;
  for (std::size_t newline; (newline = text.find('\n')) != std::string_view::npos;
       text.remove_prefix(newline + 1)) {
    const std::string_view line = text.substr(0, newline);
    if (line.starts_with("end ")) continue;
    if (!(first && line.starts_with(std::string(kFormat) + " "))) ++valueLines;
    first = false;
    body.append(line).push_back('\n');
  }
  return body + "end count=" + std::to_string(valueLines) + " crc32=" + hex8(crc32(body)) + "\n";
}

bool mentions(const DecodedSettings& decoded, std::string_view words) {
  for (const std::string& problem : decoded.problems) {
    if (problem.find(words) != std::string::npos) return true;
  }
  return false;
}

void checkKeptValuesAreStorable(const SettingsValues& values, std::string_view text) {
  for (const auto& [key, value] : values) {
    if (!engine::isStorableSettingsKey(key)) fail("the reader kept a key the writer would drop", text);
  }
}

// Whatever was read must survive being written and read again, and writing is a fixpoint.
void checkRoundTrip(const SettingsValues& values, std::string_view text) {
  const std::string written = engine::encodeSettings(values, kFormat);
  const DecodedSettings reread = engine::decodeSettings(written, kFormat);
  if (!reread.problems.empty())
    fail(("our own file reads with problems: " + reread.problems[0]).c_str(), text);
  if (reread.values != values) fail("values changed on writing and reading again", text);
  if (engine::encodeSettings(reread.values, kFormat) != written)
    fail("writing the same values twice differs", text);
}

// Problems go to the log and the terminal; bytes from a damaged file must never reach them raw.
void checkProblemsArePlainText(const DecodedSettings& decoded, std::string_view text) {
  for (const std::string& problem : decoded.problems) {
    for (const char c : problem) {
      if (c < ' ' || c > '~') fail("a problem message carries a byte from the file", text);
    }
  }
}

void checkText(std::string_view text) {
  const DecodedSettings decoded = engine::decodeSettings(text, kFormat);
  checkProblemsArePlainText(decoded, text);
  checkKeptValuesAreStorable(decoded.values, text);
  checkRoundTrip(decoded.values, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkText(text);

  const std::string sealed = seal(text);
  checkText(sealed);
  // The reader words its problems for the log; whole phrases with spaces cannot come from a key it
  // quotes. If the wording changes these go quiet rather than wrong.
  const DecodedSettings decoded = engine::decodeSettings(sealed, kFormat);
  if (mentions(decoded, "the checksum does not match")) fail("a correct checksum was refused", sealed);
  if (mentions(decoded, " but the end line says ")) fail("a correct count was refused", sealed);
  return 0;
}
