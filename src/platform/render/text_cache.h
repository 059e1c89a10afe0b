#pragma once

#include <compare>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/render/lru_cache.h"
#include "platform/render/text_align.h"
#include "platform/render/text_fit.h"
#include "platform/render/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// What a label looks like once rasterised, before colour: the colour is applied when drawing
// (the textures are white), so a label that fades or turns red reuses its texture.
struct TextRequest {
  std::string text;
  bool bold = true;
  int pixelSize = 0;  // font size in raster pixels
  int outline = 0;    // outline thickness in raster pixels; 0 for none
  int wrapWidth = 0;  // lines wider than this break at spaces; 0 never breaks
  TextAlign align = TextAlign::Center;
};

// A label's textures: the glyphs, and (with an outline) the outline behind them. Both have the
// same size, so they are drawn onto the same rectangle. Each is a texture of its own or a slot of
// a page shared with small pictures (`fillArea`/`outlineArea` say where; `fillRoom`/`outlineRoom`
// are empty for a texture of its own).
struct TextTexture {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;
  TextureArea fillArea, outlineArea;
  PackedRect fillRoom, outlineRoom;
  int width = 0, height = 0;
  bool blank = false;  // the text had no glyphs to draw (only line breaks)
};

// Fonts and rendered labels. A label drawn again with the same words and size costs a lookup;
// the least recently drawn labels are dropped once their textures pass a memory bound.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, AssetLoader& assets);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null for empty text, a missing font, or a failure (reported once).
  const TextTexture* get(const TextRequest& request);
  // The raster pixels the request's lines take (widest line, line count times line height),
  // without rendering; {0, 0} without a font. Needs no renderer.
  struct Extent {
    int width = 0, height = 0;
  };
  Extent measure(const TextRequest& request);
  // The size a label is drawn at by the shrink rule of text_fit.h, drawn at `pixelsPerUnit`
  // raster pixels per reference pixel. Remembered, so a label costs one lookup a frame.
  LabelFit fit(const LabelBox& label, float pixelsPerUnit);
  void releaseTextures();
  // Small labels go into these pages (those of the picture cache on a GPU renderer), so a label
  // between small pictures does not break their batch; null keeps a texture per label. Drops
  // every label texture.
  void sharePages(TextureAtlas* pages);
  // Called before any texture is freed, so a batch still holding it can be sent first.
  void setBeforeRelease(std::function<void()> beforeRelease) { beforeRelease_ = std::move(beforeRelease); }
  int renders() const { return renders_; }
  size_t labelCount() const { return labels_.size(); }
  size_t labelBytes() const { return labels_.totalCost(); }

  // Bytes of label textures kept before the least recently drawn go: a clock that shows a new
  // text every second never piles up textures.
  static constexpr size_t kLabelBudgetBytes = size_t{24} << 20;
  // Bytes of page room labels may hold: old texts of a clock give their slots back long before
  // they could fill the pages the pictures need.
  static constexpr size_t kPagedLabelBudgetBytes = size_t{2} << 20;
  size_t pagedLabelBytes() const { return pagedBytes_; }

  // Font sizes are rounded up to a step (1 px up to 16, then a sixteenth of the size), so a label
  // that bounces in scale reuses a few textures instead of rendering a new one every frame.
  static int rasterFontSize(float pixels);

 private:
  struct FontKey {
    bool bold;
    int pixelSize;
    int outline;
    friend auto operator<=>(const FontKey&, const FontKey&) = default;
  };
  TTF_Font* font(bool bold, int pixelSize, int outline);
  void trimFonts();
  TextTexture render(const TextRequest& request);
  SDL_Texture* upload(SDL_Surface* layer, TextureArea& area, PackedRect& room);
  void releaseLayer(SDL_Texture* texture, const TextureArea& area, const PackedRect& room);
  std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, int wrapWidth);

  SDL_Renderer* renderer_;
  AssetLoader& assets_;
  Bytes boldFont_, mediumFont_;
  bool fontsLoaded_ = false;
  std::map<FontKey, TTF_Font*> fonts_;
  std::map<std::string, LabelFit> fits_;
  std::function<void()> beforeRelease_;  // before labels_: it outlives every release
  TextureAtlas* pages_ = nullptr;
  size_t pagedBytes_ = 0;
  LruCache<std::string, TextTexture> labels_;
  std::string key_;  // the lookup key being built, reused from label to label
  int renders_ = 0;
  bool reportedFailure_ = false;
};

}  // namespace engine
