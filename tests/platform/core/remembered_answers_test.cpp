// The world remembers answers that are asked for far more often than they change: world
// transforms, component lookups, objects by name and tag, behaviours still waiting for their
// first frame, the objects an animator's tracks lead to. Each remembered answer must be the one a fresh
// computation would give, whatever changed in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/track_target.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

using namespace engine;

namespace {

// Object names in the order their first frames ran. It is global because the behaviours have no
// link to the fixture, so SetUp() must empty it for each test.
std::vector<std::string> gFirstFrames;

struct FirstFrameNote : Cloneable<FirstFrameNote, Behaviour> {
  void onFirstFrame() override { gFirstFrames.push_back(gameObject().name()); }
};

class RememberedAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override { gFirstFrames.clear(); }
  Engine engine;
  World& world = engine.world();
  void step() { engine.step(1 / 60.f); }
};

// The same local values as `o` and each of its ancestors, on fresh objects that have worked out
// nothing yet.
GameObject& freshChainLike(World& world, const GameObject& o) {
  // The recursion climbs to the root first, so each fresh object is created under a parent that is
  // already complete. For a leaf below middle and top it makes three objects. They stay in the
  // same world, and the caller has to clear them away.
  GameObject* parent = o.parent() ? &freshChainLike(world, *o.parent()) : nullptr;
  GameObject& fresh = world.create("fresh", parent);
  fresh.setLocalPosition(o.localPosition());
  fresh.setLocalEulerAngles(o.localEulerAngles());
  fresh.setLocalScale(o.localScale());
  return fresh;
}

TEST_F(RememberedAnswersTest, WorldTransformReadBeforeAChangeAboveItFollowsTheChange) {
  struct Case {
    const char* what;
    std::function<void(GameObject& top, GameObject& middle, GameObject& leaf, GameObject& other)> change;
  };
  const Case cases[] = {
      {"top moved",
       [](GameObject& top, GameObject&, GameObject&, GameObject&) {
         top.setLocalPosition({4, -2, 1});
       }},
      {"top turned",
       [](GameObject& top, GameObject&, GameObject&, GameObject&) {
         top.setLocalEulerAngles({0, 180, 30});
       }},
      {"middle scaled",
       [](GameObject&, GameObject& m, GameObject&, GameObject&) {
         m.setLocalScale({2, 0.5f, 1});
       }},
      {"leaf placed in world",
       [](GameObject&, GameObject&, GameObject& leaf, GameObject&) {
         leaf.setPosition({7, 7, 0});
       }},
      {"leaf turned in world",
       [](GameObject&, GameObject&, GameObject& leaf, GameObject&) {
         leaf.setEulerAngles({0, 0, 45});
       }},
      {"middle moved under another parent, world kept",
       [](GameObject&, GameObject& m, GameObject&, GameObject& other) { m.setParent(&other, true); }},
      {"middle moved under another parent, local kept",
       [](GameObject&, GameObject& m, GameObject&, GameObject& other) { m.setParent(&other, false); }},
      {"top set to what it was, then moved",
       [](GameObject& top, GameObject&, GameObject& leaf, GameObject&) {
         // Setting an equal value may be treated as no change at all. The read in between makes
         // the leaf remember its transform again, so the real move that follows must still reach
         // it through middle; a leaf that missed it would keep the place it had with top at (1, 2,
         // 0).
         top.setLocalPosition(top.localPosition());
         leaf.localToWorld();
         top.setLocalPosition({-1, 0, 0});
       }},
      {"leaf set to what it was while its parent moves",
       [](GameObject&, GameObject& m, GameObject& leaf, GameObject&) {
         // The parent's turn makes the leaf's remembered transform stale. Setting the leaf's scale
         // to its present value must not mark it as up to date again.
         m.setLocalEulerAngles({0, 0, 90});
         leaf.setLocalScale(leaf.localScale());
       }},
      {"a zero turned into minus zero",
       [](GameObject&, GameObject& m, GameObject&, GameObject&) {
         // Minus zero equals zero under ==, although its bits differ. Whichever of the two the
         // object ends up storing, the fresh chain copies the angles it reports, so both must lead
         // to the same transforms.
         m.setLocalEulerAngles({0, -0.0f, 0});
       }},
      {"new parent moved after the move",
       [](GameObject&, GameObject& m, GameObject&, GameObject& other) {
         // Reading middle here makes it remember a transform under its new parent. Turning that
         // parent afterwards shows that changes now arrive from other and no longer just from top.
         m.setParent(&other, false);
         m.localToWorld();
         other.setLocalEulerAngles({0, 0, -60});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The levels carry different moves, turns and scales, so an answer that missed a change at one
    // level would differ from the fresh one. The other object has its own offset and scale, which
    // makes a change of parent visible too.
    GameObject& top = world.create("top");
    top.setLocalPosition({1, 2, 0});
    top.setLocalEulerAngles({0, 0, 10});
    GameObject& middle = world.create("middle", &top);
    middle.setLocalPosition({0.5f, 0, 0});
    GameObject& leaf = world.create("leaf", &middle);
    leaf.setLocalPosition({0, 1, 0});
    leaf.setLocalScale({1.5f, 1.5f, 1});
    GameObject& other = world.create("other");
    other.setLocalPosition({-3, 0, 0});
    other.setLocalScale({0.5f, 0.5f, 1});
    // Every world value read once, so each is remembered before the change.
    for (GameObject* o : {&top, &middle, &leaf, &other}) (void)o->worldToLocal(), (void)o->lossyScale();

    c.change(top, middle, leaf, other);

    // Exact equality is intended, with no tolerance: the fresh chain starts from the same local
    // values and runs the same calculation. That holds for the cases placed in world space as
    // well, since the local values they end up with are what is copied.
    const GameObject& fresh = freshChainLike(world, leaf);
    EXPECT_EQ(leaf.localToWorld(), fresh.localToWorld());
    EXPECT_EQ(leaf.worldToLocal(), fresh.worldToLocal());
    EXPECT_EQ(leaf.position(), fresh.position());
    EXPECT_EQ(leaf.eulerAngles(), fresh.eulerAngles());
    EXPECT_EQ(leaf.lossyScale(), fresh.lossyScale());
    // destroy() only marks the objects and flushDestroyed() removes them, the fresh chain
    // included, so the next case starts with an empty world.
    for (GameObject* root : world.roots()) root->destroy();
    world.flushDestroyed();
  }
}

TEST_F(RememberedAnswersTest, ActiveInHierarchyFollowsSwitchesAndMovesAboveIt) {
  GameObject& top = world.create("top");
  GameObject& middle = world.create("middle", &top);
  GameObject& leaf = world.create("leaf", &middle);
  GameObject& elsewhere = world.create("elsewhere");
  GameObject& shelf = world.createTemplate("shelf");
  EXPECT_TRUE(leaf.activeInHierarchy());
  top.setActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  middle.setParent(&elsewhere);
  EXPECT_TRUE(leaf.activeInHierarchy());
  // The leaf is switched off while its parent branch is off as well. Switching the branch back on
  // must revive middle but not the leaf, whose own switch is still off.
  elsewhere.setActive(false);
  leaf.setActive(false);
  elsewhere.setActive(true);
  EXPECT_TRUE(middle.activeInHierarchy());
  EXPECT_FALSE(leaf.activeInHierarchy());
  leaf.setActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  middle.setParent(&shelf);  // under a template nothing is active
  EXPECT_FALSE(leaf.activeInHierarchy());
  GameObject& copy = world.copy(shelf);
  EXPECT_TRUE(copy.child(0)->child(0)->activeInHierarchy());
}

TEST_F(RememberedAnswersTest, ComponentLookupSeesAdditionsAndDestructionsAtOnce) {
  GameObject& o = world.create("o");
  // A lookup that finds nothing is an answer that can be remembered too, and adding the collider
  // must replace it.
  EXPECT_EQ(o.get<BoxCollider2D>(), nullptr);
  auto& box = o.add<BoxCollider2D>();
  EXPECT_EQ(o.get<BoxCollider2D>(), &box);
  EXPECT_EQ(o.get<Collider2D>(), &box);  // found as its base type too
  EXPECT_EQ(o.get<SpriteRenderer>(), nullptr);
  box.destroy();
  // Asked to go: no longer found, although it lives until the end of the frame.
  EXPECT_EQ(o.get<Collider2D>(), nullptr);
  // The destroyed box is still attached and comes before the polygon, so the lookup by base type
  // has to pass over it. Removing the box for good in the flush must not disturb the answer.
  auto& polygon = o.add<PolygonCollider2D>();
  EXPECT_EQ(o.get<Collider2D>(), &polygon);
  world.flushDestroyed();
  EXPECT_EQ(o.get<Collider2D>(), &polygon);
  EXPECT_EQ(o.get<BoxCollider2D>(), nullptr);
  GameObject& copy = world.copy(o);
  EXPECT_EQ(copy.get<Collider2D>(), copy.get<PolygonCollider2D>());
  EXPECT_NE(copy.get<Collider2D>(), &polygon);
  // Handles find their component as its own type and as a base.
  ComponentRef<PolygonCollider2D> exact(&polygon);
  ComponentRef<Collider2D> base(&polygon);
  EXPECT_EQ(exact.get(), &polygon);
  EXPECT_EQ(base.get(), &polygon);
  // The handle points to a living component, but of another type, so the typed reference must read
  // as empty instead of giving out a wrongly typed pointer.
  EXPECT_EQ(ComponentRef<BoxCollider2D>(ComponentHandle(&polygon)).get(), nullptr);
}

// What a walk over every slot gives; the lookups must agree with it.
GameObject* scanForName(World& world, const std::string& name) {
  for (GameObject* o : world.allObjects())
    if (o->name() == name && o->activeInHierarchy()) return o;
  return nullptr;
}
std::vector<GameObject*> scanForTag(World& world, const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* o : world.allObjects())
    if (o->tag() == tag && o->activeInHierarchy()) out.push_back(o);
  return out;
}

TEST_F(RememberedAnswersTest, NameAndTagLookupsAgreeWithAWalkOverEverySlot) {
  GameObject& a = world.create("Seat");
  GameObject& b = world.create("Seat");
  GameObject& c = world.create("Seat");
  for (GameObject* o : {&a, &b, &c}) o->setTag("seat");
  EXPECT_EQ(world.find("Seat"), &a);
  a.destroy();
  world.flushDestroyed();
  // The freed first slot is taken again: the newcomer comes first, as in a walk over the slots.
  GameObject& d = world.create("Seat");
  d.setTag("seat");
  EXPECT_EQ(world.find("Seat"), scanForName(world, "Seat"));
  EXPECT_EQ(world.find("Seat"), &d);
  EXPECT_EQ(world.findAllWithTag("seat"), scanForTag(world, "seat"));

  d.setName("Chair");
  EXPECT_EQ(world.find("Seat"), &b);
  EXPECT_EQ(world.find("Chair"), &d);
  b.setActive(false);
  EXPECT_EQ(world.find("Seat"), &c);
  // The tag changes while the object is inactive and cannot be found. The change must still be
  // recorded, because switching the object on is all that happens before it is looked up under the
  // new tag.
  b.setTag("spare");
  EXPECT_EQ(world.findWithTag("spare"), nullptr);  // inactive
  b.setActive(true);
  EXPECT_EQ(world.findWithTag("spare"), &b);
  EXPECT_EQ(world.findAllWithTag("seat"), scanForTag(world, "seat"));

  // The slot freed by the first seat went to the object now called Chair, so the copy gets a new
  // slot at the end and comes last among the matches.
  GameObject& copy = world.copy(c);
  EXPECT_EQ(world.findAllWithTag("seat"), scanForTag(world, "seat"));
  EXPECT_EQ(world.findAllWithTag("seat").back(), &copy);
}

// An animator writes x = 5 through a track "Body/Arm" (or the path a case gives it); after the
// change, exactly the object a fresh walk of the path finds is written, and nothing else.
TEST_F(RememberedAnswersTest, AnimatorTracksLeadWhereTheirPathLeadsNow) {
  // Both keys hold the value 5, so the track writes 5 at whatever time it is sampled and no case
  // depends on timing. The second state differs in its name and path alone, so playing it sends
  // the same value to the body.
  auto controllerFor = [](std::string path) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = AnimatedProperty::PositionX;
    track.keys = {{0, 5}, {1, 5}};
    AnimationState state;
    state.name = "hold";
    state.tracks = {track};
    AnimationState other = state;
    other.name = "other";
    other.tracks[0].path = "Body";
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {state, other};
    controller->defaultState = "hold";
    return controller;
  };
  struct Parts {
    GameObject &customer, &body, &arm, &elsewhere;
    Animator& animator;
  };
  // The change runs after the animator has already followed its path once. The path here is used
  // for the independent walk, so a case that switches state or controller has to name the new one.
  struct Case {
    const char* what;
    std::function<void(World&, Parts&)> change;
    std::string path = "Body/Arm";  // what the track follows after the change
  };
  const Case cases[] = {
      {"nothing changed", [](World&, Parts&) {}},
      {"arm renamed", [](World&, Parts& p) { p.arm.setName("Leg"); }},
      {"another part renamed to the arm's name",
       [](World& w, Parts& p) {
         GameObject& spare = w.create("Spare", &p.body);
         p.arm.setName("Leg");
         spare.setName("Arm");
       }},
      {"arm moved elsewhere", [](World&, Parts& p) { p.arm.setParent(&p.elsewhere); }},
      {"arm moved away and back behind a namesake",
       [](World& w, Parts& p) {
         // The namesake is created behind the arm. The arm then leaves and returns as the last
         // child, so the namesake is now the first match, even though the remembered arm is alive
         // and back under the same parent.
         w.create("Arm", &p.body);
         p.arm.setParent(&p.elsewhere);
         p.arm.setParent(&p.body);
       }},
      {"arm freed, a new one made",
       [](World& w, Parts& p) {
         // The new arm can take the slot the old one left, so a slot number is not enough to tell
         // whether the remembered object is still the right one.
         p.arm.destroy();
         w.flushDestroyed();
         w.create("Arm", &p.body);
       }},
      {"arm freed, nothing in its place",
       [](World& w, Parts& p) {
         // The path now leads nowhere, so no object matches the target and each one must keep x =
         // 0.
         p.arm.destroy();
         w.flushDestroyed();
       }},
      {"body renamed, a new body with an arm made",
       [](World& w, Parts& p) {
         p.body.setName("Torso");
         w.create("Arm", &w.create("Body", &p.customer));
       }},
      {"a copy of the body put beside it", [](World& w, Parts& p) { w.copy(p.body, {&p.customer}); }},
      {"another state played", [](World&, Parts& p) { p.animator.play("other"); }, "Body"},
      {"another controller with another path",
       [controllerFor](World&, Parts& p) { p.animator.controller = controllerFor("Body"); }, "Body"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& customer = world.create("Customer");
    GameObject& body = world.create("Body", &customer);
    GameObject& arm = world.create("Arm", &body);
    GameObject& elsewhere = world.create("Elsewhere", &customer);
    auto& animator = customer.add<Animator>();
    animator.controller = controllerFor("Body/Arm");
    step();
    ASSERT_EQ(arm.localPosition().x, 5);  // the path was followed once and its end remembered
    Parts parts{customer, body, arm, elsewhere, animator};
    c.change(world, parts);
    // The first step left a 5 on the arm, so the positions are cleared before the second step.
    // Whatever holds 5 afterwards was written after the change, and an arm that should no longer
    // be reached must stay at 0.
    std::vector<GameObject*> all = world.allObjects();
    for (GameObject* o : all) o->setLocalPosition({});
    step();
    GameObject* target = findTrackTarget(customer, c.path);
    for (GameObject* o : world.allObjects())
      EXPECT_EQ(o->localPosition().x, o == target ? 5 : 0)
          << o->name() << " under " << (o->parent() ? o->parent()->name() : "nothing");
    for (GameObject* root : world.roots()) root->destroy();
    world.flushDestroyed();
  }
}

TEST_F(RememberedAnswersTest, BehavioursWaitingForTheirFirstFrameStartInAttachOrder) {
  GameObject& late = world.create("late");
  late.setActive(false);
  late.add<FirstFrameNote>();  // attached first, created only once its object is switched on
  world.create("early").add<FirstFrameNote>();
  step();
  EXPECT_EQ(gFirstFrames, (std::vector<std::string>{"early"}));
  // This one is attached after late but is able to start before it. The next step must still run
  // late first, because the order goes by attachment and not by the moment an object is switched
  // on.
  world.create("newest").add<FirstFrameNote>();
  late.setActive(true);
  step();
  EXPECT_EQ(gFirstFrames, (std::vector<std::string>{"early", "late", "newest"}));
  auto& disabled = world.create("disabled").add<FirstFrameNote>();
  // Two frames pass while it is disabled. It has to stay in the waiting list through both, or
  // enabling it would never bring its first frame.
  disabled.setEnabled(false);
  step();
  step();
  disabled.setEnabled(true);
  step();
  EXPECT_EQ(gFirstFrames.back(), "disabled");
}

}  // namespace
