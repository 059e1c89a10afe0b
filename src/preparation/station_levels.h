#pragma once

namespace game {

// How many kinds each machine offers on a level: exactly the kinds the order generator may ask
// for on that level, so every order can be made. The buttons of the first kinds open, in order.
int layerButtonsForLevel(int level);    // cream machine, kinds 1..n
int chunkButtonsForLevel(int level);    // chunk machine, kinds 1..n
int coneButtonsForLevel(int level);     // "cone1".."cone<n>"
int toppingButtonsForLevel(int level);  // topping machine, kinds 1..n

}  // namespace game
