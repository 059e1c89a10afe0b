#include "app/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "language/language.h"
#include "state/game_ids.h"

namespace app {

namespace {

bool toDouble(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

bool toInt(const std::string& text, long long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Pieces of `text` between `separator`s; empty pieces are kept, so "1,,2" has three.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

constexpr long long kMinWidth = 160, kMaxWidth = 7680, kMinHeight = 120, kMaxHeight = 4320;

// "WxH" with both within the limits, or the reason it is not.
std::string parseSize(const std::string& text, std::pair<int, int>& out) {
  std::vector<std::string> parts = split(text, 'x');
  long long w = 0, h = 0;
  if (parts.size() != 2 || !toInt(parts[0], w) || !toInt(parts[1], h))
    return "option --size wants WIDTHxHEIGHT in pixels, like 2340x1080, not '" + text + "'";
  if (w < kMinWidth || w > kMaxWidth || h < kMinHeight || h > kMaxHeight)
    return "option --size wants a width from " + std::to_string(kMinWidth) + " to " +
           std::to_string(kMaxWidth) + " and a height from " + std::to_string(kMinHeight) + " to " +
           std::to_string(kMaxHeight) + ", not '" + text + "'";
  out = {static_cast<int>(w), static_cast<int>(h)};
  return {};
}

// "L,T,R,B": four numbers of at least 0.
std::string parseInsets(const std::string& text, std::array<float, 4>& out) {
  std::vector<std::string> parts = split(text, ',');
  std::string wanted =
      "option --safe-area wants four pixel counts LEFT,TOP,RIGHT,BOTTOM, like 60,0,60,20, not '" + text + "'";
  if (parts.size() != 4) return wanted;
  for (size_t k = 0; k < 4; ++k) {
    double v = 0;
    if (!toDouble(parts[k], v) || v < 0 || v > kMaxWidth) return wanted;
    out[k] = static_cast<float>(v);
  }
  return {};
}

}  // namespace

std::string usage() {
  return R"(usage: icecream [options]

  --headless            run without a window at a fixed frame time (tests, scripts)
  --dt SECONDS          frame time of headless runs (default 0.016667)
  --seed N              seed every random draw (default: fixed when headless, else from the clock)
  --data-dir DIR        keep the settings (coins, levels, consent) in DIR
  --assets DIR          look for pictures, sounds and fonts in DIR first
  --scene N             start in scene N (0 menu, 1 level selection, 2 gameplay)
  --level N             the level to play when starting in scene 2 (1 to 20)
  --script FILE         feed commands from FILE ("-" for standard input); see README
  --max-seconds S       stop after S seconds of simulated time (never hang)
  --screenshot FILE     write a PNG of the screen ...
  --after SECONDS       ... after this many simulated seconds (default 0)
  --autoplay[=MODE]     let the computer play (MODE skilled or sloppy)
  --shots DIR           with --autoplay --headless: a picture of each screen passed, and frame
                        strips of mixing, the pour and a delivery, written into DIR
  --monkey SECONDS      headless random play for that long, checking the game's rules every frame
                        (exit code 5 when one breaks; --seed picks the round)
  --log-file FILE       also write the log to FILE
  --quiet               no information lines on stderr
  --fullscreen          start in fullscreen (F11 or Alt+Enter toggles)
  --size WxH            the screen: the picture of headless runs (default 1200x800) or the first
                        window size; any landscape shape from 4:3 to 12:5 is filled edge to edge
  --safe-area L,T,R,B   pixels along the left, top, right and bottom edges that the top bar and
                        buttons keep clear of, as on a phone with a notch (default none)
  --mute                start with sound and music off (M toggles)
  --language CODE       play in en, de, fr, es, pt-BR or it this time (default: the one chosen
                        in the settings, else the system's language, else English)
  --help, --version
)";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  auto fail = [&](std::string message) {
    if (result.error.empty()) result.error = std::move(message);
  };

  for (size_t i = 0; i < args.size() && result.ok(); ++i) {
    std::string arg = args[i];
    std::string inlineValue;
    bool hasInline = false;
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInline = true;
    }
    auto value = [&](std::string& out) {
      if (hasInline) {
        out = inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) {
        fail("option " + arg + " needs a value");
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](double low, double high, double& out) {
      std::string text;
      if (!value(text)) return false;
      if (!toDouble(text, out) || out < low || out > high) {
        fail("option " + arg + " wants a number from " + std::to_string(low).substr(0, 6) + " to " +
             std::to_string(high).substr(0, 9) + ", not '" + text + "'");
        return false;
      }
      return true;
    };
    auto integer = [&](long long low, long long high, long long& out) {
      std::string text;
      if (!value(text)) return false;
      if (!toInt(text, out) || out < low || out > high) {
        fail("option " + arg + " wants a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not '" + text + "'");
        return false;
      }
      return true;
    };
    auto flag = [&](bool& out) {
      if (hasInline) fail("option " + arg + " takes no value");
      out = true;
    };

    double d = 0;
    long long n = 0;
    if (arg == "--headless") {
      flag(o.headless);
    } else if (arg == "--dt") {
      if (number(0.0001, 1.0, d)) o.dt = static_cast<float>(d);
    } else if (arg == "--seed") {
      if (integer(0, INT64_MAX, n)) o.seed = static_cast<uint64_t>(n);
    } else if (arg == "--data-dir") {
      if (value(o.dataDir) && o.dataDir.empty()) fail("option --data-dir needs a folder");
    } else if (arg == "--assets") {
      value(o.assetsDir);
    } else if (arg == "--scene") {
      if (integer(0, game::kSceneCount - 1, n)) o.scene = static_cast<int>(n);
    } else if (arg == "--level") {
      if (integer(1, game::kLevelCount, n)) o.level = static_cast<int>(n);
    } else if (arg == "--script") {
      value(o.script);
    } else if (arg == "--max-seconds") {
      if (number(0.001, 1e7, d)) o.maxSeconds = d;
    } else if (arg == "--screenshot") {
      value(o.screenshot);
    } else if (arg == "--after") {
      if (number(0, 1e6, d)) o.screenshotAfter = d;
    } else if (arg == "--autoplay") {
      o.autoplay = hasInline ? inlineValue : "skilled";
      if (o.autoplay != "skilled" && o.autoplay != "sloppy")
        fail("option --autoplay takes skilled or sloppy, not '" + o.autoplay + "'");
    } else if (arg == "--shots") {
      if (value(o.shotsDir) && o.shotsDir.empty()) fail("option --shots needs a folder");
    } else if (arg == "--monkey") {
      if (number(0.001, 1e7, d)) o.monkeySeconds = d;
    } else if (arg == "--log-file") {
      value(o.logFile);
    } else if (arg == "--quiet") {
      flag(o.quiet);
    } else if (arg == "--fullscreen") {
      flag(o.fullscreen);
    } else if (arg == "--size") {
      std::string text;
      std::pair<int, int> size;
      if (value(text)) {
        std::string why = parseSize(text, size);
        if (why.empty())
          o.size = size;
        else
          fail(why);
      }
    } else if (arg == "--safe-area") {
      std::string text;
      if (value(text))
        if (std::string why = parseInsets(text, o.safeArea); !why.empty()) fail(why);
    } else if (arg == "--mute") {
      flag(o.mute);
    } else if (arg == "--language") {
      std::string code;
      if (value(code)) {
        auto index = game::languageIndexOf(code);
        if (index)
          o.language = game::languages()[static_cast<size_t>(*index)].code;
        else
          fail("option --language takes en, de, fr, es, pt-BR or it, not '" + code + "'");
      }
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else {
      fail("unknown option '" + args[i] + "' (see --help)");
    }
  }
  if (result.ok() && o.level && o.scene && *o.scene != game::kGameplayScene)
    fail("--level only applies to scene 2");
  if (result.ok() && !o.shotsDir.empty() && (o.autoplay.empty() || !o.headless))
    fail("--shots goes with --autoplay and --headless");
  if (result.ok()) {
    // Insets that meet or cross in the middle leave no screen to lay the buttons out on.
    int w = o.size ? o.size->first : 1200, h = o.size ? o.size->second : 800;
    if (o.safeArea[0] + o.safeArea[2] >= static_cast<float>(w) ||
        o.safeArea[1] + o.safeArea[3] >= static_cast<float>(h))
      fail("option --safe-area leaves no room on a " + std::to_string(w) + "x" + std::to_string(h) +
           " screen");
  }
  if (result.ok() && o.monkeySeconds > 0) {
    if (!o.headless)
      fail("--monkey plays headless only; add --headless");
    else if (!o.script.empty() || !o.screenshot.empty() || !o.autoplay.empty())
      fail("--monkey plays by itself; leave out --script, --screenshot and --autoplay");
  }
  return result;
}

}  // namespace app
