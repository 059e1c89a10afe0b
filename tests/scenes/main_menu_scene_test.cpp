/*
 * Compares the caption sizes of the two privacy answers on the loaded main menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/game_scenario.h"
#include "platform/ui/text.h"
#include "state/game_ids.h"

namespace {

class MainMenuSceneTest : public gametest::GameScenario {
 protected:
  float captionSize(const std::string& button) {
    engine::GameObject* caption = find(button + "Caption");
    // A missing caption counts as size 0, so two missing ones would match each other but still
    // fail the minimum of 28.
    return caption ? caption->get<engine::Text>()->fontSize : 0;
  }
};

TEST_F(MainMenuSceneTest, ThePrivacyAnswersAreWrittenAlikeAndLargeEnoughForAPhone) {
  load(game::kMainMenuScene);
  EXPECT_FLOAT_EQ(captionSize("AcceptButton"), captionSize("DeclineButton"));
  EXPECT_GE(captionSize("AcceptButton"), 28.0f);
}

}  // namespace
