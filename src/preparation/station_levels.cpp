#include "preparation/station_levels.h"

namespace game {

int layerButtonsForLevel(int level) {
  if (level <= 2) return 2;
  if (level <= 6) return 3;
  if (level <= 10) return 4;
  if (level <= 14) return 5;
  return 6;
}

int chunkButtonsForLevel(int level) {
  if (level <= 3) return 2;
  if (level <= 7) return 3;
  if (level <= 11) return 4;
  if (level <= 15) return 5;
  return 6;
}

int coneButtonsForLevel(int level) {
  if (level <= 1) return 2;
  if (level <= 5) return 3;
  if (level <= 9) return 4;
  if (level <= 13) return 5;
  return 6;
}

int toppingButtonsForLevel(int level) {
  if (level <= 4) return 1;
  if (level <= 8) return 2;
  if (level <= 12) return 3;
  if (level <= 16) return 4;
  // Orders may ask for the sixth topping from level 19 on; the machine offers it from then too,
  // or such an order could never earn its topping.
  if (level <= 18) return 5;
  return 6;
}

}  // namespace game
