/*
 * Holds SDL_image and SDL_ttf open for an object's lifetime.
 */
#include "platform/render/sdl_libraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
// Needed because IMG_Quit unloads at once, while SDL_ttf counts its own inits.
int gImageUsers = 0;
}

SdlLibraries::SdlLibraries() {
  if (gImageUsers++ == 0) IMG_Init(IMG_INIT_PNG);
  ttfReady_ = TTF_Init() == 0;
}

SdlLibraries::~SdlLibraries() {
  if (ttfReady_) TTF_Quit();
  if (--gImageUsers == 0) IMG_Quit();
}

}  // namespace engine
