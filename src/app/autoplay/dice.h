#pragma once

#include <cstdint>

#include "platform/random/random.h"

namespace app::autoplay {

// The autoplayer's own seeded randomness, apart from the game's, so that watching a run with
// a different player does not change which customers come or what they order.
class Dice {
 public:
  explicit Dice(uint64_t seed) : random_(seed) {}
  bool chance(float p) { return p > 0 && random_.range(0.0f, 1.0f) < p; }
  // An integer in [low, high], both included.
  int between(int low, int high) { return low >= high ? low : random_.range(low, high + 1); }
  float between(float low, float high) { return random_.range(low, high); }

 private:
  engine::Random random_;
};

}  // namespace app::autoplay
