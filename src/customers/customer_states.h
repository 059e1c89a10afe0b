#pragma once

#include <cstdint>

namespace game {

// What a walking customer is doing.
enum class CustomerStates : int32_t {
  Queue = 0,        // waiting; the initial state
  Serving = 1,      // walking to, or standing at, the front of the table
  beingServed = 2,  // walking home
};

}  // namespace game
