/*
 * Fills in the plain records that tell the platform layer where this game's data lies, which
 * pictures its adverts use and which font files to take; each call builds a fresh value and keeps
 * no state.
 */
#include "app/game_data.h"

namespace app {

engine::DataLayout gameDataLayout() {
  engine::DataLayout layout;
  layout.besideExecutable = "assets";
  layout.installedName = ICECREAM_DATA_NAME;
  return layout;
}

engine::AdArt gameAdArt() {
  engine::AdArt art;
  art.banner = "art/banner_house.svg";
  art.consentTag = "art/panel_small.svg";
  art.nativeCard = "art/native_ad.svg";
  art.interstitialCard = "art/ad_card.svg";
  return art;
}

engine::FontFamily gameFontFamily() {
  engine::FontFamily family;
  family.regular = "Quicksand-Regular.ttf";
  family.medium = "Quicksand-Medium.ttf";
  family.bold = "Quicksand-Bold.ttf";
  family.systemFolder = "/usr/share/fonts/truetype/quicksand/";
  family.systemPackage = "fonts-quicksand";
  return family;
}

}  // namespace app
