#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class TimeManaging;

// The stars of a won level: the more of the level time was left, the more of them are full.
// Picked when the level-complete panel first shows; the stars' animation pops them in.
class LevelStars : public engine::Cloneable<LevelStars, engine::Behaviour> {
 public:
  // Shares of the level time left that earn a second and a third star.
  static constexpr float kSecondStarShare = 0.10f;
  static constexpr float kThirdStarShare = 0.25f;

  engine::ComponentRef<TimeManaging> level;
  std::vector<engine::ComponentRef<engine::Image>> stars;  // left to right
  engine::Sprite full;
  engine::Sprite empty;
  engine::ComponentRef<engine::Text> earned;  // "+36 coins"

  void onCreated() override;

  // 1 to 3.
  static int starsFor(float timeLeft, float levelTime);

  void visitRefs(engine::RefVisitor& v) override {
    v(level);
    v(stars);
    v(earned);
  }
};

}  // namespace game
