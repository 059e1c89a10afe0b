#include "platform/backend/screenshot_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/log.h"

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
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    log.error("cannot write the screenshot '" + path + "': " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
