/*
 * Turns a collider's own corners into world-space corners, a bounding box and point tests.
 * Subclasses supply the local corners through writeLocalOutline, without the offset; worldOutline
 * adds the offset and the object's transform, and the box and both point tests build on that. No
 * result is kept here, so every query works the corners out again.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

namespace {

void writeRectangle(Vec2 size, std::vector<Vec2>& out) {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  out.assign({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

}  // namespace

std::vector<Vec2> Collider2D::localOutline() const {
  std::vector<Vec2> outline;
  writeLocalOutline(outline);
  return outline;
}

std::vector<Vec2> Collider2D::worldOutline() const {
  Affine m = gameObject().localToWorld();
  std::vector<Vec2> out;
  for (Vec2 p : localOutline()) out.push_back(m.apply({p.x + offset.x, p.y + offset.y, 0}).xy());
  return out;
}

// Starts inside out, so the first corner sets both ends; with no corners it stays that way and
// contains no point.
Rect Collider2D::worldBounds() const {
  float inf = std::numeric_limits<float>::infinity();
  Rect r{{inf, inf}, {-inf, -inf}};
  for (Vec2 p : worldOutline()) {
    r.min.x = std::min(r.min.x, p.x), r.min.y = std::min(r.min.y, p.y);
    r.max.x = std::max(r.max.x, p.x), r.max.y = std::max(r.max.y, p.y);
  }
  return r;
}

bool Collider2D::boundsContain(Vec2 p) const {
  return isActiveAndEnabled() && worldBounds().contains(p);
}

bool Collider2D::overlapPoint(Vec2 p) const {
  if (!isActiveAndEnabled()) return false;
  std::vector<Vec2> poly = worldOutline();
  // Even-odd rule; works for the convex shapes we use and for either winding.
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    // An edge counts only when its ends lie on different sides of p.y, so the division never meets
    // a level edge.
    if (((poly[i].y > p.y) != (poly[j].y > p.y)) &&
        (p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x))
      inside = !inside;
  }
  return inside;
}

void BoxCollider2D::writeLocalOutline(std::vector<Vec2>& out) const {
  writeRectangle(size, out);
}

// Without points or a sprite the shape is a 1 by 1 square.
void PolygonCollider2D::writeLocalOutline(std::vector<Vec2>& out) const {
  if (!points.empty()) {
    out.assign(points.begin(), points.end());
    return;
  }
  Vec2 s{1, 1};
  if (auto* sprite = gameObject().get<SpriteRenderer>()) s = sprite->drawnSize();
  writeRectangle(s, out);
}

}  // namespace engine
