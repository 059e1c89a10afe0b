#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace game {

// Keeps the background music object alive across scene loads, so the loop plays on from scene
// to scene instead of starting again. Every scene brings its own copy (the game may start in
// any scene); the first one created stays, later ones remove themselves before they are heard.
class BgSoundController : public engine::Cloneable<BgSoundController, engine::Behaviour> {
 public:
  // The kept music object's behaviour; nullptr before the first one is created.
  static BgSoundController* Instance(engine::Engine& engine);

  void onCreated() override;
};

}  // namespace game
