#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/render_test_support.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_painter.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace engine;
using namespace engine::render_test;

namespace {

// With the support scene's camera, world (x, y) lands on pixel (600 + 100 x, 400 - 100 y).
using Pixel = std::pair<int, int>;

std::string colourAt(Scene& scene, Pixel p) {
  return "pixel (" + std::to_string(p.first) + ", " + std::to_string(p.second) + ") is " +
         describe(scene.at(p.first, p.second));
}

void expectColour(Scene& scene, const std::vector<Pixel>& pixels, Color expected) {
  for (const Pixel& p : pixels)
    EXPECT_TRUE(near(scene.at(p.first, p.second), expected))
        << colourAt(scene, p) << ", wanted " << describe(expected);
}

// A picture with a red band on top, green in the middle and a blue band at the bottom, each band
// a fifth of the height: the sliced mode must keep the bands and stretch only the middle.
std::string bandedSvg() {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
         "<rect x=\"0\" y=\"0\" width=\"100\" height=\"20\" fill=\"#ff0000\"/>"
         "<rect x=\"0\" y=\"20\" width=\"100\" height=\"60\" fill=\"#00ff00\"/>"
         "<rect x=\"0\" y=\"80\" width=\"100\" height=\"20\" fill=\"#0000ff\"/></svg>";
}

// A PNG of one colour, written through SDL_image like any art exporter would.
void writePng(const PictureFolder& folder, const std::string& relative, Uint8 r, Uint8 g, Uint8 b,
              int side = 8) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  folder.write(relative, "");  // creates the folder
  ASSERT_EQ(IMG_SavePNG(s, (folder.path() + "/" + relative).c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
}

void writeTestPictures(const PictureFolder& folder) {
  folder.write("art/red.svg", solidSvg("#ff0000"));
  folder.write("art/blue.svg", solidSvg("#0000ff"));
  folder.write("art/white.svg", solidSvg("#ffffff"));
  folder.write("art/red_blue.svg", twoToneSvg("#ff0000", "#0000ff"));
  folder.write("art/banded.svg", bandedSvg());
}

GameObject& objectAt(Scene& scene, const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
  GameObject& o = scene.engine.world().create(name, parent);
  o.setLocalPosition(at);
  return o;
}

SpriteRenderer& spriteOn(GameObject& o, const std::string& picture, Vec2 size = {1, 1}) {
  auto& r = o.add<SpriteRenderer>();
  r.sprite.picture = picture;
  r.sprite.size = size;
  return r;
}

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() { writeTestPictures(scene.folder); }
  GameObject& object(const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
    return objectAt(scene, name, at, parent);
  }
  Scene scene;
};

// ---- where sprites land -------------------------------------------------------------------

struct PlacementCase {
  std::string name;
  std::function<void(Scene&)> build;  // red sprites only
  std::vector<Pixel> red;
  std::vector<Pixel> sky;
};

class SpritePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SpritePlacement, CoversExactlyWhereItsWorldTransformPutsIt) {
  Scene scene;
  writeTestPictures(scene.folder);
  GetParam().build(scene);
  scene.draw();
  expectColour(scene, GetParam().red, kRed);
  expectColour(scene, GetParam().sky, kSky);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacement,
    ::testing::Values(
        PlacementCase{"UnitSpriteAtItsPosition",
                      [](Scene& s) {
                        s.sprite("art/red.svg", {1, 1, 0});
                      },
                      {{700, 300}, {655, 255}, {745, 345}},
                      {{700, 240}, {760, 300}, {640, 300}, {700, 360}}},
        PlacementCase{"SizedByItsSprite",
                      [](Scene& s) {
                        s.sprite("art/red.svg", {0, 0, 0}, {3, 0.5f});
                      },
                      {{455, 400}, {745, 420}},
                      {{600, 370}, {440, 400}, {760, 400}}},
        PlacementCase{
            "RotatedByItsOwnAngle",
            [](Scene& s) {
              s.sprite("art/red.svg", {0, 0, 0}, {3, 0.5f}).gameObject().setLocalEulerAngles({0, 0, 90});
            },
            {{600, 260}, {600, 540}},
            {{700, 400}, {500, 400}}},
        PlacementCase{"MovedAndScaledByItsParent",
                      [](Scene& s) {
                        GameObject& parent = objectAt(s, "Parent", {2, 0, 0});
                        parent.setLocalScale({2, 2, 1});
                        spriteOn(objectAt(s, "Child", {0.5f, 0, 0}, &parent), "art/red.svg");
                      },
                      {{990, 400}, {810, 490}, {810, 310}},
                      {{1010, 400}, {900, 290}, {790, 400}}},
        PlacementCase{"CarriedAroundByItsParentsRotation",
                      [](Scene& s) {
                        GameObject& parent = objectAt(s, "Parent");
                        parent.setLocalEulerAngles({0, 0, 90});
                        spriteOn(objectAt(s, "Child", {2, 0, 0}, &parent), "art/red.svg");
                      },
                      {{600, 200}, {560, 160}},
                      {{800, 400}, {600, 400}}},
        PlacementCase{"MirroredByANegativeScaleButStillDrawn",
                      [](Scene& s) {
                        s.sprite("art/red.svg", {-1, 0, 0}).gameObject().setLocalScale({-1, 1, 1});
                      },
                      {{500, 400}, {460, 440}},
                      {{600, 400}, {400, 400}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RendererTest, SpritesOutsideTheViewAreCulledAndNotDrawn) {
  scene.sprite("art/red.svg", {20, 0, 0});
  scene.sprite("art/red.svg", {0, 0, 0});
  scene.draw();
  EXPECT_EQ(scene.backend.renderer().stats().sprites, 1);
  EXPECT_EQ(scene.backend.renderer().stats().culled, 1);
}

// Pictures near the edges of the view: what reaches in by a pixel or two is drawn, what stays out
// by as little is culled, whether the view is the main camera's or a moved and zoomed one's.
struct EdgeCase {
  std::string name;
  bool zoomed;  // the camera at (3, 1) and 2 units high each way: world (0..6, -1..3) on screen
  Vec3 at;
  float degrees;
  bool drawn;
  Pixel probe;  // red when drawn
  Vec2 size{1, 1};
};

class PictureAtTheEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(PictureAtTheEdge, IsDrawnWhenAnyOfItReachesIn) {
  Scene scene;
  writeTestPictures(scene.folder);
  const EdgeCase& c = GetParam();
  if (c.zoomed) {
    scene.camera->gameObject().setLocalPosition({3, 1, -10});
    scene.camera->orthographicSize = 2;
  }
  scene.sprite("art/red.svg", c.at, c.size).gameObject().setLocalEulerAngles({0, 0, c.degrees});
  scene.draw();
  const RenderStats& stats = scene.backend.renderer().stats();
  EXPECT_EQ(stats.sprites, c.drawn ? 1 : 0);
  EXPECT_EQ(stats.culled, c.drawn ? 0 : 1);
  if (c.drawn) expectColour(scene, {c.probe}, kRed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureAtTheEdge,
    ::testing::Values(EdgeCase{"InByAPixelAtTheRight", false, {6.49f, 0, 0}, 0, true, {1199, 400}},
                      EdgeCase{"OutByAPixelAtTheRight", false, {6.51f, 0, 0}, 0, false, {}},
                      EdgeCase{"InByAPixelAtTheLeft", false, {-6.49f, 0, 0}, 0, true, {0, 400}},
                      EdgeCase{"InByAPixelAtTheTop", false, {0, 4.49f, 0}, 0, true, {600, 0}},
                      EdgeCase{"OutByAPixelAtTheTop", false, {0, 4.51f, 0}, 0, false, {}},
                      EdgeCase{"InByAPixelAtTheBottom", false, {0, -4.49f, 0}, 0, true, {600, 799}},
                      EdgeCase{"OutByAPixelAtTheBottom", false, {0, -4.51f, 0}, 0, false, {}},
                      // Turned a quarter round, a square's corner reaches 0.707 from its centre.
                      EdgeCase{"TurnedWithACornerIn", false, {6.69f, 0, 0}, 45, true, {1199, 400}},
                      EdgeCase{"TurnedWithTheCornerOut", false, {6.72f, 0, 0}, 45, false, {}},
                      EdgeCase{"FarAway", false, {100, 0, 0}, 0, false, {}},
                      // A long bar stood on end, its centre far above the view, its foot inside.
                      EdgeCase{
                          "StoodOnEndReachingDownIn", false, {0, 18, 0}, 90, true, {600, 50}, {30, 0.2f}},
                      EdgeCase{"ZoomedInByAPixelAtTheLeft", true, {-0.497f, 1, 0}, 0, true, {0, 400}},
                      EdgeCase{"ZoomedOutByAPixelAtTheLeft", true, {-0.503f, 1, 0}, 0, false, {}},
                      EdgeCase{"ZoomedInByAPixelAtTheTop", true, {3, 3.497f, 0}, 0, true, {600, 0}},
                      EdgeCase{"ZoomedInByAPixelAtTheBottom", true, {3, -1.497f, 0}, 0, true, {600, 799}},
                      EdgeCase{"ZoomedOutAtTheBottom", true, {3, -1.503f, 0}, 0, false, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RendererTest, InactiveObjectsAndDisabledRenderersDrawNothing) {
  SpriteRenderer& hidden = scene.sprite("art/red.svg", {0, 0, 0});
  hidden.gameObject().setActive(false);
  SpriteRenderer& off = scene.sprite("art/red.svg", {2, 0, 0});
  off.setEnabled(false);
  scene.draw();
  expectColour(scene, {{600, 400}, {800, 400}}, kSky);
}

// ---- tint ------------------------------------------------------------------------------

struct TintCase {
  std::string name;
  Color color;
  Color spriteTint;
  Color drawn;  // over the sky
};

class SpriteTint : public ::testing::TestWithParam<TintCase> {};

TEST_P(SpriteTint, IsStoredExactlyAsSetAndClampedOnlyWhenDrawn) {
  Scene scene;
  scene.folder.write("art/white.svg", solidSvg("#ffffff"));
  SpriteRenderer& r = scene.sprite("art/white.svg", {0, 0, 0});
  r.color = GetParam().color;
  r.sprite.tint = GetParam().spriteTint;
  scene.draw();
  EXPECT_EQ(r.color, GetParam().color);  // drawing leaves the value alone
  EXPECT_TRUE(near(scene.at(600, 400), GetParam().drawn)) << describe(scene.at(600, 400));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTint,
    ::testing::Values(TintCase{"Red", {1, 0, 0, 1}, {}, kRed},
                      TintCase{"AboveOneAndBelowZero", {2, -1, 0.5f, 1}, {}, {1, 0, 128 / 255.0f, 1}},
                      TintCase{"AlphaAboveOneIsOpaque", {1, 1, 1, 5}, {}, {1, 1, 1, 1}},
                      TintCase{"AlphaZeroIsInvisible", {1, 0, 0, 0}, {}, kSky},
                      TintCase{"AlphaFadedPastZeroIsInvisible", {1, 0, 0, -0.4f}, {}, kSky},
                      TintCase{"HalfBlackDarkensTheSky", {0, 0, 0, 0.5f}, {}, {0.375f, 0.455f, 0.5f, 1}},
                      TintCase{"SpriteTintMultiplies", {1, 1, 1, 1}, {0, 1, 0, 1}, kGreen}),
    [](const auto& info) { return info.param.name; });

// ---- flipping --------------------------------------------------------------------------

struct FlipCase {
  std::string name;
  bool flipX;
  Vec3 euler;
  Vec3 parentScale;
  Color left;  // the left half of the red|blue picture as drawn
};

class SpriteFlip : public ::testing::TestWithParam<FlipCase> {};

TEST_P(SpriteFlip, MirrorsThePictureAboutTheObjectsCentre) {
  Scene scene;
  scene.folder.write("art/red_blue.svg", twoToneSvg("#ff0000", "#0000ff"));
  GameObject& parent = scene.engine.world().create("Parent");
  parent.setLocalScale(GetParam().parentScale);
  SpriteRenderer& r = scene.sprite("art/red_blue.svg", {0, 0, 0}, {2, 2});
  r.gameObject().setParent(&parent, false);
  r.gameObject().setLocalEulerAngles(GetParam().euler);
  r.flipX = GetParam().flipX;
  scene.draw();
  Color right = GetParam().left == kRed ? kBlue : kRed;
  EXPECT_TRUE(near(scene.at(520, 400), GetParam().left)) << describe(scene.at(520, 400));
  EXPECT_TRUE(near(scene.at(680, 400), right)) << describe(scene.at(680, 400));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteFlip,
                         ::testing::Values(FlipCase{"AsDrawn", false, {}, {1, 1, 1}, kRed},
                                           FlipCase{"FlipX", true, {}, {1, 1, 1}, kBlue},
                                           FlipCase{"TurnedAboutY", false, {0, 180, 0}, {1, 1, 1}, kBlue},
                                           FlipCase{"FlipXAndTurnedBack", true, {0, 180, 0}, {1, 1, 1}, kRed},
                                           FlipCase{"ParentMirrored", false, {}, {-1, 1, 1}, kBlue},
                                           FlipCase{
                                               "UpsideDownKeepsSides", false, {180, 0, 0}, {1, 1, 1}, kRed}),
                         [](const auto& info) { return info.param.name; });

// ---- drawing order -------------------------------------------------------------------------

struct OrderCase {
  std::string name;
  int redOrder;
  float redZ;
  int blueOrder;
  float blueZ;
  Color onTop;
};

class SpriteOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SpriteOrder, SortsBySortingOrderThenDistanceThenCreation) {
  Scene scene;
  scene.folder.write("art/red.svg", solidSvg("#ff0000"));
  scene.folder.write("art/blue.svg", solidSvg("#0000ff"));
  SpriteRenderer& red = scene.sprite("art/red.svg", {0, 0, GetParam().redZ});  // created first
  SpriteRenderer& blue = scene.sprite("art/blue.svg", {0.5f, 0, GetParam().blueZ});
  red.sortingOrder = GetParam().redOrder;
  blue.sortingOrder = GetParam().blueOrder;
  scene.draw();
  // Red covers x 550 to 650, blue 600 to 700.
  EXPECT_TRUE(near(scene.at(625, 400), GetParam().onTop)) << describe(scene.at(625, 400));
  EXPECT_TRUE(near(scene.at(570, 400), kRed));
  EXPECT_TRUE(near(scene.at(680, 400), kBlue));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteOrder,
                         ::testing::Values(OrderCase{"LaterCreatedOnTop", 0, 0, 0, 0, kBlue},
                                           OrderCase{"HigherSortingOrderOnTop", 1, 0, 0, 0, kRed},
                                           OrderCase{"NegativeSortingOrderBelow", 0, 0, -3, 0, kRed},
                                           OrderCase{"NearerOnTopAtEqualOrder", 0, -1, 0, 0, kRed},
                                           OrderCase{"FurtherBehindAtEqualOrder", 0, 0, 0, 5, kRed},
                                           OrderCase{"SortingOrderBeatsDistance", 0, -10, 1, 10, kBlue}),
                         [](const auto& info) { return info.param.name; });

// ---- cameras -------------------------------------------------------------------------------

struct DepthCase {
  std::string name;
  float greenDepth;
  float blueDepth;
  Color seen;
};

class CameraDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(CameraDepth, HigherDepthCameraDrawsOverLowerOne) {
  Scene scene;
  scene.camera->background = kGreen;
  scene.camera->depth = GetParam().greenDepth;
  GameObject& second = scene.engine.world().create("Second Camera");
  auto& blue = second.add<Camera>();
  blue.background = kBlue;
  blue.depth = GetParam().blueDepth;
  scene.draw();
  EXPECT_TRUE(near(scene.at(600, 400), GetParam().seen)) << describe(scene.at(600, 400));
  EXPECT_EQ(scene.backend.renderer().stats().cameras, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraDepth,
                         ::testing::Values(DepthCase{"SecondHigher", 0, 1, kBlue},
                                           DepthCase{"FirstHigher", 2, 1, kGreen},
                                           DepthCase{"EqualKeepsCreationOrder", 0, 0, kBlue},
                                           DepthCase{"NegativeDepthBelow", 0, -1, kGreen}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RendererTest, EveryCameraDrawsTheWorldFromItsOwnPositionAndSize) {
  scene.sprite("art/red.svg", {0, 0, 0});
  // An overlay camera that does not clear, three units to the right and zoomed in twice.
  GameObject& second = object("Overlay Camera", {3, 0, 0});
  auto& overlay = second.add<Camera>();
  overlay.clear = false;
  overlay.depth = 1;
  overlay.orthographicSize = 2;  // 200 px per unit
  scene.draw();
  expectColour(scene, {{600, 400}, {645, 355}}, kRed);  // main camera: 100 px square at the centre
  // Overlay: world x 0 is 3 units left of its centre, at 600 - 600; a 200 px square.
  expectColour(scene, {{5, 400}, {95, 305}}, kRed);
  expectColour(scene, {{110, 400}, {5, 290}}, kSky);
}

// A camera that clears paints its background over all that the cameras below it drew, so those
// are not drawn at all; a camera above that does not clear still draws over it, bars or none.
TEST_F(RendererTest, CamerasUnderOneThatClearsAreNotDrawn) {
  scene.sprite("art/red.svg", {0, 0, 0});
  auto& station = object("Station Camera", {30, 0, 0}).add<Camera>();
  station.background = kBlue;
  station.depth = 1;
  auto& overlay = object("Overlay Camera", {3, 0, 0}).add<Camera>();
  overlay.clear = false;
  overlay.depth = 2;
  overlay.orthographicSize = 2;
  scene.draw();
  expectColour(scene, {{600, 400}, {645, 355}, {300, 600}}, kBlue);  // the main camera's square is gone
  expectColour(scene, {{5, 400}, {95, 305}}, kRed);                  // the overlay's stays
  const RenderStats& stats = scene.backend.renderer().stats();
  EXPECT_EQ(stats.cameras, 3);
  EXPECT_EQ(stats.coveredCameras, 1);
  EXPECT_EQ(stats.sprites, 1);  // through the overlay alone
  // A 500 x 700 output: the canvas is 500 x 333.3 px from row 183, at 0.417 px per logical pixel.
  scene.backend.renderer().draw(scene.engine, Letterbox::fit(scene.engine.screen(), 500, 700));
  expectColour(scene, {{250, 350}, {400, 450}}, kBlue);
  expectColour(scene, {{20, 335}}, kRed);
  expectColour(scene, {{250, 182}, {250, 516}, {250, 600}}, Renderer::kBarColour);
}

// ---- changes between frames ---------------------------------------------------------------

// A red sprite (inside a holder object) over a green one, seen by two cameras. What the renderer
// keeps of the scene between frames must follow it: whatever changes between two frames, by a
// setter or a plain field, on the sprite, its object or a parent, shows in the second one,
// through every camera.
struct ChangeCase {
  std::string name;
  std::function<void(Scene&, SpriteRenderer& red, GameObject& holder)> change;
  Color seen;
};

class ChangeBetweenFrames : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeBetweenFrames, ShowsInTheNextFrameThroughEveryCamera) {
  Scene scene;
  writeTestPictures(scene.folder);
  GameObject& holder = objectAt(scene, "Holder");
  SpriteRenderer& red = spriteOn(objectAt(scene, "Red", {}, &holder), "art/red.svg");
  SpriteRenderer& green = spriteOn(objectAt(scene, "Green"), "art/white.svg");
  green.color = kGreen;
  green.sortingOrder = -1;
  // An overlay camera three units to the right, twice as close, drawing over the left of the screen.
  auto& overlay = objectAt(scene, "Overlay Camera", {3, 0, 0}).add<Camera>();
  overlay.clear = false;
  overlay.depth = 1;
  overlay.orthographicSize = 2;
  // Both pixels look at world (0.25, 0): through the main camera, and through the overlay.
  const std::vector<Pixel> pixels{{625, 400}, {50, 400}};
  scene.draw();
  expectColour(scene, pixels, kRed);
  GetParam().change(scene, red, holder);
  scene.draw();
  expectColour(scene, pixels, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeBetweenFrames,
    ::testing::Values(
        ChangeCase{"Nothing", [](Scene&, SpriteRenderer&, GameObject&) {}, kRed},
        ChangeCase{"Moved",
                   [](Scene&, SpriteRenderer& r, GameObject&) {
                     r.gameObject().setLocalPosition({0, 10, 0});
                   },
                   kGreen},
        ChangeCase{"ParentMoved",
                   [](Scene&, SpriteRenderer&, GameObject& h) {
                     h.setLocalPosition({0, 10, 0});
                   },
                   kGreen},
        ChangeCase{"ShrunkByScale",
                   [](Scene&, SpriteRenderer& r, GameObject&) {
                     r.gameObject().setLocalScale({0.2f, 0.2f, 1});
                   },
                   kGreen},
        ChangeCase{"ParentShrunk",
                   [](Scene&, SpriteRenderer&, GameObject& h) {
                     h.setLocalScale({0.2f, 0.2f, 1});
                   },
                   kGreen},
        ChangeCase{"SpriteSizeChanged",
                   [](Scene&, SpriteRenderer& r, GameObject&) {
                     r.sprite.size = {0.2f, 0.2f};
                   },
                   kGreen},
        ChangeCase{"Deactivated",
                   [](Scene&, SpriteRenderer& r, GameObject&) { r.gameObject().setActive(false); }, kGreen},
        ChangeCase{"ParentDeactivated", [](Scene&, SpriteRenderer&, GameObject& h) { h.setActive(false); },
                   kGreen},
        ChangeCase{"RendererDisabled", [](Scene&, SpriteRenderer& r, GameObject&) { r.setEnabled(false); },
                   kGreen},
        ChangeCase{"PictureChanged",
                   [](Scene&, SpriteRenderer& r, GameObject&) { r.sprite.picture = "art/blue.svg"; }, kBlue},
        ChangeCase{"PictureCleared", [](Scene&, SpriteRenderer& r, GameObject&) { r.sprite.picture.clear(); },
                   kGreen},
        ChangeCase{"Tinted",
                   [](Scene&, SpriteRenderer& r, GameObject&) {
                     r.color = {0, 0, 1, 1};
                   },
                   Color{0, 0, 0, 1}},
        ChangeCase{"SortedBelow", [](Scene&, SpriteRenderer& r, GameObject&) { r.sortingOrder = -2; },
                   kGreen},
        ChangeCase{"FurtherBehindAtTheSameOrder",
                   [](Scene&, SpriteRenderer& r, GameObject&) {
                     r.sortingOrder = -1;
                     r.gameObject().setLocalPosition({0, 0, 5});
                   },
                   kGreen},
        ChangeCase{"RendererDestroyed",
                   [](Scene& s, SpriteRenderer& r, GameObject&) {
                     s.engine.world().destroy(r);
                     s.engine.world().flushDestroyed();
                   },
                   kGreen},
        ChangeCase{"ParentDestroyed",
                   [](Scene& s, SpriteRenderer&, GameObject& h) {
                     s.engine.world().destroy(h);
                     s.engine.world().flushDestroyed();
                   },
                   kGreen},
        ChangeCase{"SpriteAddedOnTop",
                   [](Scene& s, SpriteRenderer&, GameObject&) {
                     SpriteRenderer& blue = spriteOn(objectAt(s, "Blue"), "art/blue.svg");
                     blue.sortingOrder = 1;
                   },
                   kBlue}),
    [](const auto& info) { return info.param.name; });

// The renderer keeps where each sprite is and whether it shows, told of changes by the world: the
// ways a change could come without it hearing.
INSTANTIATE_TEST_SUITE_P(
    KeptBetweenFrames, ChangeBetweenFrames,
    ::testing::Values(ChangeCase{"SpriteAddedToTheParent",
                                 [](Scene&, SpriteRenderer&, GameObject& h) {
                                   SpriteRenderer& blue = spriteOn(h, "art/blue.svg");
                                   blue.sortingOrder = 1;
                                 },
                                 kBlue},
                      ChangeCase{"SlicedToASmallerSize",
                                 [](Scene&, SpriteRenderer& r, GameObject&) {
                                   r.drawMode = DrawMode::Sliced;
                                   r.size = {0.2f, 0.2f};
                                 },
                                 kGreen},
                      ChangeCase{"MovedToAnotherParent",
                                 [](Scene& s, SpriteRenderer& r, GameObject&) {
                                   r.gameObject().setParent(&objectAt(s, "Away", {0, 10, 0}), false);
                                 },
                                 kGreen},
                      // The parent's transform is worked out again in between, its child's is not.
                      ChangeCase{"ParentMovedTwiceWithALookInBetween",
                                 [](Scene&, SpriteRenderer&, GameObject& h) {
                                   h.setLocalPosition({0, 5, 0});
                                   (void)h.position();
                                   h.setLocalPosition({0, 10, 0});
                                 },
                                 kGreen},
                      ChangeCase{"MovedWhileDisabledThenEnabled",
                                 [](Scene& s, SpriteRenderer& r, GameObject&) {
                                   r.setEnabled(false);
                                   s.draw();
                                   r.gameObject().setLocalPosition({0, 10, 0});
                                   r.setEnabled(true);
                                 },
                                 kGreen},
                      ChangeCase{"MovedWhileInactiveThenActivated",
                                 [](Scene& s, SpriteRenderer&, GameObject& h) {
                                   h.setActive(false);
                                   s.draw();
                                   h.setLocalPosition({0, 10, 0});
                                   h.setActive(true);
                                 },
                                 kGreen},
                      // More changes after the move than the world's record of them holds.
                      ChangeCase{"MovedThenThousandsOfOtherChanges",
                                 [](Scene& s, SpriteRenderer& r, GameObject&) {
                                   r.gameObject().setLocalPosition({0, 10, 0});
                                   GameObject& busy = objectAt(s, "Busy");
                                   for (int i = 0; i < 10000; ++i) {
                                     busy.setLocalPosition({static_cast<float>(i), 0, 0});
                                     (void)busy.position();
                                   }
                                 },
                                 kGreen}),
    [](const auto& info) { return info.param.name; });

TEST_F(RendererTest, DisabledOrInactiveCamerasDrawNothing) {
  GameObject& off = object("Off Camera");
  auto& offCamera = off.add<Camera>();
  offCamera.background = kRed;
  offCamera.depth = 5;
  offCamera.setEnabled(false);
  GameObject& gone = object("Inactive Camera");
  auto& goneCamera = gone.add<Camera>();
  goneCamera.background = kBlue;
  goneCamera.depth = 6;
  gone.setActive(false);
  scene.draw();
  expectColour(scene, {{600, 400}}, kSky);
  EXPECT_EQ(scene.backend.renderer().stats().cameras, 1);
}

TEST_F(RendererTest, MainCameraIsTheActiveCameraTaggedMainCamera) {
  GameObject& station = object("Station Camera", {26, 0, 0});
  Camera& stationCamera = station.add<Camera>();
  EXPECT_EQ(scene.engine.mainCamera(), scene.camera);
  // Handing the role over: the customer-area camera loses its tag, the station's gets it.
  scene.camera->gameObject().setTag("Untagged");
  station.setTag("MainCamera");
  EXPECT_EQ(scene.engine.mainCamera(), &stationCamera);
  station.setActive(false);
  EXPECT_EQ(scene.engine.mainCamera(), nullptr);
}

TEST_F(RendererTest, NoCameraLeavesTheWarmBarColourAndDoesNotCrash) {
  scene.camera->gameObject().setActive(false);
  scene.sprite("art/red.svg", {0, 0, 0});
  scene.draw();
  EXPECT_TRUE(near(scene.at(600, 400), Renderer::kBarColour)) << describe(scene.at(600, 400));
}

TEST_F(RendererTest, ALetterboxedCanvasEndsCleanlyAtTheBarsWithoutAPaleSeam) {
  // A 500 x 700 output: the canvas is 500 x 333.3 px from row 183; the bars start at row 516.
  scene.sprite("art/red.svg", {0, 0, 0}, {20, 20});
  scene.backend.renderer().draw(scene.engine, Letterbox::fit(scene.engine.screen(), 500, 700));
  expectColour(scene, {{250, 184}, {250, 515}, {2, 400}, {497, 400}}, kRed);
  expectColour(scene, {{250, 182}, {250, 516}, {250, 600}}, Renderer::kBarColour);
  expectColour(scene, {{520, 400}}, Renderer::kBarColour);  // the rest of the surface is outside the output
}

// ---- drawn size and modes -------------------------------------------------------------------

class SlicedHeight : public ::testing::TestWithParam<float> {};

TEST_P(SlicedHeight, KeepsTheTopAndBottomBandsWhileTheMiddleGrows) {
  Scene scene;
  scene.folder.write("art/banded.svg", bandedSvg());
  SpriteRenderer& layer = scene.sprite("art/banded.svg", {0, 0, 0});
  layer.sprite.sliceTop = 0.2f;
  layer.sprite.sliceBottom = 0.2f;
  layer.drawMode = DrawMode::Sliced;
  float height = GetParam();
  layer.setDrawnSize({1, height});
  scene.draw();
  int top = 400 - static_cast<int>(height * 50), bottom = 400 + static_cast<int>(height * 50);
  // The bands stay 20 px (0.2 units) thick at every height; only the green middle stretches.
  expectColour(scene, {{600, top + 10}}, kRed);
  expectColour(scene, {{600, top + 50}, {600, 400}, {600, bottom - 50}}, kGreen);
  expectColour(scene, {{600, bottom - 10}}, kBlue);
  expectColour(scene, {{600, top - 5}, {600, bottom + 5}}, kSky);
}

INSTANTIATE_TEST_SUITE_P(Heights, SlicedHeight, ::testing::Values(1.0f, 2.0f, 3.0f, 5.5f));

TEST_F(RendererTest, ACreamLayerGrowsInHeightFromFrameToFrame) {
  SpriteRenderer& layer = scene.sprite("art/banded.svg", {0, 0, 0});
  layer.sprite.sliceTop = layer.sprite.sliceBottom = 0.2f;
  layer.drawMode = DrawMode::Sliced;
  layer.setDrawnSize({1, 1});
  scene.draw();
  expectColour(scene, {{600, 340}}, kSky);
  layer.setDrawnSize({1, 3});
  scene.draw();
  expectColour(scene, {{600, 260}}, kRed);
  expectColour(scene, {{600, 340}}, kGreen);  // a stretched picture would still be red here
}

TEST_F(RendererTest, SimpleModeIgnoresTheDrawnSize) {
  SpriteRenderer& r = scene.sprite("art/red.svg", {0, 0, 0});
  r.setDrawnSize({4, 4});
  scene.draw();
  expectColour(scene, {{600, 400}}, kRed);
  expectColour(scene, {{680, 400}}, kSky);
}

TEST_F(RendererTest, TiledModeRepeatsThePictureAndCutsTheLastTile) {
  SpriteRenderer& r = scene.sprite("art/red_blue.svg", {0, 0, 0});
  r.drawMode = DrawMode::Tiled;
  r.setDrawnSize({2.5f, 1});  // x from 475 to 725: tiles at 475, 575 and a half tile at 675
  scene.draw();
  expectColour(scene, {{490, 400}, {590, 400}, {690, 400}, {720, 420}}, kRed);
  expectColour(scene, {{540, 400}, {640, 400}}, kBlue);
  expectColour(scene, {{730, 400}, {470, 400}}, kSky);
}

// ---- pictures: SVG, PNG, missing -----------------------------------------------------------

TEST_F(RendererTest, SvgIsRasterisedAtTheDrawnSizeSoEdgesStaySharp) {
  // Natural size 10 x 10; drawn 400 px wide. Scaled up from 10 px, the red/blue edge would
  // smear over tens of pixels.
  scene.folder.write(
      "art/tiny.svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
      "<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#ff0000\"/>"
      "<rect x=\"5\" y=\"0\" width=\"5\" height=\"10\" fill=\"#0000ff\"/></svg>");
  SpriteRenderer& r = scene.sprite("art/tiny.svg", {0, 0, 0}, {4, 4});
  scene.draw();
  int first = scene.backend.renderer().pictures().rasterisations();
  expectColour(scene, {{596, 400}, {410, 400}}, kRed);
  expectColour(scene, {{604, 400}, {790, 400}}, kBlue);
  scene.draw();
  EXPECT_EQ(scene.backend.renderer().pictures().rasterisations(), first);  // same size: reused
  r.gameObject().setLocalScale({0.25f, 0.25f, 1});
  scene.draw();
  EXPECT_EQ(scene.backend.renderer().pictures().rasterisations(), first + 1);  // much smaller: again
}

TEST_F(RendererTest, AnSvgClaimingAHugeSizeIsRasterisedOnlyAtTheSizeItIsDrawn) {
  // Rasterised at its own size first, this picture would want a surface of over 14 GB.
  scene.folder.write("art/huge.svg", solidSvg("#ff0000", 60000, 60000));
  scene.sprite("art/huge.svg", {0, 0, 0});
  scene.draw();
  expectColour(scene, {{600, 400}, {555, 355}}, kRed);
  EXPECT_EQ(scene.backend.renderer().pictures().naturalSize("art/huge.svg"), (Vec2{60000, 60000}));
}

TEST_F(RendererTest, AVeryTallPictureGetsARasterNoTallerThanATextureMayBe) {
  scene.folder.write("art/pole.svg", solidSvg("#0000ff", 10, 4000));
  PictureCache& pictures = scene.backend.renderer().pictures();
  for (Vec2 drawn : {Vec2{5, 2000}, Vec2{1, 400}, Vec2{50, 20000}}) {
    PictureTexture t = pictures.get("art/pole.svg", drawn);
    ASSERT_NE(t.texture, nullptr);
    EXPECT_GE(static_cast<float>(t.height), std::min(drawn.y, 4096.0f)) << drawn.y;
    EXPECT_LE(t.height, 4096) << drawn.y;
    EXPECT_GE(t.width, 1);
  }
}

// The size the file declares first is the one the raster keeps to: a later <svg> element of
// another size (found by fuzzing, 20000002 wide) once asked for a raster 30 million pixels wide;
// here 2000 wide, which took 3000 by 48.
TEST_F(RendererTest, ASecondSvgElementOfAnotherSizeCannotWidenTheRaster) {
  scene.folder.write("art/two_sizes.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"32\">"
                     "<svg width=\"2000\"><rect width=\"9\" height=\"9\"/></svg></svg>");
  PictureTexture t = scene.backend.renderer().pictures().get("art/two_sizes.svg", {30, 48});
  EXPECT_LE(t.width, 31);
  EXPECT_LE(t.height, 48);
}

TEST_F(RendererTest, PngPicturesDrawWithTheirTint) {
  writePng(scene.folder, "art/white.png", 255, 255, 255);
  writePng(scene.folder, "art/green.png", 0, 255, 0);
  scene.sprite("art/white.png", {-1, 0, 0}).color = kRed;
  scene.sprite("art/green.png", {1, 0, 0});
  scene.draw();
  expectColour(scene, {{500, 400}, {460, 440}}, kRed);
  expectColour(scene, {{700, 400}, {740, 360}}, kGreen);
  EXPECT_EQ(scene.backend.renderer().pictures().naturalSize("art/green.png"), (Vec2{8, 8}));
}

struct BadPictureCase {
  std::string name;
  std::string contents;
};

class BadPicture : public ::testing::TestWithParam<BadPictureCase> {};

TEST_P(BadPicture, WarnsOnceAndDrawsAVisiblePlaceholderInItsPlace) {
  Scene scene;
  auto warnings = std::make_shared<std::vector<std::string>>();
  scene.engine.log().addSink([warnings](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) warnings->emplace_back(line);
  });
  const std::string picture = "art/" + GetParam().name + ".png";
  if (!GetParam().contents.empty()) scene.folder.write(picture, GetParam().contents);
  scene.sprite(picture, {-1, 0, 0}, {2, 2});
  scene.sprite(picture, {2, 0, 0});
  for (int frame = 0; frame < 3; ++frame) scene.draw();
  ASSERT_EQ(warnings->size(), 1u);
  EXPECT_NE(warnings->front().find(picture), std::string::npos) << warnings->front();
  // The stand-in is a light grey box with a dark outline, where the sprite would be.
  Color box{217 / 255.0f, 212 / 255.0f, 206 / 255.0f, 1};
  expectColour(scene, {{440, 440}, {560, 360}, {770, 430}}, box);
  expectColour(scene, {{700, 400}, {900, 400}}, kSky);
  EXPECT_EQ(scene.backend.renderer().stats().sprites, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPicture,
                         ::testing::Values(BadPictureCase{"missing", ""},
                                           BadPictureCase{"garbage", "this is not a picture at all"},
                                           BadPictureCase{"cut_off", "\x89PNG\r\n\x1a\n"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RendererTest, SpritesOfOnePictureInARowGoOutTogetherAndThePaintersOrderStays) {
  scene.folder.write("art/red.svg", solidSvg("#ff0000"));
  scene.folder.write("art/blue.svg", solidSvg("#0000ff"));
  // In drawing order: red, red, blue over both, red over the blue.
  scene.sprite("art/red.svg", {-1, 0, 0}, {2, 2}).sortingOrder = 0;
  scene.sprite("art/red.svg", {1, 0, 0}, {2, 2}).sortingOrder = 1;
  scene.sprite("art/blue.svg", {0, 0, 0}, {2, 2}).sortingOrder = 2;
  scene.sprite("art/red.svg", {0.5f, 0, 0}, {1, 1}).sortingOrder = 3;
  scene.draw();
  EXPECT_EQ(scene.backend.renderer().stats().sprites, 4);
  EXPECT_EQ(scene.backend.renderer().stats().geometryCalls, 3);
  expectColour(scene, {{420, 400}, {780, 400}}, kRed);  // the outer parts of the first two
  expectColour(scene, {{560, 400}}, kBlue);             // blue over their middle
  expectColour(scene, {{650, 400}}, kRed);              // the last red over the blue
}

// The cache remembers which entry a sprite's name string found; a name edited in place (same
// characters' storage, other picture) must still find its own picture.
TEST_F(RendererTest, APictureNameEditedInPlaceDrawsTheNewPicture) {
  scene.folder.write("art/blu.svg", solidSvg("#0000ff"));
  SpriteRenderer& r = scene.sprite("art/red.svg", {0, 0, 0}, {2, 2});
  scene.draw();
  expectColour(scene, {{600, 400}}, kRed);
  const char* storage = r.sprite.picture.data();
  r.sprite.picture.replace(4, 3, "blu");
  ASSERT_EQ(r.sprite.picture.data(), storage);
  scene.draw();
  expectColour(scene, {{600, 400}}, kBlue);
  r.sprite.picture.replace(4, 3, "red");
  scene.draw();
  expectColour(scene, {{600, 400}}, kRed);
}

TEST_F(RendererTest, SpriteWithoutPictureDrawsNothing) {
  scene.sprite("", {0, 0, 0});
  scene.draw();
  expectColour(scene, {{600, 400}}, kSky);
}

// ---- canvases ------------------------------------------------------------------------------

class CanvasTest : public RendererTest {
 protected:
  GameObject& canvasObject = scene.canvas();
  // Canvas pixel (x, y) is screen pixel (600 + x, 400 - y).
  Image& image(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = scene.engine.world().create(name, parent ? parent : &canvasObject);
    o.setLocalPosition({at.x, at.y, 0});
    auto& i = o.add<Image>();
    i.size = size;
    return i;
  }
  Text& label(const std::string& words, Vec2 at, float fontSize = 60) {
    GameObject& o = scene.engine.world().create("Label", &canvasObject);
    o.setLocalPosition({at.x, at.y, 0});
    auto& t = o.add<Text>();
    t.text = words;
    t.fontSize = fontSize;
    t.size = {600, 100};
    t.color = {0, 0, 0, 1};
    return t;
  }
  // Pixels in a rectangle of the screen that are much darker than the sky.
  int darkPixels(int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (scene.at(x, y).b < 0.5f) ++n;
    return n;
  }
};

TEST_F(CanvasTest, ImagesDrawInTheirRectangleWithTheirTint) {
  image("Flat", {100, 50}, {200, 100}).color = kGreen;
  Image& picture = image("Picture", {-200, -100}, {100, 100});
  picture.sprite.picture = "art/white.svg";
  picture.color = kRed;
  Color stored{3, -2, 0, 1};
  picture.color = stored;  // unclamped, like the world's sprites
  scene.draw();
  expectColour(scene, {{700, 350}, {795, 305}, {605, 395}}, kGreen);
  expectColour(scene, {{805, 350}, {700, 295}}, kSky);
  expectColour(scene, {{400, 500}, {360, 460}}, kRed);
  EXPECT_EQ(picture.color, stored);
}

TEST_F(CanvasTest, ASlicedPanelKeepsItsBordersAtTheirDrawnPixelSize) {
  // A sprite left at its default unit size takes the picture's own 100 x 100 as its basis.
  Image& panel = image("Panel", {0, 0}, {100, 400});
  panel.sprite.picture = "art/banded.svg";
  panel.sprite.sliceTop = panel.sprite.sliceBottom = 0.2f;
  panel.drawMode = DrawMode::Sliced;
  scene.draw();  // the panel runs from row 200 to 600
  expectColour(scene, {{600, 210}}, kRed);
  expectColour(scene, {{600, 250}, {600, 400}, {600, 550}}, kGreen);
  expectColour(scene, {{600, 590}}, kBlue);
}

TEST_F(CanvasTest, AnImageThatPreservesAspectFitsItsPictureInsideItsRectangle) {
  scene.folder.write("art/wide.svg", solidSvg("#ff0000", 200, 100));
  Image& wide = image("Wide", {0, 0}, {200, 200});
  wide.sprite.picture = "art/wide.svg";
  wide.preserveAspect = true;
  scene.draw();  // 200 x 100 in the middle of the 200 x 200 rectangle
  expectColour(scene, {{600, 400}, {510, 360}, {690, 440}}, kRed);
  expectColour(scene, {{600, 340}, {600, 460}}, kSky);
}

// A background far wider than the screen (red left third, green middle, blue right third) is
// rasterised only where it shows; moved so its blue end shows, it is drawn whole and right.
TEST_F(CanvasTest, AWideBackgroundIsRasterisedWhereItShowsAndWholeOnceMoreShows) {
  scene.folder.write(
      "art/wide.svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3600\" height=\"800\" viewBox=\"0 0 3600 800\">"
      "<rect width=\"1200\" height=\"800\" fill=\"#ff0000\"/>"
      "<rect x=\"1200\" width=\"1200\" height=\"800\" fill=\"#00ff00\"/>"
      "<rect x=\"2400\" width=\"1200\" height=\"800\" fill=\"#0000ff\"/></svg>");
  Image& wide = image("Wide", {0, 0}, {3600, 800});
  wide.sprite.picture = "art/wide.svg";
  PictureCache& pictures = scene.backend.renderer().pictures();
  scene.draw();
  expectColour(scene, {{1, 400}, {600, 400}, {1198, 400}}, kGreen);
  PictureTexture shown = pictures.get("art/wide.svg", {3600, 800}, {{0.34f, 0}, {0.66f, 1}});
  EXPECT_LT(shown.width, 1300);  // the middle third and a margin, not 3600
  EXPECT_FALSE(shown.window.whole());
  int rasters = pictures.rasterisations();
  scene.draw();
  EXPECT_EQ(pictures.rasterisations(), rasters);      // the same part shows: reused
  wide.gameObject().setLocalPosition({-1000, 0, 0});  // green up to screen x 200, then blue
  scene.draw();
  expectColour(scene, {{10, 400}, {190, 400}}, kGreen);
  expectColour(scene, {{210, 400}, {1190, 400}}, kBlue);
  EXPECT_EQ(pictures.rasterisations(), rasters + 1);
  EXPECT_TRUE(pictures.get("art/wide.svg", {3600, 800}, {{0.34f, 0}, {0.66f, 1}}).window.whole());
}

TEST_F(CanvasTest, CanvasesDrawOverTheWorldAndLaterSiblingsOverEarlierOnes) {
  scene.sprite("art/blue.svg", {0, 0, -5}, {4, 4}).sortingOrder = 100;
  image("Under", {0, 0}, {200, 200}).color = kRed;
  image("Over", {50, 0}, {100, 100}).color = kGreen;
  scene.draw();
  expectColour(scene, {{560, 400}}, kRed);
  expectColour(scene, {{650, 400}}, kGreen);
  expectColour(scene, {{750, 400}}, kBlue);
}

TEST_F(CanvasTest, HigherSortingOrderCanvasDrawsOnTop) {
  GameObject& top = scene.canvas();
  top.get<Canvas>()->sortingOrder = 1;
  image("On top", {0, 0}, {100, 100}, &top).color = kGreen;
  canvasObject.get<Canvas>()->sortingOrder = 0;
  image("Below", {0, 0}, {100, 100}).color = kRed;  // later in the hierarchy, lower canvas
  scene.draw();
  expectColour(scene, {{600, 400}}, kGreen);
}

// A canvas inside another canvas's hierarchy is drawn as a canvas of its own, in its own sorting
// order, and not again as part of the outer one; while it has a canvas at all (even a disabled
// one) the outer walk leaves it alone. Its blue image overlaps the outer red one at the centre and
// has the pixel at (800, 400) to itself.
struct NestedCase {
  std::string name;
  std::function<void(GameObject& inner, Canvas& canvas)> change;
  Color overlap, own;
};

class NestedCanvas : public CanvasTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedCanvas, DrawsOnceInItsOwnOrder) {
  image("Outer", {0, 0}, {100, 100}).color = kRed;
  GameObject& inner = scene.engine.world().create("Inner", &canvasObject);
  Canvas& canvas = inner.add<Canvas>();
  canvas.camera = scene.camera;
  canvas.sortingOrder = -1;
  image("Inner Image", {100, 0}, {300, 100}, &inner).color = kBlue;
  GetParam().change(inner, canvas);
  scene.draw();
  expectColour(scene, {{600, 400}}, GetParam().overlap);
  expectColour(scene, {{800, 400}}, GetParam().own);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NestedCanvas,
    ::testing::Values(
        NestedCase{"BelowTheOuter", [](GameObject&, Canvas&) {}, kRed, kBlue},
        NestedCase{"AboveTheOuter", [](GameObject&, Canvas& c) { c.sortingOrder = 1; }, kBlue, kBlue},
        NestedCase{"Disabled", [](GameObject&, Canvas& c) { c.setEnabled(false); }, kRed, kSky},
        NestedCase{"Inactive", [](GameObject& o, Canvas&) { o.setActive(false); }, kRed, kSky},
        // A canvas about to be destroyed is no longer one: its images are the outer's.
        NestedCase{"CanvasBeingDestroyed", [](GameObject&, Canvas& c) { c.destroy(); }, kBlue, kBlue}),
    [](const auto& info) { return info.param.name; });

// A red picture (inside a holder with a button) over a green square, with a blue image on an
// inactive object and another disabled, both over the red. What the canvas pass keeps of a screen
// between frames must follow it: whatever changes between two frames, by a setter or a plain
// field, on the image, its object, a parent, the camera or the screen, shows in the second one.
// The pixel looked at is canvas (48, 0): inside the red square's 50 px half width, not once
// pressed (scaled by 0.92).
struct CanvasScene {
  Scene& scene;
  GameObject& canvas;
  Image& red;
  GameObject& holder;
  Image& hidden;       // blue, on an inactive object
  Image& disabled;     // blue, switched off
  GameObject& busy;    // a world object far from the canvas
  GameObject& beside;  // a blue image beside the canvas, in no canvas

  GameObject& object(const std::string& name, GameObject* parent, Vec3 at = {}) {
    GameObject& o = scene.engine.world().create(name, parent);
    o.setLocalPosition(at);
    return o;
  }
  void blueOn(GameObject& o) {
    auto& i = o.add<Image>();
    i.size = {100, 100};
    i.sprite.picture = "art/blue.svg";
  }
};

struct CanvasChange {
  std::string name;
  std::function<void(CanvasScene&)> change;
  Color seen;
};

class CanvasChangeBetweenFrames : public CanvasTest, public ::testing::WithParamInterface<CanvasChange> {};

TEST_P(CanvasChangeBetweenFrames, ShowsInTheNextFrame) {
  image("Green", {0, 0}, {200, 200}).color = kGreen;
  GameObject& holder = scene.engine.world().create("Holder", &canvasObject);
  holder.add<Button>();
  Image& red = image("Red", {0, 0}, {100, 100}, &holder);
  red.sprite.picture = "art/red.svg";
  Image& hidden = image("Hidden", {0, 0}, {100, 100});
  hidden.sprite.picture = "art/blue.svg";
  hidden.gameObject().setActive(false);
  Image& disabled = image("Disabled", {0, 0}, {100, 100});
  disabled.sprite.picture = "art/blue.svg";
  disabled.setEnabled(false);
  GameObject& busy = object("Busy", {50, 0, 0});
  GameObject& beside = object("Beside", {50, 0, 0});
  beside.add<Image>().sprite.picture = "art/blue.svg";
  CanvasScene screen{scene, canvasObject, red, holder, hidden, disabled, busy, beside};
  const std::vector<Pixel> pixel{{648, 400}};
  scene.draw();
  expectColour(scene, pixel, kRed);
  GetParam().change(screen);
  scene.draw();
  expectColour(scene, pixel, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasChangeBetweenFrames,
    ::testing::Values(
        CanvasChange{"Nothing", [](CanvasScene&) {}, kRed},
        CanvasChange{"Moved",
                     [](CanvasScene& s) {
                       s.red.gameObject().setLocalPosition({300, 0, 0});
                     },
                     kGreen},
        CanvasChange{"HolderMoved",
                     [](CanvasScene& s) {
                       s.holder.setLocalPosition({0, 300, 0});
                     },
                     kGreen},
        CanvasChange{"ShrunkByScale",
                     [](CanvasScene& s) {
                       s.red.gameObject().setLocalScale({0.5f, 0.5f, 1});
                     },
                     kGreen},
        CanvasChange{"CanvasMoved",
                     [](CanvasScene& s) {
                       s.canvas.setLocalPosition({5, 0, -1});
                     },
                     kSky},
        CanvasChange{"CameraMoved",
                     [](CanvasScene& s) {
                       s.scene.camera->gameObject().setLocalPosition({5, 0, 0});
                     },
                     kSky},
        CanvasChange{"SizeChanged",
                     [](CanvasScene& s) {
                       s.red.size = {50, 50};
                     },
                     kGreen},
        CanvasChange{"PictureChanged", [](CanvasScene& s) { s.red.sprite.picture = "art/blue.svg"; }, kBlue},
        CanvasChange{"PictureCleared", [](CanvasScene& s) { s.red.sprite.picture.clear(); },
                     Color{1, 1, 1, 1}},
        CanvasChange{"MadeTransparent", [](CanvasScene& s) { s.red.color.a = 0; }, kGreen},
        CanvasChange{"ButtonPressed", [](CanvasScene& s) { s.holder.get<Button>()->pressAmount = 1; },
                     kGreen},
        CanvasChange{"Disabled", [](CanvasScene& s) { s.red.setEnabled(false); }, kGreen},
        CanvasChange{"Deactivated", [](CanvasScene& s) { s.red.gameObject().setActive(false); }, kGreen},
        CanvasChange{"HolderDeactivated", [](CanvasScene& s) { s.holder.setActive(false); }, kGreen},
        CanvasChange{"HiddenActivated", [](CanvasScene& s) { s.hidden.gameObject().setActive(true); }, kBlue},
        CanvasChange{"DisabledEnabled", [](CanvasScene& s) { s.disabled.setEnabled(true); }, kBlue},
        CanvasChange{"ImageDestroyed",
                     [](CanvasScene& s) {
                       s.scene.engine.world().destroy(s.red);
                       s.scene.engine.world().flushDestroyed();
                     },
                     kGreen},
        // Marked for destruction at the end of the frame: no longer drawn.
        CanvasChange{"ImageBeingDestroyed", [](CanvasScene& s) { s.scene.engine.world().destroy(s.red); },
                     kGreen},
        CanvasChange{"HolderDestroyed",
                     [](CanvasScene& s) {
                       s.scene.engine.world().destroy(s.holder);
                       s.scene.engine.world().flushDestroyed();
                     },
                     kGreen},
        CanvasChange{"ImageAddedOnTop", [](CanvasScene& s) { s.blueOn(s.object("Blue", &s.canvas)); }, kBlue},
        CanvasChange{"ImageAddedToTheSameObject", [](CanvasScene& s) { s.blueOn(s.red.gameObject()); },
                     kBlue},
        CanvasChange{"MovedToAnotherParent",
                     [](CanvasScene& s) {
                       s.red.gameObject().setParent(&s.object("Away", &s.canvas, {0, 300, 0}), false);
                     },
                     kGreen},
        // An object that no canvas walked, and whose moves no one was told of, joins this one.
        CanvasChange{"BroughtInFromOutside",
                     [](CanvasScene& s) {
                       s.beside.setParent(&s.canvas, false);
                       s.beside.setLocalPosition({0, 0, 0});
                     },
                     kBlue},
        // Reordered: the green square moves under the holder, after the red, and so over it.
        CanvasChange{"OtherPutOnTop", [](CanvasScene& s) { s.canvas.child(0)->setParent(&s.holder, false); },
                     kGreen},
        CanvasChange{"BecameACanvasBelow",
                     [](CanvasScene& s) {
                       auto& own = s.holder.add<Canvas>();
                       own.camera = s.scene.camera;
                       own.sortingOrder = -1;
                     },
                     kGreen},
        // The holder's transform is worked out again in between, its child's is not.
        CanvasChange{"HolderMovedTwiceWithALookInBetween",
                     [](CanvasScene& s) {
                       s.holder.setLocalPosition({0, 5, 0});
                       (void)s.holder.position();
                       s.holder.setLocalPosition({0, 300, 0});
                     },
                     kGreen},
        CanvasChange{"MovedWhileDisabledThenEnabled",
                     [](CanvasScene& s) {
                       s.red.setEnabled(false);
                       s.scene.draw();
                       s.red.gameObject().setLocalPosition({300, 0, 0});
                       s.red.setEnabled(true);
                     },
                     kGreen},
        CanvasChange{"MovedWhileInactiveThenActivated",
                     [](CanvasScene& s) {
                       s.holder.setActive(false);
                       s.scene.draw();
                       s.red.gameObject().setLocalPosition({300, 0, 0});
                       s.holder.setActive(true);
                     },
                     kGreen},
        // More changes after the move than the world's record of them holds.
        CanvasChange{"MovedThenThousandsOfOtherChanges",
                     [](CanvasScene& s) {
                       s.red.gameObject().setLocalPosition({300, 0, 0});
                       for (int i = 0; i < 10000; ++i) {
                         s.busy.setLocalPosition({static_cast<float>(i), 0, 0});
                         (void)s.busy.position();
                       }
                     },
                     kGreen}),
    [](const auto& info) { return info.param.name; });

// The output changes size (a window resized): the same screen, kept, lands where the new
// letterbox puts it. 500 x 700: the canvas is 500 x 333.3 px from row 183, 0.42 px per pixel, so
// the 100 px square is 42 px wide about (250, 350).
TEST_F(CanvasTest, AfterTheOutputChangesSizeTheScreenLandsInTheNewLetterbox) {
  image("Red", {0, 0}, {100, 100}).color = kRed;
  scene.draw();
  expectColour(scene, {{600, 400}, {645, 400}}, kRed);
  scene.backend.renderer().draw(scene.engine, Letterbox::fit(scene.engine.screen(), 500, 700));
  expectColour(scene, {{250, 350}, {265, 350}}, kRed);
  expectColour(scene, {{280, 350}, {250, 320}}, kSky);
}

// What makes the kept screen worth keeping: a frame in which nothing changed does not walk it.
TEST_F(CanvasTest, AStillScreenIsWalkedOnlyWhenSomethingOnItChanges) {
  Image& red = image("Red", {0, 0}, {100, 100});
  red.color = kRed;
  GameObject& elsewhere = object("Elsewhere");
  (void)elsewhere.position();  // so that its move is logged
  scene.draw();
  const CanvasDrawLists& lists = scene.engine.canvasPainter().lists();
  long walks = lists.walks();
  scene.draw();
  elsewhere.setLocalPosition({1, 0, 0});  // not on the canvas
  red.color = kGreen;                     // a plain field, read every frame
  scene.draw();
  EXPECT_EQ(lists.walks(), walks);
  expectColour(scene, {{600, 400}}, kGreen);
  red.gameObject().setLocalPosition({1, 0, 0});
  scene.draw();
  EXPECT_EQ(lists.walks(), walks + 1);
}

TEST_F(CanvasTest, ALabelsWordsAndColourChangingShowInTheNextFrame) {
  Text& words = label("I", {0, 0});
  scene.draw();
  int narrow = darkPixels(300, 350, 900, 450);
  words.text = "WWWW";
  scene.draw();
  EXPECT_GT(darkPixels(300, 350, 900, 450), narrow * 4);
  words.color = {0, 0, 0, 0};
  scene.draw();
  EXPECT_EQ(darkPixels(300, 350, 900, 450), 0);
}

TEST_F(CanvasTest, ATextLabelRendersInsideItsRectangle) {
  label("Hello 123", {0, 0});
  scene.draw();
  EXPECT_GT(darkPixels(300, 350, 900, 450), 300);
  EXPECT_EQ(darkPixels(0, 0, 1200, 340), 0);
  EXPECT_EQ(darkPixels(0, 460, 1200, 800), 0);
  EXPECT_EQ(scene.backend.renderer().stats().texts, 1);
}

struct AlignCase {
  std::string name;
  TextAlign align;
  int inkLeft, inkRight;  // screen columns where the ink must lie
};

class LabelAlignment : public CanvasTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignment, PutsTheWordsAtTheLeftCentreOrRightOfTheRectangle) {
  Text& t = label("ab", {0, 0});
  t.alignment = GetParam().align;
  scene.draw();
  // The rectangle runs from 300 to 900; two letters are far narrower than a third of it.
  EXPECT_GT(darkPixels(GetParam().inkLeft, 350, GetParam().inkRight, 450), 50);
  int all = darkPixels(0, 350, 1200, 450);
  EXPECT_EQ(darkPixels(GetParam().inkLeft, 350, GetParam().inkRight, 450), all);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelAlignment,
                         ::testing::Values(AlignCase{"Left", TextAlign::Left, 295, 500},
                                           AlignCase{"Center", TextAlign::Center, 500, 700},
                                           AlignCase{"Right", TextAlign::Right, 700, 905}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CanvasTest, AnOutlinedLabelShowsItsOutlineAroundTheGlyphs) {
  Text& t = label("OOO", {0, 0}, 80);
  t.color = {1, 1, 1, 1};
  t.outlineWidth = 4;
  t.outlineColor = {0, 0, 0, 1};
  scene.draw();
  EXPECT_GT(darkPixels(300, 340, 900, 460), 200);  // only the outline is dark
}

struct ButtonLook {
  std::string name;
  bool interactable;
  float pressAmount;
  Color centre;      // of a white button
  bool edgeCovered;  // 95 of its 100 px half width
};

class ButtonState : public CanvasTest, public ::testing::WithParamInterface<ButtonLook> {};

TEST_P(ButtonState, ShowsPressableDisabledAndPressedThroughItsTintAndScale) {
  Image& face = image("Play", {0, 0}, {200, 100});
  face.color = {1, 1, 1, 1};
  auto& button = face.gameObject().add<Button>();
  button.interactable = GetParam().interactable;
  button.pressAmount = GetParam().pressAmount;
  scene.draw();
  EXPECT_TRUE(near(scene.at(600, 400), GetParam().centre)) << describe(scene.at(600, 400));
  EXPECT_EQ(near(scene.at(695, 400), kSky), !GetParam().edgeCovered) << describe(scene.at(695, 400));
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonState,
                         ::testing::Values(ButtonLook{"Pressable", true, 0, {1, 1, 1, 1}, true},
                                           ButtonLook{"Pressed", true, 1, {0.85f, 0.85f, 0.85f, 1}, false},
                                           ButtonLook{
                                               "Disabled", false, 0, {0.866f, 0.932f, 0.967f, 1}, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CanvasTest, APressedButtonSquashesItsLabelWithIt) {
  Image& face = image("Play", {0, 0}, {400, 100});
  face.color = {1, 1, 1, 1};
  auto& button = face.gameObject().add<Button>();
  GameObject& text = scene.engine.world().create("Text", &face.gameObject());
  auto& words = text.add<Text>();
  words.text = "PLAY";
  words.fontSize = 60;
  words.size = {400, 100};
  words.color = {0, 0, 0, 1};
  scene.draw();
  int resting = darkPixels(400, 340, 800, 460);
  button.pressAmount = 1;
  scene.draw();
  int pressed = darkPixels(400, 340, 800, 460);
  EXPECT_GT(resting, 200);
  EXPECT_LT(pressed, resting);  // smaller letters: less ink
  EXPECT_GT(pressed, resting * 3 / 4);
}

TEST_F(CanvasTest, BlankLabelsAndRunawaySizesDrawNothingWithoutCrashingOrComplaining) {
  auto warnings = std::make_shared<std::vector<std::string>>();
  scene.engine.log().addSink([warnings](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) warnings->emplace_back(line);
  });
  label("\n\n", {0, 0});
  label("   ", {0, 100});
  label("nan", {0, 0}).fontSize = std::nanf("");
  Text& wide = label("wide", {0, -100});
  wide.size = {1e30f, 60};
  wide.outlineWidth = 1e9f;
  image("Nan", {0, 0}, {std::nanf(""), 10}).sprite.picture = "art/white.svg";
  image("Huge", {0, 0}, {1e30f, 1e30f}).sprite.picture = "art/red.svg";
  scene.sprite("art/blue.svg", {0, 0, 0}, {1e30f, 1}).gameObject().setLocalScale({0, 0, 1});
  scene.sprite("art/blue.svg", {0, 0, 0}, {std::nanf(""), 1});
  scene.draw();
  scene.draw();
  EXPECT_TRUE(warnings->empty()) << warnings->front();
}

TEST_F(CanvasTest, AfterTheDeviceLosesItsTexturesTheNextFrameLooksTheSame) {
  writePng(scene.folder, "art/green.png", 0, 255, 0);
  scene.sprite("art/green.png", {-2, 0, 0});
  scene.sprite("art/red.svg", {2, 0, 0});
  label("Again", {0, 200});
  scene.draw();
  int ink = darkPixels(300, 150, 900, 250);
  scene.backend.renderer().releaseTextures();
  scene.draw();
  expectColour(scene, {{400, 400}}, kGreen);
  expectColour(scene, {{800, 400}}, kRed);
  EXPECT_EQ(darkPixels(300, 150, 900, 250), ink);
}

// ---- text cache ----------------------------------------------------------------------------

TEST_F(CanvasTest, AnUnchangedLabelIsRenderedOnceAndThenReused) {
  Text& t = label("Coins: 12", {0, 0});
  scene.draw();
  TextCache& texts = scene.backend.renderer().texts();
  int renders = texts.renders();
  EXPECT_GE(renders, 1);
  for (int frame = 0; frame < 5; ++frame) scene.draw();
  t.color = {1, 0, 0, 1};  // colour is applied when drawing: no new texture
  t.gameObject().setLocalPosition({13, 7, 0});
  scene.draw();
  EXPECT_EQ(texts.renders(), renders);
  t.text = "Coins: 15";
  scene.draw();
  EXPECT_EQ(texts.renders(), renders + 1);
}

// Every field of a request shapes the texture, so each one changed must give a texture of its
// own, and asking again for any of them must give the one made before.
TEST_F(CanvasTest, LabelsDifferingInAnyOneFieldGetTexturesOfTheirOwn) {
  TextCache& texts = scene.backend.renderer().texts();
  TextRequest base;
  base.text = "Scoop";
  base.pixelSize = 30;
  base.wrapWidth = 400;
  std::vector<TextRequest> requests(7, base);
  requests[1].text = "Scoops";
  requests[2].bold = false;
  requests[3].pixelSize = 31;
  requests[4].outline = 2;
  requests[5].wrapWidth = 401;
  requests[6].align = TextAlign::Left;
  int renders = texts.renders();
  std::vector<const TextTexture*> made;
  for (const TextRequest& r : requests) made.push_back(texts.get(r));
  EXPECT_EQ(texts.renders(), renders + 7);
  for (size_t i = 0; i < requests.size(); ++i) {
    ASSERT_NE(made[i], nullptr) << i;
    EXPECT_EQ(texts.get(requests[i]), made[i]) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(made[i]->fill, made[j]->fill) << i << " and " << j;
  }
  EXPECT_EQ(texts.renders(), renders + 7);
}

// A shrink-to-fit label remembers its fit by its words, box and scale: another box or scale is
// fitted anew, while a scale that differs only in float noise reuses the fit.
TEST_F(CanvasTest, ALabelsFitIsRememberedPerBoxAndScale) {
  TextCache& texts = scene.backend.renderer().texts();
  const std::string words = "A rather long line of words";
  LabelBox wide{words, 40, {2000, 100}, true};
  LabelBox narrow{words, 40, {300, 60}, true};
  LabelFit roomy = texts.fit(wide, 1.0f);
  LabelFit tight = texts.fit(narrow, 1.0f);
  EXPECT_TRUE(roomy.fits);
  EXPECT_FLOAT_EQ(roomy.fontSize, 40);
  EXPECT_LT(tight.fontSize, 40);
  EXPECT_FLOAT_EQ(texts.fit(narrow, 1.0f + 1e-8f).fontSize, tight.fontSize);
  // Drawn at a quarter of the pixels, the same box holds the words at a size of its own.
  EXPECT_FLOAT_EQ(texts.fit(wide, 0.25f).fontSize, 40);
  EXPECT_FLOAT_EQ(texts.fit(narrow, 1.0f).fontSize, tight.fontSize);
}

TEST_F(CanvasTest, AClockLabelChangingEveryFrameKeepsTheCacheWithinItsBound) {
  Text& clock = label("", {0, 0}, 120);
  TextCache& texts = scene.backend.renderer().texts();
  size_t peakCount = 0;
  for (int tick = 0; tick < 600; ++tick) {
    clock.text =
        std::to_string(tick / 60) + ":" + std::to_string(10 + tick % 60) + "." + std::to_string(tick % 7);
    scene.draw();
    EXPECT_LE(texts.labelBytes(), TextCache::kLabelBudgetBytes);
    peakCount = std::max(peakCount, texts.labelCount());
  }
  // Every text is new, so the oldest go: the count stops growing long before the frame count.
  EXPECT_LT(peakCount, 600u);
  EXPECT_GT(darkPixels(300, 300, 900, 500), 300);  // and the latest still reads
}

TEST_F(CanvasTest, ABigFrameOfSpritesAndLabelsDrawsThemAll) {
  // 300 sprites in a grid across the view and 30 labels on top: every one lands and shows.
  for (int i = 0; i < 300; ++i) {
    float x = -5.7f + static_cast<float>(i % 20) * 0.6f, y = -3.7f + static_cast<float>(i / 20) * 0.5f;
    SpriteRenderer& r = scene.sprite(i % 2 ? "art/red.svg" : "art/blue.svg", {x, y, 0}, {0.4f, 0.4f});
    r.sortingOrder = i % 5;
  }
  for (int i = 0; i < 30; ++i) {
    Text& t = label("Label " + std::to_string(i),
                    {-450 + static_cast<float>(i % 3) * 450, 350 - static_cast<float>(i / 3) * 75}, 28);
    t.size = {300, 40};
  }
  scene.draw();
  const RenderStats& stats = scene.backend.renderer().stats();
  EXPECT_EQ(stats.sprites, 300);
  EXPECT_EQ(stats.culled, 0);
  EXPECT_EQ(stats.texts, 30);
  // Spot checks of sprites the labels do not cover: the first (blue) and the 21st (red).
  expectColour(scene, {{30, 770}}, kBlue);
  expectColour(scene, {{30, 720}}, kBlue);  // sprite 20, second row starts blue again
  expectColour(scene, {{90, 770}}, kRed);
}

}  // namespace
