#include "app/game_data.h"

namespace app {

engine::DataLayout gameDataLayout() {
  engine::DataLayout layout;
  layout.besideExecutable = "assets";
  layout.installedName = ICECREAM_DATA_NAME;
  return layout;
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
