/*
 * Fills one GameplayScene, local to the build, in four steps; the later ones read the references
 * the earlier ones stored.
 */
#include "scenes/gameplay_scene.h"

#include "scenes/customer_links.h"

namespace game {

void buildGameplayScene(engine::World& world) {
  GameplayScene scene;
  buildCustomerArea(world, scene);
  buildStations(world, scene);
  linkCustomersToStations(world, scene);
  buildGameplayHud(world, scene);
}

}  // namespace game
