#pragma once

#include <string>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace game {

// Every key the game keeps in the settings store. Stored files carry these names, so they never
// change; a new setting adds its key here.

// The coin balance, booked after every change. It never goes above kMaxCoins: far beyond what
// play earns, and low enough that no balance plus any award or price can overflow an int.
inline constexpr const char* kBalanceKey = "CoinsTotalAmount";
inline constexpr int kMaxCoins = 1'000'000'000;

// The answer to the privacy panel ("InitailScene"): 0 no answer yet, 1 consent given, 2 refused.
inline constexpr const char* kConsentKey = "InitailScene";
inline constexpr int kConsentGiven = 1;
inline constexpr int kConsentRefused = 2;

// 1 while sound and music are off.
inline constexpr const char* kMutedKey = "SoundMuted";

// The settings panel's choices. A key never written keeps the game as it always was: full
// volumes, the system's language, no colour-blind aid, full motion.
// 1 + the index of the language in languages(); 0 (never chosen) follows the system.
inline constexpr const char* kLanguageKey = "Language";
// 0 to 100 %; a missing key is 100.
inline constexpr const char* kMusicVolumeKey = "MusicVolume";
inline constexpr const char* kEffectsVolumeKey = "EffectsVolume";
inline constexpr int kFullVolume = 100;
// 1 = patterns and symbols on the creams, toppings and chunks.
inline constexpr const char* kColourAidKey = "ColourBlindAid";
// 1 = fewer particles, no screen shake, no large bounces.
inline constexpr const char* kReducedMotionKey = "ReducedMotion";

// 1 once the level is unlocked ("Button3" for level 3).
std::string levelKey(int level);

// 1 once the mixing machine is owned ("Machine2").
std::string machineKey(int machine);

// Reads every stored value against its range (coins 0 to kMaxCoins, the consent answer 0 to 2,
// the flags 0 or 1); a value out of range is handled as a damaged file is.
void checkStoredSettings(engine::SettingsStore& settings);

}  // namespace game
