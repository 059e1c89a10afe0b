/*
 * Runs the invariant checker against a small world built by hand, so that one rule at a time can
 * be broken. A Stall starts in a state that keeps the rules, a test changes it, and frame() steps
 * the engine once and returns the checker's reports, where an empty list means no breach. Some
 * rules span two checks, so the order and number of frame() calls on the same Stall matter. The
 * parameterised cases each expect exactly one report, which also shows that breaking one rule does
 * not set off another.
 */
#include "app/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "customers/customer_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/storage/settings_store.h"
#include "state/coins_management.h"
#include "state/game_manager.h"
#include "state/settings_keys.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A small customer area made by hand: the spawner on its camera, two seats with a customer each,
// both orders taken and the second one's ice cream waiting, and 30 coins booked and stored.
struct Stall {
  // Declared first and so destroyed last: the raw pointers below refer to objects living in its
  // world and own nothing.
  engine::Engine engine;
  app::InvariantChecker checker;
  game::CustomerManager* manager = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* seats[2] = {};
  engine::GameObject* customers[2] = {};
  engine::GameObject* iceCream = nullptr;

  // Leaves the state ready for a first check but does not run one, so a test can still change
  // anything before the checker looks at it.
  Stall() {
    engine.log().setStderrEnabled(false);
    engine::World& world = engine.world();
    camera = &world.create("CustomerCamera");
    camera->setTag("MainCamera");
    camera->add<engine::Camera>();
    manager = &camera->add<game::CustomerManager>();
    // No templates: the spawner seats nobody of its own during the test.
    manager->timeToCreateCustomer = 1000;
    // Customer i sits on seat i and has entry i in the lists, which is how the breach cases can
    // expect "entry 1" or "seat 1" for customers[1] and seats[1].
    for (int i = 0; i < 2; ++i) {
      seats[i] = &world.create("seat" + std::to_string(i));
      // The seat is passed as the parent; the seat rule counts customers by what a seat holds, not
      // by these lists.
      customers[i] = &world.create("customer" + std::to_string(i), seats[i]);
      manager->arrayOfCharacterSeats.push_back(seats[i]);
      manager->arrayOfGeneratedCharactersInScene.push_back(customers[i]);
      manager->OrderList.push_back(customers[i]);
    }
    iceCream = &world.create("ConeBack");
    // Runs parallel to OrderList and must have the same length: the empty reference at index 0
    // stands for customer0, who has nothing waiting yet.
    manager->OrderDeliverList = {engine::ObjectRef(), iceCream};
    // The coins, the stored balance and the last booking all start at 30. A case that moves only
    // one of the last two therefore produces a mismatch with known numbers.
    game::GameManager::Instance(engine).Coins = 30;
    engine.settings().setInt(game::kBalanceKey, 30);
    checker.noteLogLine("booked balance 30");
    engine.step(kFrame);
  }

  // One frame of the game, then the rules, as random play checks them.
  std::vector<std::string> frame() {
    // The step comes before the check, so a breach is judged on the state the game leaves after
    // its own update, including any tidying it does in that frame.
    engine.step(kFrame);
    return checker.check(engine);
  }
};

// Puts each report on its own line for a failure message; no reports give an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

TEST(Invariants, HoldOnAStallPlayedByTheRules) {
  Stall stall;
  // More than one frame is needed here, since a rule with a frame of grace could not fail on the
  // first check.
  for (int i = 0; i < 3; ++i) {
    std::vector<std::string> breaches = stall.frame();
    EXPECT_TRUE(breaches.empty()) << joined(breaches);
  }
}

TEST(Invariants, AllowADestroyedCustomerInTheListsForTheFrameItWentIn) {
  Stall stall;
  // Taken before the destruction so that the same reference can name the customer to
  // removeOrderOf() afterwards.
  engine::ObjectRef gone = stall.customers[0];
  gone.destroy();
  EXPECT_TRUE(stall.frame().empty());
  // Taken off the lists before the next check: nothing was ever wrong.
  stall.manager->removeOrderOf(gone);
  EXPECT_TRUE(stall.frame().empty());
  // One of the two orders is left. The empty report above also requires OrderDeliverList to have
  // shrunk along with OrderList.
  EXPECT_EQ(stall.manager->OrderList.size(), 1u);
}

TEST(Invariants, HoldForASpawnerSwitchedOffAtTheLevelEndToo) {
  Stall stall;
  // The level end stops the spawner; customers destroyed then must leave the lists as well.
  stall.manager->setEnabled(false);
  for (engine::ObjectRef customer : stall.manager->arrayOfGeneratedCharactersInScene) customer.destroy();
  EXPECT_TRUE(stall.frame().empty());  // one frame is allowed
  // Nothing has taken the customers off the lists in between, so the second check must complain
  // even though the spawner is disabled.
  EXPECT_FALSE(stall.frame().empty());
}

// One way to break a rule. The change is applied to a fresh Stall, and report is a part of the
// expected message, not necessarily its whole text.
struct BreachCase {
  std::string name;
  std::function<void(Stall&)> breakRule;
  int frames;  // frames run after the rule was broken; the last check must report it
  std::string report;
};

class InvariantBreaches : public ::testing::TestWithParam<BreachCase> {};

TEST_P(InvariantBreaches, AreReportedByTheCheckAfterTheFrame) {
  const BreachCase& c = GetParam();
  Stall stall;
  c.breakRule(stall);
  std::vector<std::string> breaches;
  // Each pass overwrites the result, so reports from earlier frames are dropped and frames must be
  // at least 1 for anything to be checked.
  for (int i = 0; i < c.frames; ++i) breaches = stall.frame();
  // Has to be fatal, because breaches[0] below does not exist when nothing was reported.
  ASSERT_EQ(breaches.size(), 1u) << joined(breaches);
  EXPECT_NE(breaches[0].find(c.report), std::string::npos) << breaches[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvariantBreaches,
    ::testing::Values(
        BreachCase{"MisalignedLists",
                   [](Stall& s) { s.manager->OrderDeliverList.push_back(s.engine.world().create("Extra")); },
                   1, "OrderDeliverList has 3 entries but OrderList only 2"},
        BreachCase{"DestroyedCustomerKeptTwoFrames", [](Stall& s) { s.customers[1]->destroy(); }, 2,
                   "OrderList entry 1 still holds a destroyed customer"},
        BreachCase{"DestroyedEaterKeptTwoFrames",
                   [](Stall& s) {
                     // The eater is put on StopedAnimsList alone, so the single report expected
                     // can only come from that list, at index 0.
                     engine::GameObject& eater = s.engine.world().create("eater");
                     s.manager->StopedAnimsList.push_back(eater);
                     eater.destroy();
                   },
                   2, "StopedAnimsList entry 0 still holds a destroyed customer"},
        BreachCase{"NegativeCoins", [](Stall& s) { game::GameManager::Instance(s.engine).Coins = -3; }, 1,
                   "GameManager.Coins is -3, below 0"},
        BreachCase{"StoreBehindTheBookedBalance",
                   [](Stall& s) { s.checker.noteLogLine("booked balance 42"); }, 1,
                   "holds 30 under \"CoinsTotalAmount\" but the last booking was 42 (behind)"},
        BreachCase{"StoreWrittenWithoutABooking",
                   [](Stall& s) { s.engine.settings().setInt(game::kBalanceKey, 45); }, 1,
                   "holds 45 under \"CoinsTotalAmount\" but the last booking was 30 (ahead)"},
        BreachCase{"TwoMainCameras",
                   [](Stall& s) {
                     // Needs both the tag and the Camera component to count as a second main
                     // camera beside the one Stall made.
                     engine::GameObject& station = s.engine.world().create("StationCamera");
                     station.setTag("MainCamera");
                     station.add<engine::Camera>();
                   },
                   1, "2 active cameras are tagged \"MainCamera\": \"CustomerCamera\", \"StationCamera\""},
        BreachCase{"TwoCustomersOnASeat", [](Stall& s) { s.engine.world().create("customer2", s.seats[1]); },
                   1, "seat 1 \"seat1\" holds 2 customers: \"customer1\", \"customer2\""}),
    [](const ::testing::TestParamInfo<BreachCase>& info) { return info.param.name; });

TEST(Invariants, LetAStationCameraTakeOverOnceTheCustomerCameraGivesUpItsTag) {
  Stall stall;
  // Only the state at the next check counts, so the tag may be missing between this line and the
  // one that tags the station camera.
  stall.camera->setTag("Untagged");
  engine::GameObject& station = stall.engine.world().create("StationCamera");
  station.setTag("MainCamera");
  station.add<engine::Camera>();
  EXPECT_TRUE(stall.frame().empty());
  // An inactive camera keeping the tag is no second main camera.
  stall.camera->setTag("MainCamera");
  // Both cameras carry the tag at this point, which leaves the active flag as the only thing that
  // tells them apart.
  stall.camera->setActive(false);
  EXPECT_TRUE(stall.frame().empty());
}

// Needs no engine, as the balance is read from the text alone. The award of 12 is not added to the
// first booking, the second booking replaces it with 24, and "twelve" is no number, so 24 stays.
TEST(Invariants, FollowTheLatestBookingInTheLog) {
  app::InvariantChecker checker;
  checker.noteLogLine("booked balance 12");
  checker.noteLogLine("delivered Girl_3 award=12");
  checker.noteLogLine("booked balance 24");
  checker.noteLogLine("booked balance twelve");
  EXPECT_EQ(checker.bookedBalance(), 24);
}

}  // namespace
