#include "preparation/cream_swirl.h"

#include <algorithm>

#include "customers/order_kinds.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"

namespace game {

int CreamSwirl::stageFor(float fill) {
  if (!(fill > 0)) return 0;
  // The coils take even shares of the pour; the last (with the tip) lands a little before the
  // machine stops, while the stream still covers it.
  constexpr float kShare = 0.35f;
  return std::clamp(1 + static_cast<int>(fill / kShare), 1, order_art::kCreamStages);
}

void CreamSwirl::onUpdate() {
  follow(engine().clock().deltaTime());
}

void CreamSwirl::follow(float dt) {
  engine::SpriteRenderer* from = source.get();
  auto* own = gameObject().get<engine::SpriteRenderer>();
  if (!from || !own || own == from) return;

  int stage = from->sprite.empty() || fullHeight <= 0 ? 0 : stageFor(from->drawnSize().y / fullHeight);
  if (stage > stage_) sinceLanded_ = 0;
  stage_ = stage;
  sinceLanded_ = std::min(kLandSeconds, sinceLanded_ + dt);

  own->color = from->color;
  own->drawMode = engine::DrawMode::Simple;
  if (stage == 0) {
    own->sprite = {};
  } else {
    own->sprite = from->sprite;
    own->sprite.picture = order_art::creamStage(from->sprite.picture, stage);
    own->sprite.size = {from->sprite.size.x, fullHeight};
  }

  // Squashed as it lands, springing back: wider and lower, its foot kept on the rim line.
  float left = 1 - sinceLanded_ / kLandSeconds;
  float squash = kLandSquash * left * left;
  engine::GameObject& sourceObject = from->gameObject();
  engine::Vec3 scale = sourceObject.localScale();
  gameObject().setLocalScale({scale.x * (1 + squash), scale.y * (1 - squash), scale.z});
  gameObject().setLocalEulerAngles(sourceObject.localEulerAngles());
  gameObject().setPosition(sourceObject.localToWorld().apply({0, fullHeight * 0.5f * (1 - squash), 0}));
}

}  // namespace game
