/*
 * Keeps a scene object's place in the tree along with two values derived through its parents: the
 * world transform and whether it is active in the hierarchy. Changes only mark these caches as out
 * of date, down through the children, and the next read works them out again. Marking stops at an
 * object that is already marked. Changes of name, tag, components and activation are passed on to
 * the world.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
  return world_->engine();
}

void GameObject::setName(std::string name) {
  if (name == name_) return;
  // The world's index is keyed by name, so the entry must leave under the old name before the
  // field changes.
  world_->names_.remove(name_, *this);
  name_ = std::move(name);
  world_->names_.add(name_, *this);
  world_->hierarchyChanged();
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  world_->tags_.remove(tag_, *this);
  tag_ = std::move(tag);
  world_->tags_.add(tag_, *this);
}

bool GameObject::workOutActiveInHierarchy() const {
  // An object that is off, or a template, is answered without asking its parent, so it can be
  // known while the parent is not. That is harmless to activenessChanged, which stops at the
  // unknown parent: this answer is false whatever the parent does.
  activeInHierarchy_ = active_ && !template_ && (!parent_ || parent_->activeInHierarchy());
  activeKnown_ = true;
  return activeInHierarchy_;
}

void GameObject::activenessChanged() {
  if (!activeKnown_) return;
  activeKnown_ = false;
  world_->objectChanged(*this);
  for (GameObject* child : children_) child->activenessChanged();
}

bool GameObject::isTemplate() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->template_) return true;
  return false;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  activenessChanged();
  // Must follow activenessChanged, or it would read the old answer. Switching on under an inactive
  // parent activates nothing yet.
  if (active && activeInHierarchy()) world_->onActivated(*this);
}

void GameObject::destroy() {
  world_->destroy(*this);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

GameObject* GameObject::childNamed(std::string_view name) const {
  for (GameObject* c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int GameObject::siblingIndex() const {
  // Roots all answer 0, so the index does not tell them apart.
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::removeChild(GameObject* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  world_->hierarchyChanged();
}

namespace {
// No local scale can restore a world scale under a zero-scaled parent; the world value is kept
// rather than an infinity.
float safeDivide(float a, float b) {
  return b == 0.0f ? a : a / b;
}
}  // namespace

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  // A cycle would make the hierarchy endless; refuse it and keep the old parent.
  if (parent == this || (parent && parent->isDescendantOf(this))) return;
  // Read before the links change, while the old parent still counts. The reads also fill both
  // caches, so the marking further down does not stop short at this object.
  bool wasActive = activeInHierarchy();
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  // toEuler only returns angles from 0 up to 360, so a conversion is skipped when neither the old
  // nor the new parent is rotated.
  bool rotationWasLocalOnly = !parent_ || parent_->rotation().toEuler() == Vec3{};

  if (parent_) parent_->removeChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  world_->hierarchyChanged();
  transformChanged();
  activenessChanged();

  if (keepWorld) {
    // With an unrotated parent at x 10 and scale 2, an object at world x 14 and scale 1 gets local
    // x 2 and local scale 0.5.
    localPosition_ = parent_ ? parent_->worldToLocal().apply(worldPos) : worldPos;
    bool parentUnrotated = !parent_ || parent_->rotation().toEuler() == Vec3{};
    // Keep the angles exactly as written (e.g. -360) when no rotation changes frame.
    if (!(rotationWasLocalOnly && parentUnrotated)) {
      Quat local = parent_ ? parent_->rotation().inverse() * worldRot : worldRot;
      localEuler_ = local.toEuler();
    }
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)};
  }
  // The local values were written directly, not through setLocal. This marks the transform again
  // if something read it since the first marking, and otherwise returns at once.
  transformChanged();
  // Moving out from under an inactive parent counts as an activation too.
  if (!wasActive && activeInHierarchy()) world_->onActivated(*this);
}

const GameObject::WorldTransform& GameObject::worldTransform() const {
  if (!transformStale_) return cachedWorld_;
  Quat localRot = localRotation();
  Affine local = Affine::trs(localPosition_, localRot, localScale_);
  WorldTransform& w = cachedWorld_;
  if (parent_) {
    // Recurses up to the first fresh ancestor or the root, leaving everything above this object
    // fresh before it is.
    const WorldTransform& p = parent_->worldTransform();
    w.matrix = p.matrix * local;
    w.rotation = p.rotation * localRot;
    // Scales multiply axis by axis, so under a rotated, unevenly scaled parent this only
    // approximates what the matrix does.
    w.scale = {p.scale.x * localScale_.x, p.scale.y * localScale_.y, p.scale.z * localScale_.z};
  } else {
    w.matrix = local;
    w.rotation = localRot;
    w.scale = localScale_;
  }
  w.inverseKnown = false;
  ++w.count;
  transformStale_ = false;
  return w;
}

Affine GameObject::worldToLocal() const {
  const WorldTransform& w = worldTransform();
  if (!w.inverseKnown) {
    cachedWorld_.inverse = w.matrix.inverse();
    cachedWorld_.inverseKnown = true;
  }
  return w.inverse;
}

void GameObject::transformChanged() {
  if (transformStale_) return;
  transformStale_ = true;
  world_->objectChanged(*this);
  for (GameObject* child : children_) child->transformChanged();
}

void GameObject::setPosition(Vec3 world) {
  setLocalPosition(parent_ ? parent_->worldToLocal().apply(world) : world);
}

void GameObject::setEulerAngles(Vec3 worldDegrees) {
  // Under an unrotated parent the angles are stored as given, so 450 stays 450; otherwise they
  // come back wrapped.
  if (!parent_ || parent_->rotation().toEuler() == Vec3{}) {
    setLocalEulerAngles(worldDegrees);
    return;
  }
  setLocalEulerAngles((parent_->rotation().inverse() * Quat::fromEuler(worldDegrees)).toEuler());
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // A remembered null for this type would hide the new component, so lookups are cleared before
  // the world is told.
  componentsChanged();
  world_->registerComponent(ref);
  return ref;
}

}  // namespace engine
