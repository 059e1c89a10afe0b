#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/silent_voices.h"

namespace engine {

// Audio without a device (CI, headless runs, machines without a sound card). Nothing is heard,
// but each voice runs for its clip's length in real time, read from the clip's header, so that
// isPlaying answers exactly as it would with sound.
class SilentAudio : public Audio {
 public:
  SilentAudio(Log& log, const Clock& clock, AssetLoader& assets) : Audio(log, clock, assets) {}
  std::string_view name() const override { return "silent"; }

  // Seconds a voice has played (0 for unknown voices); for tests.
  double playedSeconds(VoiceId voice) const { return voices_.played(voice); }
  // Voices the device side still keeps; finished ones are let go of at the next update.
  size_t heldVoices() const { return voices_.size(); }

 protected:
  bool startVoice(VoiceId voice, const std::string& clip, bool loop, float gain) override;
  void stopVoice(VoiceId voice) override { voices_.stop(voice); }
  bool voicePlaying(VoiceId voice) const override { return voices_.playing(voice); }
  void setVoiceGain(VoiceId, float) override {}
  void pauseVoices(bool paused) override { voices_.hold(paused); }
  void advanceVoices(float unscaledDelta) override;

 private:
  SilentVoices voices_;
};

}  // namespace engine
