// Feeds arbitrary bytes to the picture readers the game uses: the size an SVG declares (read by
// our own code, which decides how large a picture is drawn) and SDL_image, which decodes SVG and
// PNG files from the asset folders, where a player or a broken copy can put anything. A picture
// must decode or be refused, never crash or overrun, and a size the game reads must be a sane one.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "platform/render/svg_size.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "picture fuzz: %s\n", what);
  std::abort();
}

// The game rasterises an SVG at its drawn size; a small one keeps each run quick.
constexpr int kDrawnSide = 48;

// The game bounds the shorter side too, by the declared aspect with a pixel to spare.
int boundOfOtherSide(float ratio) {
  return static_cast<int>(std::ceil(kDrawnSide * ratio)) + 1;
}

// An SVG at its drawn size along its longer side, as the game rasterises one that declares its
// size; anything else as a PNG.
void decode(const std::uint8_t* data, std::size_t size, std::optional<engine::Vec2> svgSize) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return;
  SDL_Surface* surface = nullptr;
  if (!svgSize)
    surface = IMG_LoadPNG_RW(rw);
  else if (svgSize->y > svgSize->x)
    surface = IMG_LoadSizedSVG_RW(rw, boundOfOtherSide(svgSize->x / svgSize->y), kDrawnSide);
  else
    surface = IMG_LoadSizedSVG_RW(rw, kDrawnSide, boundOfOtherSide(svgSize->y / svgSize->x));
  SDL_RWclose(rw);
  // A picture of no size is refused by the game as undecodable, like no picture at all.
  if (surface) SDL_FreeSurface(surface);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  IMG_Init(IMG_INIT_PNG);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<engine::Vec2> declared = engine::declaredSvgSize(std::span(data, size));
  if (declared &&
      (!std::isfinite(declared->x) || !std::isfinite(declared->y) || declared->x <= 0 || declared->y <= 0))
    fail("an SVG's declared size was read as zero, negative or not finite");
  // As the game does: text without an <svg> element never reaches the SVG parser (SDL_image
  // leaks what it parsed then), anything not starting like text goes to the PNG decoder and only
  // to that. An SVG without a size read here is refused by the game (SDL_image would rasterise it
  // at whatever size it finds, which a hostile file makes enormous).
  const bool svg = !text.empty() && text.front() == '<';
  if (svg && (text.find("<svg") == std::string_view::npos || !declared)) return 0;
  decode(data, size, svg ? declared : std::nullopt);
  return 0;
}
