// The order bubble read on a small phone: every picture of an order, as the game's own renderer
// draws it on a 480 x 320 screen, is big enough to recognise and stands clear of the others.
// A picture's extent is what changes on screen when that picture alone is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

#include "customer_test_scene.h"
#include "platform/assets/asset_loader.h"
#include "platform/backend/headless/headless_backend.h"

namespace game::testing {
namespace {

constexpr int kPhoneWidth = 480;
constexpr int kPhoneHeight = 320;
constexpr int kLeastPixels = 24;  // on the longer side: a heap of sprinkles is wide, a cone tall

struct Box {
  int left = kPhoneWidth, top = kPhoneHeight, right = -1, bottom = -1;  // inclusive; empty
  bool empty() const { return right < left; }
  int width() const { return empty() ? 0 : right - left + 1; }
  int height() const { return empty() ? 0 : bottom - top + 1; }
  void add(int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  void add(const Box& b) {
    if (!b.empty()) add(b.left, b.top), add(b.right, b.bottom);
  }
  bool overlaps(const Box& b) const {
    return !empty() && !b.empty() && left <= b.right && b.left <= right && top <= b.bottom && b.top <= bottom;
  }
};

std::string describe(const Box& b) {
  std::ostringstream s;
  s << b.width() << " x " << b.height() << " px at (" << b.left << ", " << b.top << ")";
  return s.str();
}

class OrderBubbleOnAPhone : public CustomerSceneTest {
 protected:
  OrderBubbleOnAPhone()
      : assets(engine.log(), {ICECREAM_SOURCE_ASSETS}),
        backend(engine, assets, {.width = kPhoneWidth, .height = kPhoneHeight}) {}

  std::vector<engine::Color> frame() {
    backend.drawFrame(engine);
    std::vector<engine::Color> pixels;
    pixels.reserve(kPhoneWidth * kPhoneHeight);
    for (int y = 0; y < kPhoneHeight; ++y)
      for (int x = 0; x < kPhoneWidth; ++x) pixels.push_back(backend.pixel(x, y));
    return pixels;
  }

  // Where the screen changes when `hide` is done (and undone after).
  template <typename Hide>
  Box extentOf(Hide hide) {
    std::vector<engine::Color> shown = frame();
    hide(false);
    std::vector<engine::Color> hidden = frame();
    hide(true);
    Box box;
    for (int y = 0; y < kPhoneHeight; ++y)
      for (int x = 0; x < kPhoneWidth; ++x) {
        const engine::Color& a = shown[static_cast<size_t>(y * kPhoneWidth + x)];
        const engine::Color& b = hidden[static_cast<size_t>(y * kPhoneWidth + x)];
        float apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (apart > 0.1f) box.add(x, y);
      }
    return box;
  }
  Box extentOf(std::initializer_list<engine::GameObject*> parts) {
    return extentOf([&](bool on) {
      for (engine::GameObject* part : parts) part->setActive(on);
    });
  }

  engine::AssetLoader assets;
  engine::HeadlessBackend backend;
};

TEST_F(OrderBubbleOnAPhone, EveryPictureOfEveryOrderIsAtLeast24PixelsAndClearOfTheOthers) {
  ASSERT_TRUE(backend.ok()) << backend.error();
  engine::GameObject& customer = *seatCustomers(1)[0];
  engine::Vec3 at = camera().position();
  camera().setPosition({customer.position().x, at.y, at.z});
  step(2);
  engine::GameObject& bubble = *customer.child(0);
  PopUp& popUp = *bubble.get<PopUp>();
  // Every kind of every part once; the cone kinds run over cones and all three cups.
  for (int kind = 1; kind <= 6; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind) + ": cone " + std::string(kConeNames[kind]) + ", topping " +
                 std::string(kToppingNames[kind]) + ", chunk " + std::string(kChunkNames[kind]));
    popUp.Setter(kind, kind, kind, kind);
    // The bubble's own picture, without what it carries.
    Box whole = extentOf([&](bool on) { bubble.get<engine::SpriteRenderer>()->setEnabled(on); });
    Box iceCream = extentOf({popUp.Cone.get(), popUp.ConeFront.get()});
    Box cream = extentOf({popUp.SelectedCreamLayers.get()});
    Box topping = extentOf({popUp.toping.get()});
    Box chunk = extentOf({popUp.Chunk.get()});
    for (auto [what, box] : {std::pair{"container", iceCream}, std::pair{"cream", cream},
                             std::pair{"topping", topping}, std::pair{"chunk", chunk}}) {
      EXPECT_GE(std::max(box.width(), box.height()), kLeastPixels) << what << ": " << describe(box);
      Box within = whole;
      within.add(box);
      EXPECT_EQ(describe(within), describe(whole)) << what << " spills out of the bubble";
    }
    iceCream.add(cream);
    EXPECT_FALSE(topping.overlaps(chunk)) << describe(topping) << " / " << describe(chunk);
    EXPECT_FALSE(iceCream.overlaps(topping)) << describe(iceCream) << " / " << describe(topping);
    EXPECT_FALSE(iceCream.overlaps(chunk)) << describe(iceCream) << " / " << describe(chunk);
  }
}

}  // namespace
}  // namespace game::testing
