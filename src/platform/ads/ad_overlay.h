#pragma once

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Ads;
struct AdWords;
class Engine;
class GameObject;

// What the advertising stand-in shows at the moment.
struct AdOverlayContent {
  bool banner = false;
  bool personalised = false;  // the consent given, written small on the banner
  bool interstitial = false;
  bool nativeAd = false;
};

// The pictures of the advertising stand-in live on one root object, "AdsOverlay", kept across
// scene loads. It has a camera of its own that draws above every other camera without
// clearing, and a 1200 x 800 canvas in front of it:
//   "AdsBanner"        the house banner strip at the bottom, with the consent on a small tag
//                      ("AdsConsentTag", its label "AdsConsent")
//   "AdsNativeAd"      the native-ad panel
//   "AdsInterstitial"  a dimmed full-screen backdrop ("AdsBackdrop") that takes every press,
//                      the card ("AdsCard") and a "tap to close" hint ("AdsHint")
// Its camera looks at a spot of the world far from anything a scene places, so it draws its
// canvas only and none of the game's sprites a second time. Every part starts hidden.
GameObject& createAdOverlay(Engine& engine);

// Shows and hides the parts of the overlay to match `content`. The whole overlay goes
// inactive when nothing shows, so its camera costs nothing then.
void showAdContent(GameObject& overlay, const AdOverlayContent& content);
// Writes the overlay's words (the consent's as given).
void writeAdWords(GameObject& overlay, const AdWords& words, bool personalised);

// On the interstitial's backdrop: closes the interstitial by a tap once it has shown for
// Ads::kInterstitialTapAfter real seconds, and by itself after Ads::kInterstitialShownFor.
// Real seconds, because the game may show it while paused at time scale 0.
// The banner sits in front of the app's screens; while the app shows a dialog over a darkened
// screen (an active object tagged kScreenDimmerTag), the banner and its tag darken with it, so
// the dialog stays the brightest thing on screen. On the banner.
inline constexpr std::string_view kScreenDimmerTag = "ScreenDimmer";
class BannerShade : public Cloneable<BannerShade, Behaviour> {
 public:
  void onUpdate() override;
  static constexpr Color kShaded{0.42f, 0.40f, 0.40f, 1};
};

class InterstitialCloser : public Cloneable<InterstitialCloser, Behaviour> {
 public:
  ObjectRef hint;  // shown once a tap may close the card
  void visitRefs(RefVisitor& v) override { v(hint); }

  void onUpdate() override;
  void onPointerDown() override;

 private:
  // The advertising service this overlay belongs to; nullptr for an overlay left behind by
  // a service that was replaced.
  Ads* owner();
};

}  // namespace engine
