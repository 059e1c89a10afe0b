/*
 * Turns a canvas frame into one shift per axis, measured from the reference edge to the visible
 * one, and attaches the anchors that ask for it.
 */
#include "platform/ui/anchor.h"

#include "platform/core/game_object.h"

namespace engine {

Vec2 Anchor::shiftFor(const CanvasFrame& frame) const {
  Insets safe = insideSafeArea ? frame.safeArea : Insets{};
  // Where the screen's (or safe area's) edges are, against the reference edges.
  float left = -frame.visibleHalf.x + safe.left, right = frame.visibleHalf.x - safe.right;
  float bottom = -frame.visibleHalf.y + safe.bottom, top = frame.visibleHalf.y - safe.top;
  Vec2 shift;
  switch (horizontal) {
    case AnchorX::Left:
      // With visibleHalf.x 700, referenceHalf.x 600 and safe.left 40, `left` is -660 and the shift
      // -60.
      shift.x = left + frame.referenceHalf.x;
      break;
    case AnchorX::Centre:
      // The reference edges average to zero, so only unequal insets move a centred element: 40
      // left and 0 right give 20.
      shift.x = (left + right) * 0.5f;
      break;
    case AnchorX::Right:
      shift.x = right - frame.referenceHalf.x;
      break;
  }
  switch (vertical) {
    case AnchorY::Bottom:
      shift.y = bottom + frame.referenceHalf.y;
      break;
    case AnchorY::Middle:
      shift.y = (bottom + top) * 0.5f;
      break;
    case AnchorY::Top:
      shift.y = top - frame.referenceHalf.y;
      break;
  }
  return shift;
}

// Place `element` for the reference size: the layout adds the shift to wherever it stands.
Anchor& anchorTo(GameObject& element, AnchorX horizontal, AnchorY vertical) {
  auto& anchor = element.add<Anchor>();
  anchor.horizontal = horizontal;
  anchor.vertical = vertical;
  return anchor;
}

}  // namespace engine
