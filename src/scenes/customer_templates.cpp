// The customer templates: four looks made of a few parts (head, hair, face, torso, arms) so that
// the animations can move them, each tinted with one of several skin tones when it sits down.
//
// A customer: the order bubble with its countdown, the spot where the stain appears after eating,
// the shadow and the figure, whose right arm ends in the hand that holds the ice cream. The
// behaviours are handed each of these parts; none of them counts children.
#include <string>

#include "customers/customer_controller.h"
#include "customers/customer_handling.h"
#include "customers/ind_timer.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "preparation/ending_of_animation.h"
#include "scenes/customer_parts.h"

namespace game::customer_scene {

namespace {

// Skin tones, from light to deep; the art of the skin parts is white so that a tone tints it.
const std::vector<engine::Material>& skinTones() {
  static const std::vector<engine::Material> tones = {
      {"skin_porcelain", {1.0f, 0.89f, 0.8f, 1}}, {"skin_peach", {1.0f, 0.8f, 0.66f, 1}},
      {"skin_tan", {0.92f, 0.7f, 0.5f, 1}},       {"skin_brown", {0.75f, 0.5f, 0.33f, 1}},
      {"skin_deep", {0.52f, 0.34f, 0.22f, 1}},
  };
  return tones;
}

// Positions in the customer's own units (before its scale), from the bottom of the torso.
constexpr engine::Vec3 kTorso{0, 0.68f, 0};
constexpr engine::Vec3 kHead{0, 1.02f, 0};  // from the torso's centre
constexpr float kShoulderX = 0.7f;
constexpr float kShoulderY = 0.26f;
constexpr engine::Vec3 kArm{0, -0.34f, 0};    // arm centre below the shoulder pivot
constexpr engine::Vec3 kWrist{0, -0.42f, 0};  // the hand, from the arm's centre

engine::GameObject& skinPart(engine::World& world, engine::GameObject* parent, std::string name,
                             const std::string& picture, engine::Vec2 pixels, engine::Vec3 position,
                             int order) {
  engine::GameObject& part = addSprite(world, parent, std::move(name), picture, pixels, position, order);
  auto* renderer = part.get<engine::SpriteRenderer>();
  renderer->skinned = true;
  renderer->material = skinTones().front();
  return part;
}

// An arm hanging from its shoulder pivot: shoulder, arm, wrist, hand. Returns the hand.
engine::GameObject& buildArm(engine::World& world, engine::GameObject& torso, const std::string& look,
                             const char* side, float x) {
  engine::GameObject& shoulder = world.create(std::string("Shoulder") + side, &torso);
  shoulder.setLocalPosition({x, kShoulderY, 0});
  engine::GameObject& arm =
      skinPart(world, &shoulder, std::string("Arm") + side, "art/" + look + "_arm_skin.svg", {70, 170}, kArm,
               kCustomerTorsoOrder + 5);
  if (x < 0) arm.setLocalScale({-1, 1, 1});
  engine::GameObject& wrist = world.create(std::string("Wrist") + side, &arm);
  wrist.setLocalPosition(kWrist);
  engine::GameObject& hand = world.create(std::string("Hand") + side, &wrist);  // holds the ice cream
  addSprite(world, &arm, std::string("Sleeve") + side, "art/" + look + "_arm_sleeve.svg", {70, 170},
            {0, 0, 0}, kCustomerTorsoOrder + 6);
  return hand;
}

// The figure under `customer`; returns the right hand, which holds the ice cream.
engine::GameObject& buildFigure(engine::World& world, engine::GameObject& customer, const std::string& look) {
  engine::GameObject& body = world.create("Body", &customer);
  engine::GameObject& torso = skinPart(world, &body, "Torso", "art/" + look + "_torso_skin.svg", {220, 200},
                                       kTorso, kCustomerTorsoOrder);
  engine::GameObject& rightHand = buildArm(world, torso, look, "R", kShoulderX);
  addSprite(world, &torso, "Clothes", "art/" + look + "_torso_clothes.svg", {220, 200}, {0, 0, 0},
            kCustomerTorsoOrder + 1);
  engine::GameObject& head = skinPart(world, &torso, "Head", "art/" + look + "_head.svg", {180, 190}, kHead,
                                      kCustomerTorsoOrder + 2);
  addSprite(world, &head, "Face", "art/" + look + "_face.svg", {180, 190}, {0, 0, 0},
            kCustomerTorsoOrder + 3);
  engine::GameObject& eating = addSprite(world, &head, "FaceEat", "art/" + look + "_face_eat.svg", {180, 190},
                                         {0, 0, 0}, kCustomerTorsoOrder + 3);
  eating.get<engine::SpriteRenderer>()->color.a = 0;  // the eating animation shows it
  addSprite(world, &head, "Hair", "art/" + look + "_hair.svg", {180, 190}, {0, 0, 0},
            kCustomerTorsoOrder + 4);
  buildArm(world, torso, look, "L", -kShoulderX);
  return rightHand;
}

engine::GameObject& buildCustomer(engine::World& world, const std::string& name, const std::string& look,
                                  const CustomerLinks& links,
                                  const std::shared_ptr<const engine::AnimatorController>& animations) {
  engine::GameObject& customer = world.createTemplate(name);
  customer.setLocalScale({kCustomerScale, kCustomerScale, 1});

  OrderBubble bubble = buildOrderBubble(world, customer, links);
  engine::GameObject& stainPoint = world.create("StainPoint", &customer);
  // On the placemat in front of the customer, on the counter top.
  stainPoint.setLocalPosition({0, (kCounterTopY + 0.02f - kSeatY) / kCustomerScale, 0});
  addSprite(world, &customer, "Shadow", "art/cust_shadow.svg", {240, 50},
            {0, (kCounterTopY + 0.04f - kSeatY) / kCustomerScale, 0}, kCounterTopOrder);
  engine::GameObject& hand = buildFigure(world, customer, look);

  // The tap area: torso and head, above the counter.
  auto& tapArea = customer.add<engine::BoxCollider2D>();
  tapArea.size = {1.6f, 2.3f};
  tapArea.offset = {0, 1.45f};

  auto& animator = customer.add<engine::Animator>();
  animator.controller = animations;

  auto& footsteps = customer.add<engine::AudioSource>();
  footsteps.clip = "sounds/footsteps.wav";
  footsteps.loop = true;

  auto& controller = customer.add<CustomerController>();
  controller.arrayOfCustomerTextures = skinTones();
  controller.desPos = {0, kSeatY, 0};
  controller.HomePoint = links.home;
  controller.rightHand = hand;
  controller.walkingSound = &footsteps;
  controller.arrayOfRotation[2] = {0, 180, 0};  // facing the way home

  auto& handling = customer.add<CustomerHandling>();
  handling.CustomerScene = links.customerScene;
  handling.myPopUp = bubble.bubble;
  handling.countdown = &bubble.countdown;

  // The eating animation's events end the visit: a stain and a towel take the customer's place.
  auto& ending = customer.add<EndingOfAnimation>();
  ending.characters = customer;
  ending.stainSpot = stainPoint;
  ending.Stain = links.stain;
  ending.Towel = links.towel;
  return customer;
}

}  // namespace

std::vector<engine::ObjectRef> buildCustomerTemplates(engine::World& world, const CustomerLinks& links) {
  std::shared_ptr<const engine::AnimatorController> animations = customerAnimations();
  std::vector<engine::ObjectRef> templates;
  for (int look = 1; look <= 4; ++look)
    templates.push_back(buildCustomer(world, "Customer" + std::to_string(look), "cust" + std::to_string(look),
                                      links, animations));
  return templates;
}

}  // namespace game::customer_scene
