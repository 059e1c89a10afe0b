/*
 * Runs the coin award pop-up on a bare engine, with a label object under a balance object and no
 * game scene. Each test calls show and then steps the engine at 60 frames a second, checking the
 * label's text, height, opacity and active state as time passes.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/text.h"
#include "presentation/award_pop.h"

namespace {

class AwardPopTest : public ::testing::Test {
 protected:
  // The engine has to be declared first, because the references below are initialised from its
  // world in declaration order.
  engine::Engine engine;
  engine::GameObject& balance = engine.world().create("Coins");
  engine::GameObject& label = engine.world().create("AwardText", &balance);
  engine::Text& text = label.add<engine::Text>();
  game::AwardPop& pop = balance.add<game::AwardPop>();

  AwardPopTest() {
    engine.log().setStderrEnabled(false);
    label.setActive(false);
    pop.label = &text;
    pop.start = {20, -80};
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(1 / 60.f);
  }
  void runFor(float seconds) { step(static_cast<int>(seconds * 60)); }
};

TEST_F(AwardPopTest, ShowsWhatTheDeliveryPaidThenRisesFadesAndHides) {
  pop.show(12);
  EXPECT_EQ(text.text, "+12");
  EXPECT_TRUE(label.activeSelf());
  runFor(game::AwardPop::kSeconds * 0.5f);
  EXPECT_GT(label.localPosition().y, -80.0f);
  EXPECT_GT(text.color.a, 0.9f);
  // The extra 0.1 s covers the fraction of a frame that runFor cuts off when it converts seconds
  // to frames.
  runFor(game::AwardPop::kSeconds * 0.5f + 0.1f);
  EXPECT_FALSE(label.activeSelf());
  EXPECT_NEAR(label.localPosition().y, -80.0f + game::AwardPop::kRise, 0.01f);
}

TEST_F(AwardPopTest, ADeliveryThatPaidNothingShowsNothing) {
  pop.show(0);
  step(5);
  EXPECT_FALSE(label.activeSelf());
}

TEST_F(AwardPopTest, AnAwardDuringTheFadeOfTheLastStartsAfreshAndStaysItsFullTime) {
  pop.show(12);
  runFor(game::AwardPop::kSeconds - 0.2f);
  pop.show(9);
  EXPECT_EQ(text.text, "+9");
  EXPECT_EQ(text.color.a, 1.0f);
  // This is 0.3 s past the end of the first pop.
  runFor(0.5f);  // the first pop's fade would have hidden it by now
  EXPECT_TRUE(label.activeSelf());
  EXPECT_GT(text.color.a, 0.9f);
  runFor(game::AwardPop::kSeconds);
  EXPECT_FALSE(label.activeSelf());
}

}  // namespace
