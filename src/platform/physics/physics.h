#pragma once

namespace engine {

class Engine;

// The 2D physics world, stepped at a fixed rate by scaled time.
class Physics {
 public:
  explicit Physics(Engine& engine) : engine_(engine) {}
  ~Physics();
  void step(float scaledDelta);
  // Contact and trigger callbacks of the last step, delivered with the world unlocked.
  void dispatchEvents();

 private:
  Engine& engine_;
};

}  // namespace engine
