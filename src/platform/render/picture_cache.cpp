#include "platform/render/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>

#include "platform/log/log.h"
#include "platform/render/svg_raster.h"
#include "platform/render/svg_size.h"

namespace engine {

namespace {

// Bytes of raster textures kept before the least recently drawn go (about 24 full screens).
constexpr size_t kRasterBudgetBytes = size_t{96} << 20;
constexpr int kMaxRasterSide = 4096;
// Rasters up to this size on both sides share pages: the sprites, particles, buttons and icons
// of a scene, drawn many to a frame. Bigger ones (backgrounds, panels) are few and stay alone.
constexpr int kPackedMaxSide = 256;
// A page of 8 MB: the small pictures of the busiest scene fit in one.
constexpr int kPageWidth = 2048, kPageHeight = 1024;

// A soft grey rounded box with a dark outline: clearly "something is missing" without the
// alarm of a magenta square in a screenshot.
constexpr const char* kPlaceholderSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="4" y="4" width="92" height="92" rx="18" fill="#d9d4ce" stroke="#4a2c2a" stroke-width="4"/>)"
    R"(<path d="M38 38 L62 62 M62 38 L38 62" stroke="#8c8580" stroke-width="6" stroke-linecap="round"/>)"
    R"(</svg>)";

bool looksLikeSvg(const std::string& picture, const Bytes& bytes) {
  if (picture.size() >= 4 && picture.compare(picture.size() - 4, 4, ".svg") == 0) return true;
  return !bytes.empty() && bytes.front() == '<';
}

// The SVG parser keeps whatever it read, so a copy cut off half-way still decodes, often to an
// empty picture; the missing end tag is the one sign of it.
bool svgIsCutOff(const Bytes& bytes) {
  static constexpr std::string_view kEndTag = "</svg>";
  return std::search(bytes.begin(), bytes.end(), kEndTag.begin(), kEndTag.end()) == bytes.end();
}

// A window is rasterised instead of the whole only for a big picture of which at most this share
// shows; smaller ones are cheap enough whole, and are more likely to move into view.
constexpr int kWindowMinPixels = 512 * 512;
constexpr double kWindowMaxShare = 0.75;
// Pixels rasterised beyond what shows on each side of a window: the rasteriser's clipping at a
// surface edge shades a shape crossing it a little differently for a few pixels, and the
// filtering of the outermost shown pixels reads one more.
constexpr int kWindowMargin = 8;

std::uint64_t newCacheId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

bool accelerated(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

// Pages no larger than the renderer takes.
int pageSizeFor(SDL_Renderer* renderer, int wanted, bool across) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return wanted;
  int most = across ? info.max_texture_width : info.max_texture_height;
  return most > 0 ? std::min(wanted, most) : wanted;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, AssetLoader& assets)
    : renderer_(renderer),
      assets_(assets),
      packing_(accelerated(renderer)),
      atlas_(renderer, pageSizeFor(renderer, kPageWidth, true), pageSizeFor(renderer, kPageHeight, false)),
      rasters_(kRasterBudgetBytes,
               [this](PictureTexture& t) {
                 if (beforeRelease_) beforeRelease_();
                 if (t.inPage.w > 0)
                   atlas_.release({t.texture, t.inPage, t.area});
                 else if (t.texture)
                   SDL_DestroyTexture(t.texture);
               }),
      id_(newCacheId()) {
  placeholder_.id = 0;  // files count from 1
  placeholder_.vector = true;
  placeholder_.bytes.assign(kPlaceholderSvg, kPlaceholderSvg + std::strlen(kPlaceholderSvg));
  placeholder_.natural = {100, 100};
}

PictureCache::~PictureCache() {
  worker_.dropAll();
  releaseTextures();
}

int PictureCache::rasterWidth(float pixels) {
  // Clamped as a float first: a zero, huge or NaN size (a collapsed or runaway scale) must not
  // overflow the conversion.
  if (!(pixels > 1)) pixels = 1;
  // A size a hair over a whole pixel is float error from a chain of scales (800.0001 px times an
  // aspect of 2.4 for a 1920 px background); taken at face value it would cost the next step up,
  // 2048 x 854 instead of 1920 x 800.
  constexpr float kScaleNoise = 1.0f / 64;
  int px = static_cast<int>(std::ceil(std::min(pixels, static_cast<float>(kMaxRasterSide)) - kScaleNoise));
  px = std::max(px, 1);
  int step = std::max(16, static_cast<int>(std::bit_floor(static_cast<unsigned>(px))) / 8);
  return std::min(kMaxRasterSide, (px + step - 1) / step * step);
}

void PictureCache::releaseTextures() {
  if (beforeRelease_) beforeRelease_();
  // Each raster gives its slot back, and a page left empty is freed; labels may hold slots too.
  rasters_.clear();
  ++bitmapReleases_;
  for (auto& [name, src] : sources_) {
    if (src.bitmap) SDL_DestroyTexture(src.bitmap);
    src.bitmap = nullptr;
  }
}

void PictureCache::setPacking(bool on) {
  if (on == packing_) return;
  releaseTextures();
  packing_ = on;
}

PictureTexture PictureCache::rasterTexture(SDL_Surface* surface) {
  PictureTexture out;
  out.width = surface->w;
  out.height = surface->h;
  if (packing_ && surface->w <= kPackedMaxSide && surface->h <= kPackedMaxSide) {
    if (std::optional<AtlasSlot> slot = atlas_.place(surface)) {
      out.texture = slot->page;
      out.area = slot->area;
      out.inPage = slot->rect;
      return out;
    }
  }
  out.texture = makeTexture(surface);
  return out;
}

SDL_Texture* PictureCache::makeTexture(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

PictureCache::Source PictureCache::loadSource(const std::string& picture) {
  Source src;
  LoadedFile file = assets_.read(picture);
  if (file.empty()) {
    // The loader has reported a missing file; one that is there but empty (a failed copy) is
    // worth the same message.
    if (!file.path.empty())
      assets_.log().warning("picture '" + file.path + "' is an empty file; using a placeholder");
    src.missing = true;
    return src;
  }
  src.vector = looksLikeSvg(picture, file.bytes);
  src.bytes = std::move(file.bytes);
  // An SVG that says how big it is is parsed only when first rasterised, at the size it is
  // drawn (a failure then is told once and leaves the picture blank). Anything else is decoded
  // once here, which proves it is a picture and gives its natural size, whose aspect every
  // later raster keeps.
  if (std::optional<Vec2> declared = src.vector ? declaredSvgSize(src.bytes) : std::nullopt) {
    if (svgIsCutOff(src.bytes))
      assets_.log().warning("picture '" + file.path +
                            "' is cut off (no closing </svg>); drawing what could be read");
    src.natural = *declared;
    src.root = plainSvgRoot(src.bytes);
    return src;
  }
  SDL_Surface* natural = nullptr;
  if (src.vector) {
    // SDL_image leaks the parsed image when a file turns out to be no SVG at all, so text
    // without an <svg> element is refused here.
    // An SVG whose size is not read above would be rasterised at whatever size SDL_image finds,
    // and a 100-byte file saying width="420000000" made that take 16 GB and crash; without a
    // size in pixels (width and height, or a viewBox) there is nothing to bound it by.
    std::string_view text(reinterpret_cast<const char*>(src.bytes.data()), src.bytes.size());
    if (text.find("<svg") == std::string_view::npos)
      SDL_SetError("no <svg> element in the file");
    else
      SDL_SetError("it gives no size in pixels: width and height, or a viewBox");
  } else {
    // Only PNG: SDL_image's general loaders pick among a dozen formats the game never ships by
    // their first bytes (a type name does not stop that), each a parser a stray or hostile file
    // could reach; a file that looked like GIMP's format asked for an allocation of 10^17 bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
    natural = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
  }
  if (!natural || natural->w <= 0 || natural->h <= 0) {
    assets_.log().warning("cannot decode picture '" + file.path + "' (" + SDL_GetError() +
                          "); using a placeholder");
    if (natural) SDL_FreeSurface(natural);
    src.missing = true;
    src.bytes.clear();
    return src;
  }
  if (src.vector && svgIsCutOff(src.bytes))
    assets_.log().warning("picture '" + file.path +
                          "' is cut off (no closing </svg>); drawing what could be read");
  src.natural = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  if (!src.vector) {
    src.bitmap = makeTexture(natural);
    src.bytes.clear();  // the texture is all a bitmap needs from now on
  }
  SDL_FreeSurface(natural);
  return src;
}

PictureCache::Source& PictureCache::source(const std::string& picture) {
  // The same sprite asks with the same string every frame: a slot picked by where its characters
  // lie remembers the entry, and the name is compared to be sure (the string may have changed).
  auto& recent = recentSources_[(reinterpret_cast<uintptr_t>(picture.data()) >> 4) % recentSources_.size()];
  if (recent && recent->first == picture) return recent->second;
  auto it = sources_.find(picture);
  if (it == sources_.end()) {
    it = sources_.emplace(picture, loadSource(picture)).first;
    it->second.id = nextSourceId_++;
  }
  recent = &*it;
  return it->second;
}

Vec2 PictureCache::naturalSize(const std::string& picture) {
  Source& src = source(picture);
  return src.missing ? Vec2{0, 0} : src.natural;
}

PictureCache::RasterPlan PictureCache::planRaster(const Source& src, Vec2 pixels) {
  return planRaster(src.natural, pixels);
}

PictureCache::RasterPlan PictureCache::planRaster(Vec2 natural, Vec2 pixels) {
  float aspect = natural.x / natural.y;
  RasterPlan plan = sizeClass(aspect, pixels);
  // Both sides are bounded: the sized side, and the other one by the declared aspect with a pixel
  // to spare. A file whose later <svg> element gives another size than the one it declared first
  // would otherwise get a raster of that other shape (20 by 32 declared, 20000002 wide parsed:
  // 30 million pixels wide at 48 high).
  plan.other = static_cast<int>(std::ceil(plan.tall ? plan.side * aspect : plan.side / aspect)) + 1;
  return plan;
}

PictureCache::RasterPlan PictureCache::sizeClass(float aspect, Vec2 pixels) {
  // The long side is the one sized and bounded, so that a very tall picture cannot ask for a
  // raster taller than any texture. Cover both directions: a picture stretched wide needs its
  // width, one stretched tall its height.
  RasterPlan plan;
  plan.tall = aspect < 1;
  float wanted = plan.tall ? std::max(pixels.y, pixels.x / aspect) : std::max(pixels.x, pixels.y * aspect);
  plan.side = rasterWidth(wanted);
  return plan;
}

std::optional<PictureCache::WindowPlan> PictureCache::planWindow(const Source& src, const RasterPlan& plan,
                                                                 const PictureWindow& shows) {
  const SvgRoot& root = *src.root;
  // The scale SDL_image gives the whole within the same bounds, and the whole raster's size.
  float boundWidth = static_cast<float>(plan.tall ? plan.other : plan.side),
        boundHeight = static_cast<float>(plan.tall ? plan.side : plan.other);
  WindowPlan window;
  window.scale = std::min(boundWidth / root.width, boundHeight / root.height);
  window.fullWidth = static_cast<int>(std::ceil(root.width * window.scale));
  window.fullHeight = static_cast<int>(std::ceil(root.height * window.scale));
  // The window on the whole raster's pixel grid, with a margin.
  auto span = [](float from, float to, int full) {
    int first = std::max(0, static_cast<int>(std::floor(from * static_cast<float>(full))) - kWindowMargin);
    int last = std::min(full, static_cast<int>(std::ceil(to * static_cast<float>(full))) + kWindowMargin);
    return std::pair{first, std::max(first, last)};
  };
  std::tie(window.rect.x0, window.rect.x1) = span(shows.min.x, shows.max.x, window.fullWidth);
  std::tie(window.rect.y0, window.rect.y1) = span(shows.min.y, shows.max.y, window.fullHeight);
  double whole = static_cast<double>(window.fullWidth) * window.fullHeight;
  double part = static_cast<double>(window.rect.width()) * window.rect.height();
  if (whole < kWindowMinPixels || part > whole * kWindowMaxShare || part <= 0) return std::nullopt;
  return window;
}

SDL_Surface* PictureCache::rasterise(const Source& src, const RasterPlan& plan) {
  return plan.tall ? rasteriseSvg(src.bytes, plan.other, plan.side)
                   : rasteriseSvg(src.bytes, plan.side, plan.other);
}

SDL_Surface* PictureCache::rasterise(const Source& src, const WindowPlan& window) {
  return rasteriseSvgPart(src.bytes, *src.root, window.scale, window.rect);
}

template <typename Plan>
SDL_Surface* PictureCache::rasteriseOrTake(const RasterKey& key, const Source& src, const Plan& plan) {
  if (std::optional<RasterWorker::Result> made = worker_.take(packed(key))) {
    if (!made->surface) SDL_SetError("%s", made->error.c_str());
    return made->surface;
  }
  return rasterise(src, plan);
}

template <typename Plan>
void PictureCache::submit(const RasterKey& key, const Source& src, const Plan& plan) {
  // The job reads only the source's bytes and root, which never change once read (a source is
  // not replaced while the cache lives), and the cache drops its jobs before it goes.
  worker_.submit(packed(key), [&src, plan] { return rasterise(src, plan); });
}

std::uint64_t PictureCache::packed(const RasterKey& key) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.source)) << 32) |
         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.side)) << 2) | (key.tall ? 2u : 0u) |
         (key.window ? 1u : 0u);
}

std::optional<PictureTexture> PictureCache::windowTexture(const Source& src, const RasterKey& key,
                                                          const WindowPlan& window) {
  SDL_Surface* surface = rasteriseOrTake(key, src, window);
  if (!surface) return std::nullopt;
  PictureTexture out;
  out.texture = makeTexture(surface);
  out.width = surface->w;
  out.height = surface->h;
  const RasterRect& r = window.rect;
  out.window = {{static_cast<float>(r.x0) / static_cast<float>(window.fullWidth),
                 static_cast<float>(r.y0) / static_cast<float>(window.fullHeight)},
                {static_cast<float>(r.x0 + surface->w) / static_cast<float>(window.fullWidth),
                 static_cast<float>(r.y0 + surface->h) / static_cast<float>(window.fullHeight)}};
  SDL_FreeSurface(surface);
  if (!out.texture) return std::nullopt;
  return out;
}

PictureTexture PictureCache::vectorTexture(const std::string& key, Source& src, Vec2 pixels,
                                           const PictureWindow& shows) {
  RasterPlan plan = planRaster(src, pixels);
  RasterKey rasterKey{src.id, plan.side, plan.tall, false};
  if (PictureTexture* hit = rasters_.find(rasterKey)) return *hit;

  if (!shows.whole() && src.root) {
    RasterKey windowKey{src.id, plan.side, plan.tall, true};
    if (PictureTexture* part = rasters_.find(windowKey)) {
      if (part->window.holds(shows)) return *part;
      rasters_.erase(windowKey);  // more of it shows now: the whole takes its place
    } else if (std::optional<WindowPlan> window = planWindow(src, plan, shows)) {
      if (std::optional<PictureTexture> made = windowTexture(src, windowKey, *window)) {
        ++rasterisations_;
        size_t cost = static_cast<size_t>(made->width) * static_cast<size_t>(made->height) * 4;
        return rasters_.insert(windowKey, *made, cost);
      }
    }
  }

  PictureTexture out;
  if (SDL_Surface* surface = rasteriseOrTake(rasterKey, src, plan)) {
    out = rasterTexture(surface);
    SDL_FreeSurface(surface);
  } else if (!src.rasterFailed) {
    src.rasterFailed = true;
    assets_.log().warning("cannot rasterise picture '" + key + "' at " + std::to_string(plan.side) + " px (" +
                          SDL_GetError() + "); it stays blank");
  }
  ++rasterisations_;
  size_t cost = static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4;
  return rasters_.insert(rasterKey, out, cost);
}

void PictureCache::prepare(const std::string& picture, Vec2 pixels, const PictureWindow& shows) {
  if (!RasterWorker::available()) return;
  Source& src = source(picture);
  if (src.missing || !src.vector) return;
  // What vectorTexture would rasterise for the same request, if it is not there yet.
  RasterPlan plan = planRaster(src, pixels);
  RasterKey rasterKey{src.id, plan.side, plan.tall, false};
  if (rasters_.find(rasterKey)) return;
  if (!shows.whole() && src.root) {
    RasterKey windowKey{src.id, plan.side, plan.tall, true};
    if (PictureTexture* part = rasters_.find(windowKey)) {
      if (part->window.holds(shows)) return;
    } else if (std::optional<WindowPlan> window = planWindow(src, plan, shows)) {
      submit(windowKey, src, *window);
      return;
    }
  }
  submit(rasterKey, src, plan);
}

void PictureCache::dropPrepared() {
  worker_.dropAll();
}

PictureTexture PictureCache::get(const std::string& picture, Vec2 pixels, const PictureWindow& shows) {
  Source& src = source(picture);
  if (src.missing) {
    PictureTexture stand_in = vectorTexture("\x01placeholder", placeholder_, pixels, {});
    stand_in.placeholder = true;
    return stand_in;
  }
  if (src.vector) return vectorTexture(picture, src, pixels, shows);
  if (!src.bitmap) {
    // The device was reset and took the texture along: decode the file again, once.
    recentSources_.fill(nullptr);
    sources_.erase(picture);
    Source& fresh = source(picture);
    if (!fresh.bitmap) return {};
    return {fresh.bitmap, static_cast<int>(fresh.natural.x), static_cast<int>(fresh.natural.y), false};
  }
  return {src.bitmap, static_cast<int>(src.natural.x), static_cast<int>(src.natural.y), false};
}

template <int Sizes>
PictureTexture PictureCache::get(const std::string& picture, Vec2 pixels, const PictureWindow& shows,
                                 MemoOf<Sizes>& memo) {
  if (const auto* answer = remembered(memo, picture, pixels, shows)) {
    if (answer->entry) rasters_.touch(*answer->entry);
    ++remembered_;
    return answer->texture;
  }
  PictureTexture given = get(picture, pixels, shows);
  remember(memo, picture, pixels, given);
  return given;
}

template PictureTexture PictureCache::get(const std::string&, Vec2, const PictureWindow&, Memo&);
template PictureTexture PictureCache::get(const std::string&, Vec2, const PictureWindow&, SizesMemo&);

template <int Sizes>
const typename PictureCache::MemoOf<Sizes>::Answer* PictureCache::remembered(
    const MemoOf<Sizes>& memo, const std::string& picture, Vec2 pixels, const PictureWindow& shows) const {
  if (memo.cache_ != id_ || memo.changes_ != changes() || !memo.picture_.is(picture)) return nullptr;
  if (!memo.sized_) return &memo.answer_[0];
  RasterPlan plan = sizeClass(memo.aspect_, pixels);
  for (int i = 0; i < memo.answers_; ++i) {
    const auto& answer = memo.answer_[i];
    if (answer.side != plan.side || answer.tall != plan.tall) continue;
    // A whole raster is given for any part that shows; a window only while it holds what shows
    // (get() would go on to the whole once more shows, or once all of it does).
    const PictureWindow& held = answer.texture.window;
    return held.whole() || (!shows.whole() && held.holds(shows)) ? &answer : nullptr;
  }
  return nullptr;
}

template <int Sizes>
void PictureCache::remember(MemoOf<Sizes>& memo, const std::string& picture, Vec2 pixels,
                            const PictureTexture& given) {
  // Answers kept for other sizes stand while the cache has changed nothing since they were given
  // (making this raster may have changed it); otherwise the memo starts again.
  const bool stands = memo.cache_ == id_ && memo.changes_ == changes() && memo.picture_.is(picture);
  memo.cache_ = 0;
  if (!stands) memo.answers_ = memo.next_ = 0;
  Source& src = source(picture);
  typename MemoOf<Sizes>::Answer answer;
  answer.texture = given;
  if (src.vector || src.missing) {
    // The raster get() gave is under the key it looks up first for the same request: the whole
    // one, or the window (whose texture never holds the whole picture).
    const Source& drawn = src.missing ? placeholder_ : src;
    RasterPlan plan = planRaster(drawn, pixels);
    answer.entry = rasters_.handle({drawn.id, plan.side, plan.tall, !given.window.whole()});
    if (!answer.entry || (*answer.entry)->value.texture != given.texture) return;
    memo.sized_ = true;
    memo.aspect_ = drawn.natural.x / drawn.natural.y;
    answer.side = plan.side;
    answer.tall = plan.tall;
  } else {
    // A bitmap that could not be made again is tried again next time, as without a memo.
    if (!given.texture) return;
    memo.sized_ = false;
    memo.answers_ = memo.next_ = 0;  // one texture for every size
  }
  // The same size asked again (a window that gave way to the whole) takes its own place back.
  int slot = 0;
  while (slot < memo.answers_ &&
         (memo.answer_[slot].side != answer.side || memo.answer_[slot].tall != answer.tall))
    ++slot;
  if (slot == memo.answers_) {
    if (memo.answers_ < Sizes) {
      ++memo.answers_;
    } else {
      slot = memo.next_;
      memo.next_ = (memo.next_ + 1) % Sizes;
    }
  }
  memo.answer_[slot] = std::move(answer);
  if (!stands) memo.picture_.keep(picture);
  memo.cache_ = id_;
  memo.changes_ = changes();
}

}  // namespace engine
