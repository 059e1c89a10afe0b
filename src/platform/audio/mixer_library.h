#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace engine {

// The SDL_mixer functions the mixer backend calls. On the desktop the library is opened when a
// sound device is first wanted rather than linked: it brings some fifteen codec and sound-server
// libraries along, and loading them cost every headless run (tests, autoplay, screenshots) about a
// tenth of its start. The browser build links SDL_mixer in and takes its functions directly.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_LoadWAV_RW) loadWav;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_PlayChannel) playChannel;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_Playing) playing;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_Pause) pause;
  decltype(&Mix_Resume) resume;
  // The one music stream, decoded as it plays (a long Ogg clip).
  decltype(&Mix_LoadMUS_RW) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_HaltMusic) haltMusic;
  decltype(&Mix_VolumeMusic) volumeMusic;
  decltype(&Mix_PauseMusic) pauseMusic;
  decltype(&Mix_ResumeMusic) resumeMusic;
  decltype(&Mix_PlayingMusic) playingMusic;
};

// Opens the shared library `file` and finds every function above in it; nothing, with the reason
// in `why`, when the file cannot be opened or lacks one of them. The library stays loaded.
std::optional<MixerLibrary> loadMixerLibrary(const std::string& file, std::string& why);

// The game's SDL_mixer (the build's ICECREAM_MIXER_LIBRARY on the desktop), opened once; nullptr,
// with the reason in `why`, when it cannot be had.
const MixerLibrary* mixerLibrary(std::string& why);

}  // namespace engine
