#pragma once

#include <vector>

namespace engine {

class Canvas;
class GameObject;
class World;

// The order the user interface is drawn in, bottom first. Hit tests walk it top first, so the
// renderer draws from these lists to keep what is seen and what is pressed the same.
//
// Canvases: grouped by camera as cameras draw (by depth, equal depths in creation order), then by
// the canvas's sortingOrder, then hierarchy order (depth first from the roots, roots in the
// order of World::roots(), children in order). Only canvases that show count: the canvas active
// and enabled, its camera alive, active and enabled.
std::vector<Canvas*> canvasesInDrawOrder(const World& world);
// The objects of one canvas in hierarchy order, the canvas's own object first. Inactive objects
// and their children are left out, and so are nested canvases (they are canvases of their own).
std::vector<GameObject*> canvasElementsInDrawOrder(Canvas& canvas);
// Whether `a` comes before `b` in hierarchy order.
bool hierarchyBefore(const GameObject& a, const GameObject& b);
// Whether the canvas shows (see above); hidden canvases are neither drawn nor pressed.
bool canvasShows(const Canvas& canvas);

}  // namespace engine
