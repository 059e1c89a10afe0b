#pragma once

#include <cstddef>

namespace engine {

// The frame reads a few fields of many objects scattered through the heap, rarely still cached
// since the last frame; asking for the next ones' memory ahead lets those reads overlap instead
// of waiting one after another.
constexpr size_t kCacheLine = 64;

inline void prefetchBytes(const void* at, size_t size) {
  const char* bytes = static_cast<const char*>(at);
  for (size_t offset = 0; offset < size; offset += kCacheLine) __builtin_prefetch(bytes + offset);
}

template <class T>
void prefetchWhole(const T* object) {
  prefetchBytes(object, sizeof(T));
}

}  // namespace engine
