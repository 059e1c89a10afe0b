#include "customers/ind_timer.h"
#include "customers/customer_area_camera.h"
#include "platform/audio/sound_by_name.h"
#include "presentation/pointer_tint.h"

#include "customers/angry_leave.h"
#include "customers/customer_manager.h"
#include "customers/pop_up.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/camer_movement.h"
#include "state/game_manager.h"

namespace game {

void IndTimer::onUpdate() {
  // Scaled time stands still while paused; so must a bar that is already through.
  if (CustomerManager::ispaused(engine())) return;
  engine::GameObject* barObject = FillingBar.get();
  auto* bar = barObject ? barObject->get<engine::SpriteRenderer>() : nullptr;
  if (!bar) {
    warn_(engine().log(), "IndTimer: FillingBar has no sprite; the countdown cannot run");
    return;
  }
  if (bar->drawMode == engine::DrawMode::Simple)
    warn_(engine().log(), "IndTimer: FillingBar should be drawn sliced, or its shrinking height is not seen");
  float height = bar->size.y;
  if (height >= 0) {
    // A bar can end slightly below 0; the timeout comes on the next frame.
    float shrink = shrinkRateFor(GameManager::Instance(engine()).lv) * engine().clock().deltaTime();
    bar->size = {bar->size.x, height - shrink};
    // The bar is drawn from its centre: moving it down by half of what it lost keeps its
    // bottom end in place, so it drains from the top.
    engine::Vec3 at = barObject->localPosition();
    barObject->setLocalPosition({at.x, at.y - shrink * 0.5f * barObject->localScale().y, at.z});
    return;
  }
  timeout();
}

engine::GameObject* IndTimer::bubble() const {
  engine::GameObject* bar = FillingBar.get();
  engine::GameObject* holder = bar ? bar->parent() : nullptr;
  if (engine::GameObject* found = holder ? holder->parent() : nullptr) return found;
  // This behaviour sits on the bubble's child 1, so its parent is the bubble too.
  return gameObject().parent();
}

engine::GameObject* IndTimer::myCustomer() const {
  engine::GameObject* myBubble = bubble();
  if (!myBubble) return nullptr;
  // While the order is at the stations the bubble is detached: only PopUp remembers whose it is.
  if (auto* popUp = myBubble->get<PopUp>(); popUp && popUp->MyParent) return popUp->MyParent.get();
  return myBubble->parent();
}

bool IndTimer::myOrderIsAtTheStations(const CustomerManager* manager, engine::GameObject* customer) const {
  bool stationsOpen = CreameSelectionScene.activeSelf() || ConeFillingScene.activeSelf();
  if (!manager || !manager->orderAtStations) return stationsOpen;
  return customer && manager->orderAtStations == engine::ObjectRef(customer);
}

void IndTimer::timeout() {
  CustomerManager* manager = customerManagerOf(engine(), customerScene.get());
  engine::GameObject* customer = myCustomer();
  // Another order being prepared right now must not lose its stations, sounds or camera to an
  // older order running out: the stations are closed only for the order that is at them.
  bool atStations = myOrderIsAtTheStations(manager, customer);
  if (atStations) {
    engine::stopSoundOf(engine(), "bell");
    engine::stopSoundOf(engine(), "Grinder");
    engine::stopSoundOf(engine(), "ticktick");
  }
  if (!CreameSelectionScene.activeSelf() && !ConeFillingScene.activeSelf() && !customerScene.activeSelf())
    return;
  if (atStations) closeStationsAndReturnView(manager);
  if (customer && manager && manager->indexInOrderList(customer) >= 0)
    showAngryLeave(engine(), *customer, atStations);
  if (engine::GameObject* myBubble = bubble()) myBubble->destroy();
  abandonOrderOf(customer, manager);
  enablePanningIfCustomerAreaIsInView();
  // Runs once even if the scene gave no bubble to destroy with this behaviour.
  setEnabled(false);
}

void IndTimer::closeStationsAndReturnView(CustomerManager* manager) {
  setPointerVisible(engine(), "indication", false);
  CreameSelectionScene.setActive(false);
  ConeFillingScene.setActive(false);
  if (engine::GameObject* camera = customerAreaCamera(customerScene.get()))
    setCustomerCameraIsMain(camera, true);
  else
    warn_(engine().log(), "IndTimer: customerScene has no camera as child 0");
  if (manager) manager->orderAtStations = {};
}

void IndTimer::abandonOrderOf(engine::GameObject* customer, CustomerManager* manager) {
  if (!customer || !manager) return;
  int index = manager->indexInOrderList(customer);
  // Not listed: nothing of this order is left to abandon but the bubble.
  if (index < 0) return;
  auto slot = static_cast<size_t>(index);
  engine::ObjectRef iceCream =
      slot < manager->OrderDeliverList.size() ? manager->OrderDeliverList[slot] : engine::ObjectRef();
  bool iceCreamThrownAway = iceCream.alive();
  engine().log().info("order timed out " + customer->name());
  customer->destroy();
  iceCream.destroy();
  manager->removeOrderOf(customer);
  // p1 means "an ice cream waits": left standing after the last waiting one was thrown away it
  // would claim an ice cream that is not there. It drops exactly when the last one goes.
  if (iceCreamThrownAway && !manager->anIceCreamWaits()) GameManager::Instance(engine()).p1 = false;
}

void IndTimer::enablePanningIfCustomerAreaIsInView() {
  engine::Camera* main = engine().mainCamera();
  engine::GameObject* customerCamera = customerAreaCamera(customerScene.get());
  // Only the customer-area camera pans; while another order is at the stations the main camera
  // is theirs and the customer area's panning stays off until that order comes back.
  if (!main || &main->gameObject() != customerCamera) return;
  if (auto* panning = customerCamera->get<CamerMovement>()) panning->setEnabled(true);
}

void IndTimer::visitRefs(engine::RefVisitor& v) {
  v(FillingBar);
  v(customerScene);
  v(CreameSelectionScene);
  v(ConeFillingScene);
}

}  // namespace game
