#pragma once

#include "app/game_session.h"

namespace app {

// The window's frame as a function: each call runs exactly one frame (events in, as many fixed
// steps as the wall clock asks for, one picture out) and returns false once the game is over.
// The time owed to the simulation lives here, between calls, so the same frame serves a desktop
// loop that calls it over and over and a browser that calls it once per animation frame. It never
// waits: the desktop paces itself in the backend's present, the browser by its animation frames.
// The frame after the first picture opens the sound device of an audio that waits for it
// (engine::AudioOutput::DeviceLater), so that opening it never holds the first picture back.
class WindowedLoop {
 public:
  // maxSeconds > 0 ends the game after that much game time (unscaled).
  WindowedLoop(GameSession& session, double maxSeconds) : session_(session), maxSeconds_(maxSeconds) {}

  bool frame();

  // A frame that finds the simulation this far behind (a stall) runs this many steps and lets
  // the rest go, so a stall does not turn into a burst of frames.
  static constexpr int kMaxCatchUpSteps = 5;

 private:
  GameSession& session_;
  double maxSeconds_;
  double owed_ = 0;
  bool pictureShown_ = false;
  bool soundOpened_ = false;
};

}  // namespace app
