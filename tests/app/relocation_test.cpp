// The game binary carries no path of the machine it was built on: wherever it is copied, it finds
// its data beside itself or in ../share/icecream-stall, and says plainly when there is none.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_game.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A copy of the built binary in PREFIX/bin, optionally with the build's data in
// PREFIX/share/icecream-stall, as an installation lays them out.
std::string copyInto(const TempFolder& prefix, bool withData) {
  fs::path bin = fs::path(prefix.path()) / "bin";
  fs::create_directories(bin);
  fs::copy_file(ICECREAM_BINARY, bin / "icecream");
  if (withData) {
    fs::path built = fs::path(ICECREAM_BINARY).parent_path() / "assets";
    fs::path shared = fs::path(prefix.path()) / "share" / "icecream-stall";
    fs::create_directories(shared);
    fs::copy(built, shared, fs::copy_options::recursive);
  }
  return (bin / "icecream").string();
}

// One headless menu picture from BINARY on a fresh data folder; `shotWritten` tells whether the
// picture came out.
struct MenuShot {
  GameRun run;
  bool shotWritten = false;
};
MenuShot menuShot(const std::string& binary, const std::string& options = "") {
  TempFolder data;
  std::string shot = data.path() + "/shot.png";
  MenuShot result;
  result.run = runProgram(binary, options + " --data-dir '" + data.path() +
                                      "' --headless --quiet --mute --after 1 --screenshot '" + shot + "'");
  result.shotWritten = fs::exists(shot);
  return result;
}

TEST(Relocation, AnInstalledLayoutElsewhereFindsItsPicturesSoundsAndFonts) {
  TempFolder prefix("relocated");
  MenuShot shot = menuShot(copyInto(prefix, true));
  const std::string& out = shot.run.out;
  EXPECT_EQ(shot.run.exitCode, 0) << out;
  EXPECT_TRUE(shot.shotWritten);
  for (const char* complaint : {"missing asset", "no sound file", "font "})
    EXPECT_EQ(out.find(complaint), std::string::npos) << out;
}

TEST(Relocation, ABinaryWithoutItsDataSaysWhereItLookedAndStillStarts) {
  TempFolder prefix("relocated");
  MenuShot shot = menuShot(copyInto(prefix, false));
  const std::string& out = shot.run.out;
  EXPECT_EQ(shot.run.exitCode, 0) << out;
  EXPECT_NE(out.find("missing asset 'art/menu_bg.svg' (searched " + prefix.path() + "/bin/assets, " +
                     prefix.path() + "/share/icecream-stall)"),
            std::string::npos)
      << out;
  // Nothing of the build machine is searched.
  EXPECT_EQ(out.find(fs::path(ICECREAM_BINARY).parent_path().string()), std::string::npos) << out;
}

TEST(Relocation, TheAssetsOptionComesBeforeTheDataBesideTheBinary) {
  TempFolder prefix("relocated");
  TempFolder assets("override");
  fs::copy(fs::path(ICECREAM_BINARY).parent_path() / "assets", assets.path(), fs::copy_options::recursive);
  MenuShot shot = menuShot(copyInto(prefix, false), "--assets '" + assets.path() + "'");
  EXPECT_EQ(shot.run.exitCode, 0) << shot.run.out;
  EXPECT_EQ(shot.run.out.find("missing asset"), std::string::npos) << shot.run.out;
}

}  // namespace
