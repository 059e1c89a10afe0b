#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// The command line of the game.
struct Options {
  bool headless = false;
  float dt = 1.0f / 60.0f;       // fixed frame time of headless runs
  std::optional<uint64_t> seed;  // none: fixed when headless, from the clock in a window
  std::string dataDir;           // empty: the per-user data folder
  std::string assetsDir;         // extra asset root searched first
  std::optional<int> scene;      // scene to start in (default: the main menu)
  std::optional<int> level;      // level to play when starting in the gameplay scene
  std::string script;            // script file, "-" for standard input
  double maxSeconds = 0;         // bound on simulated time; 0 = the default for the mode
  std::string screenshot;        // one-off picture ...
  double screenshotAfter = 0;    // ... after this many simulated seconds
  std::string shotsDir;          // autoplay writes a picture of each screen it passes into this folder
  std::string logFile;
  bool quiet = false;  // no info lines on stderr
  bool fullscreen = false;
  // The screen: the headless picture's size, or the first window size (none: the default).
  std::optional<std::pair<int, int>> size;
  std::array<float, 4> safeArea{};  // left, top, right, bottom, in the same pixels as the size
  bool mute = false;
  std::string language;      // "": the stored choice, else the system's language
  std::string autoplay;      // "", "skilled" or "sloppy"
  double monkeySeconds = 0;  // random play for this much simulated time; 0 = none
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was fine
  bool ok() const { return error.empty(); }
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
