#pragma once

namespace app {

// Parses the command line, picks the backend and runs the game; returns the exit code.
int run(int argc, char** argv);

}  // namespace app
