/*
 * Checks the mute setting from the key and the speaker button through to the audio engine, the
 * stored setting and the speaker picture. The tests also cover a restart, a paused level and a run
 * that was muted from outside the toggle.
 */
#include <gtest/gtest.h>

#include "menus/game_scenario.h"
#include "platform/audio/audio.h"
#include "platform/ui/image.h"
#include "presentation/sound_toggle.h"
#include "state/game_ids.h"
#include "state/settings_keys.h"
#include "support/run_game.h"

using gametest::GameScenario;

namespace {

class SoundToggleTest : public GameScenario {
 protected:
  std::string speakerPicture() { return find("SoundIcon")->get<engine::Image>()->sprite.picture; }
};

TEST_F(SoundToggleTest, MuteKeySilencesAndBringsBackSoundAndIsRemembered) {
  load(game::kMainMenuScene);
  EXPECT_FALSE(engine->audio().muted());
  pressKey(engine::Key::Mute);
  EXPECT_TRUE(engine->audio().muted());
  EXPECT_EQ(settings().getInt(game::kMutedKey), 1);
  EXPECT_EQ(speakerPicture(), "art/icon_speaker_off.svg");
  pressKey(engine::Key::Mute);
  EXPECT_FALSE(engine->audio().muted());
  EXPECT_EQ(settings().getInt(game::kMutedKey), 0);
  EXPECT_EQ(speakerPicture(), "art/icon_speaker_on.svg");
}

TEST_F(SoundToggleTest, SpeakerButtonWorksInEveryScene) {
  settings().setInt("InitailScene", 1);  // no privacy panel over the menu
  for (int scene : {game::kMainMenuScene, game::kLevelSelectionScene, game::kGameplayScene}) {
    load(scene);
    // Mute may carry over from the previous scene, so each tap is compared with the state just
    // before it and not with a fixed value.
    bool before = engine->audio().muted();
    ASSERT_TRUE(tap("SoundButton")) << "scene " << scene;
    EXPECT_NE(engine->audio().muted(), before) << "scene " << scene;
  }
}

TEST_F(SoundToggleTest, MutedGameStartsMutedAfterARestart) {
  TempFolder data;
  start(data.path());
  load(game::kMainMenuScene);
  pressKey(engine::Key::Mute);
  // Starting again on the same folder gives a new engine with the old stored settings, so the mute
  // can only come from what the key press saved.
  start(data.path());
  load(game::kMainMenuScene);
  EXPECT_TRUE(engine->audio().muted());
  EXPECT_EQ(speakerPicture(), "art/icon_speaker_off.svg");
}

TEST_F(SoundToggleTest, MuteKeyWorksWhileTheLevelIsPaused) {
  load(game::kGameplayScene);
  ASSERT_TRUE(tap("PauseButton"));
  pressKey(engine::Key::Mute);
  EXPECT_TRUE(engine->audio().muted());
}

TEST_F(SoundToggleTest, ARunStartedMutedStaysMutedWithoutStoringIt) {
  // This mutes the audio directly, without the toggle, so loading the menu must neither undo it
  // nor write it to the settings.
  engine->audio().setMuted(true);
  load(game::kMainMenuScene);
  EXPECT_TRUE(engine->audio().muted());
  EXPECT_EQ(settings().getInt(game::kMutedKey), 0);
}

}  // namespace
