#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/sound_length.h"

namespace engine {

// The playing time of a WAV file from its first bytes (`head`) and the size of the whole file.
// Chunks may come in any order before the samples; a data chunk that promises more than the file
// holds counts what is there.
SoundLength readWavLength(std::span<const unsigned char> head, uint64_t fileSize);

}  // namespace engine
