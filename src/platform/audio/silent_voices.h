#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/audio/audio.h"

namespace engine {

// Voices nobody hears that still run for their clip's length in real time, so that whether a
// sound is playing reads the same with and without a sound card. Kept by the silent audio, and by
// the mixer when its device could not be opened after all.
class SilentVoices {
 public:
  // `frame` is the engine frame it starts in, which counts no time: the voice was not heard yet.
  void start(VoiceId voice, double seconds, bool loop, uint64_t frame);
  void stop(VoiceId voice) { voices_.erase(voice); }
  bool playing(VoiceId voice) const;
  // Seconds a voice has played (0 for unknown voices).
  double played(VoiceId voice) const;
  // Every voice there is holds where it is, or goes on.
  void hold(bool held);
  // `seconds` of real time have passed in engine frame `frame`.
  void advance(double seconds, uint64_t frame);
  size_t size() const { return voices_.size(); }

 private:
  struct Voice {
    double length = 0;
    double played = 0;
    bool loop = false;
    bool held = false;
    uint64_t startFrame = 0;
  };
  std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine
