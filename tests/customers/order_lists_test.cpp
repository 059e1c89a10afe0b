/*
 * Checks that the manager's three lists, for open orders, finished ice creams and eating
 * customers, keep each entry with its own customer, whatever order things happen in. Some tests
 * play orders through to the counter, others fill OrderList by hand and call the manager directly.
 * The last one asks the art functions for their picture paths and looks for the files on disk.
 */
#include <filesystem>

#include "customer_test_scene.h"

namespace game::testing {
namespace {

using OrderLists = CustomerSceneTest;

TEST_F(OrderLists, WipingATableRemovesThatCustomersOwnEntriesFromAllThreeLists) {
  std::vector<engine::GameObject*> seated = seatCustomers(3);
  engine::ObjectRef a = seated[0], b = seated[1], c = seated[2];
  takeOrder(a, {1, 1, 1, 1});
  engine::ObjectRef forA = handOver({1, 1, 1, 1});
  forA->setPosition({15.0f, -0.64f, 0});
  takeOrder(b, {1, 1, 1, 1});
  engine::ObjectRef forB = handOver({1, 1, 1, 1});
  tapIceCream(forB);  // b eats first
  // The ice cream for a was moved to x 15, so the camera goes to x 14.36 to have it in view for
  // the second tap.
  camera().setPosition({14.36f, 0, -10});
  step();
  tapIceCream(forA);
  takeOrder(c, {1, 1, 1, 1});  // still at the stations
  // Here b stands before a, while OrderList has a first. A removal that used a's index 0 in every
  // list would throw out b's entry from this one.
  ASSERT_EQ(manager().StopedAnimsList, (std::vector<engine::ObjectRef>{b, a}));

  manager().removeOrderOf(a);

  EXPECT_EQ(manager().OrderList, (std::vector<engine::ObjectRef>{b, c}));
  EXPECT_EQ(manager().OrderDeliverList, std::vector<engine::ObjectRef>{forB});
  EXPECT_EQ(manager().StopedAnimsList, std::vector<engine::ObjectRef>{b});
  EXPECT_TRUE(a.alive()) << "the clean-up decides what it destroys";
  // With a gone, c moves up from index 2 to 1, so an index kept from before a removal no longer
  // fits.
  EXPECT_EQ(manager().indexInOrderList(c), 1);
}

TEST_F(OrderLists, AFinishedIceCreamTakesItsCustomersPlaceWhateverOrderTheyWereTakenIn) {
  std::vector<engine::GameObject*> seated = seatCustomers(2);
  engine::ObjectRef a = seated[0], b = seated[1];
  manager().OrderList = {a, b};
  engine::GameObject& iceCream = engine.world().create("IceCream");
  // The place in OrderDeliverList is the customer's index in OrderList: b is at 1, so the list
  // grows to two and index 0 holds an empty reference.
  manager().placeDeliverable(b, iceCream);
  ASSERT_EQ(manager().OrderDeliverList.size(), 2u);
  EXPECT_FALSE(manager().OrderDeliverList[0].alive()) << "a's ice cream is not made yet";
  EXPECT_EQ(manager().OrderDeliverList[1], engine::ObjectRef(iceCream));
  EXPECT_TRUE(log.contains("ice cream ready for " + b->name()));
  // The choices of that moment go with it, unless the stations recorded them already.
  const DeliveredOrder* made = iceCream.get<DeliveredOrder>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->cone, GameManager::Instance(engine).ConeItemSelectionForEnd);
}

TEST_F(OrderLists, AnIceCreamForACustomerWithoutAnOpenOrderIsNotListed) {
  engine::ObjectRef a = seatCustomers(1)[0];
  engine::GameObject& iceCream = engine.world().create("IceCream");
  manager().placeDeliverable(a, iceCream);
  EXPECT_TRUE(manager().OrderDeliverList.empty());
  EXPECT_TRUE(log.contains("has no open order"));
}

TEST_F(OrderLists, EveryOrderPictureOfEveryKindExists) {
  for (int kind = 1; kind <= 6; ++kind) {
    for (const std::string& path :
         {order_art::coneBack(kind), order_art::coneFront(kind), order_art::topping(kind),
          order_art::chunk(kind), order_art::coneCard(kind), order_art::creamCard(kind),
          order_art::toppingCard(kind), order_art::chunkCard(kind)})
      EXPECT_TRUE(std::filesystem::exists(std::string(ICECREAM_SOURCE_ASSETS) + "/" + path)) << path;
    // The cream picture depends on the cone as well as on its own kind, so each of the 36 pairs is
    // checked at each stage.
    for (int cone = 1; cone <= 6; ++cone)
      for (int stage = 1; stage <= order_art::kCreamStages; ++stage) {
        std::string path = order_art::creamStage(order_art::cream(cone, kind), stage);
        EXPECT_TRUE(std::filesystem::exists(std::string(ICECREAM_SOURCE_ASSETS) + "/" + path)) << path;
      }
  }
  EXPECT_EQ(order_art::coneBack(0), "");
}

}  // namespace
}  // namespace game::testing
