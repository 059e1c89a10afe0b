#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

namespace game {

// The coins the player has, read from the settings store when the label appears (menus show
// it; the gameplay scene keeps its own, live balance).
class BalanceLabel : public engine::Cloneable<BalanceLabel, engine::Behaviour> {
 public:
  engine::ComponentRef<engine::Text> label;

  void onCreated() override;

  void visitRefs(engine::RefVisitor& v) override { v(label); }
};

}  // namespace game
