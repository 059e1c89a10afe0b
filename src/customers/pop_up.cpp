#include "customers/pop_up.h"
#include "platform/text/decimal_text.h"

#include <algorithm>
#include <string>

#include "customers/order_kinds.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "state/game_context.h"

namespace game {

engine::ComponentRef<PopUp>& PopUp::instace(engine::Engine& engine) {
  return gameContext(engine).popUp;
}

void PopUp::onCreated() {
  instace(engine()) = this;
}

void PopUp::onFirstFrame() {
  myInitPos = gameObject().localPosition();
  MyParent = gameObject().parent();
}

void PopUp::Setter(int cone, int creamlayer, int Toping, int chunk) {
  show(toping, SelectedTopingsForCones, Toping, "SelectedTopingsForCones");
  show(Chunk, SelectedChunks, chunk, "SelectedChunks");
  show(Cone, SelectedCones, cone, "SelectedCones");
  flipConeFrontForMirroredCustomer();
  show(ConeFront, SelectedConesFront, cone, "SelectedConesFront");
  // Any other cone kind (0 before an order) leaves the cream picture as it is.
  if (const auto* creams = creamListFor(cone))
    show(SelectedCreamLayers, *creams, creamlayer, "cream layer list");
  stackPictures(cone);
}

namespace {
engine::SpriteRenderer* spriteOf(const engine::ObjectRef& ref) {
  engine::GameObject* object = ref.get();
  return object ? object->get<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void PopUp::stackPictures(int cone) {
  // A cup is lower than a cone, so the cream cannot keep one place for every order: it sits in
  // the rim of whichever container is shown. (The topping has a slot of its own beside it.)
  engine::SpriteRenderer* container = spriteOf(Cone);
  engine::SpriteRenderer* cream = spriteOf(SelectedCreamLayers);
  if (!container || !cream || container->sprite.empty()) return;
  if (SelectedCreamLayers->parent() != Cone->parent()) return;  // a layout of the scene's own
  constexpr float kConeRimDepth = 0.11f;                        // of the container's height, from its top
  constexpr float kCupRimDepth = 0.16f;
  constexpr float kCreamInRim = 0.12f;  // of the cream's height, below the rim line
  float scale = isCupKind(cone) ? cupScale : 1.0f;
  for (engine::GameObject* part : {Cone.get(), ConeFront.get(), SelectedCreamLayers.get()})
    if (part && part->parent() == Cone->parent()) part->setLocalScale({scale, scale, 1});
  engine::Vec3 base = Cone->localPosition();
  float height = container->sprite.size.y * scale;
  float rim = base.y + height * (0.5f - (isCupKind(cone) ? kCupRimDepth : kConeRimDepth));
  float creamY = rim + cream->sprite.size.y * scale * (0.5f - kCreamInRim);
  SelectedCreamLayers->setLocalPosition({base.x, creamY, base.z});
}

const std::vector<engine::Sprite>* PopUp::creamListFor(int cone) const {
  switch (cone) {
    case 1:
    case 4:
    case 6:
      return &ConeCreamLayers;
    case 2:
      return &SmallCupCreamLayers;
    case 3:
      return &MediumCupCreamLayers;
    case 5:
      return &LargeCupCreamLayers;
    default:
      return nullptr;
  }
}

void PopUp::flipConeFrontForMirroredCustomer() {
  // Only a customer mirrored exactly by -1 turns its cone front; the other pictures are
  // symmetric enough to keep their orientation.
  float rootScaleX = gameObject().root()->localScale().x;
  bool mirrored = rootScaleX == -1.0f;
  if (mirrored) engine().log().info("root " + engine::decimal(rootScaleX));
  engine::GameObject* front = ConeFront.get();
  if (auto* sprite = front ? front->get<engine::SpriteRenderer>() : nullptr) sprite->flipX = mirrored;
}

void PopUp::show(const engine::ObjectRef& target, const std::vector<engine::Sprite>& pictures, int kind,
                 std::string_view listName) {
  engine::GameObject* object = target.get();
  auto* sprite = object ? object->get<engine::SpriteRenderer>() : nullptr;
  if (!sprite) {
    warn_(engine().log(), "PopUp: no sprite to show " + std::string(listName) + " on");
    return;
  }
  if (kind < 0 || static_cast<size_t>(kind) >= pictures.size()) {
    warn_(engine().log(), "PopUp: " + std::string(listName) + " has no entry " + std::to_string(kind));
    return;
  }
  sprite->sprite = pictures[static_cast<size_t>(kind)];
}

void PopUp::positioningAndNull() {
  engine::GameObject& bubble = gameObject();
  bubble.setParent(nullptr, true);
  // Without a parent the local position is the world position.
  bubble.setLocalPosition(stationsPosition(engine().screen().aspect()));
}

engine::Vec3 PopUp::stationsPosition(float screenAspect) {
  float rightEdge = kStationsViewCentreX + 0.5f * kStationsViewHeight * screenAspect;
  engine::Vec3 at = kStationsPosition;
  at.x = std::min(at.x, rightEdge - kStationsEdgeRoom);
  return at;
}

void PopUp::resetmyPopUp() {
  engine().log().info("i am on orignal position");
  engine::GameObject* customer = MyParent.get();
  if (!customer) {
    engine().log().warning("PopUp: the customer of this bubble is gone; the bubble stays where it is");
    return;
  }
  // Appended as the customer's last child: the delivery finds it there.
  gameObject().setParent(customer, true);
  gameObject().setLocalPosition(myInitPos);
}

void PopUp::DestroyParent() {
  // The remembered parent is a transform, which cannot be destroyed on its own; the call is
  // bound by nothing and kept only so that a scene binding it finds it, doing no harm.
  engine().log().warning("PopUp: DestroyParent does nothing (a transform is not destroyed on its own)");
}

void PopUp::visitRefs(engine::RefVisitor& v) {
  v(Cone);
  v(ConeFront);
  v(SelectedCreamLayers);
  v(toping);
  v(Chunk);
  v(MyParent);
}

const engine::MethodTable& PopUp::methods() const {
  static const auto table = engine::MethodTable()
                                .add("positioningAndNull", &PopUp::positioningAndNull)
                                .add("resetmyPopUp", &PopUp::resetmyPopUp)
                                .add("DestroyParent", &PopUp::DestroyParent);
  return table;
}

}  // namespace game
