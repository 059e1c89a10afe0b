#include "platform/render/shelf_packer.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

// One step of a packing case: place a w by h rectangle (and whether it must find room, at `at`
// when given), or give back the one the step numbered `placedBy` placed.
struct Step {
  int w = 0, h = 0;
  bool fits = true;
  std::optional<PackedRect> at;
  int placedBy = -1;  // a release
};

Step place(int w, int h, bool fits = true) {
  return {w, h, fits, std::nullopt, -1};
}
Step placeAt(int w, int h, PackedRect at) {
  return {w, h, true, at, -1};
}
Step release(int placedBy) {
  return {0, 0, true, std::nullopt, placedBy};
}

struct PackingCase {
  std::string name;
  int pageSide;
  std::vector<Step> steps;
};

void PrintTo(const PackingCase& c, std::ostream* out) {
  *out << c.name;
}

bool overlap(const PackedRect& a, const PackedRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ShelfPacking : public ::testing::TestWithParam<PackingCase> {};

// After every step each rectangle held lies in the page and overlaps no other one held.
TEST_P(ShelfPacking, PlacesWithinThePageWithoutOverlapAndReusesWhatIsGivenBack) {
  const PackingCase& c = GetParam();
  ShelfPacker packer(c.pageSide, c.pageSide);
  std::vector<std::optional<PackedRect>> placed(c.steps.size());
  for (size_t i = 0; i < c.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const Step& s = c.steps[i];
    if (s.placedBy >= 0) {
      ASSERT_TRUE(placed[s.placedBy]);
      packer.release(*placed[s.placedBy]);
      placed[s.placedBy].reset();
    } else {
      placed[i] = packer.place(s.w, s.h);
      ASSERT_EQ(placed[i].has_value(), s.fits);
      if (placed[i]) {
        EXPECT_EQ(placed[i]->w, s.w);
        EXPECT_EQ(placed[i]->h, s.h);
      }
      if (s.at && placed[i]) {
        EXPECT_EQ(*placed[i], *s.at);
      }
    }
    bool any = false;
    for (size_t a = 0; a < placed.size(); ++a) {
      if (!placed[a]) continue;
      any = true;
      const PackedRect& r = *placed[a];
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= c.pageSide && r.y + r.h <= c.pageSide) << a;
      for (size_t b = a + 1; b < placed.size(); ++b)
        if (placed[b]) {
          EXPECT_FALSE(overlap(r, *placed[b])) << a << " and " << b;
        }
    }
    EXPECT_EQ(packer.empty(), !any);
  }
}

std::vector<Step> fillWith(int count, int w, int h) {
  return std::vector<Step>(static_cast<size_t>(count), place(w, h));
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShelfPacking,
    ::testing::Values(
        PackingCase{"AFullPageTakesNoMore", 256,
                    fillWith(16, 64, 64) + std::vector<Step>{place(64, 64, false)}},
        PackingCase{"TooBigOrEmptyIsRefused",
                    256,
                    {place(257, 10, false), place(10, 257, false), place(0, 5, false)}},
        PackingCase{"MixedSizesAllFit",
                    256,
                    {place(100, 30), place(20, 100), place(50, 28), place(120, 100), place(60, 24),
                     place(30, 100), place(256, 8)}},
        // A low rectangle does not waste a tall shelf: it opens its own below.
        PackingCase{"ALowRectangleOpensItsOwnShelf",
                    256,
                    {placeAt(40, 100, {0, 0, 40, 100}), placeAt(40, 10, {0, 104, 40, 10})}},
        // Once no shelf of its own fits below, a low rectangle goes on a taller shelf with room.
        PackingCase{
            "AFullPageStillTakesALowRectangleOnATallerShelf",
            256,
            {place(200, 120), place(200, 120), placeAt(40, 40, {200, 0, 40, 40}), place(60, 40, false)}},
        PackingCase{"WhatIsGivenBackIsUsedAgain", 256,
                    fillWith(16, 64, 64) + std::vector<Step>{release(5), placeAt(64, 64, {64, 64, 64, 64})}},
        // Three neighbours given back join (the middle one last), and a rectangle as wide as all three
        // fits there.
        PackingCase{"NeighboursGivenBackJoin", 256,
                    fillWith(16, 64, 64) + std::vector<Step>{release(9), release(11), release(10),
                                                             placeAt(192, 60, {64, 128, 192, 60})}},
        PackingCase{"AnEmptiedPageTakesAWholePageRectangle",
                    256,
                    {place(200, 100), place(50, 150), release(0), release(1), place(256, 256)}}));

}  // namespace
}  // namespace engine
