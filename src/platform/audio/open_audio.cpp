#include "platform/audio/audio.h"
#include "platform/audio/mixer_audio.h"
#include "platform/audio/silent_audio.h"
#include "platform/log/log.h"

namespace engine {

std::unique_ptr<Audio> openAudio(AudioOutput output, Log& log, const Clock& clock, AssetLoader& assets) {
  if (output == AudioOutput::Silent) return std::make_unique<SilentAudio>(log, clock, assets);
  if (output == AudioOutput::DeviceLater) return MixerAudio::openLater(log, clock, assets);
  std::string why;
  if (auto mixer = MixerAudio::open(log, clock, assets, why)) return mixer;
  // A machine without a sound card still plays the game, just silently.
  log.info("audio: no sound device (" + why + "); playing silently");
  return std::make_unique<SilentAudio>(log, clock, assets);
}

}  // namespace engine
