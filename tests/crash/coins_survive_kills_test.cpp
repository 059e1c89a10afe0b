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

// Counts the deliveries a running game has logged so far, reading only what was added.
class DeliveryWatch {
 public:
  explicit DeliveryWatch(std::string logFile) : logFile_(std::move(logFile)) {}
  int deliveries() {
    std::ifstream in(logFile_, std::ios::binary);
    if (!in) return count_;
    in.seekg(static_cast<std::streamoff>(read_));
    std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only whole lines: the rest is read again next time.
    added.resize(added.rfind('\n') + 1);
    read_ += added.size();
    for (auto at = added.find("] delivered "); at != std::string::npos;
         at = added.find("] delivered ", at + 1))
      ++count_;
    return count_;
  }

 private:
  std::string logFile_;
  std::size_t read_ = 0;
  int count_ = 0;
};

struct Round {
  int number = 0;
  uint64_t gameSeed = 0;
  // Either a moment after the start, or (when afterDelivery > 0) a delay after that delivery.
  microseconds killAt{0};
  int afterDelivery = 0;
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
    const std::string temporary = settingsPath(data_) + ".tmp";
    const auto roundBegan = std::filesystem::file_time_type::clock::now();

    const auto start = Clock::now();
    DeliveryWatch watch(logFile);
    std::optional<Clock::time_point> killAt;
    if (round.afterDelivery == 0) killAt = start + round.killAt;
    auto killDue = [&] {
      const auto now = Clock::now();
      if (!killAt && (watch.deliveries() >= round.afterDelivery || now - start > kLongestWaitForADelivery))
        killAt = now + round.killAt;
      return killAt && now >= *killAt;
    };
    RoundOutcome outcome;
    outcome.end = runAndKillWhen({"--headless", "--quiet", "--autoplay", "--data-dir", data_, "--log-file",
                                  logFile, "--seed", std::to_string(round.gameSeed)},
                                 outFile_, killDue);
    outcome.log = readFile(logFile);
    outcome.booked = bookedBalances(outcome.log);
    std::error_code noFile;
    outcome.savingWhenKilled = std::filesystem::last_write_time(temporary, noFile) >= roundBegan && !noFile;
    return outcome;
  }

  const std::string& data() const { return data_; }
  std::string output() const { return readFile(outFile_); }

 private:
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
  std::string when = std::to_string(round.killAt.count()) + " us after " +
                     (round.afterDelivery ? "delivery " + std::to_string(round.afterDelivery) : "the start");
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
      "log line; %d bookings, final balance %d\n",
      kills, seed, killedAfterABooking, killedInsideASave, killedBeforeTheLogLine, bookings, stored);
  // Kills that all landed before the first delivery would prove little; a third of them wait for
  // a second or third delivery, so this holds on a slow machine too.
  EXPECT_GE(killedAfterABooking * 4, kills) << bookings << " bookings in all";
  EXPECT_GE(stored, 12 * kills / 4) << "the game hardly earned anything between the kills";
}

}  // namespace
}  // namespace crash_test
