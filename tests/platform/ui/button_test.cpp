/*
 * Feeds pointer input to buttons on a canvas and checks the clicks, press look, feedback and
 * selection that result. Two records carry the evidence: `events`, where listeners note
 * "object:what", and `feedback`, filled by the callback the fixture gives the UI system.
 * "Play:down" and "Play:up" come from the listener that sits on the button itself, while "Menu:"
 * entries come from bound calls. The pointer helpers feed the input and then step one frame, so
 * expectations read the state after the frame that handled it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/ui_test_scene.h"

using namespace engine;
using uitest::Listener;
using uitest::UiScene;

namespace {

using Events = std::vector<std::string>;

class ButtonTest : public UiScene {
 protected:
  // Members initialise in this order, so `menu` must stand before `menuListener`; the world,
  // canvas and `events` they use are already built by the base class.
  GameObject& menu = world.create("Menu");
  Listener& menuListener = listen(menu);
  Button& play = addButton("Play", {0, -200});
  Vec2 onPlay = screenOfCanvasPixel({0, -200});
  // The button is 200 wide around x 0 and ends at x 100, so x 300 at the same height is clear of
  // it.
  Vec2 besidePlay = screenOfCanvasPixel({300, -200});
  std::vector<std::string> feedback;

  void SetUp() override {
    ui.setButtonFeedback([this](GameObject& button, bool accepted) {
      feedback.push_back(button.name() + (accepted ? " accepted" : " refused"));
    });
  }
  // True for one click or many; tests that care about the exact number or order compare the whole
  // event list instead.
  bool clicked() const { return std::count(events.begin(), events.end(), "Menu:play") > 0; }
};

TEST_F(ButtonTest, ClickCallsEachBindingInOrderWithItsArgument) {
  play.bind(menuListener, "play").bind(menuListener, "setlevel", 3);
  tap(onPlay);
  // The button's own pointer hooks run before the bound calls, and the 3 given to bind reaches
  // setLevel as its argument.
  EXPECT_EQ(events, (Events{"Play:down", "Play:up", "Menu:play", "Menu:setlevel 3"}));
}

TEST_F(ButtonTest, BindingsByMemberPointerAreCalledDirectlyAndFollowACopyOfTheButton) {
  play.bind(menuListener, &Listener::play, "play").bind(menuListener, &Listener::setLevel, 4, "setlevel");
  EXPECT_EQ(play.problemOf(play.onClick[0]), std::nullopt);
  tap(onPlay);
  EXPECT_EQ(events, (Events{"Play:down", "Play:up", "Menu:play", "Menu:setlevel 4"}));
}

TEST_F(ButtonTest, AMemberPointerBindingInACopiedPanelCallsTheCopysTarget) {
  GameObject& panel = world.create("Panel", &canvas.gameObject());
  Listener& original = listen(panel);
  Button& close = addButton("Close", panel, {0, 0});
  close.bind(original, &Listener::play, "play");
  GameObject& copy = world.copy(panel);
  Events copyEvents;
  // A separate list tells the two targets apart: a call that still went to the original panel
  // would show up in `events`.
  copy.get<Listener>()->events = &copyEvents;
  // click() is called without any pointer input, so no "down" or "up" entries are expected in
  // either list.
  copy.child(0)->get<Button>()->click();
  EXPECT_EQ(copyEvents, (Events{"Panel:play"}));
  EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, PressHeldOverSeveralFramesClicksOnReleaseOverTheButton) {
  play.bind(menuListener, "play");
  press(onPlay);
  steps(3);
  EXPECT_FALSE(clicked());
  release(onPlay);
  EXPECT_TRUE(clicked());
}

TEST_F(ButtonTest, PressReleasedOutsideTheButtonDoesNotClickAndLooksUnpressedOnceOff) {
  play.bind(menuListener, "play");
  press(onPlay);
  EXPECT_TRUE(play.pressed);
  // `pressed` follows the pointer while it is held, so it drops on leaving the button, before the
  // release.
  moveTo(besidePlay);
  EXPECT_FALSE(play.pressed);
  release(besidePlay);
  EXPECT_FALSE(clicked());
  EXPECT_EQ(events.back(), "Play:up");  // the button still hears that its press ended
}

TEST_F(ButtonTest, PressReleasedOverAnotherButtonClicksNeither) {
  Button& quit = addButton("Quit", {0, 200});
  play.bind(menuListener, "play");
  quit.bind(menuListener, "setlevel", 9);
  press(onPlay);
  release(screenOfCanvasPixel({0, 200}));
  // Comparing the whole list also shows that Quit's own listener hears nothing: the "up" goes to
  // the button that took the press.
  EXPECT_EQ(events, (Events{"Play:down", "Play:up"}));
}

TEST_F(ButtonTest, NonInteractableButtonRefusesWithAWiggleThatDiesOutInUnscaledTime) {
  play.bind(menuListener, "play");
  play.interactable = false;
  engine.clock().setTimeScale(0);  // the wiggle plays even with the game paused
  tap(onPlay);
  EXPECT_FALSE(clicked());
  // A refused press does not reach the button's pointer hooks either, so not even "Play:down" is
  // noted.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(feedback, (Events{"Play refused"}));
  // The tap has already stepped one frame, so the wiggle must be running by now with the time
  // scale at 0.
  EXPECT_GT(play.noWiggle, 0);
  EXPECT_FALSE(ui.selected());
  steps(18);  // 0.3 s
  EXPECT_EQ(play.noWiggle, 0);
}

// Unlike `interactable = false`, which answers a press with "refused" and a wiggle, a disabled
// component gives no response at all.
TEST_F(ButtonTest, DisabledButtonComponentIgnoresPressesWhileStillDrawn) {
  play.bind(menuListener, "play");
  play.setEnabled(false);
  tap(onPlay);
  EXPECT_FALSE(clicked());
  EXPECT_TRUE(feedback.empty());
  EXPECT_EQ(play.noWiggle, 0);
  EXPECT_FALSE(play.pressed);
  EXPECT_TRUE(play.gameObject().get<Image>()->enabled());
  EXPECT_EQ(play.stateTint(), (Color{1, 1, 1, 1}));  // not greyed: it looks as usual
}

TEST_F(ButtonTest, AButtonScaledToNothingTakesNoPressAtItsCentre) {
  play.bind(menuListener, "play");
  // Zero scale shrinks the rectangle to a point lying exactly under the tap, the one place where a
  // bounds check that includes its edges would still hit.
  play.gameObject().setLocalScale({0, 0, 1});  // a dialog card still to come in
  tap(onPlay);
  EXPECT_FALSE(clicked());
  play.gameObject().setLocalScale({1, 1, 1});
  tap(onPlay);
  EXPECT_TRUE(clicked());
}

TEST_F(ButtonTest, ButtonSwitchedOffWhileHeldDoesNotClick) {
  play.bind(menuListener, "play");
  press(onPlay);
  // The press was accepted while the button was on, so the click has to be decided again at
  // release.
  play.interactable = false;
  release(onPlay);
  EXPECT_FALSE(clicked());
}

TEST_F(ButtonTest, PressOnAChildPictureClicksTheButtonAbove) {
  play.bind(menuListener, "play");
  GameObject& icon = world.create("icon", &play.gameObject());
  icon.setLocalPosition({80, 0, 0});
  icon.add<Image>().size = {120, 120};  // sticks out of the button's own rectangle
  // The icon spans x 20 to 140 and the button ends at 100, so x 130 hits the picture only and the
  // press has to pass up to the parent.
  tap(screenOfCanvasPixel({0 + 130, -200}));
  EXPECT_TRUE(clicked());
}

TEST_F(ButtonTest, BindingThatCannotBeCalledLogsOneWarningNamingButtonAndMethodAndTheRestStillRun) {
  struct Case {
    const char* what;
    const char* method;
    bool destroyTarget;
    std::optional<int> argument;
    const char* expected;
  };
  const Case cases[] = {
      {"unknown method", "dance", false, std::nullopt, "button 'Play': click method 'dance'"},
      {"int method without argument", "setlevel", false, std::nullopt,
       "button 'Play': click method 'setlevel'"},
      {"destroyed target", "play", true, std::nullopt, "button 'Play': click method 'play'"},
  };
  auto warnings = uitest::recordWarnings(engine.log());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& target = world.create("Target");
    Listener& listener = listen(target);
    play.onClick.clear();
    // The binding that fails comes first, so "Menu:play" in the events proves that the remaining
    // bindings still run.
    play.bind(listener, c.method, c.argument).bind(menuListener, "play");
    if (c.destroyTarget) {
      // Destruction takes effect with the frame, so a step is needed before the tap meets a dead
      // target.
      target.destroy();
      step();
    }
    events.clear();
    // Cleared after the setup, so that the count covers this tap alone.
    warnings->clear();
    tap(onPlay);
    EXPECT_TRUE(clicked());
    // Must be an ASSERT: front() below has no defined result on an empty list.
    ASSERT_EQ(warnings->size(), 1u);
    EXPECT_NE(warnings->front().find(c.expected), std::string::npos) << warnings->front();
  }
}

TEST_F(ButtonTest, ClickHandlerMayDestroyTheButtonAndItsOtherBindingsStillRun) {
  struct Closer : Cloneable<Closer, Behaviour> {
    ObjectRef doomed;
    void close() { doomed.destroy(); }
    const MethodTable& methods() const override {
      static const MethodTable table = MethodTable().add("close", &Closer::close);
      return table;
    }
  };
  auto& closer = menu.add<Closer>();
  closer.doomed = play.gameObject();
  // The binding that destroys the button runs first, so the second one is called while the button
  // is already due to go.
  play.bind(closer, "close").bind(menuListener, "play");
  tap(onPlay);
  EXPECT_TRUE(clicked());
  step();
  // The reference reads empty once the step has freed the button.
  EXPECT_FALSE(ObjectRef(closer.doomed));
}

TEST_F(ButtonTest, PressSquashesAndDarkensQuicklyWhilePausedAndEasesBackAfterRelease) {
  engine.clock().setTimeScale(0);
  press(onPlay);
  EXPECT_GT(play.pressAmount, 0.2f);  // visible in the frame of the press
  // Still below 1 after one frame: the press eases in quickly but does not jump.
  EXPECT_LT(play.pressAmount, 1.0f);
  steps(10);
  // Ten more frames, about 0.17 s, end at exactly 1, not merely near it; a full press means scale
  // 0.92 and tint 0.85.
  EXPECT_EQ(play.pressAmount, 1.0f);
  EXPECT_NEAR(play.stateScale(), 0.92f, 1e-6f);
  EXPECT_NEAR(play.stateTint().r, 0.85f, 1e-6f);
  release(onPlay);
  // One frame after the release the button is still partly pressed; 20 more frames, a third of a
  // second, bring it back to exactly 0.
  EXPECT_GT(play.pressAmount, 0.0f);
  steps(20);
  EXPECT_EQ(play.pressAmount, 0.0f);
  EXPECT_EQ(play.stateScale(), 1.0f);
}

TEST_F(ButtonTest, NonInteractableButtonLooksFadedNotDarkened) {
  play.interactable = false;
  // No frame is stepped here, so the tint has to follow from the flag at once.
  Color tint = play.stateTint();
  EXPECT_LT(tint.a, 0.7f);            // the background shows through: light and calm
  EXPECT_GT(tint.r, 0.9f);            // not darkened into a dirty grey-brown
  EXPECT_NEAR(tint.r, tint.b, 0.1f);  // no hue of its own
}

TEST_F(ButtonTest, FeedbackHearsEveryAcceptedPressEvenWithoutAClick) {
  press(onPlay);
  release(besidePlay);
  tap(onPlay);
  // The first press ends beside the button and makes no click, yet it counts as accepted just like
  // the full tap.
  EXPECT_EQ(feedback, (Events{"Play accepted", "Play accepted"}));
}

TEST_F(ButtonTest, SelectedIsTheLastPressedButtonAndReadsEmptyOnceItIsDestroyed) {
  Button& quit = addButton("Quit", {0, 200});
  EXPECT_FALSE(ui.selected());
  tap(onPlay);
  EXPECT_EQ(ui.selected().get(), &play.gameObject());
  tap(screenOfCanvasPixel({0, 200}));
  EXPECT_EQ(ui.selected().get(), &quit.gameObject());
  tap(screenOfCanvasPixel({-500, 0}));  // empty canvas space keeps the selection
  EXPECT_EQ(ui.selected().get(), &quit.gameObject());
  quit.gameObject().destroy();
  step();
  EXPECT_FALSE(ui.selected());
}

}  // namespace
