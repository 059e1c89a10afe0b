#include "platform/log/warn_once.h"

#include <gtest/gtest.h>

#include <utility>

namespace engine {
namespace {

TEST(WarnOnce, EachKeyIsToldOnceWhateverTheMessage) {
  Log log;
  log.setStderrEnabled(false);
  LogRecorder lines(log);
  WarnOnce<> warned;
  for (int frame = 0; frame < 3; ++frame) {
    warned(log, "clip.wav", "no sound file 'clip.wav'");
    warned(log, "clip.wav", "a different text about the same clip");
    warned(log, "other.wav", "no sound file 'other.wav'");
    warned(log, "the message is its own key");
  }
  EXPECT_EQ(lines.lines().size(), 3u);
  EXPECT_EQ(lines.count("no sound file 'clip.wav'"), 1);
  EXPECT_EQ(lines.count("no sound file 'other.wav'"), 1);
  EXPECT_EQ(lines.count("the message is its own key"), 1);
  EXPECT_FALSE(lines.contains("a different text"));
}

TEST(WarnOnce, FirstBuildsTheMessageOnlyOnceForAnyKeyType) {
  WarnOnce<std::pair<unsigned, unsigned>> warned;
  EXPECT_TRUE(warned.first(std::pair{4u, 1u}));
  EXPECT_FALSE(warned.first(std::pair{4u, 1u}));
  EXPECT_TRUE(warned.first(std::pair{4u, 2u})) << "a later object in the same slot is another object";
}

// A behaviour copied from a template must report its own faults: the copy's scene may differ.
// Moving keeps what was said, since it is the same owner in a new place.
TEST(WarnOnce, ACopyStartsCleanAndAMoveKeepsWhatWasSaid) {
  WarnOnce<> original;
  ASSERT_TRUE(original.first("missing part"));
  WarnOnce<> copy = original;
  EXPECT_TRUE(copy.first("missing part"));
  WarnOnce<> assigned;
  ASSERT_TRUE(assigned.first("other"));
  assigned = original;
  EXPECT_TRUE(assigned.first("other"));
  WarnOnce<> moved = std::move(original);
  EXPECT_FALSE(moved.first("missing part"));
}

}  // namespace
}  // namespace engine
