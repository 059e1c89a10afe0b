#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// One command of a driver script. Scripts feed the game through the real input path, one
// command a line, `#` starts a comment.
struct ScriptCommand {
  enum class Kind { Wait, Frames, Tap, TapWorld, TapScreen, DragWorld, Drag, Key, Shot, State, Quit };
  Kind kind = Kind::Wait;
  int line = 0;
  double seconds = 0;       // wait
  int frames = 0;           // frames, drag-world, drag
  std::string name, name2;  // tap NAME, drag NAME NAME
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string key;       // key back | mute | pause
  std::string file;      // shot FILE
  bool objects = false;  // state objects
};

struct ScriptLine {
  std::optional<ScriptCommand> command;  // none for blank and comment lines
  std::string error;                     // a message naming the line, when it is bad
};

// Longer lines are refused: no command comes near this, and it keeps a runaway line from filling
// memory. Messages quote at most the first kQuotedWordLength characters of a bad word.
inline constexpr std::size_t kMaxScriptLineLength = 4096;
inline constexpr std::size_t kQuotedWordLength = 40;

ScriptLine parseScriptLine(std::string_view text, int lineNumber);

// Reads the next line (without its newline) into `line`. TooLong stops one character past
// kMaxScriptLineLength, so parseScriptLine refuses what was read, and leaves the rest unread.
enum class ScriptLineRead { Line, End, TooLong };
ScriptLineRead readScriptLine(std::istream& in, std::string& line);

// A script line may hold any bytes, and its messages go to a terminal: control and non-ASCII
// bytes become '?', so a message can neither hide a byte nor send escape sequences.
std::string printableInMessage(std::string_view text);

}  // namespace app
