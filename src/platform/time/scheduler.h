#pragma once

namespace engine {

class Engine;

// Named delayed calls and timed routines of behaviours, in scaled game time.
class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  // Runs the delayed calls and routine steps that are due this frame.
  void update();

 private:
  Engine& engine_;
};

}  // namespace engine
