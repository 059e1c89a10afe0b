// The chunk machine and the mixing machine of the cream station: the second and third steps of
// an order, started by the Next button (cream_selection.cpp).
#include <algorithm>
#include <string>

#include "platform/anim/animator.h"
#include "platform/audio/sound_by_name.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tweens.h"
#include "preparation/cream_selection.h"
#include "preparation/station_levels.h"
#include "preparation/station_pictures.h"
#include "preparation/station_pointers.h"
#include "state/game_manager.h"
#include "state/player_choices.h"

namespace game {

namespace {
constexpr float kFadeStep = 0.05f;
}  // namespace

void CreamSelection::Chunkmachinemovement() {
  engine::ComponentRef<CreamSelection> self(this);
  engine()
      .tweens()
      .localMoveY(ChunkMachine, kWorkingY, 1.0f)
      .setEase(calmerEase(engine().settings(), engine::Ease::OutBounce))
      .onComplete([self] {
        if (CreamSelection* station = self.get()) station->chunkMachineArrived();
      });
}

void CreamSelection::chunkMachineArrived() {
  GameManager& gm = GameManager::Instance(engine());
  bool firstLevels = gm.lv <= 3;
  if (firstLevels && isTutorialOrder(engine()))
    movePointerTo(engine(), kTutorialPointer, buttonOf(ChunkButtons, gm.Chunk));
  openButtons(ChunkButtons, chunkButtonsForLevel(gm.lv), firstLevels);
}

void CreamSelection::layerBtnOfChunk(int temp) {
  GameManager::Instance(engine()).ChunkForEnd = temp;
  closeButtons(ChunkButtons);

  engine::ObjectRef piece = entryOf(newchunks, temp, "newchunks", engine().log(), warn_);
  if (engine::GameObject* original = piece.get()) {
    droppedPieces_.erase(std::remove_if(droppedPieces_.begin(), droppedPieces_.end(),
                                        [](const engine::ObjectRef& p) { return !p.alive(); }),
                         droppedPieces_.end());
    for (int n = 0; n < 2; ++n) {
      float x = engine().random().range(kChunkDropMinX, kChunkDropMaxX);
      engine::GameObject& copy =
          world().copy(*original, {nullptr, engine::Vec3{x, kChunkDropY, 0}, engine::Vec3{0, 0, 0}});
      droppedPieces_.push_back(copy);
    }
  } else if (temp >= 0 && static_cast<size_t>(temp) < newchunks.size()) {
    warn_(engine().log(),
          "CreamSelection: newchunks has no piece template for chunk " + std::to_string(temp));
  }

  setInteractable(nextButton(), true);
  if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, nextButton());
}

void CreamSelection::TurnOnButton() {
  setInteractable(OnButtonOfMixing.get(), true);
}

CreamSelection::MixingSpeed CreamSelection::mixingSpeed() {
  engine::SettingsStore& settings = engine().settings();
  if (settings.getInt("Machine3") == 1) return {3, 6};
  if (settings.getInt("Machine2") == 1) return {4, 8};
  if (settings.getInt("Machine1") == 1) {
    engine().log().info("camehere");
    return {5, 10};
  }
  return {0, 0};
}

void CreamSelection::CallingOfButtonToMix() {
  if (isTutorialOrder(engine())) hidePointer(engine(), kTutorialPointer);
  engine::playSoundOf(engine(), "Grinder");
  setInteractable(OnButtonOfMixing.get(), false);
  OnButtonOfMixing.setActive(false);
  OffButtonOfMixing.setActive(true);
  engine::playSoundOf(engine(), "ticktick");

  MixingSpeed speed = mixingSpeed();
  if (speed.turnSeconds > 0) {
    // One full turn per cycle, so -360 must not be read as "no turn at all".
    engine()
        .tweens()
        .localRotateTo(ClockHand, {0, 0, -360}, speed.turnSeconds, engine::RotateMode::FastBeyond360)
        .setEase(engine::Ease::Linear)
        .setLoops(-1, engine::LoopType::Restart);
  }
  if (engine::GameObject* mixed = OrignalMixingLayer.get())
    if (auto* animator = mixed->get<engine::Animator>()) animator->setEnabled(true);
  startRoutine(countdown());
  invoke("ActivateButtonToStop", speed.mixingSeconds);
}

engine::Routine CreamSelection::countdown() {
  // One run per frame at the most; the unmixed layer and the pieces fade out while the mixed
  // cream fades in. From alpha 1 in steps of 0.05 in single precision this takes exactly 20 runs.
  while (true) {
    co_await engine::wait(0.001f);
    engine().log().info("me");
    fadeStep();
    if (tintOf(SelectedMixingLayer.get()).a < 0) break;
  }
  destroyChunkPieces();
  stopAllRoutines();
}

void CreamSelection::fadeStep() {
  auto fadeOut = [](engine::GameObject* object) {
    float a = tintOf(object).a;
    setTint(object, {1, 1, 1, a - kFadeStep});
  };
  fadeOut(SelectedMixingLayer.get());
  // The pieces the bowl caught for this order. The record's two slots name them as they land,
  // but a piece that bounces is caught again and may fill both slots, leaving its partner out
  // of the mix; and the slots may still hold toppings of a finished ice cream if the bowl caught
  // nothing. So the fade takes this order's own pieces, each once.
  for (const engine::ObjectRef& piece : droppedPieces_) fadeOut(piece.get());
  engine::GameObject* mixed = OrignalMixingLayer.get();
  engine::Color c = tintOf(mixed);
  setTint(mixed, {c.r, c.g, c.b, c.a + kFadeStep});
}

void CreamSelection::destroyChunkPieces() {
  for (engine::ObjectRef& piece : droppedPieces_) piece.destroy();
  droppedPieces_.clear();
}

void CreamSelection::ActivateButtonToStop() {
  setInteractable(OffButtonOfMixing.get(), true);
  // Shown again where it stood: nothing moved it since the on button.
  if (isTutorialOrder(engine())) showPointer(engine(), kTutorialPointer);
}

void CreamSelection::CallingOffButton() {
  engine::stopSoundOf(engine(), "ticktick");
  engine().tweens().killAll(ClockHand);
  Clock.setActive(false);
  engine::stopSoundOf(engine(), "Grinder");
  setInteractable(OffButtonOfMixing.get(), false);
  OffButtonOfMixing.setActive(false);
  if (engine::GameObject* mixed = OrignalMixingLayer.get())
    if (auto* animator = mixed->get<engine::Animator>()) animator->setEnabled(false);
  setInteractable(nextButton(), true);
  if (isTutorialOrder(engine())) movePointerTo(engine(), kTutorialPointer, nextButton());
}

}  // namespace game
