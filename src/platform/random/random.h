#pragma once

#include <cstdint>

namespace engine {

// Seedable randomness with the same sequence on every platform (the standard distributions
// differ between libraries, which would break replays of a seeded run).
class Random {
 public:
  explicit Random(uint64_t seed = 0x1ce0c7ea3ull) { setSeed(seed); }
  void setSeed(uint64_t seed);
  uint64_t seed() const { return seed_; }
  // An integer in [low, high); returns low when the range is empty.
  int range(int low, int high);
  // A float in [low, high], both ends included.
  float range(float low, float high);
  uint64_t next();

 private:
  uint64_t seed_ = 0;
  uint64_t state_[4] = {};
};

}  // namespace engine
