// The installed man page lists exactly the options --help prints, with the same value names, so a
// new option cannot ship undocumented there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

// "--dt SECONDS", "--autoplay[=MODE]": the first column of each option line of --help.
std::set<std::string> optionsInHelp(const std::string& help) {
  std::set<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  --", 0) != 0) continue;
    std::string column = line.substr(2, line.find("  ", 2) - 2);
    // A column such as "-h, --help" would document two options.
    for (size_t start = 0; start < column.size();) {
      size_t comma = column.find(", ", start);
      options.insert(column.substr(start, comma - start));
      start = comma == std::string::npos ? column.size() : comma + 2;
    }
  }
  return options;
}

// Undoes the roff escapes a man page uses for option names: \- and font changes.
std::string plain(const std::string& roff) {
  std::string out;
  for (size_t i = 0; i < roff.size(); ++i) {
    if (roff[i] == '\\' && i + 1 < roff.size() && roff[i + 1] == '-') {
      out += '-';
      ++i;
    } else if (roff[i] == '\\' && i + 2 < roff.size() && roff[i + 1] == 'f') {
      i += 2;
    } else {
      out += roff[i];
    }
  }
  return out;
}

// The arguments of a font macro (.B, .BI, .BR) joined as roff prints them: without spaces, each
// quoted argument keeping its own.
std::string macroText(const std::string& arguments) {
  std::string text;
  bool quoted = false;
  for (char c : arguments) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c != ' ' || quoted) {
      text += c;
    }
  }
  return plain(text);
}

// The tag line of each .TP entry in the OPTIONS section.
std::set<std::string> optionsInManPage(std::istream& page) {
  std::set<std::string> options;
  bool inOptions = false;
  bool tagNext = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
    if (!inOptions) continue;
    if (tagNext) {
      size_t space = line.find(' ');
      if (line.rfind(".B", 0) == 0 && space != std::string::npos)
        options.insert(macroText(line.substr(space + 1)));
      tagNext = false;
    }
    tagNext = line == ".TP";
  }
  return options;
}

TEST(ManPage, ListsEveryOptionOfHelpWithItsValueName) {
  std::ifstream page(ICECREAM_MAN_PAGE);
  ASSERT_TRUE(page) << "cannot read " << ICECREAM_MAN_PAGE;
  std::set<std::string> help = optionsInHelp(app::usage());
  std::set<std::string> man = optionsInManPage(page);
  ASSERT_GE(help.size(), 10u) << app::usage();
  for (const auto& option : help)
    EXPECT_TRUE(man.count(option)) << option << " is missing from " ICECREAM_MAN_PAGE;
  for (const auto& option : man)
    EXPECT_TRUE(help.count(option)) << option << " is in the man page but not in --help";
}

}  // namespace
