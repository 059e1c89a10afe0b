/*
 * Fills a table of SDL_mixer function pointers through which the mixer is called. mixerLibrary
 * makes a single attempt per process through loadMixerLibrary and keeps the outcome, table or
 * reason, in function statics. On the desktop the table is resolved symbol by symbol from a shared
 * library; in the browser it takes the addresses of functions already linked in.
 */
#include "platform/audio/mixer_library.h"

#include <SDL.h>

namespace engine {

namespace {

#ifndef __EMSCRIPTEN__
// The cast takes its type from the field passed as `out`, so the compiler cannot notice a name
// looked up into the wrong field.
template <typename Function>
bool find(void* library, const char* name, Function& out, const std::string& file, std::string& why) {
  out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  if (!out) why = file + " has no " + name;
  return out != nullptr;
}
#endif

}  // namespace

std::optional<MixerLibrary> loadMixerLibrary(const std::string& file, std::string& why) {
#ifdef __EMSCRIPTEN__
  (void)file;
  (void)why;
  // Filled by position, so this order must match the fields in MixerLibrary; haltChannel and
  // playing share a signature, and swapping them would still compile.
  return MixerLibrary{&Mix_OpenAudio,  &Mix_CloseAudio,  &Mix_AllocateChannels, &Mix_LoadWAV_RW,
                      &Mix_FreeChunk,  &Mix_PlayChannel, &Mix_HaltChannel,      &Mix_Playing,
                      &Mix_Volume,     &Mix_Pause,       &Mix_Resume,           &Mix_LoadMUS_RW,
                      &Mix_FreeMusic,  &Mix_PlayMusic,   &Mix_HaltMusic,        &Mix_VolumeMusic,
                      &Mix_PauseMusic, &Mix_ResumeMusic, &Mix_PlayingMusic};
#else
  void* library = SDL_LoadObject(file.c_str());
  if (!library) {
    why = "cannot load " + file + ": " + SDL_GetError();
    return std::nullopt;
  }
  MixerLibrary mixer{};
  // The chain stops at the first missing symbol, so `why` names that one: without Mix_Pause it
  // ends in "has no Mix_Pause" and Mix_Resume is not looked up.
  bool complete = find(library, "Mix_OpenAudio", mixer.openAudio, file, why) &&
                  find(library, "Mix_CloseAudio", mixer.closeAudio, file, why) &&
                  find(library, "Mix_AllocateChannels", mixer.allocateChannels, file, why) &&
                  find(library, "Mix_LoadWAV_RW", mixer.loadWav, file, why) &&
                  find(library, "Mix_FreeChunk", mixer.freeChunk, file, why) &&
                  find(library, "Mix_PlayChannel", mixer.playChannel, file, why) &&
                  find(library, "Mix_HaltChannel", mixer.haltChannel, file, why) &&
                  find(library, "Mix_Playing", mixer.playing, file, why) &&
                  find(library, "Mix_Volume", mixer.volume, file, why) &&
                  find(library, "Mix_Pause", mixer.pause, file, why) &&
                  find(library, "Mix_Resume", mixer.resume, file, why) &&
                  find(library, "Mix_LoadMUS_RW", mixer.loadMusic, file, why) &&
                  find(library, "Mix_FreeMusic", mixer.freeMusic, file, why) &&
                  find(library, "Mix_PlayMusic", mixer.playMusic, file, why) &&
                  find(library, "Mix_HaltMusic", mixer.haltMusic, file, why) &&
                  find(library, "Mix_VolumeMusic", mixer.volumeMusic, file, why) &&
                  find(library, "Mix_PauseMusic", mixer.pauseMusic, file, why) &&
                  find(library, "Mix_ResumeMusic", mixer.resumeMusic, file, why) &&
                  find(library, "Mix_PlayingMusic", mixer.playingMusic, file, why);
  if (!complete) {
    // Pointers found so far lead into the library, so the partly filled table is dropped along
    // with it.
    SDL_UnloadObject(library);
    return std::nullopt;
  }
  // The handle is let go without unloading, as the returned pointers need the code to stay mapped.
  return mixer;
#endif
}

const MixerLibrary* mixerLibrary(std::string& why) {
#ifdef __EMSCRIPTEN__
  static const std::string file = "SDL_mixer";
#else
  static const std::string file = ICECREAM_MIXER_LIBRARY;
#endif
  // Static because later calls skip the load yet still have to report why it failed.
  static std::string failure;
  static const std::optional<MixerLibrary> mixer = loadMixerLibrary(file, failure);
  if (!mixer) why = failure;
  return mixer ? &*mixer : nullptr;
}

}  // namespace engine
