#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/log/warn_once.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/rigidbody.h"

// Engine-internal: the Box2D side of Physics. Nothing outside src/platform/physics includes it.
namespace engine {

class Engine;

// Records are keyed by the component's slot and generation, so a freed component's record is
// found (and its Box2D objects removed) without ever touching the freed component.
using HandleKey = std::pair<uint32_t, uint32_t>;
inline HandleKey keyOf(const ComponentHandle& h) {
  return {h.index(), h.generation()};
}
inline HandleKey keyOf(const Component& c) {
  return {c.slotIndex(), c.slotGeneration()};
}

// A Rigidbody2D's Box2D body.
struct BodyRecord {
  ComponentRef<Rigidbody2D> rigidbody;
  b2Body* body = nullptr;
  // The object's pose and the body's, as they were when the two last matched; a difference in
  // the object's pose means game code moved it, a difference in the body's that the body moved.
  Pose objectPose;
  Pose bodyPose;
  bool massDirty = true;
  float appliedMass = 0;
  bool appliedAutoMass = false;
  uint64_t seen = 0;
};

// A Collider2D's fixture: on the body of the nearest Rigidbody2D, or on a static body of its
// own that follows the collider's transform.
struct ColliderRecord {
  ComponentRef<Collider2D> collider;
  uint64_t id = 0;                  // names this fixture in the kinematic overlap pairs
  ComponentRef<Rigidbody2D> owner;  // empty for a follower
  b2Body* body = nullptr;
  b2Fixture* fixture = nullptr;
  bool ownsBody = false;
  Pose followedPose;  // followers: where their body was last put
  // Followers: their object's pose as poseOf gave it, and the object's world transform count
  // then; while the count stays the pose needs no quaternion turn or arc tangent.
  Pose objectPose;
  uint64_t objectPoseCount = 0;
  std::vector<b2Vec2> corners;
  float density = 1;
  uint64_t seen = 0;
  // What the shape was last built from. The same outline, offset, transform and body frame give
  // the same corners, so a collider that did not move skips the hull (most of them, most frames).
  struct ShapeInputs {
    std::vector<Vec2> outline;
    Vec2 offset;
    Affine toWorld;
    Pose frame;
  };
  ShapeInputs builtFrom;
};

inline ColliderRecord* recordOf(b2Fixture* fixture) {
  return reinterpret_cast<ColliderRecord*>(fixture->GetUserData().pointer);
}

struct ContactEvent {
  ComponentRef<Collider2D> a, b;
  bool trigger = false;
};

// Notes new contacts during the step; they are acted on only once the step is over.
class ContactCollector : public b2ContactListener {
 public:
  explicit ContactCollector(std::vector<ContactEvent>& events) : events_(events) {}
  void BeginContact(b2Contact* contact) override;

 private:
  std::vector<ContactEvent>& events_;
};

// Calls the contact and trigger hooks of the behaviours on both sides of each event, skipping
// events whose colliders left play since the step.
void deliverContactEvents(const std::vector<ContactEvent>& events);

class PhysicsBackend {
 public:
  explicit PhysicsBackend(Engine& engine);
  ~PhysicsBackend();
  PhysicsBackend(const PhysicsBackend&) = delete;
  PhysicsBackend& operator=(const PhysicsBackend&) = delete;

  // Brings Box2D in line with the components: creates, moves, reshapes and removes bodies and
  // fixtures. Runs before every step, so game code may change anything between frames.
  void sync();
  void subStep(float seconds);
  // Dynamic and kinematic bodies hand their new poses to their objects.
  void writeBack();
  std::vector<ContactEvent> takeEvents() { return std::exchange(events_, {}); }

  b2World& world() { return world_; }

 private:
  // body_sync.cpp
  void syncBodies();
  void syncBody(Rigidbody2D& rigidbody);
  BodyRecord& createBody(Rigidbody2D& rigidbody, const Pose& pose);
  void updateBody(BodyRecord& record, Rigidbody2D& rigidbody, const Pose& pose);
  std::map<HandleKey, BodyRecord>::iterator removeBody(std::map<HandleKey, BodyRecord>::iterator it);
  void applyMasses();
  void moveObject(BodyRecord& record);

  // collider_sync.cpp
  void syncColliders();
  void syncCollider(Collider2D& collider);
  Pose followerPose(const GameObject& object, ColliderRecord* known);
  ColliderRecord& createCollider(Collider2D& collider, Rigidbody2D* owner, BodyRecord* ownerBody,
                                 const Pose& frame, const ConvexShape& shape);
  void updateCollider(ColliderRecord& record, Collider2D& collider, const Pose& frame,
                      const ConvexShape& shape);
  void updateSurface(ColliderRecord& record, Collider2D& collider);
  std::map<HandleKey, ColliderRecord>::iterator removeCollider(
      std::map<HandleKey, ColliderRecord>::iterator it);
  // Forgets the fixtures on a body that is about to be destroyed (Box2D frees them with it).
  void forgetFixturesOf(b2Body* body);
  void markMassDirty(const ComponentHandle& owner);

  // kinematic_triggers.cpp
  void detectKinematicTriggers();

  void warnOnce(const Component& component, const std::string& problem);

  Engine& engine_;
  std::vector<ContactEvent> events_;
  ContactCollector collector_;
  b2World world_;
  std::map<HandleKey, BodyRecord> bodies_;
  std::map<HandleKey, ColliderRecord> colliders_;
  std::set<std::pair<uint64_t, uint64_t>> kinematicOverlaps_;
  WarnOnce<HandleKey> warned_;
  uint64_t syncCount_ = 0;
  uint64_t nextColliderId_ = 1;
  std::vector<Vec2> outline_;  // the outline of the collider being synced, its storage reused
};

// Wakes what rests on a body that was just moved by hand: Box2D only wakes bodies it moves.
void wakeTouching(b2Body& body);

}  // namespace engine
