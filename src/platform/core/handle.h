#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class World;
class GameObject;
class Component;

// A handle to a scene object: a slot index and the generation of the object that lived in the
// slot when the handle was made. Once that object is destroyed the handle reads as empty, and
// every operation through an empty handle is a no-op. Lists of handles may outlive their
// objects; game code relies on that.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(World* world, uint32_t index, uint32_t generation)
      : world_(world), index_(index), generation_(generation) {}
  // Implicit on purpose: passing a live object where a handle is kept is the common case.
  ObjectRef(GameObject* object);                         // NOLINT(google-explicit-constructor)
  ObjectRef(GameObject& object) : ObjectRef(&object) {}  // NOLINT

  GameObject* get() const;
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  GameObject* operator->() const { return get(); }

  // Safe forms of the most common operations: no-ops (or neutral reads) when empty.
  void setActive(bool active) const;
  bool activeSelf() const;
  bool activeInHierarchy() const;
  void destroy() const;
  std::string name() const;

  uint32_t index() const { return index_; }
  uint32_t generation() const { return generation_; }
  World* world() const { return world_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
    return a.world_ == b.world_ && a.index_ == b.index_ && a.generation_ == b.generation_;
  }

 private:
  World* world_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Untyped component handle; `ComponentRef<T>` adds the type.
class ComponentHandle {
 public:
  ComponentHandle() = default;
  ComponentHandle(World* world, uint32_t index, uint32_t generation)
      : world_(world), index_(index), generation_(generation) {}
  explicit ComponentHandle(const Component* component);

  Component* getBase() const;
  uint32_t index() const { return index_; }
  uint32_t generation() const { return generation_; }
  World* world() const { return world_; }
  friend bool operator==(const ComponentHandle& a, const ComponentHandle& b) {
    return a.world_ == b.world_ && a.index_ == b.index_ && a.generation_ == b.generation_;
  }

 private:
  World* world_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Most handles name a component of exactly their type, which needs no walk of the bases.
// (C is a parameter so that Component need only be complete where this is used.)
template <class T, class C>
T* castComponent(C* base) {
  if (base && typeid(*base) == typeid(T)) return static_cast<T*>(base);
  return dynamic_cast<T*>(base);
}

template <class T>
class ComponentRef : public ComponentHandle {
 public:
  ComponentRef() = default;
  ComponentRef(const T* component)  // NOLINT(google-explicit-constructor)
      : ComponentHandle(static_cast<const Component*>(component)) {}
  ComponentRef(const ComponentHandle& h) : ComponentHandle(h) {}  // NOLINT

  T* get() const { return castComponent<T>(getBase()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
};

// Visits every handle a component holds, so that a copy of a hierarchy can point its internal
// references at the copy while external references stay as they are.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void visit(ObjectRef& ref) = 0;
  virtual void visit(ComponentHandle& ref) = 0;

  void operator()(ObjectRef& ref) { visit(ref); }
  template <class T>
  void operator()(ComponentRef<T>& ref) {
    visit(static_cast<ComponentHandle&>(ref));
  }
  template <class T>
  void operator()(std::vector<T>& refs) {
    for (auto& ref : refs) (*this)(ref);
  }
};

}  // namespace engine
