// The stations find the parts they change by name or by what they carry, never by their place
// among their siblings: a builder that adds or reorders a part must not send a picture, a tint or
// the pointer to the wrong object.
#include <gtest/gtest.h>

#include <vector>

#include "preparation/station_test_scene.h"

namespace game::testing {
namespace {

class StationPartsByName : public StationSceneTest {
 protected:
  static void reverseChildren(engine::GameObject* parent) {
    std::vector<engine::GameObject*> children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->setParent(parent, false);
  }
  // Puts a new part of `parent` before all the others.
  engine::GameObject& addPartInFront(engine::GameObject* parent, const std::string& name) {
    std::vector<engine::GameObject*> children = parent->children();
    engine::GameObject& part = engine.world().create(name, parent);
    for (engine::GameObject* c : children) c->setParent(parent, false);
    return part;
  }
  int warningsAbout(std::string_view words) {
    int n = 0;
    for (const auto& line : warnings) n += line.find(words) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> warnings;
};

TEST_F(StationPartsByName, ReorderedCardsPointerAndPictureLibraryStillGetTheRightChanges) {
  engine.log().addSink([this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  build(1);
  reverseChildren(cream().Grid.get());
  reverseChildren(filling().Grid.get());
  engine::GameObject& decoy = addPartInFront(find(std::string(kTutorialPointer)), "Shadow");
  decoy.add<engine::SpriteRenderer>().color = {1, 1, 1, 0};
  addPartInFront(filling().character.get(), "Other");

  takeOrder({2, 3, 1, 4});  // cone, cream, topping, chunk
  EXPECT_EQ(pictureOf(orderCardSlot(cream().Grid, OrderSlot::Cream))->picture, order_art::creamCard(3));
  EXPECT_EQ(pictureOf(orderCardSlot(cream().Grid, OrderSlot::Chunk))->picture, order_art::chunkCard(4));
  EXPECT_EQ(pictureOf(orderCardSlot(cream().Grid, OrderSlot::Cone))->picture, order_art::coneCard(2));
  EXPECT_EQ(pictureOf(orderCardSlot(cream().Grid, OrderSlot::Topping))->picture, order_art::toppingCard(1));
  // The tutorial pointer is shown on its hand; the part in front of it keeps its own tint.
  EXPECT_TRUE(pointerShown(engine, kTutorialPointer));
  EXPECT_FLOAT_EQ(tint(&decoy).a, 0.0f);
  EXPECT_TRUE(
      samePlace(pointerAt(kTutorialPointer), orderCardSlot(cream().Grid, OrderSlot::Cream)->position()));

  GameManager& gm = GameManager::Instance(engine);
  gm.ConeItemSelectionForEnd = 5;
  gm.LayerItemSelectionForEnd = 2;
  gm.ColorOfLayerItemSelectionForEnd = 2;
  fillingGroup().setActive(true);
  filling().PreItems();
  step();
  EXPECT_EQ(pictureOf(filling().ConeBack.get())->picture, order_art::coneBack(5));
  EXPECT_EQ(pictureOf(orderCardSlot(filling().Grid, OrderSlot::Topping))->picture, order_art::toppingCard(1));
  EXPECT_EQ(warningsAbout("PopUp"), 0);
}

}  // namespace
}  // namespace game::testing
