#pragma once

namespace engine {
class World;
}

namespace game {

struct GameplayScene;

// The customer templates refer to both station groups (to open the cream station and to close
// both on a timeout), which are built after the customer area: this links them once they exist.
void linkCustomersToStations(engine::World& world, GameplayScene& scene);  // customer_links.cpp

}  // namespace game
