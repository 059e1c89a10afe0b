// Scene 1: the level selection. Twenty level tiles in a grid (locked ones grey with a padlock),
// the home and speaker buttons, and the loading screen with its bar and native advert.
#include "level/level_curve.h"
#include "menus/balance_label.h"
#include "menus/level_button_face.h"
#include "menus/selection_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/anchor.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "presentation/seam_underlay.h"
#include "scenes/game_scenes.h"
#include "scenes/menu_parts.h"
#include "state/game_ids.h"
#include "state/managing.h"
#include "state/settings_keys.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr int kColumns = 5;
constexpr float kTileSize = 116;
constexpr Vec2 kFirstTile{-320, 196};
constexpr Vec2 kTileStep{160, -132};
constexpr float kBarScale = 70;  // bar width units to reference pixels
// Left of the native advert, which the ad service shows on the right.
constexpr Vec2 kBarAt{-164, -232};
constexpr float kBarLength = SelectionScene::kFullBarWidth * kBarScale;

GameObject& buildLevelButton(World& world, GameObject& grid, SelectionScene& selection, int level) {
  int row = (level - 1) / kColumns, column = (level - 1) % kColumns;
  Vec2 at{kFirstTile.x + kTileStep.x * column, kFirstTile.y + kTileStep.y * row};
  GameObject& tile =
      menu::addButton(world, grid, levelKey(level), "level_button_locked", at, {kTileSize, kTileSize},
                      {selection, &SelectionScene::buttonChoice, level, "buttonChoice"});
  // Locked until the selection finds the level unlocked.
  tile.get<engine::Button>()->interactable = false;

  LevelTuning tuning = levelTuning(level);
  auto& values = tile.add<managing>();
  values.timer = tuning.timer;
  values.customer = tuning.customer;
  values.NumberOfItems = tuning.NumberOfItems;
  values.NumberOfCoins = tuning.NumberOfCoins;

  menu::LabelStyle digits;
  digits.fontSize = 50;
  digits.size = {kTileSize, 70};
  digits.color = menu::kWhite;
  digits.outline = 4;
  auto& face = tile.add<LevelButtonFace>();
  face.openTile = menu::sprite("level_button");
  face.lockedTile = menu::sprite("level_button_locked");
  face.number = menu::addLabel(world, tile, "LevelNumber", std::to_string(level), {0, 6}, digits);
  face.lock = menu::addImage(world, tile, "LevelLock", "icon_lock", {0, 6}, {56, 56});
  return tile;
}

GameObject& buildLoadingScreen(World& world, GameObject& canvas, SelectionScene& selection) {
  GameObject& loading =
      menu::addImage(world, canvas, "LoadingBackground", "loading_bg", {0, 0}, menu::kFullScreenSize, true);
  menu::LabelStyle heading;
  heading.fontSize = 48;
  heading.size = {560, 70};
  heading.color = menu::kWhite;
  heading.outline = 4;
  menu::addWords(world, loading, "LoadingTitle", "loading.title", {-330, -166}, heading);
  menu::addImage(world, loading, "LoadingBarBack", "loading_bar_back", kBarAt,
                 {kBarLength, 0.6f * kBarScale});

  // Beneath the fill, so no hairline between its slices shows the dark track.
  GameObject& underlay = world.create("FillingBarUnderlay", &loading);
  underlay.add<engine::Image>();
  auto& seams = underlay.add<SeamUnderlay>();
  // The bar's width is counted in its own units (9.6 when full), drawn 70 pixels each, and it
  // grows to the right from the left end of its track.
  GameObject& bar = world.create("FillingBar", &loading);
  bar.setLocalPosition({kBarAt.x - kBarLength * 0.5f, kBarAt.y, 0});
  bar.setLocalScale({kBarScale, kBarScale, 1});
  auto& fill = bar.add<engine::Image>();
  fill.sprite = menu::sprite("loading_bar_fill", {SelectionScene::kFullBarWidth, 0.6f});
  // The ends' slices hold the whole round end (radius 0.3 of the 9.6 units).
  fill.sprite.sliceLeft = fill.sprite.sliceRight = 0.035f;
  fill.drawMode = engine::DrawMode::Sliced;
  fill.size = {0, 0.6f};
  fill.raycastTarget = false;
  seams.source = &fill;
  seams.inset = 0.3f;
  seams.follow();  // drawn as the fill from the first frame
  loading.setActive(false);
  selection.LoadingBg = loading;
  selection.FillingBar = bar;
  return loading;
}
}  // namespace

void buildLevelSelectionScene(World& world) {
  menu::addMusicKeeper(world);
  menu::installButtonSounds(world);
  engine::Camera& camera = menu::addCamera(world, "Main Camera", {0, 0, -10});
  camera.gameObject().add<engine::AudioListener>();
  GameObject& canvas = menu::addCanvas(world, "SelectionCanvas", camera).gameObject();
  menu::addImage(world, canvas, "SelectionBackground", "select_bg", {0, 0}, menu::kFullScreenSize);

  auto& selection = world.create("SelectionScene").add<SelectionScene>();
  menu::LabelStyle heading;
  heading.fontSize = 54;
  heading.size = {420, 80};  // between home and the balance on a 4:3 screen; long words shrink
  heading.color = menu::kWhite;
  heading.outline = 4;
  menu::addWords(world, canvas, "SelectionTitle", "selection.title", {0, 330}, heading);
  // Home keeps to the left edge, the balance and the speaker to the right one.
  GameObject& home = menu::addRoundButton(world, canvas, "HomeButton", "neutral", "icon_home", {-536, 336},
                                          88, {selection, &SelectionScene::CAllingHome, "CAllingHome"});
  engine::anchorTo(home, engine::AnchorX::Left);
  engine::anchorTo(menu::addSoundButton(world, canvas, {536, 336}), engine::AnchorX::Right);

  GameObject& coins = menu::addPanel(world, canvas, "BalancePill", "panel_small", {380, 336}, {190, 72});
  coins.get<engine::Image>()->raycastTarget = false;
  engine::anchorTo(coins, engine::AnchorX::Right);
  menu::addImage(world, coins, "BalanceCoin", "coin", {-59, 1}, {48, 48});
  menu::LabelStyle amount;
  amount.fontSize = 38;
  amount.size = {120, 52};
  GameObject& balance = menu::addLabel(world, coins, "Balance", "0", {22, 1}, amount);
  balance.add<BalanceLabel>().label = balance.get<engine::Text>();

  GameObject& grid = world.create("LevelGrid", &canvas);
  for (int level = 1; level <= kLevelCount; ++level) buildLevelButton(world, grid, selection, level);

  buildLoadingScreen(world, canvas, selection);
  GameObject& nativeAd = world.create("NativeAd", &canvas);
  nativeAd.setActive(false);
  selection.nativeAD = nativeAd;
}

}  // namespace game
