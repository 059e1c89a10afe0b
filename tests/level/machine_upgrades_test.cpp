/*
 * Buys machines 2 and 3 through the shop that opens inside a level, and checks the balance, the
 * stored ownership, the look of the shop buttons and the machine picture in the scene. Tests put
 * the balance and owned machines into the settings before the level loads, so the level starts
 * from them. The shop is then reached through the pause panel or the level complete panel. Later
 * tests restart the engine on a data folder, or record each settings write, to check what is kept
 * on disk.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_data.h"
#include "level/level_scenario.h"
#include "level/machine_shop.h"
#include "platform/storage/memory_file_store.h"
#include "platform/storage/settings_format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/coins_management.h"
#include "state/settings_keys.h"
#include "support/run_game.h"

using gametest::LevelScenario;

namespace {

class MachineUpgradeTest : public LevelScenario {
 protected:
  void own(int machine) { settings().setInt(game::machineKey(machine), 1); }
  bool owned(int machine) { return settings().getInt(game::machineKey(machine)) == 1; }
  // The target of 60 is above the zero coins earned so far, so the level keeps running and the
  // pause button stays available.
  void startWithCoins(int coins) {
    settings().setInt(game::kBalanceKey, coins);
    startLevel(3, 200, 60);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller still runs
  // its next lines.
  void openShopFromPause() {
    ASSERT_TRUE(tap("PauseButton"));
    ASSERT_TRUE(tap("UpgradeFromPause"));
    ASSERT_TRUE(shown("LevelUpgrade"));
  }
  std::string machinePicture() { return level().Machine->get<engine::Image>()->sprite.picture; }
  // The button must be on screen: find gives null for anything not shown, and the result is used
  // unchecked.
  float pictureAlphaOf(const char* button) {
    return find(button)->childNamed(game::TimeManaging::kMachinePicturePart)->get<engine::Image>()->color.a;
  }
};

struct Purchase {
  int coins;
  bool machine2Owned;
  int pressed;
  int coinsAfter;
  // True only when this press buys the machine; it stays false for one already owned.
  bool bought;
  // Read before the press. An owned machine stays pressable although pressing it buys nothing.
  bool pressableOnOpening;
};

class PurchaseTable : public MachineUpgradeTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseTable, BuysOnlyWhatTheBalanceAndTheOrderOfMachinesAllow) {
  const Purchase& p = GetParam();
  if (p.machine2Owned) own(2);
  startWithCoins(p.coins);
  openShopFromPause();
  std::string name = "Mac" + std::to_string(p.pressed);
  EXPECT_EQ(pressable(name), p.pressableOnOpening);
  // Pressed even where the button refuses presses: the purchase checks again for itself.
  level().machineSelection(p.pressed);
  EXPECT_EQ(gm().Coins, p.coinsAfter);
  EXPECT_EQ(settings().getInt(game::kBalanceKey), p.coinsAfter);
  // Keeps the last row right: machine 2 is owned beforehand, so bought is false, yet the key must
  // still be 1 and the picture dimmed to 0.5.
  bool ownedBefore = p.machine2Owned && p.pressed == 2;
  EXPECT_EQ(owned(p.pressed), p.bought || ownedBefore);
  EXPECT_EQ(pictureAlphaOf(name.c_str()), p.bought || ownedBefore ? 0.5f : 1.0f);
  // With 600 coins the purchase leaves 0, and the button must still take presses because the
  // machine is now owned.
  if (p.bought) {
    EXPECT_TRUE(pressable(name));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Balances, PurchaseTable,
    ::testing::Values(Purchase{599, false, 2, 599, false, false},  // one coin short
                      Purchase{600, false, 2, 0, true, true},      // exactly enough
                      Purchase{800, true, 3, 800, false, false},   // machine 3 needs its full price
                      Purchase{999, true, 3, 999, false, false},
                      Purchase{1000, false, 3, 1000, false, false},  // machine 2 comes first
                      Purchase{1000, true, 3, 0, true, true},
                      Purchase{5000, true, 2, 5000, false, true}));  // owned: never bought twice

// No machine is stored beforehand, so ownership of machine 1 has to come from starting the level.
TEST_F(MachineUpgradeTest, FirstRunOwnsMachineOneAndShowsIt) {
  startWithCoins(0);
  EXPECT_TRUE(owned(1));
  EXPECT_FALSE(owned(2));
  EXPECT_FALSE(owned(3));
  EXPECT_EQ(machinePicture(), "art/machine_upgrade_1.svg");
}

TEST_F(MachineUpgradeTest, LevelStartShowsTheBestMachineOwnedAndMarksOwnedButtons) {
  own(2);
  own(3);
  startWithCoins(0);
  EXPECT_EQ(machinePicture(), "art/machine_upgrade_3.svg");
  openShopFromPause();
  EXPECT_EQ(pictureAlphaOf("Mac2"), 0.5f);
  EXPECT_EQ(pictureAlphaOf("Mac3"), 0.5f);
  EXPECT_EQ(find("MacPriceTag")->get<engine::Text>()->text, "Owned");
}

TEST_F(MachineUpgradeTest, ClosingTheShopOverThePausePanelShowsTheNewMachineAtOnce) {
  startWithCoins(700);
  openShopFromPause();
  ASSERT_TRUE(tap("Mac2"));
  EXPECT_TRUE(owned(2));
  EXPECT_EQ(gm().Coins, 100);
  // Buying alone leaves the scene's picture as it was; closing the shop changes it.
  EXPECT_EQ(machinePicture(), "art/machine_upgrade_1.svg");
  ASSERT_TRUE(tap("ShopClose"));
  EXPECT_FALSE(shown("LevelUpgrade"));
  EXPECT_TRUE(shown("LevelPause"));
  EXPECT_EQ(machinePicture(), "art/machine_upgrade_2.svg");
}

TEST_F(MachineUpgradeTest, ClosingTheShopOverTheCompletePanelKeepsThePictureUntilTheNextLevel) {
  settings().setInt(game::kBalanceKey, 650);
  // A target of 0 is won at once, which brings up the complete panel without playing.
  startLevel(3, 200, 0);
  ASSERT_TRUE(shown("LevelComplete"));
  wait(1.5f);  // the panel comes in
  ASSERT_TRUE(tap("UpgradeFromComplete"));
  ASSERT_TRUE(tap("Mac2"));
  ASSERT_TRUE(tap("ShopClose"));
  EXPECT_TRUE(shown("LevelComplete"));
  EXPECT_EQ(machinePicture(), "art/machine_upgrade_1.svg");
  EXPECT_EQ(gm().total_coin, 0);  // buying never undoes the level's earnings
  ASSERT_TRUE(tap("CompleteReplay"));
  step(2);
  EXPECT_EQ(machinePicture(), "art/machine_upgrade_2.svg");
}

TEST_F(MachineUpgradeTest, CoinsAndMachinesSurviveARestart) {
  TempFolder data;
  // Replaces the engine the fixture started in memory with one that stores its settings in the
  // folder.
  start(data.path());
  startWithCoins(700);
  openShopFromPause();
  ASSERT_TRUE(tap("Mac2"));
  // A delivery booked later in the same level.
  gm().Coins += 12;
  first<game::CoinsManagement>()->additionOFCoins();

  start(data.path());
  // Not startWithCoins, which would overwrite the stored balance under test. The expected 112 is
  // 700 - 600 + 12.
  startLevel(3, 200, 60);
  EXPECT_EQ(gm().Coins, 112);
  EXPECT_TRUE(owned(2));
  EXPECT_EQ(machinePicture(), "art/machine_upgrade_2.svg");
}

// Settings in memory that keep every state the disk passed through, one per write: a crash
// can stop the game after any of them.
class EveryWriteKept final : public engine::FileStore {
 public:
  std::vector<engine::SettingsValues> states;

  std::optional<std::string> read(const std::string& path, std::size_t maxBytes,
                                  std::string& error) override {
    return files_.read(path, maxBytes, error);
  }
  bool writeAtomic(const std::string& path, std::string_view bytes, std::string& error) override {
    // Recorded before the write is passed on, so the list keeps the order of the writes, whatever
    // their result.
    states.push_back(engine::decodeSettings(bytes, app::kSettingsFormat).values);
    return files_.writeAtomic(path, bytes, error);
  }
  bool exists(const std::string& path) override { return files_.exists(path); }
  bool rename(const std::string& from, const std::string& to, std::string& error) override {
    return files_.rename(from, to, error);
  }
  bool makeDirectories(const std::string& path, std::string& error) override {
    return files_.makeDirectories(path, error);
  }

 private:
  engine::MemoryFileStore files_;
};

TEST_F(MachineUpgradeTest, APurchaseReachesTheDiskInOneWriteSoNoCrashCanKeepThePriceWithoutTheMachine) {
  auto disk = std::make_shared<EveryWriteKept>();
  fileStore = disk;
  // The fixture's constructor has already started an engine without this store, so a new one is
  // needed to write through it.
  start();
  startWithCoins(760);
  openShopFromPause();
  const std::size_t writesBefore = disk->states.size();
  ASSERT_TRUE(tap("Mac2"));
  ASSERT_TRUE(owned(2));
  // Without a write after the tap, the loop below would check nothing and pass.
  ASSERT_GT(disk->states.size(), writesBefore);
  for (std::size_t n = writesBefore; n < disk->states.size(); ++n) {
    engine::SettingsValues& state = disk->states[n];
    const int coins = state[game::kBalanceKey];
    const bool machine = state[game::machineKey(2)] == 1;
    // Only two pairs are allowed: 760 coins without the machine, or 760 - 600 = 160 with it. 160
    // without it would be a lost price, 760 with it a free machine.
    EXPECT_TRUE((coins == 760 && !machine) || (coins == 160 && machine))
        << "write " << n << " left " << coins << " coins and machine 2 " << (machine ? "owned" : "not owned");
  }
}

}  // namespace
