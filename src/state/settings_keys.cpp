/*
 * Builds the numbered level and machine keys, and gives the store the allowed ranges to check in
 * one call.
 */
#include "state/settings_keys.h"

#include "platform/storage/settings_store.h"
#include "state/game_ids.h"

namespace game {

std::string levelKey(int level) {
  return "Button" + std::to_string(level);
}

std::string machineKey(int machine) {
  return "Machine" + std::to_string(machine);
}

void checkStoredSettings(engine::SettingsStore& settings) {
  // The settings panel's keys are not listed: their readers in player_choices.cpp handle odd
  // values themselves.
  std::vector<engine::SettingRange> ranges{
      {kBalanceKey, 0, kMaxCoins}, {kConsentKey, 0, kConsentRefused}, {kMutedKey, 0, 1}};
  for (int level = 1; level <= kLevelCount; ++level) ranges.push_back({levelKey(level), 0, 1});
  for (int machine = 1; machine <= kMachineCount; ++machine) ranges.push_back({machineKey(machine), 0, 1});
  settings.requireRanges(ranges);
}

}  // namespace game
