// Feeds arbitrary lines to the driver-script reader. Scripts are typed by hand and piped in from
// other tools, so any line must give either a command, a message naming the line, or nothing (a
// blank or comment line), never a crash. A command written back in its plain form must read as
// the very same command, so what the reader accepted is exactly what the driver will run.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/script.h"

namespace {

using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

constexpr int kLine = 7;

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "script_line fuzz: %s\n--- line (%zu bytes) ---\n%.*s\n--- end ---\n", what,
               text.size(), static_cast<int>(text.size()), text.data());
  std::abort();
}

// The shortest text that reads back as the same float.
std::string number(float value) {
  char digits[64];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  if (error != std::errc{}) return "?";
  return std::string(digits, end);
}

std::string points(const ScriptCommand& c, int count) {
  std::string text = " " + number(c.x1) + " " + number(c.y1);
  if (count == 4) text += " " + number(c.x2) + " " + number(c.y2);
  return text;
}

// The plain form of a command: single spaces, no comment.
std::string plainForm(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Wait:
      return "wait " + number(static_cast<float>(c.seconds));
    case Kind::Frames:
      return "frames " + std::to_string(c.frames);
    case Kind::Tap:
      return "tap " + c.name;
    case Kind::TapWorld:
      return "tap-world" + points(c, 2);
    case Kind::TapScreen:
      return "tap-screen" + points(c, 2);
    case Kind::DragWorld:
      return "drag-world" + points(c, 4) + " " + std::to_string(c.frames);
    case Kind::Drag:
      return "drag " + c.name + " " + c.name2 + " " + std::to_string(c.frames);
    case Kind::Key:
      return "key " + c.key;
    case Kind::Shot:
      return "shot " + c.file;
    case Kind::State:
      return c.objects ? "state objects" : "state";
    case Kind::Quit:
      return "quit";
  }
  return "?";
}

bool same(const ScriptCommand& a, const ScriptCommand& b) {
  return a.kind == b.kind && a.line == b.line && a.seconds == b.seconds && a.frames == b.frames &&
         a.name == b.name && a.name2 == b.name2 && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
         a.y2 == b.y2 && a.key == b.key && a.file == b.file && a.objects == b.objects;
}

void checkCommand(const ScriptCommand& c, std::string_view text) {
  if (c.line != kLine) fail("the command lost its line number", text);
  // The driver runs waits and frame counts as given: they must be finite and not negative.
  if (!std::isfinite(c.seconds) || c.seconds < 0 || c.frames < 0)
    fail("a negative or non-finite duration was accepted", text);
  if ((c.kind == Kind::Drag || c.kind == Kind::DragWorld) && c.frames < 1) fail("a drag of no frames", text);

  const std::string plain = plainForm(c);
  const app::ScriptLine again = app::parseScriptLine(plain, kLine);
  if (!again.error.empty()) fail(("the plain form is refused: " + again.error).c_str(), text);
  if (!again.command || !same(*again.command, c)) fail("the plain form reads as another command", text);

  // A trailing comment never changes a command.
  const app::ScriptLine commented = app::parseScriptLine(plain + " # note", kLine);
  if (!commented.command || !same(*commented.command, c))
    fail("a trailing comment changed the command", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::ScriptLine parsed = app::parseScriptLine(text, kLine);
  if (parsed.command && !parsed.error.empty()) fail("both a command and an error", text);
  if (!parsed.error.empty() && !parsed.error.starts_with("script line 7: "))
    fail("the message does not name the line", text);
  if (parsed.command) checkCommand(*parsed.command, text);
  return 0;
}
