#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/physics/physics_backend.h"

namespace engine {

namespace {

b2BodyType toBox2D(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Box2D asserts on negative or NaN damping and spreads a NaN gravity scale to every contact.
float dampingOf(float v) {
  return std::isfinite(v) && v > 0 ? v : 0;
}
float finiteOr(float v, float fallback) {
  return std::isfinite(v) ? v : fallback;
}

bool wantsBody(const Rigidbody2D& rigidbody) {
  return rigidbody.isActiveAndEnabled() && rigidbody.simulated;
}

int depthOf(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

Pose poseOfBody(const b2Body& body) {
  return {body.GetPosition(), body.GetAngle()};
}

// Sums the fixtures' mass with the given density of each; masses, centres and inertias about
// the body origin simply add up.
b2MassData sumOfFixtures(b2Body& body, bool uniformDensity) {
  double mass = 0, cx = 0, cy = 0, inertia = 0;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    float density = uniformDensity ? 1.0f : recordOf(f)->density;
    if (density <= 0) continue;
    b2MassData part;
    f->GetShape()->ComputeMass(&part, density);
    mass += part.mass;
    cx += part.mass * part.center.x;
    cy += part.mass * part.center.y;
    inertia += part.I;
  }
  b2MassData sum;
  sum.mass = static_cast<float>(mass);
  sum.center = mass > 0 ? b2Vec2(static_cast<float>(cx / mass), static_cast<float>(cy / mass)) : b2Vec2(0, 0);
  sum.I = static_cast<float>(inertia);
  return sum;
}

// The body's mass as the game asked for it. Fixtures are created with density 0 so that Box2D
// never recomputes mass on its own (its own computation asserts on shapes far from the body
// origin); this is the one place mass is decided.
b2MassData massDataFor(b2Body& body, float mass, bool autoMass) {
  b2MassData data = sumOfFixtures(body, false);
  if (data.mass <= 0 && !autoMass) data = sumOfFixtures(body, true);
  if (!autoMass && data.mass > 0) {
    float scale = mass / data.mass;
    data.mass = mass;
    data.I *= scale;
  }
  // Box2D moves the inertia to the centre of mass and asserts that what is left is positive;
  // leave rotation out rather than let rounding trip it.
  float centred = data.I - data.mass * b2Dot(data.center, data.center);
  if (!(centred > 1e-4f * data.I)) data.I = 0;
  return data;
}

// Wakes every body with a fixture in the box.
class WakeInBox : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    return true;
  }
};

}  // namespace

void wakeTouching(b2Body& body) {
  body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  // Bodies the move has only just reached have no contact yet, and a sleeping body never
  // starts one: a trigger put over a resting piece would go unnoticed.
  WakeInBox wake;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    body.GetWorld()->QueryAABB(&wake, f->GetAABB(0));
}

void PhysicsBackend::syncBodies() {
  const auto& list = engine_.world().family(ComponentFamily::Body);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]) syncBody(*static_cast<Rigidbody2D*>(list[i]));  // only rigidbodies join it
  // Whatever was not seen is freed, destroyed, inactive or switched off.
  for (auto it = bodies_.begin(); it != bodies_.end();)
    it = it->second.seen == syncCount_ ? std::next(it) : removeBody(it);
}

void PhysicsBackend::syncBody(Rigidbody2D& rigidbody) {
  if (!wantsBody(rigidbody)) return;
  Pose pose = poseOf(rigidbody.gameObject());
  if (!pose.finite()) {
    warnOnce(rigidbody, "its transform is not a finite number; it is left out of the simulation");
    return;
  }
  auto it = bodies_.find(keyOf(rigidbody));
  BodyRecord& record = it == bodies_.end() ? createBody(rigidbody, pose) : it->second;
  if (it != bodies_.end()) updateBody(record, rigidbody, pose);
  record.seen = syncCount_;
}

BodyRecord& PhysicsBackend::createBody(Rigidbody2D& rigidbody, const Pose& pose) {
  b2BodyDef def;
  def.type = toBox2D(rigidbody.bodyType);
  def.position = pose.position;
  def.angle = pose.angle;
  def.linearVelocity = {rigidbody.velocity_.x, rigidbody.velocity_.y};
  def.angularVelocity = rigidbody.angularVelocity_ * kDegToRad;
  def.gravityScale = finiteOr(rigidbody.gravityScale, 1);
  def.fixedRotation = rigidbody.freezeRotation;
  def.linearDamping = dampingOf(rigidbody.linearDrag);
  def.angularDamping = dampingOf(rigidbody.angularDrag);
  BodyRecord& record = bodies_[keyOf(rigidbody)];
  record.rigidbody = &rigidbody;
  record.body = world_.CreateBody(&def);
  record.objectPose = pose;
  record.bodyPose = pose;
  rigidbody.body_.set(record.body);
  return record;
}

void PhysicsBackend::updateBody(BodyRecord& record, Rigidbody2D& rigidbody, const Pose& pose) {
  b2Body& body = *record.body;
  if (body.GetType() != toBox2D(rigidbody.bodyType)) {
    body.SetType(toBox2D(rigidbody.bodyType));
    record.massDirty = true;
  }
  if (body.IsFixedRotation() != rigidbody.freezeRotation) {
    body.SetFixedRotation(rigidbody.freezeRotation);
    record.massDirty = true;
  }
  body.SetGravityScale(finiteOr(rigidbody.gravityScale, 1));
  body.SetLinearDamping(dampingOf(rigidbody.linearDrag));
  body.SetAngularDamping(dampingOf(rigidbody.angularDrag));
  if (pose == record.objectPose) return;
  // Game code moved the object (or its parent): the body goes there.
  body.SetTransform(pose.position, pose.angle);
  wakeTouching(body);
  record.objectPose = pose;
  record.bodyPose = pose;
}

std::map<HandleKey, BodyRecord>::iterator PhysicsBackend::removeBody(
    std::map<HandleKey, BodyRecord>::iterator it) {
  BodyRecord& record = it->second;
  forgetFixturesOf(record.body);
  if (Rigidbody2D* rigidbody = record.rigidbody.get()) {
    // Kept for a later return to the simulation and for reads meanwhile.
    rigidbody->velocity_ = rigidbody->velocity();
    rigidbody->angularVelocity_ = rigidbody->angularVelocity();
    rigidbody->body_.set(nullptr);
  }
  world_.DestroyBody(record.body);
  return bodies_.erase(it);
}

void PhysicsBackend::applyMasses() {
  for (auto& [key, record] : bodies_) {
    Rigidbody2D* rigidbody = record.rigidbody.get();
    if (!rigidbody || record.body->GetType() != b2_dynamicBody) continue;
    float mass = rigidbody->mass;
    if (!(std::isfinite(mass) && mass > 0)) {
      warnOnce(*rigidbody, "has a mass that is not a positive number; it weighs 1 instead");
      mass = 1;
    }
    if (!record.massDirty && mass == record.appliedMass && rigidbody->useAutoMass == record.appliedAutoMass)
      continue;
    b2MassData data = massDataFor(*record.body, mass, rigidbody->useAutoMass);
    record.body->SetMassData(&data);
    record.massDirty = false;
    record.appliedMass = mass;
    record.appliedAutoMass = rigidbody->useAutoMass;
  }
}

void PhysicsBackend::writeBack() {
  std::vector<BodyRecord*> moved;
  for (auto& [key, record] : bodies_) {
    Rigidbody2D* rigidbody = record.rigidbody.get();
    if (!rigidbody) continue;
    rigidbody->velocity_ = rigidbody->velocity();
    rigidbody->angularVelocity_ = rigidbody->angularVelocity();
    if (record.body->GetType() != b2_staticBody && !(poseOfBody(*record.body) == record.bodyPose))
      moved.push_back(&record);
  }
  // Parents first: a child's world pose is worked out through its parent's.
  std::stable_sort(moved.begin(), moved.end(), [](BodyRecord* a, BodyRecord* b) {
    return depthOf(a->rigidbody->gameObject()) < depthOf(b->rigidbody->gameObject());
  });
  for (BodyRecord* record : moved) moveObject(*record);
}

void PhysicsBackend::moveObject(BodyRecord& record) {
  GameObject& object = record.rigidbody->gameObject();
  Pose now = poseOfBody(*record.body);
  object.setPosition({now.position.x, now.position.y, object.position().z});
  // Turn by what the body turned, so any x or y rotation of the object (a mirrored sprite) stays.
  float turn = now.angle - record.bodyPose.angle;
  if (turn != 0)
    object.setEulerAngles((Quat::fromEuler({0, 0, turn * kRadToDeg}) * object.rotation()).toEuler());
  // The pose read back, not the body's: comparing against it next frame tells game moves apart
  // from rounding on the way through the hierarchy.
  record.objectPose = poseOf(object);
  record.bodyPose = now;
}

void PhysicsBackend::warnOnce(const Component& component, const std::string& problem) {
  if (!warned_.first(keyOf(component))) return;
  engine_.log().warning(
      "Physics: the " +
      std::string(component.family() == ComponentFamily::Body ? "Rigidbody2D" : "collider") + " on '" +
      component.gameObject().name() + "' " + problem);
}

}  // namespace engine
