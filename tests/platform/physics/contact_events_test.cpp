/*
 * Lets pieces fall, glide or be dragged into floors and trigger zones and checks which begin
 * callbacks are heard. Listeners write lines such as "piece:contact floor" into the shared `heard`
 * list, while small behaviours record the frame phase or change the scene from inside a callback.
 * The rule behind the expected counts is one event for each side per beginning, with a new one
 * only after the two have parted. Loops clear the list and remove their objects before the next
 * case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "physics_test_scene.h"

using namespace engine;
using physicstest::PhysicsScene;
using ::testing::UnorderedElementsAre;

namespace {

class ContactEventsTest : public PhysicsScene {
 protected:
  // Counts whole lines that match exactly, so the listener, the kind of event and the other object
  // must all agree.
  int count(const std::string& line) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), line));
  }
};

TEST_F(ContactEventsTest, ContactsAndTriggerEntriesAreHeardOncePerBeginByBothSides) {
  GameObject& floor = addFloor();
  // Spans y 1.25 to 1.75, on the way from the piece's start at 3 down to the floor. The nullopt
  // leaves it without a body.
  BoxCollider2D& zone = addBox("zone", {0, 1.5f}, {2, 0.5f}, std::nullopt);
  zone.isTrigger = true;
  GameObject& piece = addPiece("piece", {0, 3});
  for (GameObject* o : {&floor, &zone.gameObject(), &piece}) listen(*o);
  steps(120);
  // The piece passes through the trigger and lands on the floor.
  EXPECT_NEAR(y(piece), 0.25f, 0.02f);
  EXPECT_THAT(heard, UnorderedElementsAre("piece:trigger zone", "zone:trigger piece", "piece:contact floor",
                                          "floor:contact piece"));
  steps(120);
  EXPECT_EQ(heard.size(), 4u);  // resting is one contact, not one per step
}

TEST_F(ContactEventsTest, EveryLandingOfABouncingPieceIsANewBegin) {
  GameObject& floor = addFloor();
  GameObject& piece = addPiece("piece", {0, 3});
  piece.get<BoxCollider2D>()->bounciness = 0.7f;
  listen(floor);
  listen(piece);
  steps(300);
  // A lower limit, as the exact number of bounces depends on the simulation. A piece that never
  // left the floor would count just once.
  EXPECT_GE(count("floor:contact piece"), 3);
  EXPECT_EQ(count("floor:contact piece"), count("piece:contact floor"));
}

// Notes where the frame is and where the piece has got to when a contact is heard.
struct Witness : Cloneable<Witness, Behaviour> {
  // Both pointers lead to variables of the test and are followed unchecked, so they must be set
  // before the first contact and outlive the stepping.
  const std::optional<FramePhase>* phase = nullptr;
  std::vector<std::pair<FramePhase, float>>* seen = nullptr;
  void onContactBegin(Collider2D& other) override {
    seen->push_back({**phase, other.gameObject().position().y});
  }
};

TEST_F(ContactEventsTest, CallbacksComeInThePhysicsPhaseOnceTheStepHasMovedThePiece) {
  std::optional<FramePhase> phase;
  // Keeps the latest phase reported, so a callback can read which one it is running in.
  engine.setPhaseObserver([&](FramePhase p) { phase = p; });
  std::vector<std::pair<FramePhase, float>> seen;
  Witness& witness = addFloor().add<Witness>();
  witness.phase = &phase;
  witness.seen = &seen;
  addPiece("piece", {0, 3});
  steps(120);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, FramePhase::Physics);
  // Where the body touched the floor, not where the object stood the frame before (a fall of
  // about a tenth of a unit per step at that speed).
  EXPECT_NEAR(seen[0].second, 0.25f, 0.04f);
}

// Acts on what it touches from inside the callback.
struct Bully : Cloneable<Bully, Behaviour> {
  std::function<void()> act;
  int* heard = nullptr;
  void onContactBegin(Collider2D&) override {
    // Counted before acting, since the action may destroy the very object this behaviour is on.
    ++*heard;
    act();
  }
};

TEST_F(ContactEventsTest, CallbackMayDestroyOrSwitchOffTheOtherSideAndLaterEventsOfItAreSkipped) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> removal;
  };
  const Case cases[] = {
      {"destroys the object", [](GameObject& o) { o.destroy(); }},
      {"deactivates the object", [](GameObject& o) { o.setActive(false); }},
      {"destroys the collider", [](GameObject& o) { o.get<BoxCollider2D>()->destroy(); }},
      {"destroys itself", [](GameObject& o) { o.world().find("floor")->destroy(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    heardTheDead = false;
    GameObject& floor = addFloor();
    // Two pieces side by side land in the same step; the first landing removes both.
    GameObject& left = addPiece("left", {-1, 1});
    GameObject& right = addPiece("right", {1, 1});
    // References that can be asked whether their object still exists; plain pointers would dangle
    // once a case has destroyed a piece.
    std::vector<ObjectRef> pieces = {left, right};
    int floorHeard = 0;
    Bully& bully = floor.add<Bully>();
    bully.heard = &floorHeard;
    bully.act = [&] {
      // Runs inside the first landing's callback and takes out both pieces. The guard passes over
      // one that is gone, inactive or already waiting to be destroyed.
      for (ObjectRef& p : pieces)
        if (GameObject* o = p.get(); o && o->activeSelf() && !o->destroyPending()) c.removal(*o);
    };
    listen(left);
    listen(right);
    steps(60);
    // Both pieces touch down in the same step, yet the floor hears just one: the second event was
    // already due when its piece or the floor was removed, and it is dropped.
    EXPECT_EQ(floorHeard, 1);
    EXPECT_FALSE(heardTheDead);
    EXPECT_LE(heard.size(), 1u);  // only the piece whose event came first may have heard
    steps(30);                    // the simulation goes on without them
    for (ObjectRef& p : pieces) p.destroy();
    // Looked up by name because one case destroys the floor itself, after which the reference
    // above must not be used.
    if (GameObject* f = world.find("floor")) f->destroy();
    step();
  }
}

TEST_F(ContactEventsTest, BodiesBox2DNeverPairsStillReportTriggerEntries) {
  struct Case {
    const char* what;
    std::optional<BodyType> moverBody, standerBody;
    bool moverTrigger, standerTrigger;
    bool byVelocity;
    bool heard;
  };
  // Box2D makes contacts only where at least one body is dynamic, and none is here. An entry still
  // counts when one side is a trigger and at least one has a body; the last two cases each lack
  // one of these.
  const Case cases[] = {
      {"kinematic trigger dragged onto a collider", BodyType::Kinematic, std::nullopt, true, false, false,
       true},
      {"kinematic collider dragged onto a trigger", BodyType::Kinematic, std::nullopt, false, true, false,
       true},
      {"static body trigger dragged onto a collider", BodyType::Static, std::nullopt, true, false, false,
       true},
      {"kinematic collider gliding into a trigger", BodyType::Kinematic, std::nullopt, false, true, true,
       true},
      {"kinematic trigger onto a static body", BodyType::Kinematic, BodyType::Static, true, false, false,
       true},
      {"two colliders without bodies", std::nullopt, std::nullopt, true, false, false, false},
      {"two solid kinematic bodies", BodyType::Kinematic, BodyType::Kinematic, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    BoxCollider2D& towel = addBox("towel", {-3, 0}, {1, 1}, c.moverBody);
    BoxCollider2D& stain = addBox("stain", {0, 0}, {1, 1}, c.standerBody);
    towel.isTrigger = c.moverTrigger;
    stain.isTrigger = c.standerTrigger;
    // An object made with nullopt has no body to return, hence the check in the loop.
    for (auto* rb : {towel.gameObject().get<Rigidbody2D>(), stain.gameObject().get<Rigidbody2D>()})
      if (rb) rb->gravityScale = 0;
    listen(towel.gameObject());
    listen(stain.gameObject());
    auto over = [&] {
      if (c.byVelocity) {
        // The towel glides in from x -3 and is then stopped, so that it stays over the stain for
        // the remaining steps.
        towel.gameObject().get<Rigidbody2D>()->setVelocity({6, 0});
        steps(30);
        towel.gameObject().get<Rigidbody2D>()->setVelocity({0, 0});
      } else {
        // Two unit squares overlap while their centres are less than 1 apart on both axes, so they
        // stay in touch from here to the next position.
        towel.gameObject().setPosition({-0.3f, 0.2f, 0});
        steps(3);
        towel.gameObject().setPosition({0.3f, -0.2f, 0});  // wiping about stays one entry
      }
      steps(10);
    };
    step();
    over();
    if (c.heard)
      EXPECT_THAT(heard, UnorderedElementsAre("towel:trigger stain", "stain:trigger towel"));
    else
      EXPECT_TRUE(heard.empty());
    // Leaving and coming back is a new entry.
    towel.gameObject().setPosition({-3, 0, 0});
    // Gives the parting time to be noticed; otherwise the return would belong to the old entry.
    // Clearing afterwards leaves only the events of the second visit.
    steps(3);
    heard.clear();
    over();
    EXPECT_EQ(heard.size(), c.heard ? 2u : 0u);
    towel.gameObject().destroy();
    stain.gameObject().destroy();
    step();
  }
}

TEST_F(ContactEventsTest, TriggerPutOverAPieceAsleepOnTheFloorStillHearsIt) {
  struct Case {
    const char* what;
    bool createdThere;  // else slid over from afar
  };
  for (Case c : {Case{"created over it", true}, Case{"moved over it", false}}) {
    SCOPED_TRACE(c.what);
    heard.clear();
    GameObject& floor = addFloor();
    GameObject& piece = addPiece("piece", {0, 1});
    steps(240);  // long enough at rest for Box2D to put the piece to sleep
    // The piece rests with its centre near y 0.25, inside a zone that covers y 0 to 1 when placed
    // at (0, 0.5). The other start, (-6, 3), is far from it.
    BoxCollider2D& zone = addBox("zone", c.createdThere ? Vec2{0, 0.5f} : Vec2{-6, 3}, {1, 1}, std::nullopt);
    zone.isTrigger = true;
    listen(zone.gameObject());
    // In the second case this lets the zone exist at its distant place for a frame, so that the
    // overlap comes from a move and not from its creation.
    step();
    if (!c.createdThere) {
      zone.gameObject().setPosition({0, 0.5f, 0});
      step();
    }
    steps(2);
    // Only the zone has a listener, so the one entry gives a single line and not a pair.
    EXPECT_EQ(heard, (std::vector<std::string>{"zone:trigger piece"}));
    for (GameObject* o : {&floor, &piece, &zone.gameObject()}) o->destroy();
    step();
  }
}

}  // namespace
