/*
 * Reads the system's language setting as raw text, from the browser's navigator or from the locale
 * environment variables, and hands it on without parsing it.
 */
#include "platform/app_services/system_locale.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

std::string systemLocale(const char* (*getenv)(const char*)) {
  // The first one set decides, as it does for every program.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(variable);
    // A variable set to an empty string counts as unset, so the next one is asked.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string systemLocale() {
#ifdef __EMSCRIPTEN__
  const char* language = emscripten_run_script_string(
      "(typeof navigator !== 'undefined' && navigator.language) ? navigator.language : ''");
  return language ? language : "";
#else
  // The lambda adapts std::getenv, whose result is a non-const char*, to the pointer type the
  // overload takes.
  return systemLocale([](const char* name) -> const char* { return std::getenv(name); });
#endif
}

}  // namespace engine
