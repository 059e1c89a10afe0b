#include "platform/render/shelf_packer.h"

#include <algorithm>

namespace engine {

namespace {

// A new shelf is this much taller than what opens it, so the next slightly taller raster fits too.
int shelfHeightFor(int h) {
  return (h + 7) / 8 * 8;
}

// A shelf takes rectangles down to three quarters of its height: lower ones would waste the rest.
bool suits(int shelfHeight, int h) {
  return h <= shelfHeight && h * 4 >= shelfHeight * 3;
}

}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : width_(width), height_(height) {}

std::optional<PackedRect> ShelfPacker::placeOn(Shelf& shelf, int w, int h) {
  for (auto it = shelf.free.begin(); it != shelf.free.end(); ++it) {
    if (it->w < w) continue;
    PackedRect rect{it->x, shelf.y, w, h};
    it->x += w;
    it->w -= w;
    if (it->w == 0) shelf.free.erase(it);
    ++shelf.placed;
    ++placed_;
    return rect;
  }
  return std::nullopt;
}

ShelfPacker::Shelf* ShelfPacker::lowestWithRoom(int w, int h, bool suitingOnly) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (suitingOnly ? !suits(shelf.height, h) : shelf.height < h) continue;
    if (best && shelf.height >= best->height) continue;
    if (std::any_of(shelf.free.begin(), shelf.free.end(), [w](const Span& s) { return s.w >= w; }))
      best = &shelf;
  }
  return best;
}

std::optional<PackedRect> ShelfPacker::place(int w, int h) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
  // The lowest shelf that suits, so tall shelves stay for tall rasters.
  if (Shelf* best = lowestWithRoom(w, h, true)) return placeOn(*best, w, h);
  int height = std::min(shelfHeightFor(h), height_ - nextY_);
  if (height >= h) {
    shelves_.push_back({nextY_, height, {{0, width_}}, 0});
    nextY_ += height;
    return placeOn(shelves_.back(), w, h);
  }
  // No room for a shelf of its own: any taller shelf with room will do before the page is full.
  if (Shelf* taller = lowestWithRoom(w, h, false)) return placeOn(*taller, w, h);
  return std::nullopt;
}

ShelfPacker::Shelf* ShelfPacker::shelfAt(int y) {
  for (Shelf& shelf : shelves_)
    if (shelf.y == y) return &shelf;
  return nullptr;
}

void ShelfPacker::release(const PackedRect& rect) {
  Shelf* shelf = shelfAt(rect.y);
  if (!shelf || shelf->placed == 0) return;
  // Back among the free spans, joined to the ones it touches.
  auto next = std::lower_bound(shelf->free.begin(), shelf->free.end(), rect.x,
                               [](const Span& s, int x) { return s.x < x; });
  next = shelf->free.insert(next, {rect.x, rect.w});
  if (auto after = std::next(next); after != shelf->free.end() && next->x + next->w == after->x) {
    next->w += after->w;
    shelf->free.erase(after);
  }
  if (next != shelf->free.begin()) {
    auto before = std::prev(next);
    if (before->x + before->w == next->x) {
      before->w += next->w;
      shelf->free.erase(next);
    }
  }
  --shelf->placed;
  --placed_;
  // Empty shelves at the bottom give their height back, for shelves of any other height.
  while (!shelves_.empty() && shelves_.back().placed == 0) {
    nextY_ = shelves_.back().y;
    shelves_.pop_back();
  }
}

}  // namespace engine
