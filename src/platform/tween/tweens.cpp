#include "platform/tween/tweens.h"

namespace engine {

void Tweens::update() {}

}  // namespace engine
