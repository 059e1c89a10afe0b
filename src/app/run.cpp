#include "app/run.h"

#include <cstdio>

namespace app {

int run(int, char**) {
  std::fprintf(stderr, "icecream: not ready yet\n");
  return 1;
}

}  // namespace app
