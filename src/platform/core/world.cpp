/*
 * Keeps objects and components in slot vectors whose freed slots are reused under a raised
 * generation, so an old handle resolves to null and not to the newcomer. Creation fills a slot and
 * files the object by name and tag; attaching a component files it by family and runs a
 * behaviour's created hook, or queues it while hooks are suspended. Destruction is marked first
 * and carried out by flushDestroyed, which loops until callbacks queue no more. Scene loads and
 * copies build on these same paths, holding created hooks back until the building is done.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {
// Atomic, so worlds made on different threads still get different ids; the first id is 1.
std::atomic<uint64_t> worldsMade{0};
}  // namespace

World::World(Engine* engine) : engine_(engine), id_(++worldsMade) {}

World::~World() {
  clear();
}

void World::clear() {
  // roots() returns its own vector, so freeing objects does not disturb this walk; free() takes
  // the children along.
  for (GameObject* root : roots()) free(*root);
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  pendingCreated_.clear();
  firstFrameWaiting_.clear();
  firstFrameWaitingOrder_.clear();
  compactFamilies();
}

void World::objectChanged(const GameObject& object) {
  // Long enough for a busy frame's moves; readers that fall behind a reset start over.
  constexpr size_t kChangeLogLimit = 4096;
  // At 4096 entries the log is emptied first, so the change that found it full becomes entry 0 of
  // the next generation.
  if (changeLog_.size() >= kChangeLogLimit) {
    changeLog_.clear();
    ++changeLogGeneration_;
  }
  changeLog_.push_back(&object);
}

Engine& World::engine() const {
  if (!engine_) throw std::logic_error("this world runs without an engine");
  return *engine_;
}

GameObject& World::allocate(std::string name) {
  uint32_t index;
  if (!freeObjectSlots_.empty()) {
    // The slot freed last is reused first. Walks and lookups go by slot, so the new object takes
    // that slot's place in their order.
    index = freeObjectSlots_.back();
    freeObjectSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(objects_.size());
    objects_.push_back({});
  }
  auto& slot = objects_[index];
  slot.object.reset(new GameObject(*this, std::move(name)));
  slot.object->slot_ = index;
  slot.object->generation_ = slot.generation;
  // The indexes sort by slot, so slot_ has to be set before the object is filed.
  names_.add(slot.object->name(), *slot.object);
  tags_.add(slot.object->tag(), *slot.object);
  ++liveObjects_;
  hierarchyChanged();
  return *slot.object;
}

GameObject& World::create(std::string name, GameObject* parent) {
  GameObject& o = allocate(std::move(name));
  if (parent) o.setParent(parent, false);
  return o;
}

GameObject& World::createTemplate(std::string name) {
  GameObject& o = allocate(std::move(name));
  o.template_ = true;
  o.activenessChanged();
  return o;
}

GameObject* World::resolve(uint32_t index, uint32_t generation) const {
  if (index >= objects_.size()) return nullptr;
  const auto& slot = objects_[index];
  // With slot 5 at generation 1, freeing its object raises it to 2: a handle (5, 1) gives null
  // even after the slot is filled again.
  if (!slot.object || slot.generation != generation) return nullptr;
  return slot.object.get();
}

GameObject* World::find(std::string_view name) const {
  for (GameObject* o : names_.under(name))
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (GameObject* o : tags_.under(tag))
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : tags_.under(tag))
    if (o->activeInHierarchy()) out.push_back(o);
  return out;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& slot : objects_)
    if (slot.object && !slot.object->parent()) out.push_back(slot.object.get());
  return out;
}

std::vector<GameObject*> World::allObjects() const {
  std::vector<GameObject*> out;
  for (const auto& slot : objects_)
    if (slot.object) out.push_back(slot.object.get());
  return out;
}

void World::registerComponent(Component& component) {
  uint32_t index;
  if (!freeComponentSlots_.empty()) {
    index = freeComponentSlots_.back();
    freeComponentSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(components_.size());
    components_.push_back({});
  }
  components_[index].component = &component;
  component.slot_ = index;
  component.generation_ = components_[index].generation;
  families_[static_cast<size_t>(component.family())].push_back(&component);
  componentsChanged();
  auto* b = dynamic_cast<Behaviour*>(&component);
  // Slots are reused but this number only grows, so it still tells attach order after components
  // have been freed.
  if (b) b->attachNumber_ = ++creationCounter_;
  if (b && component.gameObject().activeInHierarchy()) {
    if (suspendCreated_ > 0)
      pendingCreated_.emplace_back(&component);
    else
      runCreatedFor(component);
  }
}

// Nulls the family entry instead of erasing it, so a walk by index in progress neither skips nor
// repeats a neighbour. compactFamilies closes the gaps later.
void World::releaseComponent(Component& component) {
  auto& slot = components_[component.slot_];
  slot.component = nullptr;
  ++slot.generation;
  freeComponentSlots_.push_back(component.slot_);
  auto& list = families_[static_cast<size_t>(component.family())];
  auto it = std::find(list.rbegin(), list.rend(), &component);
  if (it != list.rend()) *it = nullptr;
  familiesDirty_ = true;
  componentsChanged();
}

void World::compactFamilies() {
  if (!familiesDirty_) return;
  for (auto& list : families_) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  familiesDirty_ = false;
  componentsChanged();
}

void World::runCreatedFor(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  // The flag set below, before the hook runs, makes any later or nested call return here, so a
  // behaviour queued twice is still created once.
  if (!b || b->createdCalled_ || b->destroyPending()) return;
  b->createdCalled_ = true;
  // Engine::runFirstFrameHooks compares this with the current frame: a behaviour created in frame
  // 7 gets its first-frame hook in frame 8 at the earliest.
  b->createdFrame_ = frame_;
  waitForFirstFrame(*b);
  b->onCreated();
}

// Inserts into two parallel vectors sorted by attach number. If 3 and 7 are waiting and 5 is
// created late, on activation, it goes in at offset 1 of both.
void World::waitForFirstFrame(Behaviour& behaviour) {
  // Only members of the behaviour family get per-frame hooks at all.
  if (behaviour.family() != ComponentFamily::Behaviour) return;
  // Nearly always the newest behaviour, so the search ends at once.
  auto at = std::upper_bound(firstFrameWaitingOrder_.begin(), firstFrameWaitingOrder_.end(),
                             behaviour.attachNumber_);
  // Taken before the insert, which invalidates `at`; the same offset keeps the two vectors in
  // step.
  auto offset = at - firstFrameWaitingOrder_.begin();
  firstFrameWaitingOrder_.insert(at, behaviour.attachNumber_);
  firstFrameWaiting_.insert(firstFrameWaiting_.begin() + offset, ComponentHandle(&behaviour));
}

void World::pruneFirstFrameWaiting() {
  // Kept entries slide down over dropped ones in both vectors, which preserves their order.
  size_t kept = 0;
  for (size_t i = 0; i < firstFrameWaiting_.size(); ++i) {
    auto* b = static_cast<Behaviour*>(firstFrameWaiting_[i].getBase());
    if (!b || b->firstFrameCalled()) continue;
    firstFrameWaiting_[kept] = firstFrameWaiting_[i];
    firstFrameWaitingOrder_[kept] = firstFrameWaitingOrder_[i];
    ++kept;
  }
  firstFrameWaiting_.resize(kept);
  firstFrameWaitingOrder_.resize(kept);
}

// Runs the object's own components before its children, depth first. Both snapshots hold handles,
// so what a hook frees meanwhile resolves to null and is skipped.
void World::runCreated(GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  // Snapshot: a created hook may add components or children.
  std::vector<ComponentHandle> handles;
  for (auto& c : object.components()) handles.emplace_back(c.get());
  for (auto& h : handles)
    if (Component* c = h.getBase()) runCreatedFor(*c);
  std::vector<ObjectRef> kids(object.children().begin(), object.children().end());
  for (auto& k : kids)
    if (GameObject* o = k.get()) runCreated(*o);
}

void World::onActivated(GameObject& object) {
  // Queues the behaviours below the object too. Whether each is still alive and active is checked
  // when the queue runs.
  if (suspendCreated_ > 0) {
    std::vector<Behaviour*> found;
    object.collectInChildren(found);
    for (Behaviour* b : found)
      if (!b->createdCalled()) pendingCreated_.emplace_back(b);
    return;
  }
  runCreated(object);
}

void World::resumeCreatedHooks() {
  // Suspensions nest: a copy made inside a scene builder takes the count from 2 to 1, and the
  // hooks wait for the builder's own resume.
  if (suspendCreated_ > 0) --suspendCreated_;
  if (suspendCreated_ > 0) return;
  // Hooks may queue more (an object activated in a created hook): run until none are left.
  while (!pendingCreated_.empty()) {
    // Moved out first, because hooks may append to pendingCreated_ while the batch is walked.
    auto batch = std::move(pendingCreated_);
    pendingCreated_.clear();
    for (auto& h : batch) {
      Component* c = h.getBase();
      // An entry inactive by now is dropped from the queue; onActivated can bring it back later.
      if (c && c->gameObject().activeInHierarchy()) runCreatedFor(*c);
    }
  }
}

namespace {

// Points handles at the copy when they pointed into the copied hierarchy.
class CopyRemapper : public RefVisitor {
 public:
  std::unordered_map<uint64_t, ObjectRef> objects;
  std::unordered_map<uint64_t, ComponentHandle> components;

  // Packs the index above the generation: index 2, generation 3 gives 0x200000003.
  static uint64_t key(uint32_t index, uint32_t generation) {
    return (static_cast<uint64_t>(index) << 32) | generation;
  }
  void visit(ObjectRef& ref) override {
    auto it = objects.find(key(ref.index(), ref.generation()));
    if (ref.world() && it != objects.end()) ref = it->second;
  }
  void visit(ComponentHandle& ref) override {
    auto it = components.find(key(ref.index(), ref.generation()));
    if (ref.world() && it != components.end()) ref = it->second;
  }
};

}  // namespace

// Clones the tree first, then redirects handles, then places the root, and only then lets created
// hooks run, so they see the finished copy.
GameObject& World::copy(const GameObject& original, const CopyPlacement& placement) {
  suspendCreatedHooks();
  CopyRemapper remap;
  std::vector<Component*> cloned;

  std::function<GameObject&(const GameObject&, GameObject*)> copyNode =
      [&](const GameObject& from, GameObject* parent) -> GameObject& {
    GameObject& to = allocate(from.name());
    to.setTag(from.tag_);
    // Activeness, and the parent below, are set before components are attached, because
    // registerComponent asks activeInHierarchy whether to queue a hook.
    to.active_ = from.active_;
    to.localPosition_ = from.localPosition_;
    to.localEuler_ = from.localEuler_;
    to.localScale_ = from.localScale_;
    if (parent) {
      // Linked directly, with the local transform just copied left as it is; the version must
      // therefore be raised by hand.
      to.parent_ = parent;
      parent->children_.push_back(&to);
      hierarchyChanged();
    }
    remap.objects[CopyRemapper::key(from.slotIndex(), from.slotGeneration())] = ObjectRef(&to);
    for (auto& c : from.components()) {
      if (c->destroyPending() || (placement.keep && !placement.keep(*c))) continue;
      Component& copyOfC = to.attach(c->clone());
      remap.components[CopyRemapper::key(c->slotIndex(), c->slotGeneration())] = ComponentHandle(&copyOfC);
      cloned.push_back(&copyOfC);
    }
    for (GameObject* child : from.children())
      if (!child->destroyPending()) copyNode(*child, &to);
    return to;
  };

  GameObject& root = copyNode(original, nullptr);
  // Waits for the whole tree, since a component of the root may point at a child that is copied
  // after it.
  for (Component* c : cloned) c->visitRefs(remap);
  // The parent comes first: position and angles are world values, and a later change of parent
  // that keeps the local transform would shift them.
  if (placement.parent) root.setParent(placement.parent, false);
  if (placement.position) root.setPosition(*placement.position);
  if (placement.eulerAngles) root.setEulerAngles(*placement.eulerAngles);
  // registerComponent queued the created hooks of active parts; nothing else to queue.
  resumeCreatedHooks();
  return root;
}

void World::markDestroyed(GameObject& object) {
  object.destroyPending_ = true;
  for (GameObject* c : object.children()) markDestroyed(*c);
}

void World::destroy(GameObject& object) {
  if (object.destroyPending_) return;
  // Marks the whole subtree but queues its top alone, as free() takes the descendants with it.
  markDestroyed(object);
  destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  componentsChanged();
  if (component.owner_) component.owner_->componentsChanged();
  componentDestroyQueue_.emplace_back(&component);
}

void World::free(GameObject& object) {
  // Children first: their components may refer to the parent's until the very end.
  while (!object.children_.empty()) free(*object.children_.back());
  // Last attached goes first. The components stay in memory until the clear below, though handles
  // to those already released resolve to null.
  for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it) {
    (*it)->onDestroyed();
    releaseComponent(**it);
  }
  object.components_.clear();
  object.componentsChanged();
  // This also ends the parent's loop over children_, which runs until each freed child has taken
  // itself out.
  if (object.parent_) object.parent_->removeChild(&object);
  object.parent_ = nullptr;
  // Has to precede the reset below: the indexes read the object's name, tag and slot.
  names_.remove(object.name_, object);
  tags_.remove(object.tag_, object);
  // Looked up after the callbacks, since one that creates an object can make objects_ reallocate.
  auto& slot = objects_[object.slot_];
  ++slot.generation;
  freeObjectSlots_.push_back(object.slot_);
  --liveObjects_;
  slot.object.reset();
  hierarchyChanged();
  componentsChanged();
}

void World::flushDestroyed() {
  // Callbacks of destroyed components may destroy more; loop until nothing is left.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& h : components) {
      Component* c = h.getBase();
      if (!c) continue;
      // Fetched while c is alive: erasing c's pointer from this owner's list is what frees it.
      GameObject& owner = c->gameObject();
      c->onDestroyed();
      releaseComponent(*c);
      auto& list = owner.components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
      owner.componentsChanged();
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) free(*o);
  }
  compactFamilies();
}

void World::registerScene(int index, std::string name, SceneBuilder builder) {
  // Registering an index again replaces its earlier name and builder.
  scenes_[index] = {std::move(name), std::move(builder)};
}

void World::loadScene(int index) {
  // The last request wins: asking for 2 and then 3 in one frame loads 3.
  pendingScene_ = index;
}

std::string World::sceneName(int index) const {
  auto it = scenes_.find(index);
  return it == scenes_.end() ? std::string() : it->second.name;
}

void World::applyPendingLoad() {
  if (!pendingScene_) return;
  int index = *pendingScene_;
  // Cleared before loading, so a load requested by the builder or its hooks stays pending for a
  // later call.
  pendingScene_.reset();
  loadSceneNow(index);
}

void World::loadSceneNow(int index) {
  auto it = scenes_.find(index);
  // Checked before anything is destroyed, so an unknown index leaves the current scene standing.
  if (it == scenes_.end())
    throw std::out_of_range("no scene is registered under index " + std::to_string(index));
  for (GameObject* root : roots())
    if (!root->keepAcrossLoads()) destroy(*root);
  // The old objects are gone before the builder runs, so its lookups cannot find them.
  flushDestroyed();
  currentScene_ = index;
  suspendCreatedHooks();
  it->second.builder(*this);
  resumeCreatedHooks();
}

}  // namespace engine
