#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Camera;

// A user-interface layer: an ordinary object whose local units are reference pixels (origin at
// the centre, y up). Each frame the UI system places it in front of its camera and scales it so
// that the reference height fills the camera's view; a UI element's world position is
// therefore meaningful to world objects, and a pointer sprite can be moved onto a button.
class Canvas : public Cloneable<Canvas> {
 public:
  ComponentFamily family() const override { return ComponentFamily::Canvas; }
  void visitRefs(RefVisitor& v) override { v(camera); }

  ComponentRef<Camera> camera;
  Vec2 referenceSize{1200, 800};
  int sortingOrder = 0;  // canvases of one camera draw in this order, after its world sprites
};

}  // namespace engine
