// Feeds arbitrary bytes to the sound readers the game uses: our own WAV and Ogg header readers
// (which tell the length of a clip) and SDL_mixer, which decodes the WAV and OGG files from the asset
// folders. A sound must load or be refused, never crash, and a length the game reads must be a
// number it can wait for.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/audio/sound_length.h"
#include "platform/audio/wav_length.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "sound fuzz: %s\n", what);
  std::abort();
}

bool mixerOpen = false;

// The silent audio's way: a short head first, read on while the header asks for more. It must end
// with the answer the whole file gives.
engine::SoundLength lengthFromHeads(const std::uint8_t* data, std::size_t size) {
  std::size_t head = std::min<std::size_t>(size, 64);
  engine::SoundLength length = engine::readWavLength(std::span(data, head), size);
  while (length.needBytes != 0) {
    if (length.needBytes <= head || length.needBytes > size)
      fail("a WAV header asked for no more, or more than the file");
    head = length.needBytes;
    length = engine::readWavLength(std::span(data, head), size);
  }
  return length;
}

// A length read must be a number of seconds to wait for, or a refusal with a reason.
void checkLength(const engine::SoundLength& length) {
  if (length.ok() && (!std::isfinite(length.seconds) || length.seconds < 0))
    fail("a sound length was read as negative or not finite");
  if (!length.ok() && length.needBytes == 0 && length.problem.empty()) fail("a refused sound gave no reason");
}

// The way the game reads an Ogg file: its first bytes and its last, never the middle.
void checkHeadAndTail(const std::uint8_t* data, std::size_t size) {
  const std::size_t head = std::min(size, engine::kSoundHeadBytes);
  const std::size_t tail = std::min(size, engine::kOggTailBytes);
  const engine::SoundLength length =
      engine::readSoundLength(std::span(data, head), std::span(data + size - tail, tail), size);
  checkLength(length);
  // A whole file small enough to be its own head and tail reads the same without the tail.
  if (size <= engine::kSoundHeadBytes && engine::isOgg(std::span(data, size))) {
    const engine::SoundLength whole = engine::readSoundLength(std::span(data, size), {}, size);
    if (whole.seconds != length.seconds || whole.problem != length.problem)
      fail("an Ogg file read whole gave another answer than its head and tail");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No sound card is needed to decode: the dummy driver takes the mixer's output.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 0;
  Mix_Init(MIX_INIT_OGG);
  mixerOpen = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkHeadAndTail(data, size);
  const engine::SoundLength length = engine::readWavLength(std::span(data, size), size);
  if (length.needBytes != 0) fail("the whole file was not enough for a WAV header");
  checkLength(length);
  const engine::SoundLength fromHeads = lengthFromHeads(data, size);
  if (fromHeads.seconds != length.seconds || fromHeads.problem != length.problem)
    fail("reading the header in pieces gave another answer than the whole file");
  if (!mixerOpen) return 0;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return 0;
  if (Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1)) Mix_FreeChunk(chunk);
  return 0;
}
