#pragma once

#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/log/warn_once.h"
#include "platform/render/sprite.h"

namespace game {

// The order bubble of a customer (its child 0): shows the order as pictures, moves to the
// stations' view while the order is prepared and comes back to the customer when it is done.
// Every picture list is indexed by kind (0 to 6). The filling station borrows the cone, cup and
// cream lists as its picture library.
class PopUp : public engine::Cloneable<PopUp, engine::Behaviour> {
 public:
  // The bubble created last.
  static engine::ComponentRef<PopUp>& instace(engine::Engine& engine);

  std::vector<engine::Sprite> SelectedCones;
  std::vector<engine::Sprite> SelectedConesFront;
  std::vector<engine::Sprite> ConeCreamLayers;          // cone kinds 1, 4 and 6
  std::vector<engine::Sprite> SmallCupCreamLayers;      // cone kind 2
  std::vector<engine::Sprite> MediumCupCreamLayers;     // cone kind 3
  std::vector<engine::Sprite> LargeCupCreamLayers;      // cone kind 5
  std::vector<engine::Sprite> SelectedTopingsForCones;  // every cone kind takes its topping here
  std::vector<engine::Sprite> SelectedTopingsForCups;   // carried; nothing shows it
  std::vector<engine::Sprite> SelectedChunks;
  engine::ObjectRef Cone;
  engine::ObjectRef ConeFront;
  engine::ObjectRef SelectedCreamLayers;
  bool check = true;  // carried
  engine::ObjectRef toping;
  engine::ObjectRef Chunk;
  engine::Vec3 myInitPos;
  engine::ObjectRef MyParent;  // the customer the bubble belongs to
  // A cup (with its cream) is drawn this much larger than a cone: it is lower, so it has the
  // room, and its cream would otherwise be a sliver on a small screen.
  float cupScale = 1.0f;

  // Where the bubble waits in the stations' view while its order is prepared, on a 3:2 screen
  // or a wider one. A narrower screen brings the view's right edge in (the view keeps its
  // 5.4 height around x 26.1): the bubble moves in with it, keeping its middle this far inside.
  static constexpr engine::Vec3 kStationsPosition{29.3f, 1.05f, 0};
  static constexpr float kStationsViewCentreX = 26.1f;
  static constexpr float kStationsViewHeight = 5.4f;
  static constexpr float kStationsEdgeRoom = 0.85f;
  static engine::Vec3 stationsPosition(float screenAspect);

  void onCreated() override;
  void onFirstFrame() override;

  void Setter(int cone, int creamlayer, int Toping, int chunk);
  void positioningAndNull();
  void resetmyPopUp();
  void DestroyParent();

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  void show(const engine::ObjectRef& target, const std::vector<engine::Sprite>& pictures, int kind,
            std::string_view listName);
  void flipConeFrontForMirroredCustomer();
  const std::vector<engine::Sprite>* creamListFor(int cone) const;
  void stackPictures(int cone);

  engine::WarnOnce<> warn_;
};

}  // namespace game
