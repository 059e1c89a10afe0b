#include "platform/physics/physics.h"

#include <cmath>

#include "platform/physics/physics_backend.h"

namespace engine {

Physics::Physics(Engine& engine) : backend_(std::make_unique<PhysicsBackend>(engine)) {}

Physics::~Physics() = default;

void Physics::step(float scaledDelta) {
  // A NaN or negative delta must not poison the accumulator for the rest of the run.
  if (!std::isfinite(scaledDelta) || scaledDelta <= 0) return;
  accumulator_ += scaledDelta;
  // Frame times equal to the step would otherwise skip a step now and then through rounding.
  constexpr float kRounding = kFixedStep * 1e-3f;
  int due = 0;
  while (accumulator_ + kRounding >= kFixedStep && due < kMaxStepsPerFrame) {
    accumulator_ -= kFixedStep;
    ++due;
  }
  if (accumulator_ + kRounding >= kFixedStep) accumulator_ = 0;  // beyond the bound: dropped
  if (accumulator_ < 0) accumulator_ = 0;
  if (due == 0) return;
  // Game code may have changed anything since the last frame; the simulation catches up once,
  // as nothing outside physics runs between the steps of one frame.
  backend_->sync();
  for (int i = 0; i < due; ++i) backend_->subStep(kFixedStep);
  backend_->writeBack();
}

void Physics::dispatchEvents() {
  deliverContactEvents(backend_->takeEvents());
}

}  // namespace engine
