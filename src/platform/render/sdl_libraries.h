#pragma once

namespace engine {

// Keeps SDL_image and SDL_ttf initialised while any renderer needs them. SDL_ttf counts its
// own users; SDL_image does not, so the count here decides when IMG_Quit may run.
class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  bool textAvailable() const { return ttfReady_; }

 private:
  bool ttfReady_ = false;
};

}  // namespace engine
