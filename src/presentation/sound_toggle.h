#pragma once

#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace game {

// The mute switch for effects and music together: the speaker button of a scene and the mute
// key. The choice is kept in the settings store, so the game starts as quiet as it was left.
class SoundToggle : public engine::Cloneable<SoundToggle, engine::Behaviour> {
 public:
  engine::ComponentRef<engine::Image> icon;  // shows the speaker on or off
  engine::Sprite soundOn;
  engine::Sprite soundOff;

  void onCreated() override;
  void onUpdate() override;
  // Speaker button and mute key.
  void Toggle();

  bool muted() const;

  void visitRefs(engine::RefVisitor& v) override { v(icon); }
  const engine::MethodTable& methods() const override;

 private:
  void apply(bool mute);
};

}  // namespace game
