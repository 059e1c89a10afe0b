/*
 * Runs emitters through whole engine frames of 1/64 second, so that 64 steps are exactly one
 * second and particle counts can be worked out by hand. play() only asks for emission; the
 * particles appear in the next step that has time to pass, and the tests then read the emitter's
 * list or its quads. Tests on the fixture begin with no stream and no lifetime spread and set what
 * they need before playing. The drawing tests at the end use a rendering scene instead and judge
 * by the colour of single pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"
#include "platform/particles/particle_systems.h"
#include "platform/render/render_test_support.h"

using namespace engine;

namespace {

// Frame times that add up exactly in binary.
constexpr float kFrame = 1.0f / 64.0f;

class ParticlesTest : public ::testing::Test {
 protected:
  // Declared first, since the two references below are made from its world.
  Engine engine;
  GameObject& nozzle = engine.world().create("Nozzle");
  ParticleEmitter& emitter = nozzle.add<ParticleEmitter>();

  void SetUp() override {
    engine.log().setStderrEnabled(false);
    // With no stream and equal lifetimes, a count comes from bursts alone until a test sets a
    // rate.
    emitter.rate = 0;
    emitter.lifetimeSpread = 0;
  }
  void steps(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.step(dt);
  }
  size_t count() const { return emitter.particles().size(); }
};

TEST_F(ParticlesTest, PlayEmitsItsBurstAtOnceInTheNextFrame) {
  emitter.burst = 30;
  emitter.play();
  EXPECT_EQ(count(), 0u);
  steps(1);
  EXPECT_EQ(count(), 30u);
  steps(10);
  EXPECT_EQ(count(), 30u);  // a burst is not repeated while the emitter plays on
}

TEST_F(ParticlesTest, PlayingAgainWhilePlayingBurstsAgain) {
  emitter.burst = 10;
  // Long enough for the first ten to be still alive when the second ten arrive, which makes 20.
  emitter.lifetime = 10;
  emitter.play();
  steps(2);
  emitter.play();
  steps(1);
  EXPECT_EQ(count(), 20u);
}

TEST_F(ParticlesTest, MaxParticlesCapsBurstsAndStreams) {
  emitter.burst = 50;
  // The stream offers 10 particles a frame, so the 50 of the burst reach the cap almost at once;
  // uncapped, 32 frames would add 320.
  emitter.rate = 640;
  emitter.looping = true;
  emitter.lifetime = 100;
  emitter.maxParticles = 60;
  emitter.play();
  steps(32);
  EXPECT_EQ(count(), 60u);
}

TEST_F(ParticlesTest, ARateEmitsForItsDurationThenStopsPlaying) {
  emitter.rate = 10;
  emitter.duration = 1;
  // Outlasts the test, so the count is everything ever emitted.
  emitter.lifetime = 100;
  emitter.play();
  // Half a second at 10 a second makes 5. The later 96 steps would bring the total to 20, but the
  // duration of one second ends the stream at 10.
  steps(32);
  EXPECT_EQ(count(), 5u);
  EXPECT_TRUE(emitter.isPlaying());
  steps(96);  // 2 s in all
  EXPECT_EQ(count(), 10u);
  EXPECT_FALSE(emitter.isPlaying());
  // Playing means still emitting, while alive also counts the particles left over from it.
  EXPECT_TRUE(emitter.isAlive());
}

TEST_F(ParticlesTest, AReducedAmountMakesThatShareOfBurstsAndStreams) {
  engine.particles().setAmount(0.25f);
  emitter.burst = 40;
  // At a quarter this is 16 a second, or 0.25 a frame. The first frame has no whole particle to
  // give, but the fractions add up: 64 frames make 16, and 10 + 16 = 26.
  emitter.rate = 64;
  emitter.duration = 1;
  emitter.lifetime = 100;
  emitter.play();
  steps(1);
  EXPECT_EQ(count(), 10u);  // a quarter of the burst (and nothing of the stream yet)
  steps(63);
  EXPECT_EQ(count(), 26u);          // and a quarter of one second's stream
  engine.particles().setAmount(7);  // out of range: all of them
  EXPECT_FLOAT_EQ(engine.particles().amount(), 1);
}

TEST_F(ParticlesTest, StopEndsEmissionWhileTheLivingParticlesFinishTheirLives) {
  emitter.rate = 64;
  emitter.looping = true;
  emitter.lifetime = 0.5f;
  emitter.play();
  // After a full second, births and deaths balance at about 64 * 0.5 = 32 living particles.
  steps(64);
  size_t living = count();
  ASSERT_GT(living, 20u);
  emitter.stop();
  // One frame without births is enough to lower the count, as the oldest particles go on dying and
  // are not replaced.
  steps(1);
  EXPECT_GT(count(), 0u);
  EXPECT_LT(count(), living);
  EXPECT_TRUE(emitter.isAlive());
  steps(32);  // half a second: every one of them is past its lifetime
  EXPECT_EQ(count(), 0u);
  EXPECT_FALSE(emitter.isAlive());
}

TEST_F(ParticlesTest, EachParticleTakesOneOfTheColourChoicesAndEveryChoiceComesUp) {
  const std::vector<Color> choices{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  emitter.colourChoices = choices;
  // With even picks among four colours, the chance that 200 particles miss one of them is far
  // below anything a run could meet.
  emitter.burst = 200;
  emitter.play();
  steps(1);
  std::set<size_t> seen;
  for (const Particle& p : emitter.particles()) {
    auto found = std::find(choices.begin(), choices.end(), p.color);
    // Must stop the test here, because an end iterator would give an index past the last choice.
    ASSERT_NE(found, choices.end());
    seen.insert(static_cast<size_t>(found - choices.begin()));
  }
  EXPECT_EQ(seen.size(), choices.size());
}

TEST_F(ParticlesTest, WithoutChoicesEveryParticleHasTheStartColour) {
  emitter.startColor = {1, 0.6f, 0.7f, 1};
  emitter.burst = 20;
  emitter.play();
  steps(1);
  for (const Particle& p : emitter.particles()) EXPECT_EQ(p.color, emitter.startColor);
}

TEST_F(ParticlesTest, ParticlesStartInTheEmitBoxAndLeaveWithinTheSpreadCone) {
  nozzle.setPosition({3, 2, 0});
  emitter.emitBox = {2, 1};
  emitter.directionDegrees = 90;
  emitter.spreadDegrees = 40;
  // Without a pull, each velocity keeps the direction it was born with.
  emitter.gravity = {0, 0};
  emitter.burst = 100;
  emitter.play();
  steps(1);
  for (const Particle& p : emitter.particles()) {  // a burst is born at the end of the frame
    // The box is a full size centred on the nozzle: 2 by 1 at (3, 2) allows x from 2 to 4 and y
    // from 1.5 to 2.5.
    EXPECT_LE(std::fabs(p.position.x - 3), 1.0f + 1e-4f);
    EXPECT_LE(std::fabs(p.position.y - 2), 0.5f + 1e-4f);
    // The spread is the whole opening of the cone, so 40 degrees leave 20 to either side of
    // straight up.
    float angle = std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg;
    EXPECT_NEAR(angle, 90, 20.0f + 1e-3f);
  }
}

TEST_F(ParticlesTest, GravityBendsThePathAndParticlesStayInTheWorldWhenTheEmitterMoves) {
  emitter.speed = 0;
  emitter.speedSpread = 0;
  emitter.gravity = {0, -4};
  emitter.burst = 1;
  emitter.lifetime = 10;
  emitter.play();
  steps(1);
  // Moved after the birth: a particle tied to its emitter would now be near x 100 instead of 0.
  nozzle.setPosition({100, 100, 0});
  steps(64);  // one second after its birth
  const Particle& p = emitter.particles().front();
  EXPECT_NEAR(p.velocity.y, -4, 1e-4f);
  // The exact fall is 4 / 2 = 2 units. Moving in steps of 1/64 second misses that by a few
  // hundredths, hence the range.
  EXPECT_LT(p.position.y, -1.9f);
  EXPECT_GT(p.position.y, -2.1f);
  EXPECT_NEAR(p.position.x, 0, 1e-5f);
}

TEST_F(ParticlesTest, AtTimeScaleZeroNothingMovesAndEvenABurstWaits) {
  emitter.rate = 64;
  emitter.looping = true;
  emitter.lifetime = 10;
  emitter.play();
  steps(8);
  // A copy, so that it keeps the old positions and ages whatever the emitter does to its own list.
  std::vector<Particle> before = emitter.particles();
  engine.clock().setTimeScale(0);
  steps(30);
  ASSERT_EQ(count(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(emitter.particles()[i].position, before[i].position);
    EXPECT_EQ(emitter.particles()[i].age, before[i].age);
  }
  ParticleEmitter& confetti = engine.world().create("Confetti").add<ParticleEmitter>();
  confetti.burst = 10;
  confetti.play();
  // The request has to survive frames in which no time passes: nothing appears in these five, then
  // all ten in the first frame after time moves again.
  steps(5);
  EXPECT_EQ(confetti.particles().size(), 0u);
  engine.clock().setTimeScale(1);
  steps(1);
  EXPECT_EQ(confetti.particles().size(), 10u);
}

TEST_F(ParticlesTest, AnUnscaledEmitterRunsWhileTheGameIsPaused) {
  emitter.unscaledTime = true;
  emitter.burst = 5;
  engine.clock().setTimeScale(0);
  emitter.play();
  steps(1);
  EXPECT_EQ(count(), 5u);
}

TEST_F(ParticlesTest, ADisabledEmitterStandsStillAndIsNotDrawn) {
  emitter.burst = 5;
  emitter.lifetime = 10;
  emitter.play();
  steps(1);
  Vec3 at = emitter.particles().front().position;
  emitter.setEnabled(false);
  steps(10);
  EXPECT_EQ(emitter.particles().front().position, at);
  // The five particles are still held at this point, so an empty list means they were left out of
  // the drawing, not that they died.
  std::vector<WorldQuad> quads;
  engine.particles().appendQuads(quads);
  EXPECT_TRUE(quads.empty());
}

TEST_F(ParticlesTest, QuadsShrinkFromStartToEndSizeAndFadeOutAtTheEndOfLife) {
  emitter.burst = 1;
  emitter.lifetime = 1;
  emitter.startSize = 0.4f;
  emitter.endSize = 0.2f;
  emitter.sizeSpread = 0;
  emitter.startColor = {1, 0, 0, 1};
  emitter.play();
  steps(1);
  auto quadNow = [&] {
    std::vector<WorldQuad> quads;
    emitter.appendQuads(quads);
    // at() throws if there is no quad, where indexing an empty vector would be undefined.
    return quads.at(0);
  };
  WorldQuad young = quadNow();
  EXPECT_NEAR(young.size.x, 0.4f, 0.01f);
  EXPECT_FLOAT_EQ(young.color.a, 1);
  // The particle was born with age 0 at the end of the first step, so its age is now exactly 0.5
  // and its size halfway from 0.4 to 0.2, which is 0.3.
  steps(32);  // half its life
  EXPECT_NEAR(quadNow().size.x, 0.3f, 1e-4f);
  EXPECT_FLOAT_EQ(quadNow().color.a, 1);
  steps(24);  // 0.875 of its life: in the fade
  WorldQuad old = quadNow();
  // Alpha is the life that is left divided by the share of life given to the fade: here 1 - 0.875
  // = 0.125 over kFadeShare. The colour itself stays as it was.
  EXPECT_NEAR(old.color.a, 0.125f / ParticleEmitter::kFadeShare, 1e-4f);
  EXPECT_EQ(old.color.r, 1);
}

// Particles go through the same renderer as the sprites, so they show in headless
// screenshots as they do on screen.
// One particle that stays where it is born, 200 logical pixels wide, for `lifetime` seconds.
void emitOneStillParticle(ParticleEmitter& emitter, float lifetime) {
  emitter.burst = 1;
  // Set here as well because the drawing tests do not run the fixture's SetUp.
  emitter.rate = 0;
  emitter.speed = 0;
  emitter.speedSpread = 0;
  emitter.gravity = {0, 0};
  emitter.startSize = emitter.endSize = 2;
  emitter.sizeSpread = 0;
  emitter.lifetime = lifetime;
  emitter.lifetimeSpread = 0;
  emitter.play();
}

TEST(ParticlesDrawing, ParticlesShowTintedWithTheirSpriteAndFadeToTheBackground) {
  render_test::Scene scene;
  scene.folder.write("white.svg", render_test::solidSvg("#ffffff"));
  GameObject& o = scene.engine.world().create("Burst");
  auto& emitter = o.add<ParticleEmitter>();
  emitter.sprite.picture = "white.svg";
  // On a white picture the tint comes out unchanged, so the pixel should be plain blue.
  emitter.startColor = {0, 0, 1, 1};
  emitOneStillParticle(emitter, 1);
  scene.engine.step(kFrame);
  scene.draw();
  EXPECT_TRUE(render_test::near(scene.at(600, 400), render_test::kBlue))
      << render_test::describe(scene.at(600, 400));
  // The picture reaches 100 pixels to each side of x 600, so x 750 is 50 pixels beyond its edge
  // and shows the background.
  EXPECT_TRUE(render_test::near(scene.at(750, 400), render_test::kSky));
  for (int i = 0; i < 62; ++i) scene.engine.step(kFrame);  // 63/64 of its life: nearly gone
  scene.draw();
  Color late = scene.at(600, 400);
  EXPECT_LT(std::fabs(late.r - render_test::kSky.r), 0.1f) << render_test::describe(late);
}

// The quads point at the emitter's own sprite, and the picture cache remembers a picture by where
// its name lies: a change to the emitter's picture, however it is made, shows in the next frame.
TEST(ParticlesDrawing, AChangedEmitterPictureShowsInTheNextFrame) {
  struct Change {
    const char* what;
    std::function<void(Sprite&)> apply;
    Color expected;
  };
  // The edit in place turns "red.svg" into "blu.svg", a name of the same length, so the string
  // keeps its storage and only the letters differ. A cache going by address alone would go on
  // showing red.
  const std::vector<Change> changes = {
      {"another name assigned", [](Sprite& s) { s.picture = "green.svg"; }, render_test::kGreen},
      {"the name edited in place", [](Sprite& s) { s.picture.replace(0, 3, "blu"); }, render_test::kBlue},
      {"the tint",
       [](Sprite& s) {
         s.tint = {0, 1, 0, 1};
       },
       render_test::kGreen},
  };
  for (const Change& change : changes) {
    // A new scene for each change, so that no picture cached by an earlier case can stand in for
    // the right one.
    render_test::Scene scene;
    scene.folder.write("red.svg", render_test::solidSvg("#ff0000"));
    scene.folder.write("blu.svg", render_test::solidSvg("#0000ff"));
    scene.folder.write("green.svg", render_test::solidSvg("#00ff00"));
    scene.folder.write("white.svg", render_test::solidSvg("#ffffff"));
    GameObject& o = scene.engine.world().create("Burst");
    auto& emitter = o.add<ParticleEmitter>();
    // Compared as a string, since == on two char pointers would compare addresses. The tint case
    // needs white, because green on a red picture would not come out green.
    emitter.sprite.picture = change.what == std::string("the tint") ? "white.svg" : "red.svg";
    emitOneStillParticle(emitter, 10);
    scene.engine.step(kFrame);
    // This first draw puts the old picture into the cache; without it there would be nothing stale
    // for the change to overcome.
    scene.draw();
    change.apply(emitter.sprite);
    scene.engine.step(kFrame);
    scene.draw();
    EXPECT_TRUE(render_test::near(scene.at(600, 400), change.expected))
        << change.what << ": " << render_test::describe(scene.at(600, 400));
  }
}

}  // namespace
