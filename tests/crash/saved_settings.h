#pragma once

#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_data.h"
#include "crash/game_process.h"
#include "platform/storage/settings_format.h"

// What a killed run left behind in its data folder and its log, read the way the game reads it.
namespace crash_test {

inline std::string settingsPath(const std::string& folder) {
  return folder + "/settings.txt";
}

struct SavedSettings {
  bool exists = false;
  engine::DecodedSettings decoded;  // through the engine's own reader

  int value(const std::string& key) const {
    auto found = decoded.values.find(key);
    return found == decoded.values.end() ? 0 : found->second;
  }
  std::string problems() const {
    std::string all;
    for (const auto& p : decoded.problems) all += (all.empty() ? "" : "; ") + p;
    return all;
  }
};

inline SavedSettings readSavedSettings(const std::string& folder) {
  SavedSettings saved;
  saved.exists = std::filesystem::is_regular_file(settingsPath(folder));
  if (saved.exists)
    saved.decoded = engine::decodeSettings(readFile(settingsPath(folder)), app::kSettingsFormat);
  return saved;
}

// The files the store keeps a damaged settings file under; none must appear in a healthy run.
inline std::vector<std::string> keptAsideCopies(const std::string& folder) {
  std::vector<std::string> copies;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("settings.txt.broken-", 0) == 0) copies.push_back(name);
  }
  return copies;
}

// Every balance the game logged as booked ("booked balance N"), in order. The line is written
// after the store has saved the balance, so each one is a promise that it is on disk.
inline std::vector<int> bookedBalances(const std::string& logText) {
  static const std::string kBooking = "booked balance ";
  std::vector<int> balances;
  // A line the kill cut short promises nothing: only whole lines count.
  std::istringstream lines(logText.substr(0, logText.rfind('\n') + 1));
  for (std::string line; std::getline(lines, line);) {
    auto at = line.find(kBooking);
    if (at == std::string::npos) continue;
    std::string_view number = std::string_view(line).substr(at + kBooking.size());
    int value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc() && end == number.data() + number.size()) balances.push_back(value);
  }
  return balances;
}

}  // namespace crash_test
