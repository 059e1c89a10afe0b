#include "scenes/gameplay_scene.h"

namespace game {

void buildStations(engine::World&, GameplayScene&) {}

}  // namespace game
