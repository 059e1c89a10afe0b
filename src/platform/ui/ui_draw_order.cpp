#include "platform/ui/ui_draw_order.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
// Where an object sits in hierarchy order: its root's slot (the order of World::roots()),
// then the sibling index at every level down to it.
std::vector<int> hierarchyPath(const GameObject& object) {
  std::vector<int> path;
  const GameObject* o = &object;
  for (; o->parent(); o = o->parent()) path.push_back(o->siblingIndex());
  path.push_back(static_cast<int>(o->slotIndex()));
  std::reverse(path.begin(), path.end());
  return path;
}

void collectElements(GameObject& object, const Canvas& canvas, std::vector<GameObject*>& out) {
  if (!object.activeSelf()) return;
  if (Canvas* own = object.get<Canvas>(); own && own != &canvas) return;
  out.push_back(&object);
  for (GameObject* child : object.children()) collectElements(*child, canvas, out);
}
}  // namespace

bool hierarchyBefore(const GameObject& a, const GameObject& b) {
  // A parent comes before its children: a shorter path that is a prefix sorts first.
  return hierarchyPath(a) < hierarchyPath(b);
}

bool canvasShows(const Canvas& canvas) {
  const Camera* camera = canvas.camera.get();
  return canvas.isActiveAndEnabled() && camera && camera->isActiveAndEnabled();
}

std::vector<Canvas*> canvasesInDrawOrder(const World& world) {
  // Cameras draw by depth, equal depths in creation order, each with its canvases after its
  // world pictures; so a camera's place comes first and the canvas's own order second.
  std::unordered_map<const Camera*, size_t> cameraSequence;
  const auto& cameras = world.family(ComponentFamily::Camera);
  for (size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i]) cameraSequence[static_cast<const Camera*>(cameras[i])] = i;
  struct Entry {
    Canvas* canvas;
    float depth;
    size_t camera;
    int sortingOrder;
    std::vector<int> path;
  };
  std::vector<Entry> entries;
  for (Component* c : world.family(ComponentFamily::Canvas)) {
    auto* canvas = static_cast<Canvas*>(c);
    if (!canvas || !canvasShows(*canvas)) continue;
    const Camera* camera = canvas->camera.get();
    entries.push_back({canvas, camera->depth, cameraSequence[camera], canvas->sortingOrder,
                       hierarchyPath(canvas->gameObject())});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.depth, a.camera, a.sortingOrder, a.path) <
           std::tie(b.depth, b.camera, b.sortingOrder, b.path);
  });
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(e.canvas);
  return out;
}

std::vector<GameObject*> canvasElementsInDrawOrder(Canvas& canvas) {
  std::vector<GameObject*> out;
  if (canvas.gameObject().activeInHierarchy()) collectElements(canvas.gameObject(), canvas, out);
  return out;
}

}  // namespace engine
