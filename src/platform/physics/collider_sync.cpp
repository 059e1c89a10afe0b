#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/physics/physics_backend.h"

namespace engine {

namespace {

// Shapes are rebuilt from transforms every step; differences below this are rounding.
constexpr float kCornerTolerance = 1e-5f;

Rigidbody2D* nearestRigidbody(GameObject& object) {
  for (GameObject* o = &object; o; o = o->parent())
    if (auto* rigidbody = o->get<Rigidbody2D>()) return rigidbody;
  return nullptr;
}

bool sameCorners(const std::vector<b2Vec2>& a, const std::vector<b2Vec2>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](b2Vec2 p, b2Vec2 q) {
           return std::fabs(p.x - q.x) <= kCornerTolerance && std::fabs(p.y - q.y) <= kCornerTolerance;
         });
}

float nonNegative(float v) {
  return std::isfinite(v) && v > 0 ? v : 0;
}

b2PolygonShape polygonOf(const ConvexShape& shape) {
  b2PolygonShape polygon;
  polygon.Set(shape.corners.data(), static_cast<int32>(shape.corners.size()));
  return polygon;
}

}  // namespace

void PhysicsBackend::syncColliders() {
  const auto& list = engine_.world().family(ComponentFamily::Collider);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]) syncCollider(*static_cast<Collider2D*>(list[i]));  // only colliders join it
  for (auto it = colliders_.begin(); it != colliders_.end();)
    it = it->second.seen == syncCount_ ? std::next(it) : removeCollider(it);
}

void PhysicsBackend::syncCollider(Collider2D& collider) {
  if (!collider.isActiveAndEnabled() || collider.gameObject().destroyPending()) return;
  Rigidbody2D* owner = nearestRigidbody(collider.gameObject());
  BodyRecord* ownerBody = nullptr;
  if (owner) {
    auto it = bodies_.find(keyOf(*owner));
    // A body out of the simulation takes its colliders with it.
    if (it == bodies_.end()) return;
    ownerBody = &it->second;
  }
  auto it = colliders_.find(keyOf(collider));
  ColliderRecord* known = it == colliders_.end() ? nullptr : &it->second;
  Pose frame = ownerBody ? ownerBody->objectPose : followerPose(collider.gameObject(), known);
  if (!frame.finite()) {
    warnOnce(collider, "has a transform that is not a finite number; it is left out of the simulation");
    return;
  }
  collider.writeLocalOutline(outline_);
  Affine toWorld = collider.gameObject().localToWorld();
  // A record's shape was built from an outline that passed its checks; the same outline passes.
  bool outlineKnownUsable = known && known->builtFrom.outline == outline_;
  if (outlineKnownUsable && known->owner == ComponentHandle(owner) &&
      known->builtFrom.offset == collider.offset && known->builtFrom.toWorld == toWorld &&
      known->builtFrom.frame == frame) {
    // Nothing the shape depends on changed since the last step: only the surface may have.
    updateSurface(*known, collider);
    known->seen = syncCount_;
    return;
  }
  ConvexShape shape = shapeInFrame(outline_, collider.offset, toWorld, frame, outlineKnownUsable);
  if (shape.problem != ShapeProblem::None) {
    if (shape.problem != ShapeProblem::Collapsed)
      warnOnce(collider, std::string(describe(shape.problem)) + "; it is left out of the simulation");
    return;
  }
  // Box2D cannot move a fixture between bodies; a collider that changed body starts afresh.
  if (known && !(known->owner == ComponentHandle(owner))) {
    removeCollider(it);
    known = nullptr;
  }
  ColliderRecord& record = known ? *known : createCollider(collider, owner, ownerBody, frame, shape);
  if (known) updateCollider(record, collider, frame, shape);
  record.builtFrom.outline.assign(outline_.begin(), outline_.end());
  record.builtFrom.offset = collider.offset;
  record.builtFrom.toWorld = toWorld;
  record.builtFrom.frame = frame;
  record.seen = syncCount_;
  if (!owner) followerPose(collider.gameObject(), &record);  // remembered from the start
}

Pose PhysicsBackend::followerPose(const GameObject& object, ColliderRecord* known) {
  uint64_t count = object.worldTransformCount();
  if (known && known->objectPoseCount == count) return known->objectPose;
  Pose pose = poseOf(object);
  if (known) {
    known->objectPose = pose;
    known->objectPoseCount = count;
  }
  return pose;
}

ColliderRecord& PhysicsBackend::createCollider(Collider2D& collider, Rigidbody2D* owner,
                                               BodyRecord* ownerBody, const Pose& frame,
                                               const ConvexShape& shape) {
  ColliderRecord& record = colliders_[keyOf(collider)];
  record.collider = &collider;
  record.id = nextColliderId_++;
  record.owner = owner;
  record.corners = shape.corners;
  record.density = nonNegative(collider.density);
  if (ownerBody) {
    record.body = ownerBody->body;
    ownerBody->massDirty = true;
  } else {
    // Colliders without a body stand still in the simulation and follow their transform.
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = frame.position;
    def.angle = frame.angle;
    record.body = world_.CreateBody(&def);
    record.ownsBody = true;
    record.followedPose = frame;
  }
  b2PolygonShape polygon = polygonOf(shape);
  b2FixtureDef def;
  def.shape = &polygon;
  def.density = 0;  // mass is set by applyMasses
  def.friction = nonNegative(collider.friction);
  def.restitution = nonNegative(collider.bounciness);
  def.isSensor = collider.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
  record.fixture = record.body->CreateFixture(&def);
  collider.backendFixture = record.fixture;
  // Box2D wakes bodies for a new solid overlap only; a new trigger over a resting piece must too.
  wakeTouching(*record.body);
  return record;
}

void PhysicsBackend::updateSurface(ColliderRecord& record, Collider2D& collider) {
  b2Fixture& fixture = *record.fixture;
  if (fixture.IsSensor() != collider.isTrigger) fixture.SetSensor(collider.isTrigger);
  fixture.SetFriction(nonNegative(collider.friction));
  fixture.SetRestitution(nonNegative(collider.bounciness));
  if (float density = nonNegative(collider.density); density != record.density) {
    record.density = density;
    markMassDirty(record.owner);
  }
}

void PhysicsBackend::updateCollider(ColliderRecord& record, Collider2D& collider, const Pose& frame,
                                    const ConvexShape& shape) {
  updateSurface(record, collider);
  b2Fixture& fixture = *record.fixture;
  bool moved = record.ownsBody && !(frame == record.followedPose);
  bool reshaped = !sameCorners(record.corners, shape.corners);
  if (reshaped) {
    // Reshaped in place rather than recreated, so a pop-in scale tween does not end and
    // begin the contacts of everything resting on the shape every frame.
    *static_cast<b2PolygonShape*>(fixture.GetShape()) = polygonOf(shape);
    record.corners = shape.corners;
    markMassDirty(record.owner);
  }
  if (!moved && !reshaped) return;
  // SetTransform also refreshes the broad-phase boxes of the body's fixtures.
  b2Body& body = *record.body;
  if (moved) record.followedPose = frame;
  if (record.ownsBody)
    body.SetTransform(frame.position, frame.angle);
  else
    body.SetTransform(body.GetPosition(), body.GetAngle());
  wakeTouching(body);
}

std::map<HandleKey, ColliderRecord>::iterator PhysicsBackend::removeCollider(
    std::map<HandleKey, ColliderRecord>::iterator it) {
  ColliderRecord& record = it->second;
  if (Collider2D* collider = record.collider.get()) collider->backendFixture = nullptr;
  if (record.ownsBody) {
    world_.DestroyBody(record.body);
  } else {
    record.body->DestroyFixture(record.fixture);
    markMassDirty(record.owner);
  }
  return colliders_.erase(it);
}

void PhysicsBackend::forgetFixturesOf(b2Body* body) {
  for (auto it = colliders_.begin(); it != colliders_.end();) {
    if (it->second.ownsBody || it->second.body != body) {
      ++it;
      continue;
    }
    if (Collider2D* collider = it->second.collider.get()) collider->backendFixture = nullptr;
    it = colliders_.erase(it);
  }
}

void PhysicsBackend::markMassDirty(const ComponentHandle& owner) {
  if (auto it = bodies_.find(keyOf(owner)); it != bodies_.end()) it->second.massDirty = true;
}

}  // namespace engine
