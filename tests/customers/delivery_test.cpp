/*
 * Plays whole deliveries through the customer scene and checks the pay, the customer, the view and
 * the manager's lists afterwards. A test seats customers, takes an order by tapping one, hands
 * over an ice cream and taps that. The order must be taken before the hand-over, because handOver
 * places the ice cream for whichever customer manager().orderAtStations names at that moment.
 * Coins and the waiting flag p1 live in the shared GameManager, while OrderList, OrderDeliverList
 * and StopedAnimsList tie customers to their ice creams until the stain is wiped away.
 */
#include "customer_test_scene.h"
#include "platform/anim/animator.h"
#include "platform/ui/text.h"
#include "presentation/award_pop.h"
#include "state/coins_management.h"
#include "state/settings_keys.h"

namespace game::testing {
namespace {

using Delivery = CustomerSceneTest;

// The hand the figure holds things in: the right one ("HandR").
engine::GameObject* handOf(engine::GameObject& customer) {
  // A missing hand compares as an empty name, so the check fails without dereferencing null,
  // though the caller still receives the null pointer.
  engine::GameObject* hand = customer.get<CustomerController>()->rightHand.get();
  EXPECT_EQ(hand ? hand->name() : "", "HandR");
  return hand;
}

// One order, the ice cream made for it and the expected pay. The kinds are listed as cone, layer,
// topping, chunk, and the award is written out by hand so that the test does not repeat the
// calculation it checks.
struct AwardCase {
  const char* name;
  OrderKinds ordered;
  OrderKinds made;
  int award;
};

class DeliveryAward : public CustomerSceneTest, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(DeliveryAward, PaysThreeCoinsForEveryAttributeOfTheIceCreamThatMatchesTheOrder) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  // Starting above zero separates the balance from the award: a full match must give 112 in Coins
  // but 12 in total_coin.
  GameManager::Instance(engine).Coins = 100;  // a balance from earlier runs
  takeOrder(customer, GetParam().ordered);
  engine::GameObject& iceCream = handOver(GetParam().made);
  tapIceCream(iceCream);

  const GameManager& gm = GameManager::Instance(engine);
  int award = GetParam().award;
  EXPECT_EQ(gm.Coins, 100 + award);
  EXPECT_EQ(gm.total_coin, award);
  EXPECT_EQ(gm.Manager_GainedCoins, 0);
  EXPECT_EQ(coinsStored(), 100 + award) << "stored at once, not at the end of the level";
  auto* label = manager().Con->get<CoinsManagement>()->CoinsTotal.get();
  EXPECT_EQ(label->text, std::to_string(100 + award));
  EXPECT_TRUE(log.contains("delivered " + customer.name() + " award=" + std::to_string(award)));
  // The pay pops up under the balance; a delivery that paid nothing shows nothing.
  auto* awardPop = manager().Con->get<AwardPop>();
  ASSERT_NE(awardPop, nullptr);
  engine::GameObject* pop = &awardPop->label->gameObject();
  EXPECT_EQ(pop->activeSelf(), award > 0);
  if (award > 0) {
    EXPECT_EQ(pop->get<engine::Text>()->text, "+" + std::to_string(award));
  }
  // The sum alone cannot tell which attributes matched, since any two pay 6. Each match writes its
  // own log line, so these checks also catch a line that is missing or one too many.
  const OrderKinds& o = GetParam().ordered;
  const OrderKinds& m = GetParam().made;
  EXPECT_EQ(log.contains("coneadds"), o.cone == m.cone);
  EXPECT_EQ(log.contains("layeradds"), o.layer == m.layer);
  EXPECT_EQ(log.contains("topingadds"), o.topping == m.topping);
  EXPECT_EQ(log.contains("Chunkadds"), o.chunk == m.chunk);
}

// In LayerAndTopping, {4, 3, 2, 1} against {1, 3, 2, 2} agrees in the second and third kinds,
// giving 2 x 3 = 6. The case names become part of the test names, so they may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Matches, DeliveryAward,
                         ::testing::Values(AwardCase{"All", {1, 2, 1, 2}, {1, 2, 1, 2}, 12},
                                           AwardCase{"None", {1, 2, 1, 2}, {2, 1, 3, 1}, 0},
                                           AwardCase{"ConeOnly", {4, 3, 2, 1}, {4, 1, 1, 2}, 3},
                                           AwardCase{"LayerAndTopping", {4, 3, 2, 1}, {1, 3, 2, 2}, 6},
                                           AwardCase{"AllButChunk", {6, 6, 6, 6}, {6, 6, 6, 5}, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Delivery, TheIceCreamGoesIntoTheCustomersHandAndTheCustomerStartsEating) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  engine::GameObject& iceCream = handOver({1, 1, 1, 1});
  // Held as an ObjectRef because the delivery destroys the bubble, and alive() can still be asked
  // afterwards.
  engine::ObjectRef bubble = customer.get<CustomerHandling>()->myPopUp;
  ASSERT_EQ(customer.child(3), bubble.get()) << "the bubble is back as the last child";
  tapIceCream(iceCream);

  EXPECT_EQ(iceCream.parent(), handOf(customer));
  EXPECT_EQ(iceCream.localPosition(), (engine::Vec3{0, 0, 0}));
  // With its collider off, the ice cream in the hand no longer takes taps.
  EXPECT_FALSE(iceCream.get<engine::PolygonCollider2D>()->enabled());
  EXPECT_EQ(customer.get<engine::Animator>()->currentState(), "eatinganim");
  EXPECT_FALSE(bubble.alive()) << "the bubble goes with its countdown";
  EXPECT_EQ(manager().StopedAnimsList, std::vector<engine::ObjectRef>{customer});
  EXPECT_FALSE(GameManager::Instance(engine).p1);
  EXPECT_TRUE(engine.world().find("greet9")->get<engine::AudioSource>()->isPlaying());
  // handOver switched the panning off, so finding it on shows that the delivery restored it.
  EXPECT_TRUE(camera().get<CamerMovement>()->enabled());
  step(2);
  EXPECT_NEAR(camera().position().x, customer.position().x, 1e-3f) << "the view jumps to the customer";
}

TEST_F(Delivery, AFingerRestingOnTheIceCreamForAFewFramesStillShowsTheCustomerEating) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  engine::GameObject& iceCream = handOver({1, 1, 1, 1});
  // As the hand-over leaves it: the view at the pick-up plate, no panning while the ice cream waits.
  camera().setPosition({CamerMovement::kRightLimit, 0, CamerMovement::kCameraZ});
  camera().get<CamerMovement>()->setEnabled(false);
  step();
  engine::Vec2 at = iceCream.get<engine::PolygonCollider2D>()->worldBounds().centre();
  // The screen point is worked out once, before the delivery moves the view. The finger then rests
  // at the same place on the glass while the world shifts beneath it, which must not be taken for
  // a pan.
  engine::Vec3 s = engine.mainCamera()->worldToScreen({at.x, at.y, 0});
  engine.input().feedPointerDown({s.x, s.y});
  step(6);  // a real tap lasts about a tenth of a second
  engine.input().feedPointerUp({s.x, s.y});
  step(2);
  EXPECT_EQ(iceCream.parent(), handOf(customer));
  EXPECT_NEAR(camera().position().x, customer.position().x, 0.05f) << "the view stays with the customer";
}

TEST_F(Delivery, ASecondTapOnADeliveredIceCreamDoesNothing) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  engine::GameObject& iceCream = handOver({1, 1, 1, 1});
  // Read before the first tap, because the delivery moves the ice cream into the hand. tapWorld
  // converts the point again for the second tap, so the moved view does not shift it.
  engine::Vec2 at = iceCream.get<engine::PolygonCollider2D>()->worldBounds().centre();
  tapWorld(at);
  int coins = GameManager::Instance(engine).Coins;
  tapWorld(at);
  EXPECT_EQ(GameManager::Instance(engine).Coins, coins);
  EXPECT_EQ(manager().StopedAnimsList.size(), 1u);
}

TEST_F(Delivery, PaysTheReceivingCustomersOwnOrderNotTheOneTakenLast) {
  std::vector<engine::GameObject*> seated = seatCustomers(2);
  takeOrder(seated[0], {1, 2, 1, 2});
  engine::GameObject& first = handOver({1, 2, 1, 2});
  first.setPosition({15.0f, -0.64f, 0});
  takeOrder(seated[1], {3, 1, 1, 1});  // now the record holds this order and its choices
  GameManager::Instance(engine).ConeItemSelectionForEnd = 3;
  handOver({3, 1, 1, 1});
  tapIceCream(first);
  // Checked against the later order {3, 1, 1, 1}, this ice cream would match in the topping alone
  // and pay 3. The full 12 shows that the order is looked up through the receiving customer.
  EXPECT_EQ(GameManager::Instance(engine).total_coin, 12);
}

TEST_F(Delivery, IceCreamsDeliveredOutOfOrderEachGoToTheirOwnCustomer) {
  std::vector<engine::GameObject*> seated = seatCustomers(2);
  engine::GameObject &a = *seated[0], &b = *seated[1];
  takeOrder(a, {1, 1, 1, 1});
  engine::GameObject& forA = handOver({1, 1, 1, 1});
  forA.setPosition({15.0f, -0.64f, 0});  // moved aside so that one tap hits one ice cream
  takeOrder(b, {2, 2, 1, 2});
  engine::GameObject& forB = handOver({2, 2, 1, 2});
  ASSERT_EQ(manager().OrderDeliverList, (std::vector<engine::ObjectRef>{forA, forB}));

  // The later ice cream goes first, so a delivery that simply took the front of the list would
  // pick the wrong customer.
  tapIceCream(forB);
  EXPECT_EQ(forB.parent(), handOf(b));
  EXPECT_EQ(forA.parent(), scene.customerArea.get()) << "still waiting";
  EXPECT_TRUE(GameManager::Instance(engine).p1) << "an ice cream still waits";
  EXPECT_EQ(GameManager::Instance(engine).total_coin, 12);

  // The first delivery took the view to its customer, so it is brought back to the pick-up plate
  // for the second tap.
  camera().setPosition({14.36f, 0, -10});
  step();
  tapIceCream(forA);
  EXPECT_EQ(forA.parent(), handOf(a));
  EXPECT_FALSE(GameManager::Instance(engine).p1);
  EXPECT_EQ(GameManager::Instance(engine).total_coin, 24);
  // This list follows the order of delivery, b before a, while the two below keep the order in
  // which the ice creams were ordered and handed over. Delivering removes nothing from those two.
  EXPECT_EQ(manager().StopedAnimsList, (std::vector<engine::ObjectRef>{b, a}));
  // The lists stay aligned: each entry of OrderDeliverList is its customer's ice cream.
  EXPECT_EQ(manager().OrderList, (std::vector<engine::ObjectRef>{a, b}));
  EXPECT_EQ(manager().OrderDeliverList, (std::vector<engine::ObjectRef>{forA, forB}));
}

TEST_F(Delivery, TwoIceCreamsUnderOneTapAreBothDeliveredEachAgainstItsOwnOrder) {
  std::vector<engine::GameObject*> seated = seatCustomers(2);
  takeOrder(*seated[0], {1, 1, 1, 1});
  handOver({1, 1, 1, 1});
  takeOrder(*seated[1], {2, 2, 1, 2});
  engine::GameObject& second = handOver({2, 1, 1, 1});  // cone and topping match
  // Neither ice cream was moved aside, so both lie at the pick-up plate and the one tap reaches
  // both.
  tapIceCream(second);
  EXPECT_EQ(manager().StopedAnimsList.size(), 2u);
  // Were both checked against the second order, the first would match in its topping only and the
  // total would be 3 + 6 = 9 instead of 18.
  EXPECT_EQ(GameManager::Instance(engine).total_coin, 12 + 6);
}

TEST_F(Delivery, IsAcceptedWhileTheGameIsPaused) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  engine::GameObject& iceCream = handOver({1, 1, 1, 1});
  // Scaled time stops but frames are still stepped, so input is still handled.
  engine.clock().setTimeScale(0);
  step();
  tapIceCream(iceCream);
  EXPECT_EQ(manager().StopedAnimsList.size(), 1u);
}

TEST_F(Delivery, ACustomerWhoIsNotActiveGetsNothingButTheCoinsArePaid) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  engine::GameObject& iceCream = handOver({1, 1, 1, 1});
  customer.setActive(false);
  // Set off explicitly so that the check after the tap can only pass if the delivery turned it on,
  // even with no active customer to serve.
  camera().get<CamerMovement>()->setEnabled(false);
  tapIceCream(iceCream);
  EXPECT_TRUE(manager().StopedAnimsList.empty());
  EXPECT_NE(iceCream.parent(), handOf(customer));
  EXPECT_TRUE(camera().get<CamerMovement>()->enabled());
  EXPECT_EQ(GameManager::Instance(engine).total_coin, 12);
}

TEST_F(Delivery, ATapBesideTheIceCreamChangesNothing) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  takeOrder(customer, {1, 1, 1, 1});
  handOver({1, 1, 1, 1});
  tapWorld({12.5f, 1.5f});
  EXPECT_TRUE(manager().StopedAnimsList.empty());
  // The flag stays set for as long as an ice cream waits to be delivered.
  EXPECT_TRUE(GameManager::Instance(engine).p1);
}

TEST_F(Delivery, TheFirstDeliveryOfAFirstRunStoresItsAwardAsTheBalance) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  // No balance has been stored yet, so the label starts at zero and the 12 stored later is the
  // award alone.
  EXPECT_EQ(manager().Con->get<CoinsManagement>()->CoinsTotal->text, "0");
  takeOrder(customer, {1, 1, 1, 1});
  tapIceCream(handOver({1, 1, 1, 1}));
  EXPECT_EQ(coinsStored(), 12);
}

TEST_F(Delivery, ABalanceAtTheCapStaysThereAndNeverOverflows) {
  engine::GameObject& customer = *seatCustomers(1)[0];
  // Five below the cap, an award of 12 would go 7 over. The balance must stop at kMaxCoins both in
  // memory and in the settings.
  GameManager::Instance(engine).Coins = kMaxCoins - 5;
  takeOrder(customer, {1, 1, 1, 1});
  tapIceCream(handOver({1, 1, 1, 1}));
  EXPECT_EQ(GameManager::Instance(engine).Coins, kMaxCoins);
  EXPECT_EQ(coinsStored(), kMaxCoins);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

using AfterEating = CustomerSceneTest;

TEST_F(AfterEating, TheCustomerLeavesAStainAndATowelAndWipingItFreesTheSeat) {
  // An ObjectRef, since wiping destroys the customer and the loop below has to notice it. The seat
  // is fetched now for the same reason: it cannot be reached through the customer later.
  engine::ObjectRef customer = seatCustomers(1)[0];
  engine::GameObject* seat = customer->parent();
  takeOrder(customer, {1, 1, 1, 1});
  tapIceCream(handOver({1, 1, 1, 1}));
  runFor(5);  // eating, then the happy bounce

  ASSERT_TRUE(customer.alive());
  // The customer is only hidden at this point. It stays alive, still holding its seat, until the
  // stain is gone.
  EXPECT_FALSE(customer->activeSelf());
  engine::GameObject* towel = engine.world().findWithTag("towel");
  ASSERT_NE(towel, nullptr);
  engine::Vec3 spot = towel->position();
  EXPECT_NEAR(spot.y, -0.78f, 0.05f) << "on the counter in front of the seat";

  // Back and forth over the stain until it is gone.
  for (int pass = 0; pass < 12 && customer.alive(); ++pass) {
    towel->setPosition({spot.x + 3, spot.y, 0});
    step(2);
    // The customer can go halfway through a pass, and the towel is not touched after that. With at
    // most 12 passes, a stain that never clears ends in a failed check below, not an endless loop.
    if (!customer.alive()) break;
    towel->setPosition(spot);
    step(2);
  }
  EXPECT_FALSE(customer.alive());
  // The three lists must lose the customer together, or the entries left behind would no longer
  // line up.
  EXPECT_TRUE(manager().OrderList.empty());
  EXPECT_TRUE(manager().OrderDeliverList.empty());
  EXPECT_TRUE(manager().StopedAnimsList.empty());
  EXPECT_EQ(seat->childCount(), 0) << "the seat is free for the next customer";
  EXPECT_TRUE(log.contains("shakaklask"));
}

}  // namespace
}  // namespace game::testing
