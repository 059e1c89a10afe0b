#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace engine {

// A copy of a name, kept to tell later whether another string still says the same. A short name
// (every picture name of the game is) lies inside the keeper itself, so the comparison reads the
// keeper's own memory and the other string, not a third block elsewhere on the heap: a drawer's
// memo is compared every frame, and on a busy frame every block read is a likely cache miss.
class KeptName {
 public:
  bool is(const std::string& name) const {
    if (name.size() != size_) return false;
    return size_ <= kInline ? std::memcmp(inline_.data(), name.data(), size_) == 0 : long_ == name;
  }
  void keep(const std::string& name) {
    size_ = name.size();
    if (size_ <= kInline) {
      std::memcpy(inline_.data(), name.data(), size_);
      long_.clear();
    } else {
      long_ = name;
    }
  }

 private:
  static constexpr size_t kInline = 47;
  size_t size_ = 0;
  std::array<char, kInline> inline_{};
  std::string long_;
};

}  // namespace engine
