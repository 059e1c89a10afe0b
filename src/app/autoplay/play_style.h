#pragma once

#include <optional>
#include <string>

namespace app::autoplay {

// How the computer plays: how quickly it reacts and how often it goes wrong. A skilled player
// reacts within a few frames and never errs; a sloppy one dawdles, picks the wrong kind now and
// then and leaves finished ice creams waiting.
struct PlayStyle {
  std::string name;
  int reactionFramesMin = 0;  // frames between seeing something to do and tapping it
  int reactionFramesMax = 0;
  float wrongChoiceChance = 0;  // per kind chosen at a station
  float idleChance = 0;         // per decision: start an idle spell instead
  float idleSecondsMin = 0;
  float idleSecondsMax = 0;
  float lateDeliveryChance = 0;  // per finished ice cream: let it wait first
  float lateDeliverySeconds = 0;
  bool servesNearestFirst = false;  // the customer nearest the view (else any that catches the eye)
  bool wipesAtOnce = false;         // a dirty table before the next order (else only when nobody waits)
  bool buysMachines = false;        // spends coins on faster mixers after a win
  // Tries of one level before the run gives up (0: never gives up).
  int triesPerLevel = 0;
};

PlayStyle skilledStyle();
PlayStyle sloppyStyle();
// "skilled" or "sloppy"; nothing for any other name.
std::optional<PlayStyle> styleNamed(const std::string& name);

}  // namespace app::autoplay
