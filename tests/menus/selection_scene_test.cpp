/*
 * Takes the level selection from a first visit to the loaded gameplay scene, checking which levels
 * can be pressed, what a press copies into the game state and which adverts go with the loading. A
 * press starts the loading screen, frames fill its bar, and the gameplay scene then replaces the
 * selection. Longer tests go through that path with a helper and then win, lose or count loads. An
 * unlock is stored as an integer under the button's own name, so one string serves as settings key
 * and as the object to tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/level_curve.h"
#include "level/time_managing.h"
#include "menus/game_scenario.h"
#include "menus/selection_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/game_ids.h"
#include "state/settings_keys.h"

using gametest::GameScenario;

namespace {

class SelectionTest : public GameScenario {
 protected:
  // As after the main menu: the player has answered the privacy panel.
  void openSelection() {
    // A test may open the selection several times; the check keeps later visits from adding
    // further initialise calls to the record.
    if (!ads().initialized()) ads().initialize(true);
    load(game::kLevelSelectionScene);
  }
  // Dereferences the first match without a check, so the selection scene must be loaded when this
  // is called.
  game::SelectionScene& selection() { return *first<game::SelectionScene>(); }
  // Picks a level and lets the loading bar run until the gameplay scene is there.
  void playLevel(int level) {
    // The unlock is stored between two visits because buttons take their state when the scene is
    // opened. A failed ASSERT in here leaves only this helper, and the calling test carries on.
    openSelection();
    settings().setInt(game::levelKey(level), 1);
    openSelection();
    ASSERT_TRUE(tap(game::levelKey(level)));
    // Loading takes about 385 frames, so 600 leaves room while still ending the loop if the scene
    // never changes.
    for (int i = 0; i < 600 && world().currentScene() != game::kGameplayScene; ++i) step();
    ASSERT_EQ(world().currentScene(), game::kGameplayScene) << "level " << level;
    closeAdvert();
  }
};

TEST_F(SelectionTest, FirstVisitUnlocksOnlyTheFirstLevel) {
  openSelection();
  EXPECT_EQ(settings().getInt("Button1"), 1);
  EXPECT_TRUE(pressable("Button1"));
  for (int n = 2; n <= game::kLevelCount; ++n) EXPECT_FALSE(pressable(game::levelKey(n))) << n;
  EXPECT_TRUE(shown("LevelLock"));  // locked tiles show their padlock
}

TEST_F(SelectionTest, PressingALevelCopiesItsTuningAndStartsLoading) {
  openSelection();
  ASSERT_TRUE(tap("Button1"));
  game::LevelTuning tuning = game::levelTuning(1);
  EXPECT_EQ(gm().lv, 1);
  EXPECT_EQ(gm().Manager_timer, tuning.timer);
  EXPECT_EQ(gm().Manager_NumberOfCoins, tuning.NumberOfCoins);
  EXPECT_EQ(gm().Manager_customer, tuning.customer);
  EXPECT_EQ(gm().Manager_NumberOfItems, tuning.NumberOfItems);
  EXPECT_TRUE(selection().loading());
  EXPECT_TRUE(shown("LoadingBackground"));
  EXPECT_TRUE(ads().nativeAdShown());
  EXPECT_FALSE(pressable("Button1"));  // a second press cannot start a second loading
}

TEST_F(SelectionTest, BarFillsInSixPointFourSecondsThenTheGameplaySceneLoads) {
  openSelection();
  ASSERT_TRUE(tap("Button1"));
  int frames = 0;
  // The cap of 1000 frames turns a loading that hangs into a failed count instead of an endless
  // test.
  while (world().currentScene() == game::kLevelSelectionScene && frames < 1000) {
    step();
    ++frames;
  }
  // 9.6 / 1.5 = 6.4 s of growth (384 frames), plus the frame on which the full bar is seen.
  EXPECT_NEAR(frames, 385, 2);
  EXPECT_EQ(world().currentScene(), game::kGameplayScene);
  // The native advert belongs to the loading screen and goes with it, while the interstitial is
  // already up when gameplay begins.
  EXPECT_FALSE(ads().nativeAdShown());
  EXPECT_EQ(ads().interstitialShowing(), 2);
}

TEST_F(SelectionTest, BarGrowsFromItsLeftEnd) {
  openSelection();
  engine::GameObject* bar = selection().FillingBar.get();
  ASSERT_NE(bar, nullptr);
  // Read before the press, while the bar has no width yet, so its centre and its left end are the
  // same point.
  float leftEnd = bar->localPosition().x;
  ASSERT_TRUE(tap("Button1"));
  wait(3);
  // At 1.5 units a second, 3 s give a width of about 4.5. The centre must then lie half that
  // width, times the scale, to the right of the recorded left end.
  float width = selection().barWidth();
  EXPECT_GT(width, 4.0f);
  EXPECT_NEAR(bar->localPosition().x - width * 0.5f * bar->localScale().x, leftEnd, 0.01f);
  // Beneath it, drawn first, an unsliced copy of the fill stands in the same place, short of
  // the round ends but over the borders of their slices.
  engine::GameObject* under = find("FillingBarUnderlay");
  ASSERT_NE(under, nullptr);
  EXPECT_LT(under->siblingIndex(), bar->siblingIndex());
  auto* fill = bar->get<engine::Image>();
  auto* copy = under->get<engine::Image>();
  EXPECT_EQ(copy->sprite.picture, fill->sprite.picture);
  EXPECT_EQ(copy->drawMode, engine::DrawMode::Simple);
  EXPECT_FLOAT_EQ(under->localPosition().x, bar->localPosition().x);
  // Half the difference in width is the gap at either end. It must be above zero but smaller than
  // the left slice, which is the slice's share of the sprite times the sprite's width.
  float fromEnd = (fill->size.x - copy->size.x) * 0.5f;
  EXPECT_GT(fromEnd, 0.0f);
  EXPECT_LT(fromEnd, fill->sprite.sliceLeft * fill->sprite.size.x);
}

TEST_F(SelectionTest, LoadsInTurnShowInterstitialsTwoThreeOneTwo) {
  // Levels alternate 1, 7, 1, 7. Level 1 gets interstitials 2 and 1, level 7 gets 3 and 2, so the
  // choice follows the number of loads and not the level.
  for (int load = 0; load < 4; ++load) playLevel(load % 2 == 0 ? 1 : 7);
  std::vector<std::string> interstitials;
  // Matching at position 0 leaves out refused and close calls, which contain similar words further
  // on.
  for (const std::string& call : ads().calls())
    if (call.rfind("show interstitial", 0) == 0) interstitials.push_back(call);
  EXPECT_EQ(interstitials, (std::vector<std::string>{"show interstitial 2", "show interstitial 3",
                                                     "show interstitial 1", "show interstitial 2"}));
}

// Levels above 3 used to fill the bar and then stay on the loading screen for good.
class EveryLevelLoads : public SelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelLoads, IntoTheGameplaySceneWithItsOwnTuning) {
  int level = GetParam();
  playLevel(level);
  EXPECT_EQ(gm().lv, level);
  EXPECT_EQ(gm().Manager_NumberOfCoins, game::levelTuning(level).NumberOfCoins);
  // Nothing is showing because playLevel closes the advert; the call itself stays in the record.
  // Each parameter runs with a fresh fixture, so its load is the first and gets interstitial 2.
  EXPECT_EQ(ads().interstitialShowing(), 0);
  EXPECT_EQ(adCalls("show interstitial 2"), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelLoads, ::testing::Values(1, 3, 4, 5, 12, 20));

TEST_F(SelectionTest, BackKeyReturnsToTheMenuButNotWhileLoading) {
  openSelection();
  ASSERT_TRUE(tap("Button1"));
  pressKey(engine::Key::Back);
  step();
  EXPECT_EQ(world().currentScene(), game::kLevelSelectionScene);

  // Opening the scene again ends the loading state, which lets the same key work this time.
  openSelection();
  pressKey(engine::Key::Back);
  step();
  EXPECT_EQ(world().currentScene(), game::kMainMenuScene);
}

TEST_F(SelectionTest, ShowsTheStoredCoinBalance) {
  settings().setInt("CoinsTotalAmount", 345);
  openSelection();
  EXPECT_EQ(find("Balance")->get<engine::Text>()->text, "345");
}

TEST_F(SelectionTest, HomeButtonReturnsToTheMenu) {
  openSelection();
  ASSERT_TRUE(tap("HomeButton"));
  step();
  EXPECT_EQ(world().currentScene(), game::kMainMenuScene);
}

TEST_F(SelectionTest, WonLevelUnlocksTheNextButtonOnTheNextVisit) {
  playLevel(2);
  // Reaching the coin target wins the level, so the test need not serve customers.
  gm().total_coin = gm().Manager_NumberOfCoins;
  step(2);
  ASSERT_TRUE(shown("LevelComplete"));
  EXPECT_EQ(settings().getInt("Button3"), 1);
  wait(1.5f);  // the panel comes in after the last reward
  ASSERT_TRUE(tap("NextButton"));
  step(2);
  ASSERT_EQ(world().currentScene(), game::kLevelSelectionScene);
  EXPECT_TRUE(pressable("Button3"));
  // Winning level 2 opens level 3 alone, not the ones after it.
  EXPECT_FALSE(pressable("Button4"));
}

TEST_F(SelectionTest, LostLevelUnlocksNothing) {
  playLevel(1);
  game::TimeManaging* level = first<game::TimeManaging>();
  ASSERT_NE(level, nullptr);
  // Leaves the running level almost no time, so it is lost within the next frames.
  level->timeCount = 0.05f;
  step(2);
  EXPECT_TRUE(shown("LevelFailed"));
  EXPECT_EQ(settings().getInt("Button2"), 0);
  ASSERT_TRUE(tap("FailedHome"));
  step();
  EXPECT_EQ(world().currentScene(), game::kMainMenuScene);
}

}  // namespace
