#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/core/math.h"

namespace engine {
class GameObject;
}

namespace app::autoplay {

// Remembers where things were seen, so that the player waits for a machine to stop bouncing or
// a customer to sit down before tapping it, as an eye would.
class Steadiness {
 public:
  // The frames for which the object has been seen standing at this point (0 when it has just
  // moved or is seen for the first time). Records the point for the next look.
  uint64_t stillFrames(const engine::GameObject& object, engine::Vec2 point, uint64_t frame);
  // Forgets what has not been looked at for a while (objects long gone).
  void forgetOlderThan(uint64_t frame);

 private:
  struct Seen {
    engine::Vec2 point;
    uint64_t stillSince = 0;
    uint64_t lastLook = 0;
  };
  std::map<std::pair<uint32_t, uint32_t>, Seen> seen_;  // by slot and generation
};

}  // namespace app::autoplay
