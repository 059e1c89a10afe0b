/*
 * Hands SVG bytes to SDL_image and returns the surface it makes; the part version first has
 * svgWindow rewrite the root element, then takes the same path as a whole picture.
 */
#include "platform/render/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace engine {

SDL_Surface* rasteriseSvg(std::span<const unsigned char> bytes, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

SDL_Surface* rasteriseSvgPart(std::span<const unsigned char> bytes, const SvgRoot& root, float scale,
                              RasterRect rect) {
  // Dividing by the scale turns raster pixels into root pixels: at scale 2, columns 100..300 start
  // at 50 and span 100.
  std::string cut =
      svgWindow(bytes, root, {static_cast<float>(rect.x0) / scale, static_cast<float>(rect.y0) / scale},
                {static_cast<float>(rect.width()) / scale, static_cast<float>(rect.height()) / scale});
  return rasteriseSvg({reinterpret_cast<const unsigned char*>(cut.data()), cut.size()}, rect.width(),
                      rect.height());
}

}  // namespace engine
