/*
 * Builds gestures as lists of pointer steps and plays them into the engine's input. PointerHand
 * queues the steps and beforeFrame() takes one off per call, so busy() stays true until the last
 * is fed.
 */
#include "app/autoplay/pointer_hand.h"

#include "platform/input/input.h"

namespace app::autoplay {

Gesture tapGesture(engine::Vec2 at) {
  return {{at, true, false}, {at, false, true}};
}

// An empty path gives an empty gesture. Three points with holdFrames 2 give six steps: down, two
// moves, two holds, up.
Gesture dragGesture(const std::vector<engine::Vec2>& path, int holdFrames) {
  Gesture g;
  if (path.empty()) return g;
  g.push_back({path.front(), true, false});
  for (size_t i = 1; i < path.size(); ++i) g.push_back({path[i], false, false});
  for (int i = 0; i < holdFrames; ++i) g.push_back({path.back(), false, false});
  g.push_back({path.back(), false, true});
  return g;
}

std::vector<engine::Vec2> straightPath(engine::Vec2 from, engine::Vec2 to, int frames) {
  std::vector<engine::Vec2> path;
  // Counting from 1 leaves out `from` and ends on `to`: 4 frames give t = 0.25, 0.5, 0.75, 1. With
  // 0 frames the path is empty and nothing is divided.
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    path.push_back(from + (to - from) * t);
  }
  return path;
}

void PointerHand::perform(const Gesture& gesture) {
  // Appends, so a gesture given while another is playing follows it.
  steps_.insert(steps_.end(), gesture.begin(), gesture.end());
}

void PointerHand::beforeFrame() {
  if (steps_.empty()) return;
  PointerStep step = steps_.front();
  steps_.pop_front();
  input_.feedPointerMove(step.at);
  if (step.down) input_.feedPointerDown(step.at);
  if (step.up) input_.feedPointerUp(step.at);
}

}  // namespace app::autoplay
