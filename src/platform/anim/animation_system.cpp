#include "platform/anim/animation_system.h"

#include <vector>

#include "platform/anim/animator.h"
#include "platform/engine.h"

namespace engine {

void AnimationSystem::update() {
  // A snapshot: events may add animators (they start next frame) or destroy them.
  std::vector<ComponentRef<Animator>> animators;
  const auto& list = engine_.world().family(ComponentFamily::Animator);
  animators.reserve(list.size());
  for (Component* c : list)
    if (c) animators.emplace_back(static_cast<Animator*>(c));

  const Clock& clock = engine_.clock();
  for (auto& ref : animators) {
    Animator* animator = ref.get();
    // Disabled or on an inactive object it stands still where it is.
    if (!animator || !animator->isActiveAndEnabled() || animator->gameObject().destroyPending()) continue;
    animator->advance(animator->unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
  }
}

}  // namespace engine
