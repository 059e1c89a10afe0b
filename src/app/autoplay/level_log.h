#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

// One played level as its result panel and the top bar show it.
struct LevelResult {
  int level = 0;
  bool won = false;
  std::string timeLeft;  // the clock label, "01:05"
  int coins = 0;         // coins earned in the level
  int target = 0;
};

// Reads the end of each level off the screen and prints the results table: one line per level
// as it ends, and a summary at the end of the run.
class LevelLog {
 public:
  explicit LevelLog(std::ostream& out) : out_(out) {}

  void printHeader();
  // Looks at the screen after a frame. A result panel that has stood for a few frames (so that
  // the labels show the final values) adds a row, printed at once and returned.
  std::optional<LevelResult> observe(engine::Engine& engine, int level);
  void printSummary(const std::string& style, const std::string& ending, double seconds);

  const std::vector<LevelResult>& rows() const { return rows_; }
  // Losses of this level since it was last won.
  int lossesInARow(int level) const;

 private:
  std::ostream& out_;
  std::vector<LevelResult> rows_;
  engine::ObjectRef recordedPanel_;  // the panel of the last row, so that it counts once
  int panelFrames_ = 0;
};

// The first whole number in a label ("12 / 30" -> 12, "You have 640" -> 640).
std::optional<int> firstNumberIn(const std::string& text);
// The second one ("12 / 30" -> 30).
std::optional<int> secondNumberIn(const std::string& text);

}  // namespace app::autoplay
