// The yardstick for the game's start-up: the least an SDL2 program with our libraries does
// before it has a first picture. It draws headless as the game's --screenshot run does (a
// software renderer on a 1200 x 800 surface), rasterises one SVG at the full 1200 x 800, opens
// one TTF font and draws one line of text, then writes the frame as a PNG (or not, with
// --no-png). scripts/perf.sh times it beside the game.
//
//   icecream_minimal_sdl SVG TTF PNG_OUT [--no-png]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

namespace {

int fail(const char* what) {
  std::fprintf(stderr, "icecream_minimal_sdl: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icecream_minimal_sdl SVG TTF PNG_OUT [--no-png]\n");
    return 2;
  }
  const bool writePng = !(argc > 4 && std::strcmp(argv[4], "--no-png") == 0);
  constexpr int kWidth = 1200, kHeight = 800;
  if (SDL_Init(0) != 0 || TTF_Init() != 0) return fail("init");
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
  if (!renderer) return fail("renderer");

  SDL_RWops* svg = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* picture = svg ? IMG_LoadSizedSVG_RW(svg, kWidth, kHeight) : nullptr;
  if (svg) SDL_RWclose(svg);
  if (!picture) return fail("svg");
  SDL_Texture* pictureTexture = SDL_CreateTextureFromSurface(renderer, picture);

  TTF_Font* font = TTF_OpenFont(argv[2], 48);
  if (!font) return fail("font");
  SDL_Surface* words = TTF_RenderUTF8_Blended(font, "Ice Cream Stall", SDL_Color{60, 30, 20, 255});
  SDL_Texture* wordsTexture = words ? SDL_CreateTextureFromSurface(renderer, words) : nullptr;

  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, pictureTexture, nullptr, nullptr);
  if (wordsTexture) {
    SDL_Rect at{(kWidth - words->w) / 2, 80, words->w, words->h};
    SDL_RenderCopy(renderer, wordsTexture, nullptr, &at);
  }
  SDL_RenderPresent(renderer);
  if (writePng && IMG_SavePNG(screen, argv[3]) != 0) return fail("png");

  SDL_DestroyTexture(wordsTexture);
  SDL_FreeSurface(words);
  TTF_CloseFont(font);
  SDL_DestroyTexture(pictureTexture);
  SDL_FreeSurface(picture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
