/*
 * Reads a driver script a line at a time and turns each line into a command, an error message, or
 * nothing when it is blank. readScriptLine bounds what is kept in memory, and parseScriptLine
 * drops the comment, splits the rest into words and checks them against the form of the verb in
 * front. Nothing is run here and no object name is looked up, so a line that parses can still fail
 * when played.
 */
#include "app/script.h"

#include <cmath>
#include <istream>
#include <sstream>
#include <vector>

namespace app {

namespace {

// Any run of whitespace separates words, so names and file names with spaces cannot be written,
// and the '\r' of a Windows line end vanishes.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool toFloat(const std::string& s, float& out) {
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

bool toCount(const std::string& s, int& out) {
  try {
    size_t used = 0;
    // The cap of 10,000,000 fits an int, so the cast loses nothing, and `out` is set only on
    // success.
    long v = std::stol(s, &used);
    if (used != s.size() || v < 0 || v > 10'000'000) return false;
    out = static_cast<int>(v);
    return true;
  } catch (...) {
    return false;
  }
}

// A word as a message shows it: quoted, and cut short so a runaway token cannot flood the terminal.
std::string quoted(std::string_view word) {
  if (word.size() <= kQuotedWordLength) return "'" + std::string(word) + "'";
  return "'" + std::string(word.substr(0, kQuotedWordLength)) + "...' (" + std::to_string(word.size()) +
         " characters)";
}

}  // namespace

std::string printableInMessage(std::string_view text) {
  std::string out(text);
  // Where char is signed, bytes above 0x7f are negative and caught by the first test; where it is
  // unsigned, by the second.
  for (char& c : out)
    if (c < 0x20 || c > 0x7e) c = '?';
  return out;
}

ScriptLineRead readScriptLine(std::istream& in, std::string& line) {
  line.clear();
  // `c` is an int so that the end of the stream stays distinct from a byte 0xff.
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return ScriptLineRead::Line;
    line.push_back(static_cast<char>(c));
    // Stop here rather than keep a line of any length in memory; the rest is never read.
    if (line.size() > kMaxScriptLineLength) return ScriptLineRead::TooLong;
  }
  // A last line without a newline still counts, while a newline at the very end adds no blank
  // line.
  return line.empty() ? ScriptLineRead::End : ScriptLineRead::Line;
}

ScriptLine parseScriptLine(std::string_view text, int lineNumber) {
  ScriptLine result;
  if (text.size() > kMaxScriptLineLength) {
    result.error = "script line " + std::to_string(lineNumber) + ": longer than " +
                   std::to_string(kMaxScriptLineLength) + " characters";
    return result;
  }
  // A '#' cuts even inside a word: "shot a#1.png" becomes "shot a".
  if (auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
  std::vector<std::string> w = words(text);
  if (w.empty()) return result;

  // Fills `result` and returns a copy, so a branch can end with `return bad(...)`; wantArgs drops
  // the copy, since its callers return `result` itself.
  auto bad = [&](const std::string& why) {
    result.error = "script line " + std::to_string(lineNumber) + ": " + printableInMessage(why);
    result.command.reset();
    return result;
  };
  auto wantArgs = [&](size_t n, const char* form) {
    // The verb is a word too: "tap NAME" has one argument and two words.
    if (w.size() != n + 1) {
      bad(quoted(w[0]) + " expects: " + form);
      return false;
    }
    return true;
  };

  ScriptCommand c;
  c.line = lineNumber;
  const std::string& verb = w[0];
  if (verb == "wait") {
    if (!wantArgs(1, "wait SECONDS")) return result;
    float s;
    if (!toFloat(w[1], s) || s < 0) return bad(quoted(w[1]) + " is not a number of seconds");
    c.kind = ScriptCommand::Kind::Wait;
    c.seconds = s;
  } else if (verb == "frames") {
    if (!wantArgs(1, "frames N")) return result;
    if (!toCount(w[1], c.frames)) return bad(quoted(w[1]) + " is not a frame count");
    c.kind = ScriptCommand::Kind::Frames;
  } else if (verb == "tap") {
    if (!wantArgs(1, "tap NAME")) return result;
    c.kind = ScriptCommand::Kind::Tap;
    c.name = w[1];
  } else if (verb == "tap-world" || verb == "tap-screen") {
    if (!wantArgs(2, verb == "tap-world" ? "tap-world X Y" : "tap-screen X Y")) return result;
    if (!toFloat(w[1], c.x1) || !toFloat(w[2], c.y1)) return bad("coordinates must be numbers");
    c.kind = verb == "tap-world" ? ScriptCommand::Kind::TapWorld : ScriptCommand::Kind::TapScreen;
  } else if (verb == "drag-world") {
    if (!wantArgs(5, "drag-world X1 Y1 X2 Y2 FRAMES")) return result;
    if (!toFloat(w[1], c.x1) || !toFloat(w[2], c.y1) || !toFloat(w[3], c.x2) || !toFloat(w[4], c.y2))
      return bad("coordinates must be numbers");
    // With 0 frames ScriptDriver::dragBetween would lift the pointer at the target without having
    // moved it there.
    if (!toCount(w[5], c.frames) || c.frames < 1)
      return bad(quoted(w[5]) + " is not a frame count of 1 or more");
    c.kind = ScriptCommand::Kind::DragWorld;
  } else if (verb == "drag") {
    if (!wantArgs(3, "drag NAME NAME FRAMES")) return result;
    c.name = w[1];
    c.name2 = w[2];
    if (!toCount(w[3], c.frames) || c.frames < 1)
      return bad(quoted(w[3]) + " is not a frame count of 1 or more");
    c.kind = ScriptCommand::Kind::Drag;
  } else if (verb == "key") {
    if (!wantArgs(1, "key back|mute|pause")) return result;
    if (w[1] != "back" && w[1] != "mute" && w[1] != "pause") return bad("unknown key " + quoted(w[1]));
    c.kind = ScriptCommand::Kind::Key;
    c.key = w[1];
  } else if (verb == "shot") {
    if (!wantArgs(1, "shot FILE")) return result;
    c.kind = ScriptCommand::Kind::Shot;
    c.file = w[1];
  } else if (verb == "state") {
    // The argument is optional, which wantArgs cannot express.
    if (w.size() > 2 || (w.size() == 2 && w[1] != "objects")) return bad("'state' expects: state [objects]");
    c.kind = ScriptCommand::Kind::State;
    c.objects = w.size() == 2;
  } else if (verb == "quit") {
    if (!wantArgs(0, "quit")) return result;
    c.kind = ScriptCommand::Kind::Quit;
  } else {
    return bad("unknown command " + quoted(verb));
  }
  result.command = c;
  return result;
}

}  // namespace app
