#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "scenes/game_scenes.h"
#include "state/game_ids.h"

namespace {

struct SceneBindings {
  size_t buttons = 0;
  size_t bindings = 0;
  std::vector<std::string> problems;
  std::vector<std::string> byName;  // "button -> method" for bindings made by name
};

// Every binding of every button the scene builds, templates and hidden panels included.
SceneBindings bindingsOf(int scene) {
  engine::Engine engine;
  engine.log().setStderrEnabled(false);
  game::registerGameScenes(engine.world());
  engine.world().loadSceneNow(scene);
  SceneBindings found;
  for (engine::GameObject* object : engine.world().allObjects()) {
    auto* button = object->get<engine::Button>();
    if (!button) continue;
    ++found.buttons;
    EXPECT_FALSE(button->onClick.empty()) << "button '" << object->name() << "' calls nothing";
    for (const engine::Button::Binding& binding : button->onClick) {
      ++found.bindings;
      if (auto problem = button->problemOf(binding)) found.problems.push_back(*problem);
      if (!binding.call) found.byName.push_back(object->name() + " -> " + binding.method);
      // The name a binding by member pointer gives is what warnings, scripts and animation
      // events call the method: it must be that method's name in the target's table.
      const engine::Behaviour* target = binding.target.get();
      const engine::MethodTable::Entry* entry = target ? target->methods().find(binding.method) : nullptr;
      if (binding.call && (!entry || entry->takesInt != binding.argument.has_value()))
        found.problems.push_back("button '" + object->name() +
                                 "' calls its method by pointer under the name '" + binding.method +
                                 "', which its target's method table does not give it");
    }
  }
  return found;
}

// A binding by name is only checked when it is called; this calls nothing but resolves every
// one, so a renamed method or a forgotten argument fails here rather than on a player's tap.
TEST(ButtonBindings, EveryButtonInTheThreeScenesReachesAMethodItCanCall) {
  for (int scene : {game::kMainMenuScene, game::kLevelSelectionScene, game::kGameplayScene}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    SceneBindings found = bindingsOf(scene);
    EXPECT_GE(found.buttons, 3u);
    EXPECT_GE(found.bindings, found.buttons);
    for (const std::string& problem : found.problems) ADD_FAILURE() << problem;
  }
}

// The scene builders bind by member pointer, so a renamed method fails to compile; a binding
// by name left in a scene would only fail when tapped.
TEST(ButtonBindings, TheScenesBindEveryButtonByMemberPointer) {
  for (int scene : {game::kMainMenuScene, game::kLevelSelectionScene, game::kGameplayScene}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    for (const std::string& binding : bindingsOf(scene).byName) ADD_FAILURE() << "bound by name: " << binding;
  }
}

}  // namespace
