#pragma once

#include <string>

#include "platform/core/component.h"

namespace engine {

enum class SoundCategory { Effect, Music };

// Plays one clip (a WAV under assets/, e.g. "sounds/bell.wav"). Whether a source is playing
// follows the clip's length in real time even when no audio device exists, so the game behaves
// the same with and without sound. A source on an object that is deactivated or destroyed stops.
class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;
  // A copy does not inherit the original's playing voice.
  AudioSource(const AudioSource& o)
      : Cloneable(o),
        clip(o.clip),
        volume(o.volume),
        loop(o.loop),
        playOnCreate(o.playOnCreate),
        category(o.category) {}

  ComponentFamily family() const override { return ComponentFamily::AudioSource; }
  void onDestroyed() override { stop(); }

  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnCreate = false;
  SoundCategory category = SoundCategory::Effect;

  // Starts the clip from the beginning (a playing source restarts). A source that is not active
  // and enabled stays silent.
  void play();
  void stop();
  bool isPlaying() const;

  int voice = -1;  // the Audio system's voice id while playing; -1 when silent

 private:
  friend class Audio;
  bool playedOnCreate_ = false;  // a copy plays on create again: not copied
};

// Marks the object whose position hears the scene. Carried as data; sounds are not positional.
class AudioListener : public Cloneable<AudioListener> {
 public:
  ComponentFamily family() const override { return ComponentFamily::AudioListener; }
};

}  // namespace engine
