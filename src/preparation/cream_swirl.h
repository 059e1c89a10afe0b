#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/render/sprite_renderer.h"

namespace game {

// Shows the cream as the soft-serve machine lays it. The layer (the source, left undrawn) only
// grows in height while it fills; this picture shows the swirl coil by coil at the matching
// stage, each coil landing with a short squash, and the finished swirl with its curled tip once
// the layer is well filled. It stands on the source's origin (the rim line), drawn at the full
// layer height, so every stage shares one foot in the container.
class CreamSwirl : public engine::Cloneable<CreamSwirl, engine::Behaviour> {
 public:
  engine::ComponentRef<engine::SpriteRenderer> source;
  float fullHeight = 1;  // the source's drawn height when full

  // The stage shown for a fill (drawn height over full height): 0 while empty, then each coil.
  static int stageFor(float fill);
  // How long a landed coil squashes, and how much.
  static constexpr float kLandSeconds = 0.2f;
  static constexpr float kLandSquash = 0.12f;

  void onCreated() override { follow(0); }
  void onUpdate() override;
  void visitRefs(engine::RefVisitor& v) override { v(source); }

 private:
  void follow(float dt);
  int stage_ = 0;
  float sinceLanded_ = kLandSeconds;
};

}  // namespace game
