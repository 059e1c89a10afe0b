// The machine-upgrade panel of TimeManaging: the picture of the best machine owned, the three
// machine buttons and the purchase.
#include "level/machine_shop.h"
#include "level/time_managing.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/coins_management.h"
#include "state/game_manager.h"
#include "state/settings_keys.h"

namespace game {

namespace {
constexpr engine::Color kOwnedTint{1, 1, 1, 0.5f};

std::string machineButtonName(int machine) {
  return "Mac" + std::to_string(machine);
}

void setPressable(engine::GameObject* buttonObject, bool pressable) {
  if (!buttonObject) return;
  if (auto* button = buttonObject->get<engine::Button>()) button->interactable = pressable;
}

// An owned machine's picture is shown half transparent.
void markOwned(engine::GameObject* buttonObject) {
  engine::GameObject* picture =
      buttonObject ? buttonObject->childNamed(TimeManaging::kMachinePicturePart) : nullptr;
  if (!picture) return;
  if (auto* image = picture->get<engine::Image>()) image->color = kOwnedTint;
}
}  // namespace

void TimeManaging::showMachinePicture(int machine) {
  if (machine < 0 || machine >= static_cast<int>(MachineSelections.size())) return;
  engine::GameObject* picture = Machine.get();
  if (!picture) return;
  if (auto* image = picture->get<engine::Image>()) image->sprite = MachineSelections[machine];
  if (auto* sprite = picture->get<engine::SpriteRenderer>()) sprite->sprite = MachineSelections[machine];
}

void TimeManaging::showMachinesAtLevelStart() {
  engine::SettingsStore& settings = engine().settings();
  settings.setInt(machineKey(1), 1);
  if (machineOwned(settings, 1)) showMachinePicture(1);
  // The panel is hidden now, so its buttons cannot be found by name: the fields reach them.
  if (machineOwned(settings, 2)) {
    showMachinePicture(2);
    setPressable(Mac2.get(), false);
    markOwned(Mac2.get());
  }
  if (machineOwned(settings, 3)) {
    showMachinePicture(3);
    setPressable(Mac3.get(), false);
    markOwned(Mac3.get());
  }
}

void TimeManaging::UgradeBtn() {
  LevelUpgrade.setActive(true);
  engine::SettingsStore& settings = engine().settings();
  int coins = GameManager::Instance(engine()).Coins;
  for (int n = 2; n <= kMachineCount; ++n) {
    // Pressable once it can be bought (machine 3 needs machine 2 and its full price), or when
    // owned; never made unpressable here.
    bool affordable = coins >= machinePrice(n) && (n == 2 || machineOwned(settings, 2));
    if (affordable || machineOwned(settings, n)) setPressable(world().find(machineButtonName(n)), true);
  }
}

void TimeManaging::machineSelection(int temp) {
  engine::SettingsStore& settings = engine().settings();
  if (temp == 1) {
    settings.setInt(machineKey(1), 1);
    setPressable(world().find(machineButtonName(1)), true);
    return;
  }
  if (canBuyMachine(settings, temp, GameManager::Instance(engine()).Coins)) buyMachine(temp);
}

void TimeManaging::buyMachine(int machine) {
  GameManager& gm = GameManager::Instance(engine());
  gm.Coins -= machinePrice(machine);
  {
    // The price and the machine are saved in one write: a crash between two writes would keep
    // the coins spent and lose the machine.
    engine::SettingsStore::Batch purchase = engine().settings().batch();
    engine().settings().setInt(kBalanceKey, gm.Coins);
    engine().settings().setInt(machineKey(machine), 1);
  }
  engine::GameObject* con = Con.get();
  if (auto* coins = con ? con->get<CoinsManagement>() : nullptr) {
    coins->announceBooking();
  } else {
    engine().log().warning("no coin balance behaviour on the upgrade panel's Con; the balance label stays");
  }
  engine::GameObject* button = world().find(machineButtonName(machine));
  setPressable(button, true);
  markOwned(button);
  engine().log().info("bought machine " + std::to_string(machine));
}

void TimeManaging::CloseBtn() {
  if (LevelComplete.activeInHierarchy()) {
    LevelUpgrade.setActive(false);
    LevelComplete.setActive(true);
    return;
  }
  for (int n = 1; n <= kMachineCount; ++n)
    if (machineOwned(engine().settings(), n)) showMachinePicture(n);
  LevelUpgrade.setActive(false);
  LevelPause.setActive(true);
}

}  // namespace game
