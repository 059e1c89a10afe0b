#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace game {

// The colour-blind aid on a cream picture: while the aid is on, the mark of the cream its
// object shows (a flower, heart, square, leaf, berries or triangle) stands in a corner of it,
// so that no two creams differ by colour alone. It follows the picture as it changes (a bubble
// shows a new order, the aid is switched in the settings) and hides on any picture that is not
// a cream.
class ColourAidMark : public engine::Cloneable<ColourAidMark, engine::Behaviour> {
 public:
  engine::ObjectRef mark;  // a child with an Image or a SpriteRenderer

  void onCreated() override { refresh(); }
  void onUpdate() override { refresh(); }

  void visitRefs(engine::RefVisitor& v) override { v(mark); }

 private:
  void refresh();

  // The picture last seen on the object and the mark it calls for, so a picture that stays (as
  // nearly all do, nearly every frame) is not taken apart again.
  std::string seenPicture_;
  std::string markPicture_;
  // Whether the aid is on, as the settings said at their change count then; a look-up by name
  // every frame for a switch the player touches once, if ever.
  bool aidOn();
  bool aidOn_ = false;
  uint64_t settingsSeen_ = UINT64_MAX;
};

// The cream kind (1 to 6) a picture shows ("art/tub_mint.svg", "art/cream_cup_small_mango.svg",
// "art/card_cream_vanilla.svg", a swirl's stage "art/cream_cone_mint_2.svg"); 0 for any other.
int creamShownBy(std::string_view picture);
// "art/aid_mark_<cream>.svg"; empty for no kind.
std::string colourAidMarkPicture(int cream);

}  // namespace game
