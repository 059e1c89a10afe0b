#include "app/run.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_run.h"
#include "app/game_session.h"
#include "app/game_state_report.h"
#include "app/monkey_run.h"
#include "app/options.h"
#include "app/script_driver.h"
#include "app/windowed_loop.h"
#include "platform/app_services/app_services.h"
#include "platform/storage/regular_file.h"

namespace app {

namespace {

// Exit codes the README documents.
constexpr int kExitOk = 0;
constexpr int kExitNoBackend = 1;
constexpr int kExitBadOptions = 2;
constexpr int kExitBadScript = 3;
constexpr int kExitTimeLimit = 4;

// Headless runs without a script stop by themselves after this much simulated time, so a
// forgotten option never hangs a CI job.
constexpr double kHeadlessDefaultSeconds = 600;
// A script file is read whole; this is thousands of times the longest script the game ships.
constexpr std::size_t kMaxScriptFileBytes = 16 * 1024 * 1024;
// Scripts and windowed script demos get a generous bound too.
constexpr double kScriptDefaultSeconds = 3600;

DriverHost hostFor(GameSession& session) {
  DriverHost host;
  host.stepFrame = [&session] { session.frame(); };
  host.screenshot = [&session](const std::string& path) {
    return session.backend->screenshot(*session.engine, path);
  };
  host.reportGameState = reportGameState;
  return host;
}

int runScript(GameSession& session, const Options& options) {
  double bound = options.maxSeconds > 0 ? options.maxSeconds : kScriptDefaultSeconds;
  ScriptDriver driver(*session.engine, hostFor(session), std::cout, bound);
  ScriptOutcome outcome;
  if (options.script == "-") {
    outcome = driver.run(std::cin, false);
  } else {
    // A script file is checked whole before it runs, so it is read whole: a regular file of a
    // bounded size, never a pipe that might not end (standard input is the way to pipe one in).
    std::string text;
    const engine::FileRead read = engine::readRegularFile(options.script, kMaxScriptFileBytes, text);
    if (!read.ok()) {
      std::fprintf(stderr, "icecream: cannot read the script: %s\n", read.problem.c_str());
      return kExitBadOptions;
    }
    std::istringstream file(text);
    outcome = driver.run(file, true);
  }
  switch (outcome) {
    case ScriptOutcome::Finished:
    case ScriptOutcome::Quit:
      return kExitOk;
    case ScriptOutcome::BadLine:
      std::fprintf(stderr, "icecream: %s\n", driver.error().c_str());
      return kExitBadScript;
    case ScriptOutcome::TimeLimit:
      std::fprintf(stderr, "icecream: %s\n", driver.error().c_str());
      return kExitTimeLimit;
  }
  return kExitOk;
}

// Runs until the screenshot time, writes it and stops.
int runToScreenshot(GameSession& session, const Options& options) {
  engine::Engine& e = *session.engine;
  while (e.clock().unscaledTime() + 1e-6 < options.screenshotAfter)
    if (!session.frame()) return kExitOk;
  // One frame more, so that what the last step changed has been laid out.
  if (!session.frame()) return kExitOk;
  if (!session.backend->screenshot(e, options.screenshot)) {
    std::fprintf(stderr, "icecream: could not write the screenshot '%s'\n", options.screenshot.c_str());
    return kExitNoBackend;
  }
  return kExitOk;
}

int runHeadless(GameSession& session, const Options& options) {
  engine::Engine& e = *session.engine;
  double bound = options.maxSeconds > 0 ? options.maxSeconds : kHeadlessDefaultSeconds;
  while (e.clock().unscaledTime() < bound)
    if (!session.frame()) return kExitOk;
  return kExitOk;
}

// The game played in its window, the way a player starts it: none of the other run modes.
bool playsInTheWindowLoop(const Options& options) {
  return !options.headless && options.monkeySeconds <= 0 && options.script.empty() &&
         options.autoplay.empty() && options.screenshot.empty();
}

// The window: one frame per call of WindowedLoop::frame, for as long as the game goes on.
int runWindowed(GameSession& session, const Options& options) {
  WindowedLoop loop(session, options.maxSeconds);
  while (loop.frame()) {
  }
  return kExitOk;
}

}  // namespace

int run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = parseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "icecream: %s\n", parsed.error.c_str());
    return kExitBadOptions;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(usage().c_str(), stdout);
    return kExitOk;
  }
  if (options.version) {
    std::puts("icecream " ICECREAM_VERSION);
    return kExitOk;
  }

  SessionHost host;
  // Opening the sound device loads SDL_mixer (and the dozen libraries it brings) and wakes the
  // sound server: the window loop does that once its first picture is up (WindowedLoop::frame).
  // The other runs in a window step the session themselves and keep the device opened with it.
  host.soundDeviceLater = playsInTheWindowLoop(options);
  SessionResult opened = openSession(options, std::move(host));
  if (!opened.session) {
    std::fprintf(stderr, "icecream: %s\n", opened.error.c_str());
    return kExitNoBackend;
  }
  GameSession& session = *opened.session;
  startFirstScene(*session.engine, options);

  if (options.monkeySeconds > 0) return runMonkey(session, options);
  if (!options.script.empty()) return runScript(session, options);
  if (!options.autoplay.empty()) return runAutoplay(session, options);
  if (!options.screenshot.empty()) return runToScreenshot(session, options);
  if (options.headless) return runHeadless(session, options);
  return runWindowed(session, options);
}

}  // namespace app
