#pragma once

#include "customers/order_kinds.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/log/warn_once.h"

namespace game {

class IndTimer;

// The order of one customer: drawn on its first frame within the ranges of the level, shown in
// its bubble, and taken when the player taps the customer. Taking it makes it the current order
// of the game, lists the customer as an open order and sends the view to the cream station.
class CustomerHandling : public engine::Cloneable<CustomerHandling, engine::Behaviour> {
 public:
  engine::ObjectRef CustomerScene;           // the customer area; child 0 is its camera
  engine::ObjectRef CreamSelectionScene;     // the cream station group (carries CreamSelection)
  engine::ObjectRef myPopUp;                 // the order bubble (carries PopUp)
  engine::ComponentRef<IndTimer> countdown;  // the bubble's countdown bar, started when the order is taken

  void onFirstFrame() override;
  void onUpdate() override;

  // Draws the order for the current level (all 0 outside levels 1 to 20).
  void GenerateOrder();

  OrderKinds order() const { return {cone, C_layer, Toping, Chunk}; }
  // A fixed order instead of a drawn one, for scripted runs and tests.
  void setOrder(OrderKinds kinds);

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  void SettingValuesInPopUp();
  bool tappedThisFrame() const;
  void takeOrder();
  void openCreamStation();

  int cone = 0;
  int C_layer = 0;
  int Toping = 0;
  int Chunk = 0;
  engine::WarnOnce<> warn_;
};

}  // namespace game
