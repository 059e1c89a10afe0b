/*
 * Feeds taps, drags and releases through the scene's pointer helpers and compares the lines that
 * the listeners write with the exact sequence expected. World boxes and canvas buttons write into
 * one shared `events` list, so an extra event fails a test as surely as a missing one. Tests that
 * loop over cases clear that list before each tap, and those that build objects per case destroy
 * them and step a frame so that the next case starts without them. The last three tests turn the
 * question round and check that the point reported for an object is one where a tap reaches it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/pointer_dispatch.h"
#include "platform/ui/ui_draw_order.h"
#include "platform/ui/ui_test_scene.h"

using namespace engine;
using uitest::Listener;
using uitest::UiScene;

namespace {

using Events = std::vector<std::string>;

class PointerDispatchTest : public UiScene {
 protected:
  // The stall's cone box, a unit square half a unit up and right of the camera centre.
  GameObject& cone = addBox("cone", {26.5f, 0.5f, 0});
  // The first point is the box's centre; the second lies 2.5 units left and 2.5 down of it, well
  // clear of the box.
  Vec2 onCone = screenOfWorld({26.5f, 0.5f});
  Vec2 offCone = screenOfWorld({24, -2});
};

TEST_F(PointerDispatchTest, ColliderSeenThroughTheMainCameraGetsDownDragAndUp) {
  press(onCone);
  EXPECT_EQ(events, (Events{"cone:down"}));  // no drag in the frame of the press
  // Two held frames give two drags, and the release adds the up alone, not a third drag.
  steps(2);
  release(onCone);
  EXPECT_EQ(events, (Events{"cone:down", "cone:drag", "cone:drag", "cone:up"}));
}

TEST_F(PointerDispatchTest, DragContinuesWhileHeldAfterThePointerLeavesTheCollider) {
  press(onCone);
  // The target is picked at the press and kept: each move still gives the cone a drag, though it
  // is no longer under the pointer.
  moveTo(offCone);
  moveTo(offCone);
  release(offCone);
  EXPECT_EQ(events, (Events{"cone:down", "cone:drag", "cone:drag", "cone:up"}));
}

// The other half of that rule: a press that picked nothing stays without a target until it is
// released, whatever it is dragged over.
TEST_F(PointerDispatchTest, PressBesideEveryColliderReachesNoOneEvenWhenDraggedOntoOne) {
  press(offCone);
  moveTo(onCone);
  release(onCone);
  EXPECT_TRUE(events.empty());
}

TEST_F(PointerDispatchTest, TargetDestroyedMidDragGetsNoMoreEvents) {
  press(onCone);
  cone.destroy();
  moveTo(offCone);  // destroyed during the frame: nothing more, not even now
  moveTo(offCone);
  release(offCone);
  EXPECT_EQ(events, (Events{"cone:down"}));
  EXPECT_FALSE(engine.world().find("cone"));
}

TEST_F(PointerDispatchTest, TriggersGetPointerEventsToo) {
  cone.get<BoxCollider2D>()->isTrigger = true;
  tap(onCone);
  EXPECT_EQ(events, (Events{"cone:down", "cone:up"}));
}

// Each half switches off one of the two parts and leaves the other on, as an event needs both. The
// list is not cleared between the taps, so one check at the end covers both.
TEST_F(PointerDispatchTest, SwitchedOffCollidersAndBehavioursHearNothing) {
  cone.get<BoxCollider2D>()->setEnabled(false);
  tap(onCone);
  cone.get<BoxCollider2D>()->setEnabled(true);
  cone.get<Listener>()->setEnabled(false);
  tap(onCone);
  EXPECT_TRUE(events.empty());
}

TEST_F(PointerDispatchTest, WithoutAMainCameraNoColliderIsPressed) {
  // The camera still exists and draws as before; losing its tag is what stops it from being the
  // main one.
  camera.gameObject().setTag("Untagged");
  tap(onCone);
  EXPECT_TRUE(events.empty());
}

TEST_F(PointerDispatchTest, TopMostColliderWinsBySortingOrderThenNearnessThenCreationOrder) {
  struct Case {
    const char* what;
    int lowerOrder, upperOrder;
    float lowerZ, upperZ;  // the camera sits at z -10: smaller z is nearer
  };
  // Each case ties on the rules before the one it tests. Order 3 beats 0 although it is 10 units
  // from the camera against 5; with both orders at 2, z -5 is 5 units away and beats z 0 at 10;
  // with all equal, the second one created wins.
  const Case cases[] = {
      {"higher sorting order", 0, 3, -5, 0},  // wins although farther from the camera
      {"nearer the camera", 2, 2, 0, -5},
      {"created later", 1, 1, 0, 0},
  };
  // The cone covers x 26 to 27 and y 0 to 1, so the tapped point (26, 0) is its corner. It is
  // removed to keep it out of the contest.
  cone.destroy();
  step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& lower = addBox("lower", {26, 0, c.lowerZ});
    lower.add<SpriteRenderer>().sortingOrder = c.lowerOrder;
    GameObject& upper = addBox("upper", {26, 0, c.upperZ});
    upper.add<SpriteRenderer>().sortingOrder = c.upperOrder;
    events.clear();
    tap(screenOfWorld({26, 0}));
    EXPECT_EQ(events, (Events{"upper:down", "upper:up"}));
    lower.destroy();
    upper.destroy();
    step();
  }
}

TEST_F(PointerDispatchTest, UiPressNeverReachesTheColliderBelowButGameCodeStillSeesThePress) {
  struct Case {
    const char* what;
    bool interactable, buttonEnabled;
  };
  // A switched-off Button still blocks through its picture, as its picture is still drawn.
  for (Case c : {Case{"interactable", true, true}, Case{"not interactable", false, true},
                 Case{"button switched off", true, false}}) {
    SCOPED_TRACE(c.what);
    // Buttons are placed in canvas pixels, so the cone's screen point is converted to put the
    // button right over it.
    Button& cover = addButton("cover", canvasPixelOfScreen(onCone));
    cover.interactable = c.interactable;
    cover.setEnabled(c.buttonEnabled);
    events.clear();
    engine.input().feedPointerDown(onCone);
    step();
    // Polled right after the frame that took the press: the UI claiming it does not hide it from
    // code that asks the input directly.
    EXPECT_TRUE(engine.input().pointerPressed());
    steps(2);
    release(onCone);
    // rfind from position 0 returns 0 just when the line starts with "cone:". The button's own
    // lines are let through, as it may well report the press.
    for (const std::string& e : events) EXPECT_NE(e.rfind("cone:", 0), 0u) << e;
    cover.gameObject().destroy();
    step();
  }
}

TEST_F(PointerDispatchTest, PictureThatIsNoRaycastTargetLetsThePressThrough) {
  GameObject& glow = world.create("glow", &canvas.gameObject());
  Vec2 overCone = canvasPixelOfScreen(onCone);
  glow.setLocalPosition({overCone.x, overCone.y, 0});
  glow.add<Image>().raycastTarget = false;
  tap(onCone);
  EXPECT_EQ(events, (Events{"cone:down", "cone:up"}));
}

TEST_F(PointerDispatchTest, TopMostUiElementWinsWhenTwoOverlap) {
  struct OverlapCase {
    const char* what;
    int firstCanvasOrder, secondCanvasOrder;
    bool sameCanvas;
    const char* expectedWinner;
  };
  // Sorting order decides first, so 5 beats 0 and 0 beats -1 although the winner was created
  // earlier. At equal order the later sibling or the later canvas is on top.
  const OverlapCase cases[] = {
      {"later sibling on one canvas", 0, 0, true, "second"},
      {"higher canvas sorting order", 5, 0, false, "first"},
      {"later canvas at equal sorting order", 0, 0, false, "second"},
      {"lower canvas sorting order", 0, -1, false, "first"},
  };
  GameObject& menu = world.create("Menu");
  Listener& listener = listen(menu);
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.what);
    canvas.sortingOrder = c.firstCanvasOrder;
    Canvas* secondCanvas = &canvas;
    if (!c.sameCanvas) secondCanvas = &addCanvas("Popup", camera, c.secondCanvasOrder);
    addButton("first", {0, 0}).bind(listener, "setlevel", 1);
    addButton("second", secondCanvas->gameObject(), {50, 20}).bind(listener, "setlevel", 2);
    events.clear();
    // This pixel has to lie within both buttons, placed at (0, 0) and (50, 20), or there would be
    // no contest.
    tap(screenOfCanvasPixel({10, 10}));
    EXPECT_EQ(events.front(), std::string(c.expectedWinner) + ":down");
    // The first line tells which button was pressed and the last which binding ran, argument 1 for
    // "first" and 2 for "second", so press and click must agree on the winner.
    EXPECT_EQ(events.back(), std::string("Menu:setlevel ") + (c.expectedWinner[0] == 'f' ? "1" : "2"));
    for (const char* name : {"first", "second", "Popup"})
      if (GameObject* o = world.find(name)) o->destroy();
    step();
  }
}

TEST_F(PointerDispatchTest, CanvasOfAHigherCameraIsOnTopWhateverItsSortingOrder) {
  Camera& overlay = addCamera("Overlay Camera", {26, 0, -10});
  overlay.depth = 1;
  Canvas& hud = addCanvas("Hud", overlay, -10);
  canvas.sortingOrder = 10;
  addButton("below", {0, 0});
  addButton("above", hud.gameObject(), {0, 0});
  // Draw order runs from back to front: camera depth 1 puts the hud last, and so on top, although
  // its order is -10 against 10.
  EXPECT_EQ(canvasesInDrawOrder(world), (std::vector<Canvas*>{&canvas, &hud}));
  tap(screenOfCanvasPixel({0, 0}));
  EXPECT_EQ(events, (Events{"above:down", "above:up"}));
}

TEST_F(PointerDispatchTest, ScreenPointOfIsWhereATapHitsThatObject) {
  GameObject& panel = world.create("panel", &canvas.gameObject());
  // The panel's scale also stretches its children's positions: (40, -20) inside it comes out at
  // canvas pixel (-300 + 60, 150 - 30) = (-240, 120).
  panel.setLocalPosition({-300, 150, 0});
  panel.setLocalScale({1.5f, 1.5f, 1});
  addButton("nested", panel, {40, -20});
  addButton("plain", {350, -250});
  GameObject& offsetBox = addBox("offset box", {24.5f, -1, 0});
  // Moves the box's middle to (24.9, -0.7), so the answer has to follow the collider and not the
  // object's own position.
  offsetBox.get<BoxCollider2D>()->offset = {0.4f, 0.3f};
  for (GameObject* o : {world.find("nested"), world.find("plain"), &cone, &offsetBox}) {
    SCOPED_TRACE(o->name());
    std::optional<Vec2> at = ui.screenPointOf(*o);
    ASSERT_TRUE(at.has_value());
    events.clear();
    tap(*at);
    EXPECT_EQ(events, (Events{o->name() + ":down", o->name() + ":up"}));
  }
}

TEST_F(PointerDispatchTest, ScreenPointOfUsesAnotherCameraWhenTheMainOneCannotSeeTheObject) {
  addCamera("Customers Camera", {-10, 0, -10});
  GameObject& customer = addBox("customer", {-9, 1, 0});
  std::optional<Vec2> at = ui.screenPointOf(customer);
  ASSERT_TRUE(at.has_value());
  // The customer is one unit right of and above this camera, whose view is 5.4 units high and 8.1
  // wide on 1200 by 800 pixels: x is 600 + 148.1 and, as screen y grows downward, y is 400 -
  // 148.1.
  EXPECT_NEAR(at->x, 600 + 1 / (5.4f * 1.5f) * 1200, 1e-2f);
  EXPECT_NEAR(at->y, 400 - 1 / 5.4f * 800, 1e-2f);
}

// Three separate reasons for no answer: outside the view of the camera, nothing on the object that
// could be hit, and an inactive object.
TEST_F(PointerDispatchTest, ScreenPointOfHasNothingForHiddenOrUnseenObjects) {
  GameObject& farAway = addBox("far away", {500, 0, 0});
  GameObject& bare = world.create("bare");
  cone.setActive(false);
  EXPECT_FALSE(ui.screenPointOf(farAway).has_value());
  EXPECT_FALSE(ui.screenPointOf(bare).has_value());
  EXPECT_FALSE(ui.screenPointOf(cone).has_value());
}

}  // namespace
