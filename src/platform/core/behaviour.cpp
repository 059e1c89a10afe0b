/*
 * Finds a behaviour's methods by name in its table and calls them with at most one int.
 */
#include "platform/core/behaviour.h"

namespace engine {

const MethodTable::Entry* MethodTable::find(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const MethodTable& Behaviour::methods() const {
  static const MethodTable none;
  return none;
}

bool Behaviour::callMethod(std::string_view name, std::optional<int> arg) {
  const MethodTable::Entry* entry = methods().find(name);
  if (!entry) return false;
  // An int passed to a method that takes none is dropped, not refused.
  if (entry->takesInt && !arg) return false;
  entry->call(*this, arg.value_or(0));
  return true;
}

}  // namespace engine
