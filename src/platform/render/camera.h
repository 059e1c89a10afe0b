#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// An orthographic camera looking down -z at its object's position. `orthographicSize` is half
// the view height in world units. The view keeps that height on every screen and takes the
// screen's shape across, so a wider screen sees more at the sides; `aspect` is the shape the
// scene was composed for (3:2), the view width where nothing but the engine's screen is known.
// Cameras draw in order of `depth` (higher on top); the main camera is the active one tagged
// "MainCamera".
class Camera : public Cloneable<Camera> {
 public:
  ComponentFamily family() const override { return ComponentFamily::Camera; }

  float orthographicSize = 2.7f;
  float aspect = 1.5f;
  float depth = 0;
  bool clear = true;
  Color background{0.75f, 0.91f, 1.0f, 1.0f};

  float viewHeight() const { return orthographicSize * 2.0f; }
  // The width the view has on the current screen.
  float viewWidth() const;
  // The width it has on a screen of the composed shape.
  float composedViewWidth() const { return viewHeight() * aspect; }
  // Logical screen pixels (origin top left) to world units and back; z is passed through.
  Vec3 screenToWorld(Vec3 screen) const;
  Vec3 worldToScreen(Vec3 world) const;
};

}  // namespace engine
