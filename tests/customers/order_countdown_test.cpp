#include "customer_test_scene.h"

namespace game::testing {
namespace {

using OrderCountdown = CustomerSceneTest;

float barHeight(IndTimer& timer) {
  return timer.FillingBar->get<engine::SpriteRenderer>()->size.y;
}

struct RateCase {
  int level;
  float perSecond;
};

class CountdownRate : public CustomerSceneTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(CountdownRate, ShrinksTheBarAtTheLevelsRate) {
  GameManager::Instance(engine).lv = GetParam().level;
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  IndTimer& timer = countdownOf(customer);
  float before = barHeight(timer);
  runFor(10);
  EXPECT_NEAR(before - barHeight(timer), GetParam().perSecond * 10, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Levels, CountdownRate,
                         ::testing::Values(RateCase{1, 0.05f}, RateCase{16, 0.05f}, RateCase{17, 0.04f},
                                           RateCase{20, 0.04f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(OrderCountdown, StandsStillWhileTheLevelIsPaused) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  IndTimer& timer = countdownOf(customer);
  CustomerManager::ispaused(engine) = true;
  float before = barHeight(timer);
  timer.FillingBar->get<engine::SpriteRenderer>()->size.y = -1;
  runFor(5);
  EXPECT_TRUE(customer.activeSelf()) << "no timeout while paused";
  timer.FillingBar->get<engine::SpriteRenderer>()->size.y = before;
  runFor(5);
  EXPECT_FLOAT_EQ(barHeight(timer), before);
}

TEST_F(OrderCountdown, ABarOfHeightZeroShrinksOnceMoreAndTimesOutOnTheNextFrame) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  IndTimer& timer = countdownOf(customer);
  timer.FillingBar->get<engine::SpriteRenderer>()->size.y = 0;
  step();
  EXPECT_LT(barHeight(timer), 0);
  EXPECT_EQ(manager().OrderList.size(), 1u);
  step();
  EXPECT_TRUE(manager().OrderList.empty());
}

TEST_F(OrderCountdown, RunningOutAtTheStationsClosesThemAndGivesTheViewBack) {
  engine::ObjectRef customer = seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  fillingStation().setActive(true);  // the order has moved on to the filling station
  engine.world().find("bell")->get<engine::AudioSource>()->play();
  engine::ObjectRef bubble = customer->get<CustomerHandling>()->myPopUp;
  runOutCountdownOf(countdownOf(customer));

  EXPECT_FALSE(creamStation().activeSelf());
  EXPECT_FALSE(fillingStation().activeSelf());
  EXPECT_TRUE(customerCameraIsMain());
  EXPECT_TRUE(camera().get<engine::AudioListener>()->enabled());
  EXPECT_TRUE(camera().get<CamerMovement>()->enabled());
  EXPECT_FALSE(engine.world().find("bell")->get<engine::AudioSource>()->isPlaying());
  EXPECT_FALSE(bubble.alive());
  EXPECT_FALSE(customer.alive());
  EXPECT_TRUE(manager().OrderList.empty());
  EXPECT_FALSE(manager().orderAtStations.alive());
}

// With two orders open, each countdown abandons its own order and nothing of the other one.
TEST_F(OrderCountdown, AWaitingIceCreamsCountdownTakesOnlyItsOwnOrderWhileAnotherIsAtTheStations) {
  std::vector<engine::GameObject*> seated = seatCustomers(2);
  engine::ObjectRef first = seated[0], second = seated[1];
  takeOrder(first, {1, 1, 1, 1});
  engine::ObjectRef iceCream = handOver({1, 1, 1, 1});
  takeOrder(second, {2, 2, 1, 2});
  ASSERT_EQ(manager().OrderList, (std::vector<engine::ObjectRef>{first, second}));

  runOutCountdownOf(countdownOf(first));

  EXPECT_FALSE(first.alive());
  EXPECT_FALSE(iceCream.alive());
  EXPECT_TRUE(second.alive());
  EXPECT_EQ(manager().OrderList, std::vector<engine::ObjectRef>{second});
  EXPECT_TRUE(manager().OrderDeliverList.empty());
  EXPECT_FALSE(GameManager::Instance(engine).p1) << "no ice cream waits any more";
  // The order being made keeps its station, its view and its bubble.
  EXPECT_TRUE(creamStation().activeSelf());
  EXPECT_FALSE(customerCameraIsMain());
  EXPECT_EQ(manager().orderAtStations, second);
  EXPECT_TRUE(second->get<CustomerHandling>()->myPopUp.alive());
}

TEST_F(OrderCountdown, TheOrderAtTheStationsRunningOutLeavesAnOlderWaitingIceCreamAlone) {
  std::vector<engine::GameObject*> seated = seatCustomers(2);
  engine::ObjectRef first = seated[0], second = seated[1];
  takeOrder(first, {1, 1, 1, 1});
  engine::ObjectRef iceCream = handOver({1, 1, 1, 1});
  takeOrder(second, {2, 2, 1, 2});

  runOutCountdownOf(countdownOf(second));

  EXPECT_TRUE(first.alive());
  EXPECT_TRUE(iceCream.alive());
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(manager().OrderList, std::vector<engine::ObjectRef>{first});
  EXPECT_EQ(manager().OrderDeliverList, std::vector<engine::ObjectRef>{iceCream});
  EXPECT_TRUE(GameManager::Instance(engine).p1) << "the first ice cream still waits";
  EXPECT_FALSE(creamStation().activeSelf());
  EXPECT_TRUE(customerCameraIsMain());
}

TEST_F(OrderCountdown, AnEatingCustomerIsNotTakenByAnotherOrdersCountdown) {
  std::vector<engine::GameObject*> seated = seatCustomers(2);
  engine::ObjectRef first = seated[0], second = seated[1];
  takeOrder(first, {1, 1, 1, 1});
  engine::ObjectRef firstIceCream = handOver({1, 1, 1, 1});
  tapIceCream(firstIceCream);
  ASSERT_EQ(manager().StopedAnimsList, std::vector<engine::ObjectRef>{first});
  takeOrder(second, {2, 2, 1, 2});
  engine::ObjectRef secondIceCream = handOver({2, 2, 1, 2});

  runOutCountdownOf(countdownOf(second));

  EXPECT_TRUE(first.alive());
  EXPECT_TRUE(firstIceCream.alive()) << "the ice cream in the eating customer's hand stays";
  EXPECT_FALSE(secondIceCream.alive());
  EXPECT_EQ(manager().OrderList, std::vector<engine::ObjectRef>{first});
  EXPECT_EQ(manager().OrderDeliverList, std::vector<engine::ObjectRef>{firstIceCream});
  EXPECT_EQ(manager().StopedAnimsList, std::vector<engine::ObjectRef>{first});
  EXPECT_FALSE(GameManager::Instance(engine).p1);
}

TEST_F(OrderCountdown, ABarRunningOutWithNoOrderListedOnlyClosesTheStationsAndDropsTheBubble) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  manager().OrderList.clear();
  engine::ObjectRef bubble = customer.get<CustomerHandling>()->myPopUp;
  runOutCountdownOf(countdownOf(customer));
  EXPECT_FALSE(bubble.alive());
  EXPECT_FALSE(creamStation().activeSelf());
  EXPECT_TRUE(customerCameraIsMain());
}

}  // namespace
}  // namespace game::testing
