#pragma once

namespace engine {

class Engine;

// Advances animation controllers and fires their events.
class AnimationSystem {
 public:
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}
  void update();

 private:
  Engine& engine_;
};

}  // namespace engine
