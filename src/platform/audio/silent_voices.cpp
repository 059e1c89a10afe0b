/*
 * Counts played seconds per voice and compares them with the clip's length. A voice that has run
 * out stays in the map until it is stopped.
 */
#include "platform/audio/silent_voices.h"

namespace engine {

void SilentVoices::start(VoiceId voice, double seconds, bool loop, uint64_t frame) {
  voices_[voice] = {seconds, 0, loop, false, frame};
}

bool SilentVoices::playing(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.loop || it->second.played < it->second.length;
}

double SilentVoices::played(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.played;
}

void SilentVoices::hold(bool held) {
  for (auto& [id, voice] : voices_) voice.held = held;
}

void SilentVoices::advance(double seconds, uint64_t frame) {
  for (auto& [id, voice] : voices_) {
    // A voice started in frame 7 gains nothing from an advance in frame 7; its time starts with
    // frame 8.
    if (voice.held || voice.startFrame >= frame) continue;
    voice.played += seconds;
  }
}

}  // namespace engine
