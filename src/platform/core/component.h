#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/handle.h"

namespace engine {

class Engine;
class GameObject;
class World;

// Which engine system looks after a component. The world keeps a list per family so that a
// system walks only its own components each frame.
enum class ComponentFamily : uint8_t {
  Behaviour,
  Camera,
  Renderer,  // sprites and UI graphics: everything the draw pass visits
  Canvas,
  Button,
  Collider,
  Body,
  AudioSource,
  AudioListener,
  Animator,
  Particles,
  Anchor,  // UI elements that keep to an edge of the screen
  Other,
  Count
};

class Component {
 public:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  World& world() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Destroyed at the end of the frame; the object keeps living.
  void destroy();
  bool destroyPending() const { return destroyPending_; }

  virtual ComponentFamily family() const { return ComponentFamily::Other; }
  virtual std::unique_ptr<Component> clone() const = 0;
  // Lists every handle held, for remapping in copies. Override when the component holds any.
  virtual void visitRefs(RefVisitor&) {}

  // Engine-internal hooks.
  virtual void onEnabledChanged() {}
  virtual void onDestroyed() {}  // called once, just before the component is freed

  uint32_t slotIndex() const { return slot_; }
  uint32_t slotGeneration() const { return generation_; }

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  bool enabled_ = true;
  bool destroyPending_ = false;
};

// CRTP helper: `class Sprite : public Cloneable<Sprite> {...}` gets clone() from its copy
// constructor. A second argument picks another base (e.g. Behaviour).
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
