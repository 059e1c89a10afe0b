// Bad input of every other kind (an option, a script line, a broken picture or sound) gets a
// clear message and leaves the player's saved coins, levels and machines as they were. The exit
// codes and messages of the runner are tested in tests/app/run_test.cpp; here the point is the
// data folder, for runs that stop at once and for runs stopped in the middle of a level.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/game_data.h"
#include "crash/game_process.h"
#include "crash/saved_settings.h"
#include "platform/storage/settings_format.h"
#include "support/run_game.h"

namespace crash_test {
namespace {

const engine::SettingsValues kSaved{{"Button2", 1},      {"Button3", 1},  {"CoinsTotalAmount", 250},
                                    {"InitailScene", 1}, {"Machine1", 1}, {"Machine2", 1}};

// The player's values are all still there, and nothing was found damaged.
void expectPlayerDataKept(const std::string& folder, const std::string& output) {
  SavedSettings saved = readSavedSettings(folder);
  ASSERT_TRUE(saved.exists);
  EXPECT_TRUE(saved.decoded.problems.empty()) << saved.problems();
  for (const auto& [key, value] : kSaved) EXPECT_EQ(saved.value(key), value) << key << "\n" << output;
  EXPECT_TRUE(keptAsideCopies(folder).empty()) << output;
}

bool hasOnlyPrintableText(const std::string& text) {
  for (char c : text)
    if ((c < 0x20 && c != '\n') || c > 0x7e) return false;
  return true;
}

struct BadRun {
  std::string name;
  std::string arguments;
  std::string script;  // fed on standard input
  int exitCode;
  std::string message;
};
// Test lists show the case by its name.
void PrintTo(const BadRun& c, std::ostream* out) {
  *out << c.name;
}

class CrashBadInput : public ::testing::TestWithParam<BadRun> {};

TEST_P(CrashBadInput, GetsAClearMessageAndKeepsThePlayersData) {
  TempFolder data;
  writeFile(settingsPath(data.path()), engine::encodeSettings(kSaved, app::kSettingsFormat));
  const BadRun& bad = GetParam();
  GameRun run = runGame("--headless --quiet --data-dir " + data.path() + " " + bad.arguments, bad.script);
  EXPECT_EQ(run.exitCode, bad.exitCode) << run.out;
  EXPECT_NE(run.out.find(bad.message), std::string::npos) << run.out;
  EXPECT_TRUE(hasOnlyPrintableText(run.out)) << run.out;
  EXPECT_LT(run.out.size(), 1000u) << "a message this long repeats its input";
  expectPlayerDataKept(data.path(), run.out);
}

// The script cases stop in the middle of a level, after the clock has started and the coin
// balance has been loaded.
constexpr const char* kInALevel = "--scene 2 --level 3 --script -";

INSTANTIATE_TEST_SUITE_P(
    Cases, CrashBadInput,
    ::testing::Values(
        BadRun{"UnknownOption", "--bogus", "", 2, "unknown option '--bogus'"},
        BadRun{"LevelOutOfRange", "--level 21", "", 2, "--level wants a whole number from 1 to 20"},
        BadRun{"UnknownPlayStyle", "--autoplay=wild", "", 2, "--autoplay takes skilled or sloppy"},
        BadRun{"OptionWithoutItsValue", "--scene", "", 2, "option --scene needs a value"},
        BadRun{"UnknownCommand", kInALevel, "wait 2\njump around\n", 3,
               "script line 2: unknown command 'jump'"},
        BadRun{"TapOnNothing", kInALevel, "wait 2\ntap NoSuchThing\n", 3,
               "no active object named 'NoSuchThing'"},
        BadRun{"ControlBytesInALine", kInALevel, "wait 2\nwa\x01it \x1b[2J\n", 3, "unknown command 'wa?it'"},
        BadRun{"EscapeSequenceInAName", kInALevel, "wait 2\ntap \x1b[31mred\n", 3,
               "no active object named '?[31mred'"},
        BadRun{"ScreenshotIntoNoFolder", kInALevel, "wait 2\nshot /nonexistent/folder/x.png\n", 3,
               "could not write the screenshot"},
        BadRun{"ScriptThatNeverEnds", kInALevel + std::string(" --max-seconds 3"), "wait 100\n", 4,
               "--max-seconds"},
        // A runaway line is refused at its cap without being read to its end, and a long bad word
        // is quoted by its start only.
        BadRun{"RunawayLine", kInALevel, "wait 1\n" + std::string(3'000'000, 'w'), 3,
               "script line 2: longer than 4096 characters"},
        BadRun{
            "RunawayWord", kInALevel, "wait 1\nwait " + std::string(4000, '9') + "x\n", 3,
            "script line 2: '" + std::string(40, '9') + "...' (4001 characters) is not a number of seconds"}),
    [](const auto& testCase) { return testCase.param.name; });

// A copy of one asset, broken, in the --assets folder that the game searches first.
struct BrokenAsset {
  std::string name;
  std::string file;  // relative to the assets folder
  std::string bytes;
  std::string message;
};
// Test lists show the case by its name.
void PrintTo(const BrokenAsset& c, std::ostream* out) {
  *out << c.name;
}

std::string firstBytesOf(const std::string& path, std::size_t count) {
  return readFile(path).substr(0, count);
}

class CrashBrokenAsset : public ::testing::TestWithParam<BrokenAsset> {};

TEST_P(CrashBrokenAsset, IsNamedInAMessageWhileTheGameRunsOnAndKeepsThePlayersData) {
  TempFolder data;
  writeFile(settingsPath(data.path()), engine::encodeSettings(kSaved, app::kSettingsFormat));
  const BrokenAsset& broken = GetParam();
  const std::string assets = data.path() + "/assets";
  std::filesystem::create_directories(std::filesystem::path(assets + "/" + broken.file).parent_path());
  writeFile(assets + "/" + broken.file, broken.bytes);
  const std::string shot = data.path() + "/menu.png";

  // The main menu plays its music and draws both pictures in its first second.
  GameRun run = runGame("--headless --quiet --data-dir " + data.path() + " --assets " + assets +
                        " --screenshot " + shot + " --after 1");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("'" + assets + "/" + broken.file + "'"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(broken.message), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
  expectPlayerDataKept(data.path(), run.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrashBrokenAsset,
    ::testing::Values(
        BrokenAsset{"EmptyPicture", "art/title_logo.svg", "", "is an empty file; using a placeholder"},
        BrokenAsset{"PictureCutOff", "art/menu_bg.svg",
                    firstBytesOf(std::string(ICECREAM_SOURCE_ASSETS) + "/art/menu_bg.svg", 300),
                    "is cut off"},
        BrokenAsset{"PictureOfJunk", "art/title_logo.svg", "\x89PNG\r\n junk", "cannot decode picture"},
        // Rasterised at the size SDL_image read from it, this took 16 GB and crashed the game.
        BrokenAsset{"PictureOfNoSizeInPixels", "art/title_logo.svg",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"420000000\"><rect width=\"9\" "
                    "height=\"9\"/></svg>",
                    "gives no size in pixels"},
        BrokenAsset{"EmptySound", "sounds/music_loop.wav", "", "is not a RIFF/WAVE file; it stays silent"},
        BrokenAsset{"SoundOfJunk", "sounds/music_loop.wav", std::string("RIFF\x04\x00\x00\x00WAVEjunk", 16),
                    "has no data chunk"}),
    [](const auto& testCase) { return testCase.param.name; });

// Something other than a plain file of a sane size where the game reads a script or an asset:
// a pipe no one writes to, a link to a device without end, a file far over its kind's cap. Each
// is refused at once with a message naming it and why; the game goes on (or, for a script, stops
// before playing) and the player's data stays.
struct OddFile {
  std::string name;
  std::string file;  // a relative path is an asset in the --assets folder, else the --script file
  std::function<void(const std::string& path)> plant;
  std::string message;
};
void PrintTo(const OddFile& c, std::ostream* out) {
  *out << c.name;
}

void plantPipe(const std::string& path) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}
void plantLinkToZeros(const std::string& path) {
  std::filesystem::create_symlink("/dev/zero", path);
}
// Sparse, so it takes no disk space; one byte over the cap is enough.
std::function<void(const std::string&)> plantFileOf(std::uintmax_t bytes) {
  return [bytes](const std::string& path) {
    writeFile(path, "");
    std::filesystem::resize_file(path, bytes);
  };
}

class CrashOddFile : public ::testing::TestWithParam<OddFile> {};

TEST_P(CrashOddFile, IsRefusedAtOnceWithAMessageAndKeepsThePlayersData) {
  TempFolder data;
  writeFile(settingsPath(data.path()), engine::encodeSettings(kSaved, app::kSettingsFormat));
  const OddFile& odd = GetParam();
  const bool isScript = odd.file == "script";
  const std::string assets = data.path() + "/assets";
  const std::string path = isScript ? data.path() + "/script.txt" : assets + "/" + odd.file;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  odd.plant(path);

  const std::string common = "--headless --quiet --data-dir " + data.path();
  GameRun run =
      isScript
          ? runGame(common + " --scene 2 --level 3 --script " + path)
          : runGame(common + " --assets " + assets + " --screenshot " + data.path() + "/menu.png --after 1");
  EXPECT_EQ(run.exitCode, isScript ? 2 : 0) << run.out;
  EXPECT_NE(run.out.find("'" + path + "' " + odd.message), std::string::npos) << run.out;
  expectPlayerDataKept(data.path(), run.out);
}

constexpr std::uintmax_t kMiB = 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Cases, CrashOddFile,
    ::testing::Values(
        OddFile{"ScriptPipe", "script", plantPipe, "is a pipe, not a regular file"},
        OddFile{"ScriptLinkedToZeros", "script", plantLinkToZeros, "is a device, not a regular file"},
        OddFile{"ScriptOverItsCap", "script", plantFileOf(16 * kMiB + 1), "is larger than 16 MiB"},
        OddFile{"PicturePipe", "art/title_logo.svg", plantPipe, "is a pipe, not a regular file"},
        OddFile{"PictureLinkedToZeros", "art/menu_bg.svg", plantLinkToZeros,
                "is a device, not a regular file"},
        OddFile{"PictureOverItsCap", "art/title_logo.svg", plantFileOf(32 * kMiB + 1),
                "is larger than 32 MiB"},
        OddFile{"SoundLinkedToZeros", "sounds/music_loop.wav", plantLinkToZeros,
                "is a device, not a regular file"},
        OddFile{"SoundOverItsCap", "sounds/music_loop.wav", plantFileOf(128 * kMiB + 1),
                "is larger than 128 MiB"},
        OddFile{"FontPipe", "fonts/Quicksand-Bold.ttf", plantPipe, "is a pipe, not a regular file"},
        OddFile{"LanguageTableLinkedToZeros", "lang/en.txt", plantLinkToZeros,
                "is a device, not a regular file"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace crash_test
