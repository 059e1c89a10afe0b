/*
 * Plays the filling station from entry to the finished ice cream, checking pictures, button states
 * and positions against simulated time. The tests build a level, put the cone and layer choices
 * into GameManager and enter the station without the cream station. From there the run has a fixed
 * order: the machine comes down, the fill button starts the pour, the filling machine leaves and
 * the topping machine arrives. A tapped topping then drops its pieces and brings in the completion
 * button. The runFor calls follow these phases, so a changed duration in the scene can make a tap
 * land in the wrong one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "platform/anim/animator.h"
#include "preparation/cream_swirl.h"
#include "preparation/station_levels.h"
#include "preparation/station_test_scene.h"

namespace game::testing {
namespace {

// Height that the lower edge of a departed part must reach to count as out of view; the checks
// allow 1e-4 below it for rounding.
constexpr float kViewTop = 2.7f;

class FillingStation : public StationSceneTest {
 protected:
  // Enters the filling station as the cream station's hand-over does, with these choices.
  void enterWith(int cone, int layer) {
    // The choices are stored before PreItems runs, because the station takes its container and
    // cream pictures from them. The layer number doubles as the colour number.
    GameManager& gm = GameManager::Instance(engine);
    gm.ConeItemSelectionForEnd = cone;
    gm.LayerItemSelectionForEnd = layer;
    gm.ColorOfLayerItemSelectionForEnd = layer;
    fillingGroup().setActive(true);
    filling().PreItems();
    step();
  }
  // The height of this renderer, size.y, is the fill level that the tests measure: 0 is an empty
  // cone and FillingScene::kFullLayerHeight a full one.
  engine::SpriteRenderer& layer() { return *filling().LayerInCone->get<engine::SpriteRenderer>(); }
};

struct ContainerCase {
  int cone;
  bool cup;
  // Only printed when the picture check fails; the comparison itself uses the picture that
  // order_art names for the cone.
  const char* creamList;  // which cream pictures the layer takes
};

class ContainerByCone : public FillingStation, public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(ContainerByCone, TheChosenConeOrCupStandsInItsHolderWithItsCream) {
  const ContainerCase& c = GetParam();
  build(15);
  enterWith(c.cone, 4);
  EXPECT_EQ(filling().stand1.activeSelf(), !c.cup);
  EXPECT_EQ(filling().stand2.activeSelf(), c.cup);
  EXPECT_EQ(pictureOf(filling().ConeBack.get())->picture, order_art::coneBack(c.cone));
  EXPECT_EQ(pictureOf(filling().ConeFront.get())->picture, order_art::coneFront(c.cone));
  EXPECT_EQ(layer().sprite.picture, order_art::cream(c.cone, 4)) << c.creamList;
  EXPECT_FLOAT_EQ(layer().size.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCone, ContainerByCone,
    ::testing::Values(ContainerCase{1, false, "cone"}, ContainerCase{2, true, "small cup"},
                      ContainerCase{3, true, "medium cup"}, ContainerCase{4, false, "cone"},
                      ContainerCase{5, true, "large cup"}, ContainerCase{6, false, "cone"}));

TEST_F(FillingStation, AConeOutsideTheKindsLeavesThePreviousPicturesAndHidesBothHolders) {
  build(15);
  // A valid entry comes first so that there is a known picture to compare with. Cone 9 lies
  // outside the kinds 1 to 6, so the second entry must leave that picture alone.
  enterWith(5, 2);
  std::string before = pictureOf(filling().ConeBack.get())->picture;
  enterWith(9, 3);
  EXPECT_FALSE(filling().stand1.activeSelf());
  EXPECT_FALSE(filling().stand2.activeSelf());
  EXPECT_EQ(pictureOf(filling().ConeBack.get())->picture, before);
  EXPECT_TRUE(filling().FillingMachine.activeSelf());  // the station goes on all the same
}

// Counted from the accepted tap, the checks fall at 0.9, 1.9 and 3.4 seconds. The first second is
// stream only, so the cream should stand at 0, then at about 0.9, then at its full height.
TEST_F(FillingStation, TheFillButtonWaitsForTheMachineThenGrowsTheCreamOneUnitASecondUntilFull) {
  build(5);
  enterWith(1, 2);
  engine::GameObject& fill = *filling().FillButton.get();
  EXPECT_FALSE(fill.get<engine::Button>()->enabled());
  tap(fill);  // too early: the machine is still coming down
  runFor(1.2f);
  EXPECT_FLOAT_EQ(layer().size.y, 0.0f);
  EXPECT_TRUE(pointerShown(engine, kHintPointer));
  EXPECT_TRUE(samePlace(pointerAt(kHintPointer), FillingScene::kFillHintPosition));
  tap(fill);
  EXPECT_FALSE(pointerShown(engine, kHintPointer));
  runFor(0.9f);
  EXPECT_FLOAT_EQ(layer().size.y, 0.0f);  // the stream first, the cream a second later
  runFor(1.0f);
  // 1.9 seconds less the first second of stream leaves 0.9 units; two frames of tolerance cover
  // the rounding of the start and of the current step.
  EXPECT_NEAR(layer().size.y, 0.9f, 2 * kFrame);
  runFor(1.5f);
  EXPECT_GE(layer().size.y, FillingScene::kFullLayerHeight);
  // The pour ends on the first frame that reaches the full height, so it may overshoot by one
  // frame's growth, which is kFrame at one unit a second.
  EXPECT_LT(layer().size.y, FillingScene::kFullLayerHeight + kFrame + 1e-4f);
  EXPECT_FALSE(filling().filling());
  tap(fill);  // once per entry
  runFor(0.5f);
  EXPECT_LT(layer().size.y, FillingScene::kFullLayerHeight + kFrame + 1e-4f);
}

TEST_F(FillingStation, TheCreamIsLaidCoilByCoilAndStandsOnTheRimAtEveryStage) {
  build(5);
  enterWith(3, 5);
  engine::GameObject& swirl = *engine.world().find("CreamPicture");
  auto& shown = *swirl.get<engine::SpriteRenderer>();
  EXPECT_TRUE(shown.sprite.empty());  // nothing in the cup before the pour
  // The station is unscaled: the picture's foot in world units.
  auto footOf = [&] { return swirl.position().y - shown.sprite.size.y * 0.5f * swirl.localScale().y; };
  // The foot of the picture is compared with this height after each landing. A coil picture of
  // another size therefore has to move its centre to keep standing on the rim.
  float rim = filling().LayerInCone->position().y;
  // The button is still disabled here, so this tap starts nothing; the pour begins with the second
  // tap, once the machine is in place.
  tap(*filling().FillButton.get());
  runFor(1.2f);  // the machine in place
  tap(*filling().FillButton.get());
  std::string finished = order_art::cream(3, 5);
  // (seconds of pour after the stream's first second, stage shown)
  for (auto [seconds, stage] : {std::pair{1.3f, 1}, {0.7f, 2}, {0.8f, 3}, {1.0f, 3}}) {
    // The first 1.3 seconds hold one second of stream and 0.3 of pour, which gives the first coil.
    // Later stages also gain the kLandSeconds run at the end of each round. The last round repeats
    // stage 3 to show that a full cone stays as it is.
    runFor(seconds);
    EXPECT_EQ(shown.sprite.picture, order_art::creamStage(finished, stage)) << layer().size.y;
    runFor(CreamSwirl::kLandSeconds);  // the landing's squash is over
    EXPECT_NEAR(footOf(), rim, 1e-4f) << "stage " << stage;
  }
  EXPECT_EQ(shown.sprite.picture, finished);
}

// The samples place the changes between 0.34 and 0.36 and between 0.69 and 0.71, slightly above
// exact thirds. Zero, negative and NaN fills give stage 0, the smallest positive sample already
// gives 1, and a fill above 1 stays at 3.
TEST(CreamSwirlStages, EachThirdOfThePourLaysOneCoil) {
  for (auto [fill, stage] : {std::pair{0.0f, 0},
                             {-1.0f, 0},
                             {0.01f, 1},
                             {0.34f, 1},
                             {0.36f, 2},
                             {0.69f, 2},
                             {0.71f, 3},
                             {1.0f, 3},
                             {1.2f, 3},
                             {std::numeric_limits<float>::quiet_NaN(), 0}})
    EXPECT_EQ(CreamSwirl::stageFor(fill), stage) << fill;
}

TEST_F(FillingStation, TheOrderCardShowsTheOrderEvenWhenTheChoicesDiffer) {
  build(15);
  // The numbers are cone, cream, topping and chunk. All four differ, so a swapped card slot shows
  // up, and the choices of 1 and 1 made below match neither the ordered cone nor the ordered
  // cream.
  takeOrder({3, 5, 6, 4});
  GameManager::Instance(engine).counter = 7;
  enterWith(1, 1);
  EXPECT_EQ(pictureOf(orderCardSlot(filling().Grid, OrderSlot::Cream))->picture, order_art::creamCard(5));
  EXPECT_EQ(pictureOf(orderCardSlot(filling().Grid, OrderSlot::Chunk))->picture, order_art::chunkCard(4));
  EXPECT_EQ(pictureOf(orderCardSlot(filling().Grid, OrderSlot::Cone))->picture, order_art::coneCard(3));
  EXPECT_EQ(pictureOf(orderCardSlot(filling().Grid, OrderSlot::Topping))->picture, order_art::toppingCard(6));
}

TEST_F(FillingStation, BothMachinesLeaveTheViewWhenTheyGo) {
  build(5);
  enterWith(1, 2);
  runFor(1.2f);
  tap(*filling().FillButton.get());
  // One second of stream, the full height at one unit a second, then 1.3 seconds for the machine
  // to leave.
  runFor(1.0f + FillingScene::kFullLayerHeight + 1.3f);
  EXPECT_FLOAT_EQ(filling().FillingMachine->localPosition().y, FillingScene::kExitY);
  // The button is measured separately from its machine because its own rectangle could still hang
  // into view after the machine has reached its exit height.
  for (engine::GameObject* part : {filling().FillingMachine.get(), filling().FillButton.get()})
    EXPECT_GE(engine::UiSystem::uiRectOf(*part)->min.y, kViewTop - 1e-4f) << part->name();
  runFor(1.0f);
  tap(*filling().ToppingButtons[1].get());
  runFor(1.1f);
  complete();
  EXPECT_GE(engine::UiSystem::uiRectOf(*filling().TopingMachine.get())->min.y, kViewTop - 1e-4f);
}

struct ToppingCase {
  int level;
  // Number of topping buttons that can be tapped, counted from kind 1 upwards.
  int open;
  bool pulses;
};

class ToppingsByLevel : public FillingStation, public ::testing::WithParamInterface<ToppingCase> {};

TEST_P(ToppingsByLevel, TheToppingMachineOffersTheToppingsThatLevelOrders) {
  const ToppingCase& c = GetParam();
  build(c.level);
  GameManager::Instance(engine).counter = 5;
  enterWith(1, 1);
  runFor(1.2f);
  tap(*filling().FillButton.get());
  // The 2.5 seconds after the pour cover both the filling machine's exit and the topping machine's
  // arrival.
  runFor(1.0f + FillingScene::kFullLayerHeight + 2.5f);
  const std::vector<engine::ObjectRef>& toppings = filling().ToppingButtons;
  EXPECT_EQ(interactableButtons(toppings), c.open);
  // Together with the count above, this proves that the open buttons are exactly kinds 1 to
  // c.open, and not just the right number of them. The list is indexed by kind.
  for (int kind = 1; kind <= c.open; ++kind) EXPECT_TRUE(interactable(toppings[kind].get())) << kind;
  EXPECT_EQ(toppingButtonsForLevel(c.level), c.open);
  EXPECT_EQ(engine.tweens().activeCount() > 0 && toppings[1]->localScale().x > 1.0f, c.pulses);
  EXPECT_FLOAT_EQ(toppings[2]->localScale().x, 1.0f);  // only the first topping ever pulses
}

// Level 19 orders the sixth topping, so it opens all six (not five, as 17 and 18 do).
INSTANTIATE_TEST_SUITE_P(Levels, ToppingsByLevel,
                         ::testing::Values(ToppingCase{1, 1, true}, ToppingCase{4, 1, true},
                                           ToppingCase{5, 2, false}, ToppingCase{8, 2, false},
                                           ToppingCase{9, 3, false}, ToppingCase{12, 3, false},
                                           ToppingCase{13, 4, false}, ToppingCase{16, 4, false},
                                           ToppingCase{17, 5, false}, ToppingCase{18, 5, false},
                                           ToppingCase{19, 6, false}, ToppingCase{20, 6, false}),
                         [](const ::testing::TestParamInfo<ToppingCase>& info) {
                           // gtest needs a unique name for each case, and no level occurs twice in
                           // the list; level 19 becomes "Level19".
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(FillingStation, AToppingDropsTwoPiecesThatStickInTheCreamAndCloseTheMachine) {
  build(9);
  GameManager::Instance(engine).counter = 5;
  enterWith(1, 1);
  runFor(1.2f);
  tap(*filling().FillButton.get());
  runFor(1.0f + FillingScene::kFullLayerHeight + 2.5f);
  // Level 9 opens three toppings, so this is the highest kind that can be tapped.
  tap(*filling().ToppingButtons[3].get());
  EXPECT_EQ(GameManager::Instance(engine).TopingItemSelectionForEnd, 3);
  // The tap closes the whole row, so a second topping cannot be added to the same cone.
  EXPECT_EQ(interactableButtons(filling().ToppingButtons), 0);
  // Topping pieces carry the same tag as the chunks of the cream station, so the count of two also
  // shows that no chunk is left over.
  std::vector<engine::GameObject*> falling = engine.world().findAllWithTag("chunks");
  ASSERT_EQ(falling.size(), 2u);
  for (engine::GameObject* piece : falling)
    EXPECT_EQ(piece->get<engine::SpriteRenderer>()->sprite.picture, order_art::topping(3));
  runFor(1.2f);
  engine::GameObject& cream = *filling().LayerInCone.get();
  EXPECT_EQ(cream.childCount(), 2);
  for (engine::GameObject* piece : falling) {
    // A piece that has landed becomes a child of the cream and loses its rigid body. It then
    // travels with the cone and no longer falls.
    EXPECT_EQ(piece->parent(), &cream);
    EXPECT_EQ(piece->get<engine::Rigidbody2D>(), nullptr);
  }
  // The completion button has jumped in, the hint points at it and the bell rings.
  engine::GameObject& completion = *find("OrderCompletion");
  EXPECT_TRUE(samePlace(completion.localPosition(), FillingScene::kCompletionLocalTarget));
  EXPECT_TRUE(pointerShown(engine, kHintPointer));
  EXPECT_TRUE(samePlace(pointerAt(kHintPointer), FillingScene::kCompletionHintPosition));
  EXPECT_TRUE(filling().CompletionButton->get<engine::Animator>()->enabled());
}

}  // namespace
}  // namespace game::testing
