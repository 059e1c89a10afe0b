#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace app {

// How an option takes its value.
enum class ValueForm {
  None,      // a switch: "--quiet"; "--quiet=yes" is refused
  Required,  // "--dt 0.02" or "--dt=0.02"
  Inline,    // only as "--autoplay=sloppy"; plain "--autoplay" takes the default
};

// One option of the command line: what --help says of it and how it is read, side by side, so
// the two cannot drift apart.
struct OptionSpec {
  std::string name;       // "--dt"
  std::string valueName;  // "SECONDS", shown after the name; for an Inline value "MODE"
  ValueForm form = ValueForm::None;
  std::string help;  // the --help text, '\n' where a line breaks
  // Stores the value (empty for a switch) in the options; the message for a value it cannot
  // take, else empty.
  std::function<std::string(Options&, const std::string& value)> apply;
  std::string alias;    // another name, not shown in --help ("-h")
  std::string implied;  // the value of an Inline option given without one ("skilled")
};

// Every option, in the order --help lists them.
const std::vector<OptionSpec>& optionTable();

}  // namespace app
