// Feeds arbitrary command lines to the option parser. Launchers, scripts and players type them,
// so any list of arguments must give either options or one clear message, never a crash, and
// what it accepts must lie in the ranges the game relies on. Arguments are the input split at
// zero bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "state/game_ids.h"

namespace {

[[noreturn]] void fail(const char* what, const std::vector<std::string>& args) {
  std::fprintf(stderr, "command_line fuzz: %s\n--- %zu arguments ---\n", what, args.size());
  for (const std::string& arg : args) std::fprintf(stderr, "[%s]\n", arg.c_str());
  std::abort();
}

std::vector<std::string> argumentsOf(std::string_view bytes) {
  std::vector<std::string> args;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\0');
    args.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return args;
}

void checkOptions(const app::Options& o, const std::vector<std::string>& args) {
  if (!std::isfinite(o.dt) || o.dt <= 0) fail("a frame time that is not a positive number", args);
  if (o.level && (*o.level < 1 || *o.level > game::kLevelCount)) fail("a level that does not exist", args);
  if (o.scene && (*o.scene < 0 || *o.scene >= game::kSceneCount)) fail("a scene that does not exist", args);
  for (double seconds : {o.maxSeconds, o.screenshotAfter, o.monkeySeconds})
    if (!std::isfinite(seconds) || seconds < 0) fail("a duration that is negative or not finite", args);
  if (!o.autoplay.empty() && o.autoplay != "skilled" && o.autoplay != "sloppy")
    fail("an unknown play style", args);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args =
      argumentsOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const app::ParseResult parsed = app::parseOptions(args);
  if (parsed.ok()) checkOptions(parsed.options, args);
  return 0;
}
