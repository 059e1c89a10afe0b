#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/audio/audio.h"

namespace engine {

// Audio without a device (CI, headless runs, machines without a sound card). Nothing is heard,
// but each voice runs for its clip's length in real time, read from the WAV header, so that
// isPlaying answers exactly as it would with sound.
class SilentAudio : public Audio {
 public:
  SilentAudio(Log& log, const Clock& clock, AssetLoader& assets) : Audio(log, clock, assets) {}
  std::string_view name() const override { return "silent"; }

  // Seconds a voice has played (0 for unknown voices); for tests.
  double playedSeconds(VoiceId voice) const;
  // Voices the device side still keeps; finished ones are let go of at the next update.
  size_t heldVoices() const { return voices_.size(); }

 protected:
  bool startVoice(VoiceId voice, const std::string& clip, bool loop, float gain) override;
  void stopVoice(VoiceId voice) override { voices_.erase(voice); }
  bool voicePlaying(VoiceId voice) const override;
  void setVoiceGain(VoiceId, float) override {}
  void pauseVoices(bool paused) override;
  void advanceVoices(float unscaledDelta) override;

 private:
  struct Voice {
    double length = 0;
    double played = 0;
    bool loop = false;
    bool held = false;        // paused with everything else
    uint64_t startFrame = 0;  // the frame it started in counts no time: it was not heard yet
  };
  // Clip length in seconds; a file that is missing or cannot be read counts as 0 (warned once).
  double clipLength(const std::string& clip);

  std::unordered_map<VoiceId, Voice> voices_;
  std::unordered_map<std::string, double> lengths_;
};

}  // namespace engine
