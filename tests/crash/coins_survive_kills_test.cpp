// The whole game, killed with SIGKILL at random moments and started again on the same data
// folder, must never lose a booked coin and never leave a settings file it cannot read. The
// game's log is the witness: each booking writes "booked balance N" after the store has saved N.
//
// Half the kills fall at any moment of a run; the other half just after the log announces a
// delivery, when the balance is being saved (a save syncs the disk twice),
// so the moments where a careless store would break its file are met in every run of the test.
//
// ICECREAM_CRASH_KILLS and ICECREAM_CRASH_SEED change the number of kills and their seed
// (scripts/crash_test.sh passes them); ICECREAM_CRASH_MAX_MS the latest moment of a random kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/game_data.h"
#include "crash/game_process.h"
#include "crash/saved_settings.h"
#include "level/machine_shop.h"
#include "state/coins_management.h"
#include "state/settings_keys.h"
#include "support/run_game.h"

namespace crash_test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

const std::string kBalanceKey = game::kBalanceKey;
constexpr int kCoinsPerMatch = 3;
constexpr int kMatchesPerOrder = 4;
// A kill that waits for a delivery gives up waiting after this long and kills all the same.
constexpr auto kLongestWaitForADelivery = std::chrono::seconds(20);

int settingFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*end == '\0' && value > 0 && value < 1'000'000) return static_cast<int>(value);
  std::fprintf(stderr, "%s=%s is not a number from 1 to 999999; using %d\n", name, text, fallback);
  return fallback;
}

// One booking changes the balance by what a delivery earns (0 to 12 in steps of 3) or by the
// price of a machine bought; anything else means coins came from nowhere or went missing, for
// example a restarted game that did not start from the stored balance.
bool isOneBookingApart(int before, int after) {
  int change = after - before;
  if (change >= 0) return change % kCoinsPerMatch == 0 && change <= kCoinsPerMatch * kMatchesPerOrder;
  return change == -game::machinePrice(2) || change == -game::machinePrice(3);
}

// Follows a running game's log, reading only what was added: how often a line appeared, and
// whether a sequence of lines appeared in turn.
class LogWatch {
 public:
  LogWatch(std::string logFile, std::vector<std::string> markers)
      : logFile_(std::move(logFile)), markers_(std::move(markers)) {}
  // Times the first marker appeared, or (with several markers) times the whole sequence did.
  int seen() {
    std::ifstream in(logFile_, std::ios::binary);
    if (!in) return count_;
    in.seekg(static_cast<std::streamoff>(read_));
    std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only whole lines: the rest is read again next time.
    added.resize(added.rfind('\n') + 1);
    read_ += added.size();
    for (auto at = added.find(markers_[next_]); at != std::string::npos;
         at = added.find(markers_[next_], at + 1)) {
      if (++next_ < markers_.size()) continue;
      ++count_;
      next_ = 0;
    }
    return count_;
  }

 private:
  std::string logFile_;
  std::vector<std::string> markers_;
  std::size_t next_ = 0;
  std::size_t read_ = 0;
  int count_ = 0;
};

const std::vector<std::string> kDelivery{"] delivered "};

struct Round {
  int number = 0;
  uint64_t gameSeed = 0;
  // Either a moment after the start, or (when afterDelivery > 0) a delay after the log has shown
  // `waitFor` that many times.
  microseconds killAt{0};
  int afterDelivery = 0;
  std::vector<std::string> waitFor = kDelivery;
};

struct RoundOutcome {
  ChildEnd end;
  std::vector<int> booked;
  std::string log;
  bool savingWhenKilled = false;  // a save had written its temporary file but not renamed it yet
};

class KilledGame {
 public:
  explicit KilledGame(const std::string& folder) : folder_(folder), data_(folder + "/data") {}

  // The computer plays from the main menu on, as a player would after starting the game; each
  // round has its own game seed so the kills meet different orders and levels.
  RoundOutcome play(const Round& round) {
    const std::string logFile = folder_ + "/round-" + std::to_string(round.number) + ".log";
    outFile_ = folder_ + "/round-" + std::to_string(round.number) + ".out";
    // A kill in the middle of a save leaves the temporary file behind; one left by an earlier
    // round is older than this one.
    const auto roundBegan = std::filesystem::file_time_type::clock::now();

    const auto start = Clock::now();
    LogWatch watch(logFile, round.waitFor);
    std::optional<Clock::time_point> killAt;
    if (round.afterDelivery == 0) killAt = start + round.killAt;
    auto killDue = [&] {
      const auto now = Clock::now();
      if (!killAt && (watch.seen() >= round.afterDelivery || now - start > kLongestWaitForADelivery))
        killAt = now + round.killAt;
      return killAt && now >= *killAt;
    };
    RoundOutcome outcome;
    outcome.end = runAndKillWhen({"--headless", "--quiet", "--autoplay", "--data-dir", data_, "--log-file",
                                  logFile, "--seed", std::to_string(round.gameSeed)},
                                 outFile_, killDue);
    outcome.log = readFile(logFile);
    outcome.booked = bookedBalances(outcome.log);
    outcome.savingWhenKilled = temporaryWrittenSince(roundBegan);
    return outcome;
  }

  const std::string& data() const { return data_; }
  std::string output() const { return readFile(outFile_); }

 private:
  // Each save writes a temporary file of its own next to the settings file; the first save of a
  // run removes those of earlier runs, so one written this round means a save was under way.
  bool temporaryWrittenSince(std::filesystem::file_time_type roundBegan) const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(data_, ignored)) {
      if (!entry.path().filename().string().starts_with("settings.txt.tmp")) continue;
      if (std::filesystem::last_write_time(entry.path(), ignored) >= roundBegan) return true;
    }
    return false;
  }

  std::string folder_;
  std::string data_;
  std::string outFile_;
};

std::set<std::string> keysOf(const SavedSettings& saved) {
  std::set<std::string> keys;
  for (const auto& [key, value] : saved.decoded.values) keys.insert(key);
  return keys;
}

std::string describe(const Round& round) {
  std::string waited;
  for (const std::string& marker : round.waitFor) waited += (waited.empty() ? "'" : " then '") + marker + "'";
  std::string when =
      std::to_string(round.killAt.count()) + " us after " +
      (round.afterDelivery ? waited + " #" + std::to_string(round.afterDelivery) : "the start");
  return "round " + std::to_string(round.number) + ", killed " + when + ", game seed " +
         std::to_string(round.gameSeed);
}

TEST(CrashKills, EveryBookedCoinSurvivesAKillAtAnyMomentAndTheFileAlwaysReadsCleanly) {
  const int kills = settingFromEnvironment("ICECREAM_CRASH_KILLS", 20);
  const int seed = settingFromEnvironment("ICECREAM_CRASH_SEED", 1207);
  const int latestKillMs = settingFromEnvironment("ICECREAM_CRASH_MAX_MS", 1500);
  SCOPED_TRACE("kills " + std::to_string(kills) + ", seed " + std::to_string(seed) +
               " (replay: scripts/crash_test.sh " + std::to_string(kills) + " " + std::to_string(seed) + ")");
  std::mt19937 random(static_cast<unsigned>(seed));
  std::uniform_int_distribution<int> anyMoment(1000, latestKillMs * 1000);
  std::uniform_int_distribution<int> whichDelivery(1, 3);
  // The save follows the delivery line at once and takes about a millisecond on this machine.
  std::uniform_int_distribution<int> intoTheSave(0, 2'000);

  TempFolder temp;
  KilledGame game(temp.path());
  SavedSettings before = readSavedSettings(game.data());
  int stored = 0;
  int killedAfterABooking = 0, killedInsideASave = 0, killedBeforeTheLogLine = 0, bookings = 0;
  int earned = 0;  // what the deliveries brought; the balance itself drops when a mixer is bought
  for (int n = 0; n < kills; ++n) {
    Round round{n, random()};
    if (n % 2 == 0) {
      round.killAt = microseconds(anyMoment(random));
    } else {
      round.afterDelivery = whichDelivery(random);
      round.killAt = microseconds(intoTheSave(random));
    }
    SCOPED_TRACE(describe(round));
    RoundOutcome outcome = game.play(round);
    ASSERT_TRUE(outcome.end.started);
    // A round may end by itself (every level won); only a failure is wrong.
    if (!outcome.end.killed) {
      ASSERT_EQ(outcome.end.exitCode, 0) << game.output();
    }

    SavedSettings after = readSavedSettings(game.data());
    ASSERT_TRUE(after.decoded.problems.empty()) << after.problems();
    EXPECT_TRUE(keptAsideCopies(game.data()).empty()) << "the game found its own file damaged";
    EXPECT_EQ(outcome.log.find("settings file"), std::string::npos) << outcome.log;
    EXPECT_EQ(outcome.log.find("cannot save settings"), std::string::npos) << outcome.log;

    // The restart began from the stored balance, and each booking follows from the one before.
    int previous = stored;
    for (int balance : outcome.booked) {
      EXPECT_TRUE(isOneBookingApart(previous, balance)) << previous << " then " << balance;
      earned += std::max(0, balance - previous);
      previous = balance;
    }
    // The last booking the log promised is on disk, or the one being saved at the kill.
    const int now = after.value(kBalanceKey);
    if (now != previous) {
      EXPECT_TRUE(outcome.end.killed)
          << "a run that ended by itself left " << now << " after booking " << previous;
      EXPECT_TRUE(isOneBookingApart(previous, now))
          << "stored " << now << " but the last booking before the kill was " << previous;
      ++killedBeforeTheLogLine;
    }
    // Nothing once saved disappears: unlocked levels, machines, the consent answer.
    for (const std::string& key : keysOf(before))
      EXPECT_TRUE(after.decoded.values.count(key)) << key << " lost";

    bookings += static_cast<int>(outcome.booked.size());
    killedAfterABooking += outcome.end.killed && !outcome.booked.empty() ? 1 : 0;
    killedInsideASave += outcome.end.killed && outcome.savingWhenKilled ? 1 : 0;
    stored = now;
    before = after;
  }
  std::printf(
      "crash test: %d kills (seed %d): %d after a booking, %d inside a save, %d between a save and its "
      "log line; %d bookings, %d coins earned, final balance %d\n",
      kills, seed, killedAfterABooking, killedInsideASave, killedBeforeTheLogLine, bookings, earned, stored);
  // Kills that all landed before the first delivery would prove little; a third of them wait for
  // a second or third delivery, so this holds on a slow machine too.
  EXPECT_GE(killedAfterABooking * 4, kills) << bookings << " bookings in all";
  EXPECT_GE(earned, 12 * kills / 4) << "the game hardly earned anything between the kills";
}

// A player who has just started level 1 with enough coins for both faster mixers: the
// autoplayer wins the level, opens the shop and buys the mixers it can afford, so the kills below
// meet a level win (the next level unlocked) and a purchase (the price and the mixer).
const int kPreparedCoins = game::machinePrice(2) + game::machinePrice(3);

engine::SettingsValues preparedPlayer() {
  return {{game::kConsentKey, game::kConsentGiven},
          {game::levelKey(1), 1},
          {game::machineKey(1), 1},
          {kBalanceKey, kPreparedCoins}};
}

bool isFlagKey(const std::string& key) {
  for (int level = 1; level <= 20; ++level)
    if (key == game::levelKey(level)) return true;
  for (int machine = 1; machine <= game::kMachineCount; ++machine)
    if (key == game::machineKey(machine)) return true;
  return false;
}

int logged(const std::string& log, const std::string& marker) {
  int n = 0;
  for (auto at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) ++n;
  return n;
}

// Every value the killed run left, against what it started from: the keys it knows and only
// those, flags that stay set, the answer kept, and a balance that the deliveries logged and the
// machines now owned account for exactly (a price paid for a machine not owned shows up here).
void expectEverySettingWhole(const engine::SettingsValues& before, const engine::SettingsValues& after,
                             const std::string& log) {
  for (const auto& [key, value] : before) {
    if (key == kBalanceKey) continue;
    auto found = after.find(key);
    EXPECT_TRUE(found != after.end() && found->second == value)
        << key << " was " << value << ", now lost or changed";
  }
  int spentOnMachines = 0;
  for (const auto& [key, value] : after) {
    if (key == kBalanceKey || key == game::kConsentKey) continue;
    if (key == game::kMutedKey) {
      EXPECT_TRUE(value == 0 || value == 1) << key << "=" << value;
      continue;
    }
    EXPECT_TRUE(isFlagKey(key)) << "unknown key " << key << "=" << value;
    EXPECT_EQ(value, 1) << key;
    for (int machine = 2; machine <= game::kMachineCount; ++machine)
      if (key == game::machineKey(machine) && !before.count(key))
        spentOnMachines += game::machinePrice(machine);
  }
  const int coinsBefore = before.count(kBalanceKey) ? before.at(kBalanceKey) : 0;
  const int coinsAfter = after.count(kBalanceKey) ? after.at(kBalanceKey) : 0;
  const int earned = coinsAfter + spentOnMachines - coinsBefore;
  // One more delivery than the log shows may have been saved when the kill came.
  const int mostEarned = (logged(log, "] delivered ") + 1) * kCoinsPerMatch * kMatchesPerOrder;
  EXPECT_TRUE(earned >= 0 && earned <= mostEarned && earned % kCoinsPerMatch == 0)
      << coinsBefore << " coins became " << coinsAfter << " with " << spentOnMachines
      << " spent on machines owned now; " << mostEarned << " at most were earned";
}

TEST(CrashKills, AKillInsideAPurchaseOrALevelWinKeepsEverySettingWhole) {
  const int kills = settingFromEnvironment("ICECREAM_CRASH_KILLS", 20) / 2 + 1;
  const int seed = settingFromEnvironment("ICECREAM_CRASH_SEED", 1207);
  SCOPED_TRACE("kills " + std::to_string(kills) + ", seed " + std::to_string(seed));
  std::mt19937 random(static_cast<unsigned>(seed));
  // A save takes about a millisecond here; these reach from before it to well after it.
  std::uniform_int_distribution<int> aroundTheSave(0, 3'000);
  const std::vector<std::vector<std::string>> moments{
      {"= Numberof coins"},                           // the level is won: the next one is unlocked
      {"autoplay: buy mixer "},                       // the press that buys
      {"autoplay: buy mixer ", "] booked balance "},  // the purchase was just announced
  };

  TempFolder temp;
  KilledGame game(temp.path());
  int landedInAPurchase = 0, landedInAWin = 0;
  for (int n = 0; n < kills; ++n) {
    Round round{n, random()};
    round.waitFor = moments[static_cast<std::size_t>(n) % moments.size()];
    round.afterDelivery = 1;
    round.killAt = microseconds(aroundTheSave(random));
    SCOPED_TRACE(describe(round));
    const engine::SettingsValues before = preparedPlayer();
    std::filesystem::create_directories(game.data());
    writeFile(settingsPath(game.data()), engine::encodeSettings(before, app::kSettingsFormat));

    RoundOutcome outcome = game.play(round);
    ASSERT_TRUE(outcome.end.started);
    if (!outcome.end.killed) {
      ASSERT_EQ(outcome.end.exitCode, 0) << game.output();
    }
    SavedSettings after = readSavedSettings(game.data());
    ASSERT_TRUE(after.decoded.problems.empty()) << after.problems();
    EXPECT_TRUE(keptAsideCopies(game.data()).empty()) << "the game found its own file damaged";
    expectEverySettingWhole(before, after.decoded.values, outcome.log);

    const bool pressedBuy = outcome.log.find("autoplay: buy mixer ") != std::string::npos;
    landedInAPurchase +=
        outcome.end.killed && pressedBuy && outcome.log.find("bought machine") == std::string::npos;
    landedInAWin +=
        outcome.end.killed && outcome.log.find("= Numberof coins") != std::string::npos && !pressedBuy;
  }
  std::printf(
      "crash test: %d kills around purchases and level wins (seed %d): %d before a purchase was logged, "
      "%d between a win and the shop\n",
      kills, seed, landedInAPurchase, landedInAWin);
  // The kill follows a log line the parent reads from a pipe, so on a busy machine the parent may
  // see it late and most kills land after the purchase or win is already saved. One kill inside
  // is the proof that the rounds reach the window at all; more only come with an idle machine.
  EXPECT_GE(landedInAPurchase + landedInAWin, 1) << "no kill met a purchase or a win";
}

}  // namespace
}  // namespace crash_test
