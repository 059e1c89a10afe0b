#pragma once

#include "platform/core/handle.h"

namespace engine {
class World;
}

namespace game {

// The groups of the gameplay scene that its parts link to while it is built. Each part fills
// its own fields; later parts may use what earlier parts made.
struct GameplayScene {
  engine::ObjectRef customerArea;    // "CustomerScene", always active; child 0 is its camera
  engine::ObjectRef customerCamera;  // tagged "MainCamera" at start; CustomerManager, CamerMovement
  engine::ObjectRef customerCanvas;  // screen-space UI in front of the customer camera
  engine::ObjectRef creamStation;    // the cream station group, inactive until an order is taken
  engine::ObjectRef fillingStation;  // the filling station group, inactive until the cream is done
};

// Scene 2: the customer area, both stations and the level's clock, panels and pop-ups.
void buildGameplayScene(engine::World& world);

// The parts, in the order they are built.
void buildCustomerArea(engine::World& world, GameplayScene& scene);  // customer_area.cpp
void buildStations(engine::World& world, GameplayScene& scene);      // stations_area.cpp
void buildGameplayHud(engine::World& world, GameplayScene& scene);   // gameplay_hud.cpp

}  // namespace game
