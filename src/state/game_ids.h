#pragma once

namespace game {

// Scene indices the game loads by, in the order the scenes are registered.
inline constexpr int kMainMenuScene = 0;
inline constexpr int kLevelSelectionScene = 1;
inline constexpr int kGameplayScene = 2;
inline constexpr int kSceneCount = 3;

// Levels are numbered 1 to kLevelCount.
inline constexpr int kLevelCount = 20;

// Mixing machines are numbered 1 to kMachineCount (see level/machine_shop.h).
inline constexpr int kMachineCount = 3;

}  // namespace game
