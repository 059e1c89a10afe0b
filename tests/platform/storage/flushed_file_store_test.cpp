/*
 * Checks when a store that wraps another asks for its changes to be flushed, and how a queue
 * merges those requests. A successful change must reach the inner store before the callback runs,
 * and a refused one must not trigger it. The queue is tested separately by replaying short strings
 * of events against a counter, with no real flush or thread involved.
 */
#include "platform/storage/flushed_file_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/memory_file_store.h"
#include "platform/storage/settings_store.h"
#include "storage_test_support.h"

namespace engine {
namespace {

// A store that refuses every change, as a full or vanished browser storage would.
class RefusingStore final : public FileStore {
 public:
  std::optional<std::string> read(const std::string&, std::size_t, std::string& error) override {
    error = "no such file";
    return std::nullopt;
  }
  bool writeAtomic(const std::string&, std::string_view, std::string& error) override {
    // Every change fails through the same helper, so a callback that still runs can't be due to a
    // change that went through.
    return refuse(error);
  }
  bool exists(const std::string&) override { return false; }
  bool rename(const std::string&, const std::string&, std::string& error) override { return refuse(error); }
  bool makeDirectories(const std::string&, std::string& error) override { return refuse(error); }

 private:
  static bool refuse(std::string& error) {
    error = "storage is full";
    return false;
  }
};

TEST(FlushedFileStore, EverySavedSettingIsOnTheInnerStoreBeforeTheFlushIsAskedFor) {
  storage_test::RecordedLog log;
  auto inner = std::make_unique<MemoryFileStore>();
  // Taken before the move below, as the unique_ptr is empty afterwards. It stays usable only while
  // the wrapper keeps the inner store alive.
  MemoryFileStore* files = inner.get();
  std::vector<std::string> seenAtFlush;
  // Reads the inner store at the moment of the flush, so a callback run too early would record the
  // old content.
  FlushedFileStore flushed(std::move(inner), [&] {
    std::string error;
    seenAtFlush.push_back(files->read("/save/settings.txt", 4096, error).value_or("<none>"));
  });
  SettingsStore settings(flushed, log.log, "/save", std::string(kDefaultSettingsFormat));
  // Flushes caused by setting up the settings store are left out of the count.
  const std::size_t afterStart = seenAtFlush.size();
  settings.setInt("CoinsTotalAmount", 12);
  settings.setInt("CoinsTotalAmount", 15);
  // Exactly one flush for each setInt: the first is at index afterStart, the second at the back.
  ASSERT_EQ(seenAtFlush.size(), afterStart + 2);
  EXPECT_NE(seenAtFlush[afterStart].find("CoinsTotalAmount"), std::string::npos);
  EXPECT_NE(seenAtFlush.back().find("15"), std::string::npos) << "the flush sees the write it follows";
}

TEST(FlushedFileStore, AFailedChangeAsksForNoFlush) {
  int flushes = 0;
  FlushedFileStore flushed(std::make_unique<RefusingStore>(), [&] { ++flushes; });
  std::string error;
  EXPECT_FALSE(flushed.writeAtomic("/save/settings.txt", "x", error));
  EXPECT_FALSE(flushed.rename("/save/a", "/save/b", error));
  EXPECT_FALSE(flushed.makeDirectories("/save", error));
  // The inner store's own reason must come through the wrapper unchanged.
  EXPECT_EQ(error, "storage is full");
  EXPECT_EQ(flushes, 0);
}

// Each step: 'r' a request, 'f' the running flush finished. Counts the flushes started.
struct QueueCase {
  const char* steps;
  int started;
  bool inFlightAtEnd;
};

class FlushQueueSteps : public ::testing::TestWithParam<QueueCase> {};

// A request during a flush is remembered, and finishing starts one more for however many came. In
// "rrfrf" the first r starts flush 1, the second waits, f starts flush 2, the next r waits and the
// last f starts flush 3, which is still running at the end.
TEST_P(FlushQueueSteps, StartsAtMostOneAtATimeAndNeverLosesTheLastRequest) {
  int started = 0;
  FlushQueue queue([&] { ++started; });
  for (const char* s = GetParam().steps; *s; ++s) {
    if (*s == 'r') queue.request();
    // An 'f' with nothing running is skipped, so "ff" makes no call to finished() and starts
    // nothing.
    if (*s == 'f' && queue.inFlight()) queue.finished();
  }
  EXPECT_EQ(started, GetParam().started) << GetParam().steps;
  EXPECT_EQ(queue.inFlight(), GetParam().inFlightAtEnd) << GetParam().steps;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlushQueueSteps,
                         ::testing::Values(QueueCase{"r", 1, true}, QueueCase{"rf", 1, false},
                                           QueueCase{"rfrf", 2, false},
                                           // A burst while one runs: one more, not five.
                                           QueueCase{"rrrrrr", 1, true}, QueueCase{"rrrrrrf", 2, true},
                                           QueueCase{"rrrrrrff", 2, false}, QueueCase{"rrfrf", 3, true},
                                           QueueCase{"ff", 0, false}));

}  // namespace
}  // namespace engine
