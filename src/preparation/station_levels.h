#pragma once

namespace game {

// How many kinds each machine offers on a level: exactly the kinds the order generator may ask
// for on that level, so every order can be made. The buttons of the first kinds open, in order.
int layerButtonsForLevel(int level);    // cream machine, children 0..n-1
int chunkButtonsForLevel(int level);    // chunk machine, children 0..n-1
int coneButtonsForLevel(int level);     // "cone1".."cone<n>"
int toppingButtonsForLevel(int level);  // topping machine, children 1..n

}  // namespace game
