#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes a surface as an 8-bit RGBA PNG, quickly: rows unfiltered, deflated by libdeflate at its
// fastest level. A screenshot of a menu takes a small part of the time SDL_image's writer needs
// (which tries every row filter at zlib's default level) and comes out smaller. False, with the reason
// in `why`, when the file cannot be written.
bool writePngQuickly(SDL_Surface* surface, const std::string& path, std::string& why);

}  // namespace engine
