/*
 * Opens the level buttons from saved progress and carries a chosen level into the gameplay scene.
 * A choice copies the button's tuning into GameManager and sets `isOk`; from then on each update
 * widens the loading bar, and once it is full the next interstitial is shown and the scene is
 * loaded. `isOk` also blocks the back key, so it cannot load the main menu during this.
 */
#include "menus/selection_scene.h"

#include <string>

#include "platform/ads/ads.h"
#include "platform/app_services/app_services.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "state/game_context.h"
#include "state/game_ids.h"
#include "state/game_manager.h"
#include "state/managing.h"
#include "state/settings_keys.h"

namespace game {

int& SelectionScene::currentaddnumber(engine::Engine& engine) {
  return gameContext(engine).interstitialNumber;
}

namespace {
constexpr int kFirstButtonsLockedOnChoice = 4;

// The level's key serves twice, as the name of the setting and as the name of the button object,
// so the two must stay equal.
engine::Button* levelButton(engine::World& world, int level) {
  engine::GameObject* o = world.find(levelKey(level));
  return o ? o->get<engine::Button>() : nullptr;
}
}  // namespace

void SelectionScene::onFirstFrame() {
  // Stored before the loop reads the keys, so that level 1 is open even with an empty store.
  engine().settings().setInt(levelKey(1), 1);
  if (engine::Camera* cam = engine().mainCamera()) cam->aspect = 1.5f;
  for (int n = 1; n <= kLevelCount; ++n) {
    if (engine().settings().getInt(levelKey(n)) != 1) continue;
    if (engine::Button* button = levelButton(world(), n)) button->interactable = true;
  }
}

// The level number comes as an argument but the tuning is read from the selected UI object, so
// both have to belong to the same button.
void SelectionScene::buttonChoice(int temp) {
  engine::GameObject* pressed = engine().ui().selected().get();
  GameManager& gm = GameManager::Instance(engine());
  gm.lv = temp;
  // A second press must not start a second loading; the loading screen covers the others.
  for (int n = 1; n <= kFirstButtonsLockedOnChoice; ++n)
    if (engine::Button* button = levelButton(world(), n)) button->interactable = false;
  if (const managing* tuning = pressed ? pressed->get<managing>() : nullptr) {
    gm.Manager_timer = tuning->timer;
    gm.Manager_customer = tuning->customer;
    gm.Manager_NumberOfCoins = tuning->NumberOfCoins;
    gm.Manager_NumberOfItems = tuning->NumberOfItems;
  } else {
    engine().log().warning("level " + std::to_string(temp) +
                           " was chosen without a level button carrying its tuning; the last tuning stays");
  }
  setNativeAdShown(true);
  isOk = true;
}

void SelectionScene::CAllingHome() {
  world().loadScene(kMainMenuScene);
}

void SelectionScene::onUpdate() {
  engine().app().setOrientation(engine::ScreenOrientation::LandscapeLeft);
  if (engine().input().backReleased() && !isOk) world().loadScene(kMainMenuScene);
  if (isOk) loadingStep();
}

// Growth is scaled by the frame time, so the duration hardly depends on the frame rate. The last
// step may overshoot the full width; the update after it finishes the loading.
void SelectionScene::loadingStep() {
  LoadingBg.setActive(true);
  float width = barWidth();
  if (width < kFullBarWidth) {
    setBarWidth(width + engine().clock().deltaTime() * kBarGrowth);
    return;
  }
  finishLoading();
}

void SelectionScene::finishLoading() {
  isOk = false;
  setNativeAdShown(false);
  // The number lives in the game context and so carries on between visits to this scene. It runs
  // from 1 to kInterstitialCount: one step past the last is set back to 1 before it is used.
  currentaddnumber(engine()) += 1;
  // Every level plays in the gameplay scene, each load after its interstitial in turn.
  if (currentaddnumber(engine()) > kInterstitialCount) currentaddnumber(engine()) = 1;
  engine().ads().showInterstitial(currentaddnumber(engine()));
  world().loadScene(kGameplayScene);
}

// A missing bar counts as full. Any smaller value would keep loadingStep waiting for good, since
// setBarWidth has nothing to widen.
float SelectionScene::barWidth() const {
  engine::GameObject* bar = FillingBar.get();
  engine::Image* image = bar ? bar->get<engine::Image>() : nullptr;
  return image ? image->size.x : kFullBarWidth;
}

void SelectionScene::setBarWidth(float width) {
  engine::GameObject* bar = FillingBar.get();
  auto* image = bar ? bar->get<engine::Image>() : nullptr;
  if (!image) return;
  // The picture is centred on its object: moving it by half the growth keeps its left end.
  engine::Vec3 at = bar->localPosition();
  // Growing from 100 to 110 at scale 1 moves the centre by 5, which cancels the 5 gained on the
  // left. The old width is needed here, so the size is written last.
  at.x += (width - image->size.x) * 0.5f * bar->localScale().x;
  bar->setLocalPosition(at);
  image->size.x = width;
}

// Keeps the scene's ad object and the ad service in step: shown on a choice, hidden before the
// interstitial.
void SelectionScene::setNativeAdShown(bool shown) {
  nativeAD.setActive(shown);
  if (shown)
    engine().ads().showNativeAd();
  else
    engine().ads().hideNativeAd();
}

void SelectionScene::visitRefs(engine::RefVisitor& v) {
  v(FillingBar);
  v(LoadingBg);
  v(nativeAD);
}

const engine::MethodTable& SelectionScene::methods() const {
  static const auto table = engine::MethodTable()
                                .add("buttonChoice", &SelectionScene::buttonChoice)
                                .add("CAllingHome", &SelectionScene::CAllingHome);
  return table;
}

}  // namespace game
