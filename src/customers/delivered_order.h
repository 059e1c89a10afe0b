#pragma once

#include "platform/core/component.h"

namespace game {

// What went into one finished ice cream, recorded on its deliverable copy at the hand-over.
// The delivery pays for the order of the customer who receives the ice cream against these
// choices, not against whatever the stations hold by then: another order may have been taken
// and partly made while this one waited.
class DeliveredOrder : public engine::Cloneable<DeliveredOrder> {
 public:
  int cone = 0;
  int layer = 0;
  int topping = 0;
  int chunk = 0;
};

}  // namespace game
