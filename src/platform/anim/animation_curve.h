#pragma once

#include <vector>

#include "platform/anim/animator.h"

namespace engine {

// The value of a track's keys at `time`. Before the first key it holds the first value, after
// the last key the last value. Stepped keys hold each value until the next key; smooth keys
// follow a monotone cubic through every key (flat at the two ends), so a curve never
// overshoots its keys: a bounce from 0 up to 1 and back stays within 0 and 1. An empty list
// reads 0.
float evaluateKeys(const std::vector<Keyframe>& keys, float time, bool stepped);

}  // namespace engine
