/*
 * Saves a surface as a PNG with the writer chosen at build time, turning each failure into a
 * logged error and a false result.
 */
#include "platform/backend/screenshot_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/log.h"

#ifdef ICECREAM_QUICK_PNG
#include "platform/backend/png_writer.h"
#endif

namespace engine {

bool savePng(SDL_Surface* surface, const std::string& path, Log& log) {
  if (!surface) {
    log.error("cannot write the screenshot '" + path + "': nothing was drawn");
    return false;
  }
  if (path.empty()) {
    log.error("cannot write a screenshot without a file name");
    return false;
  }
  std::string why;
#ifdef ICECREAM_QUICK_PNG
  bool written = writePngQuickly(surface, path, why);
#else
  bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  // SDL_image leaves its reason in SDL's error state, which a later SDL call could overwrite.
  if (!written) why = SDL_GetError();
#endif
  if (!written) log.error("cannot write the screenshot '" + path + "': " + why);
  return written;
}

}  // namespace engine
