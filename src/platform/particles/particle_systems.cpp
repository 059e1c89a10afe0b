#include "platform/particles/particle_systems.h"

namespace engine {

void ParticleSystems::update() {}

}  // namespace engine
