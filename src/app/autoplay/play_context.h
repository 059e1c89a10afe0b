#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "app/autoplay/dice.h"
#include "app/autoplay/play_style.h"
#include "app/autoplay/steadiness.h"
#include "customers/order_kinds.h"
#include "platform/core/handle.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

// What the player keeps in mind between looks at the screen.
struct PlayerMemory {
  int level = 0;                       // the level being played (the button pressed, or the one started in)
  game::OrderKinds order;              // the order being made, as its bubble showed it
  bool shopVisited = false;            // the mixer shop was looked at on this result panel
  std::optional<double> waitingSince;  // when a finished ice cream was first seen standing
  bool lettingItWait = false;
  engine::ObjectRef chosenCustomer;  // the customer to serve next
  uint64_t panAt = 0;                // the frame the last drag of the view started
  float panFromX = 0;                // where the view stood then
};

// Everything a decision looks at: the screen (through the engine, read only), the player's
// style, dice and memory.
struct PlayContext {
  engine::Engine& engine;
  const PlayStyle& style;
  Dice& dice;
  PlayerMemory& memory;
  Steadiness& steadiness;
  uint64_t frame = 0;
};

}  // namespace app::autoplay
