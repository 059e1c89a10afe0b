/*
 * Runs the real game with the display variables removed and checks its exit code and output.
 * Without a display the windowed game must fail with a helpful message, while the headless one
 * must finish and leave a screenshot.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "support/run_game.h"

namespace {

// Takes variables out of the environment for one test and puts them back afterwards.
class WithoutEnvironment {
 public:
  explicit WithoutEnvironment(std::vector<std::string> names) {
    for (auto& name : names) {
      const char* value = getenv(name.c_str());
      // The value is copied before unsetenv, which may invalidate the pointer from getenv. nullopt
      // records a variable that was not set, so the destructor leaves it unset.
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name.c_str());
    }
  }
  ~WithoutEnvironment() {
    for (auto& [name, value] : saved_)
      if (value) setenv(name.c_str(), value->c_str(), 1);
  }
  WithoutEnvironment(const WithoutEnvironment&) = delete;
  WithoutEnvironment& operator=(const WithoutEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(NoDisplay, TheWindowedGameExitsWithAMessageThatSuggestsHeadless) {
  // SDL_VIDEODRIVER goes too, since it could select a driver that needs no display. The guard
  // needs a name to last until the test ends.
  WithoutEnvironment noDisplay({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  TempFolder data;
  GameRun run = runGame("--data-dir " + data.path() + " --max-seconds 2");
  EXPECT_EQ(run.exitCode, 1) << run.out;  // a plain failure exit, not a crash (which reads -1)
  EXPECT_NE(run.out.find("cannot open a window"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("--headless"), std::string::npos) << run.out;
}

TEST(NoDisplay, TheHeadlessGameRunsWithoutOne) {
  WithoutEnvironment noDisplay({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  TempFolder data;
  std::string shot = data.path() + "/shot.png";
  GameRun run =
      runGame("--headless --quiet --data-dir " + data.path() + " --screenshot " + shot + " --after 0.2");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
