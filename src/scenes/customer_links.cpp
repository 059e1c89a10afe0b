/*
 * Walks the customer templates held by the camera's CustomerManager and fills in their station
 * references, so buildCustomerArea and the building of both stations must come first.
 */
#include "scenes/customer_links.h"

#include "customers/customer_handling.h"
#include "customers/customer_manager.h"
#include "customers/ind_timer.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "scenes/gameplay_scene.h"

namespace game {

void linkCustomersToStations(engine::World& world, GameplayScene& scene) {
  engine::GameObject* camera = scene.customerCamera.get();
  auto* manager = camera ? camera->get<CustomerManager>() : nullptr;
  if (!manager) {
    // A world without an engine has no log, so there the missing manager is skipped silently.
    if (world.hasEngine())
      world.engine().log().warning("customer area: no CustomerManager to link to the stations");
    return;
  }
  for (const engine::ObjectRef& ref : manager->arrayOfCustomers) {
    engine::GameObject* customer = ref.get();
    if (!customer) continue;
    auto* handling = customer->get<CustomerHandling>();
    if (!handling) continue;
    handling->CreamSelectionScene = scene.creamStation;
    // The timer sits two levels below the customer, under its bubble, so it is reached through the
    // reference buildCustomer stored.
    if (IndTimer* timer = handling->countdown.get()) {
      timer->CreameSelectionScene = scene.creamStation;
      timer->ConeFillingScene = scene.fillingStation;
    }
  }
}

}  // namespace game
