#include "level/pause_key.h"

#include "level/time_managing.h"
#include "menus/settings_panel.h"
#include "platform/engine.h"

namespace game {

void PauseKey::onUpdate() {
  TimeManaging* managing = level.get();
  const engine::Input& input = engine().input();
  // The back key of a phone (Escape on a keyboard) does the same in a level.
  bool asked = input.keyPressed(engine::Key::Pause) || input.backReleased();
  if (!managing || !asked) return;
  // Over the pause panel, the settings panel takes the back key; the pause key waits.
  if (SettingsPanel* settings = openSettingsPanel(world())) {
    if (input.backReleased()) settings->Close();
    return;
  }
  if (managing->levelRunning())
    managing->PauseBtn();
  else if (managing->paused() && !managing->LevelUpgrade.activeInHierarchy())
    managing->Continue();
}

}  // namespace game
