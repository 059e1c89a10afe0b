/*
 * Gives a customer a random order within its level's limits, shows it in the bubble, and waits for
 * a tap that turns it into the open order. The first frame draws the order and then fills the
 * bubble; after that each frame only tests for a tap. A tap lists the customer with the manager,
 * switches the view, copies the order into the game state, starts the countdown and opens the
 * cream station. The order also stays on the customer, because the delivery is paid against it.
 */
#include "customers/customer_handling.h"
#include "customers/customer_area_camera.h"

#include <array>
#include <string>

#include "customers/customer_manager.h"
#include "customers/ind_timer.h"
#include "customers/pop_up.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "state/game_manager.h"

namespace game {

namespace {

// Highest kind a customer may order, per level 1 to 20. Level 1 allows 2, 2, 2 and 1 kinds;
// each later level up to 17 adds one kind in the rotation cone, cream layer, chunk, topping;
// 18 repeats 17, 19 adds the sixth topping, 20 repeats 19.
struct OrderBounds {
  // Chunk stands before topping here, while OrderKinds and the bubble's Setter take topping first,
  // so match these by name and not by position.
  int cone, layer, chunk, topping;
};
constexpr std::array<OrderBounds, 20> kBoundsByLevel = {{
    {2, 2, 2, 1}, {3, 2, 2, 1}, {3, 3, 2, 1}, {3, 3, 3, 1}, {3, 3, 3, 2},  // levels 1-5
    {4, 3, 3, 2}, {4, 4, 3, 2}, {4, 4, 4, 2}, {4, 4, 4, 3}, {5, 4, 4, 3},  // levels 6-10
    {5, 5, 4, 3}, {5, 5, 5, 3}, {5, 5, 5, 4}, {6, 5, 5, 4}, {6, 6, 5, 4},  // levels 11-15
    {6, 6, 6, 4}, {6, 6, 6, 5}, {6, 6, 6, 5}, {6, 6, 6, 6}, {6, 6, 6, 6},  // levels 16-20
}};

}  // namespace

void CustomerHandling::onFirstFrame() {
  // The draw must come first, as the bubble is given plain numbers and does not follow later
  // changes. It also replaces an order set before the first frame when the level is 1 to 20.
  GenerateOrder();
  SettingValuesInPopUp();
}

void CustomerHandling::GenerateOrder() {
  int level = GameManager::Instance(engine()).lv;
  // Leaves before any draw, so the order keeps its earlier values and the random sequence does not
  // advance.
  if (level < 1 || level > 20) return;
  // Level 7 reads entry 6, {4, 4, 3, 2}: cone and cream layer are drawn from 1 to 4, chunk from 1
  // to 3, topping from 1 to 2. The upper bound of range is exclusive, hence the + 1 in each draw.
  const OrderBounds& bounds = kBoundsByLevel[static_cast<size_t>(level - 1)];
  engine::Random& random = engine().random();
  // This order of draws (cone, cream layer, chunk, topping) is part of a seeded run.
  cone = random.range(1, bounds.cone + 1);
  C_layer = random.range(1, bounds.layer + 1);
  Chunk = random.range(1, bounds.chunk + 1);
  Toping = random.range(1, bounds.topping + 1);
}

// Changes the fields alone; a bubble that is already filled keeps showing the earlier order.
void CustomerHandling::setOrder(OrderKinds kinds) {
  cone = kinds.cone;
  C_layer = kinds.layer;
  Toping = kinds.topping;
  Chunk = kinds.chunk;
}

void CustomerHandling::SettingValuesInPopUp() {
  engine::GameObject* bubble = myPopUp.get();
  auto* popUp = bubble ? bubble->get<PopUp>() : nullptr;
  if (!popUp) {
    warn_(engine().log(), "CustomerHandling: " + gameObject().name() + " has no bubble with a PopUp");
    return;
  }
  popUp->Setter(cone, C_layer, Toping, Chunk);
}

void CustomerHandling::onUpdate() {
  if (tappedThisFrame()) takeOrder();
}

bool CustomerHandling::tappedThisFrame() const {
  // Exactly 1: no order is taken while the game is paused (time scale 0).
  if (engine().clock().timeScale() != 1.0f) return false;
  const engine::Input& input = engine().input();
  if (!input.pointerPressed()) return false;
  engine::Camera* camera = engine().mainCamera();
  auto* collider = gameObject().get<engine::BoxCollider2D>();
  // Without a camera or a collider the press cannot be located, so it counts as no tap.
  if (!camera || !collider) return false;
  engine::Vec2 p = input.pointerPosition();
  // A disabled collider (order already taken) contains no point.
  return collider->boundsContain(camera->screenToWorld({p.x, p.y, 0}).xy());
}

void CustomerHandling::takeOrder() {
  engine::GameObject& self = gameObject();
  engine::Log& log = engine().log();
  // Switching the collider off makes this a one-time step: later taps miss the customer, so it
  // cannot enter OrderList twice.
  if (auto* collider = self.get<engine::BoxCollider2D>()) collider->setEnabled(false);

  engine::GameObject* area = CustomerScene.get();
  if (CustomerManager* manager = customerManagerOf(engine(), area)) {
    manager->OrderList.push_back(self);
    manager->orderAtStations = self;
  } else {
    warn_(log, "CustomerHandling: no CustomerManager on the customer-area camera; the order is not listed");
  }
  if (engine::GameObject* camera = customerAreaCamera(area))
    setCustomerCameraIsMain(camera, false);
  else
    warn_(log, "CustomerHandling: CustomerScene has no camera as child 0");
  CreamSelectionScene.setActive(true);

  GameManager& gm = GameManager::Instance(engine());
  // The game state holds one order, so the next customer tapped overwrites these four values. The
  // delivery therefore reads order() from the customer and falls back on these only when that
  // component is missing.
  gm.cone = cone;
  gm.C_layer = C_layer;
  gm.Toping = Toping;
  gm.Chunk = Chunk;
  log.info(std::to_string(gm.cone));
  log.info(std::to_string(gm.C_layer));
  log.info("order taken " + self.name());

  engine::GameObject* bubble = myPopUp.get();
  if (IndTimer* timer = countdown.get())
    timer->setEnabled(true);
  else
    warn_(log, "CustomerHandling: " + self.name() + " has no countdown on its bubble");
  if (auto* popUp = bubble ? bubble->get<PopUp>() : nullptr) popUp->positioningAndNull();
  openCreamStation();
}

void CustomerHandling::openCreamStation() {
  engine::GameObject* station = CreamSelectionScene.get();
  // The behaviours are asked in turn for a method named "items", and the first that accepts the
  // call ends the search. The warning is reached when the station is missing or none accepts.
  if (station)
    for (engine::Behaviour* behaviour : station->getAll<engine::Behaviour>())
      if (behaviour->callMethod("items")) return;
  warn_(engine().log(), "CustomerHandling: CreamSelectionScene has no CreamSelection to open");
}

void CustomerHandling::visitRefs(engine::RefVisitor& v) {
  v(CustomerScene);
  v(CreamSelectionScene);
  v(myPopUp);
  v(countdown);
}

const engine::MethodTable& CustomerHandling::methods() const {
  // Built once and shared by all customers. Calling GenerateOrder by name redraws the order
  // without refilling the bubble.
  static const auto table = engine::MethodTable().add("GenerateOrder", &CustomerHandling::GenerateOrder);
  return table;
}

}  // namespace game
