/*
 * Runs one order through the filling station, from resetting the stage to the moment the cone is
 * full. PreItems clears what the last order left, shows the chosen container and calls items,
 * which slides the filling machine in. From there each step starts the next: the tween's end
 * enables the fill button, its press schedules playanim, and playanim sets isOk. While isOk is
 * true, onUpdate grows the cream layer each frame, until coneFull sends the machine away and calls
 * toppingMachineArrives when it has left.
 */
#include "preparation/filling_scene.h"
#include "customers/customer_area_camera.h"

#include <string>

#include "customers/pop_up.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "preparation/cream_selection.h"
#include "preparation/order_card.h"
#include "preparation/station_pictures.h"
#include "preparation/station_pointers.h"
#include "state/game_manager.h"
#include "state/player_choices.h"

namespace game {

namespace {
// Gives null both for an empty handle and for an object without the component, so callers test one
// pointer.
engine::ParticleEmitter* emitterOf(const engine::ObjectRef& object) {
  engine::GameObject* o = object.get();
  return o ? o->get<engine::ParticleEmitter>() : nullptr;
}

engine::SpriteRenderer* spriteOf(const engine::ObjectRef& object) {
  engine::GameObject* o = object.get();
  return o ? o->get<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void FillingScene::onFirstFrame() {
  if (engine::Camera* camera = Cam.get()) camera->aspect = 1.5f;
}

// An index outside the list gives null instead of a read past its end, so loops up to kKinds also
// work with a shorter list.
engine::GameObject* FillingScene::toppingButton(int kind) const {
  return kind >= 0 && static_cast<size_t>(kind) < ToppingButtons.size()
             ? ToppingButtons[static_cast<size_t>(kind)].get()
             : nullptr;
}

engine::GameObject* FillingScene::customerCamera() const {
  return customerAreaCamera(CustomerSide.get());
}

// Also false when a parent group is switched off. The delayed steps of the topping stage ask this
// before they act on the order.
bool FillingScene::stationOpen() const {
  return gameObject().activeInHierarchy();
}

PopUp* FillingScene::pictureLibrary() {
  // The holder stays inactive (its lists must never act as a bubble), so inactive parts count.
  engine::GameObject* holder = character.get();
  auto* popUp = holder ? holder->getInChildren<PopUp>(true) : nullptr;
  if (!popUp) warn_(engine().log(), "FillingScene: character has no PopUp to take pictures from");
  return popUp;
}

void FillingScene::startClean() {
  // An order abandoned by its countdown may have left machines on their way, the completion
  // button jumping, a scheduled start of the flow, cream pouring or pieces still falling.
  engine::Tweens& tweens = engine().tweens();
  // Tweens have to go before PreItems parks the objects; one still running would move them away
  // from their parked positions again.
  tweens.killAll(FillingMachine);
  tweens.killAll(TopingMachine);
  tweens.killAll(OrderCompletion);
  for (int kind = 1; kind <= kKinds; ++kind) tweens.killAll(toppingButton(kind));
  // Covers a press of the fill button less than a second before the reset. Left scheduled,
  // playanim would start the cream rising in the new order before its own button was pressed;
  // clearing isOk below handles a pour that had already begun.
  cancelInvoke("playanim");
  isOk = false;
  // handOver normally clears this flag, but the tween that calls it may just have been killed
  // above. Left true, it would make buttonofBg ignore every tap in the next order.
  handOverPending_ = false;
  if (auto* stream = emitterOf(PartilcesForFillingCream)) stream->stop();
  for (engine::ObjectRef& piece : droppedPieces_) piece.destroy();
  droppedPieces_.clear();
  setButtonEnabled(CompletionButton.get(), false);
}

// startClean has to come first and items last, because items starts the machine's slide on a stage
// that must already be reset.
void FillingScene::PreItems() {
  startClean();
  GameManager& gm = GameManager::Instance(engine());
  if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, engine::Vec3{0, 0, 0});
  // Placed in advance; fillingMachineArrived calls showPointer once the machine has stopped.
  movePointerTo(engine(), kHintPointer, kFillHintPosition);
  // showChosenContainer turns one of the two back on. If the cone number is out of range or the
  // picture library is missing, both stay off.
  stand1.setActive(false);
  stand2.setActive(false);
  if (engine::GameObject* machine = FillingMachine.get()) machine->setLocalPosition({0, kParkedY, 0});
  if (engine::GameObject* machine = TopingMachine.get()) machine->setLocalPosition({0, kParkedY, 0});
  setButtonEnabled(FillButton.get(), false);
  if (engine::GameObject* completion = OrderCompletion.get())
    completion->setPosition(kCompletionParkedPosition);
  for (int kind = 1; kind <= kKinds; ++kind) setInteractable(toppingButton(kind), false);

  // Only the height is reset; the width is kept, and onUpdate grows the layer from 0.
  if (engine::SpriteRenderer* layer = spriteOf(LayerInCone)) layer->setDrawnSize({layer->size.x, 0});
  // The toppings of the previous order; destruction waits for the end of the frame, so the
  // children are all still there while this runs.
  if (engine::GameObject* layer = LayerInCone.get())
    for (int i = 0; i < layer->childCount(); ++i) layer->child(i)->destroy();

  engine::Log& log = engine().log();
  engine::GameObject* creamObject = CreamSelection.get();
  auto* cream = creamObject ? creamObject->get<game::CreamSelection>() : nullptr;
  if (!cream) warn_(log, "FillingScene: CreamSelection carries no cream station to take the lists from");
  // One colour serves both the machine's window and the falling stream, so they match. Without a
  // valid entry both keep the colour they had.
  if (cream)
    if (const engine::Color* colour =
            entryOf(cream->Coloring, gm.ColorOfLayerItemSelectionForEnd, "Coloring", log, warn_)) {
      engine::GameObject* window = CreamWindow.get();
      if (auto* image = window ? window->get<engine::Image>() : nullptr) image->color = *colour;
      if (auto* stream = emitterOf(PartilcesForFillingCream)) stream->startColor = *colour;
    }
  showChosenContainer();
  counter = 0;
  items();
}

void FillingScene::showChosenContainer() {
  GameManager& gm = GameManager::Instance(engine());
  int c = gm.ConeItemSelectionForEnd;
  // The cream station never records another cone; if it did, the previous pictures stay.
  if (c < 1 || c > kKinds) return;
  PopUp* library = pictureLibrary();
  if (!library) return;
  engine::Log& log = engine().log();
  if (const engine::Sprite* back = entryOf(library->SelectedCones, c, "SelectedCones", log, warn_))
    setPicture(ConeBack.get(), *back);
  if (const engine::Sprite* front = entryOf(library->SelectedConesFront, c, "SelectedConesFront", log, warn_))
    setPicture(ConeFront.get(), *front);
  // Containers 1, 4 and 6 share the cone creams and stand1; 2, 3 and 5 are cups on stand2, each
  // with its own list. For example, 4 takes ConeCreamLayers, while 5 matches no test and falls
  // through to LargeCupCreamLayers.
  bool cone = c == 1 || c == 4 || c == 6;
  const std::vector<engine::Sprite>& creams = cone     ? library->ConeCreamLayers
                                              : c == 2 ? library->SmallCupCreamLayers
                                              : c == 3 ? library->MediumCupCreamLayers
                                                       : library->LargeCupCreamLayers;
  (cone ? stand1 : stand2).setActive(true);
  if (const engine::Sprite* layer = entryOf(creams, gm.LayerItemSelectionForEnd, "cream layers", log, warn_))
    setPicture(LayerInCone.get(), *layer);
}

// Can also be called by name through methods(), and sets the start height itself, so the slide
// runs from 478 to 234 either way.
void FillingScene::items() {
  if (engine::GameObject* machine = FillingMachine.get()) machine->setLocalPosition({0, kParkedY, 0});
  FillingMachine.setActive(true);

  // The card shows what was ordered, whatever the player chose at the cream station.
  GameManager& gm = GameManager::Instance(engine());
  engine::GameObject* creamObject = CreamSelection.get();
  // A missing cream station just leaves the card as it was; PreItems has already warned about it.
  if (auto* cream = creamObject ? creamObject->get<game::CreamSelection>() : nullptr) {
    engine::Log& log = engine().log();
    if (const engine::Sprite* s = entryOf(cream->CreamFlavor, gm.C_layer, "CreamFlavor", log, warn_))
      setPicture(orderCardSlot(Grid, OrderSlot::Cream), *s);
    if (const engine::Sprite* s = entryOf(cream->chunks, gm.Chunk, "chunks", log, warn_))
      setPicture(orderCardSlot(Grid, OrderSlot::Chunk), *s);
    if (const engine::Sprite* s = entryOf(cream->Cone, gm.cone, "Cone", log, warn_))
      setPicture(orderCardSlot(Grid, OrderSlot::Cone), *s);
    if (const engine::Sprite* s = entryOf(cream->Toping, gm.Toping, "Toping", log, warn_))
      setPicture(orderCardSlot(Grid, OrderSlot::Topping), *s);
  }

  // The callback runs a second later, when the station may no longer exist, so it holds a checked
  // reference instead of a bare this.
  engine::ComponentRef<FillingScene> self(this);
  engine()
      .tweens()
      .localMoveY(FillingMachine, kWorkingY, 1.0f)
      .setEase(calmerEase(engine().settings(), engine::Ease::OutBounce))
      .onComplete([self] {
        if (FillingScene* station = self.get()) station->fillingMachineArrived();
      });
}

// The button opens only now, so cream cannot be poured from a machine that is still moving.
void FillingScene::fillingMachineArrived() {
  setButtonEnabled(FillButton.get(), true);
  showPointer(engine(), kHintPointer);
}

void FillingScene::fillingmachineBtn() {
  // Disabled at once, so a second tap cannot schedule another pour.
  setButtonEnabled(FillButton.get(), false);
  hidePointer(engine(), kHintPointer);
  if (auto* stream = emitterOf(PartilcesForFillingCream)) stream->play();
  // The stream is seen a moment before the cream starts to rise.
  invoke("playanim", 1.0f);
}

// Scheduled and cancelled by its name as a string, so a rename must also change invoke,
// cancelInvoke and the method table.
void FillingScene::playanim() {
  isOk = true;
}

void FillingScene::onUpdate() {
  if (!isOk) return;
  engine::SpriteRenderer* layer = spriteOf(LayerInCone);
  if (!layer) {
    warn_(engine().log(), "FillingScene: LayerInCone has no sprite renderer to fill");
    // Ends the polling, so the warning is not reached again on every frame.
    isOk = false;
    return;
  }
  engine::Vec2 size = layer->size;
  // Growth follows game time, so a full pour takes about 1.93 seconds at any frame rate. The last
  // step may pass the limit slightly: 1.92 plus a 0.016 second frame gives 1.936, and the next
  // frame calls coneFull.
  if (size.y < kFullLayerHeight) {
    layer->setDrawnSize({size.x, size.y + engine().clock().deltaTime()});
    return;
  }
  coneFull();
}

void FillingScene::coneFull() {
  // Cleared first, or the next onUpdate would call this again and start a second exit.
  isOk = false;
  if (isTutorialOrder(engine())) {
    movePointerTo(engine(), kTutorialPointer, orderCardSlot(Grid, OrderSlot::Topping));
  }
  if (auto* stream = emitterOf(PartilcesForFillingCream)) stream->stop();
  engine::ComponentRef<FillingScene> self(this);
  // The topping machine is called from the end of this move because both machines work at the same
  // height, kWorkingY.
  engine().tweens().localMoveY(FillingMachine, kExitY, 1.0f).onComplete([self] {
    if (FillingScene* station = self.get()) station->toppingMachineArrives();
  });
}

// Lists every handle the class holds, the private droppedPieces_ included; a new handle field
// belongs here too.
void FillingScene::visitRefs(engine::RefVisitor& v) {
  v(newchunks);
  v(Grid);
  v(FillingMachine);
  v(CreamWindow);
  v(FillButton);
  v(TopingMachine);
  v(ToppingButtons);
  v(LayerInCone);
  v(ConeFront);
  v(ConeBack);
  v(CreamFalling);
  v(PartilcesForFillingCream);
  v(stand1);
  v(stand2);
  v(OrderCompletion);
  v(CompletionButton);
  v(character);
  v(CreamSelection);
  v(CustomerSide);
  v(FillingSide);
  v(Cam);
  v(droppedPieces_);
}

const engine::MethodTable& FillingScene::methods() const {
  // Built once, on the first call, and shared by all stations. BtnForToping and buttonofBg are
  // defined with the topping stage but registered here.
  static const auto table = engine::MethodTable()
                                .add("PreItems", &FillingScene::PreItems)
                                .add("items", &FillingScene::items)
                                .add("fillingmachineBtn", &FillingScene::fillingmachineBtn)
                                .add("playanim", &FillingScene::playanim)
                                .add("BtnForToping", &FillingScene::BtnForToping)
                                .add("buttonofBg", &FillingScene::buttonofBg);
  return table;
}

}  // namespace game
