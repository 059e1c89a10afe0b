#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/log/warn_once.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/time/routine.h"

namespace game {

// The cream station, on the cream station's group. Order taking calls `items` for each new
// order; the Next button then leads through four steps: the cream layer, the chunks, the mixing
// machine and the cone, and hands over to the filling station. Every choice goes into the game
// state record, where the delivery compares it with the order.
//
// All kinds (layer, chunk, cone, topping) are 1 to 6 and index the lists directly; entry 0 is
// not used (the button lists included).
class CreamSelection : public engine::Cloneable<CreamSelection, engine::Behaviour> {
 public:
  // The cream station of the loaded gameplay scene.
  static engine::ComponentRef<CreamSelection>& instance(engine::Engine& engine);

  // Where the machines wait off view, and where they work.
  static constexpr float kParkedY = 478;
  static constexpr float kWorkingY = 170;
  // The chunk pieces fall from here into the mixing bowl.
  static constexpr float kChunkDropMinX = 26.0f;
  static constexpr float kChunkDropMaxX = 26.205f;
  static constexpr float kChunkDropY = 0.48f;
  static constexpr int kKinds = 6;

  int counter = 0;                              // Next-button steps taken in the current order, 0 to 4
  std::vector<engine::Sprite> CreamFlavor;      // order card picture per cream layer
  std::vector<engine::Sprite> chunks;           // order card picture per chunk
  std::vector<engine::ObjectRef> newchunks;     // falling chunk piece template per chunk
  std::vector<engine::Sprite> Cone;             // order card picture per cone
  std::vector<engine::Sprite> Toping;           // order card picture per topping
  std::vector<engine::Sprite> TotalLayers;      // unmixed layer in the bowl per cream layer
  std::vector<engine::Color> Coloring;          // cream colour per cream layer
  engine::ObjectRef Grid;                       // order card (order_card.h)
  engine::ObjectRef CreamMachine;               // moves in with the layer buttons on it
  engine::ObjectRef ChunkMachine;               // moves in with the chunk buttons on it
  std::vector<engine::ObjectRef> LayerButtons;  // layer button per cream layer
  std::vector<engine::ObjectRef> ChunkButtons;  // chunk button per chunk
  engine::ObjectRef PouringCream;               // the stream from the cream machine's spout
  engine::ObjectRef SelectedMixingLayer;        // the chosen, unmixed layer in the bowl
  engine::ObjectRef SelectedCone;               // preview of the chosen cone
  engine::ObjectRef OnButtonOfMixing;
  engine::ObjectRef OffButtonOfMixing;
  engine::ObjectRef OrignalMixingLayer;  // the mixed cream in the bowl (with an animator)
  engine::ObjectRef CreamSelectionbg;    // hidden at the hand-over
  engine::ObjectRef FillingSide;         // the filling station's group (FillingScene)
  engine::ObjectRef Clock;               // shown while the mixer runs
  engine::ObjectRef ClockHand;           // turns once per mixing
  engine::ComponentRef<engine::Camera> Cam;

  void onCreated() override;
  void onFirstFrame() override;

  // Entry for a new order: resets the station and brings in the cream machine.
  void items();
  void layerBtn(int temp);
  void nextbtn();
  void BtnOfConesToBeSelected(int temp);
  // Chunk and mixing machines (cream_selection_mixing.cpp).
  void layerBtnOfChunk(int temp);
  void CallingOfButtonToMix();
  void CallingOffButton();

  // The mixing time for the best machine owned, and the clock hand's time for one turn.
  struct MixingSpeed {
    float mixingSeconds = 0;
    float turnSeconds = 0;  // 0: the hand does not turn
  };
  MixingSpeed mixingSpeed();

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  // Everything a previous order may have left running or lying about.
  void startClean();
  void creamMachineArrived();
  void layerShown();
  void leaveCreamMachine();
  void leaveChunkMachine();
  void openConeButtons();
  void handOverToFilling();

  void Chunkmachinemovement();
  void chunkMachineArrived();
  void TurnOnButton();
  void ActivateButtonToStop();
  engine::Routine countdown();
  void fadeStep();
  void destroyChunkPieces();

  // The button of `kind` in `buttons` (a list by kind); nullptr when there is none.
  static engine::GameObject* buttonOf(const std::vector<engine::ObjectRef>& buttons, int kind);
  engine::GameObject* coneButton(int kind) const;
  engine::GameObject* nextButton() const;
  // Kinds 1 to `count` take taps (and pulse, if asked); the others stay closed.
  void openButtons(const std::vector<engine::ObjectRef>& buttons, int count, bool pulse);
  void closeButtons(const std::vector<engine::ObjectRef>& buttons);

  std::vector<engine::ObjectRef> droppedPieces_;  // this station's chunk pieces still in play
  engine::WarnOnce<> warn_;
};

}  // namespace game
