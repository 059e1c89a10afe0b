// The delivery half of CustomerManager's per-frame step: a tap on a finished ice cream gives
// it to the customer whose order it is and pays for what matches that customer's order.
#include <algorithm>
#include <string>

#include "customers/customer_controller.h"
#include "customers/customer_handling.h"
#include "customers/customer_manager.h"
#include "customers/delivered_order.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_by_name.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "presentation/award_pop.h"
#include "presentation/camer_movement.h"
#include "state/coins_management.h"
#include "state/game_manager.h"
#include "state/settings_keys.h"

namespace game {

namespace {

constexpr int kCoinsPerMatch = 3;

engine::GameObject* holdingNodeOf(engine::GameObject& customer) {
  auto* controller = customer.get<CustomerController>();
  return controller ? controller->rightHand.get() : nullptr;
}

engine::PolygonCollider2D* tapAreaOf(const engine::ObjectRef& iceCream) {
  engine::GameObject* object = iceCream.get();
  return object ? object->get<engine::PolygonCollider2D>() : nullptr;
}

}  // namespace

void CustomerManager::deliveryStep() {
  const engine::Input& input = engine().input();
  if (!input.pointerPressed() || OrderDeliverList.empty()) return;
  engine::Camera* camera = engine().mainCamera();
  if (!camera) {
    warn_(engine().log(), "CustomerManager: no main camera to turn the tap into a world point");
    return;
  }
  engine::Vec2 p = input.pointerPosition();
  engine::Vec2 point = camera->screenToWorld({p.x, p.y, 0}).xy();
  // Every waiting ice cream under the pointer is delivered, in index order. A delivered one
  // has its collider off and contains no point, so it is never delivered twice.
  for (size_t i = 0; i < OrderDeliverList.size(); ++i)
    if (auto* collider = tapAreaOf(OrderDeliverList[i]); collider && collider->boundsContain(point))
      deliverOrder(i);
}

void CustomerManager::deliverOrder(size_t index) {
  if (index >= OrderList.size()) {
    warn_(engine().log(), "CustomerManager: an ice cream at delivery index " + std::to_string(index) +
                              " has no customer in OrderList; it is not delivered");
    return;
  }
  engine::GameObject* iceCream = OrderDeliverList[index].get();
  engine::ObjectRef customerRef = OrderList[index];
  GameManager& gm = GameManager::Instance(engine());
  gm.p1 = false;
  if (!engine::playSoundOf(engine(), "greet9"))
    warn_(engine().log(), "CustomerManager: no scene object \"greet9\" with an audio source");
  if (engine::GameObject* customer = customerRef.get(); customer && customer->activeSelf()) {
    // The view jumps to the customer (0.001 s, not 0: a tween needs a duration).
    engine().tweens().localMoveX(gameObject(), customer->position().x, 0.001f);
    handIceCreamTo(*customer, *iceCream);
  }
  // With several orders open another ice cream may still wait: p1 keeps saying so.
  if (anIceCreamWaits(OrderDeliverList[index])) gm.p1 = true;
  if (engine::Camera* main = engine().mainCamera())
    if (auto* panning = main->gameObject().get<CamerMovement>()) panning->setEnabled(true);
  bookAward(awardFor(index), customerRef);
}

void CustomerManager::handIceCreamTo(engine::GameObject& customer, engine::GameObject& iceCream) {
  if (engine::GameObject* hand = holdingNodeOf(customer)) {
    iceCream.setParent(hand, true);
    // The ice cream is the hand's only child, so this is "child 0 of the holding node".
    iceCream.setLocalPosition({0, 0, 0});
    iceCream.setLocalEulerAngles({0, 0, 0});
  } else {
    warn_(engine().log(), "CustomerManager: " + customer.name() +
                              " has no hand to hold the ice cream (CustomerController.rightHand)");
  }
  if (auto* collider = iceCream.get<engine::PolygonCollider2D>()) collider->setEnabled(false);
  if (auto* animator = customer.get<engine::Animator>())
    animator->play("eatinganim");
  else
    warn_(engine().log(), "CustomerManager: " + customer.name() + " has no Animator to eat with");
  // The bubble, back on the customer, goes with its countdown bar.
  if (auto* handling = customer.get<CustomerHandling>())
    if (engine::GameObject* bubble = handling->myPopUp.get()) bubble->destroy();
  StopedAnimsList.push_back(customer);
}

int CustomerManager::awardFor(size_t index) {
  engine::Log& log = engine().log();
  GameManager& gm = GameManager::Instance(engine());
  // What this customer ordered, not the last order taken: with several orders open the game
  // state record holds whichever order was taken last.
  OrderKinds ordered{gm.cone, gm.C_layer, gm.Toping, gm.Chunk};
  engine::GameObject* customer = OrderList[index].get();
  if (auto* handling = customer ? customer->get<CustomerHandling>() : nullptr)
    ordered = handling->order();
  else
    warn_(log,
          "CustomerManager: a delivered customer has no CustomerHandling; paid against the last order taken");
  // What went into this ice cream, recorded at the hand-over; the stations' fields may belong
  // to another order by now.
  OrderKinds made{gm.ConeItemSelectionForEnd, gm.LayerItemSelectionForEnd, gm.TopingItemSelectionForEnd,
                  gm.ChunkForEnd};
  engine::GameObject* iceCream = OrderDeliverList[index].get();
  if (auto* recorded = iceCream ? iceCream->get<DeliveredOrder>() : nullptr)
    made = {recorded->cone, recorded->layer, recorded->topping, recorded->chunk};

  int award = 0;
  if (ordered.cone == made.cone) {
    log.info("coneadds");
    award += kCoinsPerMatch;
  }
  if (ordered.layer == made.layer) {
    award += kCoinsPerMatch;
    log.info("layeradds");
  }
  if (ordered.topping == made.topping) {
    award += kCoinsPerMatch;
    log.info("topingadds");
  }
  if (ordered.chunk == made.chunk) {
    award += kCoinsPerMatch;
    log.info("Chunkadds");
  }
  return award;
}

void CustomerManager::bookAward(int award, const engine::ObjectRef& customer) {
  GameManager& gm = GameManager::Instance(engine());
  gm.Manager_GainedCoins += award;
  // Held at the cap: both are far below the int limit, so the sum cannot overflow.
  gm.Coins = std::min(kMaxCoins, gm.Coins + gm.Manager_GainedCoins);
  gm.total_coin += gm.Manager_GainedCoins;
  engine().log().info("delivered " + customer.name() + " award=" + std::to_string(award));
  engine::GameObject* coins = Con.get();
  if (auto* pop = coins ? coins->get<AwardPop>() : nullptr) pop->show(award);
  if (auto* management = coins ? coins->get<CoinsManagement>() : nullptr) {
    management->additionOFCoins();
    return;
  }
  warn_(engine().log(), "CustomerManager: Con carries no CoinsManagement; the balance is not stored");
  // Booked in the record all the same; cleared so that the next delivery does not pay it twice.
  gm.Manager_GainedCoins = 0;
}

}  // namespace game
