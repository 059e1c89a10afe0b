/*
 * Checks where a canvas is placed in front of its camera, and which world rectangle UiSystem gives
 * an object under it. A step, or layout() alone, fits the canvas to the camera; children placed in
 * reference pixels are then compared with world positions by way of `kPixel`. The camera starts at
 * (26, 0, -10) with a half height of 2.7, and the numbers expected below follow from that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/ui/ui_test_scene.h"

using namespace engine;
using uitest::UiScene;

namespace {

// The view is 2 * 2.7 = 5.4 units high over 800 pixels, so a pixel is 0.00675 units and pixel 400
// lies on the view's edge.
constexpr float kPixel = 5.4f / 800.0f;  // world units per reference pixel for a 2.7 camera

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CanvasLayout : public UiScene {};

TEST_F(CanvasLayout, CanvasSitsInFrontOfItsCameraWithReferencePixelsFillingTheViewHeight) {
  step();
  // The canvas takes x and y from the camera but lies at z 0, ten units in front of it.
  expectNear(canvas.gameObject().position(), {26, 0, 0});
  expectNear(canvas.gameObject().lossyScale(), {kPixel, kPixel, 1});
}

TEST_F(CanvasLayout, LocalHeightsLandAboveOrInsideTheViewAsTheGameExpects) {
  struct Case {
    float localY;
    bool inView;
  };
  // The view ends at +-400 pixels: 478 gives 3.2265 units, above 2.7, while -390 gives -2.6325 and
  // is still inside.
  for (Case c : {Case{478, false}, Case{170, true}, Case{234, true}, Case{-390, true}, Case{-420, false}}) {
    SCOPED_TRACE(c.localY);
    GameObject& banner = world.create("banner", &canvas.gameObject());
    banner.setLocalPosition({0, c.localY, 0});
    step();
    float worldY = banner.position().y;
    EXPECT_NEAR(worldY, c.localY * kPixel, 1e-4f);
    EXPECT_EQ(worldY < camera.orthographicSize && worldY > -camera.orthographicSize, c.inView);
    // Reference pixels equal screen pixels here, so the screen row is 400 - y.
    EXPECT_NEAR(camera.worldToScreen(banner.position()).y, 400 - c.localY, 1e-2f);
  }
}

TEST_F(CanvasLayout, CanvasFollowsItsCameraAndItsZoom) {
  step();
  camera.gameObject().setPosition({-14.36f, 1, -10});
  // Twice the half height shows twice the world over the same 800 pixels, so the canvas scale
  // doubles.
  camera.orthographicSize = 5.4f;
  step();
  expectNear(canvas.gameObject().position(), {-14.36f, 1, 0});
  expectNear(canvas.gameObject().lossyScale(), {2 * kPixel, 2 * kPixel, 1});
}

TEST_F(CanvasLayout, CanvasUnderAParentStillGetsTheCameraPlacementInTheWorld) {
  GameObject& holder = world.create("holder");
  holder.setPosition({5, 5, 3});
  // The parent's offset and uneven scale would show in the world values unless the layout cancels
  // them: the local scale has to become kPixel / 2 by kPixel / 4.
  holder.setLocalScale({2, 4, 1});
  canvas.gameObject().setParent(&holder);
  step();
  expectNear(canvas.gameObject().position(), {26, 0, 0});
  expectNear(canvas.gameObject().lossyScale(), {kPixel, kPixel, 1});
}

TEST_F(CanvasLayout, CanvasWithoutALiveCameraOrSwitchedOffStaysWhereItIs) {
  canvas.gameObject().setPosition({1, 2, 0});
  canvas.setEnabled(false);
  step();
  expectNear(canvas.gameObject().position(), {1, 2, 0});
  canvas.setEnabled(true);
  camera.gameObject().destroy();
  step();  // the camera is freed at the end of this frame
  // The frame above may still have placed the canvas by the camera that was going, so the position
  // is set again before the frame that counts.
  canvas.gameObject().setPosition({1, 2, 0});
  step();
  expectNear(canvas.gameObject().position(), {1, 2, 0});
}

TEST_F(CanvasLayout, ReferenceHeightOfZeroWarnsOnceAndLeavesTheCanvasAlone) {
  auto warnings = uitest::recordWarnings(engine.log());
  // Units per pixel come from dividing by this height, so with 0 there is no scale to apply.
  canvas.referenceSize = {1200, 0};
  canvas.gameObject().setPosition({1, 2, 0});
  steps(5);
  expectNear(canvas.gameObject().position(), {1, 2, 0});
  auto aboutIt = [](const std::string& line) { return line.find("canvas 'Canvas'") != std::string::npos; };
  // Five frames ran, so a count of 1 means the warning is not repeated each frame; the filter
  // keeps other warnings out of it.
  EXPECT_EQ(std::count_if(warnings->begin(), warnings->end(), aboutIt), 1);
}

TEST_F(CanvasLayout, CanvasOfIsTheNearestCanvasAboveAndNoneForWorldObjects) {
  GameObject& panel = world.create("panel", &canvas.gameObject());
  auto& inner = world.create("inner", &panel).add<Canvas>();
  GameObject& label = world.create("label", &inner.gameObject());
  EXPECT_EQ(UiSystem::canvasOf(panel), &canvas);
  // Both canvases are above the label, and the search upwards has to stop at the first one.
  EXPECT_EQ(UiSystem::canvasOf(label), &inner);
  EXPECT_EQ(UiSystem::canvasOf(camera.gameObject()), nullptr);
}

TEST_F(CanvasLayout, UiRectTakesTheHitSizeThenTheImageThenTheTextTimesTheWorldScale) {
  struct Case {
    const char* what;
    Vec2 hitSize;  // zero: no hit size
    std::optional<Vec2> image, text;
    Vec3 localScale;
    std::optional<Vec2> expectedPixels;  // full size in reference pixels
  };
  // Each row drops the source that won before it. In the mirrored row, 200 * |-2| = 400 and 100 *
  // 0.5 = 50: a negative scale must not give a negative size.
  const Case cases[] = {
      {"hit size wins", {300, 150}, Vec2{200, 100}, Vec2{400, 60}, {1, 1, 1}, Vec2{300, 150}},
      {"image next", {0, 0}, Vec2{200, 100}, Vec2{400, 60}, {1, 1, 1}, Vec2{200, 100}},
      {"text last", {0, 0}, std::nullopt, Vec2{400, 60}, {1, 1, 1}, Vec2{400, 60}},
      {"scaled and mirrored", {0, 0}, Vec2{200, 100}, std::nullopt, {-2, 0.5f, 1}, Vec2{400, 50}},
      {"nothing to size it", {0, 0}, std::nullopt, std::nullopt, {1, 1, 1}, std::nullopt},
  };
  // Places the canvas without a frame, so the rectangles read below already use its real position
  // and scale.
  layout();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& o = world.create(c.what, &canvas.gameObject());
    o.setLocalPosition({100, -50, 0});
    o.setLocalScale(c.localScale);
    // A zero hit size adds no Button at all, so those rows measure an object that has only an
    // image, only a text, both or neither.
    if (!(c.hitSize == Vec2{0, 0})) o.add<Button>().hitSize = c.hitSize;
    if (c.image) o.add<Image>().size = *c.image;
    if (c.text) o.add<Text>().size = *c.text;
    std::optional<Rect> rect = UiSystem::uiRectOf(o);
    // Stops the test on a mismatch, so that expectedPixels is not read below when it is empty.
    ASSERT_EQ(rect.has_value(), c.expectedPixels.has_value());
    if (!rect) continue;
    // The centre does not depend on size or scale: 26 + 100 * 0.00675 = 26.675 and -50 * 0.00675 =
    // -0.3375.
    EXPECT_NEAR(rect->centre().x, 26 + 100 * kPixel, 1e-4f);
    EXPECT_NEAR(rect->centre().y, -50 * kPixel, 1e-4f);
    EXPECT_NEAR(rect->max.x - rect->min.x, c.expectedPixels->x * kPixel, 1e-4f);
    EXPECT_NEAR(rect->max.y - rect->min.y, c.expectedPixels->y * kPixel, 1e-4f);
  }
}

TEST_F(CanvasLayout, WorldObjectsHaveNoUiRect) {
  GameObject& sign = world.create("sign");
  // The object has a picture to measure but no canvas above it, and that alone leaves it without a
  // rectangle.
  sign.add<Image>();
  EXPECT_FALSE(UiSystem::uiRectOf(sign).has_value());
}

}  // namespace
