#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace game {

// Shows a level button as open (its number on a yellow tile) or locked (a padlock on a grey
// tile), following whether the button can be pressed: the level selection only switches that.
class LevelButtonFace : public engine::Cloneable<LevelButtonFace, engine::Behaviour> {
 public:
  engine::Sprite openTile;
  engine::Sprite lockedTile;
  engine::ObjectRef number;  // the level number, shown while open
  engine::ObjectRef lock;    // the padlock, shown while locked

  void onCreated() override { refresh(); }
  void onUpdate() override { refresh(); }

  void visitRefs(engine::RefVisitor& v) override {
    v(number);
    v(lock);
  }

 private:
  void refresh();
};

}  // namespace game
