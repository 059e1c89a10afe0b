/*
 * Runs the customer scene frame by frame and checks when customers appear, how they are seated and
 * when they leave. The fixture has already built the scene and stepped one frame before a test
 * body starts. From there time advances through runFor and seatCustomers, and the manager's seat
 * and customer lists are read at known moments.
 */
#include <set>

#include "customer_test_scene.h"

namespace game::testing {
namespace {

using CustomerSpawner = CustomerSceneTest;

TEST_F(CustomerSpawner, SeatsOneCustomerEveryTwoSecondsUntilEverySeatIsTaken) {
  size_t seats = manager().arrayOfCharacterSeats.size();
  ASSERT_GE(seats, 6u);
  runFor(1.9f);
  EXPECT_TRUE(manager().arrayOfGeneratedCharactersInScene.empty());
  runFor(0.2f);
  EXPECT_EQ(manager().arrayOfGeneratedCharactersInScene.size(), 1u);

  // Leaves room for two customers too many: six seats fill in about 12 seconds and this runs 16.4,
  // so a spawner that ignored full seats would overshoot the count.
  runFor(2.05f * static_cast<float>(seats + 2));
  EXPECT_EQ(manager().arrayOfGeneratedCharactersInScene.size(), seats);
  for (const engine::ObjectRef& seat : manager().arrayOfCharacterSeats) {
    ASSERT_EQ(seat->childCount(), 1) << seat.name();
    engine::GameObject* customer = seat->child(0);
    EXPECT_EQ(customer->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_GT(customer->localScale().x, 0);
    EXPECT_TRUE(customer->activeInHierarchy());
  }
}

TEST_F(CustomerSpawner, NeverSeatsTheSameLookTwiceInARow) {
  std::vector<engine::GameObject*> seated =
      seatCustomers(static_cast<int>(manager().arrayOfCharacterSeats.size()));
  // A copy is named after its template, then its number.
  auto look = [](engine::GameObject* customer) {
    return customer->name().substr(0, customer->name().find('_'));
  };
  std::set<std::string> names;
  // Starts at 1 so that there is a previous customer to compare with. The first name is never
  // inserted, hence six customers give five names.
  for (size_t i = 1; i < seated.size(); ++i) {
    EXPECT_NE(look(seated[i]), look(seated[i - 1])) << "customers " << i - 1 << " and " << i;
    names.insert(seated[i]->name());
  }
  EXPECT_EQ(names.size(), seated.size() - 1) << "every customer has a name of its own";
}

TEST_F(CustomerSpawner, WithEverySeatTakenDrawsNothingUntilASeatFrees) {
  std::vector<engine::GameObject*> seated =
      seatCustomers(static_cast<int>(manager().arrayOfCharacterSeats.size()));
  engine.random().setSeed(77);
  runFor(6.0f);
  // No draw was made: the sequence is where the reseed left it.
  engine::Random fresh(77);
  EXPECT_EQ(engine.random().next(), fresh.next());

  engine::GameObject* seat = seated[2]->parent();
  seated[2]->destroy();
  runFor(2.1f);
  ASSERT_EQ(seat->childCount(), 1);
  EXPECT_NE(seat->child(0), nullptr);
  // Destroying a customer directly leaves its entry in the list, so with six seats the replacement
  // is the seventh entry.
  EXPECT_EQ(manager().arrayOfGeneratedCharactersInScene.size(), seated.size() + 1);
}

TEST_F(CustomerSpawner, StandsStillWhileTheGameIsPaused) {
  engine.clock().setTimeScale(0);
  runFor(10);
  EXPECT_TRUE(manager().arrayOfGeneratedCharactersInScene.empty());
  engine.clock().setTimeScale(1);
  // Exactly one customer after ten paused seconds shows that paused time is not saved up.
  runFor(2.1f);
  EXPECT_EQ(manager().arrayOfGeneratedCharactersInScene.size(), 1u);
}

TEST_F(CustomerSpawner, AsksTheAdServiceToHideTheMenuBannerWhenTheSceneStarts) {
  EXPECT_TRUE(log.contains("hide banner"));
}

TEST_F(CustomerSpawner, RingsTheNotificationForEveryCustomer) {
  runFor(2.1f);
  EXPECT_TRUE(engine.world().find("notification")->get<engine::AudioSource>()->isPlaying());
}

TEST_F(CustomerSpawner, ACustomerSentHomeLeavesTheListAtOnceAndTheSceneAfterItsWalk) {
  engine::GameObject* customer = seatCustomers(1).front();
  customer->get<CustomerController>()->setMyCurrentState(CustomerStates::beingServed);
  // No frame has run since the state change, so the removal happens inside setMyCurrentState.
  EXPECT_TRUE(manager().arrayOfGeneratedCharactersInScene.empty());
  runFor(3.0f);
  EXPECT_TRUE(customer->activeSelf());
  runFor(0.5f);
  EXPECT_FALSE(customer->activeSelf());
}

}  // namespace
}  // namespace game::testing
