#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Where a world picture sits in the painter's order: by sorting order, then further away
// (larger z) first, then in order of creation. Sprites and other systems' quads share it.
struct DrawKey {
  int sortingOrder = 0;
  float z = 0;
  size_t sequence = 0;  // creation order: sprite renderers by attach order, then quads
};

inline bool drawsBefore(const DrawKey& a, const DrawKey& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.z != b.z) return a.z > b.z;
  return a.sequence < b.sequence;
}

template <class T>
void sortForDrawing(std::vector<T>& items) {
  std::sort(items.begin(), items.end(), [](const T& a, const T& b) { return drawsBefore(a.key, b.key); });
}

}  // namespace engine
