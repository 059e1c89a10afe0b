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

TEST(Relocation, AnInstalledLayoutElsewhereFindsItsPicturesSoundsAndFonts) {
  TempFolder prefix("relocated");
  std::string binary = copyInto(prefix, true);
  TempFolder data;
  GameRun run = runProgram(binary, "--data-dir '" + data.path() +
                                       "' --headless --quiet --mute --after 1 "
                                       "--screenshot '" +
                                       data.path() + "/shot.png'");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out.find("missing asset"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("no sound file"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("font "), std::string::npos) << run.out;
  EXPECT_TRUE(fs::exists(data.path() + "/shot.png"));
}

TEST(Relocation, ABinaryWithoutItsDataSaysWhereItLookedAndStillStarts) {
  TempFolder prefix("relocated");
  std::string binary = copyInto(prefix, false);
  TempFolder data;
  GameRun run = runProgram(binary, "--data-dir '" + data.path() +
                                       "' --headless --quiet --after 1 "
                                       "--screenshot '" +
                                       data.path() + "/shot.png'");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("missing asset 'art/menu_bg.svg' (searched " + prefix.path() + "/bin/assets, " +
                         prefix.path() + "/share/icecream-stall)"),
            std::string::npos)
      << run.out;
  // Nothing of the build machine is searched.
  EXPECT_EQ(run.out.find(fs::path(ICECREAM_BINARY).parent_path().string()), std::string::npos) << run.out;
}

TEST(Relocation, TheAssetsOptionComesBeforeTheDataBesideTheBinary) {
  TempFolder prefix("relocated");
  std::string binary = copyInto(prefix, false);
  TempFolder assets("override");
  fs::path built = fs::path(ICECREAM_BINARY).parent_path() / "assets";
  fs::copy(built, assets.path(), fs::copy_options::recursive);
  TempFolder data;
  GameRun run = runProgram(binary, "--assets '" + assets.path() + "' --data-dir '" + data.path() +
                                       "' --headless --quiet --mute --after 1 --screenshot '" + data.path() +
                                       "/shot.png'");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out.find("missing asset"), std::string::npos) << run.out;
}

}  // namespace
