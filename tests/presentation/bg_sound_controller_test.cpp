/*
 * Checks that background music lives on one object that outlasts scene loads. The tests load
 * scenes through the shared game scenario, then compare the surviving object, its audio voice and
 * the instance registered for the current engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menus/game_scenario.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "presentation/bg_sound_controller.h"
#include "state/game_ids.h"

using gametest::GameScenario;

namespace {

class MusicKeeperTest : public GameScenario {
 protected:
  std::vector<engine::GameObject*> musicObjects() {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : world().allObjects())
      if (o->get<game::BgSoundController>() && !o->destroyPending()) out.push_back(o);
    return out;
  }
};

TEST_F(MusicKeeperTest, OneMusicObjectPlaysOnThroughEveryLoadWithoutRestarting) {
  load(game::kMainMenuScene);
  step();
  ASSERT_EQ(musicObjects().size(), 1u);
  engine::ObjectRef kept = musicObjects()[0];
  auto* music = kept->get<engine::AudioSource>();
  ASSERT_TRUE(music->isPlaying());
  // The voice identifies the running playback, so an equal number after each load shows that the
  // loop carried on, which isPlaying alone could not tell.
  int voice = music->voice;
  EXPECT_EQ(music->category, engine::SoundCategory::Music);

  for (int scene :
       {game::kLevelSelectionScene, game::kMainMenuScene, game::kGameplayScene, game::kLevelSelectionScene}) {
    world().loadScene(scene);
    step(3);
    ASSERT_EQ(musicObjects().size(), 1u) << "scene " << scene;
    EXPECT_TRUE(kept.alive());
    EXPECT_EQ(game::BgSoundController::Instance(*engine), kept->get<game::BgSoundController>());
    EXPECT_EQ(kept->get<engine::AudioSource>()->voice, voice) << "the loop started again";
  }
}

TEST_F(MusicKeeperTest, TheCopyThatArrivesWithALoadIsNeverHeard) {
  load(game::kMainMenuScene);
  size_t voicesBefore = engine->audio().voiceCount();
  world().loadScene(game::kMainMenuScene);
  step(3);
  EXPECT_EQ(engine->audio().voiceCount(), voicesBefore);
}

TEST_F(MusicKeeperTest, ANewEngineKeepsItsOwnMusic) {
  load(game::kMainMenuScene);
  // Instance is looked up per engine, so a fresh engine must report none until a scene has been
  // loaded into it.
  start();  // the old world and its kept object are gone
  EXPECT_EQ(game::BgSoundController::Instance(*engine), nullptr);
  load(game::kLevelSelectionScene);
  ASSERT_NE(game::BgSoundController::Instance(*engine), nullptr);
  EXPECT_EQ(&game::BgSoundController::Instance(*engine)->world(), &world());
}

}  // namespace
