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

 private:
  Engine& engine_;
};

}  // namespace engine
