/*
 * Turns the command-line options into an autoplayer and drives the game around it until the player
 * is finished, then returns an exit code. Both loops keep one order per step: the player looks and
 * acts, the engine advances, the player reads the outcome. The headless loop is bounded by
 * simulated time and can write pictures; the windowed loop ties its steps to the backend's frame
 * time. Every early end goes through the player's stop(), so the summary is printed whatever the
 * reason.
 */
#include "app/autoplay/autoplay_run.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/autoplay/autoplayer.h"
#include "app/autoplay/screen_moments.h"
#include "app/game_session.h"
#include "app/options.h"
#include "platform/app_services/app_services.h"
#include "platform/engine.h"

namespace app {

namespace {

constexpr int kExitNoPicture = 1;
constexpr int kExitTimeLimit = 4;
// Enough simulated time for all twenty levels with a few replays; a headless run never hangs.
constexpr double kHeadlessDefaultSeconds = 20000;
constexpr int kMaxCatchUpSteps = 5;
// The player's own dice, when no seed is given (a fixed one, so headless runs repeat).
constexpr uint64_t kDefaultSeed = 0x5eedab1eull;

// A level given without a scene implies scene 2, so level 5 alone yields startLevel 5. Scene 2
// without a level yields 1, and any other start leaves startLevel at 0.
autoplay::Autoplayer::Setup setupFor(const Options& options, const autoplay::PlayStyle& style) {
  autoplay::Autoplayer::Setup setup;
  setup.style = style;
  setup.seed = options.seed.value_or(kDefaultSeed);
  // Started straight in a level: that is the level being played.
  if (options.scene.value_or(options.level ? 2 : 0) == 2) setup.startLevel = options.level.value_or(1);
  return setup;
}

std::string secondsText(double seconds) {
  return std::to_string(static_cast<long>(seconds));
}

int runHeadless(GameSession& session, autoplay::Autoplayer& player, const Options& options) {
  engine::Engine& e = *session.engine;
  // Zero or a negative limit means the default here, whereas the windowed loop takes it as no
  // limit.
  double bound = options.maxSeconds > 0 ? options.maxSeconds : kHeadlessDefaultSeconds;
  std::optional<autoplay::ScreenMoments> moments;
  if (!options.shotsDir.empty())
    moments.emplace(options.shotsDir,
                    [&](const std::string& path) { return session.backend->screenshot(e, path); });
  while (!player.finished()) {
    if (e.clock().unscaledTime() >= bound) {
      player.stop(kExitTimeLimit,
                  "stopped after " + secondsText(bound) + " simulated seconds (--max-seconds)");
      break;
    }
    // A picture of the game in play (--screenshot with --after), and the run ends there.
    if (!options.screenshot.empty() && e.clock().unscaledTime() + 1e-6 >= options.screenshotAfter) {
      // The tolerance in the test above lets a summed clock of 2.9999995 count as 3 seconds.
      if (!session.backend->screenshot(e, options.screenshot)) {
        std::fprintf(stderr, "icecream: could not write the screenshot '%s'\n", options.screenshot.c_str());
        player.stop(kExitNoPicture, "no screenshot");
      } else {
        // Used as the plain success code 0; no level need have been won.
        player.stop(autoplay::kExitAllLevelsWon, "screenshot taken");
      }
      break;
    }
    // While the player is held, frames still run and afterFrame() still reads results.
    if (!moments || !moments->holdingPlayer()) player.beforeFrame();
    if (!session.frame()) {
      player.stop(autoplay::kExitAllLevelsWon, "the game quit");
      break;
    }
    player.afterFrame();
    if (moments) moments->afterFrame(e);
  }
  // Failed pictures override the player's own exit code, even a lost level or the time limit.
  if (moments && moments->failed() > 0) {
    std::fprintf(stderr, "icecream: %d of the pictures could not be written into '%s'\n", moments->failed(),
                 options.shotsDir.c_str());
    return kExitNoPicture;
  }
  return player.exitCode();
}

// The window: the same fixed steps as the ordinary windowed loop, the player looking before each.
int runWindowed(GameSession& session, autoplay::Autoplayer& player, double bound) {
  engine::Engine& e = *session.engine;
  engine::Backend& backend = *session.backend;
  // Frame time not yet simulated. With a step of 0.02, a frame of 0.05 runs two steps and carries
  // 0.01 over.
  double owed = 0;
  while (!player.finished()) {
    if (!backend.pumpEvents(e) || e.app().quitRequested()) {
      player.stop(autoplay::kExitAllLevelsWon, "the window was closed");
      break;
    }
    owed += backend.frameSeconds();
    int steps = 0;
    while (owed >= session.fixedStep && steps < kMaxCatchUpSteps && !player.finished()) {
      player.beforeFrame();
      e.step(session.fixedStep);
      player.afterFrame();
      owed -= session.fixedStep;
      ++steps;
    }
    // After a long stall the remaining debt is dropped, so the game slows down instead of racing
    // to catch up.
    if (steps == kMaxCatchUpSteps) owed = 0;
    // Tested once per batch, so the bound may be passed by a few steps. If the player finished
    // within the batch, stop() changes nothing.
    if (bound > 0 && e.clock().unscaledTime() >= bound)
      player.stop(kExitTimeLimit,
                  "stopped after " + secondsText(bound) + " simulated seconds (--max-seconds)");
    backend.present(e);
  }
  return player.exitCode();
}

}  // namespace

int runAutoplay(GameSession& session, const Options& options) {
  std::optional<autoplay::PlayStyle> style = autoplay::styleNamed(options.autoplay);
  if (!style) {
    std::fprintf(stderr, "icecream: no autoplay style '%s' (skilled or sloppy)\n", options.autoplay.c_str());
    return 2;
  }
  autoplay::Autoplayer player(*session.engine, std::cout, setupFor(options, *style));
  player.start();
  if (options.headless) return runHeadless(session, player, options);
  return runWindowed(session, player, options.maxSeconds);
}

}  // namespace app
