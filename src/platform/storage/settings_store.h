#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_store.h"
#include "platform/storage/settings_format.h"

namespace engine {

// Whole numbers by key, kept in `<folder>/settings.txt` (format in settings_format.h).
//
// Every setInt (or every batch of them) writes the whole file at once, atomically and durably: the game books
// coins with it and a crash or power cut must never lose one that was booked. Nothing here throws or stops
// the game: a damaged file is reported once, kept aside as settings.txt.broken-<n> and the
// readable values are used; when the folder cannot be written the values live on in memory and
// every later change tries to save again.
// The values a stored key may hold, both ends included.
struct SettingRange {
  std::string key;
  int lowest = 0;
  int highest = 0;
};

class SettingsStore {
 public:
  // `formatName` heads the file (settings_format.h); stored files are found by it, so an app keeps it.
  SettingsStore(FileStore& files, Log& log, std::string folder,
                std::string formatName = std::string(kDefaultSettingsFormat));
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // 0 for a key never set.
  int getInt(std::string_view key) const;
  // Saves at once, even when the value is unchanged. A key outside isStorableSettingsKey is
  // reported and kept in memory for this run only.
  void setInt(std::string_view key, int value);
  bool hasKey(std::string_view key) const;
  // Moves on with every change of the values (a value set, the file read, a value dropped as out
  // of range), so a caller may keep what it read while the count stays.
  uint64_t changeCount() const { return changes_; }

  // Keys that change together (a purchase: the balance and the machine) reach the disk in one
  // atomic write, so a crash between them cannot keep one change and lose the other. While a
  // batch is open, setInt changes the values at once but saves nothing; the last batch to close
  // saves them all in one write. Batches may nest (a caller's batch takes in a callee's).
  class Batch {
   public:
    explicit Batch(SettingsStore& store);
    // Commits when commit() was not called, so no change is ever left unsaved.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void commit();

   private:
    SettingsStore* store_;
  };
  Batch batch() { return Batch(*this); }
  std::map<std::string, int> values() const;

  // Checks the values read from the file against the ranges their keys allow (keys not named are
  // not judged). Values out of range are treated like damage: one message naming them, the file
  // kept aside, every valid value kept and saved; the bad ones read as never set.
  void requireRanges(const std::vector<SettingRange>& ranges);

  // True while saving fails (the folder cannot be created or written); false once a save works.
  bool lastWriteFailed() const { return lastWriteFailed_; }
  const std::string& filePath() const { return path_; }

  // Larger files are read only this far: settings are a few hundred bytes.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  // Damaged copies kept side by side before the next one is no longer kept.
  static constexpr int kMaxKeptCopies = 100;

 private:
  void load();
  void recover(const std::string& whatWasWrong, std::size_t valuesRead);
  bool keepAside(std::string& keptAs, std::string& error);
  bool prepareFolder();
  void save();
  void noteSaveFailed(const std::string& why);
  void reportUnstorableKey(std::string_view key);
  void closeBatch();

  FileStore& files_;
  Log& log_;
  std::string folder_;
  std::string path_;
  std::string formatName_;
  SettingsValues values_;
  std::set<std::string, std::less<>> reportedKeys_;
  bool folderReady_ = false;
  bool lastWriteFailed_ = false;
  int openBatches_ = 0;
  bool unsavedInBatch_ = false;
  uint64_t changes_ = 0;
};

}  // namespace engine
