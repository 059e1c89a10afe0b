/*
 * Reads and writes a body's velocities, using the live Box2D body while one exists and the stored
 * fields otherwise. Setters screen their input first, then update both places, so a value set
 * early is still there when a body is created.
 */
#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace engine {

Vec2 Rigidbody2D::velocity() const {
  if (b2Body* body = body_.get()) return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
  return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (refuseNonFinite(std::isfinite(v.x) && std::isfinite(v.y), "velocity")) return;
  velocity_ = v;
  if (b2Body* body = body_.get()) body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians, so degrees are converted here and back in the setter: 90 degrees per
  // second is about 1.571 in the body.
  if (b2Body* body = body_.get()) return body->GetAngularVelocity() * kRadToDeg;
  return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (refuseNonFinite(std::isfinite(degreesPerSecond), "angular velocity")) return;
  angularVelocity_ = degreesPerSecond;
  if (b2Body* body = body_.get()) body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// A NaN reaching the solver would spread to every body it touches; keep the old value.
bool Rigidbody2D::refuseNonFinite(bool finite, const char* what) const {
  if (finite) return false;
  // Without an engine there is no log to write to, but the value is still refused.
  if (world().hasEngine())
    engine().log().warning("Rigidbody2D on '" + gameObject().name() + "': ignored a " + what +
                           " that is not a finite number");
  return true;
}

}  // namespace engine
