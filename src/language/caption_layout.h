#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// Lays out a wide button's icon and caption together in its middle, the caption smaller when it
// is long, and lays them out again when the language changes (a caption of another length).
class CaptionLayout : public engine::Cloneable<CaptionLayout, engine::Behaviour> {
 public:
  engine::Vec2 buttonSize{300, 100};
  engine::ComponentRef<engine::Image> icon;  // empty: a caption alone
  engine::ComponentRef<engine::Text> caption;

  void onUpdate() override;
  // Places icon and caption for the caption's current words.
  void apply();

  void visitRefs(engine::RefVisitor& v) override {
    v(icon);
    v(caption);
  }

 private:
  int shownGeneration_ = -1;
};

}  // namespace game
