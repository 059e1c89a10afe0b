#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class Collider2D;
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

// The collider's world shape (offset and the object's lossy scale and rotation applied)
// expressed in the frame of a body at `frame`.
ConvexShape shapeInFrame(const Collider2D& collider, const Pose& frame);

}  // namespace engine
