/*
 * Produces a repeatable sequence from a seed and maps its draws onto integer and float ranges.
 * Both range overloads advance the shared state through next, except for an empty range, which
 * returns low without a draw.
 */
#include "platform/random/random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::setSeed(uint64_t seed) {
  seed_ = seed;
  uint64_t x = seed;
  // The generator would stay at zero forever from an all-zero state; splitmix gives four different
  // words, so even seed 0 works.
  for (auto& s : state_) s = splitmix(x);
}

uint64_t Random::next() {  // xoshiro256**
  uint64_t result = rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int Random::range(int low, int high) {
  if (high <= low) return low;
  // Widened before subtracting, since the full int range spans 4294967295, which overflows int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  // Rejection keeps the draw uniform for spans that do not divide 2^64.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  // For span 10 the limit ends in 610, so the top six values are redrawn.
  do v = next();
  while (v >= limit);
  return static_cast<int>(low + static_cast<int64_t>(v % span));
}

float Random::range(float low, float high) {
  if (high <= low) return low;
  // 24 random bits over [0, 2^24] inclusive, so both ends can come up.
  uint64_t v = next() % ((1ull << 24) + 1);
  return low + (high - low) * (static_cast<float>(v) / static_cast<float>(1ull << 24));
}

}  // namespace engine
