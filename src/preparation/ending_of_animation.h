#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace game {

// On a served customer; its eating animation calls these as events. At the end the customer
// gives way to a stain and a towel at its spot, and the towel's wipe clears the order.
class EndingOfAnimation : public engine::Cloneable<EndingOfAnimation, engine::Behaviour> {
 public:
  engine::ObjectRef characters;  // the customer
  engine::ObjectRef stainSpot;   // where the stain and the towel appear (the customer's "StainPoint")
  engine::ObjectRef Stain;       // template: a sprite and a collider
  engine::ObjectRef Towel;       // template: tag "towel", sprite, collider, collider1 and Drag

  void DestroyRelevantCharacter();
  void nextanimation();

  void visitRefs(engine::RefVisitor& v) override {
    v(characters);
    v(stainSpot);
    v(Stain);
    v(Towel);
  }
  const engine::MethodTable& methods() const override;
};

}  // namespace game
