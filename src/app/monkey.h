#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/invariants.h"
#include "app/monkey_targets.h"
#include "platform/core/handle.h"
#include "platform/input/input.h"
#include "platform/random/random.h"

namespace engine {
class Engine;
}

namespace app {

// What a round of random play did, for its one-line summary.
struct MonkeySummary {
  uint64_t seed = 0;
  uint64_t frames = 0;
  int taps = 0, drags = 0, keys = 0, waits = 0;
  std::set<int> scenesVisited;
  int ordersTaken = 0;      // "order taken ..." lines
  int ordersDelivered = 0;  // "delivered ..." lines
  int quitsIgnored = 0;

  std::string line() const;
};

// The first frame after which a rule of InvariantChecker did not hold.
struct MonkeyBreach {
  uint64_t frame = 0;
  std::vector<std::string> breaches;
};

// Random play through the real input path: taps (mostly on the centres of buttons and
// colliders on screen, some anywhere), drags (panning, the towel, pieces), the back and pause
// keys and idle pauses, seeded, for a bound of simulated time. After every frame the game's
// invariants are checked; the first breach ends the play.
class Monkey {
 public:
  Monkey(engine::Engine& engine, std::function<void()> stepFrame, uint64_t seed, double seconds);

  // Plays until the time is up or a rule breaks; returns the breach if one did.
  std::optional<MonkeyBreach> play();
  // Every line of the game's log goes through here (bookings, orders taken and delivered).
  void noteLogLine(std::string_view line);
  void noteQuitAsked() { ++summary_.quitsIgnored; }

  const MonkeySummary& summary() const { return summary_; }

  // A scene left alone this long is "stuck": the player then presses the buttons it pressed
  // least there, which leads on through menus, panels and dialogs.
  static constexpr double kStuckInMenuSeconds = 25;
  static constexpr double kStuckInGameplaySeconds = 300;

 private:
  bool running() const;
  bool frame();
  bool frames(int count);
  void noteScene();

  void act();
  void moveOn();
  bool tapOneOf(const std::vector<MonkeyTarget>& targets);
  bool tapLeastPressed(const std::vector<MonkeyTarget>& targets);
  void tapAnywhere();
  void drag();
  void wipeWithTowel(const MonkeyTarget& towel);
  void pan();
  void pressKey(engine::Key key);
  void idle();

  bool setBackBy(const std::string& pressed);
  bool tapAt(engine::Vec2 p, int holdFrames);
  bool dragAlong(const std::vector<engine::Vec2>& path, int framesPerLeg);
  engine::Vec2 jitter(engine::Vec2 p, float radius);
  engine::Vec2 anywhere();
  bool chance(float p);
  template <class T>
  const T& pickOne(const std::vector<T>& items) {
    return items[static_cast<size_t>(random_.range(0, static_cast<int>(items.size())))];
  }

  engine::Engine& engine_;
  std::function<void()> stepFrame_;
  double seconds_;
  engine::Random random_;
  InvariantChecker checker_;
  MonkeySummary summary_;
  std::optional<MonkeyBreach> breach_;
  int scene_ = -1;
  double sceneSince_ = 0;
  std::map<std::string, int> pressedInScene_;
  engine::ObjectRef sceneRoot_;  // the first object of this visit's scene
  // What was pressed last ("key back" for a key), and per scene what once led back to an
  // earlier scene, started it again or stopped the game: the player mostly leaves those alone,
  // so it gets deeper into the game and plays a level on.
  std::string lastPressed_;
  std::map<int, std::set<std::string>> setBack_;
  bool wasStopped_ = false;
};

}  // namespace app
