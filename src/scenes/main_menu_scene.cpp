#include "scenes/game_scenes.h"

namespace game {

void buildMainMenuScene(engine::World&) {}

}  // namespace game
