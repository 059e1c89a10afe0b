#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

namespace game {

// The coins earned against the target, in the top bar while a level runs ("12 / 30").
class GoalLabel : public engine::Cloneable<GoalLabel, engine::Behaviour> {
 public:
  engine::ComponentRef<engine::Text> label;

  void onUpdate() override;

  void visitRefs(engine::RefVisitor& v) override { v(label); }

 private:
  // The words last made and what they were made from: two numbers in the player's language
  // every frame, for figures that change a few times a level.
  struct Shown {
    int languageGeneration = -1;
    int coins = 0;
    int target = 0;
    std::string words;
  };
  Shown shown_;
};

}  // namespace game
