#include <gtest/gtest.h>

#include <cmath>

#include "level/level_curve.h"
#include "state/game_ids.h"

namespace {

using game::kLevelCount;
using game::levelTuning;

// How much of the level time a player who serves perfect orders at the good pace has left when
// the target is reached (whole orders only: the last one is finished too).
float spareShareOfAGoodPlayer(int level) {
  game::LevelTuning t = levelTuning(level);
  int orders = (t.NumberOfCoins + game::kCoinsPerPerfectOrder - 1) / game::kCoinsPerPerfectOrder;
  float needed = game::kFirstOrderDelay + static_cast<float>(orders) * game::goodPlayerSecondsPerOrder(level);
  return 1.0f - needed / t.timer;
}

TEST(LevelCurve, AGoodPlayerWinsEveryLevelWithTimeToSpare) {
  for (int level = 1; level <= kLevelCount; ++level) {
    float spare = spareShareOfAGoodPlayer(level);
    EXPECT_GE(spare, 0.10f) << "level " << level;
    EXPECT_LE(spare, 0.60f) << "level " << level;
  }
}

TEST(LevelCurve, LaterLevelsLeaveLessSlackThanEarlierOnes) {
  for (int level = 1; level + 2 <= kLevelCount; level += 2)
    EXPECT_GT(spareShareOfAGoodPlayer(level), spareShareOfAGoodPlayer(level + 2) - 0.02f)
        << "level " << level;
  EXPECT_GT(spareShareOfAGoodPlayer(1), spareShareOfAGoodPlayer(kLevelCount) + 0.25f);
}

TEST(LevelCurve, TargetsAndTimesGrowAndTheTargetIsAWholeNumberOfMatches) {
  for (int level = 1; level <= kLevelCount; ++level) {
    game::LevelTuning t = levelTuning(level);
    EXPECT_EQ(t.NumberOfCoins % game::kCoinsPerMatch, 0) << "level " << level;
    EXPECT_GT(t.timer, 0);
    EXPECT_EQ(t.customer * game::kCoinsPerPerfectOrder >= t.NumberOfCoins, true);
    if (level == 1) continue;
    game::LevelTuning before = levelTuning(level - 1);
    EXPECT_GT(t.NumberOfCoins, before.NumberOfCoins) << "level " << level;
    EXPECT_GT(t.timer, before.timer) << "level " << level;
    // The pace asked for rises: more coins per minute of level time.
    EXPECT_GT(t.NumberOfCoins / t.timer, before.NumberOfCoins / before.timer - 1e-4f) << "level " << level;
  }
}

TEST(LevelCurve, KindsOnOfferFollowTheWideningOrderRanges) {
  EXPECT_EQ(game::kindsOnOffer(1), 7);  // 2 cones, 2 creams, 2 chunks, 1 topping
  EXPECT_EQ(game::kindsOnOffer(17), 23);
  EXPECT_EQ(game::kindsOnOffer(18), 23);
  EXPECT_EQ(game::kindsOnOffer(19), 24);
  EXPECT_EQ(game::kindsOnOffer(20), 24);
  for (int level = 1; level <= kLevelCount; ++level)
    EXPECT_EQ(levelTuning(level).NumberOfItems, game::kindsOnOffer(level));
}

TEST(LevelCurve, LevelsOutsideTheRangeTakeTheNearestOne) {
  EXPECT_EQ(levelTuning(0).NumberOfCoins, levelTuning(1).NumberOfCoins);
  EXPECT_EQ(levelTuning(99).NumberOfCoins, levelTuning(kLevelCount).NumberOfCoins);
}

}  // namespace
