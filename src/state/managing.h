#pragma once

#include "platform/core/behaviour.h"

namespace game {

// The tuning of one level, on its level button; the level selection copies it into the game
// state record when the button is pressed.
class managing : public engine::Cloneable<managing, engine::Behaviour> {
 public:
  float timer = 0;  // the level's playing time in seconds
  int customer = 0;
  int NumberOfItems = 0;
  int NumberOfCoins = 0;  // the level's coin target
};

}  // namespace game
