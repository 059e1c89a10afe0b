#pragma once

#include <optional>
#include <vector>

namespace engine {

// A rectangle of a page, in whole pixels from its top-left corner.
struct PackedRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PackedRect&, const PackedRect&) = default;
};

// Places rectangles in a page of fixed size, row by row ("shelves"), and takes them back so the
// room can be used again. Rasters come in a few sizes again and again (their sides are rounded to
// steps), so a shelf keeps to about one height and what is freed on it fits the next of its kind.
class ShelfPacker {
 public:
  ShelfPacker(int width, int height);

  // Room for a w by h rectangle; nothing when the page has none left for it.
  std::optional<PackedRect> place(int w, int h);
  // Gives back a rectangle place() returned (once).
  void release(const PackedRect& rect);
  bool empty() const { return placed_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Span {
    int x = 0, w = 0;
  };
  struct Shelf {
    int y = 0, height = 0;
    std::vector<Span> free;  // by x, never touching one another
    int placed = 0;
  };
  std::optional<PackedRect> placeOn(Shelf& shelf, int w, int h);
  Shelf* shelfAt(int y);
  // The lowest shelf with room for w by h: among those of about h's height, or any as tall.
  Shelf* lowestWithRoom(int w, int h, bool suitingOnly);

  int width_, height_;
  int nextY_ = 0;               // where the next shelf opens
  std::vector<Shelf> shelves_;  // by y
  int placed_ = 0;
};

}  // namespace engine
