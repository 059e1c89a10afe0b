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

// Keeps a pointer's picture (a UI image on its child, so it is drawn over the stations' buttons)
// as visible as the sprite renderer on its own object, which is what the game tints to show and
// hide the pointer. One hand shows at a time: the hint's gives way while the tutorial's shows
// at the same place.
// On the order card the hand rests beside the picture it points at, touching its lower right
// corner, so the picture stays readable.
class PointerPicture : public engine::Cloneable<PointerPicture, engine::Behaviour> {
 public:
  void onCreated() override { follow(); }
  void onUpdate() override { follow(); }
  void follow();
  void visitRefs(engine::RefVisitor& v) override { v(picture); }

  engine::ObjectRef picture;  // the hand's picture, shown in this part's tint

  // The order card's area in the pointers' canvas (reference pixels), and how far from a picture's
  // centre the fingertip rests there.
  static constexpr engine::Vec2 kCardMin{-587, 16};
  static constexpr engine::Vec2 kCardMax{-373, 288};
  static constexpr engine::Vec2 kBesidePicture{30, -30};
  // Pointers closer than this (reference pixels) point at the same thing.
  static constexpr float kSameTarget = 160;
};

}  // namespace game
