#pragma once

namespace app {

struct GameSession;
struct Options;

// The exit code of a round of random play that broke one of the game's rules.
inline constexpr int kExitInvariantBroken = 5;

// `--monkey SECONDS`: random play from the first scene for that much simulated time. Prints a
// one-line summary and returns 0, or, at the first broken rule, prints the seed, the frame and
// what broke and returns kExitInvariantBroken.
int runMonkey(GameSession& session, const Options& options);

}  // namespace app
