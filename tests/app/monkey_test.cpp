/*
 * Tests random play at two levels: as a whole program started with --monkey, and inside this
 * process where a test can prepare the engine first. The program tests read the one summary line
 * that a round prints and compare its frames, scenes and seed. The in-process tests plant a broken
 * rule, either before play starts or behind a button, and check that play stops there and reports
 * it.
 */
#include "app/monkey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "app/monkey_run.h"
#include "app/options.h"
#include "platform/core/behaviour.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/storage/settings_format.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"
#include "support/run_game.h"

namespace {

// Picks the first line that starts with the summary's prefix, so other output around it does not
// matter. Without such a line it returns an empty string, which callers assert against before
// taking the line apart.
std::string summaryLineOf(const std::string& out) {
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("monkey: seed ", 0) == 0) return line;
  return "";
}

// The scene numbers after "scenes visited ".
std::string scenesVisitedIn(const std::string& summary) {
  // For "scenes visited 0 2; ..." the result is "0 2". If no semicolon follows, the count passed
  // to substr is larger than the rest and the text runs to the end.
  auto at = summary.find("scenes visited ");
  if (at == std::string::npos) return "";
  at += std::string("scenes visited ").size();
  return summary.substr(at, summary.find(';', at) - at);
}

// Plays one round in its own process on a fresh data folder, so no saved progress from an earlier
// round can change the next one. A non-zero exit code fails the calling test but does not stop it.
std::string playRound(int seconds, int seed, int* exitCode = nullptr) {
  TempFolder data;
  GameRun run = runGame("--headless --quiet --data-dir " + data.path() + " --monkey " +
                        std::to_string(seconds) + " --seed " + std::to_string(seed));
  if (exitCode) *exitCode = run.exitCode;
  EXPECT_EQ(run.exitCode, 0) << run.out;
  return summaryLineOf(run.out);
}

TEST(RandomPlay, FromTheMainMenuEndsCleanlyWithASummaryAndGetsBeyondTheMenu) {
  std::string summary = playRound(60, 7);
  ASSERT_FALSE(summary.empty());
  // 60 seconds at 60 frames a second make 3600 frames.
  EXPECT_NE(summary.find("3600 frames"), std::string::npos) << summary;
  std::string scenes = scenesVisitedIn(summary);
  EXPECT_EQ(scenes.rfind("0", 0), 0u) << summary;  // it starts at the main menu
  // The numbers are separated by spaces, so a space means at least two entries.
  EXPECT_NE(scenes.find(' '), std::string::npos) << "only one scene visited: " << summary;
}

TEST(RandomPlay, RepeatsExactlyForTheSameSeedAndDiffersForAnother) {
  std::string first = playRound(40, 11);
  std::string second = playRound(40, 11);
  std::string other = playRound(40, 12);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  // Compares from the first comma on, because the text before it holds the seed itself and would
  // differ even if both rounds played alike.
  EXPECT_NE(first.substr(first.find(',')), other.substr(other.find(','))) << "the seed changes nothing";
}

TEST(RandomPlay, ExitsWithCodeFiveNamingTheSeedTheFrameAndTheBreach) {
  // No stored value can break a rule any more (values out of range are refused when read), so the
  // round is set up in this process and its balance broken before anyone has pressed anything.
  app::ParseResult parsed = app::parseOptions({"--headless", "--quiet", "--monkey", "30", "--seed", "4"});
  // This assertion and the one on the session must be fatal, since the lines after them use the
  // options and dereference the session.
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  app::SessionResult opened = app::openSession(parsed.options);
  ASSERT_TRUE(opened.session) << opened.error;
  app::startFirstScene(*opened.session->engine, parsed.options);
  // Set after the first scene has started, so that starting it cannot replace the value before the
  // first check.
  game::GameManager::Instance(*opened.session->engine).Coins = -50;

  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  const int exitCode = app::runMonkey(*opened.session, parsed.options);
  // Joins both streams, so the test does not depend on which of them carries the report.
  const std::string out = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, app::kExitInvariantBroken) << out;
  // The balance is already negative when play begins, so the very first frame must be the one
  // named.
  EXPECT_NE(out.find("monkey: seed 4, frame 1: GameManager.Coins is -50, below 0"), std::string::npos) << out;
  // The report has to contain the arguments that repeat the round.
  EXPECT_NE(out.find("--monkey 30 --seed 4"), std::string::npos) << out;
}

struct OptionCase {
  std::string arguments;
  std::string message;
};

class RandomPlayOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(RandomPlayOptions, AreRefusedWithAClearMessage) {
  TempFolder data;
  // The shared arguments leave out --headless, because the first case is about its absence; the
  // other cases add it themselves.
  GameRun run = runGame("--quiet --data-dir " + data.path() + " " + GetParam().arguments);
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.out.find(GetParam().message), std::string::npos) << run.out;
}

// "--headless --monkey" has to end the command line for its value to be missing. In the third case
// -3 is taken as the value and refused as a number, not read as another option.
INSTANTIATE_TEST_SUITE_P(Cases, RandomPlayOptions,
                         ::testing::Values(OptionCase{"--monkey 10", "--monkey plays headless only"},
                                           OptionCase{"--headless --monkey", "option --monkey needs a value"},
                                           OptionCase{"--headless --monkey -3", "--monkey wants a number"},
                                           OptionCase{"--headless --monkey 10 --script -",
                                                      "leave out --script"}));

// A button that breaks a rule of the game when clicked: it puts up a second main camera.
class SecondCamera : public engine::Cloneable<SecondCamera, engine::Behaviour> {
 public:
  // Each call adds one more camera, so a round that went on after the first click could report
  // more than two.
  void open() {
    engine::GameObject& camera = world().create("StrayCamera");
    camera.setTag("MainCamera");
    camera.add<engine::Camera>();
  }
  const engine::MethodTable& methods() const override {
    // The table lets a button find open() by its name; it is built on the first call and shared by
    // all instances.
    static const auto table = engine::MethodTable().add("open", &SecondCamera::open);
    return table;
  }
};

// Builds the smallest scene that can be broken by a tap: one tagged camera, a canvas using it and
// a single button. Its rules hold until that button is pressed.
TEST(RandomPlay, StopsAtTheFrameARuleBreaksAndSaysWhich) {
  engine::Engine engine;
  engine.log().setStderrEnabled(false);
  engine::GameObject& cameraObject = engine.world().create("Main Camera");
  cameraObject.setTag("MainCamera");
  auto& camera = cameraObject.add<engine::Camera>();
  auto& canvas = engine.world().create("Canvas").add<engine::Canvas>();
  canvas.camera = &camera;
  engine::GameObject& button = engine.world().create("Trap", &canvas.gameObject());
  button.add<engine::Image>().size = {300, 200};
  button.add<engine::Button>().bind(button.add<SecondCamera>(), "open");

  // Counted in the step callback, independently of the monkey, so that the total in its summary
  // can be checked against the steps really taken.
  uint64_t frames = 0;
  app::Monkey monkey(
      engine,
      [&] {
        engine.step(1.0f / 60.0f);
        ++frames;
      },
      3, 120);
  std::optional<app::MonkeyBreach> breach = monkey.play();
  ASSERT_TRUE(breach.has_value()) << monkey.summary().line();
  ASSERT_EQ(breach->breaches.size(), 1u);
  EXPECT_NE(breach->breaches[0].find("2 active cameras are tagged \"MainCamera\""), std::string::npos);
  // Nothing ran after the breaking frame.
  EXPECT_EQ(breach->frame, engine.clock().frameCount());
  EXPECT_EQ(monkey.summary().frames, frames);
  // The second camera appears only through the button, so a breach without a tap would be a
  // contradiction.
  EXPECT_GE(monkey.summary().taps, 1);
}

}  // namespace
