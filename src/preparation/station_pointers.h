#pragma once

#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "presentation/pointer_tint.h"

namespace engine {
class Engine;
}

namespace game {

// The two pointers of the stations. Each is shown and hidden by the tint of the sprite on its
// part kPointerTintPart (presentation/pointer_tint.h) and moved by its world position, so that other parts of
// the game (the countdown bar) can hide them without knowing how they are drawn.
inline constexpr std::string_view kHintPointer = "indication";
inline constexpr std::string_view kTutorialPointer = "indicationForTutorial";

// The first order taken since start-up, if it is taken on level 1: only then do the stations
// lead the player with the tutorial pointer. Tested afresh wherever it matters.
bool isTutorialOrder(engine::Engine& engine);

void showPointer(engine::Engine& engine, std::string_view pointer);
void hidePointer(engine::Engine& engine, std::string_view pointer);
// Puts the pointer's tip on the object (its world position); nothing when either is missing.
void movePointerTo(engine::Engine& engine, std::string_view pointer, const engine::ObjectRef& target);
void movePointerTo(engine::Engine& engine, std::string_view pointer, engine::Vec3 worldPosition);
bool pointerShown(engine::Engine& engine, std::string_view pointer);

}  // namespace game
