#pragma once

#include <string_view>

namespace engine {

class Engine;

// The audio source of the active scene object `name`; plays it. False when there is none.
bool playSoundOf(Engine& engine, std::string_view name);
// Stops the audio source of the active scene object `name` if it is playing.
void stopSoundOf(Engine& engine, std::string_view name);

}  // namespace engine
