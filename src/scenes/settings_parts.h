#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {
class World;
}

namespace game {

class SettingsPanel;

// The settings panel over everything on `canvas`, closed to begin with.
SettingsPanel& buildSettingsPanel(engine::World& world, engine::GameObject& canvas);
// The round gear button that opens it.
engine::GameObject& addSettingsButton(engine::World& world, engine::GameObject& parent, engine::Vec2 at,
                                      SettingsPanel& panel, float diameter = 100);

}  // namespace game
