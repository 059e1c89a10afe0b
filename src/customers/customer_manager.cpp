#include "customers/customer_manager.h"
#include "platform/audio/sound_by_name.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "customers/delivered_order.h"
#include "platform/ads/ads.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "state/game_context.h"
#include "state/game_manager.h"

namespace game {

engine::ComponentRef<CustomerManager>& CustomerManager::instance(engine::Engine& engine) {
  return gameContext(engine).customerManager;
}

bool CustomerManager::ispaused(engine::Engine& engine) {
  return engine.clock().timeScale() == 0;
}

void CustomerManager::onCreated() {
  instance(engine()) = this;
}

void CustomerManager::onFirstFrame() {
  timeRemaining = timeToCreateCustomer;
  if (engine::Camera* camera = engine().mainCamera()) camera->aspect = 1.5f;
  // Asked in every case, also when the menu never made a banner: that is the ad service's affair.
  engine().ads().hideBanner(gameContext(engine()).menuBanner);
}

void CustomerManager::onUpdate() {
  spawnStep();
  deliveryStep();
}

void CustomerManager::spawnStep() {
  // Scaled time, so the spawner stands still while the level is paused.
  timeRemaining -= engine().clock().deltaTime();
  if (timeRemaining > 0) return;
  // The overshoot is dropped: the period is a little longer than set, by up to one frame.
  timeRemaining = timeToCreateCustomer;
  CreateCustomer();
}

std::vector<engine::GameObject*> CustomerManager::freeSeats() const {
  std::vector<engine::GameObject*> seats;
  for (const engine::ObjectRef& ref : arrayOfCharacterSeats)
    if (engine::GameObject* seat = ref.get(); seat && seat->childCount() == 0) seats.push_back(seat);
  return seats;
}

void CustomerManager::CreateCustomer() {
  std::vector<engine::GameObject*> seats = freeSeats();
  // No free seat: no draw at all, so the no-repeat memory stays as it was.
  if (seats.empty()) return;
  if (arrayOfCustomers.empty()) {
    warn_(engine().log(), "CustomerManager: arrayOfCustomers is empty; no customer can be seated");
    return;
  }
  // Template first, seat second: the order of the draws is part of a seeded run.
  previousCustomerNumber = GenerateRandomPerson();
  int seatIndex = engine().random().range(0, static_cast<int>(seats.size()));
  engine::GameObject* customerTemplate = arrayOfCustomers[static_cast<size_t>(previousCustomerNumber)].get();
  if (!customerTemplate) {
    warn_(engine().log(), "CustomerManager: customer template " + std::to_string(previousCustomerNumber) +
                              " is missing; no customer seated");
    return;
  }
  seatCopyOf(*customerTemplate, *seats[static_cast<size_t>(seatIndex)]);
}

int CustomerManager::GenerateRandomPerson() {
  int count = static_cast<int>(arrayOfCustomers.size());
  // Consecutive customers look different, but the no-repeat rule needs a second template:
  // with only one it would draw for ever, so that one is simply used again.
  if (count == 1) return 0;
  int drawn;
  do {
    drawn = engine().random().range(0, count);
  } while (drawn == previousCustomerNumber);
  return drawn;
}

void CustomerManager::seatCopyOf(engine::GameObject& customerTemplate, engine::GameObject& seat) {
  engine::GameObject& customer = world().copy(customerTemplate, {.parent = &gameObject()});
  // Each customer its own name, so that log lines and scripts can tell two of one template apart.
  customer.setName(customerTemplate.name() + "_" + std::to_string(++customersCreated_));
  customer.setActive(true);
  customer.setParent(&seat, true);
  customer.setLocalPosition({0, 0, 0});
  // A template stored mirrored is shown unmirrored relative to its seat.
  engine::Vec3 scale = customer.localScale();
  customer.setLocalScale({std::fabs(scale.x), scale.y, scale.z});
  arrayOfGeneratedCharactersInScene.push_back(customer);
  if (!engine::playSoundOf(engine(), "notification"))
    warn_(engine().log(), "CustomerManager: no scene object \"notification\" with an audio source");
}

void CustomerManager::RemovedServedCustomer(engine::ObjectRef temp) {
  auto& list = arrayOfGeneratedCharactersInScene;
  if (auto it = std::find(list.begin(), list.end(), temp); it != list.end()) list.erase(it);
}

int CustomerManager::indexInOrderList(engine::ObjectRef customer) const {
  auto it = std::find(OrderList.begin(), OrderList.end(), customer);
  return it == OrderList.end() ? -1 : static_cast<int>(it - OrderList.begin());
}

void CustomerManager::placeDeliverable(engine::ObjectRef customer, engine::ObjectRef iceCream) {
  int index = indexInOrderList(customer);
  if (index < 0) {
    engine().log().warning("CustomerManager: " + customer.name() +
                           " has no open order; the finished ice cream is not placed for delivery");
    return;
  }
  auto slot = static_cast<size_t>(index);
  if (OrderDeliverList.size() <= slot) OrderDeliverList.resize(slot + 1);
  if (OrderDeliverList[slot] && !(OrderDeliverList[slot] == iceCream))
    engine().log().warning("CustomerManager: " + customer.name() +
                           " already had an ice cream waiting; replaced");
  OrderDeliverList[slot] = iceCream;
  recordChoicesOn(iceCream);
  if (orderAtStations == customer) orderAtStations = {};
  engine().log().info("ice cream ready for " + customer.name());
}

void CustomerManager::recordChoicesOn(engine::ObjectRef iceCream) {
  engine::GameObject* object = iceCream.get();
  // The stations record the choices on the copy; a copy without them gets the choices as they
  // stand now, at the hand-over, which are this ice cream's.
  if (!object || object->get<DeliveredOrder>()) return;
  const GameManager& gm = GameManager::Instance(engine());
  auto& made = object->add<DeliveredOrder>();
  made.cone = gm.ConeItemSelectionForEnd;
  made.layer = gm.LayerItemSelectionForEnd;
  made.topping = gm.TopingItemSelectionForEnd;
  made.chunk = gm.ChunkForEnd;
}

void CustomerManager::removeOrderOf(engine::ObjectRef customer) {
  if (int index = indexInOrderList(customer); index >= 0) {
    OrderList.erase(OrderList.begin() + index);
    if (static_cast<size_t>(index) < OrderDeliverList.size())
      OrderDeliverList.erase(OrderDeliverList.begin() + index);
  }
  StopedAnimsList.erase(std::remove(StopedAnimsList.begin(), StopedAnimsList.end(), customer),
                        StopedAnimsList.end());
  trimUnfinishedTail();
}

void CustomerManager::trimUnfinishedTail() {
  // Padding at the end stands for orders not finished yet; dropping it keeps "no ice cream
  // waits" the same as an empty list, as it is with one order at a time.
  while (!OrderDeliverList.empty() && !OrderDeliverList.back()) OrderDeliverList.pop_back();
}

bool CustomerManager::anIceCreamWaits(engine::ObjectRef besides) const {
  for (const engine::ObjectRef& ref : OrderDeliverList) {
    engine::GameObject* iceCream = ref == besides ? nullptr : ref.get();
    // A delivered ice cream has its collider switched off and sits in its customer's hand.
    auto* collider = iceCream ? iceCream->get<engine::PolygonCollider2D>() : nullptr;
    if (collider && collider->enabled()) return true;
  }
  return false;
}

void CustomerManager::visitRefs(engine::RefVisitor& v) {
  v(arrayOfCustomers);
  v(arrayOfGeneratedCharactersInScene);
  v(arrayOfCharacterSeats);
  v(OrderList);
  v(OrderDeliverList);
  v(StopedAnimsList);
  v(Con);
  v(orderAtStations);
}

}  // namespace game
