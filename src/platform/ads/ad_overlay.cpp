#include "platform/ads/ad_overlay.h"

#include <string_view>

#include "platform/ads/ads.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// Far from every scene (the stall spans about x -20 to 35), yet near enough to the origin that
// floats still place the canvas to a fraction of a pixel.
constexpr Vec3 kOverlaySpot{1000, 1000, -10};
// Above every camera a scene makes.
constexpr float kOverlayDepth = 1000;
// Real seconds are sums of float frame times; 5 s must not wait a frame for 4.9999995.
constexpr double kSlack = 1e-6;

constexpr Color kInk{0.29f, 0.17f, 0.16f, 1};
constexpr Color kDim{0.10f, 0.06f, 0.05f, 0.62f};

GameObject* childNamed(GameObject& parent, std::string_view name) {
  for (GameObject* child : parent.children())
    if (child->name() == name) return child;
  return nullptr;
}

GameObject& part(World& world, const char* name, GameObject& parent, Vec2 at) {
  GameObject& o = world.create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  return o;
}

Image& picture(GameObject& o, const std::string& file, Vec2 size, bool takesPresses) {
  Image& image = o.add<Image>();
  image.sprite.picture = file;
  image.size = size;
  image.preserveAspect = true;
  image.raycastTarget = takesPresses;
  return image;
}

Text& label(GameObject& o, const std::string& words, float fontSize, Vec2 size) {
  Text& text = o.add<Text>();
  text.text = words;
  text.fontSize = fontSize;
  text.size = size;
  text.color = kInk;
  text.shrinkToFit = true;  // the words come in the player's language, some longer than others
  return text;
}

// The banner takes presses too, as a real one does: a tap on it never reaches the game below.
// The consent sits on a small tag on the banner's top edge, clear of the banner's pictures.
void addBanner(World& world, GameObject& canvas, const AdArt& art) {
  GameObject& banner = part(world, "AdsBanner", canvas, {0, -400 + 46});
  picture(banner, art.banner, {1104, 92}, true);
  // Whole, with a margin, on the narrowest screen the game fills (4:3, 1067 wide).
  banner.setLocalScale({0.95f, 0.95f, 1});
  GameObject& tag = part(world, "AdsConsentTag", banner, {390, 56});
  Image& panel = picture(tag, art.consentTag, {270, 46}, false);
  panel.preserveAspect = false;
  panel.drawMode = DrawMode::Sliced;
  // Borders at half the panel's own size, so its rounded rim fits a tag this low.
  panel.sprite.size = {210, 130};
  panel.sprite.sliceLeft = panel.sprite.sliceRight = 40.0f / 420.0f;
  panel.sprite.sliceTop = panel.sprite.sliceBottom = 40.0f / 260.0f;
  Text& consent = label(part(world, "AdsConsent", tag, {0, 0}), "", 28, {250, 40});
  consent.bold = false;
  banner.add<BannerShade>();
}

void shadeImages(GameObject& object, Color colour) {
  if (Image* image = object.get<Image>()) image->color = colour;
  for (GameObject* child : object.children()) shadeImages(*child, colour);
}

// The card's picture leaves a calm side with a button shape for the advert's own words.
void addNativeAd(World& world, GameObject& canvas, const AdArt& art) {
  GameObject& native = part(world, "AdsNativeAd", canvas, {400, -146});
  picture(native, art.nativeCard, {360, 220}, true);
  Text& tag = label(part(world, "AdsNativeTag", native, {88, 34}), "", 28, {140, 40});
  tag.bold = false;
  Text& action = label(part(world, "AdsNativeAction", native, {88, -40}), "", 28, {104, 36});
  action.color = {1, 1, 1, 1};
  action.outlineWidth = 3;
}

void addInterstitial(World& world, GameObject& canvas, const AdArt& art) {
  GameObject& group = part(world, "AdsInterstitial", canvas, {0, 0});
  GameObject& backdrop = part(world, "AdsBackdrop", group, {0, 0});
  Image& dim = backdrop.add<Image>();
  // As wide as the widest screen the game fills (12:5) at the canvas's 800 height.
  dim.size = {1920, 800};
  dim.color = kDim;
  dim.raycastTarget = true;
  // The card and its hint let presses through to the backdrop, which decides about them.
  GameObject& card = part(world, "AdsCard", group, {0, 24});
  picture(card, art.interstitialCard, {760, 532}, false);
  GameObject& hint = part(world, "AdsHint", group, {0, -278});
  Text& words = label(hint, "", 30, {400, 44});
  words.color = {1, 1, 1, 1};
  words.outlineWidth = 3;
  hint.setActive(false);
  backdrop.add<InterstitialCloser>().hint = hint;
}

}  // namespace

GameObject& createAdOverlay(Engine& engine) {
  World& world = engine.world();
  // Built whole before any created hook runs.
  world.suspendCreatedHooks();
  GameObject& root = world.create("AdsOverlay");
  root.setKeepAcrossLoads(true);
  GameObject& eye = part(world, "AdsCamera", root, {0, 0});
  eye.setPosition(kOverlaySpot);
  Camera& camera = eye.add<Camera>();
  camera.depth = kOverlayDepth;
  camera.clear = false;
  camera.orthographicSize = 4;
  const Screen& screen = engine.screen();
  camera.aspect =
      screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.5f;
  GameObject& canvasObject = part(world, "AdsCanvas", root, {0, 0});
  canvasObject.add<Canvas>().camera = &camera;
  const AdArt& art = engine.ads().art();
  addBanner(world, canvasObject, art);
  addNativeAd(world, canvasObject, art);
  addInterstitial(world, canvasObject, art);  // last: drawn over the rest, pressed first
  for (GameObject* p : canvasObject.children()) p->setActive(false);
  world.resumeCreatedHooks();
  return root;
}

void showAdContent(GameObject& overlay, const AdOverlayContent& content) {
  overlay.setActive(content.banner || content.interstitial || content.nativeAd);
  GameObject* canvas = childNamed(overlay, "AdsCanvas");
  if (!canvas) return;
  if (GameObject* banner = childNamed(*canvas, "AdsBanner")) {
    banner->setActive(content.banner);
  }
  if (GameObject* native = childNamed(*canvas, "AdsNativeAd")) native->setActive(content.nativeAd);
  if (GameObject* group = childNamed(*canvas, "AdsInterstitial")) {
    // A fresh card: the hint waits for the tap delay again.
    if (content.interstitial && !group->activeSelf())
      if (GameObject* hint = childNamed(*group, "AdsHint")) hint->setActive(false);
    group->setActive(content.interstitial);
  }
}

namespace {
void writeLabel(GameObject* root, std::initializer_list<std::string_view> path, const std::string& words) {
  for (std::string_view name : path) root = root ? childNamed(*root, name) : nullptr;
  if (Text* text = root ? root->get<Text>() : nullptr) text->text = words;
}
}  // namespace

void writeAdWords(GameObject& overlay, const AdWords& words, bool personalised) {
  GameObject* canvas = childNamed(overlay, "AdsCanvas");
  writeLabel(canvas, {"AdsBanner", "AdsConsentTag", "AdsConsent"},
             personalised ? words.personalised : words.nonPersonalised);
  writeLabel(canvas, {"AdsNativeAd", "AdsNativeTag"}, words.sponsored);
  writeLabel(canvas, {"AdsNativeAd", "AdsNativeAction"}, words.action);
  writeLabel(canvas, {"AdsInterstitial", "AdsHint"}, words.closeHint);
}

void BannerShade::onUpdate() {
  bool covered = engine().world().findWithTag(kScreenDimmerTag) != nullptr;
  shadeImages(gameObject(), covered ? kShaded : Color{1, 1, 1, 1});
}

Ads* InterstitialCloser::owner() {
  Ads& ads = engine().ads();
  GameObject* overlay = ads.overlay().get();
  return overlay == gameObject().root() ? &ads : nullptr;
}

void InterstitialCloser::onUpdate() {
  Ads* ads = owner();
  if (!ads || !ads->interstitialShown()) return;
  double shown = ads->interstitialSeconds() + kSlack;
  // Set both ways: a card shown again while one shows starts its delay over.
  hint.setActive(shown >= Ads::kInterstitialTapAfter);
  if (shown >= Ads::kInterstitialShownFor) ads->closeInterstitial("timeout");
}

void InterstitialCloser::onPointerDown() {
  // Every press lands here while the card shows; only a late enough one closes it.
  Ads* ads = owner();
  if (ads && ads->interstitialShown() && ads->interstitialSeconds() + kSlack >= Ads::kInterstitialTapAfter)
    ads->closeInterstitial("tap");
}

}  // namespace engine
