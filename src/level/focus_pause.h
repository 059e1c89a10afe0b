#pragma once

namespace engine {
class Engine;
}

namespace game {

// The app calls this when the window loses focus or is minimised: a level being played pauses
// itself through its pause button and waits for the player's continue. Elsewhere (menus, a
// level already paused or over) nothing happens.
void onFocusLost(engine::Engine& engine);

}  // namespace game
