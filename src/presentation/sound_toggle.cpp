#include "presentation/sound_toggle.h"

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/storage/settings_store.h"
#include "state/settings_keys.h"

namespace game {

void SoundToggle::onCreated() {
  // A run started muted from the command line stays muted without changing the stored choice.
  apply(engine().audio().muted() || engine().settings().getInt(kMutedKey) == 1);
}

void SoundToggle::onUpdate() {
  // Per-frame hooks run while paused too, so the key works from the pause panel.
  if (engine().input().keyPressed(engine::Key::Mute)) Toggle();
}

void SoundToggle::Toggle() {
  bool mute = !muted();
  engine().settings().setInt(kMutedKey, mute ? 1 : 0);
  apply(mute);
  engine().log().info(mute ? "sound off" : "sound on");
}

bool SoundToggle::muted() const {
  return engine().audio().muted();
}

void SoundToggle::apply(bool mute) {
  engine().audio().setMuted(mute);
  if (auto* image = icon.get()) image->sprite = mute ? soundOff : soundOn;
}

const engine::MethodTable& SoundToggle::methods() const {
  static const auto table = engine::MethodTable().add("Toggle", &SoundToggle::Toggle);
  return table;
}

}  // namespace game
