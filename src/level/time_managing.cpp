#include "level/time_managing.h"

#include "language/language.h"

#include <cmath>
#include <cstdio>

#include "customers/customer_manager.h"
#include "level/curtain_call.h"
#include "platform/ads/ads.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_by_name.h"
#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"
#include "platform/storage/settings_store.h"
#include "presentation/camer_movement.h"
#include "presentation/pointer_tint.h"
#include "state/game_ids.h"
#include "state/game_manager.h"
#include "state/settings_keys.h"

namespace game {

namespace {
constexpr float kHintPopUpSeconds = 3;
constexpr float kIndicationSeconds = 2;
constexpr float kInitialisedPopUpSeconds = 5;
constexpr engine::Color kClockColour{0.29f, 0.17f, 0.16f, 1};
constexpr engine::Color kClockWarningColour{0.92f, 0.25f, 0.25f, 1};

void setIndicationVisible(engine::Engine& engine, bool visible) {
  setPointerVisible(engine, "CustomerSceneIndication", visible, "CustomerSceneIndicationArrow");
}

// A player who took an order before the hint is at the stations: the hint would only cover them.
bool anOrderIsOpen(const engine::ObjectRef& cams) {
  const engine::GameObject* camera = cams.get();
  const CustomerManager* spawner = camera ? camera->get<CustomerManager>() : nullptr;
  return spawner && !spawner->OrderList.empty();
}
}  // namespace

ClockFigures clockFigures(float secondsLeft) {
  // A long frame may take the clock a little below zero; it never shows a negative time.
  float left = std::max(0.0f, secondsLeft);
  return {static_cast<int>(std::floor(left / 60.0f)), static_cast<int>(std::floor(std::fmod(left, 60.0f)))};
}

std::string clockText(ClockFigures figures) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", figures.minutes, figures.seconds);
  return text;
}

std::string clockText(float secondsLeft) {
  return clockText(clockFigures(secondsLeft));
}

void TimeManaging::onFirstFrame() {
  GameManager& gm = GameManager::Instance(engine());
  gm.Manager_GainedCoins = 0;
  showMachinesAtLevelStart();
  Timer = gameObject().get<engine::Text>();
  timerS = true;
  timeCount = gm.Manager_timer;
  showClock();  // the level's time from the start, also while an advert holds the clock
  // The advert shown as the level opens would hide the task (and on level 1 the hint after it).
  taskAfterAdvert_ = engine().ads().interstitialShown();
  if (!taskAfterAdvert_) showTaskPopUp(kTaskPopUpSeconds);
}

void TimeManaging::showTaskPopUp(float seconds) {
  if (auto* text = TaskText.get())
    text->text = trNumber(engine(), GameManager::Instance(engine()).Manager_NumberOfCoins);
  TaskPopUp.setActive(true);
  invoke("RemovingStrartinPopUp", seconds);
}

void TimeManaging::onUpdate() {
  if (taskAfterAdvert_ && !engine().ads().interstitialShown()) {
    taskAfterAdvert_ = false;
    showTaskPopUp(kTaskPopUpSeconds);
  }
  if (OrderPop.activeSelf() && anOrderIsOpen(Cams)) OrderPop.setActive(false);
  clockStep();
}

void TimeManaging::clockStep() {
  if (!levelRunning()) return;
  // The advert shown as the level opens covers it; the player gets those seconds back.
  if (engine().ads().interstitialShown()) return;
  const GameManager& gm = GameManager::Instance(engine());
  if (timeCount > kClockStopsAt && gm.total_coin < gm.Manager_NumberOfCoins) {
    timeCount -= engine().clock().deltaTime();
    showClock();
    return;
  }
  endLevel();
}

void TimeManaging::showClock() {
  auto* label = Timer.get();
  if (!label) return;
  // The clock moves on once a second: its words are made only then.
  ClockFigures figures = clockFigures(timeCount);
  if (shownClock_.empty() || !(figures == shownFigures_)) {
    shownFigures_ = figures;
    shownClock_ = clockText(figures);
  }
  if (label->text != shownClock_) label->text = shownClock_;
  bool warning = timeCount < kWarningSeconds;
  label->color = warning ? kClockWarningColour : kClockColour;
  // One tick for each second of the last ten.
  int second = static_cast<int>(std::ceil(timeCount));
  if (warning && second != lastWarnedSecond_) {
    lastWarnedSecond_ = second;
    engine().audio().playOneShot("sounds/tick_warning.wav", 0.8f);
  }
}

void TimeManaging::endLevel() {
  timerS = false;
  ended_ = true;
  const GameManager& gm = GameManager::Instance(engine());
  engine().log().info(std::to_string(gm.total_coin) + " = total_coin" +
                      std::to_string(gm.Manager_NumberOfCoins) + "= Numberof coins");
  CamerMovement::CamMove(engine()) = false;
  if (engine::GameObject* cams = Cams.get())
    if (auto* panning = cams->get<CamerMovement>()) panning->setEnabled(false);
  won_ = gm.total_coin >= gm.Manager_NumberOfCoins;
  // The bell is stopped only when it was ringing at the moment the level ended.
  if (won_)
    levelWon();
  else
    levelLost();
}

void TimeManaging::levelWon() {
  engine::stopSoundOf(engine(), "bell");
  if (engine::GameObject* stars = Stars.get())
    if (auto* animator = stars->get<engine::Animator>()) animator->setEnabled(true);
  if (engine::GameObject* cams = Cams.get())
    if (auto* spawner = cams->get<CustomerManager>()) spawner->setEnabled(false);
  engine::stopSoundOf(engine(), "Grinder");
  engine::playSoundOf(engine(), "GoodJob");
  if (engine::GameObject* confetti = world().find("finaltaskparticles2"))
    if (auto* emitter = confetti->get<engine::ParticleEmitter>()) emitter->play();
  LevelComplete.setActive(true);
  PauseButton.setActive(false);
  // The next level opens; the last level has none, and a flag for it would be a stray key.
  if (int next = GameManager::Instance(engine()).lv + 1; next <= kLevelCount)
    engine().settings().setInt(levelKey(next), 1);
  // The served customer is seen to eat while the panel waits to come in.
  if (engine::GameObject* cams = Cams.get())
    if (auto* spawner = cams->get<CustomerManager>()) CurtainCall::standInFor(*spawner);
  destroyEveryCustomer();
}

void TimeManaging::levelLost() {
  engine::stopSoundOf(engine(), "bell");
  if (engine::GameObject* cams = Cams.get())
    if (auto* spawner = cams->get<CustomerManager>()) spawner->setEnabled(false);
  engine::playSoundOf(engine(), "tryagain");
  engine::stopSoundOf(engine(), "Grinder");
  destroyEveryCustomer();
  LevelFailed.setActive(true);
  PauseButton.setActive(false);
}

void TimeManaging::destroyEveryCustomer() {
  engine::GameObject* cams = Cams.get();
  CustomerManager* spawner = cams ? cams->get<CustomerManager>() : nullptr;
  if (!spawner) return;
  // The objects go at the end of the frame. Their open orders go with them, so the order
  // lists never hold a customer that no longer exists.
  for (size_t i = 0; i < spawner->arrayOfGeneratedCharactersInScene.size(); ++i) {
    const engine::ObjectRef& customer = spawner->arrayOfGeneratedCharactersInScene[i];
    engine().log().info(customer.alive() ? customer.name() : std::string("(gone)"));
    spawner->removeOrderOf(customer);
    customer.destroy();
  }
}

void TimeManaging::RemovingStrartinPopUp() {
  TaskPopUp.setActive(false);
  if (GameManager::Instance(engine()).lv != 1 || anOrderIsOpen(Cams)) return;
  OrderPop.setActive(true);
  invoke("TapOrderPop", kHintPopUpSeconds);
}

void TimeManaging::TapOrderPop() {
  OrderPop.setActive(false);
  setIndicationVisible(engine(), true);
  invoke("StopIndication", kIndicationSeconds);
}

void TimeManaging::StopIndication() {
  setIndicationVisible(engine(), false);
}

void TimeManaging::InitializinPopUp() {
  showTaskPopUp(kInitialisedPopUpSeconds);
}

void TimeManaging::setTime() {
  engine().log().info("setTime");
  timerS = true;
}

void TimeManaging::SetTimeIfGotcoins() {
  if (auto* label = Timer.get()) label->text.clear();
}

bool TimeManaging::paused() const {
  return engine().clock().timeScale() == 0;
}

void TimeManaging::PauseBtn() {
  engine().log().info("paue");
  LevelPause.setActive(true);
  engine().audio().setPaused(true);
  engine().clock().setTimeScale(0);
}

void TimeManaging::Continue() {
  LevelPause.setActive(false);
  resumeTimeAndSound();
}

void TimeManaging::resumeTimeAndSound() {
  // Also before leaving the scene: the next one must not start frozen.
  engine().clock().setTimeScale(1);
  engine().audio().setPaused(false);
}

void TimeManaging::HomeBtn() {
  resumeTimeAndSound();
  world().loadScene(kMainMenuScene);
}

void TimeManaging::ReplayBtn() {
  resumeTimeAndSound();
  world().loadScene(kGameplayScene);
}

void TimeManaging::NextButton() {
  resumeTimeAndSound();
  world().loadScene(kLevelSelectionScene);
}

void TimeManaging::RateUsBtn() {
  engine().log().info("RateUS");
}

void TimeManaging::visitRefs(engine::RefVisitor& v) {
  v(TaskPopUp);
  v(TaskText);
  v(OrderPop);
  v(LevelPause);
  v(PauseButton);
  v(LevelComplete);
  v(LevelFailed);
  v(Stars);
  v(Cams);
  v(LevelUpgrade);
  v(Machine);
  v(Mac2);
  v(Mac3);
  v(Con);
  v(Timer);
}

const engine::MethodTable& TimeManaging::methods() const {
  static const auto table = engine::MethodTable()
                                .add("PauseBtn", &TimeManaging::PauseBtn)
                                .add("Continue", &TimeManaging::Continue)
                                .add("HomeBtn", &TimeManaging::HomeBtn)
                                .add("ReplayBtn", &TimeManaging::ReplayBtn)
                                .add("NextButton", &TimeManaging::NextButton)
                                .add("RateUsBtn", &TimeManaging::RateUsBtn)
                                .add("RemovingStrartinPopUp", &TimeManaging::RemovingStrartinPopUp)
                                .add("TapOrderPop", &TimeManaging::TapOrderPop)
                                .add("StopIndication", &TimeManaging::StopIndication)
                                .add("InitializinPopUp", &TimeManaging::InitializinPopUp)
                                .add("setTime", &TimeManaging::setTime)
                                .add("SetTimeIfGotcoins", &TimeManaging::SetTimeIfGotcoins)
                                .add("UgradeBtn", &TimeManaging::UgradeBtn)
                                .add("CloseBtn", &TimeManaging::CloseBtn)
                                .add("machineSelection", &TimeManaging::machineSelection);
  return table;
}

}  // namespace game
