/*
 * Files object pointers in one vector per text, kept sorted by slot index. Adding and removing
 * find the place by binary search, so an object's slot must not change while it is filed, and
 * removal needs the key it was added under.
 */
#include "platform/core/object_index.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {

namespace {
bool slotBefore(const GameObject* a, const GameObject* b) {
  return a->slotIndex() < b->slotIndex();
}
}  // namespace

void ObjectIndex::add(std::string_view key, GameObject& object) {
  auto it = lists_.find(key);
  if (it == lists_.end()) it = lists_.emplace(std::string(key), std::vector<GameObject*>{}).first;
  auto& list = it->second;
  list.insert(std::upper_bound(list.begin(), list.end(), &object, slotBefore), &object);
}

void ObjectIndex::remove(std::string_view key, GameObject& object) {
  auto it = lists_.find(key);
  if (it == lists_.end()) return;
  auto& list = it->second;
  // Slots are unique among live objects, so the object is where its slot sorts.
  auto at = std::lower_bound(list.begin(), list.end(), &object, slotBefore);
  if (at != list.end() && *at == &object) list.erase(at);
  // Dropping the emptied list keeps unused keys from piling up; a reference got from under() for
  // this key ends here.
  if (list.empty()) lists_.erase(it);
}

const std::vector<GameObject*>& ObjectIndex::under(std::string_view key) const {
  static const std::vector<GameObject*> none;
  auto it = lists_.find(key);
  return it == lists_.end() ? none : it->second;
}

}  // namespace engine
