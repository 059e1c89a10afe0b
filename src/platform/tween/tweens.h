#pragma once

namespace engine {

class Engine;

// Tweens of object transforms, in scaled game time.
class Tweens {
 public:
  explicit Tweens(Engine& engine) : engine_(engine) {}
  void update();

 private:
  Engine& engine_;
};

}  // namespace engine
