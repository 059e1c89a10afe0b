/*
 * Builds the table of command-line options, where each row holds an option's name, the form of its
 * value, its help text and a function that applies the value to an Options. An apply function
 * returns an empty string on success and otherwise the message that says why the value was
 * refused. Small factories make these functions for plain flags, texts, folders and numbers, while
 * rows with their own checks carry a lambda. The table is built once, on first use, and then
 * shared read-only.
 */
#include "app/option_table.h"

#include <cstdint>

#include "app/option_values.h"
#include "language/language.h"
#include "state/game_ids.h"

namespace app {

namespace {

using Apply = std::function<std::string(Options&, const std::string&)>;

// The pointer to member picks the flag, so one factory serves every switch. The value is ignored,
// and repeating the option changes nothing.
Apply turnOn(bool Options::*field) {
  return [field](Options& o, const std::string&) {
    o.*field = true;
    return std::string();
  };
}

// Stores the text unchecked, so an empty value is accepted here, unlike in keepFolder.
Apply keepText(std::string Options::*field) {
  return [field](Options& o, const std::string& value) {
    o.*field = value;
    return std::string();
  };
}

// A folder named by the player: an empty name would quietly mean the current folder.
Apply keepFolder(std::string_view option, std::string Options::*field) {
  // The lambda copies the view but not its characters, so the name passed in must outlive the
  // table; the string literals used below do.
  return [option, field](Options& o, const std::string& value) {
    if (value.empty()) return "option " + std::string(option) + " needs a folder";
    o.*field = value;
    // Both returns must have the type std::string, because the lambda's return type is deduced
    // from them; a bare "" here would not compile.
    return std::string();
  };
}

// The same lifetime rule as in keepFolder holds for the option name. The field is written only
// when readNumber reports no error, so a refused value leaves the earlier setting or default in
// place.
Apply keepNumber(std::string_view option, double low, double high, double Options::*field) {
  return [=](Options& o, const std::string& value) {
    double number = 0;
    std::string why = readNumber(option, value, low, high, number);
    if (why.empty()) o.*field = number;
    return why;
  };
}

// "en, de, fr, es, pt-BR or it": the languages the game speaks, for the help and the message.
std::string languageList() {
  std::string list;
  const auto& all = game::languages();
  for (size_t k = 0; k < all.size(); ++k) {
    // The separator goes before each code but the first: with three codes en, de and fr, k = 1
    // adds ", " and k = 2, the last, adds " or ", giving "en, de or fr".
    if (k > 0) list += k + 1 == all.size() ? " or " : ", ";
    list += all[k].code;
  }
  return list;
}

std::vector<OptionSpec> makeTable() {
  const std::string levels = "1 to " + std::to_string(game::kLevelCount);
  const std::string languages = languageList();
  // The help texts of --screenshot and --after form one sentence, joined by their dots, so keep
  // these two rows next to each other and in this order.
  std::vector<OptionSpec> table = {
      {"--headless", "", ValueForm::None, "run without a window at a fixed frame time (tests, scripts)",
       turnOn(&Options::headless)},
      {"--dt", "SECONDS", ValueForm::Required, "frame time of headless runs (default 0.016667)",
       [](Options& o, const std::string& value) {
         // Read and range-checked as a double, then narrowed to the float that dt holds.
         double seconds = 0;
         std::string why = readNumber("--dt", value, 0.0001, 1.0, seconds);
         if (why.empty()) o.dt = static_cast<float>(seconds);
         return why;
       }},
      {"--seed", "N", ValueForm::Required,
       "seed every random draw (default: fixed when headless, else from the clock)",
       [](Options& o, const std::string& value) {
         // The upper bound is the largest signed 64-bit value, so the number fits the long long it
         // is read into and the cast to uint64_t keeps it unchanged.
         long long seed = 0;
         std::string why = readWholeNumber("--seed", value, 0, INT64_MAX, seed);
         if (why.empty()) o.seed = static_cast<uint64_t>(seed);
         return why;
       }},
      {"--data-dir", "DIR", ValueForm::Required, "keep the settings (coins, levels, consent) in DIR",
       keepFolder("--data-dir", &Options::dataDir)},
      {"--assets", "DIR", ValueForm::Required, "look for pictures, sounds and fonts in DIR first",
       keepText(&Options::assetsDir)},
      {"--scene", "N", ValueForm::Required, "start in scene N (0 menu, 1 level selection, 2 gameplay)",
       [](Options& o, const std::string& value) {
         // Scenes count from 0, so the last valid number is kSceneCount - 1; levels below count
         // from 1 and include kLevelCount itself.
         long long scene = 0;
         std::string why = readWholeNumber("--scene", value, 0, game::kSceneCount - 1, scene);
         if (why.empty()) o.scene = static_cast<int>(scene);
         return why;
       }},
      {"--level", "N", ValueForm::Required, "the level to play when starting in scene 2 (" + levels + ")",
       [](Options& o, const std::string& value) {
         // Only the range is checked here, not whether the run also starts in scene 2.
         long long level = 0;
         std::string why = readWholeNumber("--level", value, 1, game::kLevelCount, level);
         if (why.empty()) o.level = static_cast<int>(level);
         return why;
       }},
      {"--script", "FILE", ValueForm::Required,
       "feed commands from FILE (\"-\" for standard input); see README", keepText(&Options::script)},
      {"--max-seconds", "S", ValueForm::Required, "stop after S seconds of simulated time (never hang)",
       keepNumber("--max-seconds", 0.001, 1e7, &Options::maxSeconds)},
      {"--screenshot", "FILE", ValueForm::Required, "write a PNG of the screen ...",
       keepText(&Options::screenshot)},
      {"--after", "SECONDS", ValueForm::Required, "... after this many simulated seconds (default 0)",
       keepNumber("--after", 0, 1e6, &Options::screenshotAfter)},
      {"--autoplay", "MODE", ValueForm::Inline, "let the computer play (MODE skilled or sloppy)",
       [](Options& o, const std::string& value) {
         // The comparison is exact, so "Skilled" is refused and o.autoplay keeps what it had.
         if (value != "skilled" && value != "sloppy")
           return "option --autoplay takes skilled or sloppy, not '" + value + "'";
         o.autoplay = value;
         return std::string();
       },
       "", "skilled"},
      {"--shots", "DIR", ValueForm::Required,
       "with --autoplay --headless: a picture of each screen passed, and frame\n"
       "strips of mixing, the pour and a delivery, written into DIR",
       keepFolder("--shots", &Options::shotsDir)},
      {"--monkey", "SECONDS", ValueForm::Required,
       "headless random play for that long, checking the game's rules every frame\n"
       "(exit code 5 when one breaks; --seed picks the round)",
       keepNumber("--monkey", 0.001, 1e7, &Options::monkeySeconds)},
      {"--log-file", "FILE", ValueForm::Required, "also write the log to FILE", keepText(&Options::logFile)},
      {"--quiet", "", ValueForm::None, "no information lines on stderr", turnOn(&Options::quiet)},
      {"--fullscreen", "", ValueForm::None, "start in fullscreen (F11 or Alt+Enter toggles)",
       turnOn(&Options::fullscreen)},
      {"--size", "WxH", ValueForm::Required,
       "the screen: the picture of headless runs (default 1200x800) or the first\n"
       "window size; any landscape shape from 4:3 to 12:5 is filled edge to edge",
       [](Options& o, const std::string& value) {
         std::pair<int, int> size;
         std::string why = readSize(value, size);
         if (why.empty()) o.size = size;
         return why;
       }},
      {"--safe-area", "L,T,R,B", ValueForm::Required,
       "pixels along the left, top, right and bottom edges that the top bar and\n"
       "buttons keep clear of, as on a phone with a notch (default none)",
       [](Options& o, const std::string& value) { return readInsets(value, o.safeArea); }},
      {"--mute", "", ValueForm::None, "start with sound and music off (M toggles)", turnOn(&Options::mute)},
      {"--language", "CODE", ValueForm::Required,
       "play in " + languages +
           " this time (default: the one chosen\n"
           "in the settings, else the system's language, else English)",
       [languages](Options& o, const std::string& value) {
         // The lambda holds its own copy of the language list for the message, since the local one
         // is gone once makeTable returns. The test asks whether a language was found, so index 0
         // counts as a match. What gets stored is the code from the game's list, not the text as
         // typed.
         auto index = game::languageIndexOf(value);
         if (!index) return "option --language takes " + languages + ", not '" + value + "'";
         o.language = game::languages()[static_cast<size_t>(*index)].code;
         return std::string();
       }},
      {"--help", "", ValueForm::None, "print the options and exit", turnOn(&Options::help), "-h"},
      {"--version", "", ValueForm::None, "print the version and exit", turnOn(&Options::version)},
  };
  return table;
}

}  // namespace

const std::vector<OptionSpec>& optionTable() {
  // A function-local static is initialised at the first call, exactly once even with several
  // threads, so the table does not depend on the order in which globals are set up. The returned
  // reference stays valid until the program's statics are destroyed.
  static const std::vector<OptionSpec> table = makeTable();
  return table;
}

}  // namespace app
