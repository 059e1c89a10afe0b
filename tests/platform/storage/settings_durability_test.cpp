#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>

#include "platform/storage/settings_store.h"
#include "platform/storage/storage_test_support.h"

namespace engine {
namespace {

using namespace storage_test;
using Clock = std::chrono::steady_clock;

constexpr const char* kCoins = "coins";

// Runs in the forked child: books coin after coin and, after each setInt has returned, tells the
// parent through the pipe. So the value being written is at most one above the last one told.
[[noreturn]] void bookCoinsUntilKilled(const std::string& folder, int reportFd) {
  Log log;
  log.setStderrEnabled(false);
  PosixFileStore files;
  SettingsStore store(files, log, folder, std::string(kDefaultSettingsFormat));
  for (int coins = store.getInt(kCoins) + 1;; ++coins) {
    store.setInt(kCoins, coins);
    if (store.lastWriteFailed()) _exit(2);
    if (write(reportFd, &coins, sizeof coins) != static_cast<ssize_t>(sizeof coins)) _exit(3);
  }
}

// Collects the values the child reports; a read may end in the middle of one.
class Reports {
 public:
  Reports(int fd, int lastConfirmed) : fd_(fd), lastConfirmed_(lastConfirmed) {}

  void readFor(Clock::duration window) {
    for (const auto deadline = Clock::now() + window; Clock::now() < deadline;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left.count()) + 1) > 0 && !readOnce()) return;
    }
  }
  // Waits (up to a cap) until the child has confirmed a value above `value`, so that a kill
  // always lands among writes however slowly a loaded machine runs the child.
  void readUntilAbove(int value, Clock::duration cap) {
    for (const auto deadline = Clock::now() + cap; lastConfirmed_ <= value && Clock::now() < deadline;) {
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, 100) > 0 && !readOnce()) return;
    }
  }
  void readToEnd() {
    while (readOnce()) {
    }
  }
  int lastConfirmed() const { return lastConfirmed_; }

 private:
  bool readOnce() {
    char buffer[4096];
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(got));
    for (; pending_.size() >= sizeof(int); pending_.erase(0, sizeof(int))) {
      std::memcpy(&lastConfirmed_, pending_.data(), sizeof(int));
    }
    return true;
  }

  int fd_;
  int lastConfirmed_;
  std::string pending_;
};

struct WriterRun {
  int lastConfirmed = 0;
  int status = 0;
};

WriterRun runWriterThenKill(const std::string& folder, std::chrono::milliseconds window, int lastConfirmed) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {lastConfirmed, -1};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    bookCoinsUntilKilled(folder, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  Reports reports(pipeEnds[0], lastConfirmed);
  // Reading while waiting keeps the pipe from filling up and stalling the writer. The random
  // window starts after the round's first confirmed write: a fixed window from the fork proved
  // nothing on a busy machine, where the child may not reach its first write in time.
  reports.readUntilAbove(lastConfirmed, std::chrono::seconds(10));
  reports.readFor(window);
  WriterRun run;
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, &run.status, 0);
  }
  reports.readToEnd();
  close(pipeEnds[0]);
  run.lastConfirmed = reports.lastConfirmed();
  return run;
}

TEST(SettingsDurability, AWriterKilledAtAnyMomentLeavesTheConfirmedValueOrTheNextOne) {
  TempFolder temp;
  const std::string folder = temp.path() + "/data";
  {
    RecordedLog log;
    PosixFileStore files;
    SettingsStore store(files, log.log, folder, std::string(kDefaultSettingsFormat));
    store.setInt("level", 4);
    store.setInt("music", -1);
  }
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("random seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> windowMs(2, 40);

  int stored = 0;
  for (int round = 0; round < 10; ++round) {
    const WriterRun run = runWriterThenKill(folder, std::chrono::milliseconds(windowMs(random)), stored);
    ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
        << "the writer stopped by itself, status " << run.status;

    RecordedLog log;
    PosixFileStore files;
    SettingsStore store(files, log.log, folder, std::string(kDefaultSettingsFormat));
    EXPECT_TRUE(log.lines.empty()) << "round " << round << ":\n" << log.text();
    stored = store.getInt(kCoins);
    EXPECT_GE(stored, run.lastConfirmed) << "a confirmed coin was lost in round " << round;
    EXPECT_LE(stored, run.lastConfirmed + 1) << "round " << round;
    EXPECT_EQ(store.getInt("level"), 4);
    EXPECT_EQ(store.getInt("music"), -1);
  }
  EXPECT_GE(stored, 10) << "the writer hardly ran, so the kills proved little";
}

}  // namespace
}  // namespace engine
