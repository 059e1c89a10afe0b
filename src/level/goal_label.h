#pragma once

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
};

}  // namespace game
