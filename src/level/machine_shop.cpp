/*
 * Answers price and ownership questions from the settings store; nothing here takes coins or
 * records a purchase.
 */
#include "level/machine_shop.h"

#include "platform/storage/settings_store.h"
#include "state/settings_keys.h"

namespace game {

int machinePrice(int machine) {
  switch (machine) {
    case 2:
      return kMachine2Price;
    case 3:
      return kMachine3Price;
    default:
      return 0;
  }
}

bool machineOwned(const engine::SettingsStore& settings, int machine) {
  return settings.getInt(machineKey(machine)) == 1;
}

int bestMachineOwned(const engine::SettingsStore& settings) {
  // Counts down so that the highest owned machine wins.
  for (int n = kMachineCount; n > 1; --n)
    if (machineOwned(settings, n)) return n;
  return 1;
}

bool canBuyMachine(const engine::SettingsStore& settings, int machine, int coins) {
  // Other numbers must stop here: machinePrice() gives 0 for them, which even an empty purse would
  // cover.
  if (machine != 2 && machine != 3) return false;
  if (machineOwned(settings, machine) || coins < machinePrice(machine)) return false;
  return machine == 2 || machineOwned(settings, 2);
}

}  // namespace game
