#pragma once

#include <string>

#include "platform/assets/asset_loader.h"
#include "platform/audio/audio.h"

struct _Mix_Music;

namespace engine {

struct MixerLibrary;

// SDL_mixer's one music stream, for a long compressed clip: it is decoded a little at a time as it
// plays instead of whole when it starts (the browser's music took a quarter of a second to decode
// in one frame). It mixes as a channel would: its gain, held while paused, looped whole.
class MusicStream {
 public:
  explicit MusicStream(const MixerLibrary& mix) : mix_(mix) {}
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // False while another voice holds the stream.
  bool isFree() const { return voice_ == kNoVoice || !playing(voice_); }
  // Whether `clip` is the one loaded (the last one is kept, so a restart reads nothing).
  bool holds(const std::string& clip) const { return music_ != nullptr && clip_ == clip; }
  // Makes `file` (the clip named `clip`) the stream's, in place of the one before (stopped); false,
  // with SDL_mixer's reason in `why`, when the mixer cannot read it.
  bool load(const std::string& clip, LoadedFile file, std::string& why);
  // Plays the loaded clip from its beginning for `voice`.
  bool play(VoiceId voice, bool loop, float gain);

  bool owns(VoiceId voice) const { return voice != kNoVoice && voice == voice_; }
  bool playing(VoiceId voice) const;
  void stop(VoiceId voice);
  void setGain(VoiceId voice, float gain);
  void hold(bool paused);

 private:
  const MixerLibrary& mix_;
  std::string clip_;
  Bytes bytes_;  // the mixer reads the file from here as it plays
  _Mix_Music* music_ = nullptr;
  VoiceId voice_ = kNoVoice;
};

}  // namespace engine
