#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace engine {

// Dynamic bodies fall and are pushed; kinematic bodies move only by their velocity or by game
// code setting their transform, and push dynamic bodies aside; static bodies stay where their
// transform puts them.
enum class BodyType { Dynamic, Kinematic, Static };

// A pointer into the physics backend that a copy of its component must not share: copying
// yields an empty one, so a copied object gets its own body when physics first sees it.
template <class T>
class BackendPointer {
 public:
  BackendPointer() = default;
  BackendPointer(const BackendPointer&) {}
  BackendPointer& operator=(const BackendPointer&) { return *this; }
  T* get() const { return ptr_; }
  void set(T* ptr) { ptr_ = ptr; }

 private:
  T* ptr_ = nullptr;
};

// Puts its object (and the colliders on it and on its children) into the 2D simulation.
// Physics writes a dynamic body's position and rotation back to the object's transform after
// each step; setting the transform from game code moves the body there (a teleport).
// The body exists while the component is enabled, simulated and on an active object;
// destroying the component leaves the object where it is, its colliders then follow the
// transform like any collider without a body.
class Rigidbody2D : public Cloneable<Rigidbody2D> {
 public:
  // Final: the physics walks this family without a dynamic_cast.
  ComponentFamily family() const final { return ComponentFamily::Body; }

  BodyType bodyType = BodyType::Dynamic;
  // Multiplies the world's gravity for this body (0 floats).
  float gravityScale = 1;
  // Mass in the simulation's units; with useAutoMass it comes from the colliders' density
  // times their area instead.
  float mass = 1;
  bool useAutoMass = false;
  // Slows the body down over time (per second); 0 keeps it going.
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  // Off takes the body and its colliders out of the simulation while keeping the component.
  bool simulated = true;

  // World units per second. Readable and settable at any time: before the body exists the
  // value waits for it, and a copy starts with the velocity the original had.
  Vec2 velocity() const;
  void setVelocity(Vec2 unitsPerSecond);
  // Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // Whether the body is in the simulation right now.
  bool inSimulation() const { return body_.get() != nullptr; }

 private:
  friend class PhysicsBackend;
  bool refuseNonFinite(bool finite, const char* what) const;

  BackendPointer<b2Body> body_;
  // The last velocity set or seen after a step; what a body starts with when it is created.
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace engine
