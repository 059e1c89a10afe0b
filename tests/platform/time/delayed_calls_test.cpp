/*
 * Steps a whole Engine in frames of 0.125 s and checks when calls delayed through invoke or the
 * engine's scheduler run, and when they are dropped. Caller is the behaviour whose methods are
 * invoked by name; a noted method adds "name@frame" to a journal, usually the one in the
 * DelayedCalls fixture, and the tests compare that list. Calls are made first and step then moves
 * the clock, so a delay turns into a frame number: 0.25 s from the start is frame 2. The
 * parameterised fixtures build on DelayedCalls and vary the phase, the cancellation or the owner's
 * fate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/time/scheduler.h"

using namespace engine;

namespace {

// Phases are compared as text, so a failed check prints names instead of numbers; a value outside
// the list gives "?".
std::string phaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input:
      return "Input";
    case FramePhase::Physics:
      return "Physics";
    case FramePhase::Pointer:
      return "Pointer";
    case FramePhase::FirstFrame:
      return "FirstFrame";
    case FramePhase::Update:
      return "Update";
    case FramePhase::Scheduled:
      return "Scheduled";
    case FramePhase::Tweens:
      return "Tweens";
    case FramePhase::Animation:
      return "Animation";
    case FramePhase::Particles:
      return "Particles";
    case FramePhase::EndOfFrame:
      return "EndOfFrame";
  }
  return "?";
}

// Notes each named method it runs as "name@frame"; the journal lives outside so that it
// outlives a destroyed behaviour.
struct Caller : Cloneable<Caller, Behaviour> {
  // Must be set before a noted method runs, since note dereferences it unchecked; makeCaller does
  // so.
  std::vector<std::string>* journal = nullptr;
  std::vector<std::string>* phases = nullptr;  // optional: the frame phase of each note
  // Must be set whenever phases is, because note reads it then. It is a pointer so that the value
  // read is the phase at the moment the call runs, not the one at set-up.
  const FramePhase* phase = nullptr;
  void note(const std::string& what) {
    journal->push_back(what + "@" + std::to_string(engine().clock().frameCount()));
    if (phases) phases->push_back(phaseName(*phase));
  }
  void playanim() { note("playanim"); }
  void hide() { note("hide"); }
  void show() { note("show"); }
  void hideThenCancelShow() {
    note("hide");
    cancelInvoke("show");
  }
  void again() {
    note("again");
    // The Scheduled phase is already under way here, so the new call falls to the next frame. If
    // it ran in the same one, the phase would never end.
    invoke("again", 0);
  }
  // Listed in the table so that the name can be found, yet it takes an argument, which makes it a
  // case for invoke to turn down.
  void setLevel(int) {}
  const MethodTable& methods() const override {
    // Built on the first call and then shared by all Callers; it can be, as it holds member
    // pointers and nothing of an instance.
    static const MethodTable table = MethodTable()
                                         .add("playanim", &Caller::playanim)
                                         .add("hide", &Caller::hide)
                                         .add("show", &Caller::show)
                                         .add("hideThenCancelShow", &Caller::hideThenCancelShow)
                                         .add("again", &Caller::again)
                                         .add("setLevel", &Caller::setLevel);
    return table;
  }
};

class DelayedCalls : public ::testing::Test {
 protected:
  DelayedCalls() {
    engine.log().setStderrEnabled(false);
    // Keeps the phase member current, so that a Caller pointing at it can record the phase its
    // method ran in.
    engine.setPhaseObserver([this](FramePhase p) { phase = p; });
  }
  Caller& makeCaller(const std::string& name) {
    auto& c = engine.world().create(name).add<Caller>();
    c.journal = &journal;
    return c;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }
  static constexpr float kFrame = 0.125f;  // exact in binary, so due frames are exact too
  Engine engine;
  // Takes engine's log when constructed, so it has to be declared after engine.
  LogRecorder logged{engine.log()};
  FramePhase phase = FramePhase::Input;
  std::vector<std::string> journal;
};

TEST_F(DelayedCalls, RunInDueOrderInTheScheduledPhaseOfTheFrameTheyAreDue) {
  Caller& c = makeCaller("Customer");
  std::vector<std::string> phases;
  c.phases = &phases;
  c.phase = &phase;
  // The calls are not made in due order: playanim is due in frame 2, the other two in frame 4.
  // There show comes before hide because it was made first.
  c.invoke("show", 0.5f);
  c.invoke("playanim", 0.25f);
  c.invoke("hide", 0.5f);
  step(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"playanim@2", "show@4", "hide@4"}));
  EXPECT_EQ(phases, (std::vector<std::string>{"Scheduled", "Scheduled", "Scheduled"}));
}

struct ZeroDelayCase {
  const char* name;
  FramePhase madeIn;
  uint64_t expectedFrameAfterMaking;  // 0: the same frame, 1: the next one
};

class ZeroDelay : public DelayedCalls, public ::testing::WithParamInterface<ZeroDelayCase> {};

TEST_P(ZeroDelay, RunsInTheSameFrameWhenMadeBeforeTheScheduledPhaseAndInTheNextFrameOtherwise) {
  Caller& c = makeCaller("Stall");
  const ZeroDelayCase& param = GetParam();
  int steps = 0;  // counted here: the clock only advances after the Input phase has begun
  engine.setPhaseObserver([&](FramePhase p) {
    if (p == FramePhase::Input) ++steps;
    // The call is made during the second step, so the expected frame is 2 plus 0 or 1. Input and
    // Update come before the Scheduled phase and give playanim@2; Tweens and EndOfFrame come after
    // it and give playanim@3.
    if (p == param.madeIn && steps == 2) c.invoke("playanim", 0);
  });
  step(4);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"playanim@" + std::to_string(2 + param.expectedFrameAfterMaking)}));
}

INSTANTIATE_TEST_SUITE_P(Phases, ZeroDelay,
                         ::testing::Values(ZeroDelayCase{"Input", FramePhase::Input, 0},
                                           ZeroDelayCase{"Update", FramePhase::Update, 0},
                                           ZeroDelayCase{"Tweens", FramePhase::Tweens, 1},
                                           ZeroDelayCase{"EndOfFrame", FramePhase::EndOfFrame, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedCalls, ACallThatReschedulesItselfWithNoDelayRunsOncePerFrame) {
  Caller& c = makeCaller("Blinker");
  c.invoke("again", 0);
  step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"again@1", "again@2", "again@3"}));
}

TEST_F(DelayedCalls, NothingFiresWhilePausedAndTheCallFiresAfterResumeAtTheRightGameTime) {
  Caller& c = makeCaller("Customer");
  double firedAt = -1;
  engine.scheduler().after(ComponentHandle(&c), 1.0f, [&] { firedAt = engine.clock().time(); });
  c.invoke("playanim", 1.0f);
  step(2);  // game time 0.25
  // Game time stands still from here, but frames are still counted: 2 before the pause, 40 in it
  // and 6 after it make frame 48, in which game time reaches 1.0.
  engine.clock().setTimeScale(0);
  step(40);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(c.isInvoking("playanim"));
  engine.clock().setTimeScale(1);
  step(5);  // 0.375 .. 0.875
  EXPECT_TRUE(journal.empty());
  step(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"playanim@48"}));
  EXPECT_DOUBLE_EQ(firedAt, 1.0);
  EXPECT_FALSE(c.isInvoking("playanim"));
}

struct CancelCase {
  const char* name;
  // Called after the three invokes and before the first frame. A plain function pointer is enough
  // because the lambdas below capture nothing.
  void (*cancel)(Caller& mine);
  std::vector<std::string> expected;
};

class CancelInvoke : public DelayedCalls, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelInvoke, CancelsOnlyWhatItNames) {
  Caller& mine = makeCaller("Customer");
  Caller& other = makeCaller("OtherCustomer");
  std::vector<std::string> otherJournal;
  // A separate journal shows that a call of the same name on another behaviour survives, whichever
  // way mine is cancelled.
  other.journal = &otherJournal;
  mine.invoke("hide", 0.25f);
  mine.invoke("show", 0.25f);
  other.invoke("hide", 0.25f);
  GetParam().cancel(mine);
  step(3);
  EXPECT_EQ(journal, GetParam().expected);
  EXPECT_EQ(otherJournal, (std::vector<std::string>{"hide@2"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelInvoke,
    ::testing::Values(CancelCase{"Nothing", [](Caller&) {}, {"hide@2", "show@2"}},
                      CancelCase{"ByName", [](Caller& c) { c.cancelInvoke("hide"); }, {"show@2"}},
                      CancelCase{"All", [](Caller& c) { c.cancelInvoke(); }, {}},
                      CancelCase{
                          "UnknownName", [](Caller& c) { c.cancelInvoke("nothing"); }, {"hide@2", "show@2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedCalls, ACallCanCancelAnotherThatIsDueInTheSameFrame) {
  Caller& c = makeCaller("Customer");
  // Both calls are due in frame 2 and run in the order they were made, so show is still waiting
  // when the first one cancels it.
  c.invoke("hideThenCancelShow", 0.25f);
  c.invoke("show", 0.25f);
  EXPECT_TRUE(c.isInvoking("show"));
  step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"hide@2"}));
}

TEST_F(DelayedCalls, AnUnknownMethodIsReportedOnceWithObjectAndMethodAndDropped) {
  Caller& c = makeCaller("IceCreamMachine");
  // The three misspelt calls share one log line and setLevel adds the second, hence the two lines
  // expected below.
  for (int i = 0; i < 3; ++i) c.invoke("playanmi", 0.25f);
  c.invoke("setLevel", 0.25f);  // needs an argument invoke cannot give
  // Already false before any step: the call is turned down when it is made, not when it would be
  // due.
  EXPECT_FALSE(c.isInvoking("playanmi"));
  step(3);
  EXPECT_TRUE(journal.empty());
  ASSERT_EQ(logged.lines().size(), 2u);
  EXPECT_NE(logged.lines()[0].find("\"IceCreamMachine\""), std::string::npos);
  EXPECT_NE(logged.lines()[0].find("\"playanmi\""), std::string::npos);
  EXPECT_NE(logged.lines()[1].find("\"setLevel\""), std::string::npos);
}

enum class OwnerFate {
  Disabled,
  ObjectInactive,
  BehaviourDestroyed,
  ObjectDestroyed,
  ParentDestroyedInTheDueFrame
};

struct FateCase {
  const char* name;
  OwnerFate fate;
  bool runs;
};

class OwnerFates : public DelayedCalls, public ::testing::WithParamInterface<FateCase> {};

TEST_P(OwnerFates, CallsRunOnDisabledOrInactiveOwnersButNotOnDestroyedOnes) {
  GameObject& parent = engine.world().create("Seat");
  GameObject& object = engine.world().create("Customer", &parent);
  Caller& c = object.add<Caller>();
  c.journal = &journal;
  bool engineCallRan = false;
  c.invoke("playanim", 0.5f);
  // Uses the same owner through the scheduler directly, so that a plain callback is held to the
  // same rules as a named method.
  engine.scheduler().after(ComponentHandle(&c), 0.5f, [&] { engineCallRan = true; });
  switch (GetParam().fate) {
    case OwnerFate::Disabled:
      c.setEnabled(false);
      break;
    case OwnerFate::ObjectInactive:
      object.setActive(false);
      break;
    case OwnerFate::BehaviourDestroyed:
      c.destroy();
      break;
    case OwnerFate::ObjectDestroyed:
      object.destroy();
      break;
    case OwnerFate::ParentDestroyedInTheDueFrame:
      engine.setPhaseObserver([&](FramePhase p) {
        // Frame 4 is the one in which the 0.5 s calls are due. Update runs before the Scheduled
        // phase, so the owner goes with its parent just ahead of them.
        if (p == FramePhase::Update && engine.clock().frameCount() == 4) parent.destroy();
      });
      break;
  }
  step(5);
  EXPECT_EQ(journal.size(), GetParam().runs ? 1u : 0u);
  EXPECT_EQ(engineCallRan, GetParam().runs);
  // Calls of a destroyed owner must also leave the queue, and do so without a log line.
  EXPECT_EQ(engine.scheduler().pendingCalls(), 0u);
  EXPECT_TRUE(logged.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Fates, OwnerFates,
                         ::testing::Values(FateCase{"Disabled", OwnerFate::Disabled, true},
                                           FateCase{"ObjectInactive", OwnerFate::ObjectInactive, true},
                                           FateCase{"BehaviourDestroyed", OwnerFate::BehaviourDestroyed,
                                                    false},
                                           FateCase{"ObjectDestroyed", OwnerFate::ObjectDestroyed, false},
                                           FateCase{"ParentDestroyedInTheDueFrame",
                                                    OwnerFate::ParentDestroyedInTheDueFrame, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedCalls, AnEngineCallWithoutOwnerAlwaysRunsAndCanBeCancelled) {
  int runs = 0;
  engine.scheduler().after({}, 0.25f, [&] { ++runs; });
  // Adds 100 rather than 1, so a failed cancel shows up as 101 and cannot be mistaken for a
  // repeated run of the first call.
  CallId cancelled = engine.scheduler().after({}, 0.25f, [&] { runs += 100; });
  engine.scheduler().cancel(cancelled);
  step(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCalls, ADelayThatIsNotANumberIsReportedAndRunsAsSoonAsPossible) {
  Caller& c = makeCaller("Customer");
  // Comparisons with NaN are false, so it cannot be ordered by due time like other delays. The
  // call is expected in the first frame, as if it had no delay.
  c.invoke("playanim", std::nanf(""));
  step(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"playanim@1"}));
  EXPECT_TRUE(logged.contains("not a number"));
}

}  // namespace
