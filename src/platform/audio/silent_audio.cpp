#include "platform/audio/silent_audio.h"

#include "platform/audio/wav_length.h"
#include "platform/time/clock.h"

namespace engine {

double SilentAudio::clipLength(const std::string& clip) {
  auto it = lengths_.find(clip);
  if (it != lengths_.end()) return it->second;
  double seconds = 0;
  // Only the header is read: the music alone is megabytes of samples nobody hears here.
  if (auto head = readClipHead(clip, kWavHeadBytes)) {
    WavLength wav = readWavLength(head->bytes, head->size);
    // Long extra chunks before the samples: read on as far as the header says.
    while (wav.needBytes > head->bytes.size()) {
      auto longer = readClipHead(clip, wav.needBytes);
      if (!longer || longer->bytes.size() <= head->bytes.size()) break;
      head = std::move(longer);
      wav = readWavLength(head->bytes, head->size);
    }
    if (!wav.ok()) {
      std::string problem = wav.problem.empty() ? "changed while it was read" : wav.problem;
      warnOnce(clip, "audio: sound file '" + head->path + "' " + problem + "; it stays silent");
    }
    seconds = wav.ok() ? wav.seconds : 0;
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
