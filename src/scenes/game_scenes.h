#pragma once

namespace engine {
class World;
}

namespace game {

// Registers the three scenes with the world.
void registerGameScenes(engine::World& world);

void buildMainMenuScene(engine::World& world);        // main_menu_scene.cpp
void buildLevelSelectionScene(engine::World& world);  // level_selection_scene.cpp

}  // namespace game
