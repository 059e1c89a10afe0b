#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "level/customer_pointer.h"
#include "level/focus_pause.h"
#include "level/level_scenario.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "state/game_ids.h"
#include "state/settings_keys.h"

using gametest::LevelScenario;

namespace {

struct ClockCase {
  float secondsLeft;
  const char* shows;
};

class ClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, ShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
  EXPECT_EQ(game::clockText(GetParam().secondsLeft), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Times, ClockText,
                         ::testing::Values(ClockCase{125.7f, "02:05"}, ClockCase{61.5f, "01:01"},
                                           ClockCase{59.99f, "00:59"}, ClockCase{0.09f, "00:00"},
                                           ClockCase{600, "10:00"}, ClockCase{-0.02f, "00:00"}));

class LevelClockTest : public LevelScenario {
 protected:
  std::string clockLabel() { return level().gameObject().get<engine::Text>()->text; }
  float pointerAlpha() {
    return find("CustomerSceneIndication")
        ->childNamed("CustomerSceneIndicationArrow")
        ->get<engine::SpriteRenderer>()
        ->color.a;
  }
  bool playing(const char* sound) {
    engine::GameObject* o = find(sound);
    return o && o->get<engine::AudioSource>()->isPlaying();
  }
  game::CustomerManager& spawner() { return *level().Cams->get<game::CustomerManager>(); }
  // Runs the level until a customer sits and takes a tap (empty after 10 s without one).
  engine::ObjectRef waitForASeatedCustomer() {
    for (int frame = 0; frame < 600; ++frame) {
      step();
      for (const engine::ObjectRef& c : spawner().arrayOfGeneratedCharactersInScene) {
        auto* box = c ? c->get<engine::BoxCollider2D>() : nullptr;
        if (box && box->isActiveAndEnabled()) return c;
      }
    }
    return {};
  }
  // Feeds a press and release on the first customer that takes a tap; the next step sees it.
  engine::ObjectRef pressASeatedCustomer() {
    for (const engine::ObjectRef& customer : spawner().arrayOfGeneratedCharactersInScene) {
      auto* box = customer ? customer->get<engine::BoxCollider2D>() : nullptr;
      if (!box || !box->isActiveAndEnabled()) continue;
      engine::Vec2 at = box->worldBounds().centre();
      engine::Vec3 s = engine->mainCamera()->worldToScreen({at.x, at.y, 0});
      engine->input().feedPointerDown({s.x, s.y});
      engine->input().feedPointerUp({s.x, s.y});
      return customer;
    }
    return {};
  }
};

TEST_F(LevelClockTest, StartShowsTheTargetAndRunsTheClockFromTheLevelTime) {
  startLevel(2, 125.7f, 42);
  EXPECT_TRUE(shown("TaskPopUp"));
  EXPECT_EQ(find("TaskText")->get<engine::Text>()->text, "42");
  EXPECT_TRUE(level().levelRunning());
  EXPECT_EQ(clockLabel(), "02:05");
  EXPECT_EQ(settings().getInt("Machine1"), 1);
  wait(2.6f);
  EXPECT_FALSE(shown("TaskPopUp"));
  EXPECT_EQ(clockLabel(), "02:03");
  EXPECT_FALSE(shown("OrderPop"));  // only level 1 has the hint
}

TEST_F(LevelClockTest, LevelOnePointerStandsInViewBesideAWaitingCustomer) {
  startLevel(1, 120, 30);
  wait(12);  // the first customers have sat down, some beyond the view
  engine::GameObject* view = find("CustomerCamera");
  const engine::Camera* camera = view->get<engine::Camera>();
  float halfWidth = camera->orthographicSize * camera->aspect;
  engine::GameObject* pointer = find("CustomerSceneIndication");
  // The arrow is half a unit long and bobs a little to the right of its spot: the spot keeps
  // clear of the left edge, and of the right edge by the arrow's length and bob.
  float fromMiddle = pointer->position().x - view->position().x;
  EXPECT_GT(fromMiddle, -halfWidth + 0.1f);
  EXPECT_LT(fromMiddle, halfWidth - 0.6f);
  const game::CustomerManager* spawner = first<game::CustomerManager>();
  bool beside = false;
  for (const engine::ObjectRef& customer : spawner->arrayOfGeneratedCharactersInScene)
    if (const engine::GameObject* c = customer.get())
      beside = beside || std::fabs(c->position().x + game::CustomerPointer().besideFace.x -
                                   pointer->position().x) < 0.01f;
  EXPECT_TRUE(beside);
}

TEST_F(LevelClockTest, LevelOneHintsAtTheCustomersAfterTheTaskPopUp) {
  startLevel(1, 120, 30);
  EXPECT_EQ(pointerAlpha(), 0);
  wait(2.6f);
  EXPECT_TRUE(shown("OrderPop"));
  wait(3);
  EXPECT_FALSE(shown("OrderPop"));
  EXPECT_EQ(pointerAlpha(), 1);
  wait(2);
  EXPECT_EQ(pointerAlpha(), 0);
}

TEST_F(LevelClockTest, ReachingTheTargetWinsWithPanelStarsSoundConfettiAndTheNextLevel) {
  startLevel(3, 100, 30);
  gm().total_coin = 30;
  step();
  EXPECT_TRUE(level().levelOver());
  EXPECT_TRUE(level().won());
  EXPECT_TRUE(shown("LevelComplete"));
  EXPECT_FALSE(shown("PauseButton"));
  EXPECT_EQ(settings().getInt("Button4"), 1);
  EXPECT_TRUE(playing("GoodJob"));
  EXPECT_TRUE(find("finaltaskparticles2")->get<engine::ParticleEmitter>()->isPlaying());
  EXPECT_FALSE(game::CamerMovement::CamMove(*engine));
  EXPECT_EQ(count("30 = total_coin30= Numberof coins"), 1);
  engine::GameObject* stars = find("Stars");
  EXPECT_TRUE(stars->get<engine::Animator>()->enabled());
  // The panel waits for the last reward to land, comes in, then the stars pop in.
  engine::GameObject* card = find("LevelCompleteCard");
  EXPECT_FLOAT_EQ(card->localScale().x, 0);
  wait(1.0f);
  EXPECT_FLOAT_EQ(card->localScale().x, 0);
  wait(0.6f);
  EXPECT_FLOAT_EQ(card->localScale().x, 1);
  wait(1.6f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(stars->child(i)->localScale().x, 1) << "star " << i + 1;
  EXPECT_EQ(find("EarnedCoins")->get<engine::Text>()->text, "+30 coins");
}

TEST_F(LevelClockTest, TargetOfZeroIsWonAtOnce) {
  startLevel(5, 100, 0);
  EXPECT_TRUE(shown("LevelComplete"));
  EXPECT_EQ(settings().getInt("Button6"), 1);
}

TEST_F(LevelClockTest, WinningTheLastLevelOpensNoLevelBeyondIt) {
  startLevel(game::kLevelCount, 100, 0);
  EXPECT_TRUE(level().won());
  EXPECT_FALSE(settings().hasKey(game::levelKey(game::kLevelCount + 1)));
}

TEST_F(LevelClockTest, TimeRunningOutLosesWithTheFailedPanel) {
  startLevel(4, 2, 30);
  gm().total_coin = 12;
  wait(2.1f);
  EXPECT_TRUE(level().levelOver());
  EXPECT_FALSE(level().won());
  EXPECT_TRUE(shown("LevelFailed"));
  EXPECT_FALSE(shown("PauseButton"));
  EXPECT_TRUE(playing("tryagain"));
  EXPECT_EQ(settings().getInt("Button5"), 0);
  EXPECT_EQ(find("FailedSummary")->get<engine::Text>()->text, "You earned 12 of 30 coins.");
}

TEST_F(LevelClockTest, LevelTimeOfATenthOrLessEndsOnTheFirstStep) {
  startLevel(4, 0.1f, 30);
  EXPECT_TRUE(shown("LevelFailed"));
}

TEST_F(LevelClockTest, LevelOneHintGoesOnceThePlayerHasTakenAnOrder) {
  startLevel(1, 120, 30);
  wait(2.6f);
  ASSERT_TRUE(shown("OrderPop"));
  // The player is quick: the first customer to sit down is tapped while the hint still shows.
  for (int frame = 0; frame < 120 && spawner().OrderList.empty(); ++frame) {
    pressASeatedCustomer();
    step();
  }
  ASSERT_FALSE(spawner().OrderList.empty());
  step();
  EXPECT_FALSE(shown("OrderPop"));  // it would only cover the stations
  wait(3);
  EXPECT_FALSE(shown("OrderPop"));
}

TEST_F(LevelClockTest, EndOfTheLevelDestroysEveryCustomerTheSpawnerMade) {
  startLevel(2, 100, 30);
  ASSERT_TRUE(level().Cams.alive());
  auto* spawner = level().Cams->get<game::CustomerManager>();
  ASSERT_NE(spawner, nullptr);
  engine::ObjectRef extra = world().create("ListedCustomer");
  spawner->arrayOfGeneratedCharactersInScene.push_back(extra);
  // An order still open when the level ends leaves the lists with its customer.
  spawner->OrderList.push_back(extra);
  spawner->StopedAnimsList.push_back(extra);
  gm().total_coin = 30;
  step();
  EXPECT_FALSE(extra.alive());
  EXPECT_FALSE(spawner->enabled());
  EXPECT_TRUE(spawner->OrderList.empty());
  EXPECT_TRUE(spawner->StopedAnimsList.empty());
}

// Every behaviour in a hierarchy, the object's own and its children's.
int behavioursIn(engine::GameObject& object) {
  int n = static_cast<int>(object.getAll<engine::Behaviour>().size());
  for (engine::GameObject* child : object.children()) n += behavioursIn(*child);
  return n;
}

TEST_F(LevelClockTest, TheCustomerServedLastIsSeenEatingBehindTheWinPanelThoughEveryCustomerGoes) {
  startLevel(2, 100, 30);
  engine::ObjectRef customer = waitForASeatedCustomer();
  ASSERT_TRUE(customer) << "no customer sat down";
  // Served, as the delivery leaves a customer: eating, last in the list of those eating.
  customer->get<engine::Animator>()->play("eatinganim");
  spawner().StopedAnimsList.push_back(customer);
  engine::Vec3 seat = customer->position();
  std::string name = customer.name();
  size_t lines = logLines->size();
  gm().total_coin = 30;
  step();
  ASSERT_TRUE(level().won());
  step();
  EXPECT_FALSE(customer.alive());  // the level end's rule stands
  engine::GameObject* standIn = find(name + " (stand-in)");
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->position(), seat);
  EXPECT_EQ(standIn->get<engine::Animator>()->currentState(), "eatinganim");
  // Only pictures and the eating: nothing to tap, nothing of a customer's that could run.
  EXPECT_EQ(behavioursIn(*standIn), 1);
  EXPECT_EQ(standIn->get<engine::BoxCollider2D>(), nullptr);
  for (const engine::ObjectRef& listed : spawner().arrayOfGeneratedCharactersInScene)
    EXPECT_NE(listed.get(), standIn);
  wait(1.2f);  // the panel comes in over the customer eating
  EXPECT_TRUE(shown(name + " (stand-in)"));
  wait(3.4f + 1.3f);  // done eating, a bounce and a wave, and gone
  EXPECT_FALSE(shown(name + " (stand-in)"));
  for (size_t i = lines; i < logLines->size(); ++i)
    EXPECT_EQ((*logLines)[i].find("finds no behaviour"), std::string::npos) << (*logLines)[i];
}

TEST_F(LevelClockTest, ATapInTheFrameTheLevelEndsTakesNoOrderFromACustomerOnItsWayOut) {
  startLevel(2, 100, 30);
  engine::ObjectRef customer = waitForASeatedCustomer();
  ASSERT_TRUE(customer) << "no customer sat down";
  gm().total_coin = 30;  // the target is reached: this frame ends the level
  ASSERT_EQ(pressASeatedCustomer(), customer);
  step();
  EXPECT_TRUE(level().levelOver());
  EXPECT_TRUE(spawner().OrderList.empty());
  EXPECT_FALSE(spawner().orderAtStations);
  EXPECT_EQ(count("order taken " + customer.name()), 0);
  step();
  EXPECT_FALSE(customer.alive());
}

TEST_F(LevelClockTest, PauseStopsTheClockTheHintAndTheCountdownsUntilContinue) {
  startLevel(1, 120, 30);
  ASSERT_TRUE(tap("PauseButton"));
  EXPECT_TRUE(shown("LevelPause"));
  EXPECT_TRUE(paused());
  EXPECT_TRUE(engine->audio().paused());
  EXPECT_TRUE(game::CustomerManager::ispaused(*engine));
  float left = level().timeCount;
  std::string label = clockLabel();
  wait(5);
  EXPECT_EQ(level().timeCount, left);
  EXPECT_EQ(clockLabel(), label);
  EXPECT_TRUE(shown("TaskPopUp"));  // its delayed hide stands still too
  EXPECT_FALSE(shown("OrderPop"));

  ASSERT_TRUE(tap("ContinueButton"));
  EXPECT_FALSE(shown("LevelPause"));
  EXPECT_FALSE(paused());
  EXPECT_FALSE(engine->audio().paused());
  EXPECT_FALSE(game::CustomerManager::ispaused(*engine));
  wait(1);
  EXPECT_LT(level().timeCount, left - 0.9f);
}

// Leaving a paused level used to start the next scene frozen and silent unless it was Home.
class LeavingAPausedLevel : public LevelScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeavingAPausedLevel, ResumesTimeAndSoundForTheNextScene) {
  startLevel(2, 100, 30);
  ASSERT_TRUE(tap("PauseButton"));
  ASSERT_TRUE(paused());
  ASSERT_TRUE(level().callMethod(GetParam()));
  EXPECT_FALSE(paused());
  EXPECT_FALSE(engine->audio().paused());
  EXPECT_FALSE(game::CustomerManager::ispaused(*engine));
  step(3);
  EXPECT_NE(world().currentScene(), -1);
  if (world().currentScene() == game::kGameplayScene) {
    float left = level().timeCount;
    wait(1);
    EXPECT_LT(level().timeCount, left);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingAPausedLevel,
                         ::testing::Values("ReplayBtn", "NextButton", "HomeBtn"));

TEST_F(LevelClockTest, ReplayButtonOfThePausePanelRestartsTheSameLevelRunning) {
  startLevel(6, 100, 30);
  wait(10);
  ASSERT_TRUE(tap("PauseButton"));
  ASSERT_TRUE(tap("PauseReplay"));
  step(2);
  EXPECT_EQ(world().currentScene(), game::kGameplayScene);
  EXPECT_FALSE(paused());
  EXPECT_NEAR(level().timeCount, 100, 0.1f);
  EXPECT_TRUE(level().levelRunning());
}

TEST_F(LevelClockTest, LosingFocusPausesARunningLevelUntilThePlayerContinues) {
  startLevel(2, 100, 30);
  game::onFocusLost(*engine);
  EXPECT_TRUE(shown("LevelPause"));
  EXPECT_TRUE(paused());
  game::onFocusLost(*engine);  // a second loss changes nothing
  EXPECT_EQ(count("paue"), 1);
  wait(3);
  EXPECT_TRUE(paused());
  ASSERT_TRUE(tap("ContinueButton"));
  EXPECT_FALSE(paused());
}

TEST_F(LevelClockTest, LosingFocusAfterTheLevelOrInTheMenusChangesNothing) {
  startLevel(2, 100, 0);
  ASSERT_TRUE(shown("LevelComplete"));
  game::onFocusLost(*engine);
  EXPECT_FALSE(shown("LevelPause"));
  EXPECT_FALSE(paused());
  load(game::kMainMenuScene);
  game::onFocusLost(*engine);
  EXPECT_FALSE(paused());
}

class PauseKeys : public LevelClockTest, public ::testing::WithParamInterface<engine::Key> {};

TEST_P(PauseKeys, PauseAndContinueALevel) {
  startLevel(2, 100, 30);
  pressKey(GetParam());
  EXPECT_TRUE(shown("LevelPause"));
  pressKey(GetParam());
  EXPECT_FALSE(shown("LevelPause"));
  EXPECT_FALSE(paused());
}

INSTANTIATE_TEST_SUITE_P(PauseAndBack, PauseKeys, ::testing::Values(engine::Key::Pause, engine::Key::Back));

// The clock keeps its words while the whole seconds stay; a new second, a jump in time or the
// label written over must show in the next frame.
TEST_F(LevelClockTest, TheClockShowsEachNewSecondAndMendsALabelWrittenOver) {
  startLevel(2, 100.5f, 30);
  step();
  struct Case {
    const char* what;
    float left;  // set before the frame; NaN leaves the time running
    bool writeOver;
    const char* shows;
  };
  const float running = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"a time set", 75.5f, false, "01:15"},
      {"less than a second on", 75.2f, false, "01:15"},
      {"written over", running, true, "01:15"},
      {"the next second", 74.9f, false, "01:14"},
      {"a jump forward", 130.5f, false, "02:10"},
      {"the last ten", 9.5f, false, "00:09"},
      {"written over in the last ten", running, true, "00:09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!std::isnan(c.left)) level().timeCount = c.left;
    if (c.writeOver) level().gameObject().get<engine::Text>()->text = "99:99";
    step();
    EXPECT_EQ(clockLabel(), c.shows);
  }
}

TEST_F(LevelClockTest, TheClockHoldsWhileTheOpeningAdvertCoversTheLevel) {
  ads().initialize(true);     // the player answered in the menu
  ads().showInterstitial(2);  // as the level selection does on its way here
  startLevel(2, 100.5f, 30);
  wait(3);
  EXPECT_EQ(level().timeCount, 100.5f);
  EXPECT_EQ(clockLabel(), "01:40");
  closeAdvert();
  wait(1);
  EXPECT_EQ(clockLabel(), "01:39");
}

TEST_F(LevelClockTest, TheTaskAndTheLevelOneHintWaitForTheOpeningAdvertToClose) {
  ads().initialize(true);
  ads().showInterstitial(2);
  startLevel(1, 120, 30);
  wait(4);
  EXPECT_FALSE(shown("TaskPopUp"));
  EXPECT_FALSE(shown("OrderPop"));
  closeAdvert();
  EXPECT_TRUE(shown("TaskPopUp"));
  EXPECT_EQ(find("TaskText")->get<engine::Text>()->text, "30");
  wait(2.6f);
  EXPECT_FALSE(shown("TaskPopUp"));
  EXPECT_TRUE(shown("OrderPop"));
}

TEST_F(LevelClockTest, ClockTurnsRedInTheLastTenSeconds) {
  startLevel(2, 11, 30);
  engine::Text* label = level().gameObject().get<engine::Text>();
  engine::Color calm = label->color;
  wait(1.5f);
  EXPECT_NE(label->color.r, calm.r);
}

}  // namespace
