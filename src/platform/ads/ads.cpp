#include "platform/ads/ads.h"

#include "platform/ads/ad_overlay.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/ui/ui_system.h"

namespace engine {

Ads::Ads(Engine& engine) : engine_(engine) {}

Ads::~Ads() {
  // A service replaced at run time takes its pictures with it.
  if (GameObject* overlay = overlay_.get()) overlay->destroy();
}

void Ads::record(const std::string& call) {
  calls_.push_back(call);
  engine_.log().info("ads: " + call);
}

bool Ads::refusedBeforeConsent(const std::string& call) {
  if (initialized_) return false;
  // No advert may reach the player before the consent answer; refusing here keeps every caller,
  // present or future, from getting round it.
  calls_.push_back("refused " + call);
  engine_.log().info("ads: refused to " + call + ": the service is not initialised with a consent answer");
  return true;
}

void Ads::initialize(bool consent) {
  initialized_ = true;
  consent_ = consent;
  record(std::string("initialize consent=") + (consent ? "personalised" : "non-personalised"));
  refreshOverlay();
}

BannerView Ads::createBannerView() {
  BannerView view{nextView_++};
  record("create banner view " + std::to_string(view.id));
  return view;
}

void Ads::showBanner(int slot, BannerView view) {
  if (refusedBeforeConsent("show banner slot " + std::to_string(slot))) return;
  record("show banner slot " + std::to_string(slot) + " view " + std::to_string(view.id));
  if (view.empty()) return;  // nothing to show it in
  shownBanner_ = view;
  bannerSlot_ = slot;
  refreshOverlay();
}

void Ads::hideBanner(BannerView view) {
  record("hide banner view " + std::to_string(view.id));
  if (view.id == shownBanner_.id) shownBanner_ = {};
  refreshOverlay();
}

void Ads::showInterstitial(int index) {
  if (refusedBeforeConsent("show interstitial " + std::to_string(index))) return;
  record("show interstitial " + std::to_string(index));
  interstitial_ = index;
  interstitialShownAt_ = engine_.clock().unscaledTime();
  refreshOverlay();
}

void Ads::showNativeAd() {
  if (refusedBeforeConsent("show native ad")) return;
  record("show native ad");
  nativeShown_ = true;
  refreshOverlay();
}

void Ads::hideNativeAd() {
  record("hide native ad");
  nativeShown_ = false;
  refreshOverlay();
}

double Ads::interstitialSeconds() const {
  return interstitial_ ? engine_.clock().unscaledTime() - interstitialShownAt_ : 0.0;
}

void Ads::closeInterstitial(std::string_view reason) {
  if (!interstitial_) return;
  record("close interstitial " + std::to_string(*interstitial_) + " (" + std::string(reason) + ")");
  interstitial_.reset();
  refreshOverlay();
}

void Ads::setWords(AdWords words) {
  words_ = std::move(words);
  GameObject* overlay = overlay_.get();
  if (overlay && !overlay->destroyPending()) writeAdWords(*overlay, words_, consent_);
}

void Ads::refreshOverlay() {
  AdOverlayContent content{bannerShown(), consent_, interstitialShown(), nativeShown_};
  GameObject* overlay = overlay_.get();
  if (overlay && overlay->destroyPending()) overlay = nullptr;
  if (!overlay) {
    // Nothing is built until something is to be shown.
    if (!content.banner && !content.interstitial && !content.nativeAd) return;
    overlay = &createAdOverlay(engine_);
    overlay_ = overlay;
  }
  showAdContent(*overlay, content);
  writeAdWords(*overlay, words_, consent_);
  // Placed now, so a call made outside a frame is already where the next draw puts it.
  engine_.ui().layoutCanvases();
}

}  // namespace engine
