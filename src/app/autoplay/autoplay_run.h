#pragma once

namespace app {

struct GameSession;
struct Options;

// Runs the game with the autoplayer at the controls (`--autoplay[=skilled|sloppy]`), headless
// or in the window, and returns the exit code:
//   0  every level up to the last one won
//   4  the time bound (--max-seconds) came first
//   6  skilled play lost one level three times in a row (the level is too hard)
// A closed window ends the run with 0.
int runAutoplay(GameSession& session, const Options& options);

}  // namespace app
