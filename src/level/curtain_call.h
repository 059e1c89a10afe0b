#pragma once

#include "platform/core/behaviour.h"

namespace game {

class CustomerManager;

// The counter as it stood when the level was won, kept in sight while the win panel comes in.
// The level end removes every customer at once, with their orders, which cut off the customer
// who had just been served. So each customer leaves a stand-in: its pictures only (nothing to
// tap, in no list, running nothing of a customer's), where it was. The one served last goes on
// eating, bounces and waves, then goes; waiting ones go on breathing; the rest hold still.
class CurtainCall : public engine::Cloneable<CurtainCall, engine::Behaviour> {
 public:
  // Called by the animator's events at the end of eating and of the wave.
  void nextanimation();
  void DestroyRelevantCharacter();
  const engine::MethodTable& methods() const override;

  // Before the level end destroys the spawner's customers.
  static void standInFor(const CustomerManager& spawner);
};

}  // namespace game
