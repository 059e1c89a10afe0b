#pragma once

#include <optional>

#include "app/autoplay/move.h"
#include "app/autoplay/play_context.h"

namespace app::autoplay {

// An advert over everything: closed with a tap once it says it may be.
std::optional<Move> advertMove(PlayContext& c);
// The main menu: answer the privacy question, close an exit dialog, press play.
Move mainMenuMove(PlayContext& c);
// The level selection: the highest level unlocked, then wait for the loading bar.
Move levelSelectionMove(PlayContext& c);

}  // namespace app::autoplay
