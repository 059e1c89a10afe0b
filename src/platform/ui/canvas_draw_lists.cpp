#include "platform/ui/canvas_draw_lists.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/component_cast.h"
#include "platform/render/transform_mapping.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

void CanvasDrawLists::keepUpToDate(const World& world) {
  if (world.id() != world_ || world.componentsVersion() != components_ ||
      world.hierarchyVersion() != hierarchy_ || world.changeLogGeneration() != generation_) {
    // Objects or components may be gone: nothing kept can be followed any more.
    lists_.clear();
    readBy_.clear();
  } else {
    const auto& log = world.changeLog();
    for (size_t i = logEnd_; i < log.size(); ++i) {
      auto reader = readBy_.find(log[i]);
      if (reader == readBy_.end()) continue;
      if (auto list = lists_.find(reader->second); list != lists_.end()) list->second.stale = true;
    }
  }
  world_ = world.id();
  components_ = world.componentsVersion();
  hierarchy_ = world.hierarchyVersion();
  generation_ = world.changeLogGeneration();
  logEnd_ = world.changeLog().size();
}

const CanvasDrawLists::List& CanvasDrawLists::of(const Canvas& canvas) {
  List& list = lists_[&canvas];
  if (list.stale) walk(canvas, list);
  return list;
}

void CanvasDrawLists::walk(const Canvas& canvas, List& list) {
  list.elements.clear();
  list.parts.clear();
  walkObject(canvas, canvas.gameObject(), -1, list);
  list.stale = false;
  ++walks_;
}

// Reading an object's transform and activeness is also what has the world log their next change.
void CanvasDrawLists::walkObject(const Canvas& canvas, const GameObject& object, int parent, List& list) {
  readBy_[&object] = &canvas;
  (void)object.activeInHierarchy();
  Element element;
  element.toWorld = objectToWorld(object);
  element.button = object.get<Button>();
  element.parent = parent;
  element.firstPart = static_cast<uint32_t>(list.parts.size());
  for (const auto& component : object.components()) {
    if (!component->enabled() || component->destroyPending()) continue;
    if (auto* image = componentAs<Image>(component.get()))
      list.parts.push_back({image, nullptr});
    else if (auto* text = componentAs<Text>(component.get()))
      list.parts.push_back({nullptr, text});
  }
  element.parts = static_cast<uint32_t>(list.parts.size()) - element.firstPart;
  const int index = static_cast<int>(list.elements.size());
  list.elements.push_back(element);
  for (GameObject* child : object.children()) {
    // A nested canvas is drawn as a canvas of its own, in its own sorting order, whatever it does.
    if (child->get<Canvas>()) continue;
    // An inactive child is read too: its activation is logged and has the list walked again.
    readBy_[child] = &canvas;
    (void)child->activeInHierarchy();
    if (child->activeSelf()) walkObject(canvas, *child, index, list);
  }
}

}  // namespace engine
