#include "level/level_curve.h"

#include <algorithm>
#include <cmath>

#include "state/game_ids.h"

namespace game {

namespace {
constexpr int kFirstLevelCoins = 30;
constexpr int kCoinsAddedPerLevel = 2 * kCoinsPerMatch;
constexpr float kFastestOrderSeconds = 20;  // few kinds on offer
constexpr float kSlowestOrderSeconds = 25;  // every kind on offer
constexpr float kFirstLevelSpareShare = 0.55f;
constexpr float kLastLevelSpareShare = 0.15f;
constexpr float kTimeStep = 5;  // level times are whole multiples of this
constexpr int kFewestKinds = 7;
constexpr int kMostKinds = 24;

int clampLevel(int level) {
  return std::clamp(level, 1, kLevelCount);
}

float progress(int level) {
  return static_cast<float>(clampLevel(level) - 1) / (kLevelCount - 1);
}
}  // namespace

int kindsOnOffer(int level) {
  level = clampLevel(level);
  // Level 1 offers 2 cones, 2 creams, 2 chunks and 1 topping; each level up to 17 adds one
  // kind, level 19 the last topping, and levels 18 and 20 repeat the one before.
  if (level <= 17) return kFewestKinds + (level - 1);
  return level <= 18 ? kMostKinds - 1 : kMostKinds;
}

float goodPlayerSecondsPerOrder(int level) {
  float share = static_cast<float>(kindsOnOffer(level) - kFewestKinds) / (kMostKinds - kFewestKinds);
  return kFastestOrderSeconds + share * (kSlowestOrderSeconds - kFastestOrderSeconds);
}

LevelTuning levelTuning(int level) {
  level = clampLevel(level);
  LevelTuning t;
  t.NumberOfCoins = kFirstLevelCoins + kCoinsAddedPerLevel * (level - 1);
  float orders = static_cast<float>(t.NumberOfCoins) / kCoinsPerPerfectOrder;
  float spare = kFirstLevelSpareShare + progress(level) * (kLastLevelSpareShare - kFirstLevelSpareShare);
  float needed = kFirstOrderDelay + orders * goodPlayerSecondsPerOrder(level);
  t.timer = kTimeStep * std::round(needed / (1.0f - spare) / kTimeStep);
  t.customer = (t.NumberOfCoins + kCoinsPerPerfectOrder - 1) / kCoinsPerPerfectOrder;
  t.NumberOfItems = kindsOnOffer(level);
  return t;
}

}  // namespace game
