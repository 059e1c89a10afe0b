#pragma once

#include <memory>

namespace engine {

class Engine;
class PhysicsBackend;

// The 2D physics world, stepped at a fixed rate by scaled time.
//
// Each frame the components are brought into the simulation (new, moved, reshaped, switched
// off or destroyed ones alike), the due fixed steps run, and dynamic and kinematic bodies hand
// their poses back to their objects. Contacts and trigger entries found meanwhile wait for
// dispatchEvents, so behaviours only ever see them with the world unlocked.
class Physics {
 public:
  // A fixed step keeps runs deterministic whatever the frame rate.
  static constexpr float kFixedStep = 1.0f / 60.0f;
  // Catch-up is bounded: after a long stall the simulation slows down rather than the frame
  // stretching out to simulate all of it.
  static constexpr int kMaxStepsPerFrame = 8;

  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Runs the fixed steps due after `scaledDelta` seconds of game time; at time scale 0 none
  // are due and nothing moves.
  void step(float scaledDelta);
  // Contact and trigger callbacks of the last steps, delivered with the world unlocked.
  void dispatchEvents();

 private:
  std::unique_ptr<PhysicsBackend> backend_;
  float accumulator_ = 0;
};

}  // namespace engine
