#pragma once

#include <span>

#include "platform/render/svg_size.h"

struct SDL_Surface;

namespace engine {

// Whole pixels of the raster a picture would have as a whole: columns x0..x1, rows y0..y1 (the
// ends excluded).
struct RasterRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

// The SVG rasterised within `width` x `height` pixels keeping its own aspect (one of them 0: that
// side follows the aspect; both 0 is its own size). Null on failure, with SDL's error saying why.
// Safe on any thread: it reads only `bytes`.
SDL_Surface* rasteriseSvg(std::span<const unsigned char> bytes, int width, int height = 0);

// The part `rect` of the raster the whole picture has at `scale` (raster pixels per pixel of the
// root), from the file narrowed to that part. `root` is what plainSvgRoot read from these bytes.
SDL_Surface* rasteriseSvgPart(std::span<const unsigned char> bytes, const SvgRoot& root, float scale,
                              RasterRect rect);

}  // namespace engine
