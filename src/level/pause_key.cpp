#include "level/pause_key.h"

#include "level/time_managing.h"
#include "platform/engine.h"

namespace game {

void PauseKey::onUpdate() {
  TimeManaging* managing = level.get();
  if (!managing || !engine().input().keyPressed(engine::Key::Pause)) return;
  if (managing->levelRunning())
    managing->PauseBtn();
  else if (managing->paused() && !managing->LevelUpgrade.activeInHierarchy())
    managing->Continue();
}

}  // namespace game
