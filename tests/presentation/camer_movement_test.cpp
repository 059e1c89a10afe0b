/*
 * Drives camera panning through real pointer events and checks where the camera ends up. A drag
 * turns screen pixels into world units, the camera moves the opposite way to the finger, and its x
 * stays within the left and right limits. Panning also depends on a switch held per engine, which
 * the component turns on during its first frames, so the fixture steps twice before any test
 * changes it.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "presentation/camer_movement.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CameraPanning : public ::testing::Test {
 protected:
  CameraPanning() {
    engine.log().setStderrEnabled(false);
    camera.setTag("MainCamera");
    camera.setPosition({0, 0, -10});
    camera.add<engine::Camera>();
    panning = &camera.add<CamerMovement>();
    engine.step(kFrame);
    engine.step(kFrame);  // first frame: CamMove on, the main camera taken
  }

  // Drags across the screen in `frames` steps, then holds still for a second, then releases.
  void drag(float fromX, float toX, int frames) {
    engine.input().feedPointerDown({fromX, 400});
    engine.step(kFrame);
    // The last step gives i == frames, so the pointer lands exactly on toX.
    for (int i = 1; i <= frames; ++i) {
      engine.input().feedPointerMove(
          {fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(frames), 400});
      engine.step(kFrame);
    }
    // The camera approaches its target over several frames and stops on release, so the finger
    // holds still for 60 frames to let it arrive first.
    for (int i = 0; i < 60; ++i) engine.step(kFrame);
    engine.input().feedPointerUp({toX, 400});
    engine.step(kFrame);
  }

  engine::Engine engine;
  engine::GameObject& camera = engine.world().create("CustomerCamera");
  CamerMovement* panning = nullptr;
};

TEST_F(CameraPanning, TheContentFollowsTheFingerSoDraggingRightMovesTheCameraLeft) {
  EXPECT_TRUE(CamerMovement::CamMove(engine));
  drag(900, 300, 20);  // 600 px = 4.05 world units at a 8.1-unit view on 1200 px
  EXPECT_NEAR(camera.position().x, 4.05f, 0.01f);
  drag(300, 600, 20);
  // Dragging back 300 px is worth 300 * 8.1 / 1200 = 2.025 units, which takes the camera from 4.05
  // to 2.025.
  EXPECT_NEAR(camera.position().x, 2.025f, 0.01f);
  EXPECT_EQ(camera.position().z, -10);
  EXPECT_EQ(camera.position().y, 0);
}

struct ClampCase {
  float from, to;
  float expectedX;
};

class PanClamp : public CameraPanning, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(PanClamp, NoDragTakesTheCameraBeyondTheParlour) {
  // One drag of 1100 px asks for about 7.4 units, so five ask for about 37 and push on against the
  // limit after reaching it.
  for (int i = 0; i < 5; ++i) drag(GetParam().from, GetParam().to, 10);
  EXPECT_FLOAT_EQ(camera.position().x, GetParam().expectedX);
}

INSTANTIATE_TEST_SUITE_P(Drags, PanClamp,
                         ::testing::Values(ClampCase{1100, 0, CamerMovement::kRightLimit},
                                           ClampCase{0, 1200, CamerMovement::kLeftLimit}));

TEST_F(CameraPanning, AJumpOfTheViewWhileTheFingerIsStillDownIsKept) {
  // The tap that delivers an ice cream lasts a few frames; the view jumps to the customer.
  engine.input().feedPointerDown({700, 400});
  engine.step(kFrame);
  camera.setPosition({-7.2f, 0, -10});
  for (int i = 0; i < 6; ++i) engine.step(kFrame);
  EXPECT_FLOAT_EQ(camera.position().x, -7.2f);
  // Moving the finger on from there still pans from where the view now is.
  engine.input().feedPointerMove({1000, 400});
  for (int i = 0; i < 60; ++i) engine.step(kFrame);
  engine.input().feedPointerUp({1000, 400});
  engine.step(kFrame);
  // The finger moved 300 px to the right, so the camera goes 2.025 units further left from the
  // place it jumped to.
  EXPECT_NEAR(camera.position().x, -7.2f - 2.025f, 0.01f);
}

TEST_F(CameraPanning, StopsWhereItIsOnRelease) {
  drag(900, 600, 5);
  float x = camera.position().x;
  // drag has already released the pointer, so these frames would reveal any leftover drift.
  for (int i = 0; i < 60; ++i) engine.step(kFrame);
  EXPECT_EQ(camera.position().x, x);
  EXPECT_FALSE(panning->pressed());
}

TEST_F(CameraPanning, WithPanningForbiddenPressAndReleaseStillCountButTheCameraStays) {
  // CamMove returns a reference, so assigning to it changes the switch for this engine.
  CamerMovement::CamMove(engine) = false;
  engine.input().feedPointerDown({900, 400});
  engine.step(kFrame);
  EXPECT_TRUE(panning->pressed());
  drag(900, 100, 10);
  EXPECT_EQ(camera.position().x, 0);
  EXPECT_FALSE(panning->pressed());
}

TEST_F(CameraPanning, APressAndReleaseInOneFrameMovesNothing) {
  engine.input().feedPointerDown({900, 400});
  // Both events are queued before the step, so the press and the release reach the same frame
  // although they lie 800 px apart.
  engine.input().feedPointerUp({100, 400});
  engine.step(kFrame);
  EXPECT_FALSE(panning->pressed());
  EXPECT_EQ(camera.position().x, 0);
}

TEST_F(CameraPanning, ADisabledPanningRunsNoStep) {
  panning->setEnabled(false);
  drag(900, 100, 10);
  EXPECT_EQ(camera.position().x, 0);
}

TEST_F(CameraPanning, LongFramesJumpStraightToTheClampedTarget) {
  engine.input().feedPointerDown({900, 400});
  engine.step(1.0f / 18.0f);
  engine.input().feedPointerMove({600, 400});
  engine.step(1.0f / 18.0f);
  // The 300 px move is worth 2.025 units, and the tight tolerance requires the whole distance to
  // be covered in this single long frame.
  EXPECT_NEAR(camera.position().x, 2.025f, 1e-4f);
}

}  // namespace
}  // namespace game
