#include "scenes/customer_links.h"

namespace game {

void linkCustomersToStations(engine::World&, GameplayScene&) {}

}  // namespace game
