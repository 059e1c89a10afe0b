#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/log/log.h"

namespace engine {

// Says each fault once. Many checks run every frame; one line per fault is enough to find it, a
// line per frame would bury everything else. The key says what a fault is about (an asset path,
// a clip, a component); where there is none, the message is its own key.
template <class Key = std::string>
class WarnOnce {
 public:
  WarnOnce() = default;
  // A copy of the owner (a behaviour cloned from a template) starts with a clean slate: what is
  // wrong with the original may be right with the copy.
  WarnOnce(const WarnOnce&) {}
  WarnOnce& operator=(const WarnOnce&) {
    said_.clear();
    return *this;
  }
  WarnOnce(WarnOnce&&) noexcept = default;
  WarnOnce& operator=(WarnOnce&&) noexcept = default;

  // True the first time `key` comes, and remembers it: for a message worth building only then.
  template <class K>
  bool first(const K& key) {
    if (said_.find(key) != said_.end()) return false;
    said_.emplace(key);
    return true;
  }

  void operator()(Log& log, const Key& key, std::string_view message) {
    if (first(key)) log.warning(message);
  }

  // The message is the key: each different line is written once.
  void operator()(Log& log, std::string_view message) requires std::is_same_v<Key, std::string> {
    if (first(message)) log.warning(message);
  }

 private:
  std::set<Key, std::less<>> said_;
};

}  // namespace engine
