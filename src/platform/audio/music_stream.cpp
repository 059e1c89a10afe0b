/*
 * Plays one clip at a time through SDL_mixer's music functions: load swaps the file in, then play
 * gives it to a voice. Calls naming a voice that no longer owns the stream do nothing, so a late
 * stop cannot cut off its successor.
 */
#include "platform/audio/music_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/mixer_library.h"

namespace engine {

MusicStream::~MusicStream() {
  if (!music_) return;
  mix_.haltMusic();
  mix_.freeMusic(music_);
}

bool MusicStream::load(const std::string& clip, LoadedFile file, std::string& why) {
  if (music_) {
    mix_.haltMusic();
    mix_.freeMusic(music_);
    music_ = nullptr;
    voice_ = kNoVoice;
  }
  // Replaced only after the old music is freed, since that music reads from this buffer.
  bytes_ = std::move(file.bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  music_ = rw ? mix_.loadMusic(rw, 1) : nullptr;
  if (!music_) {
    why = Mix_GetError();
    bytes_.clear();
    return false;
  }
  clip_ = clip;
  return true;
}

bool MusicStream::play(VoiceId voice, bool loop, float gain) {
  if (!music_) return false;
  // Once (0) or for ever (-1), from the start, as a channel plays a chunk.
  if (mix_.playMusic(music_, loop ? -1 : 0) != 0) return false;
  voice_ = voice;
  // Needs voice_ set first, because setGain ignores a voice that is not the owner.
  setGain(voice, gain);
  return true;
}

bool MusicStream::playing(VoiceId voice) const {
  // Paused music counts as playing, as a held voice should.
  return owns(voice) && mix_.playingMusic() != 0;
}

void MusicStream::stop(VoiceId voice) {
  if (!owns(voice)) return;
  mix_.haltMusic();
  voice_ = kNoVoice;
}

void MusicStream::setGain(VoiceId voice, float gain) {
  // Gain 0.5 gives 64 of MIX_MAX_VOLUME's 128.
  if (owns(voice)) mix_.volumeMusic(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

void MusicStream::hold(bool paused) {
  if (paused)
    mix_.pauseMusic();
  else
    mix_.resumeMusic();
}

}  // namespace engine
