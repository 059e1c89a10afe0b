/*
 * Checks the life cycle of objects and behaviours in the world: when hooks run, when destroyed
 * things vanish, what lookups find, what a copy shares with its original, and how parents and
 * scenes behave. Recorder behaviours write their hooks with the frame number into one global list,
 * which tests compare with the expected sequence. Frames advance only through step(), so objects
 * made before the first one are logged at frame 0. Destruction and scene loads asked for during a
 * frame take effect at its end, which is why many tests check a state both before and after
 * step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/engine.h"

using namespace engine;

namespace {

std::vector<std::string> gEvents;

// Records each hook with the frame it ran in.
struct Recorder : Cloneable<Recorder, Behaviour> {
  // Objects that get no label of their own log as "r", and a copy takes the label along, which is
  // how a copied recorder can show up as "r:created@0".
  std::string label = "r";
  void note(const std::string& what) {
    gEvents.push_back(label + ":" + what + "@" + std::to_string(engine().clock().frameCount()));
  }
  void onCreated() override { note("created"); }
  void onFirstFrame() override { note("first"); }
  void onUpdate() override { note("update"); }
};

// Holds handles into and out of its hierarchy, to check how a copy remaps them.
struct Holder : Cloneable<Holder, Behaviour> {
  ObjectRef inside;
  ObjectRef outside;
  ComponentRef<Recorder> recorder;
  std::vector<ObjectRef> list;
  void visitRefs(RefVisitor& v) override {
    v(inside);
    v(outside);
    v(recorder);
    v(list);
  }
};

// Creates an object with a labelled recorder, as a scene build would (hooks wait).
Recorder& addRecorder(World& world, const std::string& name, GameObject* parent = nullptr) {
  // The created hook would otherwise run inside add(), before the label is set, and log
  // "r:created@0" instead of "a:created@0". The hooks held back run on resuming, or later if the
  // object is not active yet.
  world.suspendCreatedHooks();
  auto& r = world.create(name, parent).add<Recorder>();
  r.label = name;
  world.resumeCreatedHooks();
  return r;
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { gEvents.clear(); }
  Engine engine;
  World& world = engine.world();
  void step() { engine.step(1 / 60.f); }
};

TEST_F(WorldTest, FirstFrameRunsBeforeTheFirstUpdateButNeverInTheFrameOfCreation) {
  addRecorder(world, "a");
  step();
  // Created during frame 2's update phase: starts in frame 3.
  struct Spawner : Cloneable<Spawner, Behaviour> {
    bool done = false;
    void onUpdate() override {
      // The flag lets this happen once. The frame's first-frame phase is already over, so b logs
      // its creation in frame 2 and then its first frame and first update together in frame 3.
      if (!done) addRecorder(world(), "b");
      done = true;
    }
  };
  world.create("spawner").add<Spawner>();
  step();
  step();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a:created@0", "a:first@1", "a:update@1", "a:update@2",
                                               "b:created@2", "b:first@3", "a:update@3", "b:update@3"}));
}

TEST_F(WorldTest, CreatedHookWaitsForTheFirstActivationAndRunsOnce) {
  auto& parent = world.create("parent");
  parent.setActive(false);
  addRecorder(world, "child", &parent);
  step();
  EXPECT_TRUE(gEvents.empty());
  // One step has passed, so the hook is logged at frame 1. Switching off and on again must not log
  // it a second time, and the child still gets its update in frame 2.
  parent.setActive(true);
  parent.setActive(false);
  parent.setActive(true);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"child:created@1"}));
  step();
  EXPECT_EQ(gEvents.back(), "child:update@2");
}

TEST_F(WorldTest, DisabledBehaviourSkipsUpdatesAndStartsWhenEnabled) {
  auto& r = addRecorder(world, "a");
  // Being disabled does not hold back the created hook, which has run at frame 0. The first frame
  // and the update wait, and both then come in frame 2.
  r.setEnabled(false);
  step();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a:created@0"}));
  r.setEnabled(true);
  step();
  EXPECT_EQ(gEvents.back(), "a:update@2");
  EXPECT_EQ(gEvents[1], "a:first@2");
}

TEST_F(WorldTest, HandlesReadEmptyAfterTheEndOfTheFrameAndOperationsThroughThemDoNothing) {
  auto& o = world.create("doomed");
  auto& r = o.add<Recorder>();
  ObjectRef ref = o;
  ComponentRef<Recorder> rref = &r;
  o.destroy();
  // Still there until the end of the frame: later code in the same frame may read it.
  EXPECT_TRUE(ref);
  EXPECT_TRUE(o.destroyPending());
  step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rref);
  ref.setActive(false);
  ref.destroy();
  EXPECT_FALSE(ref.activeSelf());
  EXPECT_EQ(ref.name(), "");
  // A new object in the reused slot is not reachable through the old handle.
  auto& fresh = world.create("fresh");
  // The slot number is the same as before, so a handle must compare more than its index to know
  // that its own object is gone.
  EXPECT_EQ(fresh.slotIndex(), ref.index());
  EXPECT_FALSE(ref);
}

TEST_F(WorldTest, DestroyingAParentDestroysItsChildrenAndFreesTheSlotOfTheSeat) {
  auto& seat = world.create("seat");
  auto& customer = world.create("customer", &seat);
  ObjectRef child = world.create("bubble", &customer);
  customer.destroy();
  EXPECT_EQ(seat.childCount(), 1);  // the seat frees at the end of the frame
  step();
  EXPECT_EQ(seat.childCount(), 0);
  EXPECT_FALSE(child);
}

TEST_F(WorldTest, DestroyingAComponentKeepsTheObject) {
  auto& o = world.create("character");
  auto& r = o.add<Recorder>();
  r.destroy();
  EXPECT_EQ(o.get<Recorder>(), nullptr);  // a pending component is no longer found
  step();
  EXPECT_TRUE(ObjectRef(o));
  EXPECT_EQ(o.components().size(), 0u);
}

TEST_F(WorldTest, LookupsSeeActiveObjectsOnlyAndNeverTemplates) {
  auto& hidden = world.create("thing");
  hidden.setActive(false);
  world.createTemplate("thing");
  EXPECT_EQ(world.find("thing"), nullptr);
  auto& shown = world.create("thing");
  shown.setTag("towel");
  EXPECT_EQ(world.find("thing"), &shown);
  EXPECT_EQ(world.findWithTag("towel"), &shown);
  auto& parent = world.create("p");
  auto& kid = world.create("kid", &parent);
  kid.setTag("towel");
  parent.setActive(false);
  EXPECT_EQ(world.findAllWithTag("towel").size(), 1u);
}

TEST_F(WorldTest, CopyRemapsHandlesInsideTheHierarchyAndKeepsOutsideOnes) {
  auto& outside = world.create("camera");
  auto& original = world.createTemplate("customer");
  auto& bubble = world.create("bubble", &original);
  auto& rec = bubble.add<Recorder>();
  auto& holder = original.add<Holder>();
  holder.inside = bubble;
  holder.outside = outside;
  holder.recorder = &rec;
  holder.list = {ObjectRef(bubble), ObjectRef(outside)};

  auto& seat = world.create("seat");
  // The copy's created hook is the single event logged: the recorder under the template was added
  // without running it. Handles to the bubble now lead to the copied bubble, while those to the
  // camera still lead to the camera.
  GameObject& copy = world.copy(original, {.parent = &seat});
  auto* h = copy.get<Holder>();
  ASSERT_NE(h, nullptr);
  GameObject* copiedBubble = copy.child(0);
  ASSERT_NE(copiedBubble, nullptr);
  EXPECT_EQ(h->inside.get(), copiedBubble);
  EXPECT_EQ(h->outside.get(), &outside);
  EXPECT_EQ(h->recorder.get(), copiedBubble->get<Recorder>());
  EXPECT_EQ(h->list[0].get(), copiedBubble);
  EXPECT_EQ(h->list[1].get(), &outside);
  EXPECT_FALSE(copy.isTemplate());
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.parent(), &seat);
  // The template never ran; the copy's behaviours did.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"r:created@0"}));
}

TEST_F(WorldTest, ACopyTakesOnlyTheComponentsItKeepsAndRunsNoneOfTheOthers) {
  auto& original = world.create("customer");
  auto& bubble = world.create("bubble", &original);
  auto& rec = bubble.add<Recorder>();
  rec.label = "original";
  auto& holder = original.add<Holder>();
  holder.inside = bubble;
  holder.recorder = &rec;
  step();
  gEvents.clear();
  // The filter is asked about components, not objects, so the bubble is copied without its
  // recorder.
  auto keepHolders = [](const Component& c) { return dynamic_cast<const Holder*>(&c) != nullptr; };
  GameObject& copy = world.copy(original, {.keep = keepHolders});
  ASSERT_EQ(copy.childCount(), 1u);  // every object is copied, with only the kept parts
  EXPECT_EQ(copy.child(0)->get<Recorder>(), nullptr);
  auto* h = copy.get<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->inside.get(), copy.child(0));
  EXPECT_EQ(h->recorder.get(), &rec);  // a handle to a part left out stays on the original's
  step();
  ASSERT_EQ(gEvents.size(), 1u) << "only the original runs";
  // The first 16 characters are "original:update@", so the comparison leaves out the frame number.
  EXPECT_EQ(gEvents[0].substr(0, 16), "original:update@");
}

TEST_F(WorldTest, CopyOfALiveObjectTakesChildrenAddedAtRunTime) {
  auto& cone = world.create("ConeBack");
  auto& layer = world.create("LayerInCone", &cone);
  world.create("topping", &layer).setLocalPosition({0.5f, 1, 0});
  GameObject& copy = world.copy(cone, {.position = Vec3{16.07f, -0.64f, 0}});
  ASSERT_EQ(copy.child(0)->childCount(), 1);
  EXPECT_EQ(copy.child(0)->child(0)->localPosition(), (Vec3{0.5f, 1, 0}));
  EXPECT_EQ(copy.position(), (Vec3{16.07f, -0.64f, 0}));
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPosition) {
  auto& a = world.create("a");
  a.setLocalPosition({10, 2, 0});
  a.setLocalScale({2, 2, 1});
  auto& b = world.create("b");
  b.setLocalPosition({3, 4, 0});
  // The world place is kept by working out new local values: x becomes (3 - 10) / 2 = -3.5. The
  // local scale has to become 0.5 to cancel the parent's 2 and leave a world scale of 1.
  b.setParent(&a);
  EXPECT_NEAR(b.position().x, 3, 1e-5);
  EXPECT_NEAR(b.position().y, 4, 1e-5);
  EXPECT_NEAR(b.localPosition().x, -3.5f, 1e-5);
  EXPECT_NEAR(b.lossyScale().x, 1, 1e-5);
  // Appended as the last child.
  world.create("c", &a);
  // Leaving and coming back puts b behind c, so its index goes from 0 to 1.
  b.setParent(nullptr);
  b.setParent(&a);
  EXPECT_EQ(a.child(1), &b);
  // A cycle is refused.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(WorldTest, WorldRotationComposesThroughParents) {
  auto& a = world.create("a");
  a.setLocalEulerAngles({0, 0, 90});
  auto& b = world.create("b", &a);
  b.setLocalPosition({1, 0, 0});
  // A quarter turn of the parent carries the local point (1, 0) to (0, 1). To face 0 in the world
  // under that parent, b needs a local turn of -90, which is reported as 270.
  EXPECT_NEAR(b.position().x, 0, 1e-5);
  EXPECT_NEAR(b.position().y, 1, 1e-5);
  b.setEulerAngles({0, 0, 0});
  EXPECT_NEAR(b.localEulerAngles().z, 270, 1e-3);
}

TEST_F(WorldTest, SceneLoadHappensAtTheEndOfTheFrameAndKeptObjectsSurvive) {
  int builds = 0;
  world.registerScene(0, "menu", [&](World& w) {
    ++builds;
    w.create("menu-title");
  });
  world.registerScene(1, "levels", [&](World& w) { w.create("levels-title"); });
  world.loadSceneNow(0);
  auto& music = world.create("music");
  music.setKeepAcrossLoads(true);
  // The load is only noted here, so the menu's title can still be found until the step ends. The
  // music object survives because it is marked as kept, and the menu's build count stays at 1.
  world.loadScene(1);
  EXPECT_NE(world.find("menu-title"), nullptr);
  step();
  EXPECT_EQ(world.find("menu-title"), nullptr);
  EXPECT_NE(world.find("levels-title"), nullptr);
  EXPECT_EQ(world.find("music"), &music);
  EXPECT_EQ(world.currentScene(), 1);
  EXPECT_EQ(builds, 1);
}

TEST_F(WorldTest, TheFrameRunsItsPhasesInTheDocumentedOrder) {
  std::vector<FramePhase> phases;
  // The whole list is compared, so a phase that is left out, repeated or moved makes the test
  // fail.
  engine.setPhaseObserver([&](FramePhase p) { phases.push_back(p); });
  step();
  EXPECT_EQ(phases, (std::vector<FramePhase>{FramePhase::Input, FramePhase::Physics, FramePhase::Pointer,
                                             FramePhase::FirstFrame, FramePhase::Update,
                                             FramePhase::Scheduled, FramePhase::Tweens, FramePhase::Animation,
                                             FramePhase::Particles, FramePhase::EndOfFrame}));
}

}  // namespace
