#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/autoplay/dice.h"
#include "app/autoplay/level_log.h"
#include "app/autoplay/move.h"
#include "app/autoplay/play_context.h"
#include "app/autoplay/play_style.h"
#include "app/autoplay/pointer_hand.h"
#include "app/autoplay/steadiness.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

// Exit codes of an autoplayed run (the runner adds its time limit, 4).
inline constexpr int kExitAllLevelsWon = 0;
// A skilled player lost one level PlayStyle::triesPerLevel times in a row: the level is too hard.
inline constexpr int kExitLevelLost = 6;

// The computer as a player. It looks at the screen before each frame (objects, pictures,
// labels, which buttons take presses), decides what to do, waits a human reaction time and then
// taps or drags through the engine's input, as a finger would; it never writes the game's state.
// It plays the levels one after the other until the last one is won.
class Autoplayer {
 public:
  struct Setup {
    PlayStyle style;
    uint64_t seed = 0;
    int startLevel = 0;  // the level the run starts in, when it starts in the gameplay scene
  };

  Autoplayer(engine::Engine& engine, std::ostream& out, Setup setup);

  void start();
  // Before each engine step: the hand moves on, or the player looks and decides.
  void beforeFrame();
  // After each engine step: the results table reads a level that has just ended.
  void afterFrame();
  // Ends the run from outside (time limit, window closed) with a summary saying why.
  void stop(int code, const std::string& why);

  bool finished() const { return exitCode_.has_value(); }
  int exitCode() const { return exitCode_.value_or(kExitAllLevelsWon); }
  const LevelLog& results() const { return log_; }

 private:
  Move decide(PlayContext& c);
  void act(Move move);
  int reactionFrames();
  int framesFor(float seconds) const;
  void noticeNewScene();
  void finish(int code, const std::string& ending);

  engine::Engine& engine_;
  PlayStyle style_;
  Dice dice_;
  PointerHand hand_;
  Steadiness steadiness_;
  PlayerMemory memory_;
  LevelLog log_;
  std::optional<Move> pending_;  // decided, waiting for the reaction time
  int waitFrames_ = 0;
  int lastScene_ = -1;
  engine::ObjectRef levelClock_;  // tells one play of a level from the next
  std::optional<int> exitCode_;
};

}  // namespace app::autoplay
