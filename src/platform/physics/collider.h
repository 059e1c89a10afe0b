#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

struct Rect {
  Vec2 min, max;
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
};

// A 2D collider: the shape for physics contacts and triggers, and the pointer's hit area.
// World bounds are the axis-aligned box around the shape in world units; a disabled collider
// contains no point.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  // The backend fixture belongs to the original; a copy gets its own when physics sees it.
  Collider2D(const Collider2D& o)
      : Component(o),
        isTrigger(o.isTrigger),
        offset(o.offset),
        density(o.density),
        friction(o.friction),
        bounciness(o.bounciness) {}

  // Final: the physics walks this family without a dynamic_cast.
  ComponentFamily family() const final { return ComponentFamily::Collider; }

  bool isTrigger = false;
  Vec2 offset;
  // Surface of the shape in the simulation. Density weighs this shape within its body's mass
  // (or makes the mass, with Rigidbody2D::useAutoMass); bounciness 0 lands dead, 1 bounces back.
  float density = 1;
  float friction = 0.4f;
  float bounciness = 0;

  // The shape's corners in the object's local space.
  std::vector<Vec2> localOutline() const;
  // The same corners written over `out`, which keeps its storage: the physics reads every
  // collider's outline every step.
  virtual void writeLocalOutline(std::vector<Vec2>& out) const = 0;
  std::vector<Vec2> worldOutline() const;
  Rect worldBounds() const;
  // Whether the bounds contain the point (the game's tap tests use bounds).
  bool boundsContain(Vec2 worldPoint) const;
  // Whether the shape itself contains the point.
  bool overlapPoint(Vec2 worldPoint) const;

  // Backend state (the physics body fixture while the collider is in the simulation, else
  // null); not copied with the component.
  void* backendFixture = nullptr;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  Vec2 size{1, 1};
  void writeLocalOutline(std::vector<Vec2>& out) const override;
};

// A convex polygon; with no points given it takes the drawn rectangle of the object's sprite.
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
 public:
  std::vector<Vec2> points;
  void writeLocalOutline(std::vector<Vec2>& out) const override;
};

}  // namespace engine
