#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"

namespace game {

// What the level clock shows: whole minutes and seconds.
struct ClockFigures {
  int minutes = 0;
  int seconds = 0;
  friend bool operator==(const ClockFigures&, const ClockFigures&) = default;
};

// The referee of one level: shows the task pop-up with the coin target (and on level 1 a short
// hint towards the customers), runs the level clock, and ends the level as won once the coins
// earned reach the target, or as lost when the time is up. It carries the pause, result and
// machine-upgrade panels and their buttons.
class TimeManaging : public engine::Cloneable<TimeManaging, engine::Behaviour> {
 public:
  static constexpr float kClockStopsAt = 0.1f;  // seconds left at which the time is up
  static constexpr float kTaskPopUpSeconds = 2.5f;
  static constexpr float kWarningSeconds = 10;  // the clock turns red and ticks below this

  float timeCount = 0;  // seconds left in the level
  bool timerS = false;  // the level's clock counts: from its first frame to its end

  engine::ObjectRef TaskPopUp;
  engine::ComponentRef<engine::Text> TaskText;
  engine::ObjectRef OrderPop;
  engine::ObjectRef LevelPause;
  engine::ObjectRef PauseButton;
  engine::ObjectRef LevelComplete;
  engine::ObjectRef LevelFailed;
  engine::ObjectRef Stars;  // its animation controller is enabled on a win
  engine::ObjectRef Cams;   // the customer-area camera: CamerMovement and CustomerManager

  // The machine-upgrade panel (time_managing_upgrades.cpp).
  engine::ObjectRef LevelUpgrade;
  engine::ObjectRef Machine;                      // picture of the best machine owned
  std::vector<engine::Sprite> MachineSelections;  // entry n pictures machine n
  // The part of each machine button ("Mac1".."Mac3") showing the machine, dimmed once owned.
  static constexpr std::string_view kMachinePicturePart = "MacPicture";
  engine::ObjectRef Mac2;
  engine::ObjectRef Mac3;
  engine::ObjectRef Con;  // carries CoinsManagement

  void onFirstFrame() override;
  void onUpdate() override;

  void PauseBtn();
  void Continue();
  void HomeBtn();
  void ReplayBtn();
  void NextButton();
  void RateUsBtn();
  void RemovingStrartinPopUp();
  void TapOrderPop();
  void StopIndication();
  void InitializinPopUp();
  void setTime();
  void SetTimeIfGotcoins();

  void UgradeBtn();
  void CloseBtn();
  void machineSelection(int temp);

  // A level is being played: the clock counts and the game is not paused.
  bool levelRunning() const { return timerS && !paused(); }
  // The game is paused. The clock's time scale is the one record of it: the pause panel, the
  // sound, the order countdowns and the level clock all follow from it.
  bool paused() const;
  bool levelOver() const { return ended_; }
  bool won() const { return won_; }

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  void clockStep();
  void showClock();
  void endLevel();
  void levelWon();
  void levelLost();
  void destroyEveryCustomer();
  void showTaskPopUp(float seconds);
  // Leaving the level by a button: the next scene must not start frozen or silent.
  void resumeTimeAndSound();

  // Upgrades.
  void showMachinesAtLevelStart();
  void showMachinePicture(int machine);
  void buyMachine(int machine);

  engine::ComponentRef<engine::Text> Timer;
  bool ended_ = false;
  bool won_ = false;
  int lastWarnedSecond_ = -1;
  // The clock's words and the figures they were made from.
  ClockFigures shownFigures_;
  std::string shownClock_;
  bool taskAfterAdvert_ = false;  // the task pop-up waits for the opening advert to close
};

// The whole minutes and seconds the clock shows for this many seconds left (none below zero).
ClockFigures clockFigures(float secondsLeft);
// The clock's text for this many seconds left: minutes and seconds, two digits each ("02:05").
std::string clockText(float secondsLeft);
std::string clockText(ClockFigures figures);

}  // namespace game
