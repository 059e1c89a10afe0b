/*
 * Runs the file store against a real temporary folder. The tests write through the store, then
 * look at the folder itself, both for the content and for stray files, since an atomic write
 * passes through a temporary name. A table of failing operations shares one check: the call
 * reports failure, the message names the path and the reason, and the folder is left as it was.
 */
#include "platform/storage/file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/storage/storage_test_support.h"

namespace engine {
namespace {

using namespace storage_test;

// The order of the names is unspecified, so a caller expecting more than one must sort them first.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

TEST(PosixFileStore, AnAtomicWriteReplacesTheFileAndLeavesNothingElse) {
  TempFolder temp;
  PosixFileStore files;
  std::string error;
  const std::string path = temp.path() + "/settings.txt";
  ASSERT_TRUE(files.writeAtomic(path, "old", error)) << error;
  // The second write meets an existing file, so this covers replacing as well as creating.
  ASSERT_TRUE(files.writeAtomic(path, "new", error)) << error;

  EXPECT_EQ(files.read(path, 100, error), "new");
  EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"settings.txt"});
}

TEST(PosixFileStore, ALinkOrFilePlantedUnderATemporaryNameIsNeverWrittenThrough) {
  TempFolder temp;
  const std::string path = temp.path() + "/settings.txt";
  const std::string victim = temp.path() + "/victim";
  writeBytes(victim, "keep me");
  // Every name a write could pick, and the fixed one older builds used, lead to the victim.
  std::filesystem::create_symlink(victim, path + ".tmp");
  // The store runs in this same process, so the planted names carry the process id it would use
  // itself.
  const std::string pid = std::to_string(getpid());
  for (int n = 1; n <= 4; ++n)
    std::filesystem::create_symlink(victim,
                                    path + std::string(kTemporaryInfix) + pid + "-" + std::to_string(n));
  // An ordinary file under another process id: leftovers must go even when this process did not
  // make them.
  writeBytes(path + std::string(kTemporaryInfix) + "1-1", "a crashed write's leftover");

  PosixFileStore files;
  std::string error;
  ASSERT_TRUE(files.writeAtomic(path, "new", error)) << error;
  ASSERT_TRUE(files.writeAtomic(path, "newer", error)) << error;
  // Reading the victim directly shows whether any write followed a link; the target's own content
  // could not tell.
  EXPECT_EQ(readBytes(victim), "keep me");
  EXPECT_EQ(readBytes(path), "newer");
  // The leftovers of earlier writes are gone (the links themselves, not what they point to).
  std::vector<std::string> names = namesIn(temp.path());
  std::sort(names.begin(), names.end());
  // The fixed .tmp link is missing from this list too, so it must be cleaned up like the numbered
  // ones.
  EXPECT_EQ(names, (std::vector<std::string>{"settings.txt", "victim"}));
}

TEST(PosixFileStore, ReadingStopsAtTheGivenSize) {
  TempFolder temp;
  PosixFileStore files;
  std::string error;
  const std::string path = temp.path() + "/big";
  writeBytes(path, std::string(200000, 'a') + "tail");

  // A file over the limit is cut short, not refused: the limit of 5 gives the first five bytes.
  // With room for 300000, all 200000 + 4 bytes come back.
  EXPECT_EQ(files.read(path, 5, error), "aaaaa");
  EXPECT_EQ(files.read(path, 300000, error)->size(), 200004u);
}

TEST(PosixFileStore, MakingFoldersCreatesEveryLevelAndAcceptsExistingOnes) {
  TempFolder temp;
  PosixFileStore files;
  std::string error;
  const std::string nested = temp.path() + "/a/b/c";
  EXPECT_TRUE(files.makeDirectories(nested, error)) << error;
  // The same folders again, now existing and with a trailing slash, must still count as success.
  EXPECT_TRUE(files.makeDirectories(nested + "/", error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(nested));
}

struct FailingOperation {
  std::string name;
  // Returns whether the operation succeeded, so each case must come back false; root is the
  // temporary folder, holding just plain-file.
  std::function<bool(PosixFileStore&, const std::string& root, std::string& error)> run;
  // Matched as a part of the message, so the rest of the wording is free to change.
  std::string explanation;  // expected in the error message
};

class PosixFileStoreFailure : public ::testing::TestWithParam<FailingOperation> {};

TEST_P(PosixFileStoreFailure, SaysWhichFileAndWhy) {
  TempFolder temp;
  writeBytes(temp.path() + "/plain-file", "x");
  PosixFileStore files;
  std::string error;
  EXPECT_FALSE(GetParam().run(files, temp.path(), error));
  EXPECT_NE(error.find(temp.path()), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().explanation), std::string::npos) << error;
  // Catches a temporary file or half-made folder left by the failure.
  EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"plain-file"})
      << "a failed operation left files behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PosixFileStoreFailure,
    ::testing::Values(
        FailingOperation{"ReadMissingFile",
                         [](PosixFileStore& files, const std::string& root, std::string& error) {
                           return files.read(root + "/missing", 10, error).has_value();
                         },
                         "No such file"},
        FailingOperation{"WriteIntoMissingFolder",
                         [](PosixFileStore& files, const std::string& root, std::string& error) {
                           return files.writeAtomic(root + "/missing/settings.txt", "x", error);
                         },
                         "No such file"},
        FailingOperation{"FolderThroughAPlainFile",
                         [](PosixFileStore& files, const std::string& root, std::string& error) {
                           // The plain file stands in the middle of the path, so no folder can be
                           // made below it.
                           return files.makeDirectories(root + "/plain-file/data", error);
                         },
                         "exists but is not a folder"},
        FailingOperation{"RenameMissingFile",
                         [](PosixFileStore& files, const std::string& root, std::string& error) {
                           return files.rename(root + "/missing", root + "/elsewhere", error);
                         },
                         "No such file"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace engine
