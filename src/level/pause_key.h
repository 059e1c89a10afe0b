#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace game {

class TimeManaging;

// The pause key of the keyboard and the back key: pause a running level and continue a paused
// one, as the pause and continue buttons do. Not while the upgrade panel is open over the pause
// panel.
class PauseKey : public engine::Cloneable<PauseKey, engine::Behaviour> {
 public:
  engine::ComponentRef<TimeManaging> level;

  void onUpdate() override;

  void visitRefs(engine::RefVisitor& v) override { v(level); }
};

}  // namespace game
