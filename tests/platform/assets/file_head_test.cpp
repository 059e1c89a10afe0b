#include "platform/assets/file_head.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// Nothing to read a header from: the caller says the clip is missing. A pipe must not hold the
// read waiting for a writer.
TEST_F(FileHeadTest, IsNothingForAMissingFileAFolderOrAPipe) {
  AssetLoader loader(log, {folder.path()});
  for (const char* file : {"none.bin", "folder.bin", "pipe.bin", ""}) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(loader.tryReadHead(file, 64).has_value());
  }
  EXPECT_FALSE(readFileHead(folder.path() + "/pipe.bin", 64).has_value());
}

}  // namespace
}  // namespace engine
