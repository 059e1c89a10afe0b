#include <gtest/gtest.h>

#include "customer_test_scene.h"
#include "customers/bubble_in_view.h"

namespace game::testing {
namespace {

TEST(BubbleInViewShift, SlidesOnlyAsFarAsNeededAndNoFurtherThanAllowed) {
  struct Case {
    float left, right, most, shift;
    const char* what;
  };
  // The view spans 0 to 10.
  for (const Case& c :
       {Case{2, 4, 1, 0, "inside: stays"}, Case{-0.5f, 1.5f, 1, 0.5f, "over the left edge"},
        Case{9, 11, 1, -1, "over the right edge"}, Case{-3, -1, 1, 1, "far out: at most `most`"},
        Case{-1, 12, 5, 0, "wider than the view: left alone"}})
    EXPECT_FLOAT_EQ(BubbleInView::shiftInto(c.left, c.right, 0, 10, c.most), c.shift) << c.what;
}

using BubbleInView_ = CustomerSceneTest;

// The bubble's left and right edges in world units.
std::pair<float, float> edgesOf(engine::GameObject& bubble) {
  auto* sprite = bubble.get<engine::SpriteRenderer>();
  engine::Affine toWorld = bubble.localToWorld();
  float half = sprite->drawnSize().x * 0.5f;
  return {toWorld.apply({-half, 0, 0}).x, toWorld.apply({half, 0, 0}).x};
}

TEST_F(BubbleInView_, EveryBubbleOfACustomerInViewIsWholeOnScreenAndGoesBackWhenTheViewMoves) {
  std::vector<engine::GameObject*> seated = seatCustomers(4);
  auto* view = camera().get<engine::Camera>();
  float shiftedOnce = 0;
  // Pan across the counter: wherever the view stands, a customer whose middle is in view shows
  // its whole bubble.
  for (float dx = -12; dx <= 12; dx += 0.75f) {
    engine::Vec3 at = camera().position();
    camera().setPosition({dx, at.y, at.z});
    step(2);
    float left = camera().position().x - view->viewWidth() * 0.5f;
    float right = camera().position().x + view->viewWidth() * 0.5f;
    for (engine::GameObject* customer : seated) {
      engine::GameObject& bubble = *customer->child(0);
      float middle = customer->position().x;
      if (middle < left || middle > right) continue;
      auto [from, to] = edgesOf(bubble);
      EXPECT_GE(from, left - 1e-3f) << customer->name() << " view at " << dx;
      EXPECT_LE(to, right + 1e-3f) << customer->name() << " view at " << dx;
      shiftedOnce = std::max(shiftedOnce, std::abs(bubble.localPosition().x - 0.3f));
    }
  }
  EXPECT_GT(shiftedOnce, 0.05f);  // some customer sat at an edge on the way
  // Back at the middle of a customer: the bubble stands at its own place over the head.
  engine::GameObject& first = *seated[0];
  engine::Vec3 at = camera().position();
  camera().setPosition({first.position().x, at.y, at.z});
  step(2);
  EXPECT_NEAR(first.child(0)->localPosition().x, 0.3f, 1e-4f);
}

}  // namespace
}  // namespace game::testing
