// The customers' animations, keyframed on their parts: a bobbing walk, breathing while they
// wait, eating the ice cream bite by bite, and a happy bounce before they leave their table.
#include <string>

#include "platform/anim/animator.h"
#include "scenes/customer_parts.h"

namespace game::customer_scene {

namespace {

using engine::AnimatedProperty;

const std::string kBody = "Body";
const std::string kTorso = "Body/Torso";
const std::string kHead = "Body/Torso/Head";
const std::string kFace = "Body/Torso/Head/Face";
const std::string kFaceEat = "Body/Torso/Head/FaceEat";
const std::string kShoulderR = "Body/Torso/ShoulderR";
const std::string kShoulderL = "Body/Torso/ShoulderL";
const std::string kHandR = "Body/Torso/ShoulderR/ArmR/WristR/HandR";

// Rest values of the parts, so that every state starts and ends in the pose of the template.
constexpr float kHeadY = 1.02f;
// The holding arm raised to the mouth (the shoulder turns clockwise).
constexpr float kArmAtMouth = -128;
constexpr float kArmLowered = -96;
constexpr float kLeanToMouth = 20;

// The arm's way through the four bites; `sign` -1 gives the turn that undoes it.
std::vector<engine::Keyframe> armKeys(float lean, float sign = 1) {
  const std::vector<engine::Keyframe> arm = {{0, 0},
                                             {0.4f, kArmAtMouth},
                                             {0.8f, kArmAtMouth},
                                             {1.05f, kArmLowered},
                                             {1.3f, kArmAtMouth},
                                             {1.55f, kArmLowered},
                                             {1.8f, kArmAtMouth},
                                             {2.05f, kArmLowered},
                                             {2.3f, kArmAtMouth},
                                             {2.7f, kArmAtMouth},
                                             {3.1f, 0},
                                             {3.4f, 0}};
  std::vector<engine::Keyframe> keys;
  for (const engine::Keyframe& k : arm) keys.push_back({k.time, sign * k.value + (k.value != 0 ? lean : 0)});
  return keys;
}

engine::AnimationTrack track(std::string path, AnimatedProperty property, std::vector<engine::Keyframe> keys,
                             bool stepped = false) {
  engine::AnimationTrack t;
  t.path = std::move(path);
  t.property = property;
  t.keys = std::move(keys);
  t.stepped = stepped;
  return t;
}

engine::AnimationState walking() {
  engine::AnimationState s;
  s.name = "WalkingWithClothes";
  s.length = 0.5f;
  s.tracks = {
      track(kBody, AnimatedProperty::PositionY,
            {{0, 0}, {0.125f, 0.09f}, {0.25f, 0}, {0.375f, 0.09f}, {0.5f, 0}}),
      track(kBody, AnimatedProperty::RotationZ, {{0, -3}, {0.25f, 3}, {0.5f, -3}}),
      track(kShoulderR, AnimatedProperty::RotationZ, {{0, 14}, {0.25f, -14}, {0.5f, 14}}),
      track(kShoulderL, AnimatedProperty::RotationZ, {{0, -14}, {0.25f, 14}, {0.5f, -14}}),
  };
  return s;
}

// A customer pops up on the stool rather than appearing out of nowhere. (The bubble is left
// alone: it may be taken away to the stations at any moment, at whatever scale it had.)
engine::AnimationState arrive() {
  engine::AnimationState s;
  s.name = "Arrive";
  s.length = 0.6f;
  s.loop = false;
  s.next = "Idle";
  s.tracks = {
      track(kBody, AnimatedProperty::ScaleY,
            {{0, 0.3f}, {0.22f, 1.1f}, {0.36f, 0.95f}, {0.45f, 1}, {0.6f, 1}}),
      track(kBody, AnimatedProperty::ScaleX,
            {{0, 0.6f}, {0.22f, 0.94f}, {0.36f, 1.04f}, {0.45f, 1}, {0.6f, 1}}),
  };
  return s;
}

engine::AnimationState idle() {
  engine::AnimationState s;
  s.name = "Idle";
  s.length = 2.4f;
  s.tracks = {
      track(kTorso, AnimatedProperty::ScaleY, {{0, 1}, {1.2f, 1.025f}, {2.4f, 1}}),
      track(kHead, AnimatedProperty::PositionY, {{0, kHeadY}, {1.2f, kHeadY + 0.035f}, {2.4f, kHeadY}}),
      track(kHead, AnimatedProperty::RotationZ, {{0, 0}, {0.6f, 2}, {1.8f, -2}, {2.4f, 0}}),
      track(kShoulderR, AnimatedProperty::RotationZ, {{0, 0}, {1.2f, 3}, {2.4f, 0}}),
      track(kShoulderL, AnimatedProperty::RotationZ, {{0, 0}, {1.2f, -3}, {2.4f, 0}}),
  };
  return s;
}

// Four bites: the arm brings the ice cream to the mouth, the ice cream gets smaller with each
// bite while the face chews, and the empty hand goes down at the end.
engine::AnimationState eating() {
  engine::AnimationState s;
  s.name = "eatinganim";
  s.length = 3.4f;
  s.loop = false;
  s.tracks = {
      track(kShoulderR, AnimatedProperty::RotationZ, armKeys(0)),
      // The hand turns against the arm, so the ice cream stays upright, leaning to the mouth.
      track(kHandR, AnimatedProperty::RotationZ, armKeys(kLeanToMouth, -1)),
      track(kHandR, AnimatedProperty::Scale,
            {{0, 1},
             {0.7f, 1},
             {0.8f, 0.8f},
             {1.3f, 0.8f},
             {1.4f, 0.6f},
             {1.8f, 0.6f},
             {1.9f, 0.4f},
             {2.3f, 0.4f},
             {2.45f, 0.15f},
             {2.7f, 0.15f},
             {2.8f, 0},
             {3.4f, 0}}),
      track(kFace, AnimatedProperty::TintA, {{0, 1}, {0.45f, 1}, {0.5f, 0}, {2.95f, 0}, {3.0f, 1}}, true),
      track(kFaceEat, AnimatedProperty::TintA, {{0, 0}, {0.45f, 0}, {0.5f, 1}, {2.95f, 1}, {3.0f, 0}}, true),
      track(kHead, AnimatedProperty::RotationZ,
            {{0, 0},
             {0.9f, 0},
             {1.0f, 4},
             {1.1f, -4},
             {1.5f, 4},
             {1.6f, -4},
             {2.0f, 4},
             {2.1f, -4},
             {2.6f, 3},
             {2.8f, 0},
             {3.4f, 0}}),
      track(kHead, AnimatedProperty::PositionY, {{0, kHeadY}, {3.4f, kHeadY}}),
      track(kTorso, AnimatedProperty::ScaleY, {{0, 1}, {3.4f, 1}}),
  };
  s.events = {{3.4f, "nextanimation", std::nullopt}};
  s.next = "";
  return s;
}

// Satisfied: a little bounce and a wave, then the customer makes room for the next one.
engine::AnimationState afterEating() {
  engine::AnimationState s;
  s.name = "NextAnim";
  s.length = 1.3f;
  s.loop = false;
  s.tracks = {
      track(kBody, AnimatedProperty::PositionY,
            {{0, 0}, {0.2f, 0.14f}, {0.4f, 0}, {0.6f, 0.1f}, {0.8f, 0}, {1.3f, 0}}),
      track(kShoulderL, AnimatedProperty::RotationZ,
            {{0, 0}, {0.25f, -150}, {0.5f, -125}, {0.75f, -150}, {1.0f, -125}, {1.3f, -140}}),
      track(kHead, AnimatedProperty::RotationZ, {{0, 0}, {0.3f, 6}, {0.7f, -6}, {1.3f, 0}}),
  };
  s.events = {{1.3f, "DestroyRelevantCharacter", std::nullopt}};
  return s;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> customerAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states = {arrive(), walking(), idle(), eating(), afterEating()};
  controller->defaultState = "Arrive";
  return controller;
}

}  // namespace game::customer_scene
