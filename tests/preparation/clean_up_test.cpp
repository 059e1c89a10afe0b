/*
 * Follows a table from the customer's last bite to the wiped stain, and checks the drag and
 * catching behaviour of the same components. finishEating() fires the customer's animation event,
 * which hides the customer and brings out a stain and a towel; wipe() then reports towel entries
 * until the stain is gone and the manager's lists are cleared. Later tests use Drag on a towel and
 * a table top, and collider1 as a catcher that records pieces in GameManager's two slots. Removals
 * show after a step, so tests step before checking that something is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/animator.h"
#include "preparation/collider1.h"
#include "preparation/drag.h"
#include "preparation/ending_of_animation.h"
#include "preparation/station_test_scene.h"

namespace game::testing {
namespace {

// A served customer's table: its stain and the towel that wipes it, made by the customer's
// last eating animation event.
class CleanUp : public StationSceneTest {
 protected:
  void SetUp() override {
    // The scene is built first, because the towel's Drag is given its customer camera further
    // down.
    build(5);
    stainTemplate = &engine.world().createTemplate("Stain");
    stainTemplate->add<engine::SpriteRenderer>().sprite.picture = "art/stain.svg";
    stainTemplate->add<engine::BoxCollider2D>().size = {1.3f, 0.6f};
    towelTemplate = &engine.world().createTemplate("Towel");
    towelTemplate->setTag("towel");
    towelTemplate->add<engine::SpriteRenderer>().sprite.picture = "art/towel.svg";
    towelTemplate->add<engine::BoxCollider2D>().size = {1.0f, 0.7f};
    towelTemplate->get<engine::BoxCollider2D>()->isTrigger = true;
    towelTemplate->add<collider1>();
    towelTemplate->add<Drag>().Cam = scene.customerCamera;
  }

  // A customer who ordered, got the ice cream and ate it: listed in all three lists.
  engine::GameObject& servedCustomer(const std::string& name, float x) {
    // Fills OrderList and OrderDeliverList only; a test that needs the customer to count as eating
    // pushes it into StopedAnimsList itself.
    engine::GameObject& customer = engine.world().create(name);
    customer.setPosition({x, -0.98f, 0});
    engine::GameObject& spot = engine.world().create("StainPoint", &customer);
    // Lies 0.2 above the customer's -0.98, which gives the y of -0.78 expected for stain and
    // towel.
    spot.setLocalPosition({0, 0.2f, 0});
    customer.add<engine::SpriteRenderer>();
    auto& ending = customer.add<EndingOfAnimation>();
    ending.characters = customer;
    ending.stainSpot = spot;
    ending.Stain = stainTemplate;
    ending.Towel = towelTemplate;
    engine::GameObject& iceCream = engine.world().create(name + "IceCream", &customer);
    manager().OrderList.push_back(customer);
    manager().OrderDeliverList.push_back(iceCream);
    return customer;
  }

  // Holds references and not pointers, so a test can still ask whether stain and towel are alive
  // after they were destroyed.
  struct Table {
    engine::ObjectRef stain, towel;
  };
  // The animation event returns nothing, so the new towel is found by scanning the world for the
  // one whose destroableObj is this customer; with two tables open, that match tells their towels
  // apart. The stain is then read from the towel. If no towel matches, both references keep their
  // default value.
  Table finishEating(engine::GameObject& customer) {
    customer.get<EndingOfAnimation>()->DestroyRelevantCharacter();
    Table table;
    for (engine::GameObject* o : engine.world().allObjects()) {
      // The towel template carries the same tag and the same collider1, so templates must not be
      // taken for a towel on a table.
      if (o->isTemplate() || !o->activeInHierarchy()) continue;
      auto* wiper = o->get<collider1>();
      if (o->compareTag("towel") && wiper && wiper->destroableObj == engine::ObjectRef(&customer)) {
        table.towel = o;
        table.stain = wiper->stain;
      }
    }
    return table;
  }
  // Calls the trigger hook directly, without physics, so each round is exactly one entry. The loop
  // ends early once the towel is dead, and the stain is read only while the towel lives.
  void wipe(const Table& table, int times) {
    for (int i = 0; i < times && table.towel.alive(); ++i)
      table.towel->get<collider1>()->onTriggerEnter(*table.stain->get<engine::Collider2D>());
  }

  // The world creates both templates and the fixture only points at them; SetUp must have run
  // before servedCustomer() passes them on.
  engine::GameObject* stainTemplate = nullptr;
  engine::GameObject* towelTemplate = nullptr;
};

TEST_F(CleanUp, TheCustomerGivesWayToAStainAndATowelAtItsSpot) {
  engine::GameObject& customer = servedCustomer("Eater", 3);
  Table table = finishEating(customer);
  ASSERT_TRUE(table.towel.alive());
  ASSERT_TRUE(table.stain.alive());
  EXPECT_TRUE(samePlace(table.stain->position(), {3, -0.78f, 0}));
  EXPECT_TRUE(samePlace(table.towel->position(), {3, -0.78f, 0}));
  // The customer is switched off within the event itself, while the loss of its renderer is
  // checked only after a frame.
  EXPECT_FALSE(customer.activeSelf());
  step();
  EXPECT_EQ(customer.get<engine::SpriteRenderer>(), nullptr);
}

TEST_F(CleanUp, AFullStainFadesInSevenStepsToWhiteAndTheEighthEntryWipesIt) {
  engine::GameObject& customer = servedCustomer("Eater", 3);
  // Being in this list is what lets the last wipe remove the customer and its entries; compare
  // ACustomerNotEatingLeavesTheListsAloneWhenItsStainGoes.
  manager().StopedAnimsList.push_back(customer);
  engine::ObjectRef eater = customer;
  Table table = finishEating(customer);
  // A tint other than white, so that the red of 1 expected below can only come from the wipe.
  setTint(table.stain.get(), {0.4f, 0.3f, 0.2f, 1});
  // Each entry takes 0.15 off the alpha, starting from 1: 1 - 7 * 0.15 = -0.05. The seventh
  // already passes zero, but it is the eighth that removes the stain.
  const float expected[] = {0.85f, 0.70f, 0.55f, 0.40f, 0.25f, 0.10f, -0.05f};
  for (float a : expected) {
    wipe(table, 1);
    engine::Color c = tint(table.stain.get());
    EXPECT_NEAR(c.a, a, 1e-4f);
    EXPECT_EQ(c.r, 1.0f);
  }
  // alive() may still hold for a towel that is to go at the end of the frame, so the pending mark
  // is checked as well.
  EXPECT_TRUE(table.towel.alive() && !table.towel->destroyPending());
  // Cleared here so that the count covers the eighth entry alone.
  log.clear();
  wipe(table, 1);
  EXPECT_EQ(log.count("shakaklask"), 1);
  step();
  EXPECT_FALSE(table.stain.alive());
  EXPECT_FALSE(table.towel.alive());
  EXPECT_FALSE(eater.alive());
  EXPECT_TRUE(manager().OrderList.empty());
  EXPECT_TRUE(manager().OrderDeliverList.empty());
  EXPECT_TRUE(manager().StopedAnimsList.empty());
}

TEST_F(CleanUp, WipingAfterOutOfOrderDeliveriesClearsTheWipedCustomersOwnEntries) {
  engine::GameObject& first = servedCustomer("First", -3);
  engine::GameObject& second = servedCustomer("Second", 3);
  // Kept before the wipe, because removing an entry from the list can shift the positions of the
  // others.
  engine::ObjectRef firstIceCream = manager().OrderDeliverList[0];
  // The second customer got its ice cream first.
  manager().StopedAnimsList.push_back(second);
  // The lists now disagree: Second is at index 1 in OrderList but at index 0 in StopedAnimsList.
  // Using one index for all the lists would remove an entry of First.
  manager().StopedAnimsList.push_back(first);
  engine::ObjectRef wiped = second;
  Table table = finishEating(second);
  wipe(table, 8);
  step();
  EXPECT_FALSE(wiped.alive());
  ASSERT_TRUE(engine::ObjectRef(&first).alive());
  ASSERT_EQ(manager().OrderList.size(), 1u);
  EXPECT_EQ(manager().OrderList[0], engine::ObjectRef(&first));
  ASSERT_EQ(manager().OrderDeliverList.size(), 1u);
  EXPECT_EQ(manager().OrderDeliverList[0], firstIceCream);
  ASSERT_EQ(manager().StopedAnimsList.size(), 1u);
  EXPECT_EQ(manager().StopedAnimsList[0], engine::ObjectRef(&first));
}

TEST_F(CleanUp, ATowelIgnoresEveryStainButItsOwn) {
  engine::GameObject& first = servedCustomer("First", -3);
  engine::GameObject& second = servedCustomer("Second", 3);
  Table mine = finishEating(first);
  Table other = finishEating(second);
  // Ten entries are more than the eight that finish a stain, so counting foreign ones would wipe
  // something.
  for (int i = 0; i < 10; ++i)
    mine.towel->get<collider1>()->onTriggerEnter(*other.stain->get<engine::Collider2D>());
  EXPECT_EQ(tint(other.stain.get()).a, 1.0f);
  EXPECT_TRUE(mine.towel.alive());
}

TEST_F(CleanUp, ACustomerNotEatingLeavesTheListsAloneWhenItsStainGoes) {
  engine::GameObject& customer = servedCustomer("NotListedAsEating", 3);
  Table table = finishEating(customer);
  wipe(table, 8);
  step();
  EXPECT_FALSE(table.stain.alive());
  EXPECT_FALSE(table.towel.alive());
  EXPECT_EQ(manager().OrderList.size(), 1u);
  // Without an entry in StopedAnimsList the customer object stays alive, though its stain and
  // towel are gone.
  EXPECT_TRUE(engine::ObjectRef(&customer).alive());
}

TEST_F(CleanUp, TheHeldTowelSwitchesThePanningOffAndGoesHomeOnRelease) {
  engine::GameObject& customer = servedCustomer("Eater", 0);
  Table table = finishEating(customer);
  step(2);
  engine::GameObject& towel = *table.towel.get();
  engine::Vec3 home = towel.position();
  auto& panning = *customerCamera().get<CamerMovement>();
  engine::Camera& camera = *customerCamera().get<engine::Camera>();
  // Pointer positions are worked out through the camera, so the test depends on no fixed screen
  // numbers.
  engine::Vec3 start = camera.worldToScreen(home);
  engine.input().feedPointerDown({start.x, start.y});
  step();
  // Panning has to be off while the towel is held, or the same pointer movement would also move
  // the camera.
  EXPECT_FALSE(panning.enabled());
  EXPECT_EQ(towel.get<engine::SpriteRenderer>()->sortingOrder, Drag::kHeldSortingOrder);
  engine::Vec3 away = camera.worldToScreen(home + engine::Vec3{1.0f, 0.5f, 0});
  engine.input().feedPointerMove({away.x, away.y});
  step();
  // The towel follows the pointer by the same world distance; 0.02 allows for the way through
  // screen coordinates and back.
  EXPECT_NEAR(towel.position().x, home.x + 1.0f, 0.02f);
  EXPECT_NEAR(towel.position().y, home.y + 0.5f, 0.02f);
  engine.input().feedPointerUp({away.x, away.y});
  step();
  EXPECT_TRUE(samePlace(towel.position(), home));
  EXPECT_EQ(towel.get<engine::SpriteRenderer>()->sortingOrder, Drag::kRestingSortingOrder);
  EXPECT_TRUE(panning.enabled());
}

TEST_F(CleanUp, ATableTopFlipsItsPictureAtEachReleaseAndNeverMoves) {
  engine::GameObject& table = engine.world().create("Table");
  table.setTag("table");
  table.setPosition({1, -1, 0});
  table.add<engine::BoxCollider2D>().size = {1, 1};
  engine::GameObject& top = engine.world().create("Top", &table);
  top.add<engine::SpriteRenderer>();
  auto& drag = table.add<Drag>();
  drag.TableTop = {picture("art/a.svg"), picture("art/b.svg")};
  drag.Top = top;
  step();
  // The hooks are called directly, so no camera or pointer position plays a part.
  drag.onPointerDown();
  drag.onPointerDrag();
  drag.onPointerUp();
  EXPECT_EQ(top.get<engine::SpriteRenderer>()->sprite.picture, "art/b.svg");
  // A release without a press before it flips the picture too, and with two pictures the second
  // flip leads back to the first.
  drag.onPointerUp();
  EXPECT_EQ(top.get<engine::SpriteRenderer>()->sprite.picture, "art/a.svg");
  EXPECT_TRUE(samePlace(table.position(), {1, -1, 0}));
}

// The bowl and the cream layer catch falling pieces and keep the last two in the record.
TEST_F(CleanUp, ACatcherRecordsItsFirstPieceInTheSecondSlotAndAlternatesFromThere) {
  creamGroup().setActive(true);
  step();
  engine::GameObject& bowl = *find("machine");
  auto& catcher = *bowl.get<collider1>();
  std::vector<engine::GameObject*> pieces;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& piece = engine.world().create("Piece" + std::to_string(i));
    piece.setTag("chunks");
    piece.add<engine::BoxCollider2D>();
    piece.add<engine::Rigidbody2D>();
    pieces.push_back(&piece);
  }
  GameManager& gm = GameManager::Instance(engine);
  // The slots are filled in the order 2, 1, 2, so the third piece replaces the first and the
  // record holds the last two.
  catcher.onContactBegin(*pieces[0]->get<engine::Collider2D>());
  EXPECT_EQ(gm.temporaryObject2, engine::ObjectRef(pieces[0]));
  catcher.onContactBegin(*pieces[1]->get<engine::Collider2D>());
  EXPECT_EQ(gm.temporaryObject, engine::ObjectRef(pieces[1]));
  catcher.onContactBegin(*pieces[2]->get<engine::Collider2D>());
  EXPECT_EQ(gm.temporaryObject2, engine::ObjectRef(pieces[2]));
  // In the bowl a piece keeps its parent and its body.
  EXPECT_EQ(pieces[0]->parent(), nullptr);
  EXPECT_NE(pieces[0]->get<engine::Rigidbody2D>(), nullptr);

  // Without the "chunks" tag a contact is not counted, so caught() stays at 3, but it still writes
  // one "machine" line to the log.
  engine::GameObject& other = engine.world().create("Spoon");
  other.add<engine::BoxCollider2D>();
  log.clear();
  catcher.onContactBegin(*other.get<engine::Collider2D>());
  EXPECT_EQ(catcher.caught(), 3);
  EXPECT_EQ(log.count("machine"), 1);
}

TEST_F(CleanUp, ThePieceThatTouchesTheCreamSticksInIt) {
  fillingGroup().setActive(true);
  step();
  engine::GameObject& cream = *filling().LayerInCone.get();
  engine::GameObject& piece = engine.world().create("Cherry");
  piece.setTag("chunks");
  piece.setPosition({26.2f, 0.6f, 0});
  piece.add<engine::BoxCollider2D>();
  piece.add<engine::Rigidbody2D>();
  cream.get<collider1>()->onContactBegin(*piece.get<engine::Collider2D>());
  // The lost body is checked after a frame, as with the other removals.
  step();
  EXPECT_EQ(piece.parent(), &cream);
  EXPECT_EQ(piece.get<engine::Rigidbody2D>(), nullptr);
  // The piece becomes a child of the cream yet keeps its place in the world, so its local position
  // must have been adjusted.
  EXPECT_TRUE(samePlace(piece.position(), {26.2f, 0.6f, 0}));
  EXPECT_EQ(GameManager::Instance(engine).temporaryObject2, engine::ObjectRef(&piece));
}

}  // namespace
}  // namespace game::testing
