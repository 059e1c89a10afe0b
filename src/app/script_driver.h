#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/script.h"
#include "platform/core/math.h"

namespace engine {
class Engine;
class GameObject;
class JsonWriter;
}  // namespace engine

namespace app {

// What the driver needs from the running game: a way to run one frame and to take a picture.
struct DriverHost {
  std::function<void()> stepFrame;
  std::function<bool(const std::string& pngPath)> screenshot;
  // Adds the game's own fields to a state report.
  std::function<void(engine::Engine&, engine::JsonWriter&)> reportGameState;
};

enum class ScriptOutcome { Finished, Quit, BadLine, TimeLimit };

// Feeds script commands to the game through the real input path (pointer and keys), never by
// writing game state, and prints state reports as JSON lines.
class ScriptDriver {
 public:
  ScriptDriver(engine::Engine& engine, DriverHost host, std::ostream& out, double maxSeconds);

  // Runs a whole script. With a file the script is checked in full before anything runs, so a
  // typo on line 40 does not waste a long run; from standard input it runs line by line.
  ScriptOutcome run(std::istream& in, bool checkFirst);
  const std::string& error() const { return error_; }

  // One command; false when the run must stop (error_ set, or quit).
  bool execute(const ScriptCommand& command);
  // Steps frames until `seconds` of simulated time have passed; false at the time limit.
  bool runFor(double seconds);
  std::string stateJson(bool withObjects);

  // The logical screen pixel a tap on this object aims at: the centre of its button or UI
  // rectangle, or of its collider's bounds through the camera that shows it.
  static std::optional<engine::Vec2> screenPointOf(engine::Engine& engine, engine::GameObject& object);

 private:
  // The next line's command (none for a blank or comment line); false at the end or at a bad line
  // (error_ set, badLine_ true).
  bool nextLine(std::istream& in, int& number, std::optional<ScriptCommand>& command);
  bool frame();
  bool tapAt(engine::Vec2 screen);
  bool dragBetween(engine::Vec2 from, engine::Vec2 to, int frames);
  bool fail(const ScriptCommand& c, const std::string& why);
  std::optional<engine::Vec2> worldToScreen(engine::Vec3 world);

  engine::Engine& engine_;
  DriverHost host_;
  std::ostream& out_;
  double maxSeconds_;
  ScriptOutcome outcome_ = ScriptOutcome::Finished;
  std::string error_;
  bool badLine_ = false;
};

}  // namespace app
