#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/log/warn_once.h"

namespace game {

class CustomerManager;

// The countdown of one order, on child 1 of the customer's bubble; disabled until the order is
// taken. Every frame it shortens the bar (its drawn height is the time left); when the bar has
// dropped below zero the order is abandoned: its customer, its waiting ice cream if any, and the
// bubble with this bar go. It stands still while the level is paused.
class IndTimer : public engine::Cloneable<IndTimer, engine::Behaviour> {
 public:
  engine::ObjectRef FillingBar;  // sliced sprite; two levels below the bubble
  engine::ObjectRef customerScene;
  engine::ObjectRef CreameSelectionScene;
  engine::ObjectRef ConeFillingScene;
  bool timerS = false;  // carried

  // Height units per second of scaled time: later levels give more time per order.
  static float shrinkRateFor(int level) { return level <= 16 ? 0.05f : 0.04f; }

  void onUpdate() override;

  void visitRefs(engine::RefVisitor& v) override;

 private:
  void timeout();
  engine::GameObject* bubble() const;
  engine::GameObject* myCustomer() const;
  bool myOrderIsAtTheStations(const CustomerManager* manager, engine::GameObject* customer) const;
  void closeStationsAndReturnView(CustomerManager* manager);
  void abandonOrderOf(engine::GameObject* customer, CustomerManager* manager);
  void enablePanningIfCustomerAreaIsInView();

  engine::WarnOnce<> warn_;
};

}  // namespace game
