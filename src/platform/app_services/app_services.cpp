#include "platform/app_services/app_services.h"

#include <cctype>

namespace engine {

bool AppServices::isSafeWebAddress(std::string_view url) {
  auto startsWith = [&](std::string_view p) { return url.substr(0, p.size()) == p; };
  std::string_view rest;
  if (startsWith("https://"))
    rest = url.substr(8);
  else if (startsWith("http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.size() > 2000) return false;
  for (char c : rest) {
    auto u = static_cast<unsigned char>(c);
    // Printable ASCII without space, quotes or backslash; the address is never given to a
    // shell, but a browser launcher's own argument parsing should not see surprises either.
    if (u <= 0x20 || u >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  }
  return std::isalnum(static_cast<unsigned char>(rest.front())) != 0;
}

bool AppServices::openUrl(std::string_view url) {
  if (!isSafeWebAddress(url)) return false;
  lastUrl_ = std::string(url);
  return launchBrowser(lastUrl_);
}

bool AppServices::launchBrowser(const std::string&) {
  return true;
}

}  // namespace engine
