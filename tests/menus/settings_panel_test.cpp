/*
 * Works the settings panel from the main menu and from the pause panel, and checks that a tap
 * changes the stored value, the words on screen and the running service together. The tests go
 * from tap to stored setting to audio, language, adverts or particles, and some start the game
 * again on the same folder to read the choices back. The Back key is followed through the stacked
 * panels, where the topmost one has to close first. The last tests check how reduced motion
 * changes easing and particle amounts.
 */
#include <gtest/gtest.h>

#include <string>

#include "language/language.h"
#include "level/level_scenario.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_systems.h"
#include "platform/ui/text.h"
#include "state/game_ids.h"
#include "state/player_choices.h"
#include "state/settings_keys.h"
#include "support/temp_folder.h"

using engine::SoundCategory;

namespace {

class SettingsPanelTest : public gametest::LevelScenario {
 protected:
  void openFromMenu() {
    // Consent is stored before the menu loads; otherwise the privacy panel would open over it and
    // the settings button could not be used.
    settings().setInt(game::kConsentKey, game::kConsentGiven);
    load(game::kMainMenuScene);
    ASSERT_TRUE(tap("SettingsButton"));
    ASSERT_TRUE(shown("SettingsPanel"));
  }
  std::string words(std::string_view object) {
    engine::GameObject* o = find(object);
    return o ? o->get<engine::Text>()->text : "<not shown>";
  }
  void tapTimes(std::string_view name, int times) {
    // A failed tap ends the loop and this helper, but not the test that called it.
    for (int i = 0; i < times; ++i) ASSERT_TRUE(tap(name));
  }
};

TEST_F(SettingsPanelTest, VolumesStepByTenWithinTheirRangeAreStoredAndHeardAtOnce) {
  openFromMenu();
  EXPECT_EQ(words("MusicFigure"), "100%");
  // Three steps of ten take the music from 100 to 70, and the audio then plays it at 70 / 100 =
  // 0.7.
  tapTimes("MusicDown", 3);
  tapTimes("EffectsUp", 2);  // already full
  EXPECT_EQ(settings().getInt(game::kMusicVolumeKey), 70);
  EXPECT_EQ(settings().getInt(game::kEffectsVolumeKey), 100);
  EXPECT_EQ(words("MusicFigure"), "70%");
  EXPECT_NEAR(engine->audio().playerVolume(SoundCategory::Music), 0.7f, 1e-5f);
  EXPECT_NEAR(engine->audio().playerVolume(SoundCategory::Effect), 1, 1e-5f);
  // Ten taps already reach 0; the two further ones must leave it there rather than go to -20.
  tapTimes("EffectsDown", 12);  // past the bottom
  EXPECT_EQ(settings().getInt(game::kEffectsVolumeKey), 0);
  EXPECT_FALSE(shown("EffectsFill"));  // an empty bar
  EXPECT_TRUE(shown("MusicFill"));

  // The speaker button still silences both, and leaves the volumes as they are.
  ASSERT_TRUE(tap("SettingsClose"));
  ASSERT_TRUE(tap("SoundButton"));
  EXPECT_TRUE(engine->audio().muted());
  EXPECT_EQ(settings().getInt(game::kMusicVolumeKey), 70);
}

TEST_F(SettingsPanelTest, EveryChoiceSurvivesARestart) {
  TempFolder data;
  start(data.path());
  openFromMenu();
  tapTimes("MusicDown", 5);
  ASSERT_TRUE(tap("ColourAidSwitch"));
  ASSERT_TRUE(tap("ReducedMotionSwitch"));
  ASSERT_TRUE(tap("LanguageNext"));

  // The values are read through the game's own readers before the panel opens, so they come from
  // storage and not from anything the panel set up.
  start(data.path());
  EXPECT_EQ(game::storedVolume(settings(), game::kMusicVolumeKey), 50);
  EXPECT_EQ(game::storedVolume(settings(), game::kEffectsVolumeKey), 100);  // never set
  EXPECT_TRUE(game::colourAidOn(settings()));
  EXPECT_TRUE(game::reducedMotionOn(settings()));
  EXPECT_EQ(game::storedLanguage(settings()), "de");
  // Audio is checked after the stored volumes are applied to it: five steps down from 100 leave
  // 50, heard as 0.5.
  game::applyStoredVolumes(settings(), engine->audio());
  EXPECT_NEAR(engine->audio().playerVolume(SoundCategory::Music), 0.5f, 1e-5f);
  openFromMenu();
  EXPECT_EQ(words("MusicFigure"), "50 %");  // German writes a space before it
  EXPECT_EQ(words("ColourAidSwitchWord"), "An");
}

TEST_F(SettingsPanelTest, LanguageArrowsGoRoundEveryLanguageAndRewriteTheScreenAtOnce) {
  openFromMenu();
  ASSERT_TRUE(tap("LanguagePrevious"));  // from the first to the last
  EXPECT_EQ(game::Language::of(*engine).code(), game::languages().back().code);
  // The language code changes within the tap, while the captions are read after one more frame.
  step();
  EXPECT_EQ(words("PlayCaption"), "Gioca");
  EXPECT_EQ(words("LanguageShown"), "Italiano");
  EXPECT_EQ(engine->ads().words().sponsored, "Sponsorizzato");  // the advert's words too
  // As many taps as there are languages make one full round and end on the language they began
  // with.
  for (size_t i = 0; i < game::languages().size(); ++i) ASSERT_TRUE(tap("LanguageNext"));
  EXPECT_EQ(game::Language::of(*engine).code(), "it");  // all the way round
  ASSERT_TRUE(tap("LanguageNext"));
  step();
  EXPECT_EQ(words("SettingsTitle"), "Settings");
  // The first language is stored as 1, not 0, which keeps it apart from a setting that was never
  // written.
  EXPECT_EQ(settings().getInt(game::kLanguageKey), 1);
}

TEST_F(SettingsPanelTest, SwitchesSayWhichWayTheyStandAndTheAdvertChoiceReachesTheService) {
  openFromMenu();
  EXPECT_EQ(words("ColourAidSwitchWord"), "Off");
  EXPECT_EQ(words("AdvertsSwitchWord"), "On");
  ASSERT_TRUE(tap("ColourAidSwitch"));
  EXPECT_EQ(settings().getInt(game::kColourAidKey), 1);
  EXPECT_EQ(words("ColourAidSwitchWord"), "On");
  ASSERT_TRUE(tap("ColourAidSwitch"));
  EXPECT_EQ(settings().getInt(game::kColourAidKey), 0);

  // This switch writes the same consent setting as the privacy panel and passes the answer on at
  // once, so the two cannot disagree.
  ASSERT_TRUE(tap("AdvertsSwitch"));
  EXPECT_EQ(settings().getInt(game::kConsentKey), game::kConsentRefused);
  EXPECT_FALSE(ads().consent());
  EXPECT_EQ(words("AdvertsSwitchWord"), "Off");
  ASSERT_TRUE(tap("AdvertsSwitch"));
  EXPECT_TRUE(ads().consent());
}

TEST_F(SettingsPanelTest, BackKeyClosesThePanelBeforeItAsksToLeaveTheGame) {
  openFromMenu();
  // The tap reports success although the button does not act, so the scene is checked after a
  // frame in which a load would have shown.
  ASSERT_TRUE(tap("Play"));  // under the panel's shade: nothing happens
  step();
  EXPECT_EQ(world().currentScene(), game::kMainMenuScene);
  pressKey(engine::Key::Back);
  EXPECT_FALSE(shown("SettingsPanel"));
  EXPECT_FALSE(shown("ExitDialog"));
  pressKey(engine::Key::Back);
  EXPECT_TRUE(shown("ExitDialog"));
}

TEST_F(SettingsPanelTest, OpensFromThePausePanelAndTheBackKeyClosesItWithoutContinuing) {
  startLevel(3, 120, 40);
  ASSERT_TRUE(tap("PauseButton"));
  ASSERT_TRUE(tap("SettingsButton"));
  EXPECT_TRUE(shown("SettingsPanel"));
  // While settings are open the Pause key must not continue the level behind them. The first Back
  // then closes only the settings, and the second closes the pause.
  pressKey(engine::Key::Pause);  // waits while the panel is open
  EXPECT_TRUE(paused());
  ASSERT_TRUE(tap("MusicDown"));
  EXPECT_EQ(settings().getInt(game::kMusicVolumeKey), 90);
  pressKey(engine::Key::Back);
  EXPECT_FALSE(shown("SettingsPanel"));
  EXPECT_TRUE(shown("LevelPause"));
  EXPECT_TRUE(paused());
  pressKey(engine::Key::Back);
  EXPECT_FALSE(paused());
}

}  // namespace

namespace {

TEST_F(SettingsPanelTest, ReducedMotionEasesBouncesAndOvershootsPlainlyInTheSameTimeAndKeepsTheRest) {
  using engine::Ease;
  // The two lists are paired by position: calm[i] is what asked[i] becomes with reduced motion.
  // The first loop runs before the setting is stored and expects no change.
  const Ease asked[] = {Ease::OutBounce, Ease::OutBack, Ease::OutElastic,
                        Ease::Linear,    Ease::OutQuad, Ease::InOutSine};
  const Ease calm[] = {Ease::OutQuad, Ease::OutQuad, Ease::OutQuad,
                       Ease::Linear,  Ease::OutQuad, Ease::InOutSine};
  for (size_t i = 0; i < std::size(asked); ++i) EXPECT_EQ(game::calmerEase(settings(), asked[i]), asked[i]);
  settings().setInt(game::kReducedMotionKey, 1);
  for (size_t i = 0; i < std::size(asked); ++i)
    EXPECT_EQ(game::calmerEase(settings(), asked[i]), calm[i]) << i;
}

TEST_F(SettingsPanelTest, ReducedMotionMakesAQuarterOfTheParticlesAtOnceAndAllAgainWhenOff) {
  openFromMenu();
  ASSERT_TRUE(tap("ReducedMotionSwitch"));
  // Read without a frame in between, so the switch itself has to reach the particle system.
  EXPECT_FLOAT_EQ(engine->particles().amount(), game::kReducedParticleShare);
  ASSERT_TRUE(tap("ReducedMotionSwitch"));
  EXPECT_FLOAT_EQ(engine->particles().amount(), 1);
}

}  // namespace
