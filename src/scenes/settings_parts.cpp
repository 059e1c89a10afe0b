// The settings panel: a cream card of six rows, each a name on the left and its control on the
// right (minus, bar, figure and plus for a volume; arrows round the language's own name; a
// switch for the rest), and a close button in its corner.
#include "scenes/settings_parts.h"

#include <string>

#include "language/caption.h"
#include "menus/settings_panel.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "scenes/menu_parts.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::World;

// Above the advert banner of the main menu, which stays on screen under a dialog.
constexpr Vec2 kCard{960, 650};
// Centred here, the 650-high card spans -285 to 365, leaving 115 pixels free below it and 35
// above.
constexpr float kCardY = 40;
constexpr float kTitleY = 268;
constexpr float kFirstRowY = 180;
// Two pixels more than the 84-high controls, so buttons in neighbouring rows do not touch. The
// sixth row is at -250 and its control ends at -292, inside the card's edge at -325; a seventh at
// -336 would not fit.
constexpr float kRowStep = 86;
constexpr float kStepButton = 84;  // minus, plus and the language arrows: a thumb's width
constexpr float kControlLeft = 0;  // the x of a row's first control
constexpr float kControlRight = 410;
constexpr float kControlMiddle = (kControlLeft + kControlRight) * 0.5f;

// Rows count from 0 at the top and y points up, so row 3 is at 180 - 258 = -78, measured from the
// card's centre.
float rowY(int row) {
  return kFirstRowY - kRowStep * static_cast<float>(row);
}

void addRowName(World& world, GameObject& card, const std::string& name, const std::string& key, int row) {
  menu::LabelStyle style;
  style.fontSize = 36;
  style.size = {400, 70};
  style.align = engine::TextAlign::Left;
  // The 400-wide box around x -230 runs from -430 to -30, so the left-aligned names share a
  // starting edge at -430.
  menu::addWords(world, card, name + "Name", key, {-230, rowY(row)}, style);
}

SettingsVolume addVolumeRow(World& world, GameObject& card, const std::string& name, const std::string& key,
                            int row, const OnClick& down, const OnClick& up) {
  addRowName(world, card, name, key, row);
  float y = rowY(row);
  menu::addRoundButton(world, card, name + "Down", "neutral", "icon_minus", {kControlLeft, y}, kStepButton,
                       down);
  GameObject& bar =
      menu::addImage(world, card, name + "Bar", "bar_back", {150, y}, {SettingsPanel::kBarWidth, 30});
  // A child of the bar with the same size and centre, so it starts out covering the bar
  // completely. The level is not set here; the Image is returned for the panel to hold.
  GameObject& fill =
      menu::addImage(world, bar, name + "Fill", "bar_fill", {0, 0}, {SettingsPanel::kBarWidth, 30});
  menu::LabelStyle figureStyle;
  figureStyle.fontSize = 30;
  figureStyle.size = {96, 50};
  GameObject& figure =
      menu::addWords(world, card, name + "Figure", "settings.percent", {308, y}, figureStyle);
  menu::addRoundButton(world, card, name + "Up", "neutral", "icon_plus", {kControlRight, y}, kStepButton, up);
  return {fill.get<engine::Image>(), figure.get<Caption>()};
}

void addLanguageRow(World& world, GameObject& card, SettingsPanel& panel, int row) {
  addRowName(world, card, "Language", "settings.language", row);
  float y = rowY(row);
  menu::addRoundButton(world, card, "LanguagePrevious", "neutral", "icon_previous", {kControlLeft, y},
                       kStepButton, {panel, &SettingsPanel::PreviousLanguage, "PreviousLanguage"});
  menu::LabelStyle style;
  style.fontSize = 36;
  style.size = {300, 60};
  // The Caption renews this label when the language changes, so the panel is given no reference to
  // it. The box spans 55 to 355, clear of the arrows, whose edges are at 42 and 368.
  menu::addWords(world, card, "LanguageShown", "language.name", {kControlMiddle, y}, style);
  menu::addRoundButton(world, card, "LanguageNext", "neutral", "icon_next", {kControlRight, y}, kStepButton,
                       {panel, &SettingsPanel::NextLanguage, "NextLanguage"});
}

SettingsSwitch addSwitchRow(World& world, GameObject& card, const std::string& name, const std::string& key,
                            int row, const OnClick& onClick) {
  addRowName(world, card, name, key, row);
  Vec2 size{250, 84};
  // Built in the off look, with neutral face, cross and the word for off, whatever the stored
  // setting is; the returned parts give the panel access to all three.
  GameObject& face = menu::addButton(world, card, name + "Switch", "button_neutral",
                                     {kControlMiddle, rowY(row)}, size, onClick);
  GameObject& icon = menu::addImage(world, face, name + "SwitchIcon", "icon_close", {-72, 3}, {44, 44});
  menu::LabelStyle word;
  word.fontSize = 34;
  word.size = {130, 56};
  word.color = menu::kWhite;
  word.outline = 3;
  GameObject& label = menu::addWords(world, face, name + "SwitchWord", "settings.off", {22, 3}, word);
  // Keep this order: the first two are both Images, so swapping them would still compile and mix
  // up face and icon.
  return {face.get<engine::Image>(), icon.get<engine::Image>(), label.get<Caption>()};
}
}  // namespace

SettingsPanel& buildSettingsPanel(World& world, GameObject& canvas) {
  GameObject& holder = world.create("Settings", &canvas);
  // The behaviour sits on the holder, not on the dialog below it, so hiding the dialog does not
  // switch off the behaviour's own object. The single holder also lets buildMainMenuScene lift the
  // whole panel over the other buttons by reparenting it.
  auto& panel = holder.add<SettingsPanel>();
  GameObject& dialog = world.create("SettingsPanel", &holder);
  // Added before the card, so the card lies over the shade.
  menu::addDimmer(world, dialog, "SettingsShade");
  GameObject& card = menu::addPanel(world, dialog, "SettingsCard", "panel", {0, kCardY}, kCard);
  menu::LabelStyle heading;
  heading.fontSize = 52;
  heading.size = {640, 76};
  menu::addWords(world, card, "SettingsTitle", "settings.title", {0, kTitleY}, heading);
  menu::addImage(world, card, "SettingsGear", "icon_settings", {-400, kTitleY}, {60, 60});
  menu::addRoundButton(world, card, "SettingsClose", "stop", "icon_close", {410, kTitleY}, 88,
                       {panel, &SettingsPanel::Close, "Close"});

  // The row number alone fixes a row's height on the card, so the numbers 0 to 5 must stay
  // distinct.
  panel.music =
      addVolumeRow(world, card, "Music", "settings.music", 0, {panel, &SettingsPanel::MusicDown, "MusicDown"},
                   {panel, &SettingsPanel::MusicUp, "MusicUp"});
  panel.effects = addVolumeRow(world, card, "Effects", "settings.effects", 1,
                               {panel, &SettingsPanel::EffectsDown, "EffectsDown"},
                               {panel, &SettingsPanel::EffectsUp, "EffectsUp"});
  addLanguageRow(world, card, panel, 2);
  panel.colourAid = addSwitchRow(world, card, "ColourAid", "settings.colour_aid", 3,
                                 {panel, &SettingsPanel::ColourAid, "ColourAid"});
  panel.reducedMotion = addSwitchRow(world, card, "ReducedMotion", "settings.reduced_motion", 4,
                                     {panel, &SettingsPanel::ReducedMotion, "ReducedMotion"});
  panel.adverts = addSwitchRow(world, card, "Adverts", "settings.adverts", 5,
                               {panel, &SettingsPanel::Adverts, "Adverts"});

  panel.onFace = menu::sprite("button_go");
  panel.offFace = menu::sprite("button_neutral");
  panel.onIcon = menu::sprite("icon_check");
  panel.offIcon = menu::sprite("icon_close");
  panel.dialog = dialog;
  // Hides shade and card together, as both are children of the dialog; left active, the shade
  // would take the menu's presses from the start.
  dialog.setActive(false);
  return panel;
}

// The panel must be built first, as the binding needs a reference to it.
GameObject& addSettingsButton(World& world, GameObject& parent, Vec2 at, SettingsPanel& panel,
                              float diameter) {
  return menu::addRoundButton(world, parent, "SettingsButton", "neutral", "icon_settings", at, diameter,
                              {panel, &SettingsPanel::Open, "Open"});
}

}  // namespace game
