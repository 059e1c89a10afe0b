/*
 * Runs out an order's countdown at four points: during the mixing, the filling, the wait for the
 * completion button and the topping machine's last move. Three tests then start a second order and
 * look for leftovers such as timers, pieces, cream or an open button; the other checks that
 * nothing is handed over. Each interruption must fall inside its phase, so the runs before it are
 * deliberately short.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "preparation/station_test_scene.h"

namespace game::testing {
namespace {

// An order whose countdown runs out while it is being made closes the stations; nothing the
// stations were doing for it may reach into the next order.
class StationInterrupt : public StationSceneTest {
 protected:
  // An object that is not found counts as silent. One that is found must carry an AudioSource,
  // since the result is used without a check.
  bool playing(const std::string& name) {
    engine::GameObject* o = find(name);
    return o && o->get<engine::AudioSource>()->isPlaying();
  }
};

TEST_F(StationInterrupt, ACountdownDuringTheMixingLeavesNoClockScheduledStopFadeOrPiecesForTheNextOrder) {
  build(3);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef first = takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(2);
  runFor(1.1f);
  tap("OnButton");
  runFor(0.1f);  // the fade is under way, the clock turns, the stop is five seconds off
  std::vector<engine::GameObject*> pieces = engine.world().findAllWithTag("chunks");
  ASSERT_EQ(pieces.size(), 2u);
  // Held as an ObjectRef because it can still be asked whether the piece is alive after its
  // destruction, when a plain pointer would dangle.
  engine::ObjectRef leftover = pieces[0];
  runOutCountdownOf(first);
  ASSERT_FALSE(creamGroup().activeSelf());
  EXPECT_FALSE(playing("Grinder"));

  takeOrder({1, 1, 1, 1});
  ASSERT_TRUE(creamGroup().activeSelf());
  // Destruction may be only pending at this point; the step that follows completes it, and after
  // that the piece must be gone.
  EXPECT_FALSE(leftover.alive() && !leftover->destroyPending());
  step();
  EXPECT_FALSE(leftover.alive());
  engine::GameObject* hand = cream().ClockHand.get();
  EXPECT_EQ(hand->localEulerAngles(), (engine::Vec3{0, 0, 0}));
  // The stop is scheduled under this name. If it survived, it would open the off button of the new
  // order ahead of time.
  EXPECT_FALSE(cream().isInvoking("ActivateButtonToStop"));
  // Clearing here limits the count below to lines written during the second order.
  log.clear();
  makeLayer(1);
  dropChunks(1);
  runFor(1.1f);
  // Well past the abandoned order's stop: the off button of this order is not open yet.
  EXPECT_EQ(log.count("me"), 0);
  EXPECT_EQ(hand->localEulerAngles(), (engine::Vec3{0, 0, 0}));
  tap("OnButton");
  EXPECT_FALSE(interactable(cream().OffButtonOfMixing.get()));
  runFor(2.0f);
  EXPECT_FALSE(interactable(cream().OffButtonOfMixing.get()));
  // 2.0 and 3.1 seconds make 5.1 since the tap, just past the five seconds of mixing; at 2.0 the
  // button had to be closed still.
  runFor(3.1f);
  EXPECT_TRUE(interactable(cream().OffButtonOfMixing.get()));
}

TEST_F(StationInterrupt, ACountdownDuringTheFillingLeavesTheNextConeEmptyUntilItsFillButton) {
  build(3);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef first = takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  chooseCone(1);
  runFor(1.1f);
  tap("FillButton");
  // One second of stream and half a second of pour, so the countdown strikes with the cone partly
  // full.
  runFor(1.5f);
  ASSERT_TRUE(filling().filling());
  runOutCountdownOf(first);
  ASSERT_FALSE(fillingGroup().activeSelf());
  EXPECT_TRUE(customerCameraIsMain());

  takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  chooseCone(1);
  EXPECT_FALSE(filling().filling());
  // The same 1.5 seconds as before, but without a tap: a pour carried over from the first order
  // would have raised the cream by now.
  runFor(1.5f);
  EXPECT_FLOAT_EQ(filling().LayerInCone->get<engine::SpriteRenderer>()->size.y, 0.0f);
  tap("FillButton");
  runFor(1.0f + FillingScene::kFullLayerHeight + 0.2f);
  EXPECT_GE(filling().LayerInCone->get<engine::SpriteRenderer>()->size.y, FillingScene::kFullLayerHeight);
}

TEST_F(StationInterrupt, ACountdownDuringTheLastMoveOfTheToppingMachineHandsNothingOver) {
  build(3);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef first = takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  chooseCone(1);
  fillCone();
  chooseTopping(1);
  tap(*filling().CompletionButton.get());
  runOutCountdownOf(first);  // the topping machine is still on its way out
  runFor(0.3f);
  // Either outcome means there is nothing to deliver. The empty check comes first because front()
  // must not be called on an empty list.
  EXPECT_TRUE(manager().OrderDeliverList.empty() || !manager().OrderDeliverList.front().alive());
  EXPECT_FALSE(GameManager::Instance(engine).p1);
  EXPECT_FALSE(first.alive());
  // The topping pieces have this tag too, so they must vanish together with the abandoned cone.
  EXPECT_EQ(engine.world().findAllWithTag("chunks").size(), 0u);
}

TEST_F(StationInterrupt, ACountdownBeforeTheBellLeavesTheBellSilentAndTheNextCompletionButtonClosed) {
  build(3);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef first = takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  chooseCone(1);
  fillCone();
  runFor(2.1f);
  tap(*filling().ToppingButtons[1].get());
  runFor(0.3f);  // the completion button is jumping in
  runOutCountdownOf(first);
  // Runs past the moment when the completion button would have landed and started the bell.
  runFor(1.0f);
  EXPECT_FALSE(playing("bell"));

  takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  chooseCone(1);
  engine::GameObject& completion = *find("OrderCompletion");
  EXPECT_FALSE(filling().CompletionButton->get<engine::Button>()->enabled());
  // The interrupted jump must not leave the button partway; entering the station again has to put
  // it back at its parked position.
  EXPECT_TRUE(samePlace(completion.position(), FillingScene::kCompletionParkedPosition));
  EXPECT_EQ(engine.world().findAllWithTag("chunks").size(), 0u);
}

}  // namespace
}  // namespace game::testing
