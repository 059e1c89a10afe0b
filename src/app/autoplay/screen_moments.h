#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app::autoplay {

// Pictures of the game's screens taken while the autoplayer plays (`--shots DIR`): each screen
// once, a moment after it first shows (so its entrance has settled), plus short frame strips of
// the moments that move (mixing, the pour, a delivery and its pay). Files are named after the moment:
// DIR/menu.png, DIR/strip-mixing-03.png. It only looks; it never changes the game.
class ScreenMoments {
 public:
  using Shoot = std::function<bool(const std::string& path)>;

  ScreenMoments(std::string folder, Shoot shoot);
  // After each frame: notes which moments hold and writes the pictures that are due.
  void afterFrame(engine::Engine& engine);
  // Whether a screen is showing whose picture is not yet taken: the player then waits, as a
  // person would look before tapping on (the game itself runs on).
  bool holdingPlayer() const;
  // How many pictures were written and how many could not be.
  int written() const { return written_; }
  int failed() const { return failed_; }

  struct Moment {
    std::string name;
    std::function<bool(engine::Engine&)> holds;
    float settleSeconds = 0.6f;  // how long after it first holds the (first) picture is taken
    int frames = 1;              // more than one: a strip
    float everySeconds = 0;      // between the pictures of a strip
    // Filled in while playing.
    double since = -1;  // when it began to hold (-1: not holding)
    int taken = 0;
  };

 private:
  void take(Moment& m);

  std::string folder_;
  Shoot shoot_;
  std::vector<Moment> moments_;
  int written_ = 0;
  int failed_ = 0;
};

}  // namespace app::autoplay
