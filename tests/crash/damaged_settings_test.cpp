// A damaged settings file met by the whole game at start-up: the player is told, the damaged
// file is kept aside untouched, the game plays on with every value that could be read (the coin
// balance above all) and the file it writes back reads cleanly. The store's own tests cover
// every kind of damage; these follow a few through the binary, with --quiet, as a player has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/game_data.h"
#include "crash/game_process.h"
#include "crash/saved_settings.h"
#include "platform/storage/settings_format.h"
#include "support/run_game.h"

namespace crash_test {
namespace {

const engine::SettingsValues kSaved{{"Button2", 1}, {"CoinsTotalAmount", 120}, {"InitailScene", 1}};

std::string junkBytes(std::size_t count) {
  std::string bytes;
  unsigned state = 977;
  for (std::size_t i = 0; i < count; ++i)
    bytes.push_back(static_cast<char>((state = state * 1103515245u + 12345u) >> 23));
  return bytes;
}

struct Damage {
  std::string name;
  std::function<void(const std::string& path)> damage;
  std::string reason;  // part of the message the player gets
  int coins;           // the balance the game plays on with
  bool keepsBytes;     // the copy kept aside holds the damaged bytes as they were
};
// Test lists show the case by its name.
void PrintTo(const Damage& c, std::ostream* out) {
  *out << c.name;
}

std::string cutAfterTheCoins() {
  std::string text = engine::encodeSettings(kSaved, app::kSettingsFormat);
  return text.substr(0, text.find("InitailScene") + 5);
}

std::string withCoins(int coins) {
  engine::SettingsValues values = kSaved;
  values["CoinsTotalAmount"] = coins;
  return engine::encodeSettings(values, app::kSettingsFormat);
}

std::vector<Damage> damages() {
  return {
      {"CutShortByAPowerCut", [](const std::string& p) { writeFile(p, cutAfterTheCoins()); },
       "cut off in the middle of a line", 120, true},
      {"CutToNothing", [](const std::string& p) { writeFile(p, ""); }, "the file is empty", 0, true},
      {"FilledWithJunk", [](const std::string& p) { writeFile(p, junkBytes(500)); }, "header line is missing",
       0, true},
      {"EditedByHand",
       [](const std::string& p) {
         std::string text = engine::encodeSettings(kSaved, app::kSettingsFormat);
         writeFile(p, text.replace(text.find("=120"), 4, "=999"));
       },
       "checksum does not match", 999, true},
      // Well-formed files whose values no play can make: the balance would overflow on the next
      // delivery, or start below nothing. Every other value stays.
      {"CoinsAtTheIntLimit", [](const std::string& p) { writeFile(p, withCoins(2147483647)); },
       "CoinsTotalAmount=2147483647 is outside 0 to 1000000000", 0, true},
      {"NegativeCoins", [](const std::string& p) { writeFile(p, withCoins(-500)); },
       "CoinsTotalAmount=-500 is outside 0 to", 0, true},
      {"AFlagOfTwo",
       [](const std::string& p) {
         engine::SettingsValues values = kSaved;
         values["Button2"] = 2;
         writeFile(p, engine::encodeSettings(values, app::kSettingsFormat));
       },
       "Button2=2 is outside 0 to 1", 120, true},
      {"AFolderInItsPlace",
       [](const std::string& p) {
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       },
       "cannot read the settings file", 0, false},
  };
}

class CrashDamagedSettings : public ::testing::TestWithParam<Damage> {};

TEST_P(CrashDamagedSettings, TellThePlayerKeepTheFileAsideAndPlayOnWithWhatCouldBeRead) {
  TempFolder data;
  const std::string path = settingsPath(data.path());
  writeFile(path, engine::encodeSettings(kSaved, app::kSettingsFormat));
  GetParam().damage(path);
  const std::string damagedBytes = std::filesystem::is_regular_file(path) ? readFile(path) : "";

  GameRun run =
      runGame("--headless --quiet --data-dir " + data.path() + " --scene 2 --script -", "wait 1\nstate\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find(GetParam().reason), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("kept it as '" + path + ".broken-1'"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"Coins\":" + std::to_string(GetParam().coins) + ","), std::string::npos)
      << run.out;
  if (GetParam().keepsBytes) {
    EXPECT_TRUE(readFile(path + ".broken-1") == damagedBytes);
  }

  SavedSettings saved = readSavedSettings(data.path());
  ASSERT_TRUE(saved.exists);
  EXPECT_TRUE(saved.decoded.problems.empty()) << saved.problems();
  EXPECT_EQ(saved.value("CoinsTotalAmount"), GetParam().coins);

  // The next start finds a healthy file: no message, nothing more kept aside.
  GameRun again =
      runGame("--headless --quiet --data-dir " + data.path() + " --scene 2 --script -", "wait 1\n");
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(keptAsideCopies(data.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashDamagedSettings, ::testing::ValuesIn(damages()),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(CrashDamagedSettingsUnreadable, AFileWithoutReadPermissionIsReportedAndKeptAside) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file; the folder case covers an unreadable file";
  TempFolder data;
  const std::string path = settingsPath(data.path());
  writeFile(path, engine::encodeSettings(kSaved, app::kSettingsFormat));
  std::filesystem::permissions(path, std::filesystem::perms::none);
  GameRun run = runGame("--headless --quiet --data-dir " + data.path() + " --scene 2 --script -", "wait 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("cannot read the settings file '" + path + "'"), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::exists(path + ".broken-1"));
}

}  // namespace
}  // namespace crash_test
