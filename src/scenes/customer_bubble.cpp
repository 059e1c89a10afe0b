// The order bubble of a customer: the ordered ice cream drawn as a small cone or cup with its
// cream, a column of the topping over the chunk beside it, and the countdown bar at the side.
#include <string>

#include "customers/bubble_in_view.h"
#include "customers/impatience.h"
#include "customers/ind_timer.h"
#include "customers/order_kinds.h"
#include "customers/pop_up.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/colour_aid_parts.h"
#include "scenes/customer_parts.h"

namespace game::customer_scene {

namespace {

// Seconds an order may take are the bar's height over the level's rate (0.05 or 0.04 per
// second): 3 gives 60 s on the early levels and 75 s from level 17 on.
constexpr float kBarHeight = 3.0f;
// The bar is drawn at this fraction of its height so that it fits the bubble.
constexpr float kBarScale = 0.4f;

engine::Sprite picture(const std::string& path, engine::Vec2 pixels) {
  engine::Sprite sprite;
  sprite.picture = path;
  if (!path.empty()) sprite.size = {pixels.x / kPixelsPerUnit, pixels.y / kPixelsPerUnit};
  return sprite;
}

// Natural art sizes; the filling station draws these same entries at full size.
engine::Vec2 containerPixels(int cone) {
  switch (cone) {
    case 2:
      return {140, 110};
    case 3:
      return {170, 130};
    case 5:
      return {200, 150};
    default:
      return {150, 220};
  }
}
engine::Vec2 creamPixels(int cone) {
  switch (cone) {
    case 2:
      return {140, 80};
    case 3:
      return {170, 95};
    case 5:
      return {200, 110};
    default:
      return {150, 130};
  }
}

std::vector<engine::Sprite> creamsFor(int cone) {
  std::vector<engine::Sprite> creams;
  for (int layer = 0; layer <= 6; ++layer)
    creams.push_back(picture(order_art::cream(cone, layer), creamPixels(cone)));
  return creams;
}

void fillPictureLists(PopUp& popUp) {
  for (int kind = 0; kind <= 6; ++kind) {
    popUp.SelectedCones.push_back(picture(order_art::coneBack(kind), containerPixels(kind)));
    popUp.SelectedConesFront.push_back(picture(order_art::coneFront(kind), containerPixels(kind)));
    popUp.SelectedTopingsForCones.push_back(picture(order_art::topping(kind), {100, 100}));
    popUp.SelectedTopingsForCups.push_back(picture(order_art::topping(kind), {100, 100}));
    popUp.SelectedChunks.push_back(picture(order_art::chunkCard(kind), {100, 100}));
  }
  popUp.ConeCreamLayers = creamsFor(1);
  popUp.SmallCupCreamLayers = creamsFor(2);
  popUp.MediumCupCreamLayers = creamsFor(3);
  popUp.LargeCupCreamLayers = creamsFor(5);
}

engine::GameObject& iconSlot(engine::World& world, engine::GameObject& parent, std::string name, int order) {
  engine::GameObject& slot = world.create(std::move(name), &parent);
  slot.add<engine::SpriteRenderer>().sortingOrder = order;
  return slot;
}

IndTimer& buildCountdown(engine::World& world, engine::GameObject& bubble, const CustomerLinks& links) {
  engine::GameObject& timer = world.create("Countdown", &bubble);  // child 1
  timer.setLocalPosition({0.79f, 0.12f, 0});
  timer.setLocalScale({1, kBarScale, 1});
  engine::Vec2 natural{28 / kPixelsPerUnit, 200 / kPixelsPerUnit / kBarScale};  // round ends stay round
  engine::GameObject& back = world.create("BarBack", &timer);
  auto& backSprite = back.add<engine::SpriteRenderer>();
  backSprite.sprite = picture("art/bar_back_tall.svg", {28, 200});
  backSprite.sprite.size = natural;
  backSprite.sprite.sliceTop = backSprite.sprite.sliceBottom = 0.07f;
  backSprite.drawMode = engine::DrawMode::Sliced;
  backSprite.size = {natural.x + 0.04f, kBarHeight + 0.1f};
  backSprite.sortingOrder = kBubbleOrder + 1;
  engine::GameObject& fill = world.create("BarFill", &timer);
  auto& fillSprite = fill.add<engine::SpriteRenderer>();
  fillSprite.sprite = picture("art/bar_fill_tall.svg", {28, 200});
  fillSprite.sprite.size = natural;
  fillSprite.sprite.sliceTop = fillSprite.sprite.sliceBottom = 0.07f;
  fillSprite.drawMode = engine::DrawMode::Sliced;
  fillSprite.size = {natural.x, kBarHeight};
  fillSprite.sortingOrder = kBubbleOrder + 2;
  fillSprite.color = Impatience::colourFor(1);  // the picture is white: the colour says the time left

  auto& countdown = timer.add<IndTimer>();
  countdown.FillingBar = fill;
  countdown.customerScene = links.customerScene;
  countdown.setEnabled(false);  // until the order is taken
  timer.add<Impatience>().Bar = fill;
  return countdown;
}

}  // namespace

OrderBubble buildOrderBubble(engine::World& world, engine::GameObject& customer, const CustomerLinks& links) {
  // Child 0, its tail on the head, small enough to stay below the top bar of the screen.
  engine::GameObject& bubble =
      addSprite(world, &customer, "Bubble", "art/bubble.svg", {306, 270}, {0.3f, 3.06f, 0}, kBubbleOrder);
  bubble.setLocalScale({kBubbleScale, kBubbleScale, 1});
  auto& inView = bubble.add<BubbleInView>();
  inView.customerScene = links.customerScene;
  inView.customer = customer;
  engine::GameObject& icons = world.create("OrderPictures", &bubble);
  icons.setLocalPosition({-0.48f, 0.21f, 0});
  icons.setLocalScale({0.7f, 0.7f, 1});
  auto& popUp = bubble.add<PopUp>();
  fillPictureLists(popUp);
  popUp.cupScale = 1.04f;  // the small cup's cream about 25 px wide on a 480 x 320 phone
  popUp.Cone = iconSlot(world, icons, "Cone", kBubbleOrder + 1);
  popUp.Cone->setLocalPosition({0, -0.55f, 0});
  engine::GameObject& cream = iconSlot(world, icons, "Cream", kBubbleOrder + 2);
  // On the cream's right flank, over the cone's rim: about 46 px at 1200 x 800.
  addColourAidMarkSprite(world, cream, {0.42f, -0.14f}, 0.49f, kBubbleOrder + 5);
  popUp.SelectedCreamLayers = cream;
  popUp.ConeFront = iconSlot(world, icons, "ConeFront", kBubbleOrder + 3);
  popUp.ConeFront->setLocalPosition({0, -0.55f, 0});
  IndTimer& countdown = buildCountdown(world, bubble, links);
  // The topping in a slot of its own above the chunk, not on the small ice cream where it was
  // a dot: each piece (not only its picture) at least 24 px tall on a 480 x 320 phone.
  popUp.toping = iconSlot(world, bubble, "Topping", kBubbleOrder + 4);
  popUp.toping->setLocalPosition({0.32f, 0.45f, 0});
  popUp.toping->setLocalScale({1.08f, 1.08f, 1});
  popUp.Chunk = iconSlot(world, bubble, "Chunk", kBubbleOrder + 2);
  popUp.Chunk->setLocalPosition({0.32f, -0.23f, 0});
  popUp.Chunk->setLocalScale({1.08f, 1.08f, 1});
  return {bubble, countdown};
}

}  // namespace game::customer_scene
