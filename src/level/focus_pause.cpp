/*
 * Goes through the world's behaviours and calls PauseBtn() on an enabled TimeManaging whose level
 * is running, which stops clock and sound until the player continues.
 */
#include "level/focus_pause.h"

#include "level/time_managing.h"
#include "platform/engine.h"

namespace game {

void onFocusLost(engine::Engine& engine) {
  const auto& behaviours = engine.world().family(engine::ComponentFamily::Behaviour);
  for (size_t i = 0; i < behaviours.size(); ++i) {
    auto* level = dynamic_cast<TimeManaging*>(behaviours[i]);
    if (!level || !level->isActiveAndEnabled() || !level->levelRunning()) continue;
    engine.log().info("focus lost: pausing the level");
    level->PauseBtn();
  }
}

}  // namespace game
