#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/log/warn_once.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"

namespace game {

class PopUp;
class CustomerManager;

// The filling station, on the filling station's group. The cream station hands over to it with
// `PreItems`: it shows the chosen cone or cup, brings in the filling machine, grows the cream
// layer in the cone, then brings in the topping machine; the completion button hands the
// finished ice cream over to the customer area (filling_scene_toppings.cpp).
class FillingScene : public engine::Cloneable<FillingScene, engine::Behaviour> {
 public:
  static constexpr float kParkedY = 478;
  static constexpr float kWorkingY = 234;
  static constexpr float kExitY = 464;
  // The drawn height of the cream layer when the cone is full; it grows 1 per second.
  static constexpr float kFullLayerHeight = 1.93f;
  static constexpr engine::Vec3 kFillHintPosition{24.71f, 1.1f, 0};
  // The completion object waits far off view until a topping is chosen, then jumps in.
  static constexpr engine::Vec3 kCompletionParkedPosition{568, 92, 0};
  static constexpr engine::Vec3 kCompletionLocalTarget{320, -1.79f, 0};
  static constexpr engine::Vec3 kCompletionHintPosition{28.03f, -0.28f, 0};
  static constexpr engine::Vec3 kToppingDropPosition{26.236f, 1.09f, 0};
  // Where the finished ice cream waits in the customer area, and how big it is there.
  static constexpr engine::Vec3 kDeliverablePosition{16.07f, -0.64f, 0};
  static constexpr float kDeliverableScale = 0.3f;
  // Drawn that small the ice cream is narrower than a fingertip; its tap area is a square of
  // this side in world units (about 90 reference pixels), centred on it.
  static constexpr float kDeliverableTapSide = 0.62f;
  static constexpr float kCustomerCameraRightX = 14.36f;
  static constexpr int kKinds = 6;

  int counter = 0;                           // set to 0 on every entry; nothing reads it
  std::vector<engine::ObjectRef> newchunks;  // falling topping piece template per topping
  std::vector<engine::Sprite> TotalLayers;   // carried
  std::vector<engine::Color> Coloring;       // carried (the colours come from the cream station)
  engine::ObjectRef Grid;                    // order card (order_card.h)
  engine::ObjectRef FillingMachine;          // moves in with the fill button on it
  engine::ObjectRef CreamWindow;             // on the filling machine, tinted with the order's cream
  engine::ObjectRef FillButton;
  engine::ObjectRef TopingMachine;                // moves in with the topping buttons on it
  std::vector<engine::ObjectRef> ToppingButtons;  // topping button per topping (entry 0 unused)
  engine::ObjectRef LayerInCone;  // the cream in the cone; caught toppings become its children
  engine::ObjectRef ConeFront;
  engine::ObjectRef ConeBack;      // root of the ice cream copied at the hand-over
  engine::ObjectRef CreamFalling;  // carried
  engine::ObjectRef PartilcesForFillingCream;
  engine::ObjectRef stand1;           // holder for the cones (1, 4, 6)
  engine::ObjectRef stand2;           // holder for the cups (2, 3, 5)
  engine::ObjectRef OrderCompletion;  // jumps in with the completion button once a topping is chosen
  engine::ObjectRef CompletionButton;
  engine::ObjectRef character;  // it or a part of it carries the PopUp whose lists are the picture library
  engine::ObjectRef CreamSelection;  // carries the cream station, for its lists
  engine::ObjectRef CustomerSide;    // the customer area; child 0 is its camera
  engine::ObjectRef FillingSide;     // this station's group
  engine::ComponentRef<engine::Camera> Cam;

  void onFirstFrame() override;
  void onUpdate() override;

  void PreItems();
  void items();
  void fillingmachineBtn();
  void playanim();
  // Toppings and the hand-over (filling_scene_toppings.cpp).
  void BtnForToping(int temp);
  void buttonofBg();

  bool filling() const { return isOk; }

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  void startClean();
  void showChosenContainer();
  void fillingMachineArrived();
  void coneFull();
  void toppingMachineArrives();
  void openToppingButtons();
  void completionArrived();
  void handOver();
  engine::ObjectRef makeDeliverable();
  void registerDeliverable(const engine::ObjectRef& iceCream);
  // True when the order the ice cream was made for no longer stands in the order list.
  static bool orderIsGone(const CustomerManager& manager, const engine::ObjectRef& customer);
  // The station may have been closed by the order's countdown while a tween ran on.
  bool stationOpen() const;
  PopUp* pictureLibrary();
  engine::GameObject* toppingButton(int kind) const;
  engine::GameObject* customerCamera() const;

  bool isOk = false;  // cream is being poured into the layer
  bool handOverPending_ = false;
  std::vector<engine::ObjectRef> droppedPieces_;  // topping pieces of this order still falling
  engine::WarnOnce<> warn_;
};

}  // namespace game
