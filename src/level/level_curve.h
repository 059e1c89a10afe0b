#pragma once

#include "state/game_ids.h"

namespace game {

// The tuning of one level as its level button carries it (see managing.h).
struct LevelTuning {
  float timer = 0;        // playing time in seconds
  int customer = 0;       // perfect orders a player needs to serve to reach the target
  int NumberOfItems = 0;  // kinds on offer across cone, cream, chunk and topping
  int NumberOfCoins = 0;  // coin target
};

// What a delivery pays: 3 coins for each of the four attributes that match the order.
inline constexpr int kCoinsPerMatch = 3;
inline constexpr int kCoinsPerPerfectOrder = 4 * kCoinsPerMatch;

// The level curve, levels 1 to kLevelCount (others are clamped into range).
//
// The design: the coin target grows by two matches a level, from 30 coins (two and a half
// perfect orders) to 144 (twelve). A good player needs about 20 s for an order while customers
// choose among few kinds, and up to 25 s once every kind is on offer (more to read, more
// buttons to find). The level time is set so that such a player, earning the target, has 55 %
// of it to spare on level 1 (a first-timer learns the stall there) and 15 % on level 20. Levels
// last from 2 to 6 minutes and the pace rises from 1.25 to 2 orders a minute: early levels
// forgive slow hands and wrong attributes, late ones want nearly every order right.
LevelTuning levelTuning(int level);

// Kinds a customer may choose from at this level, summed over the four attributes (7 on
// level 1, 24 once all six kinds of everything are on offer).
int kindsOnOffer(int level);
// The seconds a good player takes for one order at this level.
float goodPlayerSecondsPerOrder(int level);
// Seconds from the level start until the first customer can be served.
inline constexpr float kFirstOrderDelay = 4;

}  // namespace game
