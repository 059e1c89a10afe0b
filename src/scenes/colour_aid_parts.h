#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {
class World;
}

namespace game {

// The colour-blind aid's mark on a cream picture of a canvas (a cream button, the order card),
// `size` reference pixels wide, its centre at `at` from the picture's centre.
engine::GameObject& addColourAidMark(engine::World& world, engine::GameObject& picture, engine::Vec2 at,
                                     float size);
// The same on a cream picture in the world (the order bubble), in world units, drawn at
// `sortingOrder`.
engine::GameObject& addColourAidMarkSprite(engine::World& world, engine::GameObject& picture, engine::Vec2 at,
                                           float size, int sortingOrder);

}  // namespace game
