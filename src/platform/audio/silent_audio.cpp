#include "platform/audio/silent_audio.h"

#include "platform/time/clock.h"

namespace engine {

bool SilentAudio::startVoice(VoiceId voice, const std::string& clip, bool loop, float /*gain*/) {
  double length = clipSeconds(clip);
  // A clip without samples has nothing to play, looping or not.
  if (length <= 0) return false;
  voices_.start(voice, length, loop, clock().frameCount());
  return true;
}

void SilentAudio::advanceVoices(float unscaledDelta) {
  voices_.advance(unscaledDelta, clock().frameCount());
}

}  // namespace engine
