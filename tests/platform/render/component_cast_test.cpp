#include "platform/render/component_cast.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace engine;

namespace {

// A renderer of the game's own, derived from the engine's: it must still count as one.
class GlowingSprite : public Cloneable<GlowingSprite, SpriteRenderer> {
 public:
  float glow = 1;
};

// Whatever was asked before, the remembered answer is dynamic_cast's, for every pair of a
// component's type and the type asked for, including a type derived from the one asked for.
TEST(ComponentAs, AnswersAsDynamicCastForEveryTypeAskedAgainAndAgain) {
  Engine engine;
  GameObject& o = engine.world().create("Things");
  std::vector<const Component*> components = {&o.add<SpriteRenderer>(), &o.add<GlowingSprite>(),
                                              &o.add<Image>(), &o.add<Text>(), &o.add<Camera>()};
  for (int round = 0; round < 3; ++round) {
    for (const Component* c : components) {
      EXPECT_EQ(componentAs<SpriteRenderer>(c), dynamic_cast<const SpriteRenderer*>(c)) << round;
      EXPECT_EQ(componentAs<GlowingSprite>(c), dynamic_cast<const GlowingSprite*>(c)) << round;
      EXPECT_EQ(componentAs<Image>(c), dynamic_cast<const Image*>(c)) << round;
      EXPECT_EQ(componentAs<Text>(c), dynamic_cast<const Text*>(c)) << round;
      EXPECT_EQ(componentAs<Camera>(c), dynamic_cast<const Camera*>(c)) << round;
    }
  }
  EXPECT_NE(componentAs<SpriteRenderer>(components[1]), nullptr);
  EXPECT_EQ(componentAs<SpriteRenderer>(nullptr), nullptr);
}

}  // namespace
