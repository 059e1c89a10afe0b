#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// Objects by one of their texts (name or tag), each list in slot order: the order in which a
// walk over every slot meets them. Lookups by name and tag, some of them every frame, read a
// short list instead of comparing the text of every object in the scene.
class ObjectIndex {
 public:
  void add(std::string_view key, GameObject& object);
  void remove(std::string_view key, GameObject& object);
  // Every object filed under the key, in slot order; empty when there are none.
  const std::vector<GameObject*>& under(std::string_view key) const;
  void clear() { lists_.clear(); }

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, TextHash, std::equal_to<>> lists_;
};

}  // namespace engine
