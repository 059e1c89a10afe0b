#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/autoplayer.h"
#include "app/autoplay/picture_kinds.h"
#include "app/autoplay/screen_view.h"
#include "app/invariants.h"
#include "customers/customer_manager.h"
#include "customers/order_kinds.h"
#include "platform/engine.h"
#include "presentation/camer_movement.h"
#include "scenes/game_scenes.h"
#include "state/game_manager.h"
#include "support/run_game.h"

// The whole campaign, every level from a fresh data folder, is a longer run kept out of the test
// suite (about fifteen seconds in a release build, minutes under the sanitizers):
//   icecream --headless --autoplay --data-dir "$(mktemp -d)" --max-seconds 20000
// It prints one line per level and exits 0 once level 20 is won.

namespace {

using app::autoplay::Attribute;
using app::autoplay::kindOfPicture;
using app::autoplay::PictureKind;

struct Row {
  int level = 0;
  std::string result;
  int coins = 0;
  int target = 0;
};

// The lines of the results table ("    1  won         00:45     36      30").
std::vector<Row> rowsOf(const std::string& out) {
  std::vector<Row> rows;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    Row r;
    std::string timeLeft;
    if (words >> r.level >> r.result >> timeLeft >> r.coins >> r.target &&
        (r.result == "won" || r.result == "lost"))
      rows.push_back(r);
  }
  return rows;
}

// Level `level` of the game's scenes, `seconds` long with a target of `coins`.
void startLevel(engine::Engine& engine, int level, int seconds, int coins) {
  game::registerGameScenes(engine.world());
  game::GameManager& gm = game::GameManager::Instance(engine);
  gm.lv = level;
  gm.Manager_timer = seconds;
  gm.Manager_NumberOfCoins = coins;
  engine.world().loadSceneNow(2);
}

std::optional<int> storedValue(const TempFolder& data, const std::string& key) {
  std::ifstream file(data.path() + "/settings.txt");
  std::string line;
  while (std::getline(file, line))
    if (line.rfind(key + "=", 0) == 0) return std::stoi(line.substr(key.size() + 1));
  return std::nullopt;
}

// The balance the game said it booked last ("booked balance 36").
std::optional<int> lastBookedBalance(const std::string& out) {
  std::optional<int> balance;
  const std::string marker = "booked balance ";
  for (size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at + 1))
    balance = std::stoi(out.substr(at + marker.size()));
  return balance;
}

// Warnings and errors, leaving out the sounds a build without its generated sounds lacks.
std::vector<std::string> problemsIn(const std::string& out) {
  std::vector<std::string> problems;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    bool problem = line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0;
    if (problem && line.find("no sound file") == std::string::npos) problems.push_back(line);
  }
  return problems;
}

struct SkilledStart {
  std::string name;
  std::string arguments;
  int seconds;                 // simulated time given to the run
  std::vector<int> levelsWon;  // the table, in order
  std::string unlockedKey;     // stored once the last of them is won
};

class AutoplaySkilled : public ::testing::TestWithParam<SkilledStart> {};

TEST_P(AutoplaySkilled, WinsEveryLevelItReachesAndStoresTheCoinsItEarned) {
  const SkilledStart& start = GetParam();
  TempFolder data;
  GameRun run = runGame("--headless --autoplay --data-dir " + data.path() + " --max-seconds " +
                        std::to_string(start.seconds) + " " + start.arguments);
  // The time bound ends the run before the campaign is over.
  EXPECT_EQ(run.exitCode, 4) << run.out;
  std::vector<Row> rows = rowsOf(run.out);
  ASSERT_EQ(rows.size(), start.levelsWon.size()) << run.out;
  int earned = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].level, start.levelsWon[i]);
    EXPECT_EQ(rows[i].result, "won");
    EXPECT_GE(rows[i].coins, rows[i].target);
    earned += rows[i].coins;
  }
  // Every coin booked is in the settings file (the level under way when time ran out may have
  // added some), and the next level is open.
  EXPECT_EQ(storedValue(data, "CoinsTotalAmount"), lastBookedBalance(run.out));
  EXPECT_GE(storedValue(data, "CoinsTotalAmount").value_or(0), earned);
  EXPECT_EQ(storedValue(data, start.unlockedKey), 1);
  EXPECT_TRUE(problemsIn(run.out).empty()) << problemsIn(run.out).front();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, AutoplaySkilled,
    ::testing::Values(
        // Straight into level 1.
        SkilledStart{"InLevelOne", "--scene 2 --level 1", 100, {1}, "Button2"},
        // On a 21:9 screen, which sees more of the parlour and of each station.
        SkilledStart{
            "InLevelOneAtTwentyOneByNine", "--scene 2 --level 1 --size 2560x1080", 100, {1}, "Button2"},
        // From the main menu: consent, play, the level selection and its advert, then on to the next level.
        SkilledStart{"FromTheMainMenu", "", 240, {1, 2}, "Button3"}),
    [](const ::testing::TestParamInfo<SkilledStart>& info) { return info.param.name; });

TEST(AutoplaySkilledRun, RepeatsExactlyForTheSameSeed) {
  auto play = [] {
    TempFolder data;
    return runGame(
               "--headless --quiet --autoplay --scene 2 --level 1 --seed 9 --max-seconds 100 --data-dir " +
               data.path())
        .out;
  };
  std::string first = play();
  EXPECT_EQ(first, play());
  EXPECT_EQ(rowsOf(first).size(), 1u) << first;
}

TEST(AutoplaySloppy, PlaysALevelToItsEndWithoutAWarningAndBooksEveryCoinItEarns) {
  TempFolder data;
  GameRun run =
      runGame("--headless --autoplay=sloppy --scene 2 --level 1 --max-seconds 130 --data-dir " + data.path());
  EXPECT_EQ(run.exitCode, 4) << run.out;
  std::vector<Row> rows = rowsOf(run.out);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0].level, 1);
  EXPECT_EQ(storedValue(data, "CoinsTotalAmount").value_or(0), lastBookedBalance(run.out).value_or(0));
  EXPECT_GE(storedValue(data, "CoinsTotalAmount").value_or(0), rows[0].coins);
  std::vector<std::string> problems = problemsIn(run.out);
  EXPECT_TRUE(problems.empty()) << problems.front();
  // It did play: orders taken, made and delivered.
  EXPECT_NE(run.out.find("autoplay: take the order"), std::string::npos) << run.out;
  EXPECT_TRUE(lastBookedBalance(run.out).has_value()) << run.out;
}

TEST(AutoplayShots, PictureEachScreenOfALevelAndStripsOfMixingAndADeliveryWithoutChangingThePlay) {
  TempFolder data;
  TempFolder plain;
  std::string shots = data.path() + "/shots";  // made by the run
  std::string level = "--headless --quiet --autoplay --scene 2 --level 1 --max-seconds 130 ";
  GameRun pictured = runGame(level + "--data-dir " + data.path() + " --shots " + shots);
  ASSERT_EQ(pictured.exitCode, 4) << pictured.out;
  for (const char* screen :
       {"counter", "cream", "mixing", "filling", "win", "strip-mixing-01", "strip-mixing-12",
        "strip-pouring-01", "strip-pouring-12", "strip-delivery-01", "strip-delivery-12"}) {
    std::string png = shots + "/" + screen + ".png";
    EXPECT_TRUE(std::filesystem::exists(png)) << png;
  }
  // The pictures make the player look a moment longer, never play differently: the same level
  // is won with the same coins.
  GameRun unpictured = runGame(level + "--data-dir " + plain.path());
  ASSERT_EQ(rowsOf(pictured.out).size(), 1u) << pictured.out;
  ASSERT_EQ(rowsOf(unpictured.out).size(), 1u) << unpictured.out;
  EXPECT_EQ(rowsOf(pictured.out)[0].coins, rowsOf(unpictured.out)[0].coins);
}

TEST(AutoplayRun, RejectsAStyleItDoesNotKnowBeforeAnythingRuns) {
  GameRun run = runGame("--headless --autoplay=perfect");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("skilled or sloppy"), std::string::npos) << run.out;
}

// A sloppy player does everything a bit wrong; the game's own rules must hold all the same,
// after every frame of a whole level and into the next try.
TEST(AutoplaySloppyRules, HoldAfterEveryFrameOfALevelPlayedBadly) {
  engine::Engine engine;
  engine.log().setStderrEnabled(false);
  app::InvariantChecker rules;
  engine.log().addSink([&rules](engine::LogLevel, std::string_view line) { rules.noteLogLine(line); });
  startLevel(engine, 5, 120, 54);

  std::ostringstream out;
  app::autoplay::Autoplayer player(engine, out, {app::autoplay::sloppyStyle(), 3, 5});
  player.start();
  for (int frame = 0; frame < 60 * 140; ++frame) {
    player.beforeFrame();
    engine.step(1.0f / 60.0f);
    player.afterFrame();
    std::vector<std::string> broken = rules.check(engine);
    ASSERT_TRUE(broken.empty()) << "frame " << frame << ": " << broken.front();
  }
  EXPECT_EQ(rowsOf(out.str()).size(), 1u) << out.str();
  EXPECT_TRUE(rules.bookedBalance().has_value()) << "not a single delivery in a whole level";
}

// A look at every button at once lays the canvases out once and sorts them once; each frame of
// a level played badly (pop-ups, the pause panel, stations opening) it must find exactly the
// buttons and points that asking for each button on its own finds.
TEST(AutoplayLooking, EveryButtonsPressPointFoundTogetherIsTheOneFoundAlone) {
  engine::Engine engine;
  engine.log().setStderrEnabled(false);
  startLevel(engine, 3, 60, 36);
  std::ostringstream out;
  app::autoplay::Autoplayer player(engine, out, {app::autoplay::sloppyStyle(), 7, 3});
  player.start();
  size_t pointsSeen = 0;
  for (int frame = 0; frame < 60 * 70; ++frame) {
    player.beforeFrame();
    engine.step(1.0f / 60.0f);
    player.afterFrame();
    std::vector<app::autoplay::PressPoint> together = app::autoplay::pressPointsOfButtons(engine);
    std::vector<app::autoplay::PressPoint> alone;
    const auto& buttons = engine.world().family(engine::ComponentFamily::Button);
    for (size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i])
        if (auto at = app::autoplay::pressPointOf(engine, buttons[i]->gameObject()))
          alone.push_back({&buttons[i]->gameObject(), *at});
    ASSERT_EQ(together.size(), alone.size()) << "frame " << frame;
    for (size_t i = 0; i < alone.size(); ++i) {
      EXPECT_EQ(together[i].button, alone[i].button) << "frame " << frame << ": " << alone[i].button->name();
      EXPECT_EQ(together[i].at, alone[i].at) << "frame " << frame << ": " << alone[i].button->name();
    }
    pointsSeen += alone.size();
  }
  EXPECT_GT(pointsSeen, 0u);
}

// In the process: a level too short to win, so that a skilled player loses it again and again.
TEST(AutoplayGivingUp, ASkilledPlayerStopsWithItsOwnExitCodeAfterThreeLossesOfOneLevel) {
  engine::Engine engine;
  engine.log().setStderrEnabled(false);
  startLevel(engine, 1, 4, 30);  // not even time for one order

  std::ostringstream out;
  app::autoplay::Autoplayer player(engine, out, {app::autoplay::skilledStyle(), 1, 1});
  player.start();
  for (int frame = 0; frame < 60 * 120 && !player.finished(); ++frame) {
    player.beforeFrame();
    engine.step(1.0f / 60.0f);
    player.afterFrame();
  }
  ASSERT_TRUE(player.finished()) << out.str();
  EXPECT_EQ(player.exitCode(), app::autoplay::kExitLevelLost);
  std::vector<Row> rows = rowsOf(out.str());
  ASSERT_EQ(rows.size(), 3u) << out.str();
  for (const Row& r : rows) EXPECT_EQ(r.result, "lost");
  EXPECT_NE(out.str().find("gave up on level 1 after 3 tries"), std::string::npos) << out.str();
}

// Every picture the game draws for a kind reads back as that kind, whichever art shows it.
TEST(AutoplayPictures, EveryPictureOfAKindReadsBackAsThatKind) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    for (const std::string& cone :
         {game::order_art::coneBack(k), game::order_art::coneFront(k), game::order_art::coneCard(k)})
      EXPECT_EQ(kindOfPicture(cone), (PictureKind{Attribute::Cone, k})) << cone;
    for (int container = 1; container <= 6; ++container)
      EXPECT_EQ(kindOfPicture(game::order_art::cream(container, k)), (PictureKind{Attribute::Cream, k}));
    EXPECT_EQ(kindOfPicture(game::order_art::creamCard(k)), (PictureKind{Attribute::Cream, k}));
    for (const std::string& topping : {game::order_art::topping(k), game::order_art::toppingCard(k)})
      EXPECT_EQ(kindOfPicture(topping), (PictureKind{Attribute::Topping, k})) << topping;
    for (const std::string& chunk : {game::order_art::chunk(k), game::order_art::chunkCard(k)})
      EXPECT_EQ(kindOfPicture(chunk), (PictureKind{Attribute::Chunk, k})) << chunk;
  }
}

TEST(AutoplayPictures, TheStationsOwnLooksOfAKindReadAsItAndOtherPicturesAsNone) {
  struct Case {
    const char* picture;
    std::optional<PictureKind> kind;
  };
  const Case cases[] = {
      {"art/tub_mango.svg", PictureKind{Attribute::Cream, 6}},
      {"art/bowl_layer_mint.svg", PictureKind{Attribute::Cream, 4}},
      {"art/jar_marshmallow.svg", PictureKind{Attribute::Chunk, 5}},
      // Names shared between attributes go by the attribute the picture is of.
      {"art/card_topping_chocolate.svg", PictureKind{Attribute::Topping, 3}},
      {"art/cone_chocolate_back.svg", PictureKind{Attribute::Cone, 6}},
      {"art/cream_cone_chocolate.svg", PictureKind{Attribute::Cream, 3}},
      {"art/cone_button_bg.svg", std::nullopt},
      {"art/topping_button_bg.svg", std::nullopt},
      {"art/cone_small_back.svg", std::nullopt},  // a cup's name on a cone
      {"art/bubble.svg", std::nullopt},
      {"art/stain.svg", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(kindOfPicture(c.picture), c.kind) << c.picture;
}

}  // namespace
