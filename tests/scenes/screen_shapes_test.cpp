// Every scene at the screen shapes players have: 4:3 tablets, the 3:2 reference, 16:9, 19.5:9
// phones (one with a notch and a home bar) and 21:9. The top bars keep inside the screen and its
// safe area, nothing overlaps, a tap at a button's centre presses it, and the pictures behind
// the game reach every edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "level/level_scenario.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "presentation/camer_movement.h"
#include "scenes/station_parts.h"
#include "state/game_ids.h"
#include "state/settings_keys.h"

namespace {

struct Shape {
  std::string name;
  int width, height;        // output pixels
  engine::Insets safeArea;  // output pixels
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name;
}

// A screen rectangle in logical pixels, y down.
struct Box {
  float left, top, right, bottom;
};

class ScreenShapes : public gametest::LevelScenario, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    const Shape& shape = GetParam();
    engine->screen() = engine::Screen::forOutput(shape.width, shape.height, shape.safeArea);
    settings().setInt(game::kConsentKey, game::kConsentGiven);  // the privacy panel answered
    if (!ads().initialized()) ads().initialize(true);
  }
  const engine::Screen& screen() { return engine->screen(); }

  // Where a UI element is drawn, through its canvas's camera.
  Box boxOf(const std::string& name) {
    engine::GameObject* o = find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    engine->ui().layoutCanvases();
    std::optional<engine::Rect> rect = engine::UiSystem::uiRectOf(*o);
    engine::Canvas* canvas = engine::UiSystem::canvasOf(*o);
    EXPECT_TRUE(rect && canvas && canvas->camera.get()) << name;
    if (!rect || !canvas || !canvas->camera.get()) return {};
    const engine::Camera& camera = *canvas->camera.get();
    engine::Vec3 a = camera.worldToScreen({rect->min.x, rect->max.y, 0});
    engine::Vec3 b = camera.worldToScreen({rect->max.x, rect->min.y, 0});
    return {a.x, a.y, b.x, b.y};
  }

  void expectInsideTheSafeArea(const std::vector<std::string>& names) {
    const engine::Insets& safe = screen().safeArea;
    float w = static_cast<float>(screen().width), h = static_cast<float>(screen().height);
    constexpr float kSlack = 0.5f;  // rounding of the logical width
    for (const std::string& name : names) {
      Box b = boxOf(name);
      EXPECT_GE(b.left, safe.left - kSlack) << name;
      EXPECT_GE(b.top, safe.top - kSlack) << name;
      EXPECT_LE(b.right, w - safe.right + kSlack) << name;
      EXPECT_LE(b.bottom, h - safe.bottom + kSlack) << name;
    }
  }

  void expectNoTwoOverlap(const std::vector<std::string>& names) {
    std::vector<Box> boxes;
    for (const std::string& name : names) boxes.push_back(boxOf(name));
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        float across = std::min(boxes[i].right, boxes[j].right) - std::max(boxes[i].left, boxes[j].left);
        float down = std::min(boxes[i].bottom, boxes[j].bottom) - std::max(boxes[i].top, boxes[j].top);
        EXPECT_FALSE(across > 0.5f && down > 0.5f) << names[i] << " overlaps " << names[j];
      }
  }

  // What a finger at the button's centre presses.
  void expectATapAtTheCentrePresses(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      engine::GameObject* button = find(name);
      ASSERT_NE(button, nullptr) << name;
      std::optional<engine::Vec2> at = engine->ui().screenPointOf(*button);
      ASSERT_TRUE(at.has_value()) << name;
      engine::GameObject* hit = engine->ui().elementAt(*at);
      ASSERT_NE(hit, nullptr) << name;
      EXPECT_EQ(engine::UiSystem::buttonFor(*hit), button->get<engine::Button>())
          << name << " got " << hit->name();
    }
  }

  void expectToCoverTheScreen(const std::string& name) {
    Box b = boxOf(name);
    EXPECT_LE(b.left, 0.0f) << name;
    EXPECT_LE(b.top, 0.0f) << name;
    EXPECT_GE(b.right, static_cast<float>(screen().width)) << name;
    EXPECT_GE(b.bottom, static_cast<float>(screen().height)) << name;
  }

  // The x range the named world pictures cover together (they are laid edge to edge).
  std::pair<float, float> spanOfPictures(const std::string& name) {
    float lo = 1e9f, hi = -1e9f;
    for (engine::GameObject* o : world().allObjects()) {
      auto* sprite = o->get<engine::SpriteRenderer>();
      if (o->name() != name || !sprite || o->isTemplate()) continue;
      float half = 0.5f * sprite->sprite.size.x * o->lossyScale().x;
      lo = std::min(lo, o->position().x - half);
      hi = std::max(hi, o->position().x + half);
    }
    return {lo, hi};
  }
};

TEST_P(ScreenShapes, MainMenuButtonsAreWholeApartAndPressableOverAFullBackground) {
  load(game::kMainMenuScene);
  std::vector<std::string> buttons{"Play", "Rate", "PrivacyPolicies", "SoundButton"};
  expectInsideTheSafeArea(buttons);
  expectNoTwoOverlap(buttons);
  expectATapAtTheCentrePresses(buttons);
  expectToCoverTheScreen("MenuBackground");
  // The advert's banner below them, whole on every screen, and its shade, shown between
  // levels, over all of it.
  ASSERT_TRUE(shown("AdsBanner"));
  Box banner = boxOf("AdsBanner");
  EXPECT_GE(banner.left, 0.0f);
  EXPECT_LE(banner.right, static_cast<float>(screen().width));
  ads().showInterstitial(1);
  step();
  expectToCoverTheScreen("AdsBackdrop");
}

TEST_P(ScreenShapes, LevelSelectionKeepsItsTopBarAtTheEdgesAndEveryTileReachable) {
  load(game::kLevelSelectionScene);
  std::vector<std::string> topBar{"HomeButton", "SelectionTitle", "BalancePill", "SoundButton"};
  std::vector<std::string> all = topBar;
  for (int level = 1; level <= game::kLevelCount; ++level) all.push_back(game::levelKey(level));
  expectInsideTheSafeArea(all);
  expectNoTwoOverlap(all);
  expectATapAtTheCentrePresses({"HomeButton", "SoundButton", "Button1"});
  expectToCoverTheScreen("SelectionBackground");
  // The top bar hugs the edges of the safe area: no more margin than on the reference screen.
  const engine::Insets& safe = screen().safeArea;
  EXPECT_NEAR(boxOf("HomeButton").left - safe.left, 20, 1);
  EXPECT_NEAR(static_cast<float>(screen().width) - safe.right - boxOf("SoundButton").right, 20, 1);
}

TEST_P(ScreenShapes, GameplayTopBarHugsTheEdgesAndThePauseShadeCoversEverything) {
  startLevel(3, 120, 40);
  std::vector<std::string> topBar{"ClockPill", "GoalPill", "Coins", "SoundButton", "PauseButton"};
  expectInsideTheSafeArea(topBar);
  expectNoTwoOverlap(topBar);
  expectATapAtTheCentrePresses({"SoundButton", "PauseButton"});
  const engine::Insets& safe = screen().safeArea;
  EXPECT_NEAR(boxOf("ClockPill").left - safe.left, 10, 1);
  EXPECT_NEAR(static_cast<float>(screen().width) - safe.right - boxOf("PauseButton").right, 10, 1);

  ASSERT_TRUE(tap("PauseButton"));
  expectToCoverTheScreen("LevelPauseShade");
  expectInsideTheSafeArea({"LevelPauseCard"});
  expectATapAtTheCentrePresses({"ContinueButton", "PauseHome", "PauseReplay"});
}

TEST_P(ScreenShapes, TheParlourAndTheStationsShowNoEmptyEdgeAtAnyPanPosition) {
  startLevel(3, 120, 40);
  engine::Camera* view = find("CustomerCamera")->get<engine::Camera>();
  float half = 0.5f * view->viewWidth();
  for (const char* name : {"Wall", "Floor", "CounterFront"}) {
    auto [lo, hi] = spanOfPictures(name);
    EXPECT_LE(lo, game::CamerMovement::kLeftLimit - half) << name;
    EXPECT_GE(hi, game::CamerMovement::kRightLimit + half) << name;
  }
  // Both stations are seen from one spot, through views of the customer camera's height.
  float stationHalf = 0.5f * game::station_scene::kViewHeight * screen().aspect();
  for (const char* backdrop : {"CreamBackdrop", "FillingBackdrop"}) {
    auto [lo, hi] = spanOfPictures(backdrop);
    EXPECT_LE(lo, game::station_scene::kCameraAt.x - stationHalf) << backdrop;
    EXPECT_GE(hi, game::station_scene::kCameraAt.x + stationHalf) << backdrop;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenShapes,
    ::testing::Values(Shape{"FourByThree", 2048, 1536, {}}, Shape{"ThreeByTwo", 1200, 800, {}},
                      Shape{"SixteenByNine", 1920, 1080, {}}, Shape{"NineteenAndAHalfByNine", 2340, 1080, {}},
                      // A notch on the left and the home bar below, in landscape.
                      Shape{"NineteenAndAHalfByNineWithANotch", 2340, 1080, {132, 0, 0, 63}},
                      Shape{"TwentyOneByNine", 2560, 1080, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
