#pragma once

#include "app/autoplay/move.h"
#include "app/autoplay/play_context.h"

namespace app::autoplay {

// The two work stations: whatever the station offers now, pressed the way the order asks. The
// kind buttons (cream tubs, chunk jars, cones, toppings) are told apart by their pictures; the
// Next button goes on once a step is done; the machines' own buttons (mixer on and off, the
// fill button, the completion button) are pressed as they come up.
Move stationMove(PlayContext& c);

// The order the stations are making, as the bubble waiting in their view shows it; the order
// remembered from the customer when no bubble is in view.
game::OrderKinds orderAtTheStations(PlayContext& c);

}  // namespace app::autoplay
