/*
 * Turns the time left into a star count once, at creation, and gives each image the full or empty
 * sprite by its place in the row.
 */
#include "level/level_stars.h"

#include "language/language.h"

#include "level/time_managing.h"
#include "state/game_manager.h"

namespace game {

int LevelStars::starsFor(float timeLeft, float levelTime) {
  if (!(levelTime > 0)) return 3;
  float share = timeLeft / levelTime;
  // Of 120 s, 30 s left is 0.25 and earns three stars, 15 s two, 6 s one.
  if (share >= kThirdStarShare) return 3;
  return share >= kSecondStarShare ? 2 : 1;
}

void LevelStars::onCreated() {
  const GameManager& gm = GameManager::Instance(engine());
  const TimeManaging* clock = level.get();
  int count = starsFor(clock ? clock->timeCount : 0, gm.Manager_timer);
  for (size_t i = 0; i < stars.size(); ++i)
    if (auto* star = stars[i].get()) star->sprite = static_cast<int>(i) < count ? full : empty;
  if (auto* text = earned.get())
    text->text = trFormat(engine(), "complete.earned", {trNumber(engine(), gm.total_coin)});
}

}  // namespace game
