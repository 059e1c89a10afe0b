// Small rasters share pages. What a page holds must be exactly the raster, with a border that
// repeats its outermost pixels (what linear filtering at the edge of a texture of its own reads),
// and room given back must be written over whole before the next raster shows there.
#include "platform/render/texture_atlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Wider than high, so texture coordinates mixing up the two show.
constexpr int kPageWidth = 96, kPageHeight = 64;

// A software renderer drawing into a surface, to read back what the pages hold.
class AtlasFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kPageWidth, kPageHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    atlas_.emplace(renderer_, kPageWidth, kPageHeight);
  }
  void TearDown() override {
    atlas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
  }

  // A raster whose neighbouring pixels all differ: opaque, (x, y) in red and green, `tone` in blue.
  static Uint8 channelOf(int i) { return static_cast<Uint8>(i * 16 + 8); }
  static SDL_Surface* raster(int w, int h, Uint8 tone) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
            SDL_MapRGBA(s->format, channelOf(x), channelOf(y), tone, 255);
    return s;
  }
  static Uint32 rasterPixel(int x, int y, Uint8 tone) {
    return (255u << 24) | (Uint32{channelOf(x)} << 16) | (Uint32{channelOf(y)} << 8) | tone;
  }

  std::optional<AtlasSlot> place(int w, int h, Uint8 tone) {
    SDL_Surface* s = raster(w, h, tone);
    std::optional<AtlasSlot> slot = atlas_->place(s);
    SDL_FreeSurface(s);
    return slot;
  }

  // The page's pixel at (x, y), read by copying the page whole onto the cleared target.
  Uint32 pagePixel(SDL_Texture* page, int x, int y) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, page, nullptr, nullptr);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_RenderFlush(renderer_);
    return static_cast<Uint32*>(target_->pixels)[y * target_->pitch / 4 + x];
  }

  // Every pixel of the slot and of the one-pixel ring around it is the raster's nearest pixel.
  void expectRasterWithEdge(const AtlasSlot& slot, Uint8 tone) {
    const PackedRect& r = slot.rect;
    for (int y = -1; y <= r.h; ++y)
      for (int x = -1; x <= r.w; ++x) {
        Uint32 wanted = rasterPixel(std::clamp(x, 0, r.w - 1), std::clamp(y, 0, r.h - 1), tone);
        ASSERT_EQ(pagePixel(slot.page, r.x + x, r.y + y), wanted)
            << "at (" << x << ", " << y << ") of the slot";
      }
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::optional<TextureAtlas> atlas_;
};

TEST_F(AtlasFixture, ARasterIsCopiedWithItsEdgeRepeatedAroundIt) {
  std::optional<AtlasSlot> first = place(5, 3, 10);
  std::optional<AtlasSlot> second = place(4, 6, 20);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->page, second->page);
  expectRasterWithEdge(*first, 10);
  expectRasterWithEdge(*second, 20);
  // The texture coordinates name the slot's pixels, not its border.
  for (const AtlasSlot* slot : {&*first, &*second}) {
    const PackedRect& r = slot->rect;
    EXPECT_FLOAT_EQ(slot->area.min.x * kPageWidth, static_cast<float>(r.x));
    EXPECT_FLOAT_EQ(slot->area.min.y * kPageHeight, static_cast<float>(r.y));
    EXPECT_FLOAT_EQ(slot->area.max.x * kPageWidth, static_cast<float>(r.x + r.w));
    EXPECT_FLOAT_EQ(slot->area.max.y * kPageHeight, static_cast<float>(r.y + r.h));
  }
}

// Room given back and taken by another raster shows only the new one, border included, and
// leaves its neighbours as they were.
TEST_F(AtlasFixture, RoomGivenBackIsWrittenOverWholeByTheNextRaster) {
  std::optional<AtlasSlot> keep = place(6, 6, 1);
  std::optional<AtlasSlot> gone = place(6, 6, 2);
  ASSERT_TRUE(keep && gone);
  atlas_->release(*gone);
  std::optional<AtlasSlot> next = place(6, 5, 3);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->page, gone->page);
  EXPECT_EQ(next->rect.x, gone->rect.x);
  EXPECT_EQ(next->rect.y, gone->rect.y);
  expectRasterWithEdge(*next, 3);
  expectRasterWithEdge(*keep, 1);
}

TEST_F(AtlasFixture, PagesAreMadeWhenFullAndFreedWhenEmpty) {
  EXPECT_FALSE(place(kPageWidth - 1, 4, 1));  // with its border wider than a page
  std::vector<AtlasSlot> slots;
  for (int i = 0; i < 7; ++i) {  // six of 30 + 2 px fit a page of 96 by 64
    std::optional<AtlasSlot> s = place(30, 30, static_cast<Uint8>(i));
    ASSERT_TRUE(s);
    slots.push_back(*s);
  }
  EXPECT_EQ(atlas_->pages(), 2);
  EXPECT_NE(slots[6].page, slots[0].page);
  expectRasterWithEdge(slots[6], 6);
  atlas_->release(slots[6]);
  EXPECT_EQ(atlas_->pages(), 1);
  for (int i = 0; i < 6; ++i) atlas_->release(slots[static_cast<size_t>(i)]);
  EXPECT_EQ(atlas_->pages(), 0);
}

}  // namespace
}  // namespace engine
