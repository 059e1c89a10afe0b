/*
 * Plays orders through the cream station and checks what is recorded, shown and cleared at each
 * stage. The helpers follow the station's own order, which the tests must keep: build(),
 * takeOrder(), makeLayer(), dropChunks(), mix(), chooseCone(). Choices end up in GameManager,
 * while pictures, tints and button states are read from the station's objects. Game time passes in
 * the helpers and in runFor(), so the waits are chosen to end just before or after a movement or
 * fade.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/animator.h"
#include "preparation/station_test_scene.h"

namespace game::testing {
namespace {

class CreamStation : public StationSceneTest {};

// Half of 5.4 above y 0.
constexpr float kViewTop = 2.7f;  // the stations' camera looks at y 0 with a 5.4 unit view

TEST_F(CreamStation, AnOrderWalksThroughLayerChunksMixingAndConeAndRecordsEachChoice) {
  build(5);
  takeOrder({1, 2, 1, 3});
  ASSERT_TRUE(creamGroup().activeSelf());
  makeLayer(3);
  dropChunks(2);
  mix();
  chooseCone(2);
  GameManager& gm = GameManager::Instance(engine);
  EXPECT_EQ(gm.LayerItemSelectionForEnd, 3);
  EXPECT_EQ(gm.ColorOfLayerItemSelectionForEnd, 3);
  EXPECT_EQ(gm.ChunkForEnd, 2);
  EXPECT_EQ(gm.ConeItemSelectionForEnd, 2);
  // The counter stands at 4 after the four stages; one more nextbtn() takes it to 5, as
  // AFifthNextPressChangesNothingButTheNextButton shows.
  EXPECT_EQ(cream().counter, 4);
  // Handed over: the cream station's group is its own backdrop and is gone from view.
  EXPECT_FALSE(creamGroup().activeSelf());
  EXPECT_TRUE(fillingGroup().activeSelf());
}

TEST_F(CreamStation, TheOrderCardShowsWhatWasOrderedAndTheMachinesStartParked) {
  build(12);
  takeOrder({4, 3, 5, 2});
  EXPECT_EQ(pictureOf(orderCardSlot(cream().Grid, OrderSlot::Cream))->picture,
            "art/card_cream_chocolate.svg");
  EXPECT_EQ(pictureOf(orderCardSlot(cream().Grid, OrderSlot::Chunk))->picture, "art/card_chunk_nut.svg");
  EXPECT_EQ(pictureOf(orderCardSlot(cream().Grid, OrderSlot::Cone))->picture, "art/card_cone_sugar.svg");
  EXPECT_EQ(pictureOf(orderCardSlot(cream().Grid, OrderSlot::Topping))->picture,
            "art/card_topping_mint_leaf.svg");
  EXPECT_FLOAT_EQ(cream().ChunkMachine->localPosition().y, CreamSelection::kParkedY);
  // A parked machine is out of sight: all of it lies above the top of the view.
  std::optional<engine::Rect> parked = engine::UiSystem::uiRectOf(*cream().ChunkMachine.get());
  // An ASSERT, because the rectangle is read right after it.
  ASSERT_TRUE(parked.has_value());
  // The lower edge decides: once that is at or above the top of the view, no part of the machine
  // shows. The small slack covers rounding.
  EXPECT_GE(parked->min.y, kViewTop - 1e-4f);
  runFor(1.1f);
  // Only the cream machine is expected at its working height after 1.1 s; the check above found
  // the chunk machine parked at the start.
  EXPECT_FLOAT_EQ(cream().CreamMachine->localPosition().y, CreamSelection::kWorkingY);
}

TEST_F(CreamStation, AChunkPressDropsTwoPiecesOfThatKindAboveTheBowlThatLandInIt) {
  build(5);
  takeOrder({1, 1, 3, 1});
  makeLayer(1);
  runFor(2.1f);
  tap(*cream().ChunkButtons[3].get());
  std::vector<engine::GameObject*> pieces = engine.world().findAllWithTag("chunks");
  ASSERT_EQ(pieces.size(), 2u);
  for (engine::GameObject* piece : pieces) {
    EXPECT_EQ(piece->get<engine::SpriteRenderer>()->sprite.picture, "art/chunk_cookie.svg");
    EXPECT_GE(piece->position().x, CreamSelection::kChunkDropMinX - 0.05f);
    EXPECT_LE(piece->position().x, CreamSelection::kChunkDropMaxX + 0.05f);
  }
  runFor(1.0f);
  // The bowl caught them: the record holds both, and they lie in the bowl.
  GameManager& gm = GameManager::Instance(engine);
  // The catcher fills the two slots in turn, so both are alive only if the bowl reported at least
  // two contacts.
  EXPECT_TRUE(gm.temporaryObject.alive());
  EXPECT_TRUE(gm.temporaryObject2.alive());
  engine::GameObject* bowl = find("machine");
  for (engine::GameObject* piece : pieces) {
    // Landing means within 0.7 to either side of the bowl and less than 0.4 above it, so a piece
    // that fell past or through it fails.
    EXPECT_NEAR(piece->position().x, bowl->position().x, 0.7f);
    EXPECT_GT(piece->position().y, bowl->position().y);
    EXPECT_LT(piece->position().y, bowl->position().y + 0.4f);
  }
}

TEST_F(CreamStation, PressingALayerStopsThePulsesWhereTheyStand) {
  build(1);
  takeOrder({1, 1, 1, 1});
  runFor(1.1f + 0.2f);  // arrived, pulsing a while
  engine::GameObject* second = cream().LayerButtons[2].get();
  float pulsed = second->localScale().x;
  ASSERT_GT(pulsed, 1.0f);
  tap(*cream().LayerButtons[1].get());
  // Read after the tap, whose frame may still have moved the pulse; from here on the scale must
  // not change.
  float stopped = second->localScale().x;
  runFor(0.5f);
  EXPECT_FLOAT_EQ(second->localScale().x, stopped);
  // Still above 1: the pulse freezes where it is and does not return to the resting size.
  EXPECT_GT(stopped, 1.0f);
  EXPECT_FALSE(interactable(second));
}

TEST_F(CreamStation, TheLastConePressedBeforeNextCountsAndLendsItsPicture) {
  build(3);
  takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  tap("cone2");
  // No Next press lies between the two taps, so the second choice simply replaces the first.
  tap("cone1");
  EXPECT_EQ(GameManager::Instance(engine).ConeItemSelectionForEnd, 1);
  EXPECT_EQ(pictureOf(cream().SelectedCone.get())->picture,
            find("cone1")->get<engine::Image>()->sprite.picture);
  EXPECT_EQ(tint(cream().SelectedCone.get()), (engine::Color{1, 1, 1, 1}));
}

TEST_F(CreamStation, AFifthNextPressChangesNothingButTheNextButton) {
  build(3);
  takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  chooseCone(1);
  // Calls the handler directly, after the four stages have already handed the order over to the
  // filling station.
  cream().nextbtn();
  EXPECT_EQ(cream().counter, 5);
  EXPECT_FALSE(interactable(find("NextCreamSelectionScene")));
  EXPECT_TRUE(fillingGroup().activeSelf());
}

// The mixing time follows the best machine owned; the off button waits for it.
struct MixingCase {
  const char* name;
  int machine1, machine2, machine3;
  float mixingSeconds;
  // In each case below this is twice mixingSeconds, and both are 0 when no machine is owned.
  float turnSeconds;
};

class MixingTime : public StationSceneTest, public ::testing::WithParamInterface<MixingCase> {};

TEST_P(MixingTime, TheOffButtonOpensOnlyWhenTheBestMachineOwnedHasMixed) {
  const MixingCase& c = GetParam();
  build(3);
  // The machines are set before the order starts, so they are in place by the time OnButton begins
  // the mixing.
  engine.settings().setInt("Machine1", c.machine1);
  engine.settings().setInt("Machine2", c.machine2);
  engine.settings().setInt("Machine3", c.machine3);
  takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  runFor(1.1f);
  log.clear();
  tap("OnButton");
  CreamSelection::MixingSpeed speed = cream().mixingSpeed();
  EXPECT_FLOAT_EQ(speed.mixingSeconds, c.mixingSeconds);
  EXPECT_FLOAT_EQ(speed.turnSeconds, c.turnSeconds);
  // The line is logged only when Machine1 is the best one owned; Machine2 or Machine3 suppresses
  // it.
  EXPECT_EQ(log.count("camehere") > 0, c.machine1 == 1 && c.machine2 != 1 && c.machine3 != 1);
  engine::GameObject* off = cream().OffButtonOfMixing.get();
  if (c.mixingSeconds > 0) {
    // Brackets the moment of opening: still shut 0.1 s before the time is up, open about 0.05 s
    // after it. For 5 s that means looking at 4.9 and 5.05.
    runFor(c.mixingSeconds - 0.1f);
    EXPECT_FALSE(interactable(off));
  }
  runFor(0.15f);
  EXPECT_TRUE(interactable(off));
  engine::GameObject* hand = cream().ClockHand.get();
  // A turn time of 0 means there is no turn to make, so the hand must stay exactly at its starting
  // angle.
  if (c.turnSeconds > 0)
    EXPECT_NE(hand->localEulerAngles().z, 0.0f);
  else
    EXPECT_EQ(hand->localEulerAngles().z, 0.0f);
}

// The highest machine owned wins: Machine3 gives 3 s with or without Machine2, and Machine1 counts
// only when it is the sole one.
INSTANTIATE_TEST_SUITE_P(ByMachineOwned, MixingTime,
                         ::testing::Values(MixingCase{"OnlyMachine1", 1, 0, 0, 5, 10},
                                           MixingCase{"Machine2", 1, 1, 0, 4, 8},
                                           MixingCase{"Machine3", 1, 0, 1, 3, 6},
                                           MixingCase{"Machine3WithMachine2", 1, 1, 1, 3, 6},
                                           MixingCase{"NoMachine", 0, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<MixingCase>& info) {
                           // The name becomes part of the test's name, where GoogleTest accepts
                           // only letters, digits and underscores, and it must be unique.
                           return std::string(info.param.name);
                         });

TEST_F(CreamStation, TheMixingFadeRunsExactlyTwentyTimesThenClearsThePieces) {
  build(3);
  takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  runFor(1.1f);
  std::vector<engine::GameObject*> pieces = engine.world().findAllWithTag("chunks");
  ASSERT_EQ(pieces.size(), 2u);
  // References are taken while the pieces live; the plain pointers in `pieces` must not be used
  // once the fade has freed them.
  engine::ObjectRef first = pieces[0], second = pieces[1];
  log.clear();
  tap("OnButton");
  runFor(1.0f);
  // One line is logged per run, and the second of waiting leaves room for a twenty-first run that
  // must not come.
  EXPECT_EQ(log.count("me"), 20);
  float unmixed = tint(cream().SelectedMixingLayer.get()).a;
  // The last run carries the alpha just past zero, by less than 0.01, so the value is not clamped
  // at 0.
  EXPECT_LT(unmixed, 0.0f);
  EXPECT_GT(unmixed, -0.01f);
  EXPECT_NEAR(tint(cream().OrignalMixingLayer.get()).a, 1.0f, 1e-4f);
  // The mixed cream keeps the colour of the chosen layer.
  EXPECT_FLOAT_EQ(tint(cream().OrignalMixingLayer.get()).r, cream().Coloring[1].r);
  EXPECT_FALSE(first.alive());
  EXPECT_FALSE(second.alive());
  EXPECT_TRUE(cream().OrignalMixingLayer->get<engine::Animator>()->enabled());
}

TEST_F(CreamStation, APieceCaughtTwiceDoesNotLeaveItsPartnerUnmixedInTheBowl) {
  build(3);
  takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  runFor(1.1f);
  std::vector<engine::GameObject*> pieces = engine.world().findAllWithTag("chunks");
  ASSERT_EQ(pieces.size(), 2u);
  engine::ObjectRef bounced = pieces[0], partner = pieces[1];
  // The first piece bounced and was caught again: it fills both of the record's slots.
  GameManager::Instance(engine).temporaryObject = bounced;
  // With the same piece in both slots, the record no longer leads to the partner, so the fade has
  // to find it in another way.
  GameManager::Instance(engine).temporaryObject2 = bounced;
  tap("OnButton");
  runFor(0.2f);  // twelve of the twenty runs
  ASSERT_TRUE(partner.alive());
  EXPECT_LT(tint(partner.get()).a, 0.5f);
  // That makes 0.7 s in all; twenty runs at one per frame need only a third of a second, so the
  // fade is over and both pieces must be gone.
  runFor(0.5f);
  EXPECT_FALSE(bounced.alive());
  EXPECT_FALSE(partner.alive());
}

TEST_F(CreamStation, TheFadeLeavesPiecesOfAnotherOrderInTheRecordAlone) {
  build(3);
  takeOrder({1, 1, 1, 1});
  // A topping of a finished ice cream, still in the record because the bowl caught nothing.
  engine::GameObject& topping = engine.world().create("ToppingOfAnother");
  topping.add<engine::SpriteRenderer>().color = {1, 1, 1, 1};
  makeLayer(1);
  runFor(2.1f);
  for (auto* piece : engine.world().findAllWithTag("chunks")) piece->destroy();
  tap(*cream().ChunkButtons[1].get());
  // Destroyed before any frame lets them fall, so the bowl cannot write them into the record.
  for (auto* piece : engine.world().findAllWithTag("chunks")) piece->destroy();  // none lands
  // Set after the drop, so the record holds nothing but the foreign topping when the mixing
  // starts.
  GameManager::Instance(engine).temporaryObject = topping;
  GameManager::Instance(engine).temporaryObject2 = topping;
  // The station is moved on by hand here, because this test drops its chunks without dropChunks().
  tap("NextCreamSelectionScene");
  runFor(1.1f);
  tap("OnButton");
  runFor(1.0f);
  EXPECT_TRUE(engine::ObjectRef(&topping).alive());
  // Full alpha shows the topping was not faded at all, which is more than merely surviving the
  // clearing.
  EXPECT_EQ(tint(&topping).a, 1.0f);
}

}  // namespace
}  // namespace game::testing
