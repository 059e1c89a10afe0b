#include "platform/audio/silent_audio.h"

#include "platform/audio/wav_length.h"
#include "platform/time/clock.h"

namespace engine {

double SilentAudio::clipLength(const std::string& clip) {
  auto it = lengths_.find(clip);
  if (it != lengths_.end()) return it->second;
  double seconds = 0;
  if (auto file = readClip(clip)) {
    WavLength wav = readWavLength(file->bytes);
    if (!wav.ok())
      warnOnce(clip, "audio: sound file '" + file->path + "' " + wav.problem + "; it stays silent");
    seconds = wav.seconds;
  }
  lengths_[clip] = seconds;
  return seconds;
}

bool SilentAudio::startVoice(VoiceId voice, const std::string& clip, bool loop, float /*gain*/) {
  double length = clipLength(clip);
  // A clip without samples has nothing to play, looping or not.
  if (length <= 0) return false;
  voices_[voice] = {length, 0, loop, false, clock().frameCount()};
  return true;
}

bool SilentAudio::voicePlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.loop || it->second.played < it->second.length;
}

double SilentAudio::playedSeconds(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.played;
}

void SilentAudio::pauseVoices(bool paused) {
  for (auto& [id, voice] : voices_) voice.held = paused;
}

void SilentAudio::advanceVoices(float unscaledDelta) {
  for (auto& [id, voice] : voices_) {
    if (voice.held || voice.startFrame >= clock().frameCount()) continue;
    voice.played += unscaledDelta;
  }
}

}  // namespace engine
