/*
 * Turns the arguments into Options and builds the help text, both driven by the option table.
 * Parsing goes left to right: split off an inline value, look the name up, settle the value by the
 * option's form, and let the option's own apply function store it. The first error ends the loop.
 * Rules across several options are checked after the last argument, so they do not depend on the
 * order given.
 */
#include "app/options.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/option_table.h"
#include "state/game_ids.h"

namespace app {

namespace {

// Where the help text of an option starts: after the widest name column and two spaces.
constexpr size_t kHelpColumn = 24;

// The alias is compared only when there is one; otherwise an empty argument would match the first
// option without an alias.
const OptionSpec* findOption(const std::string& name) {
  for (const OptionSpec& spec : optionTable())
    if (spec.name == name || (!spec.alias.empty() && spec.alias == name)) return &spec;
  return nullptr;
}

// "--dt SECONDS", "--autoplay[=MODE]", "--quiet".
std::string nameColumn(const OptionSpec& spec) {
  switch (spec.form) {
    case ValueForm::None:
      return spec.name;
    case ValueForm::Required:
      return spec.name + " " + spec.valueName;
    case ValueForm::Inline:
      return spec.name + "[=" + spec.valueName + "]";
  }
  return spec.name;
}

// What the options ask for together that none asks for alone; empty when they agree.
std::string checkTogether(const Options& o) {
  if (o.level && o.scene && *o.scene != game::kGameplayScene) return "--level only applies to scene 2";
  if (!o.shotsDir.empty() && (o.autoplay.empty() || !o.headless))
    return "--shots goes with --autoplay and --headless";
  // Insets that meet or cross in the middle leave no screen to lay the buttons out on.
  int w = o.size ? o.size->first : 1200, h = o.size ? o.size->second : 800;
  // On the default width of 1200, side insets of 600 and 599 pass, while 600 and 600 are refused.
  if (o.safeArea[0] + o.safeArea[2] >= static_cast<float>(w) ||
      o.safeArea[1] + o.safeArea[3] >= static_cast<float>(h))
    return "option --safe-area leaves no room on a " + std::to_string(w) + "x" + std::to_string(h) +
           " screen";
  if (o.monkeySeconds > 0) {
    if (!o.headless) return "--monkey plays headless only; add --headless";
    if (!o.script.empty() || !o.screenshot.empty() || !o.autoplay.empty())
      return "--monkey plays by itself; leave out --script, --screenshot and --autoplay";
  }
  return {};
}

}  // namespace

std::string usage() {
  std::string text = "usage: icecream [options]\n\n";
  for (const OptionSpec& spec : optionTable()) {
    std::string column = "  " + nameColumn(spec);
    // Pads "  --dt SECONDS" from 14 to 24 characters; a longer column still gets two spaces before
    // its help.
    column.resize(std::max(kHelpColumn, column.size() + 2), ' ');
    text += column;
    for (char c : spec.help) text += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
    text += '\n';
  }
  return text;
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  for (size_t i = 0; i < args.size() && result.ok(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only the first '=' splits, so a value may hold more of them.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    const OptionSpec* spec = findOption(name);
    if (!spec) {
      result.error = "unknown option '" + args[i] + "' (see --help)";
      break;
    }
    std::string value;
    // "--quiet=" is refused too: an empty inline value is still a value.
    if (spec->form == ValueForm::None && inlineValue) {
      result.error = "option " + name + " takes no value";
      break;
    }
    if (spec->form == ValueForm::Required && !inlineValue) {
      if (i + 1 >= args.size()) {
        result.error = "option " + name + " needs a value";
        break;
      }
      // The next argument is taken whatever it looks like, even "--quiet", and the extra step of
      // `i` keeps it from being read as an option.
      value = args[++i];
    } else if (inlineValue) {
      value = *inlineValue;
    } else if (spec->form == ValueForm::Inline) {
      value = spec->implied;
    }
    result.error = spec->apply(result.options, value);
  }
  if (result.ok()) result.error = checkTogether(result.options);
  return result;
}

}  // namespace app
