// Scene 0: the main menu. The title drops in over the parlour picture; play, rate and the
// privacy button sit below it; the privacy panel (first start) and the exit dialog (back key)
// are dialogs over everything.
#include <algorithm>

#include "menus/main_menu.h"
#include "menus/settings_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"
#include "presentation/blink_effect.h"
#include "scenes/game_scenes.h"
#include "scenes/menu_parts.h"
#include "scenes/settings_parts.h"
#include "state/settings_keys.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr float kTitleStartY = 560;  // above the top edge; the menu drops it into place

GameObject& buildTitle(World& world, GameObject& canvas) {
  GameObject& title = world.create("Title", &canvas);
  title.setLocalPosition({0, kTitleStartY, 0});
  menu::addImage(world, title, "TitleLogo", "title_logo", {0, 40}, {440, 305});
  menu::LabelStyle name;
  name.fontSize = 66;
  name.size = {700, 90};
  name.color = {1.0f, 0.97f, 0.9f, 1};
  name.outline = 6;
  // Left of the middle, clear of the stall's awning in the picture on the right.
  menu::addWords(world, title, "TitleName", "menu.title", {-70, -150}, name);
  for (Vec2 at : {Vec2{-250, 120}, Vec2{250, 100}, Vec2{-290, -150}, Vec2{292, -140}}) {
    GameObject& sparkle = menu::addImage(world, title, "TitleSparkle", "sparkle", at, {44, 44});
    sparkle.add<BlinkEffect>();
  }
  return title;
}

GameObject& buildPrivacyPanel(World& world, GameObject& canvas, MainMenu& menuBehaviour) {
  GameObject& policy = world.create("PolicyPanel", &canvas);
  menu::addDimmer(world, policy, "PolicyShade");
  GameObject& panel = menu::addPanel(world, policy, "PolicyCard", "panel", {0, 0}, {700, 520});
  menu::LabelStyle heading;
  heading.fontSize = 48;
  heading.size = {600, 70};
  menu::addWords(world, panel, "PolicyTitle", "policy.title", {0, 180}, heading);
  menu::addImage(world, panel, "PolicyShield", "icon_privacy", {-250, 180}, {64, 64});
  menu::LabelStyle body;
  body.fontSize = 29;
  body.size = {600, 220};
  body.color = menu::kInk;
  menu::addWords(world, panel, "PolicyText", "policy.text", {0, 30}, body);
  GameObject& buttons = world.create("PolicyButtons", &panel);
  // Two words on each, no icons: the answers read alike, in one size, as in the exit dialog.
  GameObject& accept =
      menu::addCaptionButton(world, buttons, "AcceptButton", "go", "policy.yes", {-150, -175}, {260, 100},
                             {menuBehaviour, &MainMenu::AcceptBtn, "AcceptBtn"});
  GameObject& decline =
      menu::addCaptionButton(world, buttons, "DeclineButton", "neutral", "policy.no", {150, -175}, {260, 100},
                             {menuBehaviour, &MainMenu::CloseBtn, "CloseBtn"});
  // In every language: the longer answer sets the size of both.
  auto* yes = accept.children().back()->get<engine::Text>();
  auto* no = decline.children().back()->get<engine::Text>();
  if (yes && no) yes->fontSize = no->fontSize = std::min(yes->fontSize, no->fontSize);
  menuBehaviour.Policy = policy;
  menuBehaviour.CloseBtns = buttons;
  return policy;
}

GameObject& buildExitDialog(World& world, GameObject& canvas, MainMenu& menuBehaviour) {
  GameObject& box = world.create("ExitDialog", &canvas);
  menu::addDimmer(world, box, "ExitShade");
  GameObject& panel = menu::addPanel(world, box, "ExitCard", "panel", {0, 0}, {560, 360});
  menu::LabelStyle heading;
  heading.fontSize = 46;
  heading.size = {500, 70};
  menu::addWords(world, panel, "ExitTitle", "exit.title", {0, 95}, heading);
  menu::LabelStyle body;
  body.fontSize = 30;
  body.size = {480, 50};
  menu::addWords(world, panel, "ExitText", "exit.text", {0, 30}, body);
  menu::addCaptionButton(world, panel, "ExitYes", "stop", "exit.yes", {-125, -90}, {210, 96},
                         {menuBehaviour, &MainMenu::Yess, "Yess"});
  menu::addCaptionButton(world, panel, "ExitNo", "go", "exit.no", {125, -90}, {210, 96},
                         {menuBehaviour, &MainMenu::Noo, "Noo"});
  box.setActive(false);
  menuBehaviour.box = box;
  return box;
}
}  // namespace

void buildMainMenuScene(World& world) {
  menu::addMusicKeeper(world);
  menu::installButtonSounds(world);
  engine::Camera& camera = menu::addCamera(world, "Main Camera", {0, 0, -10});
  camera.gameObject().add<engine::AudioListener>();
  GameObject& canvas = menu::addCanvas(world, "MenuCanvas", camera).gameObject();
  menu::addImage(world, canvas, "MenuBackground", "menu_bg", {0, 0}, menu::kFullScreenSize);

  auto& menuBehaviour = world.create("MainMenu").add<MainMenu>();
  menuBehaviour.txt = buildTitle(world, canvas);

  GameObject& play = menu::addCaptionButton(world, canvas, "Play", "go", "menu.play", {0, -112}, {330, 118},
                                            {menuBehaviour, &MainMenu::loadscene, "loadscene"}, "icon_play");
  menu::addAttentionPulse(play);
  menuBehaviour.play = play;
  GameObject& rate = menu::addRoundButton(world, canvas, "Rate", "neutral", "icon_star_rate", {-200, -246},
                                          100, {menuBehaviour, &MainMenu::rate_us, "rate_us"});
  menu::addAttentionPulse(rate, 0.05f, 1.6f);
  menuBehaviour.rate = rate;
  menu::addRoundButton(world, canvas, "PrivacyPolicies", "neutral", "icon_privacy", {0, -246}, 100,
                       {menuBehaviour, &MainMenu::PrivacyPolicy, "PrivacyPolicy"});
  SettingsPanel& settings = buildSettingsPanel(world, canvas);
  addSettingsButton(world, canvas, {200, -246}, settings);
  // Left of the sun in the picture, not on it.
  menu::addSoundButton(world, canvas, {330, 336});

  GameObject& policy = buildPrivacyPanel(world, canvas, menuBehaviour);
  // Shown only until the first answer; the menu hides it on later starts too, this just spares
  // the one frame before it does.
  if (world.hasEngine()) {
    int answer = world.engine().settings().getInt(kConsentKey);
    if (answer == kConsentGiven || answer == kConsentRefused) policy.setActive(false);
  }
  buildExitDialog(world, canvas, menuBehaviour);
  // Over every button of the menu. The privacy panel and the exit dialog never open over it:
  // its shade takes the presses, and the back key closes it first.
  settings.gameObject().setParent(&canvas, false);
}

}  // namespace game
