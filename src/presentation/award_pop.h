#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace game {

// What a delivery paid, shown where the coins go: a "+12" that pops up under the coin balance,
// rises and fades away. A delivery that paid nothing shows nothing.
class AwardPop : public engine::Cloneable<AwardPop, engine::Behaviour> {
 public:
  static constexpr float kRise = 60;       // reference pixels
  static constexpr float kSeconds = 1.4f;  // from the pop to the last of the fade
  static constexpr float kFadeSeconds = 0.6f;

  engine::ComponentRef<engine::Text> label;  // hidden between awards
  engine::Vec2 start{0, 0};                  // the label's local position when it pops

  void show(int award);

  void visitRefs(engine::RefVisitor& v) override { v(label); }
};

}  // namespace game
