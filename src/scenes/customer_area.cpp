#include "scenes/gameplay_scene.h"

namespace game {

void buildCustomerArea(engine::World&, GameplayScene&) {}

}  // namespace game
