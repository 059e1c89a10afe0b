#include "scenes/gameplay_scene.h"

namespace game {

void buildGameplayScene(engine::World& world) {
  GameplayScene scene;
  buildCustomerArea(world, scene);
  buildStations(world, scene);
  buildGameplayHud(world, scene);
}

}  // namespace game
