#include "presentation/bg_sound_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "state/game_context.h"

namespace game {

BgSoundController* BgSoundController::Instance(engine::Engine& engine) {
  return gameContext(engine).music.get();
}

void BgSoundController::onCreated() {
  if (BgSoundController* kept = Instance(engine()); kept && kept != this) {
    // Silenced at once: the copy lives until the end of the frame and must not start the loop.
    if (auto* source = gameObject().get<engine::AudioSource>()) source->setEnabled(false);
    gameObject().destroy();
    return;
  }
  gameContext(engine()).music = this;
  gameObject().setKeepAcrossLoads(true);
}

}  // namespace game
