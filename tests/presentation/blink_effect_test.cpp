/*
 * Steps a blinking sprite frame by frame and watches its alpha, which must be exactly 0 or 1 and
 * must hold still while the time scale is zero.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/blink_effect.h"

namespace {

class BlinkEffectTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::GameObject& object = engine.world().create("Sparkle");
  engine::SpriteRenderer& sprite = object.add<engine::SpriteRenderer>();

  BlinkEffectTest() {
    engine.log().setStderrEnabled(false);
    object.add<game::BlinkEffect>();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(1 / 60.f);
  }
};

TEST_F(BlinkEffectTest, StartsHiddenAndAlternatesForEverInPhasesOfUpToASecond) {
  step(2);
  EXPECT_EQ(sprite.color.a, 0);
  int changes = 0;
  int framesSinceChange = 0, longestPhase = 0;
  float last = sprite.color.a;
  // 60 * 30 frames are 30 seconds of play. A phase is measured as the frames between two alpha
  // changes, so the limit of 62 below is one second, 60 frames, plus two frames of slack.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    step();
    ++framesSinceChange;
    if (sprite.color.a != last) {
      ++changes;
      longestPhase = std::max(longestPhase, framesSinceChange);
      framesSinceChange = 0;
      last = sprite.color.a;
    }
    ASSERT_TRUE(sprite.color.a == 0 || sprite.color.a == 1);
  }
  EXPECT_GT(changes, 30);  // about one a second on average, phases average half a second
  EXPECT_LE(longestPhase, 62);
}

TEST_F(BlinkEffectTest, StandsStillWhileTheGameIsPaused) {
  step(2);
  engine.clock().setTimeScale(0);
  // One frame runs after the pause before alpha is sampled, so the comparison covers only paused
  // frames.
  step();
  float alpha = sprite.color.a;
  step(300);
  EXPECT_EQ(sprite.color.a, alpha);
}

}  // namespace
