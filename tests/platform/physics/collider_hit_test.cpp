/*
 * Checks which world points count as inside a collider by tapping them and seeing whether the
 * object hears it. An object is placed at the stall camera's centre, given a collider by the test,
 * and then tapped at offsets from that centre. The shape cases pair a point inside with one
 * outside, most of them still within the bounding box, so a test against bounds alone would fail.
 * The rest cover inactive objects and a piece that physics is moving.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/ui/ui_test_scene.h"

using namespace engine;
using uitest::UiScene;

namespace {

using Events = std::vector<std::string>;

// Taps through the real input path at world points around the stall camera's centre (26, 0).
class ColliderHitTest : public UiScene {
 protected:
  static constexpr Vec2 kCentre{26, 0};
  // Gives the object a listener but no collider; until the caller adds one, taps go past it.
  GameObject& place(const std::string& name) {
    GameObject& o = world.create(name);
    o.setPosition({kCentre.x, kCentre.y, 0});
    listen(o);
    return o;
  }
  // False means that nothing heard the tap. If something did, it must have been exactly this
  // object's down and up, or the test fails even though true is returned.
  bool tapHits(Vec2 offset, const std::string& name) {
    events.clear();
    tap(screenOfWorld(kCentre + offset));
    if (events.empty()) return false;
    EXPECT_EQ(events, (Events{name + ":down", name + ":up"}));
    return true;
  }
};

TEST_F(ColliderHitTest, TurnedScaledAndOddlyShapedCollidersAreHitByTheirShapeNotTheirBounds) {
  struct Case {
    const char* what;
    std::function<Collider2D&(GameObject&)> build;
    Vec2 inside, outside;
    bool outsideInBounds;  // the shape, not its bounding box, turns that tap away
  };
  const Case cases[] = {
      {"long box turned 45 degrees",
       [](GameObject& o) -> Collider2D& {
         // The box now runs along the diagonal. Both taps are 0.85 from the centre: along the box
         // that is within its half length of 1, across it far beyond the half width of 0.2. The
         // bounds reach 0.85 each way and hold both.
         o.setEulerAngles({0, 0, 45});
         auto& box = o.add<BoxCollider2D>();
         box.size = {2, 0.4f};
         return box;
       },
       {0.6f, 0.6f},
       {0.6f, -0.6f},
       true},
      {"box under a parent stretched three times along a turned axis",
       [](GameObject& o) -> Collider2D& {
         GameObject& stretch = o.world().create("stretch");
         stretch.setPosition(o.position());
         stretch.setLocalScale({3, 1, 1});
         stretch.setEulerAngles({0, 0, 45});
         o.setParent(&stretch, false);
         // Puts the piece on the parent's centre, so that the parent's turn and stretch alone
         // shape the box.
         o.setLocalPosition({0, 0, 0});
         return o.add<BoxCollider2D>();
       },
       {0.85f, 0.85f},
       {0.85f, -0.85f},
       true},
      {"offset box on a turned object",
       [](GameObject& o) -> Collider2D& {
         // A quarter turn takes the offset (1, 0) to (0, 1). The second tap is where an unturned
         // offset would have left the box.
         o.setEulerAngles({0, 0, 90});
         auto& box = o.add<BoxCollider2D>();
         box.size = {0.5f, 0.5f};
         box.offset = {1, 0};  // turned with the object: now above it
         return box;
       },
       {0, 1},
       {1, 0},
       false},
      {"triangle",
       [](GameObject& o) -> Collider2D& {
         auto& polygon = o.add<PolygonCollider2D>();
         // The long side is the line x + y = 2: 0.4 + 0.4 is inside it and 1.2 + 1.2 = 2.4 beyond,
         // though still within the 2 by 2 bounds.
         polygon.points = {{0, 0}, {2, 0}, {0, 2}};
         return polygon;
       },
       {0.4f, 0.4f},
       {1.2f, 1.2f},
       true},
      {"triangle mirrored by a half turn about y",
       [](GameObject& o) -> Collider2D& {
         // The half turn negates x, which also reverses the direction in which the corners run;
         // the hit test must not depend on that direction.
         o.setEulerAngles({0, 180, 0});
         auto& polygon = o.add<PolygonCollider2D>();
         polygon.points = {{0, 0}, {2, 0}, {0, 2}};
         return polygon;
       },
       {-0.4f, 0.4f},
       {-1.2f, 1.2f},
       true},
      {"polygon taking its sprite's drawn rectangle, turned",
       [](GameObject& o) -> Collider2D& {
         // No points are given to the polygon, so its shape comes from this 2 by 0.5 rectangle,
         // turned 30 degrees with the object.
         o.add<SpriteRenderer>().sprite.size = {2, 0.5f};
         o.setEulerAngles({0, 0, 30});
         return o.add<PolygonCollider2D>();
       },
       {0.8f, 0.46f},
       {0.8f, -0.3f},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& o = place("piece");
    Collider2D& collider = c.build(o);
    EXPECT_EQ(collider.boundsContain(kCentre + c.outside), c.outsideInBounds);
    EXPECT_TRUE(tapHits(c.inside, "piece"));
    EXPECT_FALSE(tapHits(c.outside, "piece"));
    // Starts from the root, so that the stretching parent of the second case goes too.
    o.root()->destroy();
    step();
  }
}

TEST_F(ColliderHitTest, ColliderOnAnInactiveObjectOrUnderAnInactiveParentIsNotHit) {
  GameObject& group = world.create("station");
  GameObject& o = place("piece");
  o.setParent(&group);
  o.add<BoxCollider2D>();
  ASSERT_TRUE(tapHits({0, 0}, "piece"));
  for (GameObject* off : {&o, &group}) {
    SCOPED_TRACE(off->name());
    off->setActive(false);
    EXPECT_FALSE(tapHits({0, 0}, "piece"));
    // Asks the collider directly as well, so the refusal does not rest on the pointer code alone.
    EXPECT_FALSE(o.get<BoxCollider2D>()->overlapPoint(kCentre));
    off->setActive(true);
    EXPECT_TRUE(tapHits({0, 0}, "piece"));
  }
}

TEST_F(ColliderHitTest, FallingPieceIsHitWhereThePhysicsHasMovedIt) {
  GameObject& o = place("piece");
  o.setPosition({kCentre.x, 2, 0});
  o.add<Rigidbody2D>();
  o.add<BoxCollider2D>().size = {0.5f, 0.5f};
  steps(30);
  Vec2 now = o.position().xy();
  // A fall of more than half a unit takes the box, 0.25 to each side of its centre, clear of the
  // starting point that is tapped last.
  ASSERT_LT(now.y, 1.5f);
  EXPECT_TRUE(tapHits(now - kCentre, "piece"));
  EXPECT_FALSE(tapHits(Vec2{0, 2}, "piece"));
}

}  // namespace
