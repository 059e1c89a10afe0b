#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/log/log.h"

namespace engine {

namespace {

constexpr size_t kMaxOpenFonts = 24;
constexpr int kMaxFontPixels = 512;
// Labels larger than this keep a texture of their own, as big pictures do.
constexpr int kPagedMaxSide = 256;

size_t roomBytes(const PackedRect& room) {
  return room.w > 0 ? static_cast<size_t>(room.w + 2) * static_cast<size_t>(room.h + 2) * 4 : 0;
}

// Keys are looked up for every label drawn, so they are written as raw bytes into a buffer that
// is reused, not formatted as text: a fixed-size head of numbers, then the words.
template <class T>
void appendRaw(std::string& key, T value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void labelKey(const TextRequest& r, std::string& key) {
  key.clear();
  appendRaw(key, r.pixelSize);
  appendRaw(key, r.outline);
  appendRaw(key, r.wrapWidth);
  appendRaw(key, static_cast<int>(r.align));
  key += r.bold ? 'b' : 'm';
  key += r.text;
}

// Sizes count as one to six decimals, so a size that wobbles in the last bits of a float (a
// chain of scales) reuses its fit.
int64_t microUnits(float v) {
  if (!std::isfinite(v)) return std::isnan(v) ? INT64_MIN : (v > 0 ? INT64_MAX : INT64_MIN + 1);
  return std::llround(std::clamp(static_cast<double>(v), -1e12, 1e12) * 1e6);
}

void fitKey(const LabelBox& label, float pixelsPerUnit, std::string& key) {
  key.clear();
  for (float v : {label.fontSize, label.size.x, label.size.y, pixelsPerUnit}) appendRaw(key, microUnits(v));
  key += label.bold ? 'b' : 'm';
  key += label.text;
}

int textWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Greedy word wrap of one paragraph: as many words on a line as fit the width.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int wrapWidth,
                   std::vector<std::string>& out) {
  if (wrapWidth <= 0 || textWidth(font, paragraph) <= wrapWidth) {
    out.push_back(paragraph);
    return;
  }
  std::string line;
  size_t start = 0;
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    std::string word = paragraph.substr(start, end - start);
    std::string candidate = line.empty() ? word : line + ' ' + word;
    if (!line.empty() && textWidth(font, candidate) > wrapWidth) {
      out.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    start = end + 1;
  }
  out.push_back(line);
}

// A transparent white canvas: blending white glyphs onto it keeps their edges white instead of
// darkening them towards the transparent black SDL would start from.
SDL_Surface* blankWhite(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  return s;
}

int lineX(TextAlign align, int boxWidth, int lineWidth) {
  switch (align) {
    case TextAlign::Left:
      return 0;
    case TextAlign::Center:
      return (boxWidth - lineWidth) / 2;
    case TextAlign::Right:
      return boxWidth - lineWidth;
  }
  return 0;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, AssetLoader& assets)
    : renderer_(renderer), assets_(assets), labels_(kLabelBudgetBytes, [this](TextTexture& t) {
        if (beforeRelease_) beforeRelease_();
        releaseLayer(t.fill, t.fillArea, t.fillRoom);
        releaseLayer(t.outline, t.outlineArea, t.outlineRoom);
      }) {}

TextCache::~TextCache() {
  releaseTextures();
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

void TextCache::releaseTextures() {
  labels_.clear();
}

void TextCache::sharePages(TextureAtlas* pages) {
  releaseTextures();
  pages_ = pages;
}

void TextCache::releaseLayer(SDL_Texture* texture, const TextureArea& area, const PackedRect& room) {
  if (room.w > 0) {
    pagedBytes_ -= roomBytes(room);
    if (pages_) pages_->release({texture, room, area});
  } else if (texture) {
    SDL_DestroyTexture(texture);
  }
}

SDL_Texture* TextCache::upload(SDL_Surface* layer, TextureArea& area, PackedRect& room) {
  if (!layer) return nullptr;
  SDL_Texture* texture = nullptr;
  if (pages_ && layer->w <= kPagedMaxSide && layer->h <= kPagedMaxSide)
    if (std::optional<AtlasSlot> slot = pages_->place(layer)) {
      texture = slot->page;
      area = slot->area;
      room = slot->rect;
      pagedBytes_ += roomBytes(room);
    }
  if (!texture) {
    texture = SDL_CreateTextureFromSurface(renderer_, layer);
    if (texture) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
  }
  SDL_FreeSurface(layer);
  return texture;
}

int TextCache::rasterFontSize(float pixels) {
  if (!(pixels > 0.5f)) return 0;
  int px = static_cast<int>(std::ceil(std::min(pixels, static_cast<float>(kMaxFontPixels))));
  int step = std::max(1, px / 16);
  return std::min(kMaxFontPixels, (px + step - 1) / step * step);
}

TTF_Font* TextCache::font(bool bold, int pixelSize, int outline) {
  if (!fontsLoaded_) {
    fontsLoaded_ = true;
    boldFont_ = assets_.readFont(FontWeight::Bold).bytes;
    mediumFont_ = assets_.readFont(FontWeight::Medium).bytes;
  }
  Bytes& bytes = bold || mediumFont_.empty() ? boldFont_ : mediumFont_;
  if (bytes.empty() || TTF_WasInit() == 0) return nullptr;
  FontKey key{bold, pixelSize, outline};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!f) return nullptr;
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // Set once and never changed: SDL_ttf forgets its rasterised glyphs whenever a font's
  // outline changes, so the outline is a font of its own and both keep their glyphs.
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

void TextCache::trimFonts() {
  // Only between labels, never while one is being rendered with fonts from this map.
  if (fonts_.size() < kMaxOpenFonts) return;
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

std::vector<std::string> TextCache::breakLines(TTF_Font* f, const std::string& text, int wrapWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    wrapParagraph(f, text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                  wrapWidth, lines);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

TextCache::Extent TextCache::measure(const TextRequest& r) {
  trimFonts();
  TTF_Font* f = font(r.bold, r.pixelSize, 0);
  if (!f || r.text.empty()) return {};
  std::vector<std::string> lines = breakLines(f, r.text, r.wrapWidth);
  Extent extent;
  for (const auto& line : lines) extent.width = std::max(extent.width, textWidth(f, line));
  extent.height = TTF_FontLineSkip(f) * static_cast<int>(lines.size());
  return extent;
}

LabelFit TextCache::fit(const LabelBox& label, float pixelsPerUnit) {
  fitKey(label, pixelsPerUnit, key_);
  if (auto it = fits_.find(key_); it != fits_.end()) return it->second;
  LabelFit result = fitLabel(label, [&](float fontSize) {
    TextRequest request;
    request.text = std::string(label.text);
    request.bold = label.bold;
    request.pixelSize = rasterFontSize(fontSize * pixelsPerUnit);
    if (request.pixelSize <= 0) return Vec2{};
    float texelsPerUnit = static_cast<float>(request.pixelSize) / fontSize;
    request.wrapWidth = std::max(1, static_cast<int>(std::floor(label.size.x * texelsPerUnit)));
    Extent extent = measure(request);
    return Vec2{static_cast<float>(extent.width) / texelsPerUnit,
                static_cast<float>(extent.height) / texelsPerUnit};
  });
  // A clock shows a new text every second: the remembered fits never pile up.
  if (fits_.size() >= 512) fits_.clear();
  fits_.emplace(key_, result);
  return result;
}

TextTexture TextCache::render(const TextRequest& r) {
  TextTexture out;
  trimFonts();
  TTF_Font* f = font(r.bold, r.pixelSize, 0);
  TTF_Font* outlined = r.outline > 0 ? font(r.bold, r.pixelSize, r.outline) : nullptr;
  if (!f || (r.outline > 0 && !outlined)) return out;
  std::vector<std::string> lines = breakLines(f, r.text, r.wrapWidth);
  int lineSkip = TTF_FontLineSkip(f);
  std::vector<int> widths;
  for (const auto& line : lines) widths.push_back(textWidth(f, line));
  int contentWidth = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  if (contentWidth <= 0) {
    out.blank = true;  // only line breaks: nothing to draw, and nothing went wrong
    return out;
  }
  int pad = r.outline;
  int boxW = contentWidth + 2 * pad;
  int boxH = lineSkip * static_cast<int>(lines.size()) + 2 * pad;

  // Each line is rendered on its own (for the glyphs and, widened, for the outline), so both
  // layers break and align identically.
  auto compose = [&](TTF_Font* face, int outline) -> SDL_Surface* {
    SDL_Surface* box = blankWhite(boxW, boxH);
    if (!box) return nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      SDL_Surface* line = TTF_RenderUTF8_Blended(face, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
      if (!line) continue;
      // An outlined glyph run is the plain one grown by the outline on every side.
      int x = pad + lineX(r.align, contentWidth, widths[i]) - outline;
      SDL_Rect at{x, pad + static_cast<int>(i) * lineSkip - outline, line->w, line->h};
      SDL_BlitSurface(line, nullptr, box, &at);
      SDL_FreeSurface(line);
    }
    return box;
  };
  out.fill = upload(compose(f, 0), out.fillArea, out.fillRoom);
  if (outlined) out.outline = upload(compose(outlined, r.outline), out.outlineArea, out.outlineRoom);
  out.width = boxW;
  out.height = boxH;
  return out;
}

const TextTexture* TextCache::get(const TextRequest& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  labelKey(request, key_);
  if (TextTexture* hit = labels_.find(key_)) return hit->fill ? hit : nullptr;
  TextTexture made = render(request);
  ++renders_;
  if (!made.fill && !made.blank && !reportedFailure_) {
    reportedFailure_ = true;
    assets_.log().warning("cannot draw the label '" + request.text + "' (" + SDL_GetError() +
                          "); labels without a font stay blank");
  }
  size_t cost = static_cast<size_t>(made.width) * static_cast<size_t>(made.height) * (made.outline ? 8 : 4);
  TextTexture& stored = labels_.insert(key_, made, cost);
  // The least recently drawn labels give their slots back; the one just made stays.
  while (pagedBytes_ > kPagedLabelBudgetBytes && labels_.dropLeastRecent()) {
  }
  return stored.fill ? &stored : nullptr;
}

}  // namespace engine
