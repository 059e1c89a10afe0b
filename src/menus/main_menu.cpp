/*
 * Runs the menu around the stored consent answer: with a known answer the ad service and the
 * banner start on the first frame, otherwise they wait for answerConsent. Reopening the privacy
 * panel or opening the exit dialog clears `check` and switches the menu buttons off; answering the
 * panel or declining to leave sets both back. The buttons reach their handlers by name through the
 * method table.
 */
#include "menus/main_menu.h"

#include "menus/settings_panel.h"
#include "menus/store_page.h"
#include "platform/anim/animator.h"
#include "platform/app_services/app_services.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "state/game_context.h"
#include "state/game_ids.h"
#include "state/player_choices.h"
#include "state/settings_keys.h"

namespace game {

// The view is held by the game context and not by the menu object, so code outside the menu
// reaches the same banner through this reference.
engine::BannerView& MainMenu::cab(engine::Engine& engine) {
  return gameContext(engine).menuBanner;
}

namespace {
constexpr float kTitleRestY = 1.1f;  // world y the title drops to
constexpr float kTitleDropSeconds = 0.5f;
constexpr int kBannerSlot = 0;
constexpr int kExitInterstitial = 1;
}  // namespace

// An empty reference or an object without a button is passed over; setPrivacyButtonEnabled relies
// on this when its lookup by name finds nothing.
void setButtonEnabled(const engine::ObjectRef& object, bool enabled) {
  if (auto* o = object.get())
    if (auto* button = o->get<engine::Button>()) button->setEnabled(enabled);
}

void setAnimatorEnabled(const engine::ObjectRef& object, bool enabled) {
  if (auto* o = object.get())
    if (auto* animator = o->get<engine::Animator>()) animator->setEnabled(enabled);
}

void MainMenu::onFirstFrame() {
  if (engine::Camera* cam = engine().mainCamera()) cam->aspect = 1.5f;
  int answer = engine().settings().getInt(kConsentKey);
  if (answer == kConsentGiven) {
    engine().log().info("true");
    Policy.setActive(false);
    check = true;
    startAdsWith(true);
    showNewBanner();
  } else if (answer == kConsentRefused) {
    check = true;
    Policy.setActive(false);
    engine().log().info("False");
    startAdsWith(false);
    showNewBanner();
  }
  // No answer yet: the panel stays as the scene shows it, and the ad service is not touched.
  if (auto* title = txt.get()) {
    // The target reuses the title's own x and z, so only the height is animated, to 1.1 within
    // half a second.
    engine::Vec3 at = title->position();
    engine()
        .tweens()
        .moveTo(txt, {at.x, kTitleRestY, at.z}, kTitleDropSeconds)
        .setEase(calmerEase(engine().settings(), engine::Ease::OutBounce));
  }
}

// With `check` false and no settings panel open a back press does nothing, so pressing back again
// does not bring another interstitial over the exit dialog.
void MainMenu::onUpdate() {
  if (engine().input().backReleased()) {
    // The back key closes the settings panel first; with nothing open it asks to leave.
    if (SettingsPanel* settings = openSettingsPanel(world()))
      settings->Close();
    else if (check)
      openExitDialog();
  }
  engine().app().setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

// Noo is the counterpart: it switches the same buttons and animators on again, so a control added
// to one has to be added to the other.
void MainMenu::openExitDialog() {
  check = false;
  engine().ads().showInterstitial(kExitInterstitial);
  box.setActive(true);
  setButtonEnabled(play, false);
  setButtonEnabled(rate, false);
  setAnimatorEnabled(play, false);
  setAnimatorEnabled(rate, false);
  setPrivacyButtonEnabled(false);
}

void MainMenu::startAdsWith(bool consent) {
  engine().ads().initialize(consent);
}

void MainMenu::showNewBanner() {
  cab(engine()) = engine().ads().createBannerView();
  engine().ads().showBanner(kBannerSlot, cab(engine()));
}

// Both buttons end here, for a first answer as well as a changed one. `consent` goes to the ad
// service, which is initialised on each answer, while `value` is what the store keeps for the next
// start.
void MainMenu::answerConsent(bool consent, int value) {
  Policy.setActive(false);
  CloseBtns.setActive(false);
  // The service is initialised before a banner is requested from it, the same order as in
  // onFirstFrame.
  startAdsWith(consent);
  // Only the first answer makes a banner; a changed answer keeps the banner already shown.
  if (engine().settings().getInt(kConsentKey) == 0) showNewBanner();
  // Saved only after the test above, which has to see the previous answer; written earlier, the
  // new value would be compared and a first answer would not be recognised.
  engine().settings().setInt(kConsentKey, value);
  setButtonEnabled(play, true);
  setButtonEnabled(rate, true);
  setPrivacyButtonEnabled(true);
  check = true;
}

void MainMenu::AcceptBtn() {
  answerConsent(true, kConsentGiven);
}

void MainMenu::CloseBtn() {
  answerConsent(false, kConsentRefused);
}

// Opens the panel for changing an earlier answer. The menu buttons and the exit dialog stay
// blocked until answerConsent releases them.
void MainMenu::PrivacyPolicy() {
  Policy.setActive(true);
  CloseBtns.setActive(true);
  check = false;
  setButtonEnabled(play, false);
  setButtonEnabled(rate, false);
  setPrivacyButtonEnabled(false);
}

// The buttons go off before the load is requested, so a second press on play cannot request it
// again.
void MainMenu::loadscene() {
  setButtonEnabled(play, false);
  engine().log().info("loadscene");
  setPrivacyButtonEnabled(false);
  setButtonEnabled(rate, false);
  world().loadScene(kLevelSelectionScene);
}

void MainMenu::rate_us() {
  engine().log().info("rate");
  if (!engine().app().openUrl(kStorePageAddress))
    engine().log().warning(std::string("the store page address '") + kStorePageAddress +
                           "' is not a web address; nothing was opened");
}

void MainMenu::Noo() {
  box.setActive(false);
  engine().log().info("no");
  check = true;
  setButtonEnabled(play, true);
  setButtonEnabled(rate, true);
  setAnimatorEnabled(play, true);
  setAnimatorEnabled(rate, true);
  setPrivacyButtonEnabled(true);
}

void MainMenu::Yess() {
  engine().log().info("yes");
  engine().app().quit();
}

void MainMenu::setPrivacyButtonEnabled(bool enabled) {
  // Found by name, so only while it is shown.
  setButtonEnabled(world().find("PrivacyPolicies"), enabled);
}

void MainMenu::visitRefs(engine::RefVisitor& v) {
  v(box);
  v(play);
  v(rate);
  v(Policy);
  v(CloseBtns);
  v(txt);
}

// The table is built on the first call and shared by all menu objects. The strings are the lookup
// names, so renaming a method here must leave its string as the callers know it.
const engine::MethodTable& MainMenu::methods() const {
  static const auto table = engine::MethodTable()
                                .add("AcceptBtn", &MainMenu::AcceptBtn)
                                .add("CloseBtn", &MainMenu::CloseBtn)
                                .add("PrivacyPolicy", &MainMenu::PrivacyPolicy)
                                .add("loadscene", &MainMenu::loadscene)
                                .add("rate_us", &MainMenu::rate_us)
                                .add("Noo", &MainMenu::Noo)
                                .add("Yess", &MainMenu::Yess);
  return table;
}

}  // namespace game
