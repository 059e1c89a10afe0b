/*
 * Checks how the logical canvas is placed in a window and how points travel between the two.
 * Letterbox::fit turns a Screen and a window size into a scale and an offset, which the other
 * calls use to map points out to the window and back. The later tests add a Camera, so that a
 * window point is followed through the canvas into the world and back again.
 */
#include "platform/render/letterbox.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/render/camera.h"

using namespace engine;

namespace {

struct WindowCase {
  std::string name;
  int width, height;
  float scale;
  Vec2 offset;  // where the canvas's top-left corner lands
};

class LetterboxFit : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxFit, ScalesTheCanvasUniformlyAndCentresItWithBarsOnTheSpareSides) {
  const WindowCase& c = GetParam();
  // A default Screen is the 1200 x 800 reference canvas that the expected values assume.
  Letterbox box = Letterbox::fit(Screen{}, c.width, c.height);
  EXPECT_FLOAT_EQ(box.scale.x, c.scale);
  EXPECT_FLOAT_EQ(box.scale.y, c.scale);
  EXPECT_EQ(box.offset, c.offset);
  // 3:2 is kept, and the canvas fits inside the window.
  EXPECT_NEAR(box.canvasWidth() / box.canvasHeight(), 1.5f, 1e-4f);
  // The offset is a whole number of pixels, so the far edge may miss its exact place by a
  // fraction; half a pixel is allowed for that.
  EXPECT_LE(box.offset.x + box.canvasWidth(), static_cast<float>(c.width) + 0.5f);
  EXPECT_LE(box.offset.y + box.canvasHeight(), static_cast<float>(c.height) + 0.5f);
}

// The tighter axis sets the scale and the spare space is halved. For 1920 x 1080 that is 1080 /
// 800 = 1.35, a canvas 1620 wide and (1920 - 1620) / 2 = 150 on each side. For 1001 x 700 the
// spare height is 32.67, and its half, 16.33, becomes 16.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(WindowCase{"ExactlyTheCanvas", 1200, 800, 1, {0, 0}},
                      WindowCase{"HalfSize", 600, 400, 0.5f, {0, 0}},
                      WindowCase{"PhoneSmall", 480, 320, 0.4f, {0, 0}},
                      WindowCase{"TooWideHasSideBars", 1600, 800, 1, {200, 0}},
                      WindowCase{"TooTallHasTopAndBottomBars", 1200, 1000, 1, {0, 100}},
                      WindowCase{"HighDpiDrawable", 2400, 1600, 2, {0, 0}},
                      WindowCase{"SixteenByNine", 1920, 1080, 1.35f, {150, 0}},
                      WindowCase{"PortraitPhone", 800, 1200, 800.0f / 1200.0f, {0, 333}},
                      WindowCase{"OddSizeKeepsWholePixelOffsets", 1001, 700, 0.834166646f, {0, 16}}),
    [](const auto& info) { return info.param.name; });

TEST(Letterbox, ADegenerateWindowStillGivesAUsableMapping) {
  for (auto [w, h] : {std::pair{0, 0}, std::pair{-5, 100}, std::pair{1, 1}}) {
    Letterbox box = Letterbox::fit(Screen{}, w, h);
    // A scale of 0 would send all points to one place, and the way back to the canvas would be
    // lost.
    EXPECT_GT(box.scale.x, 0) << w << "x" << h;
    EXPECT_GT(box.scale.y, 0) << w << "x" << h;
    Vec2 back = box.toLogical(box.toOutput({600, 400}));
    EXPECT_NEAR(back.x, 600, 1e-2f);
    EXPECT_NEAR(back.y, 400, 1e-2f);
  }
}

TEST(Letterbox, ACanvasOfTheOutputsOwnShapeFillsItWithoutAHairlineBar) {
  // 2340 x 1080 is 1733.3 logical pixels across: the third of a pixel is stretched away.
  for (auto [w, h] :
       {std::pair{2340, 1080}, std::pair{2560, 1080}, std::pair{844, 390}, std::pair{2048, 1536}}) {
    Screen screen = Screen::forOutput(w, h);
    Letterbox box = Letterbox::fit(screen, w, h);
    EXPECT_EQ(box.offset, (Vec2{0, 0})) << w << "x" << h;
    EXPECT_FLOAT_EQ(box.canvasWidth(), static_cast<float>(w)) << w << "x" << h;
    EXPECT_FLOAT_EQ(box.canvasHeight(), static_cast<float>(h)) << w << "x" << h;
    // The axes may differ slightly here: 2340 / 1733 = 1.35026 across against 1080 / 800 = 1.35
    // down, a ratio of about 1.0002.
    EXPECT_NEAR(box.scale.x / box.scale.y, 1, 1e-3f) << w << "x" << h;  // no visible distortion
  }
}

TEST(Letterbox, PressesInTheBarsAreIgnoredAndDragsAreClampedToTheCanvas) {
  Letterbox box = Letterbox::fit(Screen{}, 1600, 800);  // bars 200 px wide left and right
  EXPECT_FALSE(box.pointerOnCanvas({100, 400}).has_value());
  EXPECT_FALSE(box.pointerOnCanvas({1500, 400}).has_value());
  // The canvas's own top-left corner counts as inside.
  ASSERT_TRUE(box.pointerOnCanvas({200, 0}).has_value());
  EXPECT_EQ(*box.pointerOnCanvas({800, 400}), (Vec2{600, 400}));
  // The offset is taken off before clamping: 1590 - 200 = 1390 becomes 1200, and -30 becomes 0.
  // The far limits are 1200 and 800 themselves, not one less.
  EXPECT_EQ(box.clampedToCanvas({1590, -30}), (Vec2{1200, 0}));
  EXPECT_EQ(box.clampedToCanvas({0, 900}), (Vec2{0, 800}));
}

struct RoundTripCase {
  std::string name;
  int width, height;
  Vec3 cameraAt;
  float orthographicSize;
};

class ScreenToWorld : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ScreenToWorld, RoundTripsFromWindowPointToWorldAndBackUnderLetterboxing) {
  const RoundTripCase& c = GetParam();
  Engine engine;
  GameObject& o = engine.world().create("Camera");
  o.setPosition(c.cameraAt);
  Camera& camera = o.add<Camera>();
  camera.orthographicSize = c.orthographicSize;
  // The box must be fitted to the engine's own screen, or the camera and the box would mean
  // different logical pixels.
  Letterbox box = Letterbox::fit(engine.screen(), c.width, c.height);
  // Points just inside two opposite corners, and the middle. They have to stay off the bars, where
  // pointerOnCanvas gives no value.
  for (Vec2 window : {Vec2{box.offset.x + 1, box.offset.y + 1},
                      Vec2{static_cast<float>(c.width) / 2, static_cast<float>(c.height) / 2},
                      Vec2{box.offset.x + box.canvasWidth() - 2, box.offset.y + box.canvasHeight() - 2}}) {
    auto logical = box.pointerOnCanvas(window);
    ASSERT_TRUE(logical.has_value());
    Vec3 world = camera.screenToWorld({logical->x, logical->y, 0});
    Vec3 screen = camera.worldToScreen(world);
    Vec2 back = box.toOutput({screen.x, screen.y});
    EXPECT_NEAR(back.x, window.x, 1e-2f);
    EXPECT_NEAR(back.y, window.y, 1e-2f);
  }
  // The centre of the window (the canvas is centred) is the camera's position.
  Vec2 centre =
      *box.pointerOnCanvas({box.offset.x + box.canvasWidth() / 2, box.offset.y + box.canvasHeight() / 2});
  Vec3 seen = camera.screenToWorld({centre.x, centre.y, 0});
  EXPECT_NEAR(seen.x, c.cameraAt.x, 1e-3f);
  EXPECT_NEAR(seen.y, c.cameraAt.y, 1e-3f);
  // The top edge of the canvas is orthographicSize above the camera.
  Vec3 top = camera.screenToWorld({600, 0, 0});
  // Logical y grows downwards and world y upwards, so y = 0 on the canvas is the highest visible
  // point: with the camera at 1 and a size of 2.7 it is 3.7.
  EXPECT_NEAR(top.y, c.cameraAt.y + c.orthographicSize, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenToWorld,
    ::testing::Values(RoundTripCase{"CustomerArea", 1200, 800, {0, 0, -10}, 2.7f},
                      RoundTripCase{"PannedRightInAWideWindow", 1920, 1080, {14.36f, 0, -10}, 2.7f},
                      RoundTripCase{"StationsInATallWindow", 900, 1000, {26, 1, -10}, 2.7f},
                      RoundTripCase{"ZoomedOutOnAPhone", 480, 320, {-3, 2, 0}, 5}),
    [](const auto& info) { return info.param.name; });

}  // namespace
