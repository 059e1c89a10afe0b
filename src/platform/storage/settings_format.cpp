#include "platform/storage/settings_format.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kFormatVersion = "1";
constexpr std::string_view kEndPrefix = "end count=";
constexpr std::string_view kChecksumPrefix = " crc32=";

// CRC-32 as in zip and PNG: cheap, and it catches every burst of damage up to 32 bits long.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr auto kCrcTable = makeCrcTable();

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const unsigned char byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string eightHexDigits(std::uint32_t value) {
  std::string digits(8, '0');
  for (int i = 7; i >= 0; --i, value >>= 4)
    digits[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xFu];
  return digits;
}

bool isKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}

// Parses all of `text` as a number in base `base`; nothing else may follow.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text, std::errc& error, int base = 10) {
  Number number{};
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  error = code;
  if (code != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

struct ValueLine {
  std::string_view key{};
  int value = 0;
  std::string_view problem{};  // empty when the line is good
};

ValueLine parseValueLine(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return {.problem = "it has no '='"};
  const std::string_view key = line.substr(0, equals);
  if (key.empty()) return {.problem = "the key is empty"};
  if (key.size() > kMaxSettingsKeyLength) return {.problem = "the key is longer than 64 characters"};
  if (!isStorableSettingsKey(key))
    return {.problem = "the key has characters other than letters, digits, _ - ."};
  std::errc error{};
  const auto value = parseWhole<int>(line.substr(equals + 1), error);
  if (error == std::errc::result_out_of_range) return {.problem = "the value is beyond the int range"};
  if (!value) return {.problem = "the value is not a whole number"};
  return {.key = key, .value = *value};
}

struct EndLine {
  std::size_t count = 0;
  std::uint32_t checksum = 0;
};

std::optional<EndLine> parseEndLine(std::string_view line) {
  if (!line.starts_with(kEndPrefix)) return std::nullopt;
  line.remove_prefix(kEndPrefix.size());
  const auto space = line.find(kChecksumPrefix);
  if (space == std::string_view::npos) return std::nullopt;
  std::errc error{};
  const auto count = parseWhole<std::size_t>(line.substr(0, space), error);
  const auto checksum = parseWhole<std::uint32_t>(line.substr(space + kChecksumPrefix.size()), error, 16);
  if (!count || !checksum) return std::nullopt;
  return EndLine{*count, *checksum};
}

// Reads line by line, keeping what it can and noting what it cannot, so that one bad line costs
// only that line. Only lines ending in '\n' count: a cut-off last line may hold a cut-off number.
class Decoder {
 public:
  Decoder(std::string_view text, std::string headerPrefix)
      : text_(text), headerPrefix_(std::move(headerPrefix)) {}

  DecodedSettings run() {
    if (text_.empty()) {
      result_.problems.emplace_back("the file is empty");
      return std::move(result_);
    }
    readLines();
    describeProblems();
    return std::move(result_);
  }

 private:
  void readLines() {
    std::size_t start = 0;
    while (start < text_.size()) {
      const auto newline = text_.find('\n', start);
      // Our writer puts nothing after the end line, so whatever follows it is not ours to trust.
      if (end_) {
        bytesAfterEnd_ = true;
        return;
      }
      if (newline == std::string_view::npos) {
        cutOff_ = true;
        return;
      }
      readLine(withoutCarriageReturn(text_.substr(start, newline - start)), start);
      start = newline + 1;
    }
  }

  // Tolerates a file saved by a Windows editor; the checksum still tells that it was edited.
  static std::string_view withoutCarriageReturn(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
  }

  void readLine(std::string_view line, std::size_t start) {
    ++lineNumber_;
    if (lineNumber_ == 1 && readHeader(line)) return;
    if (line.starts_with("end ")) {
      end_ = parseEndLine(line);
      endStart_ = start;
      if (!end_) noteBadLine("the end line is malformed");
      return;
    }
    ++valueLines_;
    readValueLine(line);
  }

  // True when the line is a header, even one of another version.
  bool readHeader(std::string_view line) {
    if (!line.starts_with(headerPrefix_)) {
      result_.problems.emplace_back("the header line is missing");
      return false;
    }
    const std::string_view version = line.substr(headerPrefix_.size());
    if (version != kFormatVersion) {
      std::errc error{};
      const bool printable = version.size() <= 9 && parseWhole<unsigned>(version, error).has_value();
      result_.problems.push_back("it is in format version " + (printable ? std::string(version) : "?") +
                                 ", this build reads version " + std::string(kFormatVersion));
    }
    return true;
  }

  void readValueLine(std::string_view line) {
    const ValueLine parsed = parseValueLine(line);
    if (!parsed.problem.empty()) {
      noteBadLine(parsed.problem);
      return;
    }
    // The first copy wins: our writer never writes a key twice, so a later copy was added by
    // something else (an editor, a broken disk).
    if (!result_.values.emplace(parsed.key, parsed.value).second && duplicates_++ == 0) {
      firstDuplicate_ = parsed.key;
    }
  }

  void noteBadLine(std::string_view reason) {
    if (badLines_++ == 0) firstBadLine_ = "line " + std::to_string(lineNumber_) + ": " + std::string(reason);
  }

  void describeProblems() {
    auto& problems = result_.problems;
    if (badLines_ == 1) problems.push_back("1 line could not be read (" + firstBadLine_ + ")");
    if (badLines_ > 1) {
      problems.push_back(std::to_string(badLines_) + " lines could not be read (first at " + firstBadLine_ +
                         ")");
    }
    if (duplicates_ > 0) {
      problems.push_back("key '" + firstDuplicate_ + "' appears more than once" +
                         (duplicates_ > 1 ? " (and " + std::to_string(duplicates_ - 1) + " more)" : "") +
                         "; the first copy was kept");
    }
    if (!end_) {
      problems.emplace_back(cutOff_ ? "it is cut off in the middle of a line and the end line is missing"
                                    : "the end line is missing");
      return;
    }
    if (end_->count != valueLines_) {
      problems.push_back("it has " + std::to_string(valueLines_) + " value lines but the end line says " +
                         std::to_string(end_->count));
    }
    if (end_->checksum != crc32(text_.substr(0, endStart_)))
      problems.emplace_back("the checksum does not match");
    if (bytesAfterEnd_) problems.emplace_back("there are bytes after the end line");
  }

  std::string_view text_;
  std::string headerPrefix_;  // the format name and a space
  DecodedSettings result_;
  std::size_t lineNumber_ = 0;
  std::size_t valueLines_ = 0;  // good or bad, between the header and the end line
  std::size_t badLines_ = 0;
  std::string firstBadLine_;
  std::size_t duplicates_ = 0;
  std::string firstDuplicate_;
  std::optional<EndLine> end_;
  std::size_t endStart_ = 0;
  bool cutOff_ = false;
  bool bytesAfterEnd_ = false;
};

}  // namespace

bool isStorableSettingsKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxSettingsKeyLength) return false;
  for (const char c : key) {
    if (!isKeyCharacter(c)) return false;
  }
  return true;
}

std::string encodeSettings(const SettingsValues& values, std::string_view formatName) {
  std::string text;
  text.reserve(32 + values.size() * 24);
  text.append(formatName).append(" ").append(kFormatVersion).push_back('\n');
  std::size_t count = 0;
  for (const auto& [key, value] : values) {
    if (!isStorableSettingsKey(key)) continue;
    text.append(key).push_back('=');
    text.append(std::to_string(value)).push_back('\n');
    ++count;
  }
  const std::uint32_t checksum = crc32(text);
  text.append(kEndPrefix).append(std::to_string(count)).append(kChecksumPrefix);
  text.append(eightHexDigits(checksum)).push_back('\n');
  return text;
}

DecodedSettings decodeSettings(std::string_view text, std::string_view formatName) {
  return Decoder(text, std::string(formatName) + ' ').run();
}

}  // namespace engine
