#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Engine;
class GameObject;
class Button;
}  // namespace engine

namespace app::autoplay {

// What a player can see and reach on the screen, in logical screen pixels (origin top left).
// Everything here reads; nothing writes the game.

bool onScreen(engine::Engine& engine, engine::Vec2 p, float margin = 0);

// Where a tap on the object lands: the centre of its UI rectangle, or of its collider through
// the camera that shows it. Nothing when the object is not shown.
std::optional<engine::Vec2> screenPointOf(engine::Engine& engine, engine::GameObject& object);

// The point at which pressing the button would click it: it takes presses, it is on screen, its
// canvas is drawn by an active camera and nothing lies over it there.
std::optional<engine::Vec2> pressPointOf(engine::Engine& engine, engine::GameObject& button);

// Every button that a press would click right now, in the order they were made.
std::vector<engine::GameObject*> pressableButtons(engine::Engine& engine);
// The same buttons with their press points (each worked out once: finding what lies on top at
// a point walks every element of every canvas).
struct PressPoint {
  engine::GameObject* button = nullptr;
  engine::Vec2 at;
};
std::vector<PressPoint> pressPointsOfButtons(engine::Engine& engine);

// The active object of that name, if it can be pressed (see pressPointOf).
std::optional<engine::Vec2> pressPointOf(engine::Engine& engine, std::string_view name);

// Whether no panel, picture or button of the user interface takes a press at this point, so
// that a tap there reaches the world beneath.
bool uncovered(engine::Engine& engine, engine::Vec2 p);

// The text of the active label of that name; empty when it is not shown.
std::string labelOf(engine::Engine& engine, std::string_view name);
// Whether the object of that name is shown (active).
bool shown(engine::Engine& engine, std::string_view name);

// The picture the object draws (its sprite or UI image); empty when it draws none.
std::string pictureOf(engine::GameObject& object);
// The shown objects that draw this picture, in the order they were made.
std::vector<engine::GameObject*> objectsShowing(engine::Engine& engine, std::string_view picture);

}  // namespace app::autoplay
