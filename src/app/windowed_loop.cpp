/*
 * Turns uneven display time into whole fixed steps: elapsed seconds collect in owed_, and the part
 * too short for a step waits for the next call.
 */
#include "app/windowed_loop.h"

#include "platform/app_services/app_services.h"
#include "platform/audio/audio.h"

namespace app {

bool WindowedLoop::frame() {
  engine::Engine& e = *session_.engine;
  engine::Backend& backend = *session_.backend;
  if (pictureShown_ && !soundOpened_) {
    // Nothing for an audio whose device opened with the session.
    soundOpened_ = true;
    e.audio().openDevice();
  }
  if (!backend.pumpEvents(e)) return false;
  owed_ += backend.frameSeconds();
  int steps = 0;
  // With a step of 0.02 and 0.05 owed, two steps run and 0.01 stays.
  while (owed_ >= session_.fixedStep && steps < kMaxCatchUpSteps) {
    e.step(session_.fixedStep);
    owed_ -= session_.fixedStep;
    ++steps;
  }
  if (steps == kMaxCatchUpSteps) owed_ = 0;
  if (e.app().quitRequested()) return false;
  if (maxSeconds_ > 0 && e.clock().unscaledTime() >= maxSeconds_) return false;
  backend.present(e);
  pictureShown_ = true;
  return true;
}

}  // namespace app
