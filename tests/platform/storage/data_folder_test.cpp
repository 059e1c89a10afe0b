/*
 * Checks which folder the application's data goes to. The table passes the two environment values
 * in directly, so its cases don't depend on the machine; one more test sets the real variable and
 * puts it back afterwards.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

struct FolderCase {
  const char* xdgDataHome;
  const char* home;
  std::string expected;
};

class DataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolder, FollowsTheXdgRules) {
  EXPECT_EQ(dataFolderFor(GetParam().xdgDataHome, GetParam().home, "icecream-stall"), GetParam().expected);
}

// An absolute XDG path wins; a null, empty or relative one falls back to .local/share under home,
// and with no home either the bare name is left. A trailing slash is not doubled.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolder,
    ::testing::Values(FolderCase{"/x/data", "/home/ann", "/x/data/icecream-stall"},
                      FolderCase{"/x/data/", "/home/ann", "/x/data/icecream-stall"},
                      FolderCase{nullptr, "/home/ann", "/home/ann/.local/share/icecream-stall"},
                      FolderCase{"", "/home/ann/", "/home/ann/.local/share/icecream-stall"},
                      FolderCase{"relative/data", "/home/ann", "/home/ann/.local/share/icecream-stall"},
                      FolderCase{nullptr, nullptr, "icecream-stall"}));

TEST(DefaultDataFolder, ReadsXdgDataHomeFromTheEnvironment) {
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer getenv returned.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("XDG_DATA_HOME", "/somewhere/data", 1);
  EXPECT_EQ(defaultDataFolder("icecream-stall"), "/somewhere/data/icecream-stall");
  if (saved) {
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace engine
