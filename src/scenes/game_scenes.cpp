#include "scenes/game_scenes.h"

#include "platform/core/world.h"
#include "scenes/gameplay_scene.h"
#include "state/game_ids.h"

namespace game {

void registerGameScenes(engine::World& world) {
  world.registerScene(kMainMenuScene, "MainMenu", buildMainMenuScene);
  world.registerScene(kLevelSelectionScene, "SelectionScene", buildLevelSelectionScene);
  world.registerScene(kGameplayScene, "Gameplay", buildGameplayScene);
}

}  // namespace game
