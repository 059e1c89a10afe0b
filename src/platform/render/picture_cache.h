#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/assets/asset_loader.h"
#include "platform/core/math.h"
#include "platform/render/kept_name.h"
#include "platform/render/lru_cache.h"
#include "platform/render/raster_worker.h"
#include "platform/render/svg_raster.h"
#include "platform/render/svg_size.h"
#include "platform/render/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// A part of a picture in picture coordinates: 0..1 from its top-left corner.
struct PictureWindow {
  Vec2 min{0, 0}, max{1, 1};
  bool whole() const { return min.x <= 0 && min.y <= 0 && max.x >= 1 && max.y >= 1; }
  bool holds(const PictureWindow& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x && max.y >= other.max.y;
  }
};

struct PictureTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool placeholder = false;  // the picture is missing or broken; this is the soft stand-in
  // The part of the picture the texture holds, spread over `area`: all of it, unless only a
  // window of a big picture was asked to show.
  PictureWindow window;
  // Where in the texture the raster lies: all of it, or a rectangle of a page shared with other
  // small rasters (`inPage`, in pixels; empty for a texture of its own).
  TextureArea area;
  PackedRect inPage;
};

// Pictures as textures, rasterised at the size they are drawn. SVG art is rasterised again
// when it is drawn noticeably larger or smaller, at sizes rounded up to a step (16 px, or an
// eighth of the size for big pictures), so the art stays sharp while a small size change (a
// squash, a bounce) reuses the texture. PNG pictures are used at their own resolution. On a GPU
// renderer small rasters share pages (TextureAtlas), so that consecutive small pictures are drawn
// from one texture; the software renderer, which gains nothing from that, keeps a texture per raster.
class PictureCache {
 public:
  template <int Sizes>
  class MemoOf;
  // A drawer's memo: one picture at one size, frame after frame (a sprite renderer, an image).
  using Memo = MemoOf<1>;
  // For a drawer whose one picture is drawn at many sizes in a frame (an emitter's particles, each
  // growing or shrinking through the raster's size steps): an answer per size step.
  using SizesMemo = MemoOf<4>;

  PictureCache(SDL_Renderer* renderer, AssetLoader& assets);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // A texture of the picture covering at least `pixels` (the output size of the whole picture).
  // A missing picture gives the placeholder; never null unless the renderer itself fails.
  // `shows` is the part that will be seen: of a big SVG of which much less shows (a background
  // wider than the screen) only a window holding that part may be rasterised, at the same scale
  // and on the same pixel grid as the whole; once more of it shows, the whole is rasterised.
  PictureTexture get(const std::string& picture, Vec2 pixels, const PictureWindow& shows = {});
  // The same, for a drawer that asks for the same picture frame after frame: `memo` keeps what
  // it was given last and for what, and while the request gives the same texture and the cache
  // has changed nothing since (no texture made, dropped or freed), that is taken without the
  // lookups (memory the frame would otherwise wait for, picture by picture).
  template <int Sizes>
  PictureTexture get(const std::string& picture, Vec2 pixels, const PictureWindow& shows,
                     MemoOf<Sizes>& memo);
  // The picture's own size (an SVG's width and height, a PNG's pixels); {0, 0} when missing.
  Vec2 naturalSize(const std::string& picture);
  // Asks for the raster get() would make for the same request to be made on a second thread,
  // ahead of get(), which then takes it (desktop builds; nothing where there are no threads).
  // For a new screen, whose pictures are all rasterised in its first frame.
  void prepare(const std::string& picture, Vec2 pixels, const PictureWindow& shows = {});
  // Drops the prepared rasters no get() took (the frame is over).
  void dropPrepared();
  // Prepared rasters that get() took, and that were dropped unused, since the cache began.
  int preparedTaken() const { return worker_.taken(); }
  int preparedDropped() const { return worker_.dropped(); }
  // Drops every texture (the renderer lost its device); files stay read.
  void releaseTextures();
  // Small rasters in shared pages, or each in a texture of its own. Changing it drops every texture.
  void setPacking(bool on);
  int pages() const { return atlas_.pages(); }
  // The pages, for other small textures to join while packing is on; null otherwise.
  TextureAtlas* sharedPages() { return packing_ ? &atlas_ : nullptr; }
  int rasterisations() const { return rasterisations_; }
  // Requests answered from a memo since the cache began.
  long rememberedRequests() const { return remembered_; }
  // Called before any texture is freed, so a batch still holding it can be sent first.
  void setBeforeRelease(std::function<void()> beforeRelease) { beforeRelease_ = std::move(beforeRelease); }

  // The width a picture of this many output pixels is rasterised at.
  static int rasterWidth(float pixels);

 private:
  struct Source {
    int id = 0;  // names the source's rasters without its file name
    bool missing = false;
    bool vector = false;
    Bytes bytes;
    Vec2 natural;
    SDL_Texture* bitmap = nullptr;  // a PNG's single texture
    std::optional<SvgRoot> root;    // an SVG whose root can be narrowed to a window
    bool rasterFailed = false;      // told once in the log
  };
  Source& source(const std::string& picture);
  Source loadSource(const std::string& picture);
  PictureTexture vectorTexture(const std::string& key, Source& src, Vec2 pixels, const PictureWindow& shows);
  SDL_Texture* makeTexture(SDL_Surface* surface);
  // A whole raster's texture: a page slot when it is small enough and pages are used.
  PictureTexture rasterTexture(SDL_Surface* surface);

  // A raster of one source at one size: looked up for every picture drawn, so a few integers
  // rather than a string built from the file name.
  struct RasterKey {
    int source = 0;
    int side = 0;
    bool tall = false;
    bool window = false;  // a part of the picture (at most one per size), not the whole
    friend bool operator==(const RasterKey&, const RasterKey&) = default;
  };
  // The bounds of a whole raster at the size asked for: `side` along the long side.
  struct RasterPlan {
    int side = 0, other = 0;
    bool tall = false;
  };
  // A window of the whole raster a plan gives, on that raster's pixel grid.
  struct WindowPlan {
    RasterRect rect;
    float scale = 1;
    int fullWidth = 0, fullHeight = 0;
  };
  static RasterPlan planRaster(const Source& src, Vec2 pixels);
  static RasterPlan planRaster(Vec2 natural, Vec2 pixels);
  // The side and orientation alone (no `other`), from the natural size's aspect: what tells the
  // rasters of one picture apart, asked by a memo for every request.
  static RasterPlan sizeClass(float aspect, Vec2 pixels);
  template <int Sizes>
  const typename MemoOf<Sizes>::Answer* remembered(const MemoOf<Sizes>& memo, const std::string& picture,
                                                   Vec2 pixels, const PictureWindow& shows) const;
  template <int Sizes>
  void remember(MemoOf<Sizes>& memo, const std::string& picture, Vec2 pixels, const PictureTexture& given);
  std::uint64_t changes() const { return rasters_.changes() + bitmapReleases_; }
  static std::optional<WindowPlan> planWindow(const Source& src, const RasterPlan& plan,
                                              const PictureWindow& shows);
  // Safe on any thread: they read only the source's bytes and root.
  static SDL_Surface* rasterise(const Source& src, const RasterPlan& plan);
  static SDL_Surface* rasterise(const Source& src, const WindowPlan& window);
  static std::uint64_t packed(const RasterKey& key);
  // The raster under `key`: the worker's, if it was prepared, else made here.
  template <typename Plan>
  SDL_Surface* rasteriseOrTake(const RasterKey& key, const Source& src, const Plan& plan);
  template <typename Plan>
  void submit(const RasterKey& key, const Source& src, const Plan& plan);
  std::optional<PictureTexture> windowTexture(const Source& src, const RasterKey& key,
                                              const WindowPlan& window);

  struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const {
      // size_t is 32 bits in the browser build: mix, do not shift past it.
      return (static_cast<size_t>(k.source) * 0x9E3779B1u) ^ (static_cast<size_t>(k.side) << 2) ^
             (k.tall ? 1u : 0u) ^ (k.window ? 2u : 0u);
    }
  };

  SDL_Renderer* renderer_;
  AssetLoader& assets_;
  std::unordered_map<std::string, Source> sources_;
  std::array<std::pair<const std::string, Source>*, 64> recentSources_{};
  Source placeholder_;
  std::function<void()> beforeRelease_;  // before rasters_: it outlives every release
  bool packing_ = false;
  TextureAtlas atlas_;  // before rasters_, whose slots it holds
  using Rasters = LruCache<RasterKey, PictureTexture, RasterKeyHash>;
  Rasters rasters_;
  int rasterisations_ = 0;
  long remembered_ = 0;
  // Tells this cache's memos from another's (one made later at the same address included).
  std::uint64_t id_;
  std::uint64_t bitmapReleases_ = 0;
  int nextSourceId_ = 1;
  // Last, so it is stopped first: its jobs read the sources.
  RasterWorker worker_;
};

// What one drawer (a sprite renderer, an image, an emitter) was given by PictureCache::get last,
// and for what, for up to `Sizes` raster sizes of its picture (the oldest answer giving way to a
// new one). Only the cache reads it. A copy starts empty: a copied drawer remembers its own requests.
template <int Sizes>
class PictureCache::MemoOf {
 public:
  MemoOf() = default;
  MemoOf(const MemoOf&) {}
  MemoOf& operator=(const MemoOf&) {
    cache_ = 0;
    return *this;
  }

 private:
  friend class PictureCache;
  // One answer: the texture, and the size class of the request it answers.
  struct Answer {
    int side = 0;
    bool tall = false;
    PictureTexture texture;
    std::optional<Rasters::Handle> entry;  // the raster's, refreshed as a lookup would
  };
  std::uint64_t cache_ = 0;  // the cache's id_; 0 before anything is remembered
  std::uint64_t changes_ = 0;
  KeptName picture_;
  // What picks the raster: the size class of the request, from the aspect of the source's
  // natural size (an SVG's), or nothing for a bitmap, used at its own size.
  bool sized_ = false;
  float aspect_ = 1;
  int answers_ = 0;  // filled, from the first
  int next_ = 0;     // the one a new size takes once all are filled
  std::array<Answer, Sizes> answer_;
};

}  // namespace engine
