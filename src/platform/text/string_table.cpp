/*
 * Turns the text into a table in one pass, line by line. Each line is trimmed, checked as UTF-8,
 * split at its first '=' and its key checked, and only then is the text unescaped and stored. A
 * line that fails a step adds one problem and ends there, so one bad line costs only itself.
 */
#include "platform/text/string_table.h"

#include <cctype>

namespace engine {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// "\n" and "\\"; any other backslash stays as it is written.
std::string unescaped(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // The pair is consumed together, so a doubled backslash followed by n gives a backslash and
    // the letter n, not a line break. A lone backslash at the very end is kept.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Length of the UTF-8 sequence that starts with this byte; 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

}  // namespace

bool isStringTableKey(std::string_view key) {
  if (key.empty() || key.size() > 64) return false;
  // The cast is needed because isalnum is undefined for negative char values.
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

bool isValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = sequenceLength(lead);
    // Checked before the following bytes are read, so a sequence cut off at the end is refused
    // without reading past the text.
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0xc0) != 0x80) return false;
    // Overlong three- and four-byte forms, UTF-16 surrogates and code points past U+10FFFF.
    auto second = static_cast<unsigned char>(length > 1 ? text[i + 1] : 0);
    if (lead == 0xe0 && second < 0xa0) return false;
    if (lead == 0xed && second > 0x9f) return false;
    if (lead == 0xf0 && second < 0x90) return false;
    if (lead == 0xf4 && second > 0x8f) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

ParsedStringTable parseStringTable(std::string_view text) {
  ParsedStringTable out;
  // A byte order mark from an editor is not part of the first key.
  if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Blank and comment lines count too, so the reported number matches an editor's.
    ++number;
    std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    auto problem = [&](const std::string& what) {
      out.problems.push_back("line " + std::to_string(number) + ": " + what);
    };
    if (!isValidUtf8(line)) {
      problem("not UTF-8 text");
      continue;
    }
    // Later '=' signs belong to the text: "a = b=c" stores "b=c" under "a". Nothing after the '='
    // stores an empty text.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      problem("no '=' between key and text");
      continue;
    }
    std::string_view key = trimmed(line.substr(0, equals));
    if (!isStringTableKey(key)) {
      problem("\"" + std::string(key.substr(0, 64)) + "\" is not a key (letters, digits, '.', '_', '-')");
      continue;
    }
    if (out.entries.count(key)) {
      problem("\"" + std::string(key) + "\" is given twice; the first text is kept");
      continue;
    }
    out.entries.emplace(std::string(key), unescaped(trimmed(line.substr(equals + 1))));
  }
  return out;
}

}  // namespace engine
