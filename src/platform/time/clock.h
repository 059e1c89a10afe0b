#pragma once

#include <cstdint>

namespace engine {

// Frame time. Game code reads scaled time (stands still at time scale 0); the engine's own
// bookkeeping and UI feedback may read unscaled time.
class Clock {
 public:
  void advance(float unscaledDelta) {
    unscaledDelta_ = unscaledDelta < 0 ? 0 : unscaledDelta;
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frame_;
  }
  float deltaTime() const { return delta_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  float timeScale() const { return timeScale_; }
  // Takes effect from the next frame's delta, as in most engines.
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  uint64_t frameCount() const { return frame_; }

 private:
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  double time_ = 0;
  double unscaledTime_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
