/*
 * Leads one order through the cream station: cream machine, chunk machine, mixing and cone, then
 * the hand-over to filling. items() resets the station and sends the cream machine in; from there
 * button presses and finished tweens take turns, each opening the controls for what comes next.
 * The member counter holds the step and nextbtn() advances it, while choices are written to
 * GameManager as they are made. Buttons stay closed while a machine moves, which keeps presses
 * from running ahead of the animation.
 */
#include "preparation/cream_selection.h"
#include "platform/audio/sound_by_name.h"
#include "platform/text/decimal_text.h"

#include <string>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "preparation/filling_scene.h"
#include "preparation/order_card.h"
#include "preparation/station_levels.h"
#include "preparation/station_pictures.h"
#include "preparation/station_pointers.h"
#include "state/game_context.h"
#include "state/game_manager.h"
#include "state/player_choices.h"

namespace game {

// Hands out the slot in the game context by reference, so onCreated can write to it; the station
// created last is the one found there.
engine::ComponentRef<CreamSelection>& CreamSelection::instance(engine::Engine& engine) {
  return gameContext(engine).creamSelection;
}

namespace {
std::string vectorText(engine::Vec3 v) {
  return "(" + engine::decimal(v.x) + ", " + engine::decimal(v.y) + ", " + engine::decimal(v.z) + ")";
}
}  // namespace

void CreamSelection::onCreated() {
  instance(engine()) = this;
}

void CreamSelection::onFirstFrame() {
  if (engine::Camera* camera = Cam.get()) camera->aspect = 1.5f;
  counter = 0;
}

// The kind is used directly as the index, and the loops here count kinds from 1, so entry 0 is
// passed over: kinds 1 to 3 need a list of four. A kind outside the list gives nullptr.
engine::GameObject* CreamSelection::buttonOf(const std::vector<engine::ObjectRef>& buttons, int kind) {
  return kind >= 0 && static_cast<size_t>(kind) < buttons.size() ? buttons[static_cast<size_t>(kind)].get()
                                                                 : nullptr;
}

// Cone buttons are found by object name, "cone2" for kind 2, so renaming such an object in the
// scene cuts it off from this code.
engine::GameObject* CreamSelection::coneButton(int kind) const {
  return world().find("cone" + std::to_string(kind));
}

engine::GameObject* CreamSelection::nextButton() const {
  return world().find("NextCreamSelectionScene");
}

// Opens kinds 1 to count and leaves the rest untouched, so buttons above the level's count stay
// closed only if they were closed before.
void CreamSelection::openButtons(const std::vector<engine::ObjectRef>& buttons, int count, bool pulse) {
  for (int kind = 1; kind <= count; ++kind) setInteractable(buttonOf(buttons, kind), true);
  if (pulse)
    for (int kind = 1; kind <= count; ++kind) startAttentionPulse(engine(), buttonOf(buttons, kind));
}

// Goes through all kinds rather than the level's count, so nothing opened earlier is missed.
void CreamSelection::closeButtons(const std::vector<engine::ObjectRef>& buttons) {
  for (int kind = 1; kind <= kKinds; ++kind) {
    engine::GameObject* button = buttonOf(buttons, kind);
    setInteractable(button, false);
    // Where they stand: a pulse stopped half way keeps its scale.
    engine().tweens().killAll(button);
  }
}

void CreamSelection::startClean() {
  // An order abandoned by its countdown leaves the station as it was: machines on their way,
  // pulses, a turning clock hand, a scheduled stop, the fade and pieces in the bowl. None of it
  // may reach into this order.
  engine::Tweens& tweens = engine().tweens();
  tweens.killAll(CreamMachine);
  tweens.killAll(ChunkMachine);
  tweens.killAll(SelectedMixingLayer);
  tweens.killAll(ClockHand);
  // Only the pulses end here and in the cone loop below; items() closes both sets of buttons
  // itself afterwards.
  for (int kind = 1; kind <= kKinds; ++kind) tweens.killAll(buttonOf(LayerButtons, kind));
  // An order abandoned at the chunk machine leaves its jars open; they open by level once the
  // machine is back in place.
  closeButtons(ChunkButtons);
  for (int kind = 1; kind <= kKinds; ++kind) tweens.killAll(coneButton(kind));
  // The string has to stay the name the stop is registered under in methods().
  cancelInvoke("ActivateButtonToStop");
  stopAllRoutines();
  if (engine::GameObject* pouring = PouringCream.get())
    if (auto* emitter = pouring->get<engine::ParticleEmitter>()) emitter->stop();
  if (engine::GameObject* mixed = OrignalMixingLayer.get())
    if (auto* animator = mixed->get<engine::Animator>()) animator->setEnabled(false);
  engine::stopSoundOf(engine(), "Grinder");
  engine::stopSoundOf(engine(), "ticktick");
  for (engine::ObjectRef& piece : droppedPieces_) piece.destroy();
  droppedPieces_.clear();
}

// Starts an order. The order of work matters: leftovers are stopped first so that they cannot
// overwrite the reset, then the card is filled, and the cream machine moves in last. The flavour
// buttons stay closed until creamMachineArrived().
void CreamSelection::items() {
  startClean();
  GameManager& gm = GameManager::Instance(engine());
  // This counter belongs to the game state and goes up with each call; the member counter set to 0
  // further down is the step within this order.
  gm.counter += 1;
  hidePointer(engine(), kHintPointer);

  Clock.setActive(false);
  if (engine::GameObject* hand = ClockHand.get()) hand->setLocalEulerAngles({0, 0, 0});

  setInteractable(nextButton(), false);
  setInteractable(OnButtonOfMixing.get(), false);
  setInteractable(OffButtonOfMixing.get(), false);
  OffButtonOfMixing.setActive(false);
  OnButtonOfMixing.setActive(false);

  for (int kind = 1; kind <= kKinds; ++kind) setInteractable(buttonOf(LayerButtons, kind), false);
  for (int kind = 1; kind <= kKinds; ++kind) setInteractable(coneButton(kind), false);

  OrignalMixingLayer.setActive(true);
  counter = 0;
  setTint(OrignalMixingLayer.get(), {0, 0, 0, 0});

  // Starts at nothing so that the tween in layerBtn() can grow it to full size.
  if (engine::GameObject* layer = SelectedMixingLayer.get()) layer->setLocalScale({0, 0, 0});
  setTint(SelectedMixingLayer.get(), {1, 1, 1, 1});
  setTint(SelectedCone.get(), {0, 0, 0, 0});

  // Both machines wait at the parked height, so the chunk machine can be active already without
  // standing in the working place.
  for (const engine::ObjectRef& machine : {CreamMachine, ChunkMachine}) {
    if (engine::GameObject* m = machine.get()) m->setLocalPosition({0, kParkedY, 0});
    machine.setActive(true);
  }

  engine::Log& log = engine().log();
  // An entry that is not found leaves its slot on the card with the picture it had; the other
  // slots are still filled.
  if (const engine::Sprite* s = entryOf(CreamFlavor, gm.C_layer, "CreamFlavor", log, warn_))
    setPicture(orderCardSlot(Grid, OrderSlot::Cream), *s);
  if (const engine::Sprite* s = entryOf(chunks, gm.Chunk, "chunks", log, warn_))
    setPicture(orderCardSlot(Grid, OrderSlot::Chunk), *s);
  if (const engine::Sprite* s = entryOf(Cone, gm.cone, "Cone", log, warn_))
    setPicture(orderCardSlot(Grid, OrderSlot::Cone), *s);
  if (const engine::Sprite* s = entryOf(Toping, gm.Toping, "Toping", log, warn_))
    setPicture(orderCardSlot(Grid, OrderSlot::Topping), *s);

  // The hand first points at the ordered cream on the card and moves on to the matching button
  // when the machine has arrived.
  if (isTutorialOrder(engine())) {
    showPointer(engine(), kTutorialPointer);
    movePointerTo(engine(), kTutorialPointer, orderCardSlot(Grid, OrderSlot::Cream));
  } else {
    hidePointer(engine(), kTutorialPointer);
  }

  // The tween ends a second later, when the station may be gone. The reference then yields null,
  // where a captured this would dangle; the other callbacks here do the same.
  engine::ComponentRef<CreamSelection> self(this);
  engine()
      .tweens()
      .localMoveY(CreamMachine, kWorkingY, 1.0f)
      .setEase(calmerEase(engine().settings(), engine::Ease::OutBounce))
      .onComplete([self] {
        if (CreamSelection* station = self.get()) station->creamMachineArrived();
      });
}

void CreamSelection::creamMachineArrived() {
  GameManager& gm = GameManager::Instance(engine());
  int count = layerButtonsForLevel(gm.lv);
  // Up to level 2 the buttons pulse, and only then does the tutorial's hand leave the card for the
  // ordered flavour's button.
  bool firstLevels = gm.lv <= 2;
  if (firstLevels) {
    engine().log().info("GameManager.Instance.counter" + std::to_string(gm.counter));
    if (isTutorialOrder(engine())) {
      movePointerTo(engine(), kTutorialPointer, buttonOf(LayerButtons, gm.C_layer));
      if (engine::GameObject* ordered = buttonOf(LayerButtons, gm.C_layer))
        engine().log().info(vectorText(ordered->position()));
    }
  }
  openButtons(LayerButtons, count, firstLevels);
}

void CreamSelection::layerBtn(int temp) {
  // Closed before anything else, so a second press during the pouring cannot change the flavour.
  closeButtons(LayerButtons);
  GameManager& gm = GameManager::Instance(engine());
  gm.LayerItemSelectionForEnd = temp;
  gm.ColorOfLayerItemSelectionForEnd = temp;

  engine::Log& log = engine().log();
  engine::GameObject* pouring = PouringCream.get();
  auto* emitter = pouring ? pouring->get<engine::ParticleEmitter>() : nullptr;
  // Without a colour for this kind the emitter keeps its earlier one and the cream still pours.
  if (const engine::Color* colour = entryOf(Coloring, temp, "Coloring", log, warn_)) {
    if (emitter) emitter->startColor = *colour;
    // The mixed cream takes the colour now but stays invisible until the mixing fades it in.
    setTint(OrignalMixingLayer.get(), {colour->r, colour->g, colour->b, 0});
  }
  // Played after the colour is set, so the first particles already carry it.
  if (emitter) emitter->play();
  if (const engine::Sprite* layer = entryOf(TotalLayers, temp, "TotalLayers", log, warn_))
    setPicture(SelectedMixingLayer.get(), *layer);

  engine::ComponentRef<CreamSelection> self(this);
  // With the delay of 0.5 and the growth of 2 seconds, layerShown() comes about 2.5 seconds after
  // the press.
  engine().tweens().scaleTo(SelectedMixingLayer, {1, 1, 1}, 2.0f).setDelay(0.5f).onComplete([self] {
    if (CreamSelection* station = self.get()) station->layerShown();
  });
}

// The pouring stops and Next opens together, so the player cannot send the machine away while
// cream is still running.
void CreamSelection::layerShown() {
  if (engine::GameObject* pouring = PouringCream.get())
    if (auto* emitter = pouring->get<engine::ParticleEmitter>()) emitter->stop();
  setInteractable(nextButton(), true);
  if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, nextButton());
}

// One press is one step: 1 sends the cream machine off, 2 the chunk machine, 3 swaps the mixed
// cream for the cone, 4 hands over. Presses beyond 4 only close Next, until items() sets the
// counter back.
void CreamSelection::nextbtn() {
  counter += 1;
  // Closed at once, as a second press during the one-second move would skip a step. layerShown()
  // and BtnOfConesToBeSelected() open it again after their choices.
  setInteractable(nextButton(), false);
  engine::ComponentRef<CreamSelection> self(this);
  switch (counter) {
    case 1:
      engine().tweens().localMoveY(CreamMachine, kParkedY, 1.0f).onComplete([self] {
        if (CreamSelection* station = self.get()) station->leaveCreamMachine();
      });
      break;
    case 2:
      engine().tweens().localMoveY(ChunkMachine, kParkedY, 1.0f).onComplete([self] {
        if (CreamSelection* station = self.get()) station->leaveChunkMachine();
      });
      break;
    case 3:
      OrignalMixingLayer.setActive(false);
      // items() made the cone's tint fully transparent; choosing a cone sets it to white. No
      // machine has to move in this step, so the buttons open straight away.
      SelectedCone.setActive(true);
      openConeButtons();
      break;
    case 4:
      handOverToFilling();
      break;
    default:
      break;
  }
}

// Runs once the machine is back at its parked height, so it does not vanish in view of the player.
// The chunk machine is activated before its movement starts.
void CreamSelection::leaveCreamMachine() {
  if (isTutorialOrder(engine()))
    movePointerTo(engine(), kTutorialPointer, orderCardSlot(Grid, OrderSlot::Chunk));
  CreamMachine.setActive(false);
  ChunkMachine.setActive(true);
  Chunkmachinemovement();
}

// Brings back the mixing button and the clock that items() hid, before TurnOnButton() takes over.
void CreamSelection::leaveChunkMachine() {
  ChunkMachine.setActive(false);
  OnButtonOfMixing.setActive(true);
  Clock.setActive(true);
  if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, OnButtonOfMixing);
  TurnOnButton();
}

void CreamSelection::openConeButtons() {
  int level = GameManager::Instance(engine()).lv;
  int count = coneButtonsForLevel(level);
  for (int kind = 1; kind <= count; ++kind) setInteractable(coneButton(kind), true);
  // Cones pulse at level 1 and below, one level less than the flavours, and the tutorial's hand
  // moves here under the same condition.
  if (level <= 1) {
    for (int kind = 1; kind <= count; ++kind) startAttentionPulse(engine(), coneButton(kind));
    // At the first cone, whatever was ordered: the player learns where the cones are.
    if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, coneButton(1));
  }
}

// The cone buttons stay open, so the player may choose again: each call overwrites the stored cone
// and the preview until Next is pressed.
void CreamSelection::BtnOfConesToBeSelected(int temp) {
  setInteractable(nextButton(), true);
  if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, nextButton());
  GameManager::Instance(engine()).ConeItemSelectionForEnd = temp;

  // The button just pressed lends its picture to the preview. A call that did not come from a
  // cone button (none selected, or another one) takes the picture of the cone button it names.
  engine::GameObject* pressed = engine().ui().selected().get();
  bool pressedIsCone = false;
  for (int kind = 1; kind <= kKinds; ++kind) pressedIsCone = pressedIsCone || pressed == coneButton(kind);
  // If Next was the last button pressed and this is called with 3, the preview takes the picture
  // of "cone3".
  if (!pressedIsCone) pressed = coneButton(temp);
  setTint(SelectedCone.get(), {1, 1, 1, 1});
  auto* image = pressed ? pressed->get<engine::Image>() : nullptr;
  if (image)
    setPicture(SelectedCone.get(), image->sprite);
  else
    warn_(engine().log(), "CreamSelection: no cone button with a UI image for cone " + std::to_string(temp));
}

// Ends this station's part. Cone pulses are stopped so none keeps running behind the filling
// station, and that side is activated before PreItems() prepares it. If it has no FillingScene,
// this side is already hidden by the time the warning is logged.
void CreamSelection::handOverToFilling() {
  setInteractable(nextButton(), false);
  for (int kind = 1; kind <= kKinds; ++kind) {
    setInteractable(coneButton(kind), false);
    engine().tweens().killAll(coneButton(kind));
  }
  CreamSelectionbg.setActive(false);
  FillingSide.setActive(true);
  engine::GameObject* filling = FillingSide.get();
  if (auto* station = filling ? filling->get<FillingScene>() : nullptr)
    station->PreItems();
  else
    warn_(engine().log(), "CreamSelection: FillingSide carries no FillingScene; the order stops here");
}

// A reference member added to the station has to be listed here too, or visitors will not reach
// it.
void CreamSelection::visitRefs(engine::RefVisitor& v) {
  v(newchunks);
  v(Grid);
  v(CreamMachine);
  v(ChunkMachine);
  v(LayerButtons);
  v(ChunkButtons);
  v(PouringCream);
  v(SelectedMixingLayer);
  v(SelectedCone);
  v(OnButtonOfMixing);
  v(OffButtonOfMixing);
  v(OrignalMixingLayer);
  v(CreamSelectionbg);
  v(FillingSide);
  v(Clock);
  v(ClockHand);
  v(Cam);
  v(droppedPieces_);
}

const engine::MethodTable& CreamSelection::methods() const {
  // Built on the first call and shared by every station. The strings are the names for calls by
  // name and do not follow when a C++ method is renamed.
  static const auto table = engine::MethodTable()
                                .add("items", &CreamSelection::items)
                                .add("layerBtn", &CreamSelection::layerBtn)
                                .add("nextbtn", &CreamSelection::nextbtn)
                                .add("BtnOfConesToBeSelected", &CreamSelection::BtnOfConesToBeSelected)
                                .add("layerBtnOfChunk", &CreamSelection::layerBtnOfChunk)
                                .add("CallingOfButtonToMix", &CreamSelection::CallingOfButtonToMix)
                                .add("CallingOffButton", &CreamSelection::CallingOffButton)
                                .add("ActivateButtonToStop", &CreamSelection::ActivateButtonToStop);
  return table;
}

}  // namespace game
