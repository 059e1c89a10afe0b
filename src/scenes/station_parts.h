#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "scenes/on_click.h"

namespace engine {
class World;
class GameObject;
class Behaviour;
struct AnimatorController;
enum class AnimatedProperty;
}  // namespace engine

namespace game {

struct GameplayScene;

namespace station_scene {

// Both stations are seen through a camera of their own at the same spot, right of the customer
// area's pan range; only one station group is active at a time.
inline constexpr engine::Vec3 kCameraAt{26.1f, 0, -10};
inline constexpr float kViewHeight = 5.4f;
inline constexpr float kViewWidth = 8.1f;
// World units per reference pixel of the stations' canvases (800 pixels fill the view height).
inline constexpr float kUnitsPerCanvasPixel = kViewHeight / 800;
// World pictures are drawn from art made for the 1200 x 800 reference screen.
inline constexpr float kPixelsPerUnit = 148;
inline constexpr int kKinds = 6;
// The stations' cameras draw over the customer area's.
inline constexpr float kStationCameraDepth = 1;

// The counter of both backdrops: things stand on it at this height.
inline constexpr float kCounterY = -1.2f;

// The backdrops are drawn for the widest screen (12:5, 1920 of the 1200 x 800 reference
// pixels): a wider screen sees more of the kitchen at the sides.
inline constexpr float kBackdropWidth = kViewWidth * 1920 / 1200;

// Drawing orders of the stations' world pictures (the customers' bubble waits above them). The
// backdrop covers what a wide view sees of the customer area's far end (its counter is at -5).
inline constexpr int kBackdropOrder = -3;
inline constexpr int kStandOrder = 1;
inline constexpr int kBowlBackOrder = 1;
inline constexpr int kUnmixedOrder = 2;
inline constexpr int kMixedOrder = 3;
inline constexpr int kPouringOrder = 4;
inline constexpr int kChunkPieceOrder = 5;
inline constexpr int kBowlFrontOrder = 6;
inline constexpr int kContainerBackOrder = 5;
inline constexpr int kCreamOrder = 6;
inline constexpr int kToppingPieceOrder = 7;
inline constexpr int kContainerFrontOrder = 8;
inline constexpr int kStandFrontOrder = 9;
inline constexpr int kStreamOrder = 10;

// The cream colours by cream kind (entry 0 unused).
std::vector<engine::Color> creamColours();

engine::Sprite picture(const std::string& path, engine::Vec2 size);
engine::GameObject& addSprite(engine::World& world, engine::GameObject* parent, const std::string& name,
                              const std::string& path, engine::Vec2 size, engine::Vec3 localPosition,
                              int order);
// A UI picture on a canvas; sizes and positions in reference pixels.
engine::GameObject& addImage(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& path, engine::Vec2 pixels, engine::Vec2 at);
// A UI button showing `path` that calls `onClick`.
engine::GameObject& addButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const std::string& path, engine::Vec2 pixels, engine::Vec2 at,
                              const OnClick& onClick);
// A station camera tagged "MainCamera" (its group is inactive until the order reaches it).
engine::GameObject& addStationCamera(engine::World& world, engine::GameObject& group,
                                     const std::string& name);
engine::GameObject& addCanvas(engine::World& world, engine::GameObject& group, const std::string& name,
                              engine::GameObject& camera);
// The order card: its slots (order_card.h) show the ordered cream, chunk, cone and topping.
engine::GameObject& addOrderCard(engine::World& world, engine::GameObject& canvas, const std::string& name);

// A looping state of one track per property, all with the same keys.
std::shared_ptr<const engine::AnimatorController> loopingAnimation(
    const std::string& state, float length, const std::vector<engine::AnimatedProperty>& properties,
    const std::vector<engine::Vec2>& timeValueKeys);

// The pieces that fall at the stations: chunk pieces into the bowl, toppings onto the cream.
std::vector<engine::ObjectRef> buildChunkPieceTemplates(engine::World& world);
std::vector<engine::ObjectRef> buildToppingPieceTemplates(engine::World& world);

// What both stations share: their pointers, the pictures of the containers and creams.
struct SharedParts {
  engine::ObjectRef pictures;  // a part of it carries the PopUp whose lists the filling station uses
};
SharedParts buildSharedParts(engine::World& world);

// The two station groups (station_cream.cpp, station_filling.cpp). The filling station is built
// first: the cream station hands over to it.
engine::GameObject& buildFillingStation(engine::World& world, GameplayScene& scene,
                                        const SharedParts& shared);
engine::GameObject& buildCreamStation(engine::World& world, engine::GameObject& filling);
// Links the filling station to the cream station's lists once both exist.
void linkFillingToCream(engine::GameObject& filling, engine::GameObject& cream);

}  // namespace station_scene
}  // namespace game
