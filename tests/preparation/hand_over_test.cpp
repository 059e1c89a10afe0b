/*
 * Plays orders through both stations and checks what reaches the customer area: the ice cream, its
 * record of choices, its place in the delivery list and the award on delivery. Customers are
 * matched to ice creams through the manager's order list, whose index also selects the entry in
 * the delivery list. Other tests disturb the last step, with a customer who is gone before the
 * machine has left or a second tap on the completion button. The last two finish with taps on the
 * ice cream itself.
 */
#include <gtest/gtest.h>

#include "preparation/station_test_scene.h"

namespace game::testing {
namespace {

class HandOver : public StationSceneTest {
 protected:
  // The delivery list runs parallel to the order list, so the index of the customer's order also
  // finds the ice cream. The result is null when the customer has no order or the delivery list
  // does not reach that far.
  engine::GameObject* deliverableOf(engine::ObjectRef customer) {
    int index = manager().indexInOrderList(customer);
    if (index < 0 || static_cast<size_t>(index) >= manager().OrderDeliverList.size()) return nullptr;
    return manager().OrderDeliverList[static_cast<size_t>(index)].get();
  }
};

TEST_F(HandOver, TheFinishedIceCreamWaitsInTheCustomerAreaWithWhatWentIntoIt) {
  build(9);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef customer = takeOrder({2, 3, 1, 2});
  // Every kind differs from the order of 2, 3, 1, 2, so the record checked below can only come
  // from the taps and not from what was ordered.
  makeOrder({4, 2, 3, 1});
  engine::GameObject* iceCream = deliverableOf(customer);
  ASSERT_NE(iceCream, nullptr);
  auto* made = iceCream->get<DeliveredOrder>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ((OrderKinds{made->cone, made->layer, made->topping, made->chunk}), (OrderKinds{4, 2, 3, 1}));
  EXPECT_TRUE(samePlace(iceCream->position(), FillingScene::kDeliverablePosition));
  EXPECT_FLOAT_EQ(iceCream->localScale().x, FillingScene::kDeliverableScale);
  EXPECT_EQ(iceCream->parent(), scene.customerArea.get());
  EXPECT_NE(iceCream->get<engine::PolygonCollider2D>(), nullptr);
  // The cream with both toppings came along.
  engine::GameObject* cream = nullptr;
  for (engine::GameObject* child : iceCream->children())
    if (child->name() == "LayerInCone") cream = child;
  ASSERT_NE(cream, nullptr);
  // The two topping pieces are children of the cream, so copying or moving the cone has to bring
  // its whole subtree along.
  EXPECT_EQ(cream->childCount(), 2);

  EXPECT_TRUE(GameManager::Instance(engine).p1);
  EXPECT_TRUE(customerCameraIsMain());
  EXPECT_FALSE(customerCamera().get<CamerMovement>()->enabled());
  EXPECT_FALSE(fillingGroup().activeSelf());
  EXPECT_FALSE(manager().orderAtStations.alive());
  // The bubble is back on its customer.
  EXPECT_EQ(customer->get<CustomerHandling>()->myPopUp->parent(), customer.get());
  EXPECT_EQ(log.count("ice cream ready for " + customer.name()), 1);
}

// Both ice creams are on the counter at the end, and the different cone numbers tell whether the
// second hand-over kept to its own list entry or replaced the first.
TEST_F(HandOver, WithTwoOrdersOpenEachIceCreamGoesToItsOwnCustomer) {
  build(9);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef first = takeOrder({1, 1, 1, 1});
  makeOrder({1, 1, 1, 1});
  engine::ObjectRef second = takeOrder({2, 2, 2, 2});
  // The second customer's bubble is the one at the stations now; the first's stays home.
  EXPECT_EQ(first->get<CustomerHandling>()->myPopUp->parent(), first.get());
  makeOrder({2, 2, 2, 2});
  engine::GameObject* firstIceCream = deliverableOf(first);
  engine::GameObject* secondIceCream = deliverableOf(second);
  ASSERT_NE(firstIceCream, nullptr);
  ASSERT_NE(secondIceCream, nullptr);
  EXPECT_NE(firstIceCream, secondIceCream);
  EXPECT_EQ(firstIceCream->get<DeliveredOrder>()->cone, 1);
  EXPECT_EQ(secondIceCream->get<DeliveredOrder>()->cone, 2);
  EXPECT_EQ(second->get<CustomerHandling>()->myPopUp->parent(), second.get());
}

TEST_F(HandOver, AnIceCreamFinishedAfterTheLevelEndTookItsCustomerIsNotListed) {
  build(9);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef customer = takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  chooseCone(1);
  fillCone();
  chooseTopping(1);
  // The hand-over happens when this move ends and not at the tap, which leaves a gap in which the
  // order can disappear.
  tap(*filling().CompletionButton.get());  // the machine starts its last move
  // The clock runs out meanwhile: the level end takes the customer's order and the customer.
  manager().removeOrderOf(customer);
  customer.destroy();
  // Long enough for the machine's move to end, so the hand-over is really attempted; the log line
  // at the end confirms that it was refused.
  runFor(0.2f);
  EXPECT_TRUE(manager().OrderList.empty());
  EXPECT_TRUE(manager().OrderDeliverList.empty());
  for (engine::GameObject* child : scene.customerArea->children())
    EXPECT_EQ(child->get<DeliveredOrder>(), nullptr) << "an ice cream without an order stays on the counter";
  EXPECT_TRUE(log.contains("the order of the finished ice cream is gone; it is not handed over"));
}

TEST_F(HandOver, ADoubleTapOnTheCompletionButtonHandsOneIceCreamOver) {
  build(9);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef customer = takeOrder({1, 1, 1, 1});
  makeLayer(1);
  dropChunks(1);
  mix();
  chooseCone(1);
  fillCone();
  chooseTopping(1);
  engine::GameObject& button = *filling().CompletionButton.get();
  // Both taps come before the machine has left, so the second one must neither restart the move
  // nor schedule another hand-over.
  tap(button);
  tap(button);
  runFor(0.3f);
  int copies = 0;
  // The finished ice cream stands in the customer area as an object named ConeBack, so counting
  // that name counts the copies.
  for (engine::GameObject* child : scene.customerArea->children())
    copies += child->name() == "ConeBack" ? 1 : 0;
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(log.count("ice cream ready for " + customer.name()), 1);
}

TEST_F(HandOver, DeliveringPaysTheChoicesThatWentIntoThatIceCream) {
  build(9);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef customer = takeOrder({1, 2, 1, 2});
  // Three of the four parts match the order and the award is 9; the next test gets 12 for a
  // complete match. The award thus depends on the record carried by the ice cream.
  makeOrder({1, 2, 2, 2});  // all but the topping
  engine::GameObject* iceCream = deliverableOf(customer);
  ASSERT_NE(iceCream, nullptr);
  // The tap goes through the world at the collider's centre, so the collider has to follow the ice
  // cream's position and scale.
  tapWorld(iceCream->get<engine::PolygonCollider2D>()->worldBounds().centre());
  EXPECT_EQ(log.count("delivered " + customer.name() + " award=9"), 1);
}

TEST_F(HandOver, TheSmallIceCreamOnTheCounterTakesAFingertipSizedTap) {
  build(9);
  GameManager::Instance(engine).counter = 5;
  engine::ObjectRef customer = takeOrder({1, 2, 1, 2});
  makeOrder({1, 2, 1, 2});
  engine::GameObject* iceCream = deliverableOf(customer);
  ASSERT_NE(iceCream, nullptr);
  constexpr float kUnitsPerPixel = 1 / 148.0f;  // the customer area's scale
  // Taken once, before either tap, so both offsets start from the same point. 110 pixels are about
  // 0.74 units and 38 pixels about 0.26; an 80-pixel square reaches 40 pixels from its middle, so
  // the second tap falls just inside.
  engine::Vec2 middle = iceCream->position().xy();
  // Well beside it: nothing happens.
  tapWorld(middle + engine::Vec2{110, 0} * kUnitsPerPixel);
  // The award is 12 because all four parts match. A count of 0 here also shows that the order is
  // still open for the second tap.
  EXPECT_EQ(log.count("delivered " + customer.name() + " award=12"), 0);
  // Near the corner of an 80-pixel square around it, where a finger lands on a phone.
  tapWorld(middle + engine::Vec2{-38, 38} * kUnitsPerPixel);
  EXPECT_EQ(log.count("delivered " + customer.name() + " award=12"), 1);
}

}  // namespace
}  // namespace game::testing
