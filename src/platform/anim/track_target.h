#pragma once

#include <string_view>

#include "platform/anim/animator.h"

namespace engine {

class GameObject;

// The object a track's path leads to from `from`: child names separated by '/', each the first
// child of that name, inactive children included (an animation may switch a part on later).
// "" is `from` itself. nullptr when a name along the way is missing.
GameObject* findTrackTarget(GameObject& from, std::string_view path);

// Sets the track's property on `target` to its value at `time`. False when the object has
// nothing the property can go to (a tint or a frame needs a SpriteRenderer or an Image).
bool applyTrack(const AnimationTrack& track, GameObject& target, float time);

}  // namespace engine
