/*
 * Runs one goal label through a chain of changes to the coins, the target, the language and the
 * label itself, and checks after one frame each time that the right text object shows the right
 * words.
 */
#include "level/goal_label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "language/language.h"
#include "menus/game_scenario.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"

namespace {

class GoalLabelTest : public gametest::GameScenario {};

// The label keeps the words it made while the coins, the target and the language stay; each
// change of one of them, and a label written over or swapped, must show in the next frame.
TEST_F(GoalLabelTest, ShowsTheCoinsAgainstTheTargetAfterEveryChangeOfEither) {
  game::GameManager& gm = game::GameManager::Instance(*engine);
  engine::GameObject& bar = world().create("GoalBar");
  engine::Text& first = bar.add<engine::Text>();
  engine::Text& second = world().create("OtherGoal").add<engine::Text>();
  auto& goal = bar.add<game::GoalLabel>();
  goal.label = &first;
  gm.total_coin = 12;
  gm.Manager_NumberOfCoins = 30;
  step();
  // Nothing changes before this second frame, so the words must also survive a frame in which the
  // label has no reason to make them anew.
  step();
  ASSERT_EQ(first.text, "12 / 30");
  struct Case {
    const char* what;
    std::function<void()> change;
    engine::Text* shows;
    const char* words;
  };
  // The cases build on one another, so their order matters: the 13 coins of the first are still
  // there when the second sets the target to 40, which gives 13 / 40.
  const std::vector<Case> cases = {
      {"a coin earned", [&] { gm.total_coin = 13; }, &first, "13 / 30"},
      {"another target", [&] { gm.Manager_NumberOfCoins = 40; }, &first, "13 / 40"},
      {"many coins", [&] { gm.total_coin = 12500; }, &first, "12,500 / 40"},
      {"German", [&] { ASSERT_TRUE(game::Language::of(*engine).change("de")); }, &first, "12.500 / 40"},
      {"written over", [&] { first.text = "0 / 0"; }, &first, "12.500 / 40"},
      {"English again", [&] { ASSERT_TRUE(game::Language::of(*engine).change("en")); }, &first,
       "12,500 / 40"},
      {"another label", [&] { goal.label = &second; }, &second, "12,500 / 40"},
      {"both at once", [&] { gm.total_coin = 7, gm.Manager_NumberOfCoins = 8; }, &second, "7 / 8"},
      {"nothing", [] {}, &second, "7 / 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A failed ASSERT inside a change leaves only that lambda, so the step and the comparison
    // still run.
    c.change();
    step();
    EXPECT_EQ(c.shows->text, c.words);
  }
}

}  // namespace
