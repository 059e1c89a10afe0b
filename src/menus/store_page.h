#pragma once

namespace game {

// The game's page in the app store, opened by the rate button of the main menu. Builds for
// another store set ICECREAM_STORE_URL (a CMake cache variable of the same name).
#ifdef ICECREAM_STORE_URL
inline constexpr const char* kStorePageAddress = ICECREAM_STORE_URL;
#else
inline constexpr const char* kStorePageAddress =
    "https://play.google.com/store/apps/details?id=com.icecreamstall.game";
#endif

}  // namespace game
