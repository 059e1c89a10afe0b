/*
 * Keeps two rectangles per raster: the packer's room, which includes the border, and the slot's
 * rectangle, which covers only the raster's own pixels. Placing tries the existing pages in order,
 * then a new one, and uploads the bordered copy into the room found. Releasing finds the page by
 * its texture and widens the slot back to its room, so slots must come back unaltered.
 */
#include "platform/render/texture_atlas.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

constexpr Uint32 kPageFormat = SDL_PIXELFORMAT_ARGB8888;

// The raster in the page's format with a one-pixel border copied from its outermost pixels.
SDL_Surface* withRepeatedEdge(SDL_Surface* raster) {
  // The copy loop moves whole 32-bit pixels, so the raster is first converted to the page's
  // format; this temporary copy is freed below.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(raster, kPageFormat, 0);
  if (!pixels) return nullptr;
  const int w = pixels->w, h = pixels->h;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w + 2, h + 2, 32, kPageFormat);
  if (out) {
    for (int y = 0; y < h + 2; ++y) {
      // For a raster 3 rows high, output rows 0 to 4 read source rows 0, 0, 1, 2, 2. This needs at
      // least one row, which place() checks beforehand.
      int from = std::clamp(y - 1, 0, h - 1);
      auto* src =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + from * pixels->pitch);
      auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
      dst[0] = src[0];
      std::copy(src, src + w, dst + 1);
      dst[w + 1] = src[w - 1];
    }
  }
  SDL_FreeSurface(pixels);
  return out;
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageWidth, int pageHeight)
    : renderer_(renderer), width_(pageWidth), height_(pageHeight) {}

TextureAtlas::~TextureAtlas() {
  clear();
}

TextureAtlas::Page* TextureAtlas::newPage() {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kPageFormat, SDL_TEXTUREACCESS_STATIC, width_, height_);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Each page is allocated separately, so a Page pointer stays valid while the vector grows.
  pages_.push_back(std::make_unique<Page>(Page{texture, ShelfPacker(width_, height_)}));
  return pages_.back().get();
}

std::optional<AtlasSlot> TextureAtlas::place(SDL_Surface* raster) {
  if (!raster || raster->w <= 0 || raster->h <= 0 || raster->w + 2 > width_ || raster->h + 2 > height_)
    return std::nullopt;
  std::optional<PackedRect> room;
  Page* page = nullptr;
  for (auto& p : pages_)
    if ((room = p->packer.place(raster->w + 2, raster->h + 2))) {
      page = p.get();
      break;
    }
  if (!room) {
    page = newPage();
    if (page) room = page->packer.place(raster->w + 2, raster->h + 2);
    if (!room) return std::nullopt;
  }
  SDL_Surface* bordered = withRepeatedEdge(raster);
  SDL_Rect to{room->x, room->y, room->w, room->h};
  if (!bordered || SDL_UpdateTexture(page->texture, &to, bordered->pixels, bordered->pitch) != 0) {
    if (bordered) SDL_FreeSurface(bordered);
    // If the page was made just for this raster, this frees it too, so the pointer must not be
    // used afterwards.
    giveBack(page, *room);
    return std::nullopt;
  }
  SDL_FreeSurface(bordered);
  // A 30x10 raster given the room {0, 0, 32, 12} gets the rectangle {1, 1, 30, 10}; on a page 256
  // wide its area runs from 1/256 to 31/256 across.
  AtlasSlot slot{page->texture, {room->x + 1, room->y + 1, raster->w, raster->h}, {}};
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  slot.area = {
      {static_cast<float>(slot.rect.x) / w, static_cast<float>(slot.rect.y) / h},
      {static_cast<float>(slot.rect.x + slot.rect.w) / w, static_cast<float>(slot.rect.y + slot.rect.h) / h}};
  return slot;
}

void TextureAtlas::release(const AtlasSlot& slot) {
  auto it =
      std::find_if(pages_.begin(), pages_.end(), [&](const auto& p) { return p->texture == slot.page; });
  if (it == pages_.end()) return;
  const PackedRect& r = slot.rect;
  giveBack(it->get(), {r.x - 1, r.y - 1, r.w + 2, r.h + 2});
}

void TextureAtlas::giveBack(Page* page, const PackedRect& room) {
  page->packer.release(room);
  if (!page->packer.empty()) return;
  // Page holds a plain pointer, so erasing it would not free the texture.
  SDL_DestroyTexture(page->texture);
  std::erase_if(pages_, [page](const auto& p) { return p.get() == page; });
}

void TextureAtlas::clear() {
  for (auto& page : pages_) SDL_DestroyTexture(page->texture);
  pages_.clear();
}

}  // namespace engine
