#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A table of texts by key, read from a UTF-8 plain text file:
//
//   # comment
//   menu.play = Play
//   policy.text = Two lines,\nhere.
//
// One `key = text` line per entry; spaces around the '=' and at the ends are dropped, "\n" in a
// text is a line break and "\\" a backslash. Keys are letters, digits, '.', '_' and '-'.
using StringEntries = std::map<std::string, std::string, std::less<>>;

struct ParsedStringTable {
  StringEntries entries;              // every line that could be read
  std::vector<std::string> problems;  // what was wrong, in words for the log, with line numbers
};

// Never fails: a bad line is described in `problems` and skipped, the rest is kept. A key given
// twice keeps its first text.
ParsedStringTable parseStringTable(std::string_view text);

bool isStringTableKey(std::string_view key);
bool isValidUtf8(std::string_view text);

}  // namespace engine
