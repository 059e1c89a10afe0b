#include "platform/physics/physics_backend.h"

namespace engine {

namespace {
// Earth's pull in world units per second squared; the game's pieces are sized for it.
constexpr float kGravity = -9.81f;
// Box2D's recommended solver iterations.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

PhysicsBackend::PhysicsBackend(Engine& engine)
    : engine_(engine), collector_(events_), world_(b2Vec2(0, kGravity)) {
  world_.SetContactListener(&collector_);
}

PhysicsBackend::~PhysicsBackend() {
  // Components that outlive the simulation must not keep pointers into it.
  for (auto& [key, record] : colliders_)
    if (Collider2D* collider = record.collider.get()) collider->backendFixture = nullptr;
  for (auto& [key, record] : bodies_)
    if (Rigidbody2D* rigidbody = record.rigidbody.get()) rigidbody->body_.set(nullptr);
}

void PhysicsBackend::sync() {
  ++syncCount_;
  // Bodies first: colliders are placed on them, and a removed body takes its fixtures along.
  syncBodies();
  syncColliders();
  applyMasses();
}

void PhysicsBackend::subStep(float seconds) {
  world_.Step(seconds, kVelocityIterations, kPositionIterations);
  // Box2D reports nothing between two bodies that are not dynamic; triggers still must be.
  detectKinematicTriggers();
}

}  // namespace engine
