// The anchored part of the canvas layout: each anchored element is shifted from where the
// scene put it for the reference size to its edge of the current screen.
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/anchor.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace engine {

CanvasFrame UiSystem::frameOf(const Canvas& canvas) const {
  CanvasFrame frame;
  frame.referenceHalf = canvas.referenceSize * 0.5f;
  frame.visibleHalf = frame.referenceHalf;
  const Camera* camera = canvas.camera.get();
  const Screen& screen = engine_.screen();
  if (!camera || !(canvas.referenceSize.y > 0) || screen.height <= 0) return frame;
  // The canvas's height fills the view, so its units per logical pixel follow from the heights.
  float unitsPerPixel = canvas.referenceSize.y / static_cast<float>(screen.height);
  frame.visibleHalf = {0.5f * canvas.referenceSize.y * camera->viewWidth() / camera->viewHeight(),
                       frame.referenceHalf.y};
  const Insets& safe = screen.safeArea;
  frame.safeArea = {safe.left * unitsPerPixel, safe.top * unitsPerPixel, safe.right * unitsPerPixel,
                    safe.bottom * unitsPerPixel};
  return frame;
}

void UiSystem::placeAnchors() {
  // Anchors come in attach order, so neighbours mostly share a parent and a canvas. Placing an
  // anchor only moves it: no canvas, camera or parent changes while the loop runs, and each
  // parent's canvas and each canvas's frame are worked out once.
  GameObject* lastParent = nullptr;
  Canvas* lastCanvas = nullptr;
  const Canvas* framed = nullptr;
  CanvasFrame frame;
  const auto& anchors = engine_.world().family(ComponentFamily::Anchor);
  for (size_t i = 0; i < anchors.size(); ++i) {
    auto* anchor = static_cast<Anchor*>(anchors[i]);
    if (!anchor || !anchor->isActiveAndEnabled()) continue;
    GameObject& object = anchor->gameObject();
    if (object.parent() != lastParent || !lastParent) {
      lastParent = object.parent();
      lastCanvas = lastParent ? canvasOf(*lastParent) : nullptr;
    }
    Canvas* canvas = lastCanvas;
    if (!canvas || !canvas->camera.get()) continue;
    if (canvas != framed) {
      frame = frameOf(*canvas);
      framed = canvas;
    }
    Vec2 shift = anchor->shiftFor(frame);
    Vec2 change = shift - anchor->applied;
    if (change == Vec2{0, 0}) continue;
    // The shift is in canvas units; a parent between the canvas and the element may scale them.
    Vec3 canvasScale = canvas->gameObject().lossyScale();
    Vec3 parentScale = object.parent()->lossyScale();
    float kx = parentScale.x != 0 ? canvasScale.x / parentScale.x : 1;
    float ky = parentScale.y != 0 ? canvasScale.y / parentScale.y : 1;
    Vec3 at = object.localPosition();
    object.setLocalPosition({at.x + change.x * kx, at.y + change.y * ky, at.z});
    anchor->applied = shift;
  }
}

}  // namespace engine
