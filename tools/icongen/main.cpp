// icongen SVG OUTPUT_FOLDER SIZE...: rasterises the game's icon at each SIZE into
// OUTPUT_FOLDER/SIZExSIZE.png, with the same SVG renderer the game draws its art with, so the
// desktop icons look exactly like the scalable one.

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool parseSize(std::string_view text, int& size) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
  return ec == std::errc() && end == text.data() + text.size() && size >= 16 && size <= 4096;
}

bool writeIcon(const char* svg, const std::string& folder, int size) {
  SDL_RWops* in = SDL_RWFromFile(svg, "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "icongen: cannot read %s: %s\n", svg, SDL_GetError());
    return false;
  }
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
  SDL_RWclose(in);
  if (picture == nullptr) {
    std::fprintf(stderr, "icongen: %s is no picture SDL_image can draw: %s\n", svg, IMG_GetError());
    return false;
  }
  std::string out = folder + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
  bool ok = IMG_SavePNG(picture, out.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "icongen: cannot write %s: %s\n", out.c_str(), IMG_GetError());
  SDL_FreeSurface(picture);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: icongen SVG OUTPUT_FOLDER SIZE...\n", stderr);
    return 2;
  }
  bool ok = true;
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    if (!parseSize(argv[i], size)) {
      std::fprintf(stderr, "icongen: '%s' is no icon size (16 to 4096)\n", argv[i]);
      return 2;
    }
    ok = writeIcon(argv[1], argv[2], size) && ok;
  }
  return ok ? 0 : 1;
}
