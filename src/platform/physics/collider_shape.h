#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/math.h"

namespace engine {

class GameObject;

// Where an object sits in the 2D simulation: its world position and the turn of its x axis.
struct Pose {
  b2Vec2 position{0, 0};
  float angle = 0;  // radians

  bool finite() const;
  friend bool operator==(const Pose& a, const Pose& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.angle == b.angle;
  }
};

Pose poseOf(const GameObject& object);

// Why a collider's shape cannot go into the simulation. Collapsed is an ordinary state (an
// object scaled to zero while it pops in); the others are mistakes in the scene worth a warning.
enum class ShapeProblem { None, Collapsed, TooFewCorners, TooManyCorners, Flat, NotFinite };

const char* describe(ShapeProblem problem);

struct ConvexShape {
  std::vector<b2Vec2> corners;  // counter-clockwise, at most b2_maxPolygonVertices
  ShapeProblem problem = ShapeProblem::None;
};

// The convex hull of the points, checked against everything Box2D would assert on: corners
// closer than its tolerance are merged, and too small or too many-cornered hulls are refused.
ConvexShape convexHull(std::vector<b2Vec2> points);

// A collider's world shape (its outline in its object's space, moved by its offset and the
// object's local-to-world transform) expressed in the frame of a body at `frame`. The outline's
// own mistakes are looked for unless the caller knows this outline passed before.
ConvexShape shapeInFrame(const std::vector<Vec2>& outline, Vec2 offset, const Affine& toWorld,
                         const Pose& frame, bool outlineKnownUsable);

}  // namespace engine
