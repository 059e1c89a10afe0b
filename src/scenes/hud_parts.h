#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class TimeManaging;

// The panels of the gameplay overlay (hud_panels.cpp), each built hidden and linked into the
// level's TimeManaging: pause, level complete, level failed and the mixer shop.
// Returns the panel's card, where the settings button goes.
engine::GameObject& buildPausePanel(engine::World& world, engine::GameObject& canvas, TimeManaging& level);
void buildLevelCompletePanel(engine::World& world, engine::GameObject& canvas, TimeManaging& level);
void buildLevelFailedPanel(engine::World& world, engine::GameObject& canvas, TimeManaging& level);
void buildUpgradePanel(engine::World& world, engine::GameObject& canvas, TimeManaging& level);

}  // namespace game
