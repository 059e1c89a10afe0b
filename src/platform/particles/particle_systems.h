#pragma once

#include <vector>

#include "platform/render/world_quad.h"

namespace engine {

class Engine;

// Advances every particle emitter and hands their particles to the renderer.
class ParticleSystems {
 public:
  explicit ParticleSystems(Engine& engine) : engine_(engine) {}
  // Each active, enabled emitter by the frame's scaled time (unscaled when it asks for it).
  void update();
  // The pictures of every shown emitter's particles, for one camera's frame.
  void appendQuads(std::vector<WorldQuad>& out) const;
  // Living particles of every shown emitter (tests, the state report).
  int particleCount() const;
  // The share of their particles emitters make, 0..1 (1, all of them, to begin with): a
  // game's comfort setting can ask for fewer.
  void setAmount(float share);
  float amount() const { return amount_; }

 private:
  Engine& engine_;
  float amount_ = 1;
};

}  // namespace engine
