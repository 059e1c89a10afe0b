#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/ad_overlay.h"
#include "platform/ads/ads.h"
#include "platform/render/render_test_support.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_test_scene.h"

using namespace engine;
using uitest::Listener;
using uitest::UiScene;

namespace {

using Lines = std::vector<std::string>;

// Looks at direct children only and returns the first with that name. A null parent gives null, so
// lookups can be nested without checking each level.
GameObject* childNamed(GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (GameObject* c : parent->children())
    if (c->name() == name) return c;
  return nullptr;
}

// A stall scene with a game button in the middle of the screen and the advertising stand-in.
class AdsTest : public UiScene {
 protected:
  // The references below are bound in declaration order from the scene's engine and world, so the
  // menu has to exist before its listener.
  Ads& ads = engine.ads();
  GameObject& menu = world.create("Menu");
  Listener& menuListener = listen(menu);
  Button& play = addButton("Play", {0, 0});
  // The button sits at the middle of the canvas, so a tap here presses it unless something above
  // takes the press.
  Vec2 centre = screenOfCanvasPixel({0, 0});

  void SetUp() override {
    engine.log().setStderrEnabled(false);
    play.bind(menuListener, "play");
  }
  // The listener writes its object's name, a colon and the method, so this text must match both
  // the created object and the name bound in SetUp.
  bool clicked() const { return std::count(events.begin(), events.end(), "Menu:play") > 0; }
  // Frames of 1/60 s until `seconds` of real time have passed since now.
  void wait(double seconds) {
    // Unscaled time keeps running at time scale 0. The small tolerance in the loop stops rounding
    // in the summed frame times from adding a frame: 0.1 s stays at 6 frames.
    double until = engine.clock().unscaledTime() + seconds;
    while (engine.clock().unscaledTime() + 1e-9 < until) step();
  }
  // Searches right beneath the canvas first and then inside the banner's consent tag, where the
  // consent text lives. Gives null as long as no overlay has been built.
  GameObject* part(const std::string& name) {
    GameObject* canvas = childNamed(ads.overlay().get(), "AdsCanvas");
    if (GameObject* p = childNamed(canvas, name)) return p;
    return childNamed(childNamed(childNamed(canvas, "AdsBanner"), "AdsConsentTag"), name);
  }
};

// The service after the player's consent answer, as the main menu leaves it.
class AnsweredAdsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    ads.initialize(true);
  }
};

TEST_F(AdsTest, NoAdvertOfAnyKindShowsBeforeTheConsentAnswer) {
  LogRecorder log(engine.log());
  // The view is created as an argument, so its call is recorded before the refusal. Creating one
  // is allowed without an answer; showing it is not.
  ads.showBanner(0, ads.createBannerView());
  ads.showInterstitial(1);
  ads.showNativeAd();
  step();
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_FALSE(ads.interstitialShown());
  EXPECT_FALSE(ads.nativeAdShown());
  // A refused call must not build the overlay either.
  EXPECT_FALSE(ads.overlay());
  EXPECT_EQ(ads.calls(), (Lines{"create banner view 1", "refused show banner slot 0",
                                "refused show interstitial 1", "refused show native ad"}));
  EXPECT_EQ(
      log.count("ads: refused to show interstitial 1: the service is not initialised with a consent answer"),
      1);

  // The test passes false here, so a refusal of personalised adverts still allows adverts to show.
  ads.initialize(false);  // the answer, whichever it is, lets them through
  ads.showInterstitial(1);
  EXPECT_TRUE(ads.interstitialShown());
}

TEST_F(AdsTest, EveryCallIsRecordedInOrderAndLogged) {
  LogRecorder log(engine.log());
  ads.initialize(true);
  BannerView view = ads.createBannerView();
  ads.showBanner(0, view);
  ads.showInterstitial(2);
  // Without a reason the close is recorded as made by the game; taps and timeouts name themselves
  // instead.
  ads.closeInterstitial();
  ads.showNativeAd();
  ads.hideNativeAd();
  ads.hideBanner(view);
  Lines expected{"initialize consent=personalised",
                 "create banner view 1",
                 "show banner slot 0 view 1",
                 "show interstitial 2",
                 "close interstitial 2 (by the game)",
                 "show native ad",
                 "hide native ad",
                 "hide banner view 1"};
  EXPECT_EQ(ads.calls(), expected);
  // The log line is the recorded text with a prefix, written once per call.
  for (const std::string& call : expected) EXPECT_EQ(log.count("ads: " + call), 1) << call;
}

TEST_F(AdsTest, NothingIsBuiltBeforeSomethingIsShown) {
  ads.initialize(false);
  BannerView view = ads.createBannerView();
  ads.showBanner(0, BannerView{});  // the empty view has nothing to show in
  ads.hideBanner(view);
  ads.closeInterstitial("tap");  // none shows: no call, nothing built
  step();
  EXPECT_FALSE(ads.overlay());
  EXPECT_EQ(world.find("AdsOverlay"), nullptr);
  // The four are initialise, create, show with the empty view, and hide. Closing an interstitial
  // when none shows leaves no record.
  EXPECT_EQ(ads.calls().size(), 4u);
}

TEST_F(AdsTest, TheBannerShowsTheConsentGiven) {
  // The second round initialises the same service with the other answer, so the text on the
  // existing overlay has to follow it.
  for (bool consent : {true, false}) {
    ads.initialize(consent);
    ads.showBanner(0, ads.createBannerView());
    ASSERT_TRUE(ads.overlay());
    ASSERT_NE(part("AdsConsent"), nullptr);
    EXPECT_TRUE(part("AdsBanner")->activeInHierarchy());
    EXPECT_EQ(part("AdsConsent")->get<Text>()->text, consent ? "personalised" : "non-personalised");
  }
}

TEST_F(AnsweredAdsTest, TheBannerDarkensWhileTheAppDimsTheScreenForADialog) {
  ads.showBanner(0, ads.createBannerView());
  step();
  Image* banner = part("AdsBanner")->get<Image>();
  Image* tag = childNamed(part("AdsBanner"), "AdsConsentTag")->get<Image>();
  EXPECT_EQ(banner->color, (Color{1, 1, 1, 1}));
  GameObject& dimmer = world.create("Shade");
  // The shade is recognised by its tag alone, and the banner's colour is updated by a frame step,
  // hence the step after each change. Deactivating the object is enough to lift the shading.
  dimmer.setTag(std::string(kScreenDimmerTag));
  step();
  EXPECT_EQ(banner->color, BannerShade::kShaded);
  EXPECT_EQ(tag->color, BannerShade::kShaded);
  dimmer.setActive(false);
  step();
  EXPECT_EQ(banner->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(tag->color, (Color{1, 1, 1, 1}));
}

TEST_F(AnsweredAdsTest, TheOverlayIsKeptAcrossSceneLoadsAndItsCameraDrawsAboveEveryOther) {
  world.registerScene(1, "Selection", [](World& w) {
    auto& cam = w.create("Scene Camera").add<Camera>();
    cam.depth = 50;
  });
  ads.showNativeAd();
  // Taken before the load, so it would not match an overlay that was destroyed and built again.
  ObjectRef overlay = ads.overlay();
  world.loadScene(1);
  step();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(ads.overlay(), overlay);
  EXPECT_TRUE(part("AdsNativeAd")->activeInHierarchy());
  const Camera* own = overlay->getInChildren<Camera>();
  ASSERT_NE(own, nullptr);
  // A camera that cleared would wipe the scene drawn before it, as this one draws last. The depth
  // of 50 in the new scene checks that the overlay's own depth is higher still.
  EXPECT_FALSE(own->clear);
  for (Component* c : world.family(ComponentFamily::Camera))
    if (c && c != own) {
      EXPECT_GT(own->depth, static_cast<Camera*>(c)->depth);
    }
}

TEST_F(AnsweredAdsTest, TheNativeAdSaysWhatItIsAndWhatItsButtonDoes) {
  ads.showNativeAd();
  step();
  std::vector<std::string> words;
  // The words are gathered in child order, so the expected list also fixes the order of the parts.
  // Hidden texts, such as one waiting to be shown, are left out.
  for (GameObject* child : part("AdsNativeAd")->children())
    if (const Text* text = child->get<Text>(); text && child->activeInHierarchy())
      words.push_back(text->text);
  EXPECT_EQ(words, (std::vector<std::string>{"Sponsored", "Try it"}));

  // In the game's words, also on the pictures already shown.
  AdWords german;
  german.sponsored = "Anzeige";
  german.action = "Ausprobieren";
  german.personalised = "personalisiert";
  // No frame is stepped afterwards: the texts already built must be rewritten within the call.
  ads.setWords(german);
  words.clear();
  for (GameObject* child : part("AdsNativeAd")->children())
    if (const Text* text = child->get<Text>()) words.push_back(text->text);
  EXPECT_EQ(words, (std::vector<std::string>{"Anzeige", "Ausprobieren"}));
}

TEST_F(AnsweredAdsTest, HidingEverythingPutsTheOverlayAway) {
  BannerView view = ads.createBannerView();
  ads.showBanner(0, view);
  ads.showNativeAd();
  ads.hideNativeAd();
  EXPECT_FALSE(part("AdsNativeAd")->activeSelf());
  // The banner still shows, so the overlay has to stay on; hiding the last advert switches it off
  // but keeps the object.
  EXPECT_TRUE(ads.overlay()->activeSelf());
  ads.hideBanner(view);
  EXPECT_FALSE(ads.overlay()->activeSelf());
}

TEST_F(AnsweredAdsTest, TheInterstitialClosesByItselfAfterItsTimeInRealSecondsEvenWhileTheGameIsPaused) {
  engine.clock().setTimeScale(0);
  step();
  ads.showInterstitial(3);
  // The two waits end 0.1 s before and 0.1 s after the closing time, which checks both sides of
  // the limit.
  wait(Ads::kInterstitialShownFor - 0.1);
  EXPECT_TRUE(ads.interstitialShown());
  EXPECT_TRUE(part("AdsInterstitial")->activeInHierarchy());
  wait(0.2);
  EXPECT_FALSE(ads.interstitialShown());
  EXPECT_FALSE(part("AdsInterstitial")->activeInHierarchy());
  EXPECT_EQ(ads.calls().back(), "close interstitial 3 (timeout)");
  // The frames after the timeout must not record the same close again.
  EXPECT_EQ(std::count(ads.calls().begin(), ads.calls().end(), "close interstitial 3 (timeout)"), 1);
}

TEST_F(AnsweredAdsTest, ATapClosesTheInterstitialOnlyAfterTheTapDelay) {
  ads.showInterstitial(1);
  // Half the delay has passed at the first tap and 1.1 times the delay at the second. The hint
  // appears only when a tap works, so it is checked on both sides too.
  wait(Ads::kInterstitialTapAfter * 0.5);
  tap(centre);
  EXPECT_TRUE(ads.interstitialShown());
  EXPECT_FALSE(childNamed(part("AdsInterstitial"), "AdsHint")->activeSelf());
  wait(Ads::kInterstitialTapAfter * 0.6);
  EXPECT_TRUE(childNamed(part("AdsInterstitial"), "AdsHint")->activeSelf());
  tap(screenOfCanvasPixel({-500, 300}));  // anywhere on the dimmed screen, off the card too
  EXPECT_FALSE(ads.interstitialShown());
  EXPECT_EQ(ads.calls().back(), "close interstitial 1 (tap)");
}

TEST_F(AnsweredAdsTest, TheBackdropTakesEveryPressMeantForTheGameWhileTheCardShows) {
  GameObject& box = addBox("Stool", {26, 2, 0});
  ads.showInterstitial(1);
  step();
  tap(centre);
  tap(screenOfWorld({26, 2}));
  EXPECT_FALSE(clicked());
  // An empty list covers the button and the object in the world together. GoogleTest evaluates the
  // streamed front() only when the check fails, so an empty list is not read.
  EXPECT_TRUE(events.empty()) << events.front();
  wait(Ads::kInterstitialTapAfter);
  tap(centre);  // this tap closes the card, and only that
  EXPECT_FALSE(ads.interstitialShown());
  EXPECT_FALSE(clicked());
  // With the card gone the same point reaches the button, which shows that the earlier presses
  // were taken by the card and not simply missed.
  tap(centre);
  EXPECT_TRUE(clicked());
  (void)box;
}

TEST_F(AnsweredAdsTest, ACardShownAgainWaitsForTheTapDelayAgain) {
  ads.showInterstitial(1);
  wait(Ads::kInterstitialTapAfter + 0.1);
  tap(centre);
  // Had the delay not started afresh, the time already waited for the first card would let the
  // next tap close this one.
  ads.showInterstitial(2);
  step();
  EXPECT_FALSE(childNamed(part("AdsInterstitial"), "AdsHint")->activeSelf());
  tap(centre);
  EXPECT_EQ(ads.interstitialShowing(), 2);
  // And so does one shown over a card still showing.
  wait(Ads::kInterstitialTapAfter + 0.1);
  ads.showInterstitial(3);
  step();
  EXPECT_FALSE(childNamed(part("AdsInterstitial"), "AdsHint")->activeSelf());
  tap(centre);
  EXPECT_EQ(ads.interstitialShowing(), 3);
}

// The overlay shows in headless frames, over the scene, and draws no scene sprite twice.
TEST(AdsDrawing, TheOverlayDrawsOverTheSceneInAHeadlessFrame) {
  render_test::Scene scene;
  scene.folder.write("half.svg", render_test::solidSvg("#ff0000"));
  SpriteRenderer& sprite = scene.sprite("half.svg", {0, 0, 0}, {2, 2});
  sprite.color.a = 0.5f;  // drawn twice it would come out redder
  scene.engine.step(1 / 60.f);
  scene.draw();
  // The colours are sampled before any advert exists: a corner with only sky, the half-transparent
  // sprite, and a point low down where the banner will come.
  Color corner = scene.at(20, 20), onSprite = scene.at(600, 400), low = scene.at(600, 770);
  ASSERT_TRUE(render_test::near(corner, render_test::kSky));

  Ads& ads = scene.engine.ads();
  ads.initialize(true);
  ads.showBanner(0, ads.createBannerView());
  scene.engine.step(1 / 60.f);
  scene.draw();
  // Half-transparent red covers 0.5 of the sky. A second drawing by the overlay's camera would
  // cover 0.5 + 0.5 * 0.5 = 0.75 and change this pixel.
  EXPECT_TRUE(render_test::near(scene.at(600, 400), onSprite)) << render_test::describe(scene.at(600, 400));
  EXPECT_FALSE(render_test::near(scene.at(600, 770), low, 20.0f / 255));  // the banner strip

  ads.showInterstitial(1);
  scene.engine.step(1 / 60.f);
  scene.draw();
  Color dimmed = scene.at(20, 20);
  // The backdrop must take away more than 40% of the corner's summed brightness, not just alter
  // its hue.
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (corner.r + corner.g + corner.b) * 0.6f)
      << render_test::describe(dimmed);
}

}  // namespace
