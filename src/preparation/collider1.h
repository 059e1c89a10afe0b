#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/log/warn_once.h"

namespace game {

// One behaviour, three roles, told apart by its object. On the mixing bowl ("machine") and on
// the cream layer in the cone ("LayerInCone") it catches the falling pieces tagged "chunks" and
// records the two most recent ones in the game state record, where the mixing fade finds them;
// in the cone the pieces stick. On a towel (tag "towel") it wipes its own stain and, once the
// stain is gone, clears the served customer's order from the customer lists.
class collider1 : public engine::Cloneable<collider1, engine::Behaviour> {
 public:
  static constexpr float kWipeStep = 0.15f;

  engine::ObjectRef destroableObj;  // towel: the served customer
  engine::ObjectRef stain;          // towel: the one stain it wipes

  void onFirstFrame() override { counter = 0; }
  void onContactBegin(engine::Collider2D& other) override;
  void onTriggerEnter(engine::Collider2D& other) override;

  void destroyChar(engine::ObjectRef obj);
  int caught() const { return counter; }

  void visitRefs(engine::RefVisitor& v) override {
    v(destroableObj);
    v(stain);
  }

 private:
  void recordPiece(engine::GameObject& piece);
  void wiped();

  int counter = 0;  // pieces caught; its parity picks the record slot
  engine::WarnOnce<> warn_;
};

}  // namespace game
