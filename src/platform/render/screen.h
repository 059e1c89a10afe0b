#pragma once

namespace engine {

// The logical canvas the game draws into: landscape 3:2, letterboxed by the backend into any
// window. Pointer positions and screenshots are in these pixels, origin top left.
struct Screen {
  int width = 1200;
  int height = 800;
};

}  // namespace engine
