#include "platform/assets/file_head.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/log/log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

std::string numbered(size_t size) {
  std::string text(size, '\0');
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 + 1);
  return text;
}

class FileHeadTest : public ::testing::Test {
 protected:
  FileHeadTest() {
    log.setStderrEnabled(false);
    std::ofstream(folder.path() + "/big.bin", std::ios::binary) << numbered(100000);
    std::ofstream(folder.path() + "/small.bin", std::ios::binary) << numbered(10);
    std::filesystem::create_directory(folder.path() + "/folder.bin");
    mkfifo((folder.path() + "/pipe.bin").c_str(), 0600);
  }
  TempFolder folder{"icecream-head"};
  Log log;
};

// From disk and through an injected reader (the browser's), a head is the file's first bytes, cut
// at what was asked for, with the size of the whole.
TEST_F(FileHeadTest, IsTheStartOfTheFileAndItsWholeSize) {
  struct Case {
    const char* file;
    size_t asked;
    size_t expectedBytes;
    uint64_t expectedSize;
  };
  const Case cases[] = {
      {"big.bin", 4096, 4096, 100000}, {"small.bin", 4096, 10, 10}, {"big.bin", 0, 0, 100000}};
  AssetLoader fromDisk(log, {folder.path()});
  AssetLoader injected(log, {folder.path()}, [](const std::string& path, std::string& problem) {
    return AssetLoader::readFromDisk(path, problem);
  });
  for (const auto& c : cases) {
    for (AssetLoader* loader : {&fromDisk, &injected}) {
      SCOPED_TRACE(std::string(c.file) + (loader == &fromDisk ? " from disk" : " injected"));
      auto head = loader->tryReadHead(c.file, c.asked);
      ASSERT_TRUE(head.has_value());
      EXPECT_EQ(head->size, c.expectedSize);
      EXPECT_EQ(std::string(head->bytes.begin(), head->bytes.end()),
                numbered(c.expectedSize).substr(0, c.expectedBytes));
      EXPECT_EQ(head->path, folder.path() + "/" + c.file);
    }
  }
}

// Nothing to read a header from: the caller says the clip is missing. A folder or a pipe is
// refused as a whole read refuses it, with one warning, and a pipe never holds the read waiting
// for a writer.
TEST_F(FileHeadTest, IsNothingForAMissingFileAFolderOrAPipe) {
  std::vector<std::string> warnings;
  log.addSink([&warnings](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) warnings.emplace_back(line);
  });
  AssetLoader loader(log, {folder.path()});
  struct Case {
    const char* file;
    const char* warned;  // nullptr: silent
  };
  for (const Case& c : {Case{"none.bin", nullptr}, Case{"", nullptr}, Case{"folder.bin", "a folder"},
                        Case{"pipe.bin", "a pipe"}}) {
    SCOPED_TRACE(c.file);
    warnings.clear();
    EXPECT_FALSE(loader.tryReadHead(c.file, 64).has_value());
    ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
    }
  }
}

}  // namespace
}  // namespace engine
