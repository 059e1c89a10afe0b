// The game's settings file as players have it on disk: the game must keep reading it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "menus/game_scenario.h"
#include "state/settings_keys.h"
#include "support/temp_folder.h"

namespace {

using GameSettingsFile = gametest::GameScenario;

// Written out by hand, so a change to the header word or the layout fails here before a player
// loses coins to it.
TEST_F(GameSettingsFile, ASaveOfAnEarlierBuildLoadsAsItsOwn) {
  TempFolder data;
  std::ofstream(data.path() + "/settings.txt", std::ios::binary)
      << "icecream-settings 1\nCoinsTotalAmount=120\nSoundMuted=1\nend count=2 crc32=5fb61d05\n";
  start(data.path());
  EXPECT_EQ(settings().getInt(game::kBalanceKey), 120);
  EXPECT_EQ(settings().getInt(game::kMutedKey), 1);
  // A file the store does not take for its own is kept aside as damaged.
  EXPECT_FALSE(std::filesystem::exists(data.path() + "/settings.txt.broken-1"));
}

}  // namespace
