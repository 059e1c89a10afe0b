/*
 * Reads each level's outcome from the labels on screen, keeps it as a row and prints it as a
 * table. The observing method is meant to be called after every frame; it waits for an end panel
 * to settle and then reports that panel once. The stored rows feed both the count of losses in a
 * row, which decides when to give up, and the closing summary.
 */
#include "app/autoplay/level_log.h"

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "app/autoplay/screen_view.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"

namespace app::autoplay {

namespace {
// The panel pops up in the frame the level ends; the labels have their last values a frame or
// two later.
constexpr int kSettleFrames = 3;

// False past the end of the text, so callers can look ahead freely. The cast is needed because
// isdigit is undefined for negative char values.
bool digitAt(const std::string& text, size_t i) {
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// The length of a separator between groups of three digits at `i` ("1,250", "1.250", "1 250"
// with a no-break space), or 0 when there is none.
size_t groupSeparatorAt(const std::string& text, size_t i) {
  for (std::string_view separator :
       {std::string_view(","), std::string_view("."), std::string_view("\xc2\xa0")}) {
    if (text.compare(i, separator.size(), separator) != 0) continue;
    size_t group = i + separator.size();
    // Exactly three digits must follow: "1,250" is one number, while "1,25" and "1,2500" are each
    // read as two.
    if (digitAt(text, group) && digitAt(text, group + 1) && digitAt(text, group + 2) &&
        !digitAt(text, group + 3))
      return separator.size();
  }
  return 0;
}

// The whole numbers a label shows, written as the player's language writes them.
std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> numbers;
  for (size_t i = 0; i < text.size();) {
    if (!digitAt(text, i)) {
      ++i;
      continue;
    }
    // For "1,250 / 2.000" this reads 1, skips the comma and goes on to 1250; the slash ends that
    // number and 2000 becomes the next.
    int value = 0;
    while (digitAt(text, i)) {
      for (; digitAt(text, i); ++i) value = value * 10 + (text[i] - '0');
      if (size_t separator = groupSeparatorAt(text, i)) i += separator;
    }
    numbers.push_back(value);
  }
  return numbers;
}

// The column widths match the words of printHeader(), so the two must change together.
std::string row(const LevelResult& r) {
  char line[96];
  std::snprintf(line, sizeof line, "%5d  %-6s  %9s  %5d  %6d", r.level, r.won ? "won" : "lost",
                r.timeLeft.c_str(), r.coins, r.target);
  return line;
}
}  // namespace

std::optional<int> firstNumberIn(const std::string& text) {
  std::vector<int> numbers = numbersIn(text);
  if (numbers.empty()) return std::nullopt;
  return numbers[0];
}

std::optional<int> secondNumberIn(const std::string& text) {
  std::vector<int> numbers = numbersIn(text);
  if (numbers.size() < 2) return std::nullopt;
  return numbers[1];
}

void LevelLog::printHeader() {
  out_ << "level  result  time left  coins  target" << std::endl;
}

std::optional<LevelResult> LevelLog::observe(engine::Engine& engine, int level) {
  if (engine.world().currentScene() != 2) return std::nullopt;
  engine::GameObject* complete = engine.world().find("LevelComplete");
  engine::GameObject* failed = engine.world().find("LevelFailed");
  engine::GameObject* panel = complete ? complete : failed;
  if (!panel) {
    // Starts the count again, so that the settling frames are consecutive ones with a panel up.
    panelFrames_ = 0;
    return std::nullopt;
  }
  // The panel stays up for many frames; remembering the object keeps one ending from being
  // recorded twice.
  if (engine::ObjectRef(panel) == recordedPanel_) return std::nullopt;
  // The first two sightings return nothing and the third reads the labels.
  if (++panelFrames_ < kSettleFrames) return std::nullopt;
  recordedPanel_ = panel;
  panelFrames_ = 0;

  LevelResult r;
  r.level = level;
  r.won = panel == complete;
  r.timeLeft = labelOf(engine, "LevelClock");
  // The label is read as coins, then target: "150 / 200" gives 150 and 200. A missing number
  // becomes 0.
  std::string goal = labelOf(engine, "GoalLabel");
  r.coins = firstNumberIn(goal).value_or(0);
  r.target = secondNumberIn(goal).value_or(0);
  rows_.push_back(r);
  out_ << row(r) << std::endl;
  return r;
}

// Walks back from the newest row, skipping other levels, until a win of this one. Level 3 won, 3
// lost, 4 won, 3 lost gives 2 for level 3.
int LevelLog::lossesInARow(int level) const {
  int losses = 0;
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
    if (it->level != level) continue;
    if (it->won) break;
    ++losses;
  }
  return losses;
}

void LevelLog::printSummary(const std::string& style, const std::string& ending, double seconds) {
  int won = 0, lost = 0, coins = 0, highest = 0;
  for (const LevelResult& r : rows_) {
    (r.won ? won : lost) += 1;
    // Coins from lost levels count towards the total too.
    coins += r.coins;
    if (r.won && r.level > highest) highest = r.level;
  }
  out_ << "autoplay " << style << ": " << won << " levels won, " << lost << " lost, " << coins
       << " coins earned, highest level won " << highest << ", " << static_cast<long>(seconds)
       << " s of play; " << ending << std::endl;
}

}  // namespace app::autoplay
