#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Engine;
class World;

namespace detail {
// One address per component type: the key of GameObject's lookup memo.
template <class T>
inline constexpr char kComponentTypeKey = 0;
}  // namespace detail

// A named, tagged scene object with an active flag, a place in the hierarchy, a transform and
// components. Owned by its World; everything else holds ObjectRefs.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return *world_; }
  Engine& engine() const;
  ObjectRef ref() { return ObjectRef(this); }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return active_; }
  // Active itself and every ancestor active; templates and their parts never are.
  bool activeInHierarchy() const { return activeKnown_ ? activeInHierarchy_ : workOutActiveInHierarchy(); }
  void setActive(bool active);
  bool isTemplate() const;
  bool destroyPending() const { return destroyPending_; }
  void destroy();
  void setKeepAcrossLoads(bool keep) { keepAcrossLoads_ = keep; }
  bool keepAcrossLoads() const { return keepAcrossLoads_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  GameObject* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;  // nullptr when out of range
  // The first direct child of that name, active or not; nullptr when there is none.
  GameObject* childNamed(std::string_view name) const;
  const std::vector<GameObject*>& children() const { return children_; }
  int siblingIndex() const;
  // Re-parents the object (appended as last child). With keepWorld the world position,
  // rotation and scale stay as they were; otherwise the local values stay.
  void setParent(GameObject* parent, bool keepWorld = true);
  bool isDescendantOf(const GameObject* ancestor) const;

  // Transform: local values as set; world values derived through the parents.
  // The world values are worked out once and kept until this object or an ancestor moves, so an
  // object that stands still costs no Euler-to-matrix work however often it is asked. Setting a
  // value to what it already is (bit for bit: a tween or track holding a pose writes it every
  // frame) moves nothing.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { setLocal(localPosition_, p); }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 degrees) { setLocal(localEuler_, degrees); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { setLocal(localScale_, s); }
  Quat localRotation() const { return Quat::fromEuler(localEuler_); }

  Vec3 position() const { return worldTransform().matrix.t; }
  void setPosition(Vec3 world);
  Quat rotation() const { return worldTransform().rotation; }
  Vec3 eulerAngles() const { return rotation().toEuler(); }
  void setEulerAngles(Vec3 worldDegrees);
  Vec3 lossyScale() const { return worldTransform().scale; }
  Affine localToWorld() const { return worldTransform().matrix; }
  Affine worldToLocal() const;
  // Counts the times this object's world transform was worked out anew (it may come out the
  // same): whatever was derived from it at one count still holds while the count stays.
  uint64_t worldTransformCount() const { return worldTransform().count; }

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  // The first component of the type. Answers are remembered until the components change, so
  // the per-frame lookups of systems and behaviours cost a short scan, not a dynamic_cast each.
  template <class T>
  T* get() const {
    const void* type = &detail::kComponentTypeKey<T>;
    for (const Lookup& known : lookups_)
      if (known.type == type) return static_cast<T*>(known.found);
    T* found = nullptr;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) {
        found = t;
        break;
      }
    }
    lookups_.push_back({type, const_cast<void*>(static_cast<const void*>(found))});
    return found;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* getInChildren(bool includeInactive = false) {
    if (T* t = get<T>()) return t;
    for (GameObject* c : children_) {
      if (!includeInactive && !c->activeSelf()) continue;
      if (T* t = c->getInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive = false) {
    for (T* t : getAll<T>()) out.push_back(t);
    for (GameObject* c : children_)
      if (includeInactive || c->activeSelf()) c->collectInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& attach(std::unique_ptr<Component> component);

  uint32_t slotIndex() const { return slot_; }
  uint32_t slotGeneration() const { return generation_; }

 private:
  friend class World;
  GameObject(World& world, std::string name);
  void removeChild(GameObject* child);

  // The world transform as last worked out from the local values up the parent chain.
  struct WorldTransform {
    Affine matrix;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    Affine inverse;
    bool inverseKnown = false;
    uint64_t count = 0;
  };
  const WorldTransform& worldTransform() const;
  void setLocal(Vec3& value, Vec3 to) {
    // Bits, not ==: 0 and -0 are equal but may not give the same matrix further on.
    if (std::memcmp(&value, &to, sizeof to) == 0) return;
    value = to;
    transformChanged();
  }
  // Forgets the world transform of this object and everything below it.
  void transformChanged();
  bool workOutActiveInHierarchy() const;
  // Forgets whether this object and everything below it is active in the hierarchy.
  void activenessChanged();
  // Components were added or one is going: remembered lookups no longer hold.
  void componentsChanged() const { lookups_.clear(); }

  struct Lookup {
    const void* type;
    void* found;  // the T* of that type, or null
  };

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool template_ = false;
  bool destroyPending_ = false;
  bool keepAcrossLoads_ = false;
  // Asked for by every system for every component each frame; kept as the transform is, and
  // beside destroyPending_ and parent_ so that the question reads one cache line of the object.
  mutable bool activeInHierarchy_ = false;
  mutable bool activeKnown_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  // A stale object's descendants are stale too, so marking stops at the first stale one.
  mutable WorldTransform cachedWorld_;
  mutable bool transformStale_ = true;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
