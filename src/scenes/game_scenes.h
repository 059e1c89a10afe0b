#pragma once

namespace engine {
class World;
}

namespace game {

// Scene indices the game loads by.
inline constexpr int kMainMenuScene = 0;
inline constexpr int kLevelSelectionScene = 1;
inline constexpr int kGameplayScene = 2;

// Registers the three scenes with the world.
void registerGameScenes(engine::World& world);

void buildMainMenuScene(engine::World& world);        // main_menu_scene.cpp
void buildLevelSelectionScene(engine::World& world);  // level_selection_scene.cpp

}  // namespace game
