#pragma once

namespace engine {

class Engine;

// Delivers this frame's pointer to colliders (through the main camera) and UI buttons.
class PointerDispatch {
 public:
  explicit PointerDispatch(Engine& engine) : engine_(engine) {}
  void dispatch();

 private:
  Engine& engine_;
};

}  // namespace engine
