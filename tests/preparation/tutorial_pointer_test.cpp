#include <gtest/gtest.h>

#include "preparation/station_test_scene.h"

namespace game::testing {
namespace {

class TutorialPointer : public StationSceneTest {
 protected:
  bool shown() { return pointerShown(engine, kTutorialPointer); }
  bool at(engine::GameObject* target) {
    return target && samePlace(pointerAt(kTutorialPointer), target->position());
  }
  engine::GameObject* next() { return find("NextCreamSelectionScene"); }
};

TEST_F(TutorialPointer, LeadsThroughEveryStepOfTheFirstOrderOnLevelOne) {
  build(1);
  takeOrder({2, 2, 1, 2});
  CreamSelection& station = cream();
  EXPECT_TRUE(shown());
  EXPECT_TRUE(at(orderCardSlot(station.Grid, OrderSlot::Cream)));  // the ordered cream on the card
  runFor(1.1f);
  EXPECT_TRUE(at(station.LayerButtons[2].get()));  // the ordered layer's button
  tap(*station.LayerButtons[2].get());
  runFor(2.6f);
  EXPECT_TRUE(at(next()));
  tap(*next());
  runFor(1.05f);
  EXPECT_TRUE(at(orderCardSlot(station.Grid, OrderSlot::Chunk)));  // the ordered chunk on the card
  runFor(1.05f);
  EXPECT_TRUE(at(station.ChunkButtons[2].get()));
  tap(*station.ChunkButtons[2].get());
  EXPECT_TRUE(at(next()));
  tap(*next());
  runFor(1.1f);
  EXPECT_TRUE(at(station.OnButtonOfMixing.get()));
  engine::Vec3 onButton = pointerAt(kTutorialPointer);
  tap("OnButton");
  EXPECT_FALSE(shown());
  runFor(5.1f);
  EXPECT_TRUE(shown());  // again where it stood
  EXPECT_TRUE(samePlace(pointerAt(kTutorialPointer), onButton));
  tap("OffButton");
  EXPECT_TRUE(at(next()));
  tap(*next());
  EXPECT_TRUE(at(find("cone1")));  // the first cone, whatever was ordered
  tap("cone2");
  EXPECT_TRUE(at(next()));
  tap(*next());

  // The filling station parks it out of sight until the cone is full.
  EXPECT_TRUE(samePlace(pointerAt(kTutorialPointer), {0, 0, 0}));
  fillCone();
  EXPECT_TRUE(at(orderCardSlot(filling().Grid, OrderSlot::Topping)));  // the ordered topping on the card
  runFor(2.1f);
  EXPECT_TRUE(at(filling().ToppingButtons[1].get()));  // the ordered topping's button
  tap(*filling().ToppingButtons[1].get());
  runFor(1.1f);
  EXPECT_TRUE(at(filling().CompletionButton.get()));
  complete();
  EXPECT_FALSE(shown());
}

TEST_F(TutorialPointer, TheSecondOrderOnLevelOneHidesItAtEntryAndNeverShowsIt) {
  build(1);
  GameManager::Instance(engine).counter = 1;  // one order already taken in this run
  takeOrder({1, 1, 1, 1});
  EXPECT_FALSE(shown());
  makeLayer(1);
  dropChunks(1);
  runFor(1.1f);
  tap("OnButton");
  runFor(5.2f);
  EXPECT_FALSE(shown());
}

TEST_F(TutorialPointer, TheFirstOrderOfARunOnLevelThreeShowsNoPointer) {
  build(3);
  takeOrder({1, 1, 1, 1});
  EXPECT_EQ(GameManager::Instance(engine).counter, 1);
  EXPECT_FALSE(shown());
  makeLayer(1);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace game::testing
