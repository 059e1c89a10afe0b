#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace game {

// Keeps the level-1 pointer at the customers beside a customer still waiting for their order to
// be taken (the one whose pointer spot is nearest the middle of the view), pointing at their
// face: their order bubble is above them. Where nobody waits, it stays where it was.
class CustomerPointer : public engine::Cloneable<CustomerPointer, engine::Behaviour> {
 public:
  engine::ObjectRef Cams;                    // the customer-area camera with the spawner
  engine::Vec3 besideFace{-0.85f, 1.3f, 0};  // from the customer's seat

  void onUpdate() override;

  void visitRefs(engine::RefVisitor& v) override { v(Cams); }
};

}  // namespace game
