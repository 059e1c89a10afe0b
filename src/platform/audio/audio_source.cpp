#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace engine {

void AudioSource::play() {
  stop();
  if (!isActiveAndEnabled() || !world().hasEngine()) return;
  voice = engine().audio().play(clip, {volume, loop, category});
}

void AudioSource::stop() {
  if (voice == kNoVoice) return;
  // A source freed while its world shuts down without an engine has nothing to stop.
  if (world().hasEngine()) engine().audio().stop(voice);
  voice = kNoVoice;
}

bool AudioSource::isPlaying() const {
  return voice != kNoVoice && world().hasEngine() && engine().audio().isPlaying(voice);
}

}  // namespace engine
