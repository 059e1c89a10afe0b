/*
 * Checks the command line parser without starting the game: accepted arguments end up in the
 * options, and refused ones give an error that names the problem. A result counts as good when
 * ok() is true, and error holds the text otherwise. The last test ties the parser, its option
 * table and the --help text together, so that they cannot drift apart.
 */
#include <gtest/gtest.h>

#include "app/option_table.h"
#include "app/options.h"

using app::parseOptions;

// Mixes both spellings of a value, as a separate argument and after an equals sign. Scene 2 is
// needed here because --level is refused with another scene.
TEST(Options, ReadsTheHeadlessRunnerOptions) {
  auto r = parseOptions({"--headless", "--dt", "0.02", "--seed", "42", "--data-dir", "/tmp/x", "--scene", "2",
                         "--level", "5", "--script", "-", "--max-seconds=30"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_FLOAT_EQ(r.options.dt, 0.02f);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.scene, 2);
  EXPECT_EQ(r.options.level, 5);
  EXPECT_EQ(r.options.script, "-");
  EXPECT_DOUBLE_EQ(r.options.maxSeconds, 30);
}

// The mode can only be attached with an equals sign; the bare option means "skilled".
TEST(Options, AutoplayTakesAnOptionalMode) {
  EXPECT_EQ(parseOptions({"--autoplay"}).options.autoplay, "skilled");
  EXPECT_EQ(parseOptions({"--autoplay=sloppy"}).options.autoplay, "sloppy");
}

TEST(Options, SizeAndSafeAreaDescribeThePhoneToStandIn) {
  auto r = parseOptions({"--headless", "--size", "2340x1080", "--safe-area=132,0,132,63"});
  ASSERT_TRUE(r.ok()) << r.error;
  // Fatal, because the next lines dereference the optional.
  ASSERT_TRUE(r.options.size.has_value());
  EXPECT_EQ(r.options.size->first, 2340);
  EXPECT_EQ(r.options.size->second, 1080);
  EXPECT_FLOAT_EQ(r.options.safeArea[0], 132);
  EXPECT_FLOAT_EQ(r.options.safeArea[3], 63);
  EXPECT_FALSE(parseOptions({"--headless"}).options.size.has_value());  // the default 1200 x 800
}

TEST(Options, BadCommandLinesGetAClearMessage) {
  // Expected is a fragment of the message, so the wording around it may change freely.
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  // The last two safe areas show the limit on each axis. On the default screen 600 + 600 takes up
  // the full width of 1200, and leaving exactly nothing is already refused. On 844x390 the
  // vertical pair 200 + 200 = 400 exceeds the height of 390.
  std::vector<Case> cases = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--dt"}, "needs a value"},
      {{"--dt", "fast"}, "wants a number"},
      {{"--dt", "0"}, "wants a number"},
      {{"--seed", "-3"}, "whole number"},
      {{"--scene", "7"}, "whole number from 0 to 2"},
      {{"--level", "21"}, "from 1 to 20"},
      {{"--max-seconds", "nan"}, "wants a number"},
      {{"--data-dir", ""}, "needs a folder"},
      {{"--headless=yes"}, "takes no value"},
      {{"--autoplay=perfect"}, "skilled or sloppy"},
      {{"--autoplay="}, "skilled or sloppy, not ''"},
      {{"--help=now"}, "option --help takes no value"},
      {{"--language", "xx"}, "option --language takes en, de, fr, es, pt-BR or it, not 'xx'"},
      {{"--shots", "/tmp/s", "--headless"}, "--shots goes with --autoplay and --headless"},
      {{"--monkey", "5"}, "add --headless"},
      {{"--headless", "--monkey", "5", "--autoplay"}, "leave out --script"},
      {{"--scene", "0", "--level", "3"}, "only applies to scene 2"},
      {{"--size", "2340"}, "WIDTHxHEIGHT"},
      {{"--size", "2340x1080x2"}, "WIDTHxHEIGHT"},
      {{"--size", "x1080"}, "WIDTHxHEIGHT"},
      {{"--size", "-2340x1080"}, "a width from 160"},
      {{"--size", "99999x1080"}, "a width from 160 to 7680"},
      {{"--size", "2340x10"}, "a height from 120 to 4320"},
      {{"--safe-area", "10,10,10"}, "four pixel counts"},
      {{"--safe-area", "10,-1,10,10"}, "four pixel counts"},
      {{"--safe-area", "a,b,c,d"}, "four pixel counts"},
      {{"--safe-area", "600,0,600,0"}, "leaves no room on a 1200x800 screen"},
      {{"--size", "844x390", "--safe-area", "0,200,0,200"}, "leaves no room on a 844x390 screen"},
  };
  for (const auto& c : cases) {
    auto r = parseOptions(c.args);
    // The first argument labels a failure, so a case must have at least one.
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
  }
}

// --help is printed from the table the parser reads: every option it shows is one the parser
// knows, with the value it says it takes, and no option is missing from it.
TEST(Options, HelpShowsExactlyTheOptionsTheParserReads) {
  const std::string help = app::usage();
  // Goes from the table to the help text and the parser; the count after the loop covers the
  // opposite direction.
  for (const app::OptionSpec& spec : app::optionTable()) {
    // The leading line break and the two spaces searched after the value name pin down the whole
    // first column. An option shown without its value, or with another value name, is not found.
    std::string shown = "\n  " + spec.name;
    if (spec.form == app::ValueForm::Required) shown += " " + spec.valueName;
    if (spec.form == app::ValueForm::Inline) shown += "[=" + spec.valueName + "]";
    EXPECT_NE(help.find(shown + "  "), std::string::npos) << shown << " is not in --help:\n" << help;
    // Given alone, an option may still be refused for other reasons, such as a missing companion
    // option. The test therefore only rules out that its name is unknown.
    auto alone = parseOptions({spec.name});
    EXPECT_EQ(alone.error.find("unknown option"), std::string::npos) << alone.error;
    if (spec.form == app::ValueForm::Required) {
      EXPECT_NE(alone.error.find("needs a value"), std::string::npos) << alone.error;
    }
  }
  size_t optionLines = 0;
  // Moves on by one character after each match so that the search cannot find the same line again.
  for (size_t at = help.find("\n  --"); at != std::string::npos; at = help.find("\n  --", at + 1))
    ++optionLines;
  // With every table entry already found, equal counts mean the help text has no option line
  // beyond the table.
  EXPECT_EQ(optionLines, app::optionTable().size());
  EXPECT_TRUE(parseOptions({"-h"}).options.help);
  EXPECT_TRUE(parseOptions({"--version"}).options.version);
}
