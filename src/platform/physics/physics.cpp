#include "platform/physics/physics.h"

namespace engine {

Physics::~Physics() = default;
void Physics::step(float) {}
void Physics::dispatchEvents() {}

}  // namespace engine
