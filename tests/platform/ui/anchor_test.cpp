/*
 * Checks how anchored elements move when the visible screen differs from the canvas's reference
 * size. AnchorShift tests shiftFor alone with a frame written out by hand; AnchorLayout puts
 * elements on a canvas, changes the engine's screen through useScreen and compares local positions
 * after the layout. Positions count from the canvas centre with y upwards, so on the 1200 x 800
 * reference the edges lie at 600 and 400. The rule throughout is that an element keeps the
 * distance it had from its edge on the reference.
 */
#include "platform/ui/anchor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_test_scene.h"

using namespace engine;
using uitest::UiScene;

namespace {

struct ShiftCase {
  std::string name;
  AnchorX x;
  AnchorY y;
  // True measures from the edge that the insets leave, false from the edge of the whole screen.
  bool insideSafeArea;
  Vec2 shift;
};

// A 19.5:9 screen (1733 wide) with a notch on the left and a home bar below.
constexpr CanvasFrame kPhone{{866.5f, 400}, {600, 400}, {60, 0, 20, 30}};

class AnchorShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(AnchorShift, MovesTheElementByHowFarItsEdgeMovedFromTheReference) {
  const ShiftCase& c = GetParam();
  Anchor anchor;
  anchor.horizontal = c.x;
  anchor.vertical = c.y;
  anchor.insideSafeArea = c.insideSafeArea;
  // Each side edge lies 866.5 - 600 = 266.5 further out, and the insets are 60 left, 0 top, 20
  // right and 30 bottom. Right gives 266.5 - 20 = 246.5. The centre moves by half the difference
  // of opposite insets: (60 - 20) / 2 = 20 across and (30 - 0) / 2 = 15 up.
  Vec2 shift = anchor.shiftFor(kPhone);
  EXPECT_NEAR(shift.x, c.shift.x, 1e-3f);
  EXPECT_NEAR(shift.y, c.shift.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorShift,
    ::testing::Values(
        // The left edge is 266.5 further out, less the 60 of the notch.
        ShiftCase{"TopLeftInsideTheSafeArea", AnchorX::Left, AnchorY::Top, true, {-206.5f, 0}},
        ShiftCase{"TopRightInsideTheSafeArea", AnchorX::Right, AnchorY::Top, true, {246.5f, 0}},
        ShiftCase{"BottomLeftClearsTheHomeBar", AnchorX::Left, AnchorY::Bottom, true, {-206.5f, 30}},
        ShiftCase{"LeftOfTheWholeScreen", AnchorX::Left, AnchorY::Middle, false, {-266.5f, 0}},
        ShiftCase{"CentreOfTheSafeArea", AnchorX::Centre, AnchorY::Middle, true, {20, 15}},
        ShiftCase{"CentreOfTheWholeScreenStaysPut", AnchorX::Centre, AnchorY::Middle, false, {0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(AnchorShiftAtReference, IsZeroOnTheReferenceScreenAndInwardOnANarrowOne) {
  Anchor left;
  left.horizontal = AnchorX::Left;
  EXPECT_EQ(left.shiftFor({{600, 400}, {600, 400}, {}}), (Vec2{0, 0}));
  // 4:3 is 1067 wide: left-anchored elements move in by the 66.5 the screen lost at each side.
  EXPECT_NEAR(left.shiftFor({{533.5f, 400}, {600, 400}, {}}).x, 66.5f, 1e-3f);
}

class AnchorLayout : public UiScene {
 protected:
  // The position is the one on the reference screen. No layout runs here, so the element stays
  // there until useScreen or layout is called.
  GameObject& anchored(const std::string& name, Vec2 at, AnchorX x, AnchorY y = AnchorY::Top) {
    GameObject& o = world.create(name, &canvas.gameObject());
    o.setLocalPosition({at.x, at.y, 0});
    o.add<Image>().size = {100, 72};
    auto& anchor = o.add<Anchor>();
    anchor.horizontal = x;
    anchor.vertical = y;
    return o;
  }
  // The insets are in output pixels. The layout has to follow the change of screen, because it is
  // what moves the elements.
  void useScreen(int outputWidth, int outputHeight, Insets insets = {}) {
    engine.screen() = Screen::forOutput(outputWidth, outputHeight, insets);
    layout();
  }
};

TEST_F(AnchorLayout, TopBarElementsFollowTheirEdgesAsTheScreenChangesShapeWithoutDrifting) {
  GameObject& clock = anchored("Clock", {-490, 354}, AnchorX::Left);
  GameObject& pause = anchored("Pause", {548, 354}, AnchorX::Right);
  GameObject& panel = world.create("Panel", &canvas.gameObject());  // no anchor: centred
  panel.add<Image>().size = {640, 470};
  // The first size returns at the end and the reference size comes before it, so a shift added to
  // the last position instead of the reference one would show. At 2340 x 1080 the screen is about
  // 1733 wide and the clock goes to about -757; at 1200 x 800 it is back at -490.
  for (auto [w, h] : {std::pair{2340, 1080}, std::pair{2048, 1536}, std::pair{2560, 1080},
                      std::pair{1200, 800}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    useScreen(w, h);
    float half = static_cast<float>(engine.screen().width) * 0.5f;
    // Each keeps its reference margin from its own edge (110 from the clock's centre, 52 from
    // the pause button's), and the panel stays in the middle.
    EXPECT_NEAR(clock.localPosition().x, -half + 110, 1e-3f);
    EXPECT_NEAR(pause.localPosition().x, half - 52, 1e-3f);
    EXPECT_NEAR(clock.localPosition().y, 354, 1e-3f);
    EXPECT_EQ(panel.localPosition(), (Vec3{0, 0, 0}));
    // On screen: the clock's centre is 110 logical pixels from the left edge.
    std::optional<Vec2> seen = ui.screenPointOf(clock);
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(seen->x, 110, 0.05f);
  }
}

TEST_F(AnchorLayout, TheSafeAreaPushesAnchoredElementsInAndLetsTheRestBe) {
  GameObject& clock = anchored("Clock", {-490, 354}, AnchorX::Left);
  GameObject& coins = anchored("Coins", {456, 354}, AnchorX::Right);
  GameObject& edge = anchored("Edge", {-550, 0}, AnchorX::Left, AnchorY::Middle);
  // Keeps its 50 from the edge of the screen, although the inset on that side is 100.
  edge.get<Anchor>()->insideSafeArea = false;
  // 1080 output pixels cover 800 logical ones, so the insets are divided by 1.35.
  useScreen(2340, 1080, {135, 40.5f, 67.5f, 0});  // 100, 30 and 50 logical pixels
  float half = static_cast<float>(engine.screen().width) * 0.5f;
  EXPECT_NEAR(clock.localPosition().x, -half + 100 + 110, 0.05f);
  EXPECT_NEAR(clock.localPosition().y, 354 - 30, 0.05f);
  EXPECT_NEAR(coins.localPosition().x, half - 50 - 144, 0.05f);
  EXPECT_NEAR(edge.localPosition().x, -half + 50, 0.05f);
}

TEST_F(AnchorLayout, ATapAtAnAnchoredButtonsCentrePressesIt) {
  GameObject& pause = anchored("Pause", {548, 354}, AnchorX::Right);
  pause.add<Button>();
  listen(pause);
  for (auto [w, h] : {std::pair{2048, 1536}, std::pair{2560, 1080}}) {
    events.clear();
    useScreen(w, h);
    std::optional<Vec2> at = ui.screenPointOf(pause);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, static_cast<float>(engine.screen().width) - 52, 0.05f);
    // The hit test must find the button at its moved place. At 2048 x 1536 the screen is about
    // 1067 wide, which puts the centre near 1015.
    EXPECT_EQ(ui.elementAt(*at), &pause);
  }
}

TEST_F(AnchorLayout, AnAnchoredElementUnderAScaledGroupMovesInCanvasUnits) {
  GameObject& group = world.create("Group", &canvas.gameObject());
  group.setLocalScale({2, 2, 1});
  GameObject& badge = world.create("Badge", &group);
  badge.setLocalPosition({-250, 0, 0});  // canvas x -500
  badge.add<Image>().size = {50, 50};
  badge.add<Anchor>().horizontal = AnchorX::Left;
  useScreen(2560, 1080);
  float half = static_cast<float>(engine.screen().width) * 0.5f;
  // Doubling undoes the group's scale. The left edge moves out by about 348 canvas units, so the
  // badge has to move by half of that, about 174, in its own units.
  EXPECT_NEAR(badge.localPosition().x * 2, -half + 100, 0.05f);
}

// Each parent's canvas and each canvas's frame are worked out once per layout; anchors of two
// canvases of different sizes, met in turns and under several parents, each keep to their own
// canvas's edge, also after one moves from one canvas to the other.
TEST_F(AnchorLayout, AnchorsOfTwoCanvasesMetInTurnsEachFollowTheirOwnCanvas) {
  Canvas& small = addCanvas("Small", camera);
  small.referenceSize = {600, 400};
  GameObject& group = world.create("Group", &canvas.gameObject());
  GameObject& smallGroup = world.create("SmallGroup", &small.gameObject());
  struct Placed {
    GameObject* object;
    Vec3 start;
  };
  std::vector<Placed> placed;
  GameObject* parents[] = {&canvas.gameObject(), &small.gameObject(), &group, &smallGroup,
                           &canvas.gameObject(), &smallGroup,         &group};
  int n = 0;
  // The parents alternate between the two canvases, so a frame carried over from the element
  // before would be the wrong one.
  for (GameObject* parent : parents) {
    GameObject& o = world.create("Anchored" + std::to_string(n), parent);
    o.setLocalPosition({-100.0f + 10.0f * static_cast<float>(n++), 50, 0});
    o.add<Image>().size = {40, 40};
    // n was already raised two lines above, so the first element sees 1 and goes Left, the second
    // sees 2 and goes Right.
    o.add<Anchor>().horizontal = n % 2 ? AnchorX::Left : AnchorX::Right;
    // Taken before a layout has run, so start is the place without any shift.
    placed.push_back({&o, o.localPosition()});
  }
  auto expectEachOnItsOwnCanvas = [&] {
    for (const Placed& p : placed) {
      SCOPED_TRACE(p.object->name() + " under " + p.object->parent()->name());
      // The canvas is looked up at each check, so after a change of parent the shift expected is
      // that of the new canvas. The groups are not scaled, so the shift applies to local positions
      // as it is.
      Vec2 shift = p.object->get<Anchor>()->shiftFor(ui.frameOf(*UiSystem::canvasOf(*p.object)));
      EXPECT_NEAR(p.object->localPosition().x, p.start.x + shift.x, 1e-3f);
      EXPECT_NEAR(p.object->localPosition().y, p.start.y + shift.y, 1e-3f);
    }
  };
  useScreen(2340, 1080);
  // With equal frames, a mix-up of the two canvases would go unnoticed.
  ASSERT_NE(ui.frameOf(canvas).visibleHalf.x, ui.frameOf(small).visibleHalf.x);
  expectEachOnItsOwnCanvas();
  // One element goes from the large canvas to the small one and another the opposite way. The
  // position must again be start plus the new shift, so nothing of the old canvas's shift may
  // remain.
  placed[2].object->setParent(&smallGroup, false);
  placed[5].object->setParent(&canvas.gameObject(), false);
  layout();
  expectEachOnItsOwnCanvas();
}

TEST_F(AnchorLayout, AnInactiveElementIsPlacedWhenItShows) {
  GameObject& clock = anchored("Clock", {-490, 354}, AnchorX::Left);
  clock.setActive(false);
  useScreen(2340, 1080);
  // The layout passes over an inactive element, so it still stands at its reference place.
  EXPECT_NEAR(clock.localPosition().x, -490, 1e-3f);
  clock.setActive(true);
  layout();
  EXPECT_NEAR(clock.localPosition().x, -static_cast<float>(engine.screen().width) * 0.5f + 110, 1e-3f);
}

TEST_F(AnchorLayout, ACopyOfAnAnchoredTemplateLandsAtItsEdgeOnce) {
  GameObject& clock = anchored("Clock", {-490, 354}, AnchorX::Left);
  useScreen(2340, 1080);
  CopyPlacement placement;
  placement.parent = &canvas.gameObject();
  // The clock has already been shifted to about -757. If the copy took that as its reference
  // place, the next layout would shift it again, to about -1023.
  GameObject& copy = world.copy(clock, placement);
  layout();
  EXPECT_NEAR(copy.localPosition().x, clock.localPosition().x, 1e-3f);
}

}  // namespace
