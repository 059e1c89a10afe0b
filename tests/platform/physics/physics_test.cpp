/*
 * Runs small scenes through the whole engine, frame by frame, and checks what 2D physics does to
 * the objects' transforms. Tests build objects with the fixture's helpers, let frames pass, change
 * something and read positions, turns and velocities back; where the transform cannot tell, they
 * look at the Box2D fixture behind a collider. Tests that run their cases one after another share
 * one world and one warning list between them, so a case ends by destroying its objects and
 * stepping once before the next begins.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "physics_test_scene.h"
#include "platform/ui/ui_test_scene.h"

using namespace engine;
using physicstest::PhysicsScene;

namespace {

// Adds nothing to PhysicsScene but the suite's name; googletest builds a fresh fixture, and so a
// fresh engine and world, for each test.
class PhysicsTest : public PhysicsScene {};

constexpr float kRestY = 0.25f;  // a half-unit piece resting on the floor's top at y 0

// A nonagon: one corner more than Box2D's polygons take.
std::vector<Vec2> nineCorners() {
  // The corners lie 40 degrees apart on the unit circle, counter-clockwise. The outline is finite,
  // convex and encloses an area, so the number of corners is the one thing left to object to.
  return {{1, 0},           {0.77f, 0.64f},  {0.17f, 0.98f},  {-0.5f, 0.87f}, {-0.94f, 0.34f},
          {-0.94f, -0.34f}, {-0.5f, -0.87f}, {0.17f, -0.98f}, {0.77f, -0.64f}};
}

TEST_F(PhysicsTest, PieceFallsUnderGravityAndComesToRestOnTheFloorWhateverHoldsTheFloor) {
  struct Case {
    const char* what;
    std::optional<BodyType> floorBody;
  };
  for (Case c : {Case{"plain collider", std::nullopt}, Case{"static body", BodyType::Static},
                 Case{"kinematic body", BodyType::Kinematic}}) {
    SCOPED_TRACE(c.what);
    GameObject& floor = addBox("floor", {0, -0.5f}, {10, 1}, c.floorBody).gameObject();
    GameObject& piece = addPiece("piece", {1, 3});
    step();
    EXPECT_LT(y(piece), 3);
    // Three seconds. The 2.75 units down to the resting height take about sqrt(2 * 2.75 / 9.81) =
    // 0.75 s, which leaves ample time to settle.
    steps(180);
    EXPECT_NEAR(y(piece), kRestY, 0.02f);
    EXPECT_NEAR(x(piece), 1, 1e-3f);
    // A second reading a second later catches a slow sinking or a jitter that the 0.02 tolerance
    // above would let pass.
    float rested = y(piece);
    steps(60);
    EXPECT_NEAR(y(piece), rested, 1e-3f);
    EXPECT_NEAR(piece.get<Rigidbody2D>()->velocity().y, 0, 1e-2f);
    EXPECT_EQ(y(floor), -0.5f);
    floor.destroy();
    piece.destroy();
    step();
  }
}

TEST_F(PhysicsTest, PlainColliderMovedThroughItsParentOrResizedIsMetWhereItNowIs) {
  GameObject& shelf = world.create("shelf");
  BoxCollider2D& board = addBox("board", {0, -0.5f}, {10, 1}, std::nullopt);
  board.gameObject().setParent(&shelf);
  GameObject& piece = addPiece("piece", {1, 1});
  steps(120);
  EXPECT_NEAR(y(piece), kRestY, 0.02f);
  // Only the parent moves; the board's own transform stays as it was.
  shelf.setLocalPosition({0, -1, 0});
  // Box2D by default puts a body to sleep after half a second at rest, and the piece has lain
  // still for longer, so moving the board must wake it too.
  steps(120);
  EXPECT_NEAR(y(piece), kRestY - 1, 0.02f);
  // Narrowed to under a unit wide: the piece at x 1 is no longer over it.
  board.size = {1, 1};
  steps(60);
  // The board now spans x -0.5 to 0.5 and the piece 0.75 to 1.25. A second of free fall from -0.75
  // covers about 4.9 units, far past the -1.75 asked for here.
  EXPECT_LT(y(piece), kRestY - 2);
}

// A plain collider's own static body follows its object; the pose it is put at is remembered
// while the object's world transform stays, so every way of moving the object must reach it.
TEST_F(PhysicsTest, PlainCollidersBodyStandsWhereItsObjectStandsHoweverItMoved) {
  struct Case {
    const char* what;
    std::function<void(GameObject& board, GameObject& shelf, GameObject& cart)> move;
  };
  const Case cases[] = {
      {"not moved", [](GameObject&, GameObject&, GameObject&) {}},
      {"moved itself",
       [](GameObject& b, GameObject&, GameObject&) {
         b.setLocalPosition({2, 1, 0});
       }},
      {"turned itself",
       [](GameObject& b, GameObject&, GameObject&) {
         b.setLocalEulerAngles({0, 0, 30});
       }},
      {"parent moved",
       [](GameObject&, GameObject& s, GameObject&) {
         s.setLocalPosition({-3, 2, 0});
       }},
      {"parent turned",
       [](GameObject&, GameObject& s, GameObject&) {
         s.setLocalEulerAngles({0, 0, -45});
       }},
      {"parent scaled",
       [](GameObject&, GameObject& s, GameObject&) {
         // Scaling the parent also shifts the board: its local x of 0.5 becomes a world x of 1.
         s.setLocalScale({2, 2, 1});
       }},
      {"placed in the world",
       [](GameObject& b, GameObject&, GameObject&) {
         b.setPosition({4, 4, 0});
       }},
      {"moved to another parent, local kept",
       [](GameObject& b, GameObject&, GameObject& c) { b.setParent(&c, false); }},
      {"moved back and forth in one frame",
       [](GameObject&, GameObject& s, GameObject&) {
         s.setLocalPosition({1, 1, 0});
         // The shelf ends the frame where it began, so the body must be found at its old pose and
         // not at the one in between.
         s.setLocalPosition({0, 0, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& shelf = world.create("shelf");
    GameObject& cart = world.create("cart");
    // Placed and turned so that a changed parent shows in both position and angle: a board that
    // keeps its local (0.5, 0) ends up at (5, -1.5), turned by 90 degrees.
    cart.setLocalPosition({5, -2, 0});
    cart.setLocalEulerAngles({0, 0, 90});
    BoxCollider2D& board = addBox("board", {0.5f, 0}, {2, 1}, std::nullopt);
    board.gameObject().setParent(&shelf);
    // Lets the body be built and its pose remembered first; without these frames the move would
    // merely be part of the first placement.
    steps(2);
    c.move(board.gameObject(), shelf, cart);
    steps(2);
    ASSERT_NE(board.backendFixture, nullptr);
    const b2Body& body = *static_cast<b2Fixture*>(board.backendFixture)->GetBody();
    Vec3 at = board.gameObject().position();
    // The turn about z is read from where the object's x axis points: at 30 degrees that is about
    // (0.866, 0.5), and atan2 makes it 0.524 radians, the unit Box2D uses.
    Vec3 xAxis = board.gameObject().rotation().rotate({1, 0, 0});
    EXPECT_NEAR(body.GetPosition().x, at.x, 1e-5f);
    EXPECT_NEAR(body.GetPosition().y, at.y, 1e-5f);
    EXPECT_NEAR(body.GetAngle(), std::atan2(xAxis.y, xAxis.x), 1e-5f);
    // The board hangs under the shelf or the cart by now, so it is cleared away through its root.
    for (GameObject* root : world.roots()) root->destroy();
    step();
  }
}

TEST_F(PhysicsTest, TiltedPieceTipsOverAndLandsFlatWithItsTurnWrittenBack) {
  addFloor();
  GameObject& piece = addPiece("piece", {0, 1});
  piece.setEulerAngles({0, 0, 30});
  steps(240);
  // A square lies flat on any side, so what counts is the distance to the nearest multiple of 90.
  // A z of 359.6 leaves 89.6, and the smaller of 89.6 and 0.4 passes.
  float turn = std::fmod(std::fabs(piece.eulerAngles().z), 90.0f);
  EXPECT_LT(std::min(turn, 90 - turn), 1.0f);
  EXPECT_NEAR(y(piece), kRestY, 0.02f);
}

TEST_F(PhysicsTest, ColliderOnAChildShapesItsParentsBody) {
  addFloor();
  GameObject& piece = world.create("piece");
  piece.setPosition({0, 3, 0});
  piece.add<Rigidbody2D>();
  GameObject& foot = world.create("foot", &piece);
  foot.setLocalPosition({0, -1, 0});
  foot.add<BoxCollider2D>().size = {0.5f, 0.5f};
  steps(240);
  // The piece has no collider of its own. The foot, one unit below it, rests at 0.25 and so holds
  // it up at 1.25.
  EXPECT_NEAR(y(piece), 1 + kRestY, 0.02f);
  EXPECT_NEAR(y(foot), kRestY, 0.02f);
}

TEST_F(PhysicsTest, NothingMovesAtTimeScaleZeroAndEverythingGoesOnAfterwards) {
  GameObject& piece = addPiece("piece", {0, 3});
  // A kinematic body ignores gravity and moves by its velocity alone, so the pause is checked for
  // both ways of moving.
  GameObject& glider = addBox("glider", {2, 0}, {1, 1}, BodyType::Kinematic).gameObject();
  glider.get<Rigidbody2D>()->setVelocity({1, 0});
  steps(10);
  Vec3 pieceAt = piece.position(), gliderAt = glider.position();
  Vec2 falling = piece.get<Rigidbody2D>()->velocity();
  engine.clock().setTimeScale(0);
  steps(120);
  // Compared exactly: a paused frame must not even nudge a transform. The velocity is kept as
  // well, so the fall goes on and does not start again from rest.
  EXPECT_EQ(piece.position(), pieceAt);
  EXPECT_EQ(glider.position(), gliderAt);
  EXPECT_EQ(piece.get<Rigidbody2D>()->velocity(), falling);
  engine.clock().setTimeScale(1);
  step();
  EXPECT_LT(y(piece), pieceAt.y);
  EXPECT_GT(x(glider), gliderAt.x);
}

TEST_F(PhysicsTest, LongStallIsCaughtUpOnlyInPartAndABrokenDeltaIsIgnored) {
  GameObject& piece = addPiece("piece", {0, 3});
  // Ten seconds of free fall would be hundreds of units; a bounded catch-up is a few steps.
  engine.step(10);
  float n = Physics::kMaxStepsPerFrame, dt = Physics::kFixedStep;
  // Velocity is updated before position, so step k moves the piece by k * g * dt * dt. Over n
  // steps that adds up to n * (n + 1) / 2 such amounts: 1 + 2 + 3 = 6 for n = 3.
  float boundedDrop = 9.81f * dt * dt * n * (n + 1) / 2;
  EXPECT_NEAR(3 - y(piece), boundedDrop, 1e-3f);
  float before = y(piece);
  // These go straight to the physics step, past the engine's clock, so the physics itself has to
  // turn them away.
  for (float broken :
       {std::numeric_limits<float>::quiet_NaN(), -1.0f, std::numeric_limits<float>::infinity()})
    engine.physics().step(broken);
  EXPECT_EQ(y(piece), before);
  // A broken delta that had slipped into any state kept between frames would show here, as a piece
  // that stands still or has no finite position.
  step();
  EXPECT_LT(y(piece), before);
  EXPECT_TRUE(std::isfinite(y(piece)));
}

TEST_F(PhysicsTest, RemovingTheBodyMidFallLeavesThePieceWhereItIsAsAnObstacle) {
  addFloor();
  GameObject& piece = addPiece("piece", {0, 3});
  steps(20);
  Vec3 stopped = piece.position();
  // Removes the component alone; the object and its box collider stay.
  piece.get<Rigidbody2D>()->destroy();
  steps(60);
  EXPECT_EQ(piece.position(), stopped);
  // Its collider stays in play like any collider without a body.
  GameObject& next = addPiece("next", {0, 5});
  steps(240);
  // Two half-unit boxes stacked have their centres 0.25 + 0.25 = 0.5 apart.
  EXPECT_NEAR(y(next), stopped.y + 0.5f, 0.02f);
}

// Takes every piece it touches: the piece becomes its child and stops being simulated.
struct Catcher : Cloneable<Catcher, Behaviour> {
  // Box2D does not allow a body to be destroyed while its world is in the middle of a step, so a
  // callback that does this is a hard case for the engine. The check for null covers a plain
  // collider, which has no body to remove.
  void onContactBegin(Collider2D& other) override {
    other.gameObject().setParent(&gameObject());
    if (auto* body = other.gameObject().get<Rigidbody2D>()) body->destroy();
  }
};

TEST_F(PhysicsTest, PieceWhoseBodyIsRemovedInAContactCallbackStaysStuckToItsCatcher) {
  GameObject& cup = addBox("cup", {0, 1}, {1, 0.2f}, std::nullopt).gameObject();
  cup.add<Catcher>();
  GameObject& piece = addPiece("piece", {0, 3});
  steps(90);
  ASSERT_EQ(piece.parent(), &cup);
  Vec3 inCup = piece.localPosition();
  // The cup's top is at 1 + 0.1. The tolerance is wider than for a piece at rest because this one
  // is frozen at its first contact, before it can settle.
  EXPECT_NEAR(y(piece), 1.1f + kRestY, 0.05f);
  // Moving the cup carries the piece along instead of leaving it to fall.
  cup.setPosition({2, 1, 0});
  steps(60);
  EXPECT_EQ(piece.localPosition(), inCup);
  EXPECT_NEAR(x(piece), 2 + inCup.x, 1e-4f);
}

TEST_F(PhysicsTest, CopyOfAFallingObjectFallsOnItsOwn) {
  GameObject& piece = addPiece("piece", {0, 3});
  steps(10);
  GameObject& copy = world.copy(piece, {.position = Vec3{2, y(piece), 0}});
  float copyStart = y(copy), pieceStart = y(piece);
  steps(10);
  ASSERT_TRUE(copy.get<Rigidbody2D>()->inSimulation());
  // Same velocity to start with, so the same fall, but through a body of its own.
  EXPECT_NEAR(copyStart - y(copy), pieceStart - y(piece), 1e-3f);
  // Two objects standing still would satisfy the comparison above as well, so this demands a real
  // drop.
  EXPECT_GT(copyStart - y(copy), 0.1f);
  EXPECT_EQ(x(copy), 2);
  // If the two shared a body, it would go with the original and the copy would stop falling.
  piece.destroy();
  step();
  float after = y(copy);
  step();
  EXPECT_LT(y(copy), after);
}

TEST_F(PhysicsTest, CopiesOfATemplateFallWhileTheTemplateStaysPut) {
  GameObject& original = world.createTemplate("chunk");
  original.setPosition({0, 3, 0});
  original.add<Rigidbody2D>();
  original.add<BoxCollider2D>().size = {0.5f, 0.5f};
  GameObject& left = world.copy(original, {.position = Vec3{-1, 3, 0}});
  GameObject& right = world.copy(original, {.position = Vec3{1, 2, 0}});
  steps(20);
  EXPECT_EQ(original.position(), (Vec3{0, 3, 0}));
  EXPECT_FALSE(original.get<Rigidbody2D>()->inSimulation());
  EXPECT_LT(y(left), 3);
  EXPECT_LT(y(right), 2);
  // The copies start at different heights, so their drops are compared and not their positions.
  EXPECT_NEAR(3 - y(left), 2 - y(right), 1e-4f);
}

TEST_F(PhysicsTest, SwitchedOffPartsLeaveTheSimulationAndComeBackWhereTheyAre) {
  struct Case {
    const char* what;
    bool onFloor;  // else on the piece
    // Plain function pointers, so the lambdas in the table must not capture anything; the object
    // to act on comes in as the argument.
    void (*switchOff)(GameObject&);
    void (*switchOn)(GameObject&);
  };
  const Case cases[] = {
      {"floor deactivated", true, [](GameObject& o) { o.setActive(false); },
       [](GameObject& o) { o.setActive(true); }},
      {"floor's parent deactivated", true, [](GameObject& o) { o.parent()->setActive(false); },
       [](GameObject& o) { o.parent()->setActive(true); }},
      {"floor collider disabled", true, [](GameObject& o) { o.get<BoxCollider2D>()->setEnabled(false); },
       [](GameObject& o) { o.get<BoxCollider2D>()->setEnabled(true); }},
      {"piece deactivated", false, [](GameObject& o) { o.setActive(false); },
       [](GameObject& o) { o.setActive(true); }},
      {"piece's body disabled", false, [](GameObject& o) { o.get<Rigidbody2D>()->setEnabled(false); },
       [](GameObject& o) { o.get<Rigidbody2D>()->setEnabled(true); }},
      {"piece not simulated", false, [](GameObject& o) { o.get<Rigidbody2D>()->simulated = false; },
       [](GameObject& o) { o.get<Rigidbody2D>()->simulated = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& stand = world.create("stand");
    GameObject& floor = addFloor();
    floor.setParent(&stand);
    GameObject& piece = addPiece("piece", {0, 1});
    // Five frames put both objects into the simulation while the piece is still in the air, at
    // about 0.96.
    steps(5);
    GameObject& target = c.onFloor ? floor : piece;
    c.switchOff(target);
    steps(60);
    if (c.onFloor) {
      EXPECT_LT(y(piece), -1);  // fell through
    } else {
      float heldAt = y(piece);
      // Lying on the floor would mean 0.25, so a height above 0.5 shows that the piece hung in the
      // air for the whole second.
      EXPECT_GT(heldAt, 0.5f);
      c.switchOn(target);
      steps(120);
      EXPECT_NEAR(y(piece), kRestY, 0.02f);
    }
    // The floor is a child of the stand and goes with it.
    stand.destroy();
    piece.destroy();
    step();
  }
}

// A collider that moves is rebuilt without checking its outline again while the outline is the
// one it was last built from; any change to the outline must still be checked, moved or not.
TEST_F(PhysicsTest, OutlineSpoiltAfterAGoodStartIsReportedAndLeavesTheSimulation) {
  auto warnings = uitest::recordWarnings(engine.log());
  float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Vec2> good = {{0, 0}, {1, 0}, {0, 1}};
  struct Case {
    const char* name;
    std::vector<Vec2> points;  // what the outline becomes; empty: it stays good
    bool moved;
    const char* says;  // null: stays in the simulation, nothing said
  };
  const std::vector<Case> cases = {
      {"moved only", {}, true, nullptr},
      {"in a line", {{0, 0}, {1, 1}, {2, 2}}, false, "encloses no area"},
      {"in a line and moved", {{0, 0}, {1, 1}, {2, 2}}, true, "encloses no area"},
      {"two corners and moved", {{0, 0}, {1, 0}}, true, "fewer than 3 corners"},
      {"not a number and moved", {{0, 0}, {nan, 0}, {0, 1}}, true, "not finite"},
      {"nine corners and moved", nineCorners(), true, "more than 8 corners"},
  };
  for (const bool held : {false, true}) {
    for (const Case& c : cases) {
      // The suffix keeps names unique across the two passes, since warnings from earlier cases
      // stay in the list and are told apart by name.
      std::string name = std::string(c.name) + (held ? " on a body" : "");
      SCOPED_TRACE(name);
      GameObject& o = world.create(name);
      o.setPosition({0, 3, 0});
      // Kinematic, so that gravity does not carry the object away from where the case puts it.
      if (held) o.add<Rigidbody2D>().bodyType = BodyType::Kinematic;
      PolygonCollider2D& shape = o.add<PolygonCollider2D>();
      shape.points = good;
      // The outline must be built from once while good; what is under test is how a later change
      // is noticed.
      steps(2);
      ASSERT_NE(shape.backendFixture, nullptr);
      if (!c.points.empty()) shape.points = c.points;
      if (c.moved) o.setPosition({2, 1, 0});
      steps(2);
      int mentions = 0;
      // Lines are matched by the name in quotes. The closing quote keeps 'in a line' from also
      // matching 'in a line and moved'.
      for (const std::string& line : *warnings)
        if (line.find("'" + name + "'") != std::string::npos) {
          ++mentions;
          if (c.says) {
            EXPECT_NE(line.find(c.says), std::string::npos) << line;
          }
        }
      // Two frames have passed since the outline was spoilt, so a count of one also shows that the
      // warning is not repeated each frame.
      EXPECT_EQ(mentions, c.says ? 1 : 0);
      EXPECT_EQ(shape.backendFixture == nullptr, c.says != nullptr);
      // Mended, it comes back where the object now stands.
      shape.points = good;
      steps(2);
      ASSERT_NE(shape.backendFixture, nullptr);
      // The expected x is 2 if the case moved the object and 0 if it did not. A body left at its
      // old pose while the shape was out would fail here.
      EXPECT_NEAR(static_cast<b2Fixture*>(shape.backendFixture)->GetBody()->GetPosition().x, o.position().x,
                  1e-5f);
      o.destroy();
      step();
    }
  }
}

TEST_F(PhysicsTest, UnusableShapesAndTransformsAreReportedOnceAndTheRestStillFalls) {
  auto warnings = uitest::recordWarnings(engine.log());
  float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    Vec3 position;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"two corners", {{0, 0}, {1, 0}}, {0, 3, 0}, "fewer than 3 corners"},
      {"in a line", {{0, 0}, {1, 1}, {2, 2}}, {0, 3, 0}, "encloses no area"},
      {"not a number", {{0, 0}, {nan, 0}, {0, 1}}, {0, 3, 0}, "not finite"},
      {"nine corners", nineCorners(), {0, 3, 0}, "more than 8 corners"},
      {"lost in space", {{0, 0}, {1, 0}, {0, 1}}, {nan, 3, 0}, "not a finite number"},
  };
  // The bad objects are all in the world together, and were made before the good one, so trouble
  // with any of them could hold up the piece that must still fall.
  for (const Case& c : cases) {
    GameObject& o = world.create(c.name);
    o.setPosition(c.position);
    o.add<Rigidbody2D>();
    o.add<PolygonCollider2D>().points = c.points;
  }
  GameObject& good = addPiece("good", {5, 3});
  steps(30);
  EXPECT_LT(y(good), 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int mentions = 0;
    for (const std::string& line : *warnings)
      if (line.find("'" + std::string(c.name) + "'") != std::string::npos) {
        ++mentions;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
      }
    // After 30 frames, a warning given on each frame would be counted many times over.
    EXPECT_EQ(mentions, 1);
  }
}

}  // namespace
