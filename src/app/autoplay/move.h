#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/autoplay/pointer_hand.h"
#include "platform/core/handle.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

// One thing the player decided to do. The gesture is worked out again when the hand moves, after
// the reaction time: by then a button may have gone or a customer moved on, and a player does
// not tap where something was a moment ago.
struct Move {
  std::string what;                             // for the log: "tap Play", "wipe Stain"
  std::function<std::optional<Gesture>()> aim;  // empty: nothing to do but wait
  int waitFrames = 1;                           // how long to wait when there is no gesture
  bool react = true;                            // false: no reaction time (the hand is already there)

  bool isWait() const { return !aim; }
};

Move waitMove(int frames, std::string what = "wait");
// A tap on the button, aimed at its press point when the hand moves; dropped if it can no
// longer be pressed then.
Move pressMove(engine::Engine& engine, engine::ObjectRef button, std::string what);

}  // namespace app::autoplay
