#pragma once

#include <string_view>

#include "platform/ads/ads.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace game {

// The main menu: asks once for consent to personalised adverts, keeps the answer, sets up the
// advertising service with it and shows the banner; offers play, rate, the privacy panel again,
// and an exit dialog on the back key.
class MainMenu : public engine::Cloneable<MainMenu, engine::Behaviour> {
 public:
  // The banner view shown in the menu; the gameplay scene hides it when it starts.
  static engine::BannerView& cab(engine::Engine& engine);

  engine::ObjectRef box;        // exit dialog with yes and no
  bool check = true;            // the back key is accepted
  engine::ObjectRef play;       // button + animator
  engine::ObjectRef rate;       // button + animator
  engine::ObjectRef Policy;     // privacy panel
  engine::ObjectRef CloseBtns;  // accept and decline of the privacy panel
  engine::ObjectRef txt;        // the title, dropping into place

  void onFirstFrame() override;
  void onUpdate() override;

  void AcceptBtn();
  void CloseBtn();
  void PrivacyPolicy();
  void loadscene();
  void rate_us();
  void Noo();
  void Yess();

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  void startAdsWith(bool consent);
  void showNewBanner();
  void answerConsent(bool consent, int value);
  void openExitDialog();
  // The reopen-privacy button, found by name ("PrivacyPolicies").
  void setPrivacyButtonEnabled(bool enabled);
};

// Switches the button component of `object` (drawn as before, but deaf to presses).
void setButtonEnabled(const engine::ObjectRef& object, bool enabled);
// Switches the animation controller of `object`.
void setAnimatorEnabled(const engine::ObjectRef& object, bool enabled);

}  // namespace game
