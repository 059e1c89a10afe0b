#include "scenes/gameplay_scene.h"

namespace game {

void buildGameplayHud(engine::World&, GameplayScene&) {}

}  // namespace game
