#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

namespace game {

// The summary on the level-failed panel ("You earned 21 of 30 coins").
class LevelFailedSummary : public engine::Cloneable<LevelFailedSummary, engine::Behaviour> {
 public:
  engine::ComponentRef<engine::Text> label;

  void onCreated() override;

  void visitRefs(engine::RefVisitor& v) override { v(label); }
};

}  // namespace game
