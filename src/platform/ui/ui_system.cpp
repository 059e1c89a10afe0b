/*
 * Ties canvases to their cameras and turns element transforms into rectangles, hit tests and
 * screen points. layoutCanvases scales and centres each canvas first, because uiRectOf reads the
 * world transforms as they stand at that moment. Hit tests walk the draw order backwards and
 * measure with uiRectOf, so the element drawn last wins the press. screenPointOf lays the canvases
 * out itself; elementAt and screenPointOfLaidOut rely on a layout that has already run.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_order.h"

namespace engine {

namespace {
float safeDivide(float a, float b) {
  // A parent flattened to scale 0 gives the dividend back instead of an infinite or NaN local
  // scale.
  return b == 0.0f ? a : a / b;
}

// The element's size in reference pixels, before any scale.
std::optional<Vec2> elementSize(const GameObject& object) {
  // A hitSize of {0, 0} counts as unset, so the button falls through to its image's size, then its
  // text's.
  if (auto* button = object.get<Button>(); button && !(button->hitSize == Vec2{0, 0})) return button->hitSize;
  if (auto* image = object.get<Image>()) return image->size;
  if (auto* text = object.get<Text>()) return text->size;
  return std::nullopt;
}

bool takesPress(const GameObject& object) {
  // A Text alone takes no press, so a label lying over a button lets the press through. Only the
  // components' own enabled flags are read, since inactive objects were left out when the elements
  // were gathered.
  auto* image = object.get<Image>();
  auto* button = object.get<Button>();
  return (image && image->enabled() && image->raycastTarget) || (button && button->enabled());
}

bool cameraSees(const Camera& camera, Vec2 worldPoint, const Screen& screen) {
  Vec3 s = camera.worldToScreen({worldPoint.x, worldPoint.y, 0});
  return s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(screen.width) &&
         s.y <= static_cast<float>(screen.height);
}
}  // namespace

void UiSystem::layoutCanvases() {
  const auto& canvases = engine_.world().family(ComponentFamily::Canvas);
  for (size_t i = 0; i < canvases.size(); ++i) {
    auto* canvas = static_cast<Canvas*>(canvases[i]);
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    if (const Camera* camera = canvas->camera.get()) placeCanvas(*canvas, *camera);
  }
  placeAnchors();
}

void UiSystem::placeCanvas(Canvas& canvas, const Camera& camera) {
  float referenceHeight = canvas.referenceSize.y;
  // Written as a negated comparison so that NaN is refused along with 0 and negative heights. The
  // warning is keyed by slot and generation, so a later canvas that reuses the slot gets a warning
  // of its own.
  if (!(referenceHeight > 0)) {
    const ComponentHandle handle(&canvas);
    if (!warnedCanvases_.first(std::pair{handle.index(), handle.generation()})) return;
    engine_.log().warning("canvas '" + canvas.gameObject().name() + "' has a reference height of " +
                          std::to_string(referenceHeight) + "; it needs one above 0 and stays where it is");
    return;
  }
  float s = camera.viewHeight() / referenceHeight;
  GameObject& object = canvas.gameObject();
  // Canvases are roots in our scenes; under a parent, undo the parent's scale so the world
  // scale is still s.
  Vec3 parentScale = object.parent() ? object.parent()->lossyScale() : Vec3{1, 1, 1};
  // With a 5.4 unit view and an 800 pixel reference s is 0.00675; under a parent scaled by 2 the
  // local scale becomes 0.003375, and the product is s again. Depth is brought back to a world
  // scale of 1.
  object.setLocalScale(
      {safeDivide(s, parentScale.x), safeDivide(s, parentScale.y), safeDivide(1, parentScale.z)});
  Vec3 centre = camera.gameObject().position();
  object.setPosition({centre.x, centre.y, 0});
}

Canvas* UiSystem::canvasOf(GameObject& object) {
  for (GameObject* o = &object; o; o = o->parent())
    if (auto* canvas = o->get<Canvas>()) return canvas;
  return nullptr;
}

std::optional<Rect> UiSystem::uiRectOf(GameObject& object) {
  if (!canvasOf(object)) return std::nullopt;
  std::optional<Vec2> size = elementSize(object);
  if (!size) return std::nullopt;
  // The world scale already holds the canvas's scale, since the element hangs under it.
  Vec3 scale = object.lossyScale();
  // The absolute value keeps min below max for elements mirrored by a negative scale. A 100 by 40
  // element at scale 0.00675 gets half extents of 0.3375 and 0.135. The object's rotation is not
  // applied, so the rectangle stays axis-aligned.
  Vec2 half{std::fabs(size->x * scale.x) * 0.5f, std::fabs(size->y * scale.y) * 0.5f};
  Vec2 centre = object.position().xy();
  return Rect{centre - half, centre + half};
}

GameObject* UiSystem::elementAt(Vec2 screen) const {
  // The finder lives for this one question, so no stale order is carried over, but every call
  // sorts the canvases again.
  return TopElementFinder(engine_.world()).at(screen);
}

GameObject* UiSystem::TopElementFinder::at(Vec2 screen) {
  if (!sorted_) {
    for (Canvas* canvas : canvasesInDrawOrder(world_)) layers_.push_back({canvas, {}});
    sorted_ = true;
  }
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    // Each canvas may hang on a different camera, so the screen point is converted once per layer.
    Vec2 point = layer->canvas->camera->screenToWorld({screen.x, screen.y, 0}).xy();
    if (!layer->gathered) {
      // Gathered only when the search gets this far down: a hit on a higher canvas spares the walk
      // through the lower ones.
      layer->elements = canvasElementsInDrawOrder(*layer->canvas);
      layer->gathered = true;
    }
    for (auto e = layer->elements.rbegin(); e != layer->elements.rend(); ++e) {
      if (!takesPress(**e)) continue;
      // An element drawn at no size (scaled to nothing while it comes in) takes no press.
      std::optional<Rect> rect = uiRectOf(**e);
      if (rect && rect->max.x > rect->min.x && rect->max.y > rect->min.y && rect->contains(point)) return *e;
    }
  }
  return nullptr;
}

// A disabled button does not end the search; the next enabled one above it answers. The canvas's
// own object is still checked before the loop stops, and without a canvas the search runs up to
// the root.
Button* UiSystem::buttonFor(GameObject& element) {
  Canvas* canvas = canvasOf(element);
  for (GameObject* o = &element; o; o = o->parent()) {
    if (auto* button = o->get<Button>(); button && button->enabled()) return button;
    if (canvas && o == &canvas->gameObject()) break;
  }
  return nullptr;
}

std::optional<Vec2> UiSystem::screenPointOf(GameObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  // Placed now, so the answer holds even before the first frame or after a camera moved.
  if (canvasOf(object)) layoutCanvases();
  return screenPointOfLaidOut(object);
}

std::optional<Vec2> UiSystem::screenPointOfLaidOut(GameObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  if (Canvas* canvas = canvasOf(object)) {
    const Camera* camera = canvas->camera.get();
    // An element with no size, or whose canvas has no camera, falls through to the collider search
    // below.
    if (std::optional<Rect> rect = uiRectOf(object); rect && camera) {
      Vec2 c = rect->centre();
      return camera->worldToScreen({c.x, c.y, 0}).xy();
    }
  }
  for (Collider2D* collider : object.getAll<Collider2D>())
    if (collider->enabled()) return screenPointOfCollider(*collider);
  return std::nullopt;
}

std::optional<Vec2> UiSystem::screenPointOfCollider(const Collider2D& collider) {
  Vec2 centre = collider.worldBounds().centre();
  const Screen& screen = engine_.screen();
  // Pointer presses reach colliders through the main camera, so prefer it.
  if (Camera* main = engine_.mainCamera(); main && cameraSees(*main, centre, screen))
    return main->worldToScreen({centre.x, centre.y, 0}).xy();
  // Reached when the main camera is missing or does not have the centre on screen; the first
  // active camera that does decides.
  const auto& cameras = engine_.world().family(ComponentFamily::Camera);
  for (size_t i = 0; i < cameras.size(); ++i) {
    auto* camera = static_cast<Camera*>(cameras[i]);
    if (camera && camera->isActiveAndEnabled() && cameraSees(*camera, centre, screen))
      return camera->worldToScreen({centre.x, centre.y, 0}).xy();
  }
  return std::nullopt;
}

void UiSystem::animateButtons(float unscaledDelta) {
  const auto& buttons = engine_.world().family(ComponentFamily::Button);
  for (size_t i = 0; i < buttons.size(); ++i)
    if (auto* button = static_cast<Button*>(buttons[i])) button->animate(unscaledDelta);
}

}  // namespace engine
