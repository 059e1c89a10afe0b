// The stations find the parts they change by name, by what they carry or through the handles the
// builder gave them, never by their place among their siblings: a builder that adds or reorders a
// part must not send a picture, a tint, a tap or the pointer to the wrong object.
#include <gtest/gtest.h>

#include <vector>

#include "platform/particles/particle_emitter.h"
#include "preparation/station_levels.h"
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

// Every machine, the clock and the pointers' hands in reverse order: the station still opens the
// buttons of the level's kinds, pours, tints the filling machine's window, turns the clock hand
// and makes the order as tapped.
TEST_F(StationPartsByName, ReorderedMachinesClockAndPointerPartsStillWork) {
  engine.log().addSink([this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  build(9);
  GameManager::Instance(engine).counter = 5;
  for (engine::GameObject* parent :
       {cream().CreamMachine.get(), cream().ChunkMachine.get(), cream().Clock.get(),
        cream().ClockHand->parent(), filling().FillingMachine.get(), filling().TopingMachine.get()})
    reverseChildren(parent);
  addPartInFront(filling().OrderCompletion.get(), "Glow");
  addPartInFront(find(std::string(kHintPointer))->childNamed(kPointerTintPart), "Shadow");

  engine::ObjectRef customer = takeOrder({2, 3, 1, 2});
  runFor(1.1f);  // the cream machine comes down
  for (int kind = 1; kind <= CreamSelection::kKinds; ++kind)
    EXPECT_EQ(interactable(cream().LayerButtons[static_cast<size_t>(kind)].get()),
              kind <= layerButtonsForLevel(9))
        << "layer " << kind;
  tap(*cream().LayerButtons[3].get());
  EXPECT_TRUE(cream().PouringCream->get<engine::ParticleEmitter>()->isPlaying());
  runFor(2.6f);
  tap("NextCreamSelectionScene");
  dropChunks(2);
  runFor(1.1f);
  tap("OnButton");
  runFor(cream().mixingSpeed().mixingSeconds * 0.5f);
  EXPECT_NE(cream().ClockHand->localEulerAngles().z, 0.0f) << "the clock hand turns while mixing";
  runFor(cream().mixingSpeed().mixingSeconds * 0.5f + 0.1f);
  tap("OffButton");
  tap("NextCreamSelectionScene");
  chooseCone(2);
  runFor(1.1f);
  const engine::Color cream3 = cream().Coloring[3];
  const engine::Color window = filling().CreamWindow->get<engine::Image>()->color;
  EXPECT_FLOAT_EQ(window.r, cream3.r);
  EXPECT_FLOAT_EQ(window.g, cream3.g);
  EXPECT_FLOAT_EQ(window.b, cream3.b);
  fillCone();
  chooseTopping(1);
  // The hint shows at the completion button, in its own picture, not the part put in front of it.
  ASSERT_TRUE(pointerShown(engine, kHintPointer));
  engine::GameObject* hintHand = find(std::string(kHintPointer))->childNamed(kPointerTintPart);
  EXPECT_FLOAT_EQ(hintHand->childNamed("HandPicture")->get<engine::Image>()->color.a, 1.0f);
  complete();

  int index = manager().indexInOrderList(customer);
  ASSERT_GE(index, 0);
  auto* made = manager().OrderDeliverList[static_cast<size_t>(index)]->get<DeliveredOrder>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ((OrderKinds{made->cone, made->layer, made->topping, made->chunk}), (OrderKinds{2, 3, 1, 2}));
  EXPECT_EQ(warningsAbout("FillingScene"), 0);
}

}  // namespace
}  // namespace game::testing
