#include "scenes/game_scenes.h"

#include "platform/core/world.h"
#include "platform/engine.h"
#include "scenes/gameplay_scene.h"
#include "state/game_ids.h"
#include "state/settings_keys.h"

namespace game {

void registerGameScenes(engine::World& world) {
  // Before any scene reads a stored value, so none ever sees one out of its range.
  checkStoredSettings(world.engine().settings());
  world.registerScene(kMainMenuScene, "MainMenu", buildMainMenuScene);
  world.registerScene(kLevelSelectionScene, "SelectionScene", buildLevelSelectionScene);
  world.registerScene(kGameplayScene, "Gameplay", buildGameplayScene);
}

}  // namespace game
