/*
 * Checks when a behaviour's coroutines run, wait and end while an Engine is stepped in frames of
 * 0.125 s. Walker's routines add "what@frame" to the fixture's journal between their waits.
 * startRoutine runs a body at once up to its first wait, so the journal must be set before it is
 * called; the later parts run from within step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/time/routine.h"

using namespace engine;

namespace {

// Notes "what@frame" into a journal that outlives the behaviour.
struct Walker : Cloneable<Walker, Behaviour> {
  std::vector<std::string>* journal = nullptr;
  void note(const std::string& what) {
    journal->push_back(what + "@" + std::to_string(engine().clock().frameCount()));
  }

  Routine steps() {
    note("start");
    co_await wait(0.25f);
    note("after-wait");
    co_await nextFrame();
    note("next-frame");
  }
  Routine forever() {
    while (true) {
      note("tick");
      co_await wait(0.125f);
    }
  }
  Routine realTime() {
    co_await waitUnscaled(0.25f);
    note("real");
  }
  Routine stopsItself() {
    note("before");
    // The routine is executing at this point, so its coroutine frame has to stay valid until the
    // co_await below suspends it. After that it is not resumed.
    stopAllRoutines();
    co_await nextFrame();
    note("never");
  }
};

class Routines : public ::testing::Test {
 protected:
  Routines() { engine.log().setStderrEnabled(false); }
  Walker& walker() {
    auto& w = engine.world().create("walker").add<Walker>();
    w.journal = &journal;
    return w;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }
  static constexpr float kFrame = 0.125f;
  Engine engine;
  std::vector<std::string> journal;
};

TEST_F(Routines, RunToTheFirstWaitAtOnceThenResumeInLaterFrames) {
  step();
  Walker& w = walker();
  // Started at 0.125 s, so the 0.25 s wait ends at 0.375 s, which is frame 3; nextFrame then leads
  // to frame 4.
  w.startRoutine(w.steps());
  EXPECT_EQ(journal, (std::vector<std::string>{"start@1"}));
  step(4);
  EXPECT_EQ(journal, (std::vector<std::string>{"start@1", "after-wait@3", "next-frame@4"}));
}

TEST_F(Routines, StandStillAtTimeScaleZeroExceptRealTimeWaits) {
  Walker& w = walker();
  w.startRoutine(w.forever());
  w.startRoutine(w.realTime());
  engine.clock().setTimeScale(0);
  step(6);
  EXPECT_EQ(journal, (std::vector<std::string>{"tick@0", "real@2"}));
  // Six frames have passed without game time, so the tick due at 0.125 s is still waiting. The
  // seventh frame brings game time there.
  engine.clock().setTimeScale(1);
  step();
  EXPECT_EQ(journal.back(), "tick@7");
}

TEST_F(Routines, StopAllEndsEveryRoutineOfThatBehaviourOnly) {
  Walker& a = walker();
  Walker& b = walker();
  a.startRoutine(a.forever());
  b.startRoutine(b.forever());
  step(2);
  journal.clear();
  a.stopAllRoutines();
  step(2);
  // One tick a frame from b makes two; with a still running there would be four.
  EXPECT_EQ(journal.size(), 2u);  // only b's ticks
}

TEST_F(Routines, ARoutineMayStopItsOwnBehavioursRoutinesWhileRunning) {
  Walker& w = walker();
  w.startRoutine(w.stopsItself());
  step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"before@0"}));
}

TEST_F(Routines, EndWithTheirBehaviourOrObject) {
  Walker& w = walker();
  w.startRoutine(w.forever());
  step();
  journal.clear();
  w.gameObject().destroy();
  step(4);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
