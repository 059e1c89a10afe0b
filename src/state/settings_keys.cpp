#include "state/settings_keys.h"

namespace game {

std::string levelKey(int level) {
  return "Button" + std::to_string(level);
}

std::string machineKey(int machine) {
  return "Machine" + std::to_string(machine);
}

}  // namespace game
