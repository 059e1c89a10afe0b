#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/render/sprite_renderer.h"

namespace game {

// Draws the picture of another sprite renderer (the source, left undrawn) with one edge pinned
// to the source's origin. Sprites are drawn centred on their object, so a cream layer whose
// drawn height grows would rise and sink at once; pinned at its bottom it rises out of the cone.
// Containers of different heights, pinned at their top, share one rim line.
//
// The picture sits on the source object itself or beside it (same parent), and follows the
// source's picture, tint, draw mode and drawn size every frame.
class AnchoredPicture : public engine::Cloneable<AnchoredPicture, engine::Behaviour> {
 public:
  enum class Edge { Bottom, Top };

  engine::ComponentRef<engine::SpriteRenderer> source;
  Edge edge = Edge::Bottom;

  void onCreated() override { follow(); }
  void onUpdate() override { follow(); }
  // Brings the picture in line with its source now.
  void follow();

  void visitRefs(engine::RefVisitor& v) override { v(source); }
};

// Keeps a pointer's picture (a UI image, so it is drawn over the stations' buttons) as visible
// as the sprite renderer beside it, which is what the game tints to show and hide the pointer.
class PointerPicture : public engine::Cloneable<PointerPicture, engine::Behaviour> {
 public:
  void onCreated() override { follow(); }
  void onUpdate() override { follow(); }
  void follow();
};

}  // namespace game
