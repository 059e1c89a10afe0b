/*
 * Turns collider outlines into convex polygons in a body's frame that Box2D accepts, or says why
 * it cannot. shapeInFrame first judges the raw outline, then carries each corner through the world
 * into the frame, and convexHull welds close corners, wraps them in a hull and checks the result.
 * Mistakes in the outline are thus told apart from a shape that merely became tiny through scale.
 */
#include "platform/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace engine {

namespace {

// Twice Box2D's own welding distance, so that Box2D never merges corners we kept.
constexpr float kWeldDistance = b2_linearSlop;
// Well above what Box2D's centroid computation asserts on.
constexpr float kMinArea = 1e-4f;

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1. Zero means they lie on one line.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<b2Vec2> welded(const std::vector<b2Vec2>& points) {
  std::vector<b2Vec2> kept;
  for (b2Vec2 p : points) {
    bool unique = std::none_of(kept.begin(), kept.end(), [p](b2Vec2 q) {
      return b2DistanceSquared(p, q) < kWeldDistance * kWeldDistance;
    });
    if (unique) kept.push_back(p);
  }
  return kept;
}

// Andrew's monotone chain; collinear points are dropped.
std::vector<b2Vec2> hullOf(std::vector<b2Vec2> points) {
  // Sorting needs finite coordinates, since a NaN has no order; both callers check allFinite
  // first.
  std::sort(points.begin(), points.end(),
            [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<b2Vec2> hull(points.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The bound `lower` keeps the way back from popping the finished bottom chain. This pass ends on
  // the starting point again, hence k - 1 below; points all on one line leave just two corners.
  for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

float areaOf(const std::vector<b2Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    twice += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  return std::fabs(twice) * 0.5f;
}

bool allFinite(const std::vector<b2Vec2>& points) {
  return std::all_of(points.begin(), points.end(), [](b2Vec2 p) { return p.IsValid(); });
}

// Mistakes in the collider itself, judged before scale so a zero scale is not reported.
ShapeProblem problemOfOutline(const std::vector<b2Vec2>& outline) {
  if (!allFinite(outline)) return ShapeProblem::NotFinite;
  if (outline.size() < 3) return ShapeProblem::TooFewCorners;
  std::vector<b2Vec2> hull = hullOf(outline);
  if (hull.size() < 3 || areaOf(hull) <= 0) return ShapeProblem::Flat;
  if (hull.size() > b2_maxPolygonVertices) return ShapeProblem::TooManyCorners;
  return ShapeProblem::None;
}

ShapeProblem problemOf(const std::vector<Vec2>& localOutline) {
  std::vector<b2Vec2> points;
  for (Vec2 p : localOutline) points.push_back({p.x, p.y});
  return problemOfOutline(points);
}

}  // namespace

bool Pose::finite() const {
  return position.IsValid() && std::isfinite(angle);
}

// Only the x axis counts: a half turn about y points it to -x and gives an angle of about pi,
// positive or negative.
Pose poseOf(const GameObject& object) {
  Vec3 p = object.position();
  Vec3 xAxis = object.rotation().rotate({1, 0, 0});
  return {{p.x, p.y}, std::atan2(xAxis.y, xAxis.x)};
}

const char* describe(ShapeProblem problem) {
  switch (problem) {
    case ShapeProblem::None:
      return "fine";
    case ShapeProblem::Collapsed:
      return "scaled down to nothing";
    case ShapeProblem::TooFewCorners:
      return "has fewer than 3 corners";
    case ShapeProblem::TooManyCorners:
      return "has more than 8 corners around its outline";
    case ShapeProblem::Flat:
      return "encloses no area";
    case ShapeProblem::NotFinite:
      return "has corners that are not finite numbers";
  }
  return "is unusable";
}

ConvexShape convexHull(std::vector<b2Vec2> points) {
  ConvexShape shape;
  if (!allFinite(points)) {
    shape.problem = ShapeProblem::NotFinite;
    return shape;
  }
  // A 1 by 1 box at scale 0.008 covers 0.000064, under kMinArea, and comes out as Collapsed; at
  // scale zero all corners weld into one.
  shape.corners = hullOf(welded(points));
  if (shape.corners.size() > b2_maxPolygonVertices)
    shape.problem = ShapeProblem::TooManyCorners;
  else if (shape.corners.size() < 3 || areaOf(shape.corners) < kMinArea)
    shape.problem = ShapeProblem::Collapsed;
  if (shape.problem != ShapeProblem::None) shape.corners.clear();
  return shape;
}

ConvexShape shapeInFrame(const std::vector<Vec2>& outline, Vec2 offset, const Affine& toWorld,
                         const Pose& frame, bool outlineKnownUsable) {
  if (!outlineKnownUsable)
    if (ShapeProblem problem = problemOf(outline); problem != ShapeProblem::None) return {{}, problem};
  b2Transform toFrame(frame.position, b2Rot(frame.angle));
  std::vector<b2Vec2> points;
  points.reserve(outline.size());
  for (Vec2 p : outline) {
    Vec2 world = toWorld.apply({p.x + offset.x, p.y + offset.y, 0}).xy();
    // b2MulT applies the inverse of the frame: with the body at (1,2) turned 90 degrees, world
    // (3,2) becomes (0,-2). A mirroring transform reverses the corner order, which hullOf makes
    // counter-clockwise again.
    points.push_back(b2MulT(toFrame, b2Vec2(world.x, world.y)));
  }
  return convexHull(std::move(points));
}

}  // namespace engine
