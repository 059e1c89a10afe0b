#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace engine {

class Engine;

// The pictures of the advertising stand-in, given by the game (asset paths; empty draws none).
struct AdArt {
  std::string banner;            // the banner strip, drawn 1104 x 92
  std::string consentTag;        // the tag on the banner: a nine-slice panel, 420 x 260 as drawn
  std::string nativeCard;        // the native-ad panel, 360 x 220, with a calm right-hand side
  std::string interstitialCard;  // the interstitial's card, 760 x 532
};

// The stand-in's own words on its pictures. English to begin with; a game gives them in the
// player's language.
struct AdWords {
  std::string sponsored = "Sponsored";  // the native ad's tag
  std::string action = "Try it";        // the native ad's button
  std::string closeHint = "tap to close";
  std::string personalised = "personalised";  // the consent, small on the banner
  std::string nonPersonalised = "non-personalised";
};

// A banner view made by the advertising service; 0 is the empty view.
struct BannerView {
  int id = 0;
  bool empty() const { return id == 0; }
};

// The advertising service the game calls. This is an offline stand-in: it draws a house banner,
// an interstitial card and a native-ad panel itself, writes every call to the log and records
// it, and never reaches the network. The consent given is kept and shown on the banner. Until
// initialize() has been given the player's answer, nothing is shown: every show call is refused.
//
// The pictures hang on a kept-across-loads object with a camera of its own drawn above every
// other camera (see ad_overlay.h), so they show on top of any scene, in headless screenshots
// too, and the interstitial's dimmed backdrop takes every press meant for the game's UI and
// colliders while it shows.
class Ads {
 public:
  // Seconds of real time after which a tap may close the interstitial, and after which it
  // closes by itself.
  static constexpr double kInterstitialTapAfter = 1.0;
  static constexpr double kInterstitialShownFor = 5.0;

  explicit Ads(Engine& engine);
  virtual ~Ads();
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  virtual void initialize(bool consent);
  virtual BannerView createBannerView();
  virtual void showBanner(int slot, BannerView view);
  virtual void hideBanner(BannerView view);
  virtual void showInterstitial(int index);
  // The native-ad object of a scene, shown and hidden by the game.
  virtual void showNativeAd();
  virtual void hideNativeAd();

  bool initialized() const { return initialized_; }
  bool consent() const { return consent_; }
  // Every call in order, as logged without the "ads: " prefix ("show interstitial 2").
  const std::vector<std::string>& calls() const { return calls_; }
  bool bannerShown() const { return !shownBanner_.empty(); }
  int bannerSlot() const { return bannerSlot_; }
  bool interstitialShown() const { return interstitial_.has_value(); }
  int interstitialShowing() const { return interstitial_.value_or(0); }  // its index, 0 when none
  // Real seconds since the interstitial appeared; 0 when none shows.
  double interstitialSeconds() const;
  bool nativeAdShown() const { return nativeShown_; }
  // The reason is logged ("tap", "timeout"); the game's own call needs none.
  void closeInterstitial(std::string_view reason = "by the game");

  void setArt(AdArt art) { art_ = std::move(art); }
  const AdArt& art() const { return art_; }
  // Rewrites the words at once, also on pictures already shown.
  void setWords(AdWords words);
  const AdWords& words() const { return words_; }

  // The overlay object (empty until something was shown, or after it was destroyed).
  ObjectRef overlay() const { return overlay_; }

 protected:
  void record(const std::string& call);
  Engine& engine() const { return engine_; }

 private:
  // True (recorded as "refused ...", and logged) while no consent answer has initialised
  // the service.
  bool refusedBeforeConsent(const std::string& call);
  // Builds the overlay when missing and brings it up to date at once, so that what a call
  // shows is on screen in the same frame.
  void refreshOverlay();

  Engine& engine_;
  bool initialized_ = false;
  bool consent_ = false;
  int nextView_ = 1;
  BannerView shownBanner_;
  int bannerSlot_ = 0;
  std::optional<int> interstitial_;
  double interstitialShownAt_ = 0;
  bool nativeShown_ = false;
  std::vector<std::string> calls_;
  ObjectRef overlay_;
  AdArt art_;
  AdWords words_;
};

}  // namespace engine
