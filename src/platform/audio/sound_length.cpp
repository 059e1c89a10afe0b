#include "platform/audio/sound_length.h"

#include <cstring>

#include "platform/audio/ogg_length.h"
#include "platform/audio/wav_length.h"

namespace engine {

bool isOgg(std::span<const unsigned char> head) {
  return head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0;
}

SoundLength readSoundLength(std::span<const unsigned char> head, std::span<const unsigned char> tail,
                            uint64_t fileSize) {
  // A file shorter than its head was read whole: its end is in the head.
  if (isOgg(head)) return readOggLength(head, tail.empty() && head.size() >= fileSize ? head : tail);
  // Anything else is taken for a WAV, which says what it is not.
  return readWavLength(head, fileSize);
}

}  // namespace engine
