/*
 * Runs tweens on GameObjects by stepping an Engine in eighths of a second, then reads back
 * positions, scales, angles and callback counts. A test makes its tweens through the engine's
 * Tweens, may set ease, delay, loops or callbacks on what that returns, and lets step carry them
 * on. Durations are whole numbers of frames, so values on the way can be worked out by hand. Many
 * tests step well past the end to show that a finished or stopped tween stays put.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/tweens.h"

using namespace engine;

namespace {

class TweensTest : public ::testing::Test {
 protected:
  TweensTest() { engine.log().setStderrEnabled(false); }
  GameObject& object(const std::string& name = "thing") { return engine.world().create(name); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }
  static constexpr float kFrame = 0.125f;  // exact in binary: eight frames make a second
  Engine engine;
  // Refers to something engine provides, so engine has to be declared first.
  Tweens& tweens = engine.tweens();
};

TEST_F(TweensTest, AMoveLandsExactlyOnItsTargetAndFiresStartAndCompleteOnce) {
  GameObject& o = object();
  int started = 0, completed = 0;
  tweens.localMoveTo(o, {4, 2, 0}, 1.0f).onStart([&] { ++started; }).onComplete([&] { ++completed; });
  step();  // made in this frame: it first moves in the next
  EXPECT_EQ(started, 1);
  step(3);
  Vec3 mid = o.localPosition();
  EXPECT_GT(mid.x, 0);
  EXPECT_LT(mid.x, 4);
  // Runs far past the one second of the move, so that an overshoot or a second onComplete would
  // show.
  step(20);
  EXPECT_EQ(o.localPosition(), (Vec3{4, 2, 0}));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweensTest, OutQuadIsTheDefaultEaseAndLinearMovesEvenly) {
  GameObject& eased = object("eased");
  GameObject& linear = object("linear");
  tweens.localMoveX(eased, 8, 1.0f);
  tweens.localMoveX(linear, 8, 1.0f).setEase(Ease::Linear);
  step(4);  // made outside a frame, so it moves from the first frame on: half a second
  EXPECT_NEAR(linear.localPosition().x, 4.0f, 1e-4);
  // OutQuad is 1 - (1 - t)^2, so half way in time the eased object is already at 6 of 8.
  EXPECT_NEAR(eased.localPosition().x, 8.0f * (1 - 0.25f), 1e-4);  // OutQuad at t = 0.5
}

struct EaseCase {
  Ease ease;
  float at0, at1;
};

class EaseEnds : public ::testing::TestWithParam<EaseCase> {};

// A curve may leave the range 0 to 1 on the way, as InBack and OutElastic do, but has to meet both
// ends. The tolerance is tight enough to matter: the usual OutExpo formula 1 - 2^(-10t) gives
// about 0.99902 at t = 1, so that end needs a case of its own.
TEST_P(EaseEnds, StartsAtZeroAndEndsAtOne) {
  EXPECT_NEAR(applyEase(GetParam().ease, 0.0f), GetParam().at0, 1e-5);
  EXPECT_NEAR(applyEase(GetParam().ease, 1.0f), GetParam().at1, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Families, EaseEnds,
                         ::testing::Values(EaseCase{Ease::Linear, 0, 1}, EaseCase{Ease::OutQuad, 0, 1},
                                           EaseCase{Ease::InOutCubic, 0, 1}, EaseCase{Ease::OutBounce, 0, 1},
                                           EaseCase{Ease::InBack, 0, 1}, EaseCase{Ease::OutElastic, 0, 1},
                                           EaseCase{Ease::InOutSine, 0, 1}, EaseCase{Ease::OutExpo, 0, 1}));

TEST_F(TweensTest, NothingMovesAtTimeScaleZeroUnlessSetToRealTime) {
  GameObject& game = object("game");
  GameObject& ui = object("ui");
  tweens.localMoveY(game, 5, 1.0f);
  // The true puts this tween on unscaled time, so it moves while the other one stands still.
  tweens.localMoveY(ui, 5, 1.0f).setUpdate(true);
  engine.clock().setTimeScale(0);
  step(4);
  EXPECT_EQ(game.localPosition().y, 0);
  EXPECT_GT(ui.localPosition().y, 0);
  engine.clock().setTimeScale(1);
  step(20);
  EXPECT_EQ(game.localPosition().y, 5);
}

TEST_F(TweensTest, ADelayWaitsBeforeTheStartValueIsRead) {
  GameObject& o = object();
  tweens.localMoveX(o, 10, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
  step(3);
  o.setLocalPosition({2, 0, 0});  // moved by game code during the delay: the tween starts from here
  // This makes 0.75 s: the delay is over and half of the move is done, so a linear run from 2 to
  // 10 stands at 6.
  step(3);
  EXPECT_GT(o.localPosition().x, 2);
  step(10);
  EXPECT_EQ(o.localPosition().x, 10);
}

TEST_F(TweensTest, RestartLoopsJumpBackAndYoyoLoopsRunBack) {
  GameObject& restart = object("restart");
  GameObject& yoyo = object("yoyo");
  tweens.localMoveX(restart, 1, 0.5f).setEase(Ease::Linear).setLoops(2);
  tweens.localMoveX(yoyo, 1, 0.5f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
  step(5);  // one frame into the second cycle (0.625 s)
  // The second cycle is a quarter done, 0.125 of 0.5 s. The restarted move is therefore at 0.25
  // and the one running back at 1 - 0.25.
  EXPECT_NEAR(restart.localPosition().x, 0.25f, 1e-4);
  EXPECT_NEAR(yoyo.localPosition().x, 0.75f, 1e-4);
  step(10);
  // setLoops(2) means two cycles in total, so the yoyo's second and last one ends where it began.
  EXPECT_EQ(restart.localPosition().x, 1);
  EXPECT_EQ(yoyo.localPosition().x, 0);
}

TEST_F(TweensTest, ForeverLoopsKeepRunningUntilKilled) {
  GameObject& o = object();
  int completed = 0;
  auto t = tweens.scaleTo(o, {2, 2, 1}, 0.25f).setLoops(-1).onComplete([&] { ++completed; });
  // 12.5 s, or fifty cycles of 0.25 s, must pass without onComplete firing.
  step(100);
  EXPECT_TRUE(t.isActive());
  EXPECT_EQ(completed, 0);
  // Without the second argument the tween ends where it stands: no jump to the target and no
  // onComplete.
  tweens.killAll(o);
  EXPECT_FALSE(t.isActive());
  Vec3 stoodAt = o.localScale();
  step(4);
  EXPECT_EQ(o.localScale(), stoodAt);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweensTest, KillAllWithCompleteJumpsToTheEndAndFiresComplete) {
  GameObject& o = object();
  int completed = 0;
  tweens.localMoveY(o, 3, 2.0f).onComplete([&] { ++completed; });
  step(2);
  // No step follows, so both the jump to 3 and the callback have to happen inside killAll itself.
  tweens.killAll(o, true);
  EXPECT_EQ(o.localPosition().y, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, ATweenOfADestroyedObjectStopsSilently) {
  GameObject& o = object();
  int completed = 0;
  auto t = tweens.localMoveX(o, 3, 0.5f).onComplete([&] { ++completed; });
  step(2);
  // Only half of the 0.5 s move is done, so the tween is still running when its object goes.
  o.destroy();
  step(10);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(completed, 0);
  t.kill(true);  // through a stale handle: nothing happens
  EXPECT_EQ(completed, 0);
}

TEST_F(TweensTest, ACompletionCallbackMayDestroyItsObjectAndStartNewTweens) {
  GameObject& o = object();
  GameObject& other = object("other");
  ObjectRef ref = o;
  ObjectRef otherRef = other;
  // The callback runs from within engine.step, so destroying the tween's own object and adding a
  // tween must not upset the update in progress. The object is held as an ObjectRef because that
  // can still be asked afterwards whether it is alive.
  tweens.localMoveX(o, 1, 0.125f).onComplete([&, ref, otherRef] {
    ref->destroy();
    tweens.localMoveX(otherRef, 2, 0.125f);
  });
  step(6);
  EXPECT_FALSE(ref.alive());
  EXPECT_EQ(other.localPosition().x, 2);
}

TEST_F(TweensTest, RotationTurnsTheShortWayOrBeyondAFullTurn) {
  GameObject& shortest = object("shortest");
  GameObject& beyond = object("beyond");
  shortest.setLocalEulerAngles({0, 0, 350});
  tweens.localRotateTo(shortest, {0, 0, 10}, 0.5f).setEase(Ease::Linear);
  tweens.localRotateTo(beyond, {0, 0, -720}, 0.5f, RotateMode::FastBeyond360).setEase(Ease::Linear);
  step(2);  // half way
  float z = shortest.localEulerAngles().z;
  // The angle may come back just below 360, just above 0 or slightly negative. Adding 360, taking
  // the remainder and subtracting 360 from results of 180 or more brings these close to 0: 359.9
  // becomes -0.1. The long way round would stand at 180.
  float wrapped = std::fmod(z + 360.0f, 360.0f);
  EXPECT_NEAR(wrapped < 180 ? wrapped : wrapped - 360, 0.0f, 0.5f);  // through 0, not through 180
  EXPECT_NEAR(beyond.localEulerAngles().z, -360.0f, 0.5f);
  step(10);
  EXPECT_NEAR(beyond.localEulerAngles().z, -720.0f, 1e-3);
}

TEST_F(TweensTest, AJumpHopsAboveThePathAndEndsOnTheTarget) {
  GameObject& o = object();
  tweens.localJump(o, {4, 0, 0}, 1.0f, 2, 1.0f).setEase(Ease::Linear);
  float highest = 0;
  for (int i = 0; i < 12; ++i) {
    step();
    // Recorded frame by frame, because y is back at 0 when the jump has ended.
    highest = std::max(highest, o.localPosition().y);
  }
  EXPECT_GT(highest, 0.5f);
  EXPECT_EQ(o.localPosition(), (Vec3{4, 0, 0}));
}

TEST_F(TweensTest, AValueTweenFeedsItsSetterAndStopsWithItsOwner) {
  GameObject& owner = object();
  std::vector<float> seen;
  tweens.tweenFloat(owner, 0, 1, 0.5f, [&](float v) { seen.push_back(v); }).setEase(Ease::Linear);
  step(3);
  ASSERT_FALSE(seen.empty());
  owner.destroy();
  size_t before = seen.size();
  step(10);
  EXPECT_EQ(seen.size(), before);
  // Losing the owner must not deliver the end value either, so the last value seen stays below 1.
  EXPECT_LT(seen.back(), 1.0f);
}

}  // namespace
