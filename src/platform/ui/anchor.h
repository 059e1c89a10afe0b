#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/screen.h"

namespace engine {

enum class AnchorX { Left, Centre, Right };
enum class AnchorY { Bottom, Middle, Top };

// What a canvas shows of itself, in its own units (reference pixels): half the visible width
// and height, half the reference size the scene was laid out in, and the safe-area insets.
struct CanvasFrame {
  Vec2 visibleHalf{600, 400};
  Vec2 referenceHalf{600, 400};
  Insets safeArea;
};

// Keeps a UI element at its distance from an edge of the screen when the screen is wider or
// narrower than the canvas's reference size: the element is laid out at the reference size, and
// the UI system shifts it by the difference between the reference edge and the screen's edge
// (the safe area's edge, unless `insideSafeArea` is off). Elements without an anchor keep to
// the centre, which is where panels and dialogs belong. Anchor elements that nothing else
// moves (the top bar's pills and buttons, a card in a corner): the layout moves the object by
// the change of its shift only, so a tween on it is not undone, but is not re-aimed either.
class Anchor : public Cloneable<Anchor> {
 public:
  ComponentFamily family() const override { return ComponentFamily::Anchor; }

  AnchorX horizontal = AnchorX::Centre;
  AnchorY vertical = AnchorY::Middle;
  bool insideSafeArea = true;

  // The shift in canvas units that puts the element where it belongs in `frame`.
  Vec2 shiftFor(const CanvasFrame& frame) const;

  // The shift last applied to the object's local position (engine-owned).
  Vec2 applied;
};

// Adds an anchor to `element` (a child of a canvas or of a group on one) that keeps it at its
// distance from the given edges.
Anchor& anchorTo(GameObject& element, AnchorX horizontal, AnchorY vertical = AnchorY::Top);

}  // namespace engine
