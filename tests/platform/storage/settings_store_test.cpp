/*
 * Checks the settings store against a real temporary folder: what it saves, what it recovers from
 * a damaged or unreadable file, and how it goes on when saving fails. Tests write through one
 * store, or put raw bytes in place, and then open another store on the same folder, so the second
 * one sees only what reached the disk. The stores of a test share one recorded log, and its line
 * counts show that a problem is reported once and that a later open finds nothing left to report.
 * Two parameterized suites feed tables of broken files through the same checks, and a file store
 * with a switch stands in where saves must fail or be counted.
 */
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/storage/storage_test_support.h"

namespace engine {
namespace {

using namespace storage_test;
using Values = std::map<std::string, int>;

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Builds a new store, which loads the file anew, much like a restart of the program. The folder
  // is read at the time of the call, so a test may change it first. The file store is passed by
  // reference and has to outlive the result.
  std::unique_ptr<SettingsStore> open(FileStore& fileStore) {
    return std::make_unique<SettingsStore>(fileStore, log.log, folder, std::string(kDefaultSettingsFormat));
  }
  std::unique_ptr<SettingsStore> open() { return open(files); }
  std::string settingsPath() const { return folder + "/settings.txt"; }
  // Creates the folder first, because no store may have run yet to make it.
  void writeSettingsFile(const std::string& bytes) {
    std::filesystem::create_directories(folder);
    writeBytes(settingsPath(), bytes);
  }

  // Has to stay above the folder path, whose initializer calls it; members are initialized in the
  // order they are declared.
  TempFolder temp;
  std::string folder = temp.path() + "/data";
  PosixFileStore files;
  RecordedLog log;
};

TEST_F(SettingsStoreTest, ValuesSurviveReopening) {
  // A key of exactly the greatest length must still be stored; the damaged cases below use one
  // character more and expect it to be refused. INT_MIN and INT_MAX test the limits of the value
  // range in the same way.
  const std::string longestKey(kMaxSettingsKeyLength, 'k');
  {
    auto store = open();
    store->setInt("coins", 120);
    store->setInt("music", -3);
    store->setInt("lowest", INT_MIN);
    store->setInt("highest", INT_MAX);
    store->setInt(longestKey, 7);
    store->setInt("coins", 121);
    EXPECT_FALSE(store->lastWriteFailed());
  }
  const Values expected{
      {"coins", 121}, {"music", -3}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {longestKey, 7}};
  EXPECT_EQ(open()->values(), expected);
  EXPECT_TRUE(log.lines.empty()) << log.text();
}

TEST_F(SettingsStoreTest, AMissingFileStartsEmptyAndAMissingKeyReadsZero) {
  auto store = open();
  EXPECT_TRUE(store->values().empty());
  EXPECT_EQ(store->getInt("coins"), 0);
  EXPECT_FALSE(store->hasKey("coins"));
  // Opening and reading alone must not create a file; only a set does.
  EXPECT_FALSE(std::filesystem::exists(settingsPath()));

  // A stored zero and a missing key both read as 0, so only hasKey can tell them apart, and the
  // zero has to reach the disk for that.
  store->setInt("coins", 0);
  EXPECT_TRUE(open()->hasKey("coins"));
  EXPECT_TRUE(log.lines.empty()) << log.text();
}

// The format is documented for people and other tools, so this text is written out by hand.
TEST_F(SettingsStoreTest, AFileWrittenByHandInTheDocumentedFormatLoads) {
  // The count is that of the two value lines. The checksum belongs to this exact text, so an edit
  // to the lines needs a new one, or the load gives a warning and the empty log check fails.
  writeSettingsFile("settings 1\ncoins=120\nmusic=-3\nend count=2 crc32=0938a708\n");
  EXPECT_EQ(open()->values(), (Values{{"coins", 120}, {"music", -3}}));
  EXPECT_TRUE(log.lines.empty()) << log.text();
}

// One row of the damage table. The name becomes part of the test name, so googletest needs it to
// be unique and free of spaces and punctuation.
struct DamagedFile {
  std::string name;
  std::string bytes;
  Values recovered;
  std::string reason;  // part of the warning that says what was wrong
};

const Values kBaseValues{{"coins", 1234}, {"music", 1}, {"sound", 0}};

// Replaces each match and goes on behind the inserted text, so a replacement may contain what it
// replaces. Turning "\n" into "\r\n" in "settings 1\n" finds index 10 and resumes at 12, past the
// new "\n"; resuming at 11 would find it again without end. The searched text must not be empty,
// as it would match forever.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The fixed start value gives the same bytes in each run, so a failure can be repeated. Unsigned
// overflow simply wraps, and the shift drops the low bits, which vary least in a generator of this
// kind.
std::string pseudoRandomBytes(std::size_t count) {
  std::string bytes;
  unsigned state = 12345;
  for (std::size_t i = 0; i < count; ++i)
    bytes.push_back(static_cast<char>((state = state * 1103515245u + 12345u) >> 23));
  return bytes;
}

std::vector<DamagedFile> damagedFiles() {
  const SettingsValues values{kBaseValues.begin(), kBaseValues.end()};
  // The intact file that most rows damage in one place. Its count and checksum are left as they
  // were, which is why a changed digit or a lost line can be noticed.
  const std::string base = encodeSettings(values, kDefaultSettingsFormat);
  const std::string header = "settings 1\n";
  const std::string beforeSound = "sound=0\n";
  auto insertedBeforeSound = [&](const std::string& line) {
    return replaced(base, beforeSound, line + "\n" + beforeSound);
  };
  const Values withoutSound{{"coins", 1234}, {"music", 1}};
  // The rows fix what counts as readable. A value without its line break is dropped, since
  // "coins=12" may be the start of 1234, while whole lines survive a missing end line or a foreign
  // header. A changed digit is kept as read, 1235, with only the checksum to tell. Of a key given
  // twice the first value stands: coins stays 1234 and the later 5 is ignored.
  return {
      {"CutOffInTheMiddleOfAValue", header + "coins=12", {}, "cut off in the middle of a line"},
      {"CutOffAfterAWholeLine", header + "coins=1234\nmusic=1\n", withoutSound, "end line is missing"},
      {"JunkBytesAfterTheEnd", base + "\x01\xff junk\n", kBaseValues, "bytes after the end line"},
      {"BinaryLineInTheMiddle", insertedBeforeSound(std::string{'\0', '\xfe', '=', '\x80'}), kBaseValues,
       "1 line could not be read (line 4"},
      {"BinaryGarbageOnly", pseudoRandomBytes(300), {}, "header line is missing"},
      {"EmptyFile", "", {}, "the file is empty"},
      {"ChangedDigit",
       replaced(base, "coins=1234", "coins=1235"),
       {{"coins", 1235}, {"music", 1}, {"sound", 0}},
       "checksum does not match"},
      {"LostLine",
       replaced(base, "music=1\n", ""),
       {{"coins", 1234}, {"sound", 0}},
       "2 value lines but the end line says 3"},
      {"DuplicatedKey", insertedBeforeSound("coins=5"), kBaseValues, "'coins' appears more than once"},
      {"ValueAboveIntRange", insertedBeforeSound("gems=99999999999"), kBaseValues, "beyond the int range"},
      {"ValueBelowIntRange", insertedBeforeSound("gems=-99999999999"), kBaseValues, "beyond the int range"},
      {"ValueNotANumber", insertedBeforeSound("gems=12abc"), kBaseValues, "not a whole number"},
      {"OverlongKey", insertedBeforeSound(std::string(kMaxSettingsKeyLength + 1, 'k') + "=3"), kBaseValues,
       "longer than 64 characters"},
      {"KeyWithASpace", insertedBeforeSound("co ins=3"), kBaseValues, "characters other than"},
      {"AnotherProgramsFormat", encodeSettings(values, "other-program"), kBaseValues,
       "header line is missing"},
      {"NewerFormatVersion", replaced(base, "settings 1", "settings 7"), kBaseValues, "format version 7"},
      {"WindowsLineEndings", replaced(base, "\n", "\r\n"), kBaseValues, "checksum does not match"},
      {"HugeFile", base + std::string(2 * SettingsStore::kMaxFileBytes, 'x'), kBaseValues,
       "larger than 1 MiB"},
  };
}

class DamagedSettingsFile : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSettingsFile, KeepsTheReadableValuesWarnsOnceAndKeepsTheFileAside) {
  const DamagedFile& damaged = GetParam();
  writeSettingsFile(damaged.bytes);

  // The expected reason is searched for as part of the message, so a row with several faults, such
  // as an added line that also upsets the checksum, needs to name just one.
  EXPECT_EQ(open()->values(), damaged.recovered);

  ASSERT_EQ(log.lines.size(), 1u) << log.text();
  EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
  EXPECT_NE(log.lines[0].second.find(settingsPath()), std::string::npos) << log.text();
  EXPECT_NE(log.lines[0].second.find(damaged.reason), std::string::npos) << log.text();
  // Compared inside EXPECT_TRUE so that a failure does not print the bytes; the huge file is more
  // than twice the size limit. All of it must be kept, including what lies beyond that limit.
  EXPECT_TRUE(readBytes(settingsPath() + ".broken-1") == damaged.bytes)
      << "the damaged file was not kept as it was";

  // The recovered values were written back cleanly.
  EXPECT_EQ(open()->values(), damaged.recovered);
  EXPECT_EQ(log.lines.size(), 1u) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSettingsFile, ::testing::ValuesIn(damagedFiles()),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(SettingsStoreTest, ALaterDamagedFileDoesNotReplaceAnEarlierKeptOne) {
  writeSettingsFile("first damage");
  // The result is dropped at once: constructing the store is what loads the file and sets the
  // damaged one aside.
  open();
  writeSettingsFile("second damage");
  open();
  EXPECT_EQ(readBytes(settingsPath() + ".broken-1"), "first damage");
  EXPECT_EQ(readBytes(settingsPath() + ".broken-2"), "second damage");
  EXPECT_EQ(log.count(LogLevel::Warning), 2) << log.text();
}

// A way to spoil a good file at the given path. Cases that work through permission bits are
// marked, because root is not held back by them and the test is then skipped.
struct UnreadableFile {
  std::string name;
  std::function<void(const std::string& path)> makeUnreadable;
  bool needsPermissions;
};

class UnreadableSettingsFile : public SettingsStoreTest,
                               public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableSettingsFile, IsReportedOnceKeptAsideAndTheStoreGoesOn) {
  if (GetParam().needsPermissions && !permissionsAreEnforced()) GTEST_SKIP() << "root reads any file";
  // The file is valid and holds coins=5 before it is spoiled, so an empty store afterwards shows
  // that nothing was read from it.
  writeSettingsFile(encodeSettings({{"coins", 5}}, kDefaultSettingsFormat));
  GetParam().makeUnreadable(settingsPath());

  auto store = open();
  EXPECT_TRUE(store->values().empty());
  ASSERT_EQ(log.lines.size(), 1u) << log.text();
  EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
  EXPECT_NE(log.lines[0].second.find("cannot read the settings file '" + settingsPath() + "'"),
            std::string::npos)
      << log.text();
  EXPECT_TRUE(std::filesystem::exists(settingsPath() + ".broken-1"));

  store->setInt("coins", 6);
  EXPECT_EQ(open()->getInt("coins"), 6);
  EXPECT_EQ(log.lines.size(), 1u) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSettingsFile,
    ::testing::Values(UnreadableFile{"NoReadPermission",
                                     [](const std::string& path) { chmod(path.c_str(), 0); }, true},
                      UnreadableFile{"AFolderInItsPlace",
                                     [](const std::string& path) {
                                       // The good file has to go first, since neither a folder, a
                                       // pipe nor a link can be created under a name already
                                       // taken.
                                       std::filesystem::remove(path);
                                       std::filesystem::create_directory(path);
                                     },
                                     false},
                      // Opening a pipe waited for a writer that never came; a device gave bytes
                      // without end. Neither is read, and the settings start afresh.
                      UnreadableFile{"APipeInItsPlace",
                                     [](const std::string& path) {
                                       std::filesystem::remove(path);
                                       mkfifo(path.c_str(), 0600);
                                     },
                                     false},
                      UnreadableFile{"ALinkToADevice",
                                     [](const std::string& path) {
                                       std::filesystem::remove(path);
                                       std::filesystem::create_symlink("/dev/zero", path);
                                     },
                                     false}),
    [](const auto& testCase) { return testCase.param.name; });

// Lets a test make saving fail and work again, and counts the saves.
class SwitchableFileStore final : public FileStore {
 public:
  std::optional<std::string> read(const std::string& path, std::size_t maxBytes,
                                  std::string& error) override {
    return real_.read(path, maxBytes, error);
  }
  // Counts attempts, failed ones included. With the switch on, only this call fails and the file
  // on disk stays as it was; reads, renames and folder creation still reach the real store.
  bool writeAtomic(const std::string& path, std::string_view bytes, std::string& error) override {
    ++writes;
    if (!failWrites) return real_.writeAtomic(path, bytes, error);
    error = "the disk is full";
    return false;
  }
  bool exists(const std::string& path) override { return real_.exists(path); }
  bool rename(const std::string& from, const std::string& to, std::string& error) override {
    return real_.rename(from, to, error);
  }
  bool makeDirectories(const std::string& path, std::string& error) override {
    return real_.makeDirectories(path, error);
  }

  bool failWrites = false;
  int writes = 0;

 private:
  PosixFileStore real_;
};

// Expects an empty log at the start. Three failing saves must leave one error, not three, and the
// newest value, 3, readable from memory.
void expectValuesKeptInMemoryWithOneError(SettingsStore& store, const RecordedLog& log,
                                          const std::string& folder) {
  for (int coins = 1; coins <= 3; ++coins) store.setInt("coins", coins);
  EXPECT_TRUE(store.lastWriteFailed());
  EXPECT_EQ(store.getInt("coins"), 3);
  ASSERT_EQ(log.lines.size(), 1u) << log.text();
  EXPECT_EQ(log.lines[0].first, LogLevel::Error);
  EXPECT_NE(log.lines[0].second.find(folder), std::string::npos) << log.text();
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeCreatedKeepsValuesInMemoryWithOneError) {
  // A plain file in the middle of the path stops folder creation even for root, so this test needs
  // no permission check.
  writeBytes(temp.path() + "/plain-file", "not a folder");
  folder = temp.path() + "/plain-file/data";
  auto store = open();
  expectValuesKeptInMemoryWithOneError(*store, log, folder);
}

TEST_F(SettingsStoreTest, AReadOnlyFolderKeepsValuesInMemoryWithOneError) {
  if (!permissionsAreEnforced()) GTEST_SKIP() << "root writes into any folder";
  std::filesystem::create_directories(folder);
  // The folder can still be listed and entered, but no file can be created in it.
  chmod(folder.c_str(), 0555);
  auto store = open();
  expectValuesKeptInMemoryWithOneError(*store, log, folder);
  // Reached even if an ASSERT in the helper fails, because that returns from the helper only, so
  // the folder does not stay read-only.
  chmod(folder.c_str(), 0755);
}

TEST_F(SettingsStoreTest, SavingResumesOnceTheFolderIsWritableAgain) {
  SwitchableFileStore switchable;
  auto store = open(switchable);
  switchable.failWrites = true;
  store->setInt("coins", 1);
  store->setInt("coins", 2);
  EXPECT_TRUE(store->lastWriteFailed());

  switchable.failWrites = false;
  store->setInt("coins", 3);
  EXPECT_FALSE(store->lastWriteFailed());
  EXPECT_EQ(open()->getInt("coins"), 3);
  // Two saves failed but one error is logged, and the return to working saves adds one info line.
  EXPECT_EQ(log.count(LogLevel::Error), 1) << log.text();
  EXPECT_EQ(log.count(LogLevel::Info), 1) << log.text();
}

TEST_F(SettingsStoreTest, EverySetIntSavesEvenWhenTheValueIsUnchanged) {
  SwitchableFileStore counting;
  auto store = open(counting);
  store->setInt("coins", 5);
  store->setInt("coins", 5);
  EXPECT_EQ(counting.writes, 2);
}

TEST_F(SettingsStoreTest, ABatchSavesAllItsKeysInOneWriteWhenTheOutermostBatchCloses) {
  SwitchableFileStore counting;
  // Only this store writes through the counter. The checks below open theirs on the plain file
  // store, so they read the disk without changing the count.
  auto store = open(counting);
  {
    // The batch lasts as long as this variable, so it needs a name; the inner one closes first and
    // must leave the count at 0.
    SettingsStore::Batch purchase = store->batch();
    store->setInt("coins", 160);
    {
      SettingsStore::Batch inner = store->batch();  // a callee's batch joins the caller's
      store->setInt("machine2", 1);
    }
    EXPECT_EQ(counting.writes, 0);
    EXPECT_EQ(store->getInt("coins"), 160);  // read back at once, before the commit
    EXPECT_FALSE(open()->hasKey("coins"));
    purchase.commit();
    EXPECT_EQ(counting.writes, 1);
    EXPECT_EQ(open()->values(), (Values{{"coins", 160}, {"machine2", 1}}));
  }
  EXPECT_EQ(counting.writes, 1);  // a committed batch does not save again as it goes

  {
    SettingsStore::Batch forgotten = store->batch();
    store->setInt("coins", 100);
  }  // never committed: closing it saves all the same
  EXPECT_EQ(counting.writes, 2);
  EXPECT_EQ(open()->getInt("coins"), 100);

  { SettingsStore::Batch empty = store->batch(); }
  EXPECT_EQ(counting.writes, 2);  // nothing changed, nothing written
}

TEST_F(SettingsStoreTest, ValuesOutOfTheirRangeAreReportedOnceKeptAsideAndDroppedWhileTheRestStays) {
  {
    auto store = open();
    for (const auto& [key, value] :
         Values{{"coins", -500}, {"flag", 1}, {"other", 2}, {"level", 21}, {"free", -7}})
      store->setInt(key, value);
  }
  const std::string written = readBytes(settingsPath());
  auto store = open();
  // Both ends of a range are allowed, so flag=1 passes 0 to 1 while other=2 does not. A key
  // without a range, free, is left alone, and a range for a key that is not stored, missing, is no
  // fault.
  store->requireRanges(
      {{"coins", 0, 1000}, {"flag", 0, 1}, {"other", 0, 1}, {"level", 1, 20}, {"missing", 0, 1}});
  EXPECT_EQ(store->values(), (Values{{"flag", 1}, {"free", -7}}));
  EXPECT_EQ(open()->values(), store->values()) << "the valid values are saved at once";
  EXPECT_EQ(readBytes(settingsPath() + ".broken-1"), written);
  // Three values are out of range, yet they share one warning that names each of them.
  ASSERT_EQ(log.count(LogLevel::Warning), 1) << log.text();
  for (const char* part :
       {"coins=-500 is outside 0 to 1000", "other=2 is outside 0 to 1", "level=21 is outside 1 to 20"})
    EXPECT_NE(log.text().find(part), std::string::npos) << part << "\n" << log.text();

  store->requireRanges({{"coins", 0, 1000}, {"flag", 0, 1}});  // nothing wrong: nothing happens
  EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.text();
}

TEST_F(SettingsStoreTest, AnUnstorableKeyIsReportedOnceAndKeptForThisRunOnly) {
  auto store = open();
  store->setInt("bad key\n", 3);
  store->setInt("bad key\n", 4);
  store->setInt("coins", 9);
  EXPECT_EQ(store->getInt("bad key\n"), 4);
  EXPECT_EQ(log.count(LogLevel::Error), 1) << log.text();
  // The line break in the key is shown as a question mark, while the space stays as it is.
  EXPECT_NE(log.text().find("'bad key?'"), std::string::npos) << log.text();

  // The bad key must not stop the good one from being saved: a new store finds coins and nothing
  // else.
  EXPECT_EQ(open()->values(), (Values{{"coins", 9}}));
}

}  // namespace
}  // namespace engine
