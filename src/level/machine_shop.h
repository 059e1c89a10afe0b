#pragma once

#include <string>

#include "state/game_ids.h"

namespace engine {
class SettingsStore;
}

namespace game {

// The three mixing machines: machine 1 comes with the stall, 2 and 3 are bought with coins,
// and 3 only once 2 is owned. Ownership lives in the settings store ("Machine2" = 1).
inline constexpr int kMachine2Price = 600;
inline constexpr int kMachine3Price = 1000;

// 0 for machine 1 and for numbers that are no machine.
int machinePrice(int machine);
bool machineOwned(const engine::SettingsStore& settings, int machine);
// The best machine owned, 1 when nothing better was bought.
int bestMachineOwned(const engine::SettingsStore& settings);
// Whether `coins` buy the machine now: not owned yet, affordable, and its predecessor owned.
bool canBuyMachine(const engine::SettingsStore& settings, int machine, int coins);

}  // namespace game
