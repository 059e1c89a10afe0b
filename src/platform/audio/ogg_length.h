#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/sound_length.h"

namespace engine {

// The playing time of an Ogg Vorbis file: the sample rate from the identification header on its
// first page (`head`, the file's first bytes), the sample count from the position of the last page
// (found in `tail`, the file's last bytes, at least kOggTailBytes of them when the file is longer).
// A file cut off mid-page counts up to its last whole page, as a player would play it.
SoundLength readOggLength(std::span<const unsigned char> head, std::span<const unsigned char> tail);

}  // namespace engine
