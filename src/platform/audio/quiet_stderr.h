#pragma once

namespace engine {

// While alive, the process's standard error goes nowhere. Sound libraries (ALSA above all) print
// pages of their own errors while SDL probes for a device on a machine without a sound card; the
// audio layer reports the outcome itself in one line, so their text is only noise to a player.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace engine
