/*
 * Follows an order from the draw to the bubble that shows it. The draw must stay in the level's
 * range; a tap then makes the order current, hands the view from the customer camera to the
 * stations and moves the bubble there. The later tests work on the bubble alone: Setter chooses
 * its pictures, positioningAndNull detaches and places it, and resetmyPopUp gives it back to the
 * customer. Taps that must take no order, on a customer already served or during a pause, are
 * tried as well.
 */
#include <string>
#include <tuple>

#include "customer_test_scene.h"
#include "customers/customer_area_camera.h"
#include "platform/audio/audio_source.h"
#include "platform/render/screen.h"

namespace game::testing {
namespace {

using OrderTaking = CustomerSceneTest;

struct LevelRange {
  int level;
  OrderKinds highest;  // all zero: no order is drawn
};

class OrderRanges : public CustomerSceneTest, public ::testing::WithParamInterface<LevelRange> {};

TEST_P(OrderRanges, DrawsEveryKindFromOneToTheLevelsHighestAndNothingBeyond) {
  engine::GameObject* customer = seatCustomers(1).front();
  auto& handling = *customer->get<CustomerHandling>();
  GameManager::Instance(engine).lv = GetParam().level;
  // Cleared first, so at a level that draws nothing the order stays all zero instead of showing
  // one from an earlier draw.
  handling.setOrder({});
  // The start values lie outside the kinds, 9 above the highest and 0 below the lowest, so the
  // first draw replaces them.
  OrderKinds lowest{9, 9, 9, 9}, highest{};
  // Enough draws to make a miss practically impossible: if six kinds come up evenly, the chance
  // that a given one never appears is (5/6)^400, around 10^-32.
  for (int draw = 0; draw < 400; ++draw) {
    handling.GenerateOrder();
    OrderKinds o = handling.order();
    lowest = {std::min(lowest.cone, o.cone), std::min(lowest.layer, o.layer),
              std::min(lowest.topping, o.topping), std::min(lowest.chunk, o.chunk)};
    highest = {std::max(highest.cone, o.cone), std::max(highest.layer, o.layer),
               std::max(highest.topping, o.topping), std::max(highest.chunk, o.chunk)};
  }
  const OrderKinds& expected = GetParam().highest;
  EXPECT_EQ(highest, expected);
  // Where no order is drawn the lowest kinds are zero too, so the rule that kinds start at one
  // applies only to the other levels.
  if (expected.cone > 0) {
    EXPECT_EQ(lowest, (OrderKinds{1, 1, 1, 1}));
  }
}

// Many rows sit next to a change: the highest topping goes from 1 to 2 between levels 4 and 5, and
// from 4 to 5 between 16 and 17. Levels 0 and 21 lie just outside the range that draws orders.
INSTANTIATE_TEST_SUITE_P(Levels, OrderRanges,
                         ::testing::Values(LevelRange{1, {2, 2, 1, 2}}, LevelRange{2, {3, 2, 1, 2}},
                                           LevelRange{4, {3, 3, 1, 3}}, LevelRange{5, {3, 3, 2, 3}},
                                           LevelRange{13, {5, 5, 4, 5}}, LevelRange{16, {6, 6, 4, 6}},
                                           LevelRange{17, {6, 6, 5, 6}}, LevelRange{18, {6, 6, 5, 6}},
                                           LevelRange{19, {6, 6, 6, 6}}, LevelRange{20, {6, 6, 6, 6}},
                                           LevelRange{0, {}}, LevelRange{21, {}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(OrderTaking, ATapOnACustomerMakesItsOrderTheCurrentOneAndOpensTheCreamStation) {
  // The second of two customers is tapped, so an order booked for the first one seated would show.
  engine::GameObject& customer = *seatCustomers(2)[1];
  takeOrder(customer, {4, 3, 2, 5});

  EXPECT_EQ(manager().OrderList, std::vector<engine::ObjectRef>{customer});
  EXPECT_EQ(manager().orderAtStations, engine::ObjectRef(customer));
  EXPECT_TRUE(log.contains("order taken " + customer.name()));
  const GameManager& gm = GameManager::Instance(engine);
  // The four kinds all differ, so two fields swapped on the way to the game manager would be
  // noticed.
  EXPECT_EQ((OrderKinds{gm.cone, gm.C_layer, gm.Toping, gm.Chunk}), (OrderKinds{4, 3, 2, 5}));

  // The customer camera hands the main role over to the stations.
  EXPECT_EQ(camera().tag(), "Untagged");
  EXPECT_FALSE(camera().get<engine::AudioListener>()->enabled());
  EXPECT_FALSE(camera().get<CamerMovement>()->enabled());
  EXPECT_TRUE(creamStation().activeSelf());
  EXPECT_EQ(creamStation().get<StationStub>()->opened, 1);

  // The bubble waits in the stations' view with its countdown running.
  engine::GameObject* bubble = customer.get<CustomerHandling>()->myPopUp.get();
  // Without a parent, the local position checked next is also the place in the world.
  EXPECT_EQ(bubble->parent(), nullptr);
  EXPECT_EQ(bubble->localPosition(), (engine::Vec3{29.3f, 1.05f, 0}));
  EXPECT_TRUE(bubble->child(1)->get<IndTimer>()->enabled());
  // With its collider off, the customer can no longer be hit by a tap.
  EXPECT_FALSE(customer.get<engine::BoxCollider2D>()->enabled());
}

TEST_F(OrderTaking, ASecondTapOnTheSameCustomerTakesNothing) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  // The tap has to be tried from the customer's own view; one ignored because the stations hold
  // the view would prove nothing.
  setCustomerCameraIsMain(&camera(), true);  // back in the customer area
  tapWorld(tapPointOf(customer));
  EXPECT_EQ(manager().OrderList.size(), 1u);
  EXPECT_EQ(creamStation().get<StationStub>()->opened, 1);
}

TEST_F(OrderTaking, TapsWhileThePauseHoldsTheGameAreIgnored) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  engine.clock().setTimeScale(0);
  // One frame passes with time stopped, so the pause is already in force when the tap comes.
  step();
  takeOrder(customer, {1, 1, 1, 1});
  EXPECT_TRUE(manager().OrderList.empty());
  EXPECT_TRUE(customerCameraIsMain());
}

TEST_F(OrderTaking, TheBubbleShowsTheOrderAsTheConeOrCupWithItsCreamToppingAndChunk) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  auto& popUp = *customer.get<CustomerHandling>()->myPopUp->get<PopUp>();
  auto picture = [](const engine::ObjectRef& slot) {
    return slot->get<engine::SpriteRenderer>()->sprite.picture;
  };
  popUp.Setter(3, 4, 5, 6);
  EXPECT_EQ(picture(popUp.Cone), order_art::coneBack(3));
  EXPECT_EQ(picture(popUp.ConeFront), order_art::coneFront(3));
  EXPECT_EQ(picture(popUp.SelectedCreamLayers), order_art::cream(3, 4));
  EXPECT_EQ(picture(popUp.toping), order_art::topping(5));
  // The chunk slot shows the card picture, unlike the topping slot, which shows the topping
  // itself.
  EXPECT_EQ(picture(popUp.Chunk), order_art::chunkCard(6));
  // The cream sits higher on a cone than in a cup.
  float inCup = popUp.SelectedCreamLayers->localPosition().y;
  // Kind 1 is a cone and kind 3 was a cup. The other kinds stay the same, so the cone alone
  // accounts for the change in height.
  popUp.Setter(1, 4, 5, 6);
  EXPECT_GT(popUp.SelectedCreamLayers->localPosition().y, inCup);
  // Kind 0 (no order yet) leaves the cream as it was.
  popUp.Setter(0, 0, 0, 0);
  EXPECT_EQ(picture(popUp.SelectedCreamLayers), order_art::cream(1, 4));
  EXPECT_EQ(picture(popUp.Cone), "");
}

TEST_F(OrderTaking, OnlyACustomerMirroredExactlyByMinusOneTurnsItsConeFront) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  auto& popUp = *customer.get<CustomerHandling>()->myPopUp->get<PopUp>();
  engine::GameObject* root = customer.root();
  // The scale must equal -1 exactly: -0.5 mirrors the customer too, yet the cone front is not
  // flipped.
  for (auto [scaleX, flipped] : {std::pair{-1.0f, true}, {-0.5f, false}, {1.0f, false}}) {
    root->setLocalScale({scaleX, 1, 1});
    // Called again after each new scale, because Setter is where the flip is decided.
    popUp.Setter(1, 1, 1, 1);
    EXPECT_EQ(popUp.ConeFront->get<engine::SpriteRenderer>()->flipX, flipped) << scaleX;
  }
  EXPECT_TRUE(log.contains("root -1"));
}

TEST_F(OrderTaking, TheBubbleComesBackAsTheCustomersLastChildAtItsOwnPlace) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  engine::GameObject* bubble = customer.child(0);
  engine::Vec3 home = bubble->localPosition();
  auto& popUp = *bubble->get<PopUp>();
  popUp.positioningAndNull();
  popUp.resetmyPopUp();
  EXPECT_EQ(bubble->parent(), &customer);
  // The bubble left as child 0 and comes back at the end, so an index taken earlier may now name
  // another child.
  EXPECT_EQ(customer.child(customer.childCount() - 1), bubble);
  step();  // a customer at the edge of the view: the bubble slides back into view as before
  EXPECT_NEAR(bubble->localPosition().x, home.x, 1e-4f);
  EXPECT_NEAR(bubble->localPosition().y, home.y, 1e-4f);
}

TEST_F(OrderTaking, TheBubbleAtTheStationsStaysWholeInsideTheViewOnEveryScreenShape) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  engine::GameObject* bubble = customer.child(0);
  auto& popUp = *bubble->get<PopUp>();
  // 4:3 and its narrowest, 3:2, 19.5:9 and 12:5 (the wider ones keep the 3:2 place).
  for (auto [w, h, x] : {std::tuple{2048, 1536, 28.85f}, std::tuple{1200, 800, 29.3f},
                         std::tuple{2340, 1080, 29.3f}, std::tuple{2560, 1080, 29.3f}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine.screen() = engine::Screen::forOutput(w, h, {});
    popUp.positioningAndNull();
    // On 4:3 the bubble sits 29.3 - 28.85 = 0.45 further left than on the wider shapes, while its
    // height stays the same.
    EXPECT_NEAR(bubble->position().x, x, 0.01f);  // 4:3 is 1067 logical pixels wide
    EXPECT_FLOAT_EQ(bubble->position().y, 1.05f);
    // Given back after each shape, so the next pass again starts from a bubble attached to its
    // customer.
    popUp.resetmyPopUp();
  }
}

}  // namespace
}  // namespace game::testing
