#pragma once

#include <typeinfo>
#include <vector>

#include "platform/core/component.h"

namespace engine {

// The draw passes ask hundreds of components a frame what they are, and dynamic_cast walks the
// class hierarchy every time. Whether a component of one dynamic type converts to T never
// changes, so the answer is remembered per type (a family holds a handful of types). A type
// whose T part is not where a plain downcast puts it (a second Component base) keeps asking.
template <class T>
const T* componentAs(const Component* component) {
  enum class Answer { No, Downcast, Ask };
  struct Known {
    const std::type_info* type;
    Answer answer;
  };
  thread_local std::vector<Known> known;
  if (!component) return nullptr;
  const std::type_info* type = &typeid(*component);
  for (const Known& k : known) {
    if (k.type != type) continue;
    if (k.answer == Answer::Downcast) return static_cast<const T*>(component);
    return k.answer == Answer::No ? nullptr : dynamic_cast<const T*>(component);
  }
  const T* cast = dynamic_cast<const T*>(component);
  Answer answer = !cast                                      ? Answer::No
                  : cast == static_cast<const T*>(component) ? Answer::Downcast
                                                             : Answer::Ask;
  known.push_back({type, answer});
  return cast;
}

}  // namespace engine
