/*
 * Checks the animator by stepping an engine in exact frame times and reading back object poses,
 * pictures and the events it called. A controller holds named states; the default one starts on
 * the first step, and from then on frame time moves the state forward, its tracks set properties
 * on parts found by path, and its events call methods by name. A state can loop, stop on its last
 * pose or lead on to another. The fixture builds a small object tree, and an event log writes into
 * one shared list whose order the tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Writes the animation events it receives into a list.
struct EventLog : Cloneable<EventLog, Behaviour> {
  // Must point at a list before the first event arrives, since the methods write to it without a
  // check. The list belongs to the fixture.
  Calls* calls = nullptr;
  Animator* switchTo = nullptr;  // "Switch" plays the state "Other" on it
  void step() { calls->push_back("step"); }
  void hit(int n) { calls->push_back("hit " + std::to_string(n)); }
  void loopPoint() { calls->push_back("loop"); }
  void end() { calls->push_back("end"); }
  void switchState() {
    calls->push_back("switch");
    // Changes the state while the animator is still working through the old state's events, which
    // is the case the switching test needs.
    switchTo->play("Other");
  }
  const MethodTable& methods() const override {
    // Built once and shared by all instances. The animator finds a method by the text given here,
    // so an event must use "Hit" and not the function's own name.
    static const MethodTable table = MethodTable()
                                         .add("Step", &EventLog::step)
                                         .add("Hit", &EventLog::hit)
                                         .add("Loop", &EventLog::loopPoint)
                                         .add("End", &EventLog::end)
                                         .add("Switch", &EventLog::switchState);
    return table;
  }
};

// Frame times that add up exactly in binary, so the tests see exact state times.
constexpr float kFrame = 0.125f;

AnimationState state(std::string name, float length, bool loop) {
  AnimationState s;
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  return s;
}

// A path names objects from the animator's own object downwards, with an empty path for that
// object itself. Without the last argument the keys are blended.
AnimationTrack track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys,
                     bool stepped = false) {
  AnimationTrack t;
  t.path = std::move(path);
  t.property = property;
  t.keys = std::move(keys);
  t.stepped = stepped;
  return t;
}

// A customer-like object with an animator, a body and an arm on the body, and an event log.
class AnimatorTest : public ::testing::Test {
 protected:
  // Declaration order matters: the world comes from the engine, and the parts need their parents.
  // Body is made before Badge, which gives them child places 0 and 1 that partAt relies on.
  Engine engine;
  World& world = engine.world();
  GameObject& customer = world.create("Customer");
  GameObject& body = world.create("Body", &customer);
  GameObject& arm = world.create("Arm", &body);
  SpriteRenderer& armSprite = arm.add<SpriteRenderer>();
  Image& badge = world.create("Badge", &customer).add<Image>();
  Animator& animator = customer.add<Animator>();
  EventLog& log = customer.add<EventLog>();
  Calls calls;

  void SetUp() override {
    engine.log().setStderrEnabled(false);
    // The log needs its list before the first step, so a fixture that overrides SetUp has to call
    // this one first.
    log.calls = &calls;
    log.switchTo = &animator;
  }
  // Only hands over the states. Nothing plays until the next step, so a test can still call play()
  // before the default state starts.
  void use(std::vector<AnimationState> states, std::string defaultState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = std::move(states);
    controller->defaultState = std::move(defaultState);
    animator.controller = controller;
  }
  void step(float dt = kFrame) { engine.step(dt); }
  void steps(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) step(dt);
  }
};

// ---------------------------------------------------------------------------------------------
// Tracks

struct TrackCase {
  const char* name;
  AnimationTrack track;
  float time;
  float expected;
};

class TrackValues : public AnimatorTest, public ::testing::WithParamInterface<TrackCase> {};

// Finds the part by child position and not through the animator's own path lookup, so a mistake
// there cannot hide itself. A path that is not listed ends at the badge.
GameObject* partAt(GameObject& customer, const std::string& path) {
  if (path.empty()) return &customer;
  if (path == "Body") return customer.child(0);
  if (path == "Body/Arm") return customer.child(0)->child(0);
  return customer.child(1);  // "Badge"
}

float read(GameObject& o, AnimatedProperty p) {
  // A sprite's colour goes before an image's; an object with neither gives a default colour.
  Color c = o.get<SpriteRenderer>() ? o.get<SpriteRenderer>()->color
            : o.get<Image>()        ? o.get<Image>()->color
                                    : Color{};
  switch (p) {
    case AnimatedProperty::PositionX:
      return o.localPosition().x;
    case AnimatedProperty::PositionY:
      return o.localPosition().y;
    case AnimatedProperty::RotationZ:
      return o.localEulerAngles().z;
    case AnimatedProperty::ScaleX:
      return o.localScale().x;
    case AnimatedProperty::ScaleY:
      return o.localScale().y;
    case AnimatedProperty::Scale:
      // Uniform scale has one number only if both axes agree. Otherwise -999 is returned, far from
      // any expected value, so a track that sets one axis fails.
      return o.localScale().x == o.localScale().y ? o.localScale().x : -999.0f;
    case AnimatedProperty::TintR:
      return c.r;
    case AnimatedProperty::TintG:
      return c.g;
    case AnimatedProperty::TintB:
      return c.b;
    case AnimatedProperty::TintA:
      return c.a;
    // A picture has no number to compare; sprite frames have their own test.
    case AnimatedProperty::SpriteFrame:
      break;
  }
  return -1;
}

TEST_P(TrackValues, SetTheirPropertyOnThePartTheirPathNames) {
  const TrackCase& c = GetParam();
  // The length of 4 s is beyond the largest time in the cases, 2 s, so the state is still running
  // when it is read.
  AnimationState s = state("Idle", 4, false);
  s.tracks.push_back(c.track);
  use({s}, "Idle");
  // Case times are multiples of the frame time, so the cast loses nothing: 0.875 / 0.125 is
  // exactly 7 steps. The first step starts the state and already moves it on by one frame.
  steps(static_cast<int>(c.time / kFrame));
  ASSERT_FLOAT_EQ(animator.stateTime(), c.time);
  EXPECT_NEAR(read(*partAt(customer, c.track.path), c.track.property), c.expected, 1e-5f);
}

using P = AnimatedProperty;
// The eased value at a quarter is 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the way, so 1.5625 of 10.
// Stepped keys hold 0 at 0.875 and take 10 exactly at 1. The names given here become part of the
// test names, so they must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Animator, TrackValues,
    ::testing::Values(
        // Two keys ease in and out: half way is half way, a quarter is smoothstep(0.25).
        TrackCase{"HalfWayBetweenTwoKeys", track("", P::PositionY, {{0, 0}, {1, 10}}), 0.5f, 5},
        TrackCase{"EasedNearTheStart", track("", P::PositionY, {{0, 0}, {1, 10}}), 0.25f, 1.5625f},
        TrackCase{"OnAKey", track("", P::PositionX, {{0, 0}, {1, 10}, {2, -4}}), 1, 10},
        TrackCase{"BeforeTheFirstKeyHoldsIt", track("", P::PositionX, {{1, 3}, {2, 5}}), 0.5f, 3},
        TrackCase{"AfterTheLastKeyHoldsIt", track("", P::PositionX, {{0, 3}, {1, 5}}), 2, 5},
        TrackCase{"SteppedHoldsUntilTheNextKey", track("", P::PositionY, {{0, 0}, {1, 10}}, true), 0.875f, 0},
        TrackCase{"SteppedTakesTheKeyOnIt", track("", P::PositionY, {{0, 0}, {1, 10}}, true), 1, 10},
        TrackCase{"APeakIsFlatSoTheWayDownEases", track("", P::RotationZ, {{0, 0}, {1, 30}, {2, 0}}), 1.5f,
                  15},
        TrackCase{"ScaleSetsBothAxes", track("Body", P::Scale, {{0, 1}, {1, 2}}), 0.5f, 1.5f},
        TrackCase{"ScaleXAlone", track("Body", P::ScaleX, {{0, 1}, {1, 3}}), 1, 3},
        TrackCase{"TintOfASpriteTwoLevelsDown", track("Body/Arm", P::TintA, {{0, 1}, {1, 0}}), 0.5f, 0.5f},
        TrackCase{"TintOfAnImage", track("Badge", P::TintR, {{0, 0}, {2, 1}}), 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorCurve, SmoothKeysNeverOvershootTheirValues) {
  // Uneven spacing and a steep rise next to a gentle one: a plain spline would swing past 10.
  std::vector<Keyframe> keys{{0, 0}, {0.2f, 9}, {2, 10}, {2.1f, 0}};
  // The bounds are the lowest and highest key values. Samples 0.01 apart also fall inside the two
  // short spans of 0.2 and 0.1 s, where the curve is steepest.
  for (float t = 0; t <= 2.1f; t += 0.01f) {
    float v = evaluateKeys(keys, t, false);
    EXPECT_GE(v, 0) << "at " << t;
    EXPECT_LE(v, 10) << "at " << t;
  }
}

TEST(AnimatorCurve, KeysOutOfOrderOrOnTheSameTimeGiveAValueAndNoCrash) {
  // Two keys share the time 1, so a span has no length to divide by, and 0.5 stands after 1. The
  // times tried run from before the first key to after the last.
  std::vector<Keyframe> keys{{0, 1}, {1, 2}, {1, 5}, {0.5f, 7}, {2, 3}};
  for (float t = -1; t <= 3; t += 0.25f) EXPECT_TRUE(std::isfinite(evaluateKeys(keys, t, false))) << t;
  EXPECT_EQ(evaluateKeys({}, 1, false), 0);
}

TEST_F(AnimatorTest, SpriteFramesSwapTheSpriteOrImagePictureWithoutBlending) {
  AnimationState s = state("Blink", 2, false);
  // The track's value picks a picture by index. Between 0 and 2 the eased value is about 0.09 at
  // 0.125 s, still frame 0, and 1 at 0.5 s, frame 1. After the last key it holds frame 2.
  AnimationTrack frames = track("Body/Arm", P::SpriteFrame, {{0, 0}, {1, 2}});
  frames.frames = {Sprite{"art/open.svg"}, Sprite{"art/half.svg"}, Sprite{"art/shut.svg"}};
  AnimationTrack badgeFrames = frames;
  badgeFrames.path = "Badge";
  s.tracks = {frames, badgeFrames};
  use({s}, "Blink");
  step();  // 0.125: the smooth value is still below 1, so the first frame shows whole
  EXPECT_EQ(armSprite.sprite.picture, "art/open.svg");
  steps(3);  // 0.5: the value is 1
  EXPECT_EQ(armSprite.sprite.picture, "art/half.svg");
  EXPECT_EQ(badge.sprite.picture, "art/half.svg");
  steps(8);
  EXPECT_EQ(armSprite.sprite.picture, "art/shut.svg");
}

TEST_F(AnimatorTest, AMissingPartIsReportedOnceAndTheOtherTracksStillPlay) {
  LogRecorder warnings(engine.log());
  AnimationState s = state("Idle", 1, true);
  s.tracks = {track("Body/Leg", P::PositionY, {{0, 0}, {1, 1}}),
              track("Body", P::PositionX, {{0, 0}, {1, 4}})};
  use({s}, "Idle");
  // Four frames are 0.5 s, half of the way from 0 to 4, so the body stands at 2. The missing leg
  // is met on all four frames but must give one warning.
  steps(4);
  EXPECT_FLOAT_EQ(body.localPosition().x, 2);
  int reports = 0;
  // The comparison counts as 1 or 0, so the sum is the number of lines that name the missing part.
  for (const auto& line : warnings.lines()) reports += line.find("Body/Leg") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

// ---------------------------------------------------------------------------------------------
// Events

struct EventCase {
  const char* name;
  bool loop;
  std::vector<AnimationEvent> events;
  float dt;
  int frames;
  Calls expected;
};

class Events : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(Events, AreCalledOnceWhenTheStateTimePassesThem) {
  const EventCase& c = GetParam();
  // The state lasts 1 s in every case, so event times can be read as shares of a round.
  AnimationState s = state("Eat", 1, c.loop);
  s.events = c.events;
  use({s}, "Eat");
  steps(c.frames, c.dt);
  EXPECT_EQ(calls, c.expected);
}

// In the case with events at 0 and at the length, 8 frames of 0.25 s are two full rounds: the
// start calls "loop", and the ends at 1 s and 2 s call "end" and then "loop", five calls in all.
// In the wrapping case the times are 0.4, 0.8 and 1.2, so the third frame has to look at both the
// tail of one round and the start of the next.
INSTANTIATE_TEST_SUITE_P(
    Animator, Events,
    ::testing::Values(
        EventCase{"InTheMiddle", false, {{0.5f, "Step"}}, kFrame, 12, {"step"}},
        EventCase{"WithItsArgument", false, {{0.25f, "Hit", 7}}, kFrame, 4, {"hit 7"}},
        EventCase{"InTimeOrderWhateverTheirListOrder",
                  false,
                  {{0.75f, "End"}, {0.25f, "Step"}},
                  kFrame,
                  8,
                  {"step", "end"}},
        EventCase{"AtTheStartOnceTheStateRuns", false, {{0, "Step"}}, kFrame, 3, {"step"}},
        EventCase{"AtTheEndOfAStateThatStops", false, {{1, "End"}}, kFrame, 12, {"end"}},
        // 0.4 s frames: 0.8 -> 1.2 wraps past the event at 0.9.
        EventCase{"JustBeforeTheLoopPointWhenAFrameWrapsPastIt", true, {{0.9f, "Step"}}, 0.4f, 3, {"step"}},
        EventCase{"OncePerRoundOfALoop", true, {{0.5f, "Step"}}, kFrame, 24, {"step", "step", "step"}},
        EventCase{"AtZeroAndAtTheLengthOncePerRound",
                  true,
                  {{0, "Loop"}, {1, "End"}},
                  0.25f,
                  8,
                  {"loop", "end", "loop", "end", "loop"}},
        // One step of 3.5 rounds: each event once, not three or four times.
        EventCase{"OnceEachInAStepOfSeveralRounds",
                  true,
                  {{0.75f, "End"}, {0.25f, "Step"}},
                  3.5f,
                  1,
                  {"step", "end"}},
        EventCase{
            "OnceEachInAStepFarPastTheEnd", false, {{0.5f, "Step"}, {1, "End"}}, 5, 3, {"step", "end"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheStepOfTheOldOne) {
  AnimationState eat = state("Eat", 1, false);
  eat.events = {{0.25f, "Switch"}, {0.5f, "End"}};
  AnimationState other = state("Other", 1, true);
  other.events = {{0, "Step"}};
  use({eat, other}, "Eat");
  // One step of 0.75 s passes both events of Eat. The first changes the state, so the second must
  // not be called, and the new state begins at 0 instead of taking over the remaining 0.5 s.
  step(0.75f);
  EXPECT_EQ(calls, (Calls{"switch"}));
  EXPECT_EQ(animator.currentState(), "Other");
  EXPECT_EQ(animator.stateTime(), 0);
  // The event at time 0 of the new state is called on its first own step, not within the switch.
  step();
  EXPECT_EQ(calls, (Calls{"switch", "step"}));
}

TEST_F(AnimatorTest, AnEventNoBehaviourTakesIsReportedOnce) {
  LogRecorder warnings(engine.log());
  AnimationState s = state("Eat", 1, true);
  s.events = {{0.5f, "Vanish"}, {0.75f, "Hit"}};  // "Hit" needs its int argument
  use({s}, "Eat");
  // 24 frames are three rounds, so both events come up three times but may be reported once each.
  steps(24);
  int vanish = 0, hit = 0;
  for (const auto& line : warnings.lines()) {
    vanish += line.find("'Vanish'") != std::string::npos;
    hit += line.find("'Hit'") != std::string::npos;
  }
  EXPECT_EQ(vanish, 1);
  EXPECT_EQ(hit, 1);
}

// ---------------------------------------------------------------------------------------------
// States and time

class StatesTest : public AnimatorTest {
 protected:
  void SetUp() override {
    // The base sets the log's list first; without it the Idle event below would write through a
    // null pointer.
    AnimatorTest::SetUp();
    AnimationState walk = state("Walk", 0.5f, false);
    walk.tracks = {track("", P::PositionX, {{0, 0}, {0.5f, 5}})};
    // Walk is the state that leads on, Idle the one that loops with an event half way, and Wave
    // the one that simply ends.
    walk.next = "Idle";
    AnimationState idle = state("Idle", 1, true);
    idle.tracks = {track("Body", P::PositionY, {{0, 0}, {0.5f, 1}, {1, 0}})};
    idle.events = {{0.5f, "Step"}};
    AnimationState wave = state("Wave", 0.5f, false);
    wave.tracks = {track("", P::RotationZ, {{0, 0}, {0.5f, 20}})};
    use({walk, idle, wave}, "Walk");
  }
};

TEST_F(StatesTest, TheDefaultStatePlaysWhenTheAnimatorFirstRuns) {
  EXPECT_EQ(animator.currentState(), "");
  step();
  EXPECT_EQ(animator.currentState(), "Walk");
  // Starting a state does not cost a frame: the first step both enters Walk and moves it on.
  EXPECT_EQ(animator.stateTime(), kFrame);
}

TEST_F(StatesTest, AStatePlayedBeforeTheFirstRunWinsOverTheDefault) {
  animator.play("Idle");
  step();
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(StatesTest, ANonLoopingStateGoesOnWithItsNextCarryingTheTimeLeftOver) {
  steps(2, 0.375f);  // 0.75 s: Walk ended at 0.5, Idle has run 0.25
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
  // Idle has no track for this position, so nothing overwrites what Walk set at its end.
  EXPECT_FLOAT_EQ(customer.localPosition().x, 5);  // Walk's last pose stays
}

TEST_F(StatesTest, ANonLoopingStateWithoutNextHoldsItsLastPoseAndLetsGoOfTheObject) {
  animator.play("Wave");
  // Six frames are 0.75 s, past Wave's 0.5 s. The time stays at the length, and the pose is no
  // longer written, or it would undo the turn made below.
  steps(6);
  EXPECT_TRUE(animator.finished());
  EXPECT_FLOAT_EQ(customer.localEulerAngles().z, 20);
  customer.setLocalEulerAngles({0, 0, 90});  // the game turns it afterwards
  steps(3);
  EXPECT_FLOAT_EQ(customer.localEulerAngles().z, 90);
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
}

TEST_F(StatesTest, PlayRestartsEvenTheStateThatIsPlaying) {
  animator.play("Idle");
  steps(6);  // 0.75: the event at 0.5 was called
  animator.play("Idle");
  EXPECT_EQ(animator.stateTime(), 0);
  // These four frames reach 0.5 again and call the event a second time. Had play() been ignored,
  // the time would run from 0.75 to 1.25 and the event would not come up.
  steps(4);
  EXPECT_EQ(calls, (Calls{"step", "step"}));
}

TEST_F(StatesTest, AnUnknownStateIsReportedOnceAndChangesNothing) {
  LogRecorder warnings(engine.log());
  steps(2);
  // Walk keeps its time of 0.25 as well as its name, so a failed play() must leave before it
  // resets anything.
  animator.play("Dance");
  animator.play("Dance");
  EXPECT_EQ(animator.currentState(), "Walk");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
  int reports = 0;
  for (const auto& line : warnings.lines()) reports += line.find("'Dance'") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

struct StandStill {
  const char* name;
  // A plain function pointer, which the lambdas in the list can become because they capture
  // nothing.
  void (*hold)(Engine&, Animator&);
};

class StandsStill : public StatesTest, public ::testing::WithParamInterface<StandStill> {};

TEST_P(StandsStill, KeepingItsTimePoseAndEvents) {
  animator.play("Idle");
  steps(2);  // 0.25
  GetParam().hold(engine, animator);
  // Read after the hold is applied, so the comparison covers only the frames that follow.
  Vec3 pose = body.localPosition();
  // 16 frames are 2 s, enough for two rounds of Idle and two events if anything were still
  // running.
  steps(16);
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
  EXPECT_EQ(body.localPosition(), pose);
  EXPECT_TRUE(calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Animator, StandsStill,
    ::testing::Values(StandStill{"AtTimeScaleZero", [](Engine& e, Animator&) { e.clock().setTimeScale(0); }},
                      StandStill{"WhenDisabled", [](Engine&, Animator& a) { a.setEnabled(false); }},
                      StandStill{"OnAnInactiveObject",
                                 [](Engine&, Animator& a) { a.gameObject().setActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatesTest, UnscaledTimeKeepsPlayingAtTimeScaleZero) {
  animator.unscaledTime = true;
  animator.play("Idle");
  engine.clock().setTimeScale(0);
  // Six frames of real time give 0.75 s although scaled time stands still; the event at 0.5 is
  // passed on the way.
  steps(6);
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.75f);
  EXPECT_EQ(calls, (Calls{"step"}));
}

TEST_F(StatesTest, TheTimeScaleSlowsTheStateDown) {
  engine.clock().setTimeScale(0.5f);
  animator.play("Idle");
  // Four frames of 0.125 s at half speed come to 0.25 s.
  steps(4);
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
}

TEST_F(StatesTest, ACopyOfAPlayingObjectStartsAtItsDefaultState) {
  animator.play("Idle");
  steps(3);
  GameObject& copy = world.copy(customer);
  // Points the copy's log at the copy's own animator, so a switch event there cannot act on the
  // original.
  copy.get<EventLog>()->switchTo = copy.get<Animator>();
  step();
  // The original is in Idle with 0.375 s behind it. The copy takes over neither state nor time and
  // begins with Walk one frame in.
  EXPECT_EQ(copy.get<Animator>()->currentState(), "Walk");
  EXPECT_EQ(copy.get<Animator>()->stateTime(), kFrame);
}

TEST_F(StatesTest, ZeroLengthStatesThatLeadToEachOtherDoNotHang) {
  AnimationState a = state("A", 0, false);
  a.next = "B";
  a.events = {{0, "Step"}};
  AnimationState b = state("B", 0, false);
  b.next = "A";
  use({a, b}, "A");
  // A and B pass on to each other without using up any time, so a step has to stop after a limited
  // number of changes. At most 9 calls in 3 steps allows three on average for a step.
  steps(3);
  EXPECT_FALSE(calls.empty());
  EXPECT_LE(calls.size(), 9u);
}

}  // namespace
