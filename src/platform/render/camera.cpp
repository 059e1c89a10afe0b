/*
 * Converts between logical screen pixels and world units around the camera object's position, with
 * the view width following the current screen's shape.
 */
#include "platform/render/camera.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace engine {

float Camera::viewWidth() const {
  // A camera outside a running engine (a template, a bare world in a test) has no screen.
  if (!world().hasEngine()) return composedViewWidth();
  return viewHeight() * engine().screen().aspect();
}

Vec3 Camera::screenToWorld(Vec3 s) const {
  const Screen& screen = engine().screen();
  Vec3 centre = gameObject().position();
  float wx = (s.x / static_cast<float>(screen.width) - 0.5f) * viewWidth();
  // Screen y grows downward and world y upward, hence the reversed subtraction: with a half height
  // of 2.7, y = 0 lands 2.7 above the centre.
  float wy = (0.5f - s.y / static_cast<float>(screen.height)) * viewHeight();
  return {centre.x + wx, centre.y + wy, s.z};
}

Vec3 Camera::worldToScreen(Vec3 w) const {
  const Screen& screen = engine().screen();
  Vec3 centre = gameObject().position();
  // Exact inverse of screenToWorld, so change both together.
  float sx = ((w.x - centre.x) / viewWidth() + 0.5f) * static_cast<float>(screen.width);
  float sy = (0.5f - (w.y - centre.y) / viewHeight()) * static_cast<float>(screen.height);
  return {sx, sy, w.z};
}

}  // namespace engine
