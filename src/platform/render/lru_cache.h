#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that forgets its least recently used entries once their total cost passes a bound.
// Used for textures, whose cost is their size in bytes; `release` frees what is dropped.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
  struct Entry;

 public:
  // Names an entry for touch() without looking it up; valid until that entry is dropped.
  using Handle = typename std::list<Entry>::iterator;

  LruCache(size_t costBound, std::function<void(Value&)> release)
      : bound_(costBound), release_(std::move(release)) {}
  ~LruCache() { clear(); }
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  // The entry, marked as just used; nullptr when absent.
  Value* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }
  // The entry's handle, without marking it used; nothing when absent.
  std::optional<Handle> handle(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return it->second;
  }
  // Marks the entry as just used, as find() does.
  void touch(Handle entry) { order_.splice(order_.begin(), order_, entry); }

  Value& insert(const Key& key, Value value, size_t cost) {
    if (auto it = index_.find(key); it != index_.end()) drop(it->second);
    ++changes_;
    order_.push_front(Entry{key, std::move(value), cost});
    index_[key] = order_.begin();
    total_ += cost;
    // The newest entry stays even when it alone exceeds the bound: the frame needs it.
    while (total_ > bound_ && order_.size() > 1) drop(std::prev(order_.end()));
    return order_.front().value;
  }

  void erase(const Key& key) {
    if (auto it = index_.find(key); it != index_.end()) drop(it->second);
  }

  void clear() {
    while (!order_.empty()) drop(std::prev(order_.end()));
  }
  // Drops the least recently used entry unless it is the only one; false when nothing went.
  bool dropLeastRecent() {
    if (order_.size() <= 1) return false;
    drop(std::prev(order_.end()));
    return true;
  }
  size_t size() const { return order_.size(); }
  size_t totalCost() const { return total_; }
  // Counts every insertion and drop: while it stays the same, every handle and value is still there.
  std::uint64_t changes() const { return changes_; }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t cost;
  };
  void drop(typename std::list<Entry>::iterator it) {
    ++changes_;
    if (release_) release_(it->value);
    total_ -= it->cost;
    index_.erase(it->key);
    order_.erase(it);
  }

  size_t bound_;
  std::function<void(Value&)> release_;
  size_t total_ = 0;
  std::uint64_t changes_ = 0;
  std::list<Entry> order_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine
