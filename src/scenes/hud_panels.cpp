/*
 * Builds the pause, win, fail and mixer shop dialogs of the gameplay overlay, all hidden at first.
 * Each builder gets a shade and a card from addDialog, fills the card with widgets whose buttons
 * call methods of the one TimeManaging passed in, and then stores the dialog in that object's
 * fields. The win dialog also has a timed entrance and a star animation, which share one delay so
 * that the stars follow the card. Texts that depend on play start empty and are handed to the
 * component that holds them.
 */
#include <memory>
#include <string>

#include "language/caption.h"
#include "level/level_failed_summary.h"
#include "level/level_stars.h"
#include "level/machine_shop.h"
#include "level/time_managing.h"
#include "level/upgrade_shop_labels.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "presentation/blink_effect.h"
#include "presentation/dialog_entrance.h"
#include "scenes/hud_parts.h"
#include "scenes/menu_parts.h"
#include "state/player_choices.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr float kRound = 96;

// The box stays 560 by 76 whatever the font size, which leaves 30 units on each side of the
// narrowest card here, the 620 wide one for a failed level.
menu::LabelStyle headingStyle(float size = 54) {
  menu::LabelStyle s;
  s.fontSize = size;
  s.size = {560, 76};
  return s;
}

// A dialog: the shade over the game and the cream card on it.
GameObject& addDialog(World& world, GameObject& canvas, const std::string& name, Vec2 cardSize,
                      GameObject*& card) {
  // The shade is named after the dialog, and the win panel looks it up by that name, so the two
  // must change together. The caller gets the dialog as the result, for showing and hiding, and
  // the card through the reference, for placing content.
  GameObject& dialog = world.create(name, &canvas);
  menu::addDimmer(world, dialog, name + "Shade");
  card = &menu::addPanel(world, dialog, name + "Card", "panel", {0, 0}, cardSize);
  dialog.setActive(false);
  return dialog;
}

// The win panel comes in once the last delivery's "+N" has risen into the coin balance.
constexpr float kWinPanelDelay = 1.1f;

// Stars pop in one after another with a little overshoot (none with
// reduced motion), once the card is in (`after` seconds).
std::shared_ptr<engine::AnimatorController> starsPopIn(int count, float after, bool calm) {
  // One state holds a scale track for each star. It doesn't loop, so the stars pop in once and are
  // not sent back to zero.
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimationState pop;
  pop.name = "StarsPopIn";
  pop.loop = false;
  constexpr float kEach = 0.35f, kRise = 0.22f, kSettle = 0.14f;
  const float kFirst = after + 0.25f;
  // The length runs to the moment the last star settles. With three stars that is kFirst + 0.35 *
  // 2 + 0.22 + 0.14, or 1.06 seconds after the first star starts; a shorter length would cut off
  // the last one.
  pop.length = kFirst + kEach * static_cast<float>(count - 1) + kRise + kSettle;
  for (int i = 0; i < count; ++i) {
    engine::AnimationTrack scale;
    // The path is the star's name below the object that carries the animator, so it has to match
    // the "Star1" to "Star3" children made in buildLevelCompletePanel.
    scale.path = "Star" + std::to_string(i + 1);
    scale.property = engine::AnimatedProperty::Scale;
    float start = kFirst + kEach * static_cast<float>(i);
    // The second zero key holds the star hidden until its turn; without it the star would grow
    // slowly from time 0. It then rises to 1.25 in 0.22 seconds and settles at 1 after another
    // 0.14. In the calm case the peak is 1, so the star still grows but doesn't overshoot.
    scale.keys = {{0, 0}, {start, 0}, {start + kRise, calm ? 1.0f : 1.25f}, {start + kRise + kSettle, 1}};
    pop.tracks.push_back(scale);
  }
  controller->states.push_back(pop);
  controller->defaultState = pop.name;
  return controller;
}
}  // namespace

GameObject& buildPausePanel(World& world, GameObject& canvas, TimeManaging& level) {
  GameObject* card = nullptr;
  GameObject& dialog = addDialog(world, canvas, "LevelPause", {640, 470}, card);
  menu::addWords(world, *card, "PauseTitle", "pause.title", {0, 170}, headingStyle());

  GameObject& machine = menu::addImage(world, *card, "Machine", "machine_upgrade_1", {-165, 35}, {170, 170});
  level.Machine = machine;
  menu::LabelStyle caption;
  caption.fontSize = 28;
  caption.size = {240, 40};
  menu::addWords(world, *card, "MachineCaption", "pause.mixer", {-165, -65}, caption);
  menu::addCaptionButton(world, *card, "UpgradeFromPause", "neutral", "pause.shop", {125, 35}, {290, 100},
                         {level, &TimeManaging::UgradeBtn, "UgradeBtn"}, "icon_upgrade");

  // Home and replay use the same two level methods here as on the win panel, so a change to either
  // method affects both places.
  menu::addRoundButton(world, *card, "PauseHome", "neutral", "icon_home", {-225, -150}, kRound,
                       {level, &TimeManaging::HomeBtn, "HomeBtn"});
  menu::addRoundButton(world, *card, "PauseReplay", "neutral", "icon_replay", {-105, -150}, kRound,
                       {level, &TimeManaging::ReplayBtn, "ReplayBtn"});
  menu::addCaptionButton(world, *card, "ContinueButton", "go", "pause.continue", {125, -150}, {290, 104},
                         {level, &TimeManaging::Continue, "Continue"}, "icon_play");
  level.LevelPause = dialog;
  return *card;
}

void buildLevelCompletePanel(World& world, GameObject& canvas, TimeManaging& level) {
  GameObject* card = nullptr;
  GameObject& dialog = addDialog(world, canvas, "LevelComplete", {660, 500}, card);
  menu::addWords(world, *card, "CompleteTitle", "complete.title", {0, 185}, headingStyle());

  // The stars sit under a node of their own because the rating, the animator and its name paths
  // all work from it.
  GameObject& stars = world.create("Stars", card);
  stars.setLocalPosition({0, 70, 0});
  auto& rating = stars.add<LevelStars>();
  rating.level = &level;
  rating.full = menu::sprite("star_full");
  rating.empty = menu::sprite("star_empty");
  const Vec2 places[] = {{-150, -12}, {0, 12}, {150, -12}};
  const float sizes[] = {130, 160, 130};
  // Pushed from left to right, so index 0 in the rating is "Star1", which is also the first to pop
  // in.
  for (int i = 0; i < 3; ++i) {
    GameObject& star = menu::addImage(world, stars, "Star" + std::to_string(i + 1), "star_empty", places[i],
                                      {sizes[i], sizes[i]});
    star.setLocalScale({0, 0, 1});  // popped in by the animation
    rating.stars.push_back(star.get<engine::Image>());
  }
  // The sparkles share a name that no animation track uses, so the star animation leaves their
  // scale alone.
  for (Vec2 at : {Vec2{-240, 60}, Vec2{235, 70}, Vec2{-70, 95}, Vec2{80, -70}}) {
    GameObject& sparkle = menu::addImage(world, stars, "StarSparkle", "sparkle", at, {40, 40});
    sparkle.add<BlinkEffect>();
  }
  auto& pop = stars.add<engine::Animator>();
  // The setting is read once, while the scene is built, and goes to both the stars and the
  // entrance. Without an engine there are no settings to ask, and the full motion is used.
  const bool calm = world.hasEngine() && reducedMotionOn(world.engine().settings());
  // The card waits kWinPanelDelay and then takes kPopSeconds to arrive; starsPopIn adds 0.25
  // seconds before the first star. This sum has to follow the entrance's own delay set below, or
  // the stars would pop in before the card is there.
  pop.controller = starsPopIn(3, kWinPanelDelay + DialogEntrance::kPopSeconds, calm);
  pop.setEnabled(false);  // the win switches it on
  level.Stars = stars;

  menu::LabelStyle earned;
  earned.fontSize = 40;
  earned.size = {400, 56};
  earned.color = {0.85f, 0.55f, 0.1f, 1};
  earned.outline = 0;
  GameObject& earnedLabel = menu::addLabel(world, *card, "EarnedCoins", "", {30, -55}, earned);
  menu::addImage(world, *card, "EarnedCoin", "coin", {-110, -55}, {52, 52});
  rating.earned = earnedLabel.get<engine::Text>();

  menu::addRoundButton(world, *card, "CompleteHome", "neutral", "icon_home", {-245, -165}, kRound,
                       {level, &TimeManaging::HomeBtn, "HomeBtn"});
  menu::addRoundButton(world, *card, "CompleteReplay", "neutral", "icon_replay", {-130, -165}, kRound,
                       {level, &TimeManaging::ReplayBtn, "ReplayBtn"});
  menu::addRoundButton(world, *card, "UpgradeFromComplete", "neutral", "icon_upgrade", {-15, -165}, kRound,
                       {level, &TimeManaging::UgradeBtn, "UgradeBtn"});
  menu::addCaptionButton(world, *card, "NextButton", "go", "complete.next", {175, -165}, {250, 104},
                         {level, &TimeManaging::NextButton, "NextButton"}, "icon_next");
  // Last, once the card holds everything: parts made under a card of scale 0 would keep it.
  auto& entrance = dialog.add<DialogEntrance>();
  GameObject& shade = *dialog.childNamed("LevelCompleteShade");
  entrance.shade = shade;
  entrance.card = *card;
  // Taken from the shade as the dimmer made it, and before show(0) below, so the entrance knows
  // the full strength to aim for.
  entrance.shadeAlpha = shade.get<engine::Image>()->color.a;
  entrance.delaySeconds = kWinPanelDelay;
  entrance.calm = calm;
  entrance.show(0);  // hidden until it comes in
  level.LevelComplete = dialog;
}

void buildLevelFailedPanel(World& world, GameObject& canvas, TimeManaging& level) {
  GameObject* card = nullptr;
  GameObject& dialog = addDialog(world, canvas, "LevelFailed", {620, 430}, card);
  menu::addWords(world, *card, "FailedTitle", "failed.title", {0, 150}, headingStyle());
  menu::addImage(world, *card, "FailedClock", "icon_clock", {0, 60}, {88, 88});
  menu::LabelStyle body;
  body.fontSize = 32;
  body.size = {520, 50};
  GameObject& summary = menu::addLabel(world, *card, "FailedSummary", "", {0, -25}, body);
  // The label is made empty, and the summary component gets its text object to fill in.
  summary.add<LevelFailedSummary>().label = summary.get<engine::Text>();
  menu::addRoundButton(world, *card, "FailedHome", "neutral", "icon_home", {-170, -130}, kRound,
                       {level, &TimeManaging::HomeBtn, "HomeBtn"});
  menu::addCaptionButton(world, *card, "TryAgainButton", "go", "failed.retry", {80, -130}, {300, 104},
                         {level, &TimeManaging::ReplayBtn, "ReplayBtn"}, "icon_replay");
  level.LevelFailed = dialog;
}

void buildUpgradePanel(World& world, GameObject& canvas, TimeManaging& level) {
  GameObject* card = nullptr;
  GameObject& dialog = addDialog(world, canvas, "LevelUpgrade", {860, 560}, card);
  menu::addWords(world, *card, "ShopTitle", "shop.title", {0, 215}, headingStyle());
  // At 88 across, the button reaches x 424 and y 274, just inside the card's top right corner at
  // 430 and 280.
  menu::addRoundButton(world, *card, "ShopClose", "stop", "icon_close", {380, 230}, 88,
                       {level, &TimeManaging::CloseBtn, "CloseBtn"});

  auto& labels = dialog.add<UpgradeShopLabels>();
  menu::LabelStyle balance;
  balance.fontSize = 32;
  balance.size = {360, 46};
  balance.align = engine::TextAlign::Left;
  // Positions are centres, so the left edge of the 360 wide box is its centre less 180, which puts
  // the left-aligned text at -85. The coin's right edge is at -92, so the figure starts 7 units
  // after it however many digits it has.
  GameObject& balanceLabel = menu::addLabel(world, *card, "ShopBalance", "", {-85 + 180, 155}, balance);
  menu::addImage(world, *card, "ShopBalanceCoin", "coin", {-115, 155}, {46, 46});
  labels.balance = balanceLabel.get<engine::Text>();
  // One slot more than there are machines, so a tag is found by its machine number; slot 0 stays
  // empty.
  labels.priceTags.resize(kMachineCount + 1);

  // Indexed by machine number, with slot 0 as filler. The figures feed only the speed captions
  // below. Raising kMachineCount above 3 needs another entry here, and another picture in
  // MachineSelections.
  const int mixingSeconds[] = {0, 5, 4, 3};
  menu::LabelStyle nameStyle;
  nameStyle.fontSize = 34;
  nameStyle.size = {230, 46};
  menu::LabelStyle speedStyle;
  speedStyle.fontSize = 28;
  speedStyle.size = {230, 40};
  speedStyle.color = {0.48f, 0.29f, 0.15f, 1};
  menu::LabelStyle priceStyle;
  priceStyle.fontSize = 34;
  priceStyle.size = {150, 46};
  priceStyle.color = menu::kWhite;
  priceStyle.outline = 3;
  for (int n = 1; n <= kMachineCount; ++n) {
    // The centres fall at x -265, 0 and 265 for machines 1 to 3. With tiles 240 wide that leaves
    // gaps of 25 and keeps the outer edges at 385, inside the card's 430.
    Vec2 at{-265.0f + 265.0f * static_cast<float>(n - 1), -45};
    GameObject& machine =
        menu::addPanel(world, *card, "Mac" + std::to_string(n), "panel_small", at, {240, 320});
    // All tiles call the same method, and the bound number tells it which machine was pressed.
    machine.add<engine::Button>().bind(level, &TimeManaging::machineSelection, n, "machineSelection");
    // Machines 2 and 3 can be pressed once the panel finds them affordable (or owned).
    machine.get<engine::Button>()->interactable = n == 1;
    // The picture takes its name from the constant in TimeManaging, not from a literal, so both
    // sides keep using the same one.
    menu::addImage(world, machine, std::string(TimeManaging::kMachinePicturePart),
                   "machine_upgrade_" + std::to_string(n), {0, 50}, {170, 170});
    menu::addWords(world, machine, "MacName", "shop.machine" + std::to_string(n), {0, -52}, nameStyle);
    GameObject& speed = menu::addWords(world, machine, "MacSpeed", "shop.speed", {0, -86}, speedStyle);
    // The number goes in as an argument of the caption, apart from its wording, so the translated
    // phrase can place it; machine 2 passes "4".
    speed.get<Caption>()->arguments = {std::to_string(mixingSeconds[n])};
    GameObject& price = menu::addImage(world, machine, "MacPrice", "button_neutral", {0, -132}, {190, 56});
    menu::addImage(world, price, "MacPriceCoin", "coin", {-62, 2}, {38, 38});
    GameObject& tag = menu::addLabel(world, price, "MacPriceTag", "", {18, 2}, priceStyle);
    labels.priceTags[n] = tag.get<engine::Text>();
    // Only machines 2 and 3 are linked to the level, as machine 1 can be pressed from the start.
    if (n == 2) level.Mac2 = machine;
    if (n == 3) level.Mac3 = machine;
  }
  // The position in the list is the machine number. Slot 0 repeats the first machine's picture, so
  // an index of 0 still gives a valid one.
  level.MachineSelections = {menu::sprite("machine_upgrade_1"), menu::sprite("machine_upgrade_1"),
                             menu::sprite("machine_upgrade_2"), menu::sprite("machine_upgrade_3")};
  level.LevelUpgrade = dialog;
}

}  // namespace game
