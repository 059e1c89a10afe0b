#pragma once

#include <deque>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Input;
}

namespace app::autoplay {

// One frame of a gesture: where the pointer is, and whether it goes down or up there.
struct PointerStep {
  engine::Vec2 at;
  bool down = false;
  bool up = false;
};

// A whole gesture, one step per frame.
using Gesture = std::vector<PointerStep>;

// A tap: down in one frame, up in the next, as a finger does.
Gesture tapGesture(engine::Vec2 at);
// Down at the first point, through the others one frame each, `holdFrames` still at the last
// one (so that whatever follows the finger catches up), then up.
Gesture dragGesture(const std::vector<engine::Vec2>& path, int holdFrames);
// `frames` points from `from` to `to`, the first one past `from`.
std::vector<engine::Vec2> straightPath(engine::Vec2 from, engine::Vec2 to, int frames);

// The autoplayer's finger: feeds a gesture into the engine's input, one step before each frame,
// through the same calls the backends use for a real pointer.
class PointerHand {
 public:
  explicit PointerHand(engine::Input& input) : input_(input) {}

  bool busy() const { return !steps_.empty(); }
  void perform(const Gesture& gesture);
  // Feeds this frame's step, if any.
  void beforeFrame();

 private:
  engine::Input& input_;
  std::deque<PointerStep> steps_;
};

}  // namespace app::autoplay
