/*
 * Steps, draws and counts the world's particle emitters through one shared filter, so an emitter
 * that is disabled or being destroyed is skipped by all three alike. The amount set here goes to
 * advance, where it scales only new particles.
 */
#include "platform/particles/particle_systems.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"

namespace engine {

namespace {

// Emitters that run and draw: enabled, on an active object, not on their way out.
template <class Visit>
void forEachShown(const World& world, Visit visit) {
  const auto& list = world.family(ComponentFamily::Particles);
  for (size_t i = 0; i < list.size(); ++i) {
    auto* emitter = static_cast<ParticleEmitter*>(list[i]);
    if (emitter && emitter->isActiveAndEnabled() && !emitter->gameObject().destroyPending()) visit(*emitter);
  }
}

}  // namespace

void ParticleSystems::update() {
  const Clock& clock = engine_.clock();
  float amount = amount_;
  forEachShown(engine_.world(), [&clock, amount](ParticleEmitter& emitter) {
    // At time scale 0 the scaled delta is 0 and advance returns at once, while unscaledTime
    // emitters keep moving.
    emitter.advance(emitter.unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime(), amount);
  });
}

void ParticleSystems::setAmount(float share) {
  // A share of 1.5 becomes 1 and -0.2 becomes 0; NaN or infinity falls back to the full amount.
  amount_ = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
}

void ParticleSystems::appendQuads(std::vector<WorldQuad>& out) const {
  forEachShown(engine_.world(), [&out](ParticleEmitter& emitter) { emitter.appendQuads(out); });
}

int ParticleSystems::particleCount() const {
  int count = 0;
  forEachShown(engine_.world(),
               [&count](ParticleEmitter& emitter) { count += static_cast<int>(emitter.particles().size()); });
  return count;
}

}  // namespace engine
