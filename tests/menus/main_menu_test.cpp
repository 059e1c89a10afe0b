/*
 * Plays the main menu through taps, key presses and frame steps, then checks which panels show,
 * which settings are stored and which advert calls were recorded. Most tests load the menu and
 * answer the privacy panel first, because that answer initialises the advert service. The stored
 * consent number carries the answer from one visit or start to the next. Recorded advert calls add
 * up within a test, so their expected counts cover the whole test rather than the last action.
 */
#include <gtest/gtest.h>

#include "menus/game_scenario.h"
#include "menus/main_menu.h"
#include "menus/store_page.h"
#include "platform/app_services/app_services.h"
#include "state/game_ids.h"
#include "state/settings_keys.h"
#include "support/run_game.h"

using gametest::GameScenario;

namespace {

class MainMenuTest : public GameScenario {
 protected:
  void openMenu() { load(game::kMainMenuScene); }
  // Gives 0 while no answer is stored, so 0 is kept apart from both the given and the refused
  // value.
  int consent() { return settings().getInt(game::kConsentKey); }
};

TEST_F(MainMenuTest, FirstStartAsksForConsentAndCallsNoAdvertBeforeTheAnswer) {
  openMenu();
  // Two seconds of frames give a delayed advert call time to appear; a check right after loading
  // would miss it.
  wait(2);
  EXPECT_TRUE(shown("PolicyPanel"));
  EXPECT_TRUE(ads().calls().empty());
  EXPECT_FALSE(ads().initialized());
  EXPECT_EQ(consent(), 0);
}

TEST_F(MainMenuTest, AcceptingStartsPersonalisedAdvertsWithOneBannerAndIsNotAskedAgain) {
  openMenu();
  ASSERT_TRUE(tap("AcceptButton"));
  EXPECT_FALSE(shown("PolicyPanel"));
  EXPECT_EQ(consent(), game::kConsentGiven);
  EXPECT_TRUE(ads().initialized());
  EXPECT_TRUE(ads().consent());
  EXPECT_EQ(adCalls("create banner view"), 1);
  EXPECT_TRUE(ads().bannerShown());
  EXPECT_FALSE(game::MainMenu::cab(*engine).empty());

  // The counts of 2 below cover both visits: one initialisation and one banner for each. "true"
  // stays at 1, as the stored answer is used without another tap.
  openMenu();  // the next visit of the menu
  EXPECT_FALSE(shown("PolicyPanel"));
  EXPECT_EQ(count("true"), 1);
  EXPECT_EQ(adCalls("initialize"), 2);
  EXPECT_EQ(adCalls("create banner view"), 2);
}

TEST_F(MainMenuTest, DecliningIsKeptAcrossARestartWithoutAskingAgain) {
  TempFolder data;
  start(data.path());
  openMenu();
  ASSERT_TRUE(tap("DeclineButton"));
  EXPECT_EQ(consent(), game::kConsentRefused);
  EXPECT_FALSE(ads().consent());

  // The same folder goes to both starts, so the refusal reaches the second one through what was
  // stored there.
  start(data.path());
  openMenu();
  EXPECT_FALSE(shown("PolicyPanel"));
  EXPECT_EQ(count("False"), 1);
  // Asserted first, since a false consent means a refusal only once the service has been
  // initialised.
  ASSERT_TRUE(ads().initialized());
  EXPECT_FALSE(ads().consent());
  EXPECT_TRUE(ads().bannerShown());
}

TEST_F(MainMenuTest, ReopenedPanelChangesTheAnswerAndKeepsTheOneBanner) {
  openMenu();
  ASSERT_TRUE(tap("AcceptButton"));
  ASSERT_TRUE(tap("PrivacyPolicies"));
  EXPECT_TRUE(shown("PolicyPanel"));
  EXPECT_FALSE(button("Play")->enabled());
  EXPECT_FALSE(button("Rate")->enabled());
  ASSERT_TRUE(tap("DeclineButton"));
  EXPECT_EQ(consent(), game::kConsentRefused);
  // The changed answer initialises the service a second time with the other consent, but the
  // banner made after the first answer stays in use.
  EXPECT_EQ(adCalls("initialize consent=personalised"), 1);
  EXPECT_EQ(adCalls("initialize consent=non-personalised"), 1);
  EXPECT_EQ(adCalls("create banner view"), 1);
  EXPECT_TRUE(button("Play")->enabled());
  EXPECT_TRUE(button("PrivacyPolicies")->enabled());
}

TEST_F(MainMenuTest, UnknownStoredAnswerCountsAsNoAnswer) {
  // 7 is neither of the two known answers, so the menu must treat it like an unset value and ask.
  settings().setInt(game::kConsentKey, 7);
  openMenu();
  EXPECT_TRUE(shown("PolicyPanel"));
  EXPECT_TRUE(ads().calls().empty());
}

TEST_F(MainMenuTest, BackKeyOpensTheExitDialogWithAnInterstitialEachTime) {
  openMenu();
  ASSERT_TRUE(tap("AcceptButton"));
  // The second round shows that closing the dialog leaves the Back key ready to open it again. One
  // interstitial belongs to each opening, so the running count equals the round number.
  for (int round = 1; round <= 2; ++round) {
    pressKey(engine::Key::Back);
    EXPECT_TRUE(shown("ExitDialog"));
    EXPECT_EQ(ads().interstitialShowing(), 1);
    EXPECT_EQ(adCalls("show interstitial 1"), round);
    EXPECT_FALSE(button("Play")->enabled());
    EXPECT_FALSE(button("PrivacyPolicies")->enabled());
    pressKey(engine::Key::Back);  // ignored while the dialog shows
    EXPECT_EQ(adCalls("show interstitial 1"), round);
    // The interstitial takes presses meant for the game, so it has to go before ExitNo can be
    // tapped.
    closeAdvert();
    ASSERT_TRUE(tap("ExitNo"));
    EXPECT_FALSE(shown("ExitDialog"));
    EXPECT_TRUE(button("Play")->enabled());
    EXPECT_TRUE(button("Rate")->enabled());
  }
  EXPECT_FALSE(engine->app().quitRequested());
}

TEST_F(MainMenuTest, BackKeyBeforeTheConsentAnswerOpensTheExitDialogWithoutAnyAdvert) {
  openMenu();
  pressKey(engine::Key::Back);  // over the first privacy panel
  EXPECT_TRUE(shown("ExitDialog"));
  EXPECT_FALSE(ads().interstitialShown());
  EXPECT_FALSE(ads().initialized());
  // The refused call also contains the word "show", so the 0 holds because recorded calls are
  // matched from their beginning.
  EXPECT_EQ(adCalls("show"), 0);
  EXPECT_EQ(adCalls("refused show interstitial 1"), 1);
  EXPECT_EQ(consent(), 0);
}

TEST_F(MainMenuTest, YesInTheExitDialogQuits) {
  openMenu();
  pressKey(engine::Key::Back);  // over the first privacy panel too
  ASSERT_TRUE(tap("ExitYes"));
  EXPECT_TRUE(engine->app().quitRequested());
  EXPECT_EQ(count("yes"), 1);
}

TEST_F(MainMenuTest, BackKeyIsIgnoredWhileThePrivacyPanelIsReopened) {
  openMenu();
  ASSERT_TRUE(tap("AcceptButton"));
  ASSERT_TRUE(tap("PrivacyPolicies"));
  // Unlike the first privacy panel, where Back opens the exit dialog, the reopened one makes the
  // key do nothing.
  pressKey(engine::Key::Back);
  EXPECT_FALSE(shown("ExitDialog"));
  EXPECT_EQ(adCalls("show interstitial"), 0);
}

TEST_F(MainMenuTest, RateOpensTheStorePage) {
  openMenu();
  ASSERT_TRUE(tap("AcceptButton"));
  ASSERT_TRUE(tap("Rate"));
  EXPECT_EQ(engine->app().lastOpenedUrl(), game::kStorePageAddress);
  EXPECT_EQ(count("rate"), 1);
}

TEST_F(MainMenuTest, PlayLoadsTheLevelSelection) {
  openMenu();
  ASSERT_TRUE(tap("AcceptButton"));
  ASSERT_TRUE(tap("Play"));
  // The scene change is seen after a further frame, not within the tap itself.
  step();
  EXPECT_EQ(world().currentScene(), game::kLevelSelectionScene);
}

TEST_F(MainMenuTest, TitleDropsIntoPlaceFromAboveTheScreen) {
  openMenu();
  engine::GameObject* title = find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_GT(title->position().y, 2.7f);  // above the top edge at first
  wait(0.6f);
  EXPECT_FLOAT_EQ(title->position().y, 1.1f);
}

TEST_F(MainMenuTest, EveryFrameKeepsTheScreenInLandscape) {
  openMenu();
  engine->app().setOrientation(engine::ScreenOrientation::Portrait);
  step();
  EXPECT_EQ(engine->app().orientation(), engine::ScreenOrientation::LandscapeLeft);
}

}  // namespace
