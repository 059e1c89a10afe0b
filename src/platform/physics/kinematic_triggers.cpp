#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/physics_backend.h"

namespace engine {

namespace {

// Collects the fixtures whose broad-phase boxes overlap a box.
class FixturesInBox : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
};

bool dynamic(const b2Fixture& fixture) {
  return fixture.GetBody()->GetType() == b2_dynamicBody;
}

bool shapesOverlap(b2Fixture& a, b2Fixture& b) {
  return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                       b.GetBody()->GetTransform());
}

}  // namespace

// Box2D only reports pairs with a dynamic body in them. A kinematic or static Rigidbody2D that
// game code moves into a trigger (a dragged towel over a stain) must still report the entry,
// so such pairs are tested here after every step, and an entry is a pair that overlaps now
// and did not after the step before. Colliders without a body of their own never report to
// each other, as in the rest of the simulation.
void PhysicsBackend::detectKinematicTriggers() {
  std::set<std::pair<uint64_t, uint64_t>> overlapping;
  for (auto& [key, record] : colliders_) {
    if (record.ownsBody || dynamic(*record.fixture)) continue;
    FixturesInBox query;
    world_.QueryAABB(&query, record.fixture->GetAABB(0));
    for (b2Fixture* fixture : query.found) {
      ColliderRecord& other = *recordOf(fixture);
      if (fixture->GetBody() == record.body || dynamic(*fixture)) continue;
      if (!record.fixture->IsSensor() && !fixture->IsSensor()) continue;
      if (!shapesOverlap(*record.fixture, *fixture)) continue;
      std::pair<uint64_t, uint64_t> pair = std::minmax(record.id, other.id);
      if (overlapping.insert(pair).second && kinematicOverlaps_.count(pair) == 0)
        events_.push_back({record.collider, other.collider, true});
    }
  }
  kinematicOverlaps_ = std::move(overlapping);
}

}  // namespace engine
