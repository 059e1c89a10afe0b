#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Engine;
}

namespace app {

// Something on screen that random play may aim at: where to press, and what it is called so
// that the player can prefer what it has pressed least.
struct MonkeyTarget {
  engine::Vec2 screen;
  std::string name;
};

// The logical screen size pointers are fed in (1200 x 800, origin top left).
bool onScreen(engine::Engine& engine, engine::Vec2 p);

// Buttons that take presses now, at the centre of their rectangle, in attach order.
std::vector<MonkeyTarget> activeButtons(engine::Engine& engine);
// Enabled colliders of active objects, at the centre of their bounds through the main camera;
// none without a main camera, since only it turns a press into a world point.
std::vector<MonkeyTarget> activeColliders(engine::Engine& engine);
// The active objects tagged "towel": dragging one over its stain wipes the table.
std::vector<MonkeyTarget> towels(engine::Engine& engine);

}  // namespace app
