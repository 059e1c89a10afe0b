#pragma once

#include "platform/ads/ads.h"

namespace game {

// The advertising stand-in's words in the player's language.
engine::AdWords advertWords();

}  // namespace game
