#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/world_quad.h"

namespace engine {

struct Particle {
  Vec3 position;  // world
  Vec2 velocity;
  float age = 0, lifetime = 1;
  float size = 0.1f, endSize = 0.1f;
  float rotation = 0, spin = 0;
  Color color;
};

// Emits simple sprite particles in world space from its object's position: a cream stream
// (steady rate), a rainbow burst or confetti (a burst of random colours). Particles live in
// the world, not under the object: moving the emitter leaves the ones in flight where they
// are. Each one grows or shrinks from its start size to its end size and fades out over the
// last part of its life. A disabled emitter, or one on an inactive object, stands still and
// is not drawn.
class ParticleEmitter : public Cloneable<ParticleEmitter> {
 public:
  ComponentFamily family() const override { return ComponentFamily::Particles; }

  Sprite sprite;                     // a white picture, tinted per particle
  Color startColor;                  // used when colourChoices is empty
  std::vector<Color> colourChoices;  // each particle picks one at random
  float rate = 20;                   // particles per second while playing
  int burst = 0;                     // particles emitted at once by play()
  float duration = 1;                // seconds of emission per play (ignored when looping)
  bool looping = false;
  float lifetime = 1, lifetimeSpread = 0.2f;
  float speed = 1, speedSpread = 0.3f;
  float directionDegrees = 270;  // 0 = +x, 90 = up, 270 = down (world directions)
  float spreadDegrees = 20;      // the whole width of the cone particles leave in
  Vec2 gravity{0, -4};
  float startSize = 0.12f, endSize = 0.08f, sizeSpread = 0.02f;
  Vec2 emitBox{0, 0};  // particles start anywhere in this box around the object
  float spin = 0;      // degrees per second, random sign
  int sortingOrder = 10;
  bool unscaledTime = false;
  int maxParticles = 400;
  // The textures its particles were drawn with, per size step, kept for the next frame by the renderer.
  mutable PictureCache::SizesMemo pictureMemo;

  // Starts emission from the beginning, also while already playing: the burst comes again and
  // the duration counts afresh (each finished order gets its own celebration).
  void play();
  void stop();  // stops emitting; living particles finish
  void clear();
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Engine-internal; `amount` is the share of the particles to make (ParticleSystems::amount).
  void advance(float dt, float amount = 1);
  // The pictures of the living particles, in the order they were born.
  void appendQuads(std::vector<WorldQuad>& out) const;

  // The share of a particle's life over which it fades out at the end.
  static constexpr float kFadeShare = 0.3f;

 private:
  void emit(int count, float step, float window);
  Particle spawn();
  bool playing_ = false;
  bool pendingBurst_ = false;
  float emitted_ = 0;
  float elapsed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace engine
