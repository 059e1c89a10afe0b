#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/log/warn_once.h"

namespace game {

// The customer spawner of the gameplay scene, on the customer-area camera. Every
// `timeToCreateCustomer` seconds it seats a customer at a free seat, and in the same per-frame
// callback it delivers finished ice creams that the player taps. It owns the order lists.
//
// The order lists are aligned by index: OrderList[k] is a customer whose order was taken,
// OrderDeliverList[k] that customer's finished ice cream (an empty handle while it is not
// finished yet; the list may be shorter than OrderList). StopedAnimsList holds the customers
// who are eating, in delivery order, and is matched by identity, not by index: with several
// orders open, deliveries need not come in the order the orders were taken.
class CustomerManager : public engine::Cloneable<CustomerManager, engine::Behaviour> {
 public:
  // The spawner of the loaded gameplay scene (empty while none is loaded).
  static engine::ComponentRef<CustomerManager>& instance(engine::Engine& engine);
  // The game is paused, so order countdowns stand still: read from the clock's time scale, the
  // one record of the pause.
  static bool ispaused(engine::Engine& engine);

  std::vector<engine::ObjectRef> arrayOfCustomers;  // customer templates
  float timeToCreateCustomer = 2;
  std::vector<engine::ObjectRef> arrayOfGeneratedCharactersInScene;
  std::vector<engine::ObjectRef> arrayOfCharacterSeats;  // a seat is free when it has no child
  std::vector<engine::ObjectRef> OrderList;
  std::vector<engine::ObjectRef> OrderDeliverList;
  std::vector<engine::ObjectRef> StopedAnimsList;
  engine::ObjectRef Con;  // carries CoinsManagement
  // The customer whose order is being prepared at the stations right now; empty when none.
  // Set when an order is taken, cleared by the stations' hand-over and by that order's timeout.
  engine::ObjectRef orderAtStations;

  void onCreated() override;
  void onFirstFrame() override;
  void onUpdate() override;

  // Takes a customer that walked home off the list of customers in the scene.
  void RemovedServedCustomer(engine::ObjectRef temp);

  // Where `customer` stands in OrderList; -1 when its order is not open.
  int indexInOrderList(engine::ObjectRef customer) const;
  // The hand-over: puts the finished ice cream at the customer's index of OrderDeliverList,
  // padding with empty handles, records the choices on it (DeliveredOrder) unless the stations
  // already did, and ends the customer's turn at the stations. A customer without an open
  // order gets nothing placed (a warning says so).
  void placeDeliverable(engine::ObjectRef customer, engine::ObjectRef iceCream);
  // Removes the customer's entries: from OrderList and OrderDeliverList at its index, from
  // StopedAnimsList by identity. Destroys nothing; the caller decides what goes.
  void removeOrderOf(engine::ObjectRef customer);
  // Whether a finished ice cream (other than `besides`) stands in the customer area waiting
  // for its delivery.
  bool anIceCreamWaits(engine::ObjectRef besides = {}) const;

  void visitRefs(engine::RefVisitor& v) override;

 private:
  void spawnStep();
  void CreateCustomer();
  int GenerateRandomPerson();
  std::vector<engine::GameObject*> freeSeats() const;
  void seatCopyOf(engine::GameObject& customerTemplate, engine::GameObject& seat);

  // The delivery (customer_manager_delivery.cpp).
  void deliveryStep();
  void deliverOrder(size_t index);
  void handIceCreamTo(engine::GameObject& customer, engine::GameObject& iceCream);
  int awardFor(size_t index);
  void bookAward(int award, const engine::ObjectRef& customer);
  void trimUnfinishedTail();
  void recordChoicesOn(engine::ObjectRef iceCream);

  float timeRemaining = 0;
  int previousCustomerNumber = -1;
  int customersCreated_ = 0;
  engine::WarnOnce<> warn_;
};

}  // namespace game
