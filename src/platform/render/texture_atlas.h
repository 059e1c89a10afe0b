#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/shelf_packer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The part of a texture a picture occupies, in texture coordinates (0..1 over the whole texture).
struct TextureArea {
  Vec2 min{0, 0}, max{1, 1};
  Vec2 at(Vec2 uv) const { return {min.x + uv.x * (max.x - min.x), min.y + uv.y * (max.y - min.y)}; }
};

// A raster placed in a page: the page's texture and where the raster's own pixels lie in it.
struct AtlasSlot {
  SDL_Texture* page = nullptr;
  PackedRect rect;
  TextureArea area;
};

// Small rasters kept together in shared textures ("pages"), so that a run of different small
// pictures is drawn from one texture: a GPU renderer pays for every change of texture, hardly for
// the quads. Each raster is written with a one-pixel border repeating its outermost pixels, so
// linear filtering at the edge of its rectangle reads what clamping a texture of its own would.
// A page is made when the others are full and freed when its last raster goes.
class TextureAtlas {
 public:
  TextureAtlas(SDL_Renderer* renderer, int pageWidth, int pageHeight);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Copies the raster into a page; nothing when it is larger than a page or the renderer fails.
  std::optional<AtlasSlot> place(SDL_Surface* raster);
  // Gives the slot's room back; what is placed there next overwrites it, border included.
  void release(const AtlasSlot& slot);
  // Frees every page (every slot must have been released or be forgotten).
  void clear();
  int pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    ShelfPacker packer;
  };
  Page* newPage();
  // The room (border included) back to its page; a page left empty is freed.
  void giveBack(Page* page, const PackedRect& room);

  SDL_Renderer* renderer_;
  int width_, height_;
  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace engine
