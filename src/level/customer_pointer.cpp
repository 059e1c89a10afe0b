#include "level/customer_pointer.h"

#include <algorithm>
#include <cmath>

#include "customers/customer_manager.h"
#include "platform/core/game_object.h"

namespace game {

void CustomerPointer::onUpdate() {
  engine::GameObject* cams = Cams.get();
  const CustomerManager* spawner = cams ? cams->get<CustomerManager>() : nullptr;
  if (!spawner) return;
  // The waiting customer whose pointer spot is nearest the middle of the view: seats run on
  // beyond both edges, and the spot is left of the customer, so of two customers as far left as
  // right of the middle the left one would have its pointer out of view.
  const engine::GameObject* nearest = nullptr;
  float viewX = cams->position().x - besideFace.x;
  for (const engine::ObjectRef& customer : spawner->arrayOfGeneratedCharactersInScene) {
    const engine::GameObject* c = customer.get();
    if (!c || c->destroyPending() || !c->activeInHierarchy()) continue;
    const auto& taken = spawner->OrderList;
    if (std::find(taken.begin(), taken.end(), customer) != taken.end()) continue;
    if (!nearest || std::fabs(c->position().x - viewX) < std::fabs(nearest->position().x - viewX))
      nearest = c;
  }
  if (nearest) gameObject().setPosition(nearest->position() + besideFace);
}

}  // namespace game
