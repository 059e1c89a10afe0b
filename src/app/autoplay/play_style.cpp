#include "app/autoplay/play_style.h"

namespace app::autoplay {

PlayStyle skilledStyle() {
  PlayStyle s;
  s.name = "skilled";
  // About a tenth to a fifth of a second: quick, but a hand and not a script.
  s.reactionFramesMin = 6;
  s.reactionFramesMax = 12;
  s.servesNearestFirst = true;
  s.wipesAtOnce = true;
  s.buysMachines = true;
  // A skilled player who loses a level three times in a row is stuck: the curve is at fault.
  s.triesPerLevel = 3;
  return s;
}

PlayStyle sloppyStyle() {
  PlayStyle s;
  s.name = "sloppy";
  s.reactionFramesMin = 15;
  s.reactionFramesMax = 50;
  s.wrongChoiceChance = 0.25f;
  s.idleChance = 0.04f;
  s.idleSecondsMin = 2;
  s.idleSecondsMax = 9;
  s.lateDeliveryChance = 0.4f;
  s.lateDeliverySeconds = 12;
  return s;
}

std::optional<PlayStyle> styleNamed(const std::string& name) {
  if (name == "skilled") return skilledStyle();
  if (name == "sloppy") return sloppyStyle();
  return std::nullopt;
}

}  // namespace app::autoplay
