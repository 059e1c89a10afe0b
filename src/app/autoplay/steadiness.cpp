#include "app/autoplay/steadiness.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace app::autoplay {

namespace {
// Screen pixels: less than this is the same place (a pulsing button does not move its centre).
constexpr float kSamePlace = 0.75f;
}  // namespace

uint64_t Steadiness::stillFrames(const engine::GameObject& object, engine::Vec2 point, uint64_t frame) {
  auto [entry, isNew] = seen_.try_emplace({object.slotIndex(), object.slotGeneration()});
  Seen& seen = entry->second;
  engine::Vec2 d = point - seen.point;
  if (isNew || std::hypot(d.x, d.y) > kSamePlace) {
    seen.point = point;
    seen.stillSince = frame;
  }
  seen.lastLook = frame;
  return frame - seen.stillSince;
}

void Steadiness::forgetOlderThan(uint64_t frame) {
  for (auto it = seen_.begin(); it != seen_.end();)
    it = it->second.lastLook < frame ? seen_.erase(it) : std::next(it);
}

}  // namespace app::autoplay
