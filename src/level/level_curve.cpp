#include "level/level_curve.h"

#include <algorithm>

namespace game {

LevelTuning levelTuning(int level) {
  level = std::clamp(level, 1, kLevelCount);
  LevelTuning t;
  // A first sketch: more time and a higher target as the order ranges widen.
  t.timer = 150.0f + 6.0f * static_cast<float>(level - 1);
  t.customer = 2 + level / 4;
  t.NumberOfItems = 2 + level / 3;
  t.NumberOfCoins = 20 + 8 * (level - 1);
  return t;
}

}  // namespace game
