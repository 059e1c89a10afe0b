/*
 * Checks where the engine looks for its data folder and which file it reads for a font weight. The
 * data root tests build a throwaway install prefix and compare the returned paths as exact
 * strings, order included. The font tests share a fixture that points the loader at two temporary
 * folders, so the files a test writes there decide which copy is found, and a recorder on the same
 * log counts the warnings.
 */
#include "platform/assets/data_roots.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/asset_loader.h"
#include "platform/log/log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

DataLayout gameLayout() {
  DataLayout layout;
  layout.installedName = "some-game";
  return layout;
}

// Parent folders come first because an ofstream does not create them. The temporary stream closes
// at the end of its statement, so the text is on disk when this returns.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DataRootsTest, FindsTheBuildTreeAndTheInstalledFoldersThatExist) {
  struct Case {
    const char* name;
    bool besideExists;
    bool installedExists;
    std::vector<std::string> expected;  // relative to the prefix
  };
  const Case cases[] = {
      {"build tree", true, false, {"bin/assets"}},
      {"installed", false, true, {"share/some-game"}},
      {"both, beside first", true, true, {"bin/assets", "share/some-game"}},
      {"neither: both named for the warning", false, false, {"bin/assets", "share/some-game"}},
  };
  for (const auto& c : cases) {
    // A new prefix for each case keeps folders made for one case from being found in the next.
    TempFolder prefix("data-roots");
    fs::create_directories(prefix.path() + "/bin");
    if (c.besideExists) fs::create_directories(prefix.path() + "/bin/assets");
    if (c.installedExists) fs::create_directories(prefix.path() + "/share/some-game");
    std::vector<std::string> expected;
    for (const auto& e : c.expected) expected.push_back(prefix.path() + "/" + e);
    // With and without the trailing slash SDL gives.
    EXPECT_EQ(dataRootsFor(prefix.path() + "/bin/", gameLayout()), expected) << c.name;
    EXPECT_EQ(dataRootsFor(prefix.path() + "/bin", gameLayout()), expected) << c.name;
  }
}

TEST(DataRootsTest, UnknownExecutableFolderLeavesOnlyTheRelativeBuildFolder) {
  EXPECT_EQ(dataRootsFor("", gameLayout()), std::vector<std::string>{"assets"});
}

TEST(DataRootsTest, ExecutableFolderIsWhereThisBinaryLies) {
  // On Linux this link resolves to the running binary. parent_path() drops the trailing slash, so
  // the expected string adds it back.
  fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(executableFolder(), self.parent_path().string() + "/");
}

// A font family whose own copy and system copy live in folders the test controls.
struct FontSetup {
  FontSetup() : loader(log, {root.path()}) {
    log.setStderrEnabled(false);
    FontFamily family;
    // Only medium and bold get file names; the fallback test relies on regular staying unnamed.
    family.medium = "Game-Medium.ttf";
    family.bold = "Game-Bold.ttf";
    family.systemFolder = system.path();
    family.systemPackage = "fonts-game";
    loader.setFontFamily(family);
  }
  // Members are built in this order: the recorder and the loader take the log, and the loader also
  // takes root's path, so both must follow what they use.
  Log log;
  LogRecorder warnings{log};
  TempFolder root{"font-root"};
  TempFolder system{"font-system"};
  AssetLoader loader;
};

TEST(FontFamilyTest, ShippedCopyWinsOverTheSystemCopy) {
  FontSetup s;
  // Bold exists in both folders with different text, so the bytes read tell which copy won.
  writeFile(s.root.path() + "/fonts/Game-Bold.ttf", "shipped");
  writeFile(s.system.path() + "/Game-Bold.ttf", "system");
  writeFile(s.system.path() + "/Game-Medium.ttf", "system medium");

  LoadedFile bold = s.loader.readFont(FontWeight::Bold);
  EXPECT_EQ(std::string(bold.bytes.begin(), bold.bytes.end()), "shipped");
  // A weight the game did not ship comes from the system's copy, silently.
  LoadedFile medium = s.loader.readFont(FontWeight::Medium);
  EXPECT_EQ(std::string(medium.bytes.begin(), medium.bytes.end()), "system medium");
  EXPECT_TRUE(s.warnings.lines().empty());
}

TEST(FontFamilyTest, MissingFamilyFallsBackToDejaVuWithOneWarningNamingThePackage) {
  FontSetup s;
  // The second read must fall back again without adding a second warning.
  for (int i = 0; i < 2; ++i) {
    LoadedFile bold = s.loader.readFont(FontWeight::Bold);
    EXPECT_NE(bold.path.find("DejaVuSans-Bold.ttf"), std::string::npos) << bold.path;
  }
  // Stops the test here on a wrong count, so the lines()[0] below never indexes an empty list.
  ASSERT_EQ(s.warnings.lines().size(), 1u);
  EXPECT_TRUE(s.warnings.contains("Game-Bold.ttf not found")) << s.warnings.lines()[0];
  EXPECT_TRUE(s.warnings.contains("install fonts-game")) << s.warnings.lines()[0];
  // An unnamed weight means "the system's sans-serif", which is no reason to warn.
  s.loader.readFont(FontWeight::Regular);
  EXPECT_EQ(s.warnings.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
