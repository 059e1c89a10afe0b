/*
 * Seats customers, takes their orders and checks what the countdown in the bubble does while it
 * drains and when it runs out. A test sets the bar's height by hand or lets runOutCountdownOf
 * finish it, then reads the manager's lists, the stations, the main camera and the ObjectRefs,
 * which tell whether an object still lives. With two customers seated, the checks ask whether one
 * order's end leaves the other order whole. The later tests cover how the customer looks as time
 * shrinks, and the cloud and the note that follow a lost order.
 */
#include "customer_test_scene.h"

#include <string>

#include "customers/angry_leave.h"
#include "platform/ui/text.h"

namespace game::testing {
namespace {

using OrderCountdown = CustomerSceneTest;

// The height of the filling bar's sprite stands for the time left: tests read it here and write
// the same size.y to jump to a chosen moment.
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
  // Only the difference counts, so whatever the bar lost while the order was being taken stays out
  // of the result.
  float before = barHeight(timer);
  runFor(10);
  // At level 17 ten seconds take 0.04 * 10 = 0.4 off the bar, at level 16 they take 0.5. The
  // tolerance of 0.01 absorbs rounding over many frames but is far below that gap of 0.1, so the
  // wrong rate cannot pass.
  EXPECT_NEAR(before - barHeight(timer), GetParam().perSecond * 10, 0.01f);
}

// Levels 16 and 17 stand on the two sides of the step from 0.05 to 0.04.
INSTANTIATE_TEST_SUITE_P(Levels, CountdownRate,
                         ::testing::Values(RateCase{1, 0.05f}, RateCase{16, 0.05f}, RateCase{17, 0.04f},
                                           RateCase{20, 0.04f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(OrderCountdown, StandsStillWhileTheLevelIsPaused) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  IndTimer& timer = countdownOf(customer);
  // Time stops only after the order is taken, because a tap during a pause takes no order.
  engine.clock().setTimeScale(0);
  float before = barHeight(timer);
  // Below zero the order would time out in a running frame. Outliving five seconds like this shows
  // that the timeout itself is held, not just the shrinking.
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
  // Zero does not end the order yet: this frame still shrinks the bar, which takes it below zero,
  // and the frame after finds it there and drops the order.
  step();
  EXPECT_LT(barHeight(timer), 0);
  EXPECT_EQ(manager().OrderList.size(), 1u);
  step();
  EXPECT_TRUE(manager().OrderList.empty());
}

TEST_F(OrderCountdown, RunningOutAtTheStationsClosesThemAndGivesTheViewBack) {
  // Held as an ObjectRef because the customer is destroyed during the run-out and must still be
  // asked whether it is alive.
  engine::ObjectRef customer = seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  fillingStation().setActive(true);  // the order has moved on to the filling station
  // The bell is started here so that its silence at the end means it was stopped; a bell that
  // never rang would pass as well.
  engine.world().find("bell")->get<engine::AudioSource>()->play();
  // Caught now, while the customer that points to the bubble still exists.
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
  // The checks below mean something only from this start, with the older order waiting and the
  // newer one at the stations, so the test stops here if it was not reached.
  ASSERT_EQ(manager().OrderList, (std::vector<engine::ObjectRef>{first, second}));

  runOutCountdownOf(countdownOf(first));

  EXPECT_FALSE(first.alive());
  EXPECT_FALSE(iceCream.alive());
  EXPECT_TRUE(second.alive());
  EXPECT_EQ(manager().OrderList, std::vector<engine::ObjectRef>{second});
  // The second order has no ice cream yet, so once the first entry goes the list is empty, with no
  // placeholder left behind.
  EXPECT_TRUE(manager().OrderDeliverList.empty());
  EXPECT_FALSE(GameManager::Instance(engine).p1) << "no ice cream waits any more";
  // The order being made keeps its station, its view and its bubble.
  EXPECT_TRUE(creamStation().activeSelf());
  EXPECT_FALSE(customerCameraIsMain());
  EXPECT_EQ(manager().orderAtStations, second);
  EXPECT_TRUE(second->get<CustomerHandling>()->myPopUp.alive());
}

// The reverse of the test above: the order to drop is the second entry, so a countdown that simply
// took the front of each list would fail here.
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
  // The tap serves the ice cream. The customer now eats and joins StopedAnimsList, but keeps its
  // entries in the other two lists, where another order's removal could hit them.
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
  // Emptied by hand while the countdown runs, so the run-out finds no order to abandon and still
  // has to tidy up the view.
  manager().OrderList.clear();
  engine::ObjectRef bubble = customer.get<CustomerHandling>()->myPopUp;
  runOutCountdownOf(countdownOf(customer));
  EXPECT_FALSE(bubble.alive());
  EXPECT_FALSE(creamStation().activeSelf());
  EXPECT_TRUE(customerCameraIsMain());
}

}  // namespace

// The waiting customer's look as the countdown drains: green, amber, red; calm, then cross.
struct LookCase {
  float left;  // share of the bar
  // A row with neither green nor red means amber. The cross face goes its own way: at 0.3 the bar
  // is still amber but the face is already cross.
  bool green, red, cross;
};

class ImpatienceLook : public CustomerSceneTest, public ::testing::WithParamInterface<LookCase> {};

// Searches depth first, so the face may sit at any level below the root. The root's own name is
// not looked at, and null means no descendant is called Face.
engine::GameObject* faceOf(engine::GameObject& root) {
  for (engine::GameObject* child : root.children()) {
    if (child->name() == "Face") return child;
    if (engine::GameObject* found = faceOf(*child)) return found;
  }
  return nullptr;
}

TEST_P(ImpatienceLook, FollowsTheTimeLeft) {
  const LookCase& c = GetParam();
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  IndTimer& timer = countdownOf(customer);
  auto* bar = timer.FillingBar->get<engine::SpriteRenderer>();
  float full = bar->size.y;
  step();
  bar->size.y = full * c.left;
  // The look is worked out in a frame, and that frame also drains a little, so a share placed
  // exactly on a limit would land just below it.
  step();
  engine::Color colour = bar->color;
  // Each colour test is compared with the expectation, so a colour that fits when it should not
  // fails too. An amber of r 1.0 and g 0.7 meets neither: its green is not above 0.75 and not
  // below 0.55.
  EXPECT_EQ(colour.g > 0.75f && colour.r < 0.5f, c.green) << c.left;
  EXPECT_EQ(colour.r > 0.95f && colour.g < 0.55f, c.red) << c.left;
  engine::GameObject* face = faceOf(customer);
  ASSERT_NE(face, nullptr);
  const std::string& picture = face->get<engine::SpriteRenderer>()->sprite.picture;
  EXPECT_EQ(picture.find("_face_cross.svg") != std::string::npos, c.cross) << picture;
}

INSTANTIATE_TEST_SUITE_P(
    Shares, ImpatienceLook,
    ::testing::Values(LookCase{0.95f, true, false, false}, LookCase{0.6f, true, false, false},
                      LookCase{0.4f, false, false, false}, LookCase{0.3f, false, false, true},
                      LookCase{0.12f, false, true, true}, LookCase{0.05f, false, true, true}),
    [](const auto& info) { return "Percent" + std::to_string(int(info.param.left * 100)); });

TEST_F(OrderCountdown, ACustomerWhoRunsOutLeavesAStormCloudThatRisesAndGoes) {
  engine::ObjectRef customer = seatCustomers(1)[0];
  // Copied before the run-out, since the customer is gone when the cloud is compared with its
  // seat.
  engine::Vec3 seat = customer->position();
  takeOrder(customer, {1, 1, 1, 1});
  runOutCountdownOf(countdownOf(customer));
  step();
  engine::GameObject* cloud = engine.world().find("AngryLeave");
  ASSERT_NE(cloud, nullptr);
  EXPECT_NEAR(cloud->position().x, seat.x, 0.01f);
  EXPECT_GT(cloud->position().y, seat.y);
  EXPECT_NE(cloud->get<engine::AudioSource>(), nullptr);
  float startY = cloud->position().y;
  runFor(AngryPuff::kLifeSeconds * 0.5f);
  // Looked up by name again, because a pointer kept from before the wait would dangle once the
  // cloud is gone. The waits add up to one and a half lifetimes: this look falls in the middle,
  // the last one well after the end.
  ASSERT_NE(engine.world().find("AngryLeave"), nullptr);
  EXPECT_GT(engine.world().find("AngryLeave")->position().y, startY);
  runFor(AngryPuff::kLifeSeconds);
  EXPECT_EQ(engine.world().find("AngryLeave"), nullptr);
}

TEST_F(OrderCountdown, TheLeaveNoteShowsOnlyWhenTheOrderWasBeingMade) {
  engine::GameObject& note = engine.world().create("LeaveNotice");
  auto& text = note.add<engine::Text>();
  note.add<LeaveNotice>();
  step();
  EXPECT_FLOAT_EQ(text.color.a, 0);
  std::vector<engine::GameObject*> seated = seatCustomers(2);
  engine::ObjectRef atStations = seated[0];
  engine::ObjectRef waiting = seated[1];
  takeOrder(atStations, {1, 1, 1, 1});
  fillingStation().setActive(true);
  runOutCountdownOf(countdownOf(atStations));
  step();
  EXPECT_GT(text.color.a, 0.9f);
  runFor(LeaveNotice::kShowSeconds + 0.5f);
  // Back at zero before the second run-out, so any alpha seen after that one can only come from
  // it.
  EXPECT_FLOAT_EQ(text.color.a, 0);

  takeOrder(waiting, {1, 1, 1, 1});
  // Handed over: the ice cream waits at the counter, the stations are closed.
  creamStation().setActive(false);
  // Both signs of an order being made are now gone, the open station and this reference.
  manager().orderAtStations = {};
  runOutCountdownOf(countdownOf(waiting));
  step();
  EXPECT_FLOAT_EQ(text.color.a, 0) << "an order nobody was making needs no word";
}

}  // namespace game::testing
