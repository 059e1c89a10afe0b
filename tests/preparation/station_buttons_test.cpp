/*
 * Checks which kinds each station machine offers on a level, both in the running scene and in the
 * functions that calculate the counts. The scene test walks one order through cream, chunks,
 * mixing and cones, because each row of buttons opens only when its step is reached. The table
 * test needs no scene and compares all four counts for levels 1 to 20.
 */
#include <gtest/gtest.h>

#include <string>

#include "preparation/station_levels.h"
#include "preparation/station_test_scene.h"

namespace game::testing {
namespace {

// What each cream station machine offers on a level, and whether its first buttons pulse.
struct LevelCase {
  int level;
  int layers, chunks, cones;
  // Each flag is checked on one button: layer 1, chunk 2 and cone 2.
  bool layersPulse, chunksPulse, conesPulse;
};

class CreamButtonsByLevel : public StationSceneTest, public ::testing::WithParamInterface<LevelCase> {
 protected:
  // Reads the scale at this instant, so a pulse that has only just begun may not show yet; a
  // button at rest has scale 1.
  bool pulsing(engine::GameObject* button) { return button->localScale().x > 1.0f; }
};

TEST_P(CreamButtonsByLevel, EachMachineOffersTheKindsThatLevelOrders) {
  const LevelCase& c = GetParam();
  build(c.level);
  GameManager::Instance(engine).counter = 5;  // not the tutorial order
  takeOrder({1, 1, 1, 1});
  // All six cone buttons are closed at entry, whatever the level offers later.
  for (int kind = 1; kind <= 6; ++kind)
    EXPECT_FALSE(interactable(find("cone" + std::to_string(kind)))) << kind;

  runFor(1.2f);
  const std::vector<engine::ObjectRef>& layers = cream().LayerButtons;
  EXPECT_EQ(interactableButtons(layers), c.layers);
  EXPECT_EQ(layerButtonsForLevel(c.level), c.layers);
  EXPECT_EQ(pulsing(layers[1].get()), c.layersPulse);
  // Layer 3 must stay still on every level, including level 3, where it first opens.
  EXPECT_FALSE(pulsing(layers[3].get()));
  tap(*layers[1].get());
  runFor(2.6f);
  tap("NextCreamSelectionScene");

  // Covers the cream machine's exit and the chunk machine's arrival.
  runFor(2.2f);
  const std::vector<engine::ObjectRef>& chunks = cream().ChunkButtons;
  EXPECT_EQ(interactableButtons(chunks), c.chunks);
  EXPECT_EQ(chunkButtonsForLevel(c.level), c.chunks);
  EXPECT_EQ(pulsing(chunks[2].get()), c.chunksPulse);
  tap(*chunks[1].get());
  tap("NextCreamSelectionScene");
  mix();

  // Cone buttons are counted by name after mixing; they were all closed at entry, so the ones
  // found open were opened by the steps in between.
  int open = 0;
  for (int kind = 1; kind <= 6; ++kind) open += interactable(find("cone" + std::to_string(kind))) ? 1 : 0;
  EXPECT_EQ(open, c.cones);
  EXPECT_EQ(coneButtonsForLevel(c.level), c.cones);
  // Gives the pulse time to lift the scale above 1 before it is read.
  runFor(0.2f);
  EXPECT_EQ(pulsing(find("cone2")), c.conesPulse);
}

// Levels 2 to 16 in this list each raise one count over the level before: level 6 opens cone 4 and
// level 7 cream layer 4. Level 20 shows that the counts then stay at six.
INSTANTIATE_TEST_SUITE_P(
    Levels, CreamButtonsByLevel,
    ::testing::Values(
        LevelCase{1, 2, 2, 2, true, true, true}, LevelCase{2, 2, 2, 3, true, true, false},
        LevelCase{3, 3, 2, 3, false, true, false}, LevelCase{4, 3, 3, 3, false, false, false},
        LevelCase{6, 3, 3, 4, false, false, false}, LevelCase{7, 4, 3, 4, false, false, false},
        LevelCase{10, 4, 4, 5, false, false, false}, LevelCase{11, 5, 4, 5, false, false, false},
        LevelCase{14, 5, 5, 6, false, false, false}, LevelCase{15, 6, 5, 6, false, false, false},
        LevelCase{16, 6, 6, 6, false, false, false}, LevelCase{20, 6, 6, 6, false, false, false}),
    [](const ::testing::TestParamInfo<LevelCase>& info) {
      return "Level" + std::to_string(info.param.level);
    });

// Every kind an order can ask for on a level has its button open there.
TEST(StationLevels, EveryKindTheLevelOrdersHasAButton) {
  // The highest kind ordered per level: cone, cream layer, chunk, topping.
  struct Highest {
    int cone, layer, chunk, topping;
  };
  // Row 0 is level 1. From level 2 to 17 each level adds one kind, in the turn cone, layer, chunk,
  // topping; after that only level 19 adds one, the sixth topping.
  const Highest orders[20] = {{2, 2, 2, 1}, {3, 2, 2, 1}, {3, 3, 2, 1}, {3, 3, 3, 1}, {3, 3, 3, 2},
                              {4, 3, 3, 2}, {4, 4, 3, 2}, {4, 4, 4, 2}, {4, 4, 4, 3}, {5, 4, 4, 3},
                              {5, 5, 4, 3}, {5, 5, 5, 3}, {5, 5, 5, 4}, {6, 5, 5, 4}, {6, 6, 5, 4},
                              {6, 6, 6, 4}, {6, 6, 6, 5}, {6, 6, 6, 5}, {6, 6, 6, 6}, {6, 6, 6, 6}};
  for (int level = 1; level <= 20; ++level) {
    const Highest& h = orders[level - 1];
    // Equality checks both directions: a kind that is ordered has its button, and no button opens
    // before its kind can be ordered.
    EXPECT_EQ(coneButtonsForLevel(level), h.cone) << "level " << level;
    EXPECT_EQ(layerButtonsForLevel(level), h.layer) << "level " << level;
    EXPECT_EQ(chunkButtonsForLevel(level), h.chunk) << "level " << level;
    EXPECT_EQ(toppingButtonsForLevel(level), h.topping) << "level " << level;
  }
}

}  // namespace
}  // namespace game::testing
