#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace game {

// The level selection: level buttons that can be pressed once their level is unlocked, and the
// loading bar with its native advert that leads, once full, through an interstitial into the
// gameplay scene. The back key and the home button return to the main menu.
class SelectionScene : public engine::Cloneable<SelectionScene, engine::Behaviour> {
 public:
  static constexpr float kFullBarWidth = 9.6f;  // drawn width of the full bar
  static constexpr float kBarGrowth = 1.5f;     // width per second of game time
  static constexpr int kInterstitialCount = 3;

  // Index of the interstitial shown last; raised before each use, 1, 2, 3 in turn.
  static int& currentaddnumber(engine::Engine& engine);

  engine::ObjectRef FillingBar;  // its image's width grows while loading
  engine::ObjectRef LoadingBg;
  engine::ObjectRef nativeAD;

  void onFirstFrame() override;
  void onUpdate() override;

  void buttonChoice(int temp);
  void CAllingHome();

  bool loading() const { return isOk; }
  float barWidth() const;

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  void loadingStep();
  void finishLoading();
  void setBarWidth(float width);
  void setNativeAdShown(bool shown);

  bool isOk = false;
};

}  // namespace game
