#include "presentation/bg_sound_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace game {

void BgSoundController::onCreated() {
  if (BgSoundController* kept = instance.get(); kept && kept != this) {
    // Silenced at once: the copy lives until the end of the frame and must not start the loop.
    if (auto* source = gameObject().get<engine::AudioSource>()) source->setEnabled(false);
    gameObject().destroy();
    return;
  }
  instance = this;
  gameObject().setKeepAcrossLoads(true);
}

void BgSoundController::onDestroyed() {
  // The engine shutting down frees the kept object too; a later engine must not be handed a
  // reference into a world that is gone.
  if (instance.get() == this) instance = {};
}

}  // namespace game
