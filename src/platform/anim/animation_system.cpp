#include "platform/anim/animation_system.h"

namespace engine {

void AnimationSystem::update() {}

}  // namespace engine
