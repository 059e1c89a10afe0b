#pragma once

#include <optional>

#include "app/autoplay/move.h"
#include "app/autoplay/play_context.h"

namespace app::autoplay {

// The panels over a level: pause (continue), the mixer shop (buy what the coins allow, close),
// level complete (visit the shop once, then next) and level failed (try again). Nothing when no
// panel is up.
std::optional<Move> panelMove(PlayContext& c);

}  // namespace app::autoplay
