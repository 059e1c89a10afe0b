/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * printed text and the pictures it writes. Most tests send a short script through standard input
 * with "--script -" and use a fresh data folder, so saved settings from another run cannot affect
 * them. Exit codes are asserted first where later checks depend on the run having succeeded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/run_game.h"

namespace {

// The input is what the program reads from standard input, which matters only with "--script -".
// An empty message matches any output, so such a case checks the exit code alone.
struct ExitCase {
  std::string arguments;
  std::string input;
  int exitCode;
  std::string message;
};

class RunExits : public ::testing::TestWithParam<ExitCase> {};

TEST_P(RunExits, WithTheDocumentedCodeAndAClearMessage) {
  TempFolder data;
  const ExitCase& c = GetParam();
  // The case's own arguments come last, after the ones all cases share.
  GameRun run = runGame("--headless --quiet --data-dir " + data.path() + " " + c.arguments, c.input);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
  EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
}

// Code 2 stands for a command line or script file refused at the start, 3 for a script line that
// cannot be carried out, 4 for running past --max-seconds, and 0 for a normal end. In the quit
// case the later "wait 100" must not be reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunExits,
    ::testing::Values(ExitCase{"--bogus", "", 2, "unknown option '--bogus'"},
                      ExitCase{"--level 99", "", 2, "--level wants a whole number from 1 to 20"},
                      ExitCase{"--script /nonexistent/script.txt", "", 2, "cannot read the script"},
                      ExitCase{"--script -", "wait 0.1\njump around\n", 3, "line 2"},
                      ExitCase{"--script - --max-seconds 1", "wait 5\n", 4, "--max-seconds"},
                      ExitCase{"--script -", "wait 0.5\nquit\nwait 100\n", 0, ""},
                      ExitCase{"--shots /tmp", "", 2, "--shots goes with --autoplay and --headless"},
                      ExitCase{"--help", "", 0, "usage: icecream"}));

TEST(Run, AScriptedStateLineIsOneJsonObjectWithTheGameRecord) {
  TempFolder data;
  GameRun run = runGame("--headless --quiet --data-dir " + data.path() + " --scene 2 --level 4 --script -",
                        "wait 0.5\nstate\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  // Half a second is 30 frames at 60 a second. Position 0 means nothing may be printed before the
  // JSON object, which is why the run is quiet.
  EXPECT_EQ(run.out.find("{\"frame\":30,"), 0u) << run.out;
  EXPECT_NE(run.out.find("\"lv\":4"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"scene\":2"), std::string::npos) << run.out;
  for (const char* part : {"\"orders\":{\"OrderList\":[]", "\"stations\":{",
                           "\"level\":{\"timeLeft\":", "\"ads\":{", "\"settings\":{"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part << " in " << run.out;
}

// Scene 2 without --level used to play level 1's tuning; it plays the game record's defaults.
TEST(Run, TheGameplaySceneWithoutAChosenLevelPlaysTheRecordsDefaults) {
  TempFolder data;
  GameRun run =
      runGame("--headless --quiet --data-dir " + data.path() + " --scene 2 --script -", "wait 0.5\nstate\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  for (const char* part : {"\"lv\":17,", "\"Manager_timer\":1200,", "\"Manager_NumberOfCoins\":11,"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part << " in " << run.out;
  // The level clock counts down from those 1200 seconds.
  const auto left = run.out.find("\"timeLeft\":");
  ASSERT_NE(left, std::string::npos) << run.out;
  // The searched key with its quotes and colon is 11 characters long, so the number starts right
  // after it; stod stops at the first character that does not belong to it.
  const double timeLeft = std::stod(run.out.substr(left + 11));
  // About 1199.5 is expected after half a second, so the lower bound leaves more than a second of
  // slack.
  EXPECT_GT(timeLeft, 1198);
  EXPECT_LE(timeLeft, 1200);
}

TEST(Run, AOneOffScreenshotIsWrittenAsAPng) {
  TempFolder data;
  std::string png = data.path() + "/shot.png";
  GameRun run =
      runGame("--headless --quiet --data-dir " + data.path() + " --screenshot " + png + " --after 0.2");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  ASSERT_TRUE(std::filesystem::exists(png));
  // A low bound that only tells a real picture from an empty or cut-off file.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST(Run, AScreenshotBeforeTheFirstFrameShowsTheSceneAlreadyPlaced) {
  // Unplaced canvases would be drawn at raw reference-pixel scale: a blank picture, slowly.
  TempFolder data;
  std::string png = data.path() + "/first.png";
  // The shot command is the first line of the script, with no wait before it, so no frame has been
  // asked for yet.
  GameRun run = runGame("--headless --quiet --data-dir " + data.path() + " --script -", "shot " + png + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 100000u);  // the drawn menu, not a flat colour
}

}  // namespace

// A window without a sound card (CI has none; SDL's dummy video needs no display): the sound
// libraries' own error pages stay off the terminal, so every line printed is one of the game's.
TEST(Run, AWindowWithoutASoundCardPrintsOnlyTheGamesOwnLines) {
  // Unlike the other runs, this one passes neither --headless nor --quiet: it needs a window to
  // open and the log lines to be printed.
  TempFolder data;
  // Goes through env to set the video driver for this one process, leaving the test's own
  // environment as it is.
  GameRun run = runProgram("/usr/bin/env",
                           "SDL_VIDEODRIVER=dummy '" + std::string(ICECREAM_BINARY) + "' --data-dir '" +
                               data.path() + "' --script -",
                           "wait 0.2\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::istringstream lines(run.out);
  // Each log line starts with a bracket; even a blank line from elsewhere would fail.
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.rfind("[", 0), 0u) << "not a line of the game's log: " << line;
}
