#pragma once

namespace engine {

class Engine;

// Advances every particle emitter.
class ParticleSystems {
 public:
  explicit ParticleSystems(Engine& engine) : engine_(engine) {}
  void update();

 private:
  Engine& engine_;
};

}  // namespace engine
