#include "platform/storage/settings_store.h"

#include <utility>

namespace engine {
namespace {

std::string joinPath(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (!path.empty() && !path.ends_with('/')) path.push_back('/');
  return path.append(name);
}

std::string joinProblems(const std::vector<std::string>& problems) {
  std::string text;
  for (const auto& problem : problems) text.append(text.empty() ? "" : "; ").append(problem);
  return text;
}

std::string valuesPhrase(std::size_t count) {
  if (count == 0) return "no saved values";
  if (count == 1) return "the 1 value that could be read";
  return "the " + std::to_string(count) + " values that could be read";
}

// A bad key may hold anything; the log gets a short, printable version of it.
std::string printableKey(std::string_view key) {
  std::string text;
  for (const char c : key.substr(0, 80)) text.push_back(c >= 0x20 && c < 0x7f ? c : '?');
  return key.size() > 80 ? text + "..." : text;
}

}  // namespace

SettingsStore::SettingsStore(FileStore& files, Log& log, std::string folder, std::string formatName)
    : files_(files),
      log_(log),
      folder_(std::move(folder)),
      path_(joinPath(folder_, "settings.txt")),
      formatName_(std::move(formatName)) {
  load();
  // Trying the folder now puts a "cannot save" message at start-up rather than at the first coin.
  prepareFolder();
}

int SettingsStore::getInt(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? 0 : found->second;
}

bool SettingsStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::map<std::string, int> SettingsStore::values() const {
  return {values_.begin(), values_.end()};
}

void SettingsStore::setInt(std::string_view key, int value) {
  ++changes_;
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, value);
  } else {
    found->second = value;
  }
  if (!isStorableSettingsKey(key)) {
    reportUnstorableKey(key);
    return;
  }
  if (openBatches_ > 0) {
    unsavedInBatch_ = true;
    return;
  }
  save();
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(&store) {
  ++store.openBatches_;
}

SettingsStore::Batch::~Batch() {
  commit();
}

void SettingsStore::Batch::commit() {
  if (store_ == nullptr) return;
  store_->closeBatch();
  store_ = nullptr;
}

void SettingsStore::closeBatch() {
  if (--openBatches_ > 0 || !unsavedInBatch_) return;
  unsavedInBatch_ = false;
  save();
}

void SettingsStore::load() {
  // No file yet is the normal first start, not a problem worth a message.
  if (!files_.exists(path_)) return;
  std::string error;
  std::optional<std::string> text = files_.read(path_, kMaxFileBytes + 1, error);
  if (!text) {
    recover("cannot read the settings file '" + path_ + "' (" + error + ")", 0);
    return;
  }
  std::vector<std::string> sizeProblem;
  if (text->size() > kMaxFileBytes) {
    text->resize(kMaxFileBytes);
    sizeProblem.emplace_back("it is larger than 1 MiB, so only its start was read");
  }
  DecodedSettings decoded = decodeSettings(*text, formatName_);
  decoded.problems.insert(decoded.problems.begin(), sizeProblem.begin(), sizeProblem.end());
  values_ = std::move(decoded.values);
  ++changes_;
  if (decoded.problems.empty()) return;
  recover("the settings file '" + path_ + "' is damaged (" + joinProblems(decoded.problems) + ")",
          values_.size());
}

void SettingsStore::requireRanges(const std::vector<SettingRange>& ranges) {
  std::vector<std::string> outOfRange;
  for (const SettingRange& range : ranges) {
    const auto found = values_.find(range.key);
    if (found == values_.end() || (found->second >= range.lowest && found->second <= range.highest)) continue;
    outOfRange.push_back(range.key + "=" + std::to_string(found->second) + " is outside " +
                         std::to_string(range.lowest) + " to " + std::to_string(range.highest));
    values_.erase(found);
    ++changes_;
  }
  if (outOfRange.empty()) return;
  recover("the settings file '" + path_ + "' holds values out of range (" + joinProblems(outOfRange) + ")",
          values_.size());
}

void SettingsStore::recover(const std::string& whatWasWrong, std::size_t valuesRead) {
  std::string keptAs;
  std::string error;
  const bool kept = keepAside(keptAs, error);
  log_.warning(whatWasWrong + "; " +
               (kept ? "kept it as '" + keptAs + "'" : "could not keep it aside (" + error + ")") +
               " and went on with " + valuesPhrase(valuesRead));
  // Writing the readable values back at once keeps them even if nothing changes this run. When the
  // damaged file could not be moved, it stays untouched for inspection until the next change.
  if (kept) save();
}

bool SettingsStore::keepAside(std::string& keptAs, std::string& error) {
  // Never over an earlier copy: each damaged file may tell something different.
  for (int n = 1; n <= kMaxKeptCopies; ++n) {
    keptAs = path_ + ".broken-" + std::to_string(n);
    if (!files_.exists(keptAs)) return files_.rename(path_, keptAs, error);
  }
  error = std::to_string(kMaxKeptCopies) + " damaged copies are kept already";
  return false;
}

bool SettingsStore::prepareFolder() {
  if (folderReady_) return true;
  std::string error;
  folderReady_ = files_.makeDirectories(folder_, error);
  if (!folderReady_) noteSaveFailed(error);
  return folderReady_;
}

void SettingsStore::save() {
  if (!prepareFolder()) return;
  std::string error;
  if (!files_.writeAtomic(path_, encodeSettings(values_, formatName_), error)) {
    folderReady_ = false;  // the folder may have been removed; the next save looks again
    noteSaveFailed(error);
    return;
  }
  if (lastWriteFailed_) log_.info("settings are saved to '" + path_ + "' again");
  lastWriteFailed_ = false;
}

void SettingsStore::noteSaveFailed(const std::string& why) {
  // One message per run of failures: the game may save after every delivery.
  if (!lastWriteFailed_) {
    log_.error("cannot save settings to '" + path_ + "': " + why +
               "; keeping them in memory for this run and trying again on every change");
  }
  lastWriteFailed_ = true;
}

void SettingsStore::reportUnstorableKey(std::string_view key) {
  if (!reportedKeys_.emplace(key).second) return;
  log_.error("settings key '" + printableKey(key) + "' cannot be saved (keys are 1 to " +
             std::to_string(kMaxSettingsKeyLength) +
             " letters, digits, _ - or .); its value is kept for this run only");
}

}  // namespace engine
