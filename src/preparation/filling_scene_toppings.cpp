// The topping stage of the filling station and the hand-over of the finished ice cream to the
// customer area (the station's first half is filling_scene.cpp).
#include <algorithm>
#include <string>

#include "customers/customer_area_camera.h"
#include "customers/customer_handling.h"
#include "customers/customer_manager.h"
#include "customers/delivered_order.h"
#include "customers/pop_up.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_by_name.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "preparation/filling_scene.h"
#include "preparation/station_levels.h"
#include "preparation/station_pictures.h"
#include "preparation/station_pointers.h"
#include "presentation/camer_movement.h"
#include "state/game_manager.h"
#include "state/player_choices.h"

namespace game {

void FillingScene::toppingMachineArrives() {
  engine::ComponentRef<FillingScene> self(this);
  engine()
      .tweens()
      .localMoveY(TopingMachine, kWorkingY, 1.0f)
      .setEase(calmerEase(engine().settings(), engine::Ease::OutBounce))
      .onComplete([self] {
        if (FillingScene* station = self.get()) station->openToppingButtons();
      });
}

void FillingScene::openToppingButtons() {
  GameManager& gm = GameManager::Instance(engine());
  int count = toppingButtonsForLevel(gm.lv);
  for (int kind = 1; kind <= count; ++kind) setInteractable(toppingButton(kind), true);
  if (gm.lv <= 4) {
    if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, toppingButton(gm.Toping));
    startAttentionPulse(engine(), toppingButton(1));
  }
}

void FillingScene::BtnForToping(int temp) {
  GameManager::Instance(engine()).TopingItemSelectionForEnd = temp;
  for (int kind = 1; kind <= kKinds; ++kind) setInteractable(toppingButton(kind), false);
  // Only button 1 ever pulses; it keeps the scale it has now.
  engine().tweens().killAll(toppingButton(1));

  engine::ObjectRef piece = entryOf(newchunks, temp, "newchunks", engine().log(), warn_);
  if (engine::GameObject* original = piece.get()) {
    droppedPieces_.erase(std::remove_if(droppedPieces_.begin(), droppedPieces_.end(),
                                        [](const engine::ObjectRef& p) { return !p.alive(); }),
                         droppedPieces_.end());
    for (int n = 0; n < 2; ++n)
      droppedPieces_.push_back(
          world().copy(*original, {nullptr, kToppingDropPosition, engine::Vec3{0, 0, 0}}));
  }

  engine::GameObject* button = CompletionButton.get();
  setButtonEnabled(button, true);
  if (auto* animator = button ? button->get<engine::Animator>() : nullptr) animator->setEnabled(true);
  engine::ComponentRef<FillingScene> self(this);
  engine().tweens().localJump(OrderCompletion, kCompletionLocalTarget, 0.3f, 1, 1.0f).onComplete([self] {
    if (FillingScene* station = self.get()) station->completionArrived();
  });
}

void FillingScene::completionArrived() {
  // A countdown that closed the station meanwhile took this order with it: no bell for it.
  if (!stationOpen()) return;
  if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, CompletionButton.get());
  movePointerTo(engine(), kHintPointer, kCompletionHintPosition);
  showPointer(engine(), kHintPointer);
  engine::playSoundOf(engine(), "bell");
}

void FillingScene::buttonofBg() {
  // A second tap while the machine leaves would hand the same ice cream over twice.
  if (handOverPending_) return;
  handOverPending_ = true;
  if (isTutorialOrder(engine())) hidePointer(engine(), kTutorialPointer);
  engine::ComponentRef<FillingScene> self(this);
  engine()
      .tweens()
      .localMoveY(TopingMachine, kExitY, 0.1f)
      .setEase(calmerEase(engine().settings(), engine::Ease::OutBounce))
      .onComplete([self] {
        if (FillingScene* station = self.get()) station->handOver();
      });
}

engine::ObjectRef FillingScene::makeDeliverable() {
  engine::GameObject* original = ConeBack.get();
  if (!original) {
    warn_(engine().log(), "FillingScene: no ConeBack to hand over");
    return {};
  }
  engine::GameObject& copy =
      world().copy(*original, {CustomerSide.get(), kDeliverablePosition, engine::Vec3{0, 0, 0}});
  copy.setLocalScale({kDeliverableScale, kDeliverableScale, kDeliverableScale});
  float half = kDeliverableTapSide * 0.5f / kDeliverableScale;  // in the copy's own, scaled units
  copy.add<engine::PolygonCollider2D>().points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
  // What went into this ice cream travels with it: by the time it is delivered the stations may
  // be making another customer's order.
  const GameManager& gm = GameManager::Instance(engine());
  auto& made = copy.add<DeliveredOrder>();
  made.cone = gm.ConeItemSelectionForEnd;
  made.layer = gm.LayerItemSelectionForEnd;
  made.topping = gm.TopingItemSelectionForEnd;
  made.chunk = gm.ChunkForEnd;
  return copy;
}

bool FillingScene::orderIsGone(const CustomerManager& manager, const engine::ObjectRef& customer) {
  // A handle never set stands for the order next in line, which must exist.
  if (customer == engine::ObjectRef()) return manager.OrderDeliverList.size() >= manager.OrderList.size();
  const engine::GameObject* who = customer.get();
  return !who || who->destroyPending() || manager.indexInOrderList(customer) < 0;
}

void FillingScene::registerDeliverable(const engine::ObjectRef& iceCream) {
  CustomerManager* manager = customerManagerOf(engine(), CustomerSide.get());
  if (!manager) {
    warn_(engine().log(),
          "FillingScene: no CustomerManager in the customer area; the ice cream is not listed");
    return;
  }
  // The ice cream belongs to the customer whose order was at the stations, wherever that
  // customer stands in the list: with several orders open the last entry may be another's.
  engine::ObjectRef customer = manager->orderAtStations;
  manager->orderAtStations = {};
  if (orderIsGone(*manager, customer)) {
    // The level ended (or the countdown ran out) during the machine's last move: the ice cream
    // has no order behind it, and listing it would pair it with someone else's.
    engine().log().info("the order of the finished ice cream is gone; it is not handed over");
    iceCream.destroy();
    return;
  }
  if (!customer) {
    manager->OrderDeliverList.push_back(iceCream);
    auto index = manager->OrderDeliverList.size() - 1;
    customer = manager->OrderList[index];
    engine().log().info("ice cream ready for " + customer.name());
  } else {
    // Says "ice cream ready for <name>" itself.
    manager->placeDeliverable(customer, iceCream);
  }
  engine::GameObject* who = customer.get();
  if (!who) {
    warn_(engine().log(), "FillingScene: the finished ice cream has no customer in the order list");
    return;
  }
  auto* handling = who->get<CustomerHandling>();
  engine::GameObject* bubble = handling ? handling->myPopUp.get() : nullptr;
  if (auto* popUp = bubble ? bubble->get<PopUp>() : nullptr)
    popUp->resetmyPopUp();
  else
    warn_(engine().log(), "FillingScene: " + who->name() + " has no order bubble to put back");
}

void FillingScene::handOver() {
  handOverPending_ = false;
  // Closed by the order's countdown during the machine's last move: the order is gone.
  if (!stationOpen()) return;
  engine::stopSoundOf(engine(), "bell");
  hidePointer(engine(), kHintPointer);
  engine::GameObject* button = CompletionButton.get();
  if (auto* animator = button ? button->get<engine::Animator>() : nullptr) animator->setEnabled(false);
  setButtonEnabled(button, false);

  engine::ObjectRef iceCream = makeDeliverable();
  GameManager::Instance(engine()).p1 = true;
  engine::GameObject* camera = customerCamera();
  if (!camera) warn_(engine().log(), "FillingScene: CustomerSide has no camera as child 0");
  setCustomerCameraIsMain(camera, true);
  FillingSide.setActive(false);
  if (iceCream) registerDeliverable(iceCream);

  // Back in the customer area, but the view stays put until the ice cream is delivered.
  if (engine::Camera* main = engine().mainCamera())
    if (auto* panning = main->gameObject().get<CamerMovement>()) panning->setEnabled(false);
  if (engine::GameObject* rainbow = world().find("RainBowParticles1"))
    if (auto* emitter = rainbow->get<engine::ParticleEmitter>()) emitter->play();
  if (camera) engine().tweens().localMoveX(camera, kCustomerCameraRightX, 0.1f);
}

}  // namespace game
