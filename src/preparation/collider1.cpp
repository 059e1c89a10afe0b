#include "preparation/collider1.h"

#include <algorithm>

#include "customers/customer_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "preparation/drag.h"
#include "preparation/station_pictures.h"
#include "presentation/camer_movement.h"
#include "state/game_manager.h"

namespace game {

void collider1::onContactBegin(engine::Collider2D& other) {
  engine::GameObject& self = gameObject();
  engine::GameObject& piece = other.gameObject();
  engine::Log& log = engine().log();
  if (self.name() == "machine") {
    log.info(self.name());
    // A piece in the bowl keeps falling and rolling: the mixing fade takes it later.
    if (piece.compareTag("chunks")) {
      log.info(piece.name());
      recordPiece(piece);
    }
  }
  if (self.name() == "LayerInCone") {
    log.info(self.name());
    if (piece.compareTag("chunks")) {
      // It sticks where it touched the cream and goes wherever the ice cream goes.
      piece.setParent(&self, true);
      log.info(piece.name());
      if (auto* body = piece.get<engine::Rigidbody2D>()) body->destroy();
      recordPiece(piece);
    }
  }
}

void collider1::recordPiece(engine::GameObject& piece) {
  counter += 1;
  GameManager& gm = GameManager::Instance(engine());
  (counter % 2 == 0 ? gm.temporaryObject : gm.temporaryObject2) = piece;
}

void collider1::destroyChar(engine::ObjectRef obj) {
  engine().log().info(obj.name());
  destroableObj = obj;
}

void collider1::onTriggerEnter(engine::Collider2D& other) {
  if (!gameObject().compareTag("towel")) return;
  if (engine::ObjectRef(&other.gameObject()) != stain) return;
  engine::GameObject* wipedStain = stain.get();
  float a = tintOf(wipedStain).a;
  if (a > 0) {
    setTint(wipedStain, {1, 1, 1, a - kWipeStep});
    return;
  }
  wiped();
}

void collider1::wiped() {
  auto* drag = gameObject().get<Drag>();
  engine::GameObject* camera = drag ? drag->Cam.get() : nullptr;
  if (auto* panning = camera ? camera->get<CamerMovement>() : nullptr) panning->setEnabled(true);
  stain.destroy();

  engine::Camera* main = engine().mainCamera();
  auto* manager = main ? main->gameObject().get<CustomerManager>() : nullptr;
  if (!manager) manager = CustomerManager::instance(engine()).get();
  if (!manager) {
    warn_(engine().log(), "collider1: no CustomerManager to clear the served customer from");
  } else if (engine::ObjectRef customer = destroableObj;
             std::find(manager->StopedAnimsList.begin(), manager->StopedAnimsList.end(), customer) !=
             manager->StopedAnimsList.end()) {
    engine().log().info("shakaklask");
    // The customer's own entries, wherever they stand: with several orders open the index in
    // the eating list need not be the index in the order lists.
    manager->removeOrderOf(customer);
    customer.destroy();
  }
  gameObject().destroy();
}

}  // namespace game
