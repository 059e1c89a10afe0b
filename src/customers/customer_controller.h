#pragma once

#include <vector>

#include "customers/customer_states.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/log/warn_once.h"
#include "platform/render/sprite.h"

namespace game {

// A customer that walks: in to the front of the table carrying a box that it puts on the desk,
// and later home again with the box, after which it leaves the scene. Also picks a random skin
// on its first frame. The walks start when the state is written (scene events do that).
class CustomerController : public engine::Cloneable<CustomerController, engine::Behaviour> {
 public:
  std::vector<engine::Material> arrayOfCustomerTextures;
  engine::Vec3 desPos;             // world position in front of the table
  engine::ObjectRef DeskPoint;     // where the box is put down
  engine::ObjectRef endDeskPoint;  // carried
  engine::ObjectRef HomePoint;     // end of the walk home
  // Entry 2 is the world rotation for the walk home.
  std::vector<engine::Vec3> arrayOfRotation = std::vector<engine::Vec3>(4);
  engine::ObjectRef rightHand;
  engine::ObjectRef myBucket;  // the box
  engine::Vec3 bucketPositionInHand;
  engine::Vec3 bucketRotationInHand;  // Euler degrees
  engine::ComponentRef<engine::AudioSource> walkingSound;

  static constexpr float kWalkSeconds = 3;
  static constexpr float kHomeDelaySeconds = 0.2f;

  CustomerStates myCurrentState() const { return currentState; }
  // Stores the state, then starts what it stands for; writing a state again repeats it.
  void setMyCurrentState(CustomerStates state);

  void onCreated() override;
  void onFirstFrame() override;

  void SendCharacterToHome();
  void SetRandomTexture();

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  // The state as an animation event passes it: 0 Queue, 1 Serving, 2 beingServed.
  void setMyCurrentStateNumber(int state);
  void GoToTableFront();
  void arriveAtTable();
  void PickUpTheBox();
  void GenerateARandomOrder();
  void playState(const char* state);

  CustomerStates currentState = CustomerStates::Queue;
  engine::ComponentRef<engine::Animator> myAnimator;
  engine::WarnOnce<> warn_;
};

}  // namespace game
