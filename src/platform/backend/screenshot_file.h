#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

class Log;

// Writes a surface as a PNG, creating nothing but the file. False, with the reason logged,
// when the file cannot be written (a missing folder, a read-only disk).
bool savePng(SDL_Surface* surface, const std::string& path, Log& log);

}  // namespace engine
