#pragma once

#include <string>

namespace engine {

// The language the player's system is set to, as the system writes it ("de_DE.UTF-8", "pt-BR"):
// in a browser the page's navigator.language, elsewhere the first of LC_ALL, LC_MESSAGES and LANG
// that is set. Empty when none is. `getenv` is passed in so that tests can play any system.
std::string systemLocale(const char* (*getenv)(const char*));
std::string systemLocale();

}  // namespace engine
