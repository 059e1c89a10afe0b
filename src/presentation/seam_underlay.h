#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/image.h"

namespace game {

// Draws a whole, unsliced copy of a sliced image's picture just beneath it, stretched to the
// same rectangle. The software renderer leaves hairlines between the slices of a sliced
// picture; over this copy they show the picture's own colours instead of what lies behind (the
// loading bar's dark track). The copy stays `inset` (in the source's size units: the round
// end's radius) in from each end, so its squeezed ends never poke out of the slices' round ends,
// while the slices' borders lie further in and are covered. It sits on an earlier sibling of the source, so
// it is drawn first, and follows the source's place, picture, colour and size every frame.
class SeamUnderlay : public engine::Cloneable<SeamUnderlay, engine::Behaviour> {
 public:
  engine::ComponentRef<engine::Image> source;
  float inset = 0;

  void onCreated() override { follow(); }
  void onUpdate() override { follow(); }
  void follow();

  void visitRefs(engine::RefVisitor& v) override { v(source); }
};

}  // namespace game
