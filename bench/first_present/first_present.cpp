// Preloaded into the game in a window (LD_PRELOAD) by scripts/perf.sh to time its start to the first
// picture: once the first SDL_RenderPresent has returned, the wall clock (nanoseconds since the
// epoch) goes to the file named by ICECREAM_FIRST_PRESENT and the process ends at once, so that
// nothing after the first picture (opening the sound device, say) counts.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (present != nullptr) present(renderer);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (const char* out = std::getenv("ICECREAM_FIRST_PRESENT")) {
    if (std::FILE* file = std::fopen(out, "w")) {
      std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fclose(file);
    }
  }
  _exit(present != nullptr ? 0 : 1);
}
