#pragma once

namespace game {

// The tuning of one level as its level button carries it (see managing.h).
struct LevelTuning {
  float timer = 0;        // playing time in seconds
  int customer = 0;
  int NumberOfItems = 0;
  int NumberOfCoins = 0;  // coin target
};

inline constexpr int kLevelCount = 20;

// The level curve, levels 1 to kLevelCount (others are clamped into range).
LevelTuning levelTuning(int level);

}  // namespace game
