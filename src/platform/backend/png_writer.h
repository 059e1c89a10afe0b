#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes a surface as an 8-bit RGBA PNG, quickly: rows unfiltered, deflated at zlib's fastest
// level. A screenshot of a menu takes about a fifth of the time SDL_image's writer needs (which
// tries every row filter at the default level) and comes out no larger. False, with the reason
// in `why`, when the file cannot be written.
bool writePngQuickly(SDL_Surface* surface, const std::string& path, std::string& why);

}  // namespace engine
