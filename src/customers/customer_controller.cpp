/*
 * Moves a customer through a visit, driven by its state: Serving starts the walk to the table, and
 * arriving there puts the box on the desk; beingServed takes the box in hand, starts the walk home
 * and reports to the spawner. The walks are tweens that finish long after the call that began
 * them, so their callbacks hold references and check them. A missing part gives a warning and
 * skips its own step, while the rest of the visit goes on.
 */
#include "customers/customer_controller.h"

#include <string>

#include "customers/customer_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace game {

void CustomerController::onCreated() {
  myAnimator = gameObject().get<engine::Animator>();
}

void CustomerController::onFirstFrame() {
  SetRandomTexture();
}

// There is no test for a change, so setting the same state twice runs its action twice. Queue is
// only stored.
void CustomerController::setMyCurrentState(CustomerStates state) {
  currentState = state;
  if (state == CustomerStates::Serving) GoToTableFront();
  if (currentState == CustomerStates::beingServed) SendCharacterToHome();
}

void CustomerController::setMyCurrentStateNumber(int state) {
  // Checked before the cast, because this number arrives through the method table and might match
  // no state.
  if (state < 0 || state > 2) {
    engine().log().warning("CustomerController: no customer state " + std::to_string(state) +
                           " (0 Queue, 1 Serving, 2 beingServed); state kept");
    return;
  }
  setMyCurrentState(static_cast<CustomerStates>(state));
}

void CustomerController::SetRandomTexture() {
  if (arrayOfCustomerTextures.empty()) {
    warn_(engine().log(), "CustomerController: arrayOfCustomerTextures is empty; the skin stays as it is");
    return;
  }
  // The result is used directly as an index, so the upper end must be left out: four skins give 0
  // to 3.
  int drawn = engine().random().range(0, static_cast<int>(arrayOfCustomerTextures.size()));
  const engine::Material& skin = arrayOfCustomerTextures[static_cast<size_t>(drawn)];
  std::vector<engine::SpriteRenderer*> renderers;
  gameObject().collectInChildren(renderers);
  // One skin for the whole figure: every skinned part shares it.
  for (engine::SpriteRenderer* renderer : renderers)
    if (renderer->skinned) renderer->material = skin;
}

void CustomerController::playState(const char* state) {
  if (engine::Animator* animator = myAnimator.get())
    animator->play(state);
  else
    warn_(engine().log(), "CustomerController: " + gameObject().name() + " has no Animator");
}

void CustomerController::GoToTableFront() {
  if (engine::AudioSource* footsteps = walkingSound.get()) footsteps->play();
  playState("WalkingWithClothes");
  // The tween may outlast the customer, so the callback goes through a reference instead of a bare
  // this.
  engine::ComponentRef<CustomerController> self(this);
  engine().tweens().moveTo(gameObject(), desPos, kWalkSeconds).onComplete([self] {
    if (CustomerController* controller = self.get()) controller->arriveAtTable();
  });
}

void CustomerController::arriveAtTable() {
  playState("Idle");
  if (engine::AudioSource* footsteps = walkingSound.get()) footsteps->stop();
  // Arriving leaves currentState at Serving; the next state has to be set from outside.
  GenerateARandomOrder();
}

void CustomerController::GenerateARandomOrder() {
  engine::GameObject* box = myBucket.get();
  engine::GameObject* desk = DeskPoint.get();
  if (!box || !desk) {
    warn_(engine().log(), "CustomerController: myBucket or DeskPoint is missing; the box is not put down");
    return;
  }
  // The parent comes first, because the zeros below are measured from it and put the box exactly
  // on the desk point.
  box->setParent(desk, true);
  box->setLocalPosition({0, 0, 0});
  box->setLocalEulerAngles({0, 0, 0});
}

void CustomerController::PickUpTheBox() {
  engine::GameObject* box = myBucket.get();
  engine::GameObject* hand = rightHand.get();
  if (!box || !hand) {
    warn_(engine().log(), "CustomerController: myBucket or rightHand is missing; the box is not picked up");
    return;
  }
  // As on the desk, the hand must be the parent before the local position and rotation are set,
  // since both are offsets from the hand.
  box->setParent(hand, true);
  box->setLocalPosition(bucketPositionInHand);
  box->setLocalEulerAngles(bucketRotationInHand);
}

void CustomerController::SendCharacterToHome() {
  // The box is in the hand before the turn and the walk, so it travels with the customer.
  PickUpTheBox();
  // Entry 2 is the facing for the walk home. With fewer than three entries the customer still
  // walks, facing as before.
  if (arrayOfRotation.size() > 2)
    gameObject().setEulerAngles(arrayOfRotation[2]);
  else
    warn_(engine().log(), "CustomerController: arrayOfRotation needs 3 entries for the walk home");
  if (engine::GameObject* home = HomePoint.get()) {
    engine::ComponentRef<CustomerController> self(this);
    engine::ObjectRef customer = gameObject();
    // The target is read now, but the walking animation waits for onStart, so the customer does
    // not walk on the spot during the delay. At the end the object is deactivated, not destroyed.
    engine()
        .tweens()
        .moveTo(customer, home->position(), kWalkSeconds)
        .setDelay(kHomeDelaySeconds)
        .onStart([self] {
          if (CustomerController* controller = self.get()) controller->playState("WalkingWithClothes");
        })
        .onComplete([customer] { customer.setActive(false); });
  } else {
    // Without a home there is no walk and no deactivation, yet the spawner is still told below.
    warn_(engine().log(), "CustomerController: HomePoint is missing; the customer stays where it is");
  }
  // At once, not at the end of the walk: a customer on its way home is no longer in the scene's count.
  if (CustomerManager* spawner = CustomerManager::instance(engine()).get())
    spawner->RemovedServedCustomer(gameObject());
}

void CustomerController::visitRefs(engine::RefVisitor& v) {
  v(DeskPoint);
  v(endDeskPoint);
  v(HomePoint);
  v(rightHand);
  v(myBucket);
  v(walkingSound);
  v(myAnimator);
}

const engine::MethodTable& CustomerController::methods() const {
  // Built once and shared by all customers. Setting "myCurrentState" by name goes through the
  // range check, not straight to the state.
  static const auto table = engine::MethodTable()
                                .add("SendCharacterToHome", &CustomerController::SendCharacterToHome)
                                .add("SetRandomTexture", &CustomerController::SetRandomTexture)
                                .add("myCurrentState", &CustomerController::setMyCurrentStateNumber);
  return table;
}

}  // namespace game
