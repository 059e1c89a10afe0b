#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object_index.h"

namespace engine {

class Engine;

// Where a copy goes: under `parent` (none: a root), optionally at a world position and world
// rotation. Without them the copy keeps the original's local transform.
struct CopyPlacement {
  GameObject* parent = nullptr;
  std::optional<Vec3> position;
  std::optional<Vec3> eulerAngles;
  // The components the copy takes (every one when empty); handles to one left out keep
  // pointing at the original's.
  std::function<bool(const Component&)> keep;
};

using SceneBuilder = std::function<void(World&)>;

// Owns every scene object and component, hands out generation-checked handles, applies
// destruction and scene loads at the end of the frame, and copies hierarchies.
class World {
 public:
  explicit World(Engine* engine = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() const;
  bool hasEngine() const { return engine_ != nullptr; }

  GameObject& create(std::string name, GameObject* parent = nullptr);
  // A master copy that never runs, draws or is found: the original of runtime copies.
  GameObject& createTemplate(std::string name);
  // Copies the whole hierarchy with every component. Handles into the copied hierarchy are
  // pointed at the copy; handles to anything else are kept. The copy is never a template.
  GameObject& copy(const GameObject& original, const CopyPlacement& placement = {});

  GameObject* resolve(uint32_t index, uint32_t generation) const;
  Component* resolveComponent(uint32_t index, uint32_t generation) const {
    if (index >= components_.size()) return nullptr;
    const ComponentSlot& slot = components_[index];
    return slot.generation == generation ? slot.component : nullptr;
  }

  // Lookups see active objects only, in creation order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  std::vector<GameObject*> roots() const;
  size_t objectCount() const { return liveObjects_; }
  // Every live object (active or not, templates included), in creation order.
  std::vector<GameObject*> allObjects() const;

  // Components of a family in attach order. Entries may be null (freed this frame); the
  // vector may grow while it is walked, so walk it by index.
  const std::vector<Component*>& family(ComponentFamily f) const { return families_[static_cast<size_t>(f)]; }

  void destroy(GameObject& object);
  void destroy(Component& component);
  // End of frame: frees everything marked for destruction.
  void flushDestroyed();
  // Frees every object at once, kept ones included (shutdown).
  void clear();

  // Scene loading by index; a load asked for during a frame happens at its end.
  void registerScene(int index, std::string name, SceneBuilder builder);
  void loadScene(int index);
  bool hasPendingLoad() const { return pendingScene_.has_value(); }
  // Applies a pending load: destroys every root not kept across loads, then builds the scene.
  void applyPendingLoad();
  void loadSceneNow(int index);
  int currentScene() const { return currentScene_; }
  std::string sceneName(int index) const;
  bool hasScene(int index) const { return scenes_.count(index) != 0; }

  // Created hooks wait while a scene or copy is being put together, so that a behaviour's
  // created hook sees its fields and neighbours already set.
  void suspendCreatedHooks() { ++suspendCreated_; }
  void resumeCreatedHooks();
  void onActivated(GameObject& object);

  // Behaviours whose created hook ran and whose first-frame hook has not, in attach order (the
  // order of family(Behaviour)), so the engine need not look at every behaviour each frame.
  // Entries whose hook has run since, or that were freed, go at the next pruneFirstFrameWaiting.
  const std::vector<ComponentHandle>& firstFrameWaiting() const { return firstFrameWaiting_; }
  void pruneFirstFrameWaiting();

  // Counts the changes to names and to which object is whose child (objects made, freed or
  // moved to another parent): something found by walking names and children at one count is
  // still what the same walk would find while the count stays.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  // For what keeps results per object between frames (the renderer's placements of its sprites):
  // the objects whose world transform or activeness, or a component's enabled flag, changed, in
  // the order they changed. An object is written when it goes from worked out to forgotten, so
  // whoever read it since its last entry is told once. Each reader keeps how far it has read;
  // the log is emptied when it grows long, which `changeLogGeneration()` counts, and a reader
  // that finds another generation starts over. An object may be gone by the time it is read:
  // `componentsVersion()` counts components attached, destroyed and freed, objects freed and the
  // families compacted, so entries are safe to follow only while it stays what it was at the
  // last read. `id()` tells worlds apart, even one made anew where another was.
  const std::vector<const GameObject*>& changeLog() const { return changeLog_; }
  uint64_t changeLogGeneration() const { return changeLogGeneration_; }
  uint64_t componentsVersion() const { return componentsVersion_; }
  uint64_t id() const { return id_; }

  uint64_t frame() const { return frame_; }
  void setFrame(uint64_t frame) { frame_ = frame; }

 private:
  friend class GameObject;
  friend class Component;
  struct ObjectSlot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 1;
  };

  GameObject& allocate(std::string name);
  void registerComponent(Component& component);
  void releaseComponent(Component& component);
  void markDestroyed(GameObject& object);
  void free(GameObject& object);
  void runCreated(GameObject& object);
  void runCreatedFor(Component& component);
  void waitForFirstFrame(Behaviour& behaviour);
  void compactFamilies();
  void hierarchyChanged() { ++hierarchyVersion_; }
  void objectChanged(const GameObject& object);
  void componentsChanged() { ++componentsVersion_; }

  Engine* engine_;
  std::vector<ObjectSlot> objects_;
  ObjectIndex names_;
  ObjectIndex tags_;
  std::vector<uint32_t> freeObjectSlots_;
  std::vector<ComponentSlot> components_;
  std::vector<uint32_t> freeComponentSlots_;
  std::array<std::vector<Component*>, static_cast<size_t>(ComponentFamily::Count)> families_;
  bool familiesDirty_ = false;
  std::vector<ObjectRef> destroyQueue_;
  std::vector<ComponentHandle> componentDestroyQueue_;
  std::vector<ComponentHandle> pendingCreated_;
  std::vector<ComponentHandle> firstFrameWaiting_;
  std::vector<uint64_t> firstFrameWaitingOrder_;  // attach numbers of the entries above
  int suspendCreated_ = 0;
  size_t liveObjects_ = 0;
  uint64_t frame_ = 0;
  uint64_t creationCounter_ = 0;
  uint64_t hierarchyVersion_ = 0;
  std::vector<const GameObject*> changeLog_;
  uint64_t changeLogGeneration_ = 0;
  uint64_t componentsVersion_ = 0;
  uint64_t id_;

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, SceneEntry> scenes_;
  std::optional<int> pendingScene_;
  int currentScene_ = -1;
};

}  // namespace engine
