/*
 * Plays the game by turning what the screen shows into one gesture at a time. Before each step a
 * chain of states decides what happens: a gesture in progress, a delay, a decided move whose delay
 * is over, and only then a fresh decision. After each step the memory is cleared if a new play has
 * begun, and the log is asked whether a level has ended. Setting the exit code finishes the run,
 * and both per-frame methods then do nothing.
 */
#include "app/autoplay/autoplayer.h"

#include <algorithm>
#include <string>

#include "app/autoplay/counter_moves.h"
#include "app/autoplay/counter_sights.h"
#include "app/autoplay/menu_moves.h"
#include "app/autoplay/panel_moves.h"
#include "app/autoplay/station_moves.h"
#include "level/level_curve.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "state/game_ids.h"

namespace app::autoplay {

namespace {
// Things seen this long ago are forgotten.
constexpr uint64_t kMemoryFrames = 600;
}  // namespace

// The starting level goes into the memory because results are recorded under memory_.level.
Autoplayer::Autoplayer(engine::Engine& engine, std::ostream& out, Setup setup)
    : engine_(engine), style_(std::move(setup.style)), dice_(setup.seed), hand_(engine.input()), log_(out) {
  memory_.level = setup.startLevel;
}

void Autoplayer::start() {
  log_.printHeader();
}

void Autoplayer::beforeFrame() {
  if (finished()) return;
  if (hand_.busy()) {
    hand_.beforeFrame();
    return;
  }
  // The delay runs out before the pending move is looked at: with a reaction of 3 frames, the move
  // is performed on the fourth call after the decision.
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  if (pending_) {
    Move move = std::move(*pending_);
    pending_.reset();
    act(std::move(move));
    return;
  }
  PlayContext c{engine_, style_, dice_, memory_, steadiness_, engine_.clock().frameCount()};
  Move move = decide(c);
  if (move.isWait()) {
    // The current frame counts as the first one waited, so a wait of 5 looks again five frames
    // later.
    waitFrames_ = std::max(0, move.waitFrames - 1);
    return;
  }
  // A sloppy player's mind wanders now and then, in the middle of a level.
  if (engine_.world().currentScene() == game::kGameplayScene && dice_.chance(style_.idleChance)) {
    // The decided move is dropped, not postponed; after idling the player looks afresh.
    waitFrames_ = framesFor(dice_.between(style_.idleSecondsMin, style_.idleSecondsMax));
    engine_.log().info("autoplay: idles for " + std::to_string(waitFrames_) + " frames");
    return;
  }
  waitFrames_ = reactionFrames();
  if (waitFrames_ == 0)
    act(std::move(move));
  else
    pending_ = std::move(move);
}

void Autoplayer::act(Move move) {
  // Aimed now: the screen may have changed while the player reacted.
  std::optional<Gesture> gesture = move.aim();
  // The target is gone or out of reach. No delay is set, so the next call decides again.
  if (!gesture) return;
  engine_.log().info("autoplay: " + move.what);
  hand_.perform(*gesture);
  // Starts the gesture in this same frame instead of the next.
  hand_.beforeFrame();
}

int Autoplayer::framesFor(float seconds) const {
  // Reaction times are counted in frames; spells of doing nothing in seconds, whatever the frame time.
  float frame = engine_.clock().unscaledDeltaTime();
  // A zero frame time would divide by zero, so 60 frames a second is assumed: 1.5 seconds gives 90
  // frames.
  if (frame <= 0) frame = 1.0f / 60.0f;
  return static_cast<int>(seconds / frame + 0.5f);
}

int Autoplayer::reactionFrames() {
  return dice_.between(style_.reactionFramesMin, style_.reactionFramesMax);
}

// Adverts come first in every scene, and panels come before play in a level, so whatever they ask
// for is handled before the counter or a station.
Move Autoplayer::decide(PlayContext& c) {
  if (auto m = advertMove(c)) return *m;
  switch (engine_.world().currentScene()) {
    case game::kMainMenuScene:
      return mainMenuMove(c);
    case game::kLevelSelectionScene:
      return levelSelectionMove(c);
    case game::kGameplayScene:
      if (auto m = panelMove(c)) return *m;
      return inCustomerArea(engine_) ? counterMove(c) : stationMove(c);
    default:
      return waitMove(10);
  }
}

void Autoplayer::noticeNewScene() {
  int scene = engine_.world().currentScene();
  engine::GameObject* clock = engine_.world().find("LevelClock");
  // The scene number alone can't reveal a replay of a level, but the clock object differs from one
  // play to the next.
  if (scene == lastScene_ && engine::ObjectRef(clock) == levelClock_) return;
  lastScene_ = scene;
  levelClock_ = clock;
  // A new play: nothing of the last one's order, shop visit or waiting ice cream carries over.
  int level = memory_.level;
  memory_ = PlayerMemory{};
  memory_.level = level;
  pending_.reset();
}

void Autoplayer::afterFrame() {
  if (finished()) return;
  noticeNewScene();
  // Frame numbers are unsigned, so the subtraction must not go below zero: frame 500 gives 0,
  // frame 700 gives 100.
  steadiness_.forgetOlderThan(
      engine_.clock().frameCount() > kMemoryFrames ? engine_.clock().frameCount() - kMemoryFrames : 0);
  std::optional<LevelResult> result = log_.observe(engine_, memory_.level);
  if (!result) return;
  if (result->won && result->level >= game::kLevelCount) {
    finish(kExitAllLevelsWon, "every level won");
    return;
  }
  // A win resets this count, and a triesPerLevel of 0 means the player never gives up.
  int losses = log_.lossesInARow(result->level);
  if (!result->won && style_.triesPerLevel > 0 && losses >= style_.triesPerLevel)
    finish(kExitLevelLost, "gave up on level " + std::to_string(result->level) + " after " +
                               std::to_string(losses) + " tries");
}

// The first ending stands: a later stop neither changes the code nor prints a second summary.
void Autoplayer::stop(int code, const std::string& why) {
  if (!finished()) finish(code, why);
}

void Autoplayer::finish(int code, const std::string& ending) {
  exitCode_ = code;
  log_.printSummary(style_.name, ending, engine_.clock().unscaledTime());
}

}  // namespace app::autoplay
