#pragma once

#include "app/autoplay/move.h"
#include "app/autoplay/play_context.h"

namespace app::autoplay {

// The customer area: hand over finished ice creams, wipe the tables customers left, take the
// next order, and drag the view along the counter to whatever needs doing.
Move counterMove(PlayContext& c);

}  // namespace app::autoplay
