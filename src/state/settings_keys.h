#pragma once

#include <string>

namespace game {

// Every key the game keeps in the settings store. Stored files carry these names, so they never
// change; a new setting adds its key here.

// The coin balance, booked after every change.
inline constexpr const char* kBalanceKey = "CoinsTotalAmount";

// The answer to the privacy panel ("InitailScene"): 0 no answer yet, 1 consent given, 2 refused.
inline constexpr const char* kConsentKey = "InitailScene";
inline constexpr int kConsentGiven = 1;
inline constexpr int kConsentRefused = 2;

// 1 while sound and music are off.
inline constexpr const char* kMutedKey = "SoundMuted";

// 1 once the level is unlocked ("Button3" for level 3).
std::string levelKey(int level);

// 1 once the mixing machine is owned ("Machine2").
std::string machineKey(int machine);

}  // namespace game
