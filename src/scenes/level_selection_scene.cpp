#include "scenes/game_scenes.h"

namespace game {

void buildLevelSelectionScene(engine::World&) {}

}  // namespace game
