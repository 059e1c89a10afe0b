#include "platform/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/engine.h"

namespace engine {

namespace {

// Semi-implicit Euler: gravity bends the path a little each step, steady at any frame rate
// that the game runs at.
void move(Particle& p, Vec2 gravity, float dt) {
  p.age += dt;
  p.velocity = p.velocity + gravity * dt;
  p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
  p.rotation += p.spin * dt;
}

// A random value within `spread` either side of `centre` (a negative spread counts as its size).
float around(Random& random, float centre, float spread) {
  float s = std::fabs(spread);
  return centre + random.range(-s, s);
}

}  // namespace

void ParticleEmitter::play() {
  playing_ = true;
  pendingBurst_ = burst > 0;
  emitted_ = 0;
  elapsed_ = 0;
}

void ParticleEmitter::stop() {
  playing_ = false;
  pendingBurst_ = false;
}

void ParticleEmitter::clear() {
  particles_.clear();
}

void ParticleEmitter::advance(float dt, float amount) {
  // No time, no change: at time scale 0 even a burst waits until the game runs again.
  if (!(dt > 0)) return;
  for (Particle& p : particles_) move(p, gravity, dt);
  std::erase_if(particles_, [](const Particle& p) { return !(p.age < p.lifetime); });
  if (!playing_) return;

  if (pendingBurst_) {
    pendingBurst_ = false;
    emit(static_cast<int>(std::lround(static_cast<float>(burst) * amount)), 0, 0);
  }
  // The part of this step that lies within the emission time.
  float window = looping ? dt : std::clamp(duration - elapsed_, 0.0f, dt);
  elapsed_ += dt;
  if (rate > 0 && std::isfinite(rate) && window > 0) {
    emitted_ += rate * amount * window;
    float whole = std::min(std::floor(emitted_), static_cast<float>(std::max(0, maxParticles)));
    emitted_ -= std::floor(emitted_);
    emit(static_cast<int>(whole), dt, window);
  }
  if (!looping && elapsed_ >= duration) playing_ = false;
}

// Emits `count` particles (as many as maxParticles leaves room for). Particles of a steady
// rate are born spread over the step's `window` and have moved on since, so a stream stays
// even at any frame rate instead of leaving in clumps once a frame.
void ParticleEmitter::emit(int count, float step, float window) {
  int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
  count = std::min(count, room);
  for (int k = 0; k < count; ++k) {
    Particle p = spawn();
    float born = window * static_cast<float>(k + 1) / static_cast<float>(count);
    float age = step - born;
    if (age > 0) move(p, gravity, std::min(age, p.lifetime));
    if (p.age < p.lifetime) particles_.push_back(p);
  }
}

Particle ParticleEmitter::spawn() {
  Random& random = engine().random();
  Particle p;
  p.position = gameObject().position() +
               Vec3{around(random, 0, emitBox.x * 0.5f), around(random, 0, emitBox.y * 0.5f), 0};
  float angle = around(random, directionDegrees, spreadDegrees * 0.5f) * kDegToRad;
  float v = std::max(0.0f, around(random, speed, speedSpread));
  p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
  p.lifetime = std::max(0.01f, around(random, lifetime, lifetimeSpread));
  p.size = std::max(0.0f, around(random, startSize, sizeSpread));
  // The end size keeps the particle's own share of the start size: big ones stay bigger.
  p.endSize = startSize > 0 ? std::max(0.0f, endSize * p.size / startSize) : std::max(0.0f, endSize);
  if (spin != 0) {
    p.spin = random.range(0, 2) == 0 ? -spin : spin;
    p.rotation = random.range(0.0f, 360.0f);
  }
  p.color = colourChoices.empty()
                ? startColor
                : colourChoices[static_cast<size_t>(random.range(0, static_cast<int>(colourChoices.size())))];
  return p;
}

void ParticleEmitter::appendQuads(std::vector<WorldQuad>& out) const {
  // A picture keeps its own proportions; the particle's size is its width.
  float aspect = sprite.size.x > 0 && sprite.size.y > 0 ? sprite.size.y / sprite.size.x : 1.0f;
  for (const Particle& p : particles_) {
    float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    float size = lerp(p.size, p.endSize, life);
    float fade = std::clamp((1.0f - life) / kFadeShare, 0.0f, 1.0f);
    WorldQuad& quad = out.emplace_back();
    quad.sprite = &sprite;
    quad.memo = &pictureMemo;
    quad.centre = p.position;
    quad.size = {size, size * aspect};
    quad.rotationDegrees = p.rotation;
    quad.color = p.color * sprite.tint;
    quad.color.a *= fade;
    quad.sortingOrder = sortingOrder;
  }
}

}  // namespace engine
