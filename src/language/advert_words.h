#pragma once

#include "platform/ads/ads.h"

namespace engine {
class Engine;
}

namespace game {

// The advertising stand-in's words in the language of the engine it shows in.
engine::AdWords advertWords(engine::Engine& engine);

}  // namespace game
