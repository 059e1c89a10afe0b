#pragma once

#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// A pointer ("indication", "indicationForTutorial") is shown and hidden by the tint of the sprite
// on its part of this name; found by name, so the pointer's parts may come in any order.
inline constexpr std::string_view kPointerTintPart = "Hand";
// A pointer drawn otherwise (the customers' arrow) names its own part.
// That part of the active pointer `pointerName`; nullptr when either is missing.
engine::GameObject* pointerTintPart(engine::Engine& engine, std::string_view pointerName,
                                    std::string_view part = kPointerTintPart);
void setPointerVisible(engine::Engine& engine, std::string_view pointerName, bool visible,
                       std::string_view part = kPointerTintPart);

}  // namespace game
