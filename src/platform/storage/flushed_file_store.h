#pragma once

#include <functional>
#include <memory>

#include "platform/storage/file_store.h"

namespace engine {

// A file store whose changes are copied somewhere else after they are made: a browser keeps its
// files in memory and copies them to its persistent storage, so every durable write (and every
// rename or new folder) is followed by a call to `changed`. Failed operations changed nothing and
// call nothing. Reads pass straight through.
class FlushedFileStore final : public FileStore {
 public:
  FlushedFileStore(std::unique_ptr<FileStore> files, std::function<void()> changed)
      : files_(std::move(files)), changed_(std::move(changed)) {}

  std::optional<std::string> read(const std::string& path, std::size_t maxBytes,
                                  std::string& error) override {
    return files_->read(path, maxBytes, error);
  }
  bool writeAtomic(const std::string& path, std::string_view bytes, std::string& error) override {
    return after(files_->writeAtomic(path, bytes, error));
  }
  bool exists(const std::string& path) override { return files_->exists(path); }
  bool rename(const std::string& from, const std::string& to, std::string& error) override {
    return after(files_->rename(from, to, error));
  }
  bool makeDirectories(const std::string& path, std::string& error) override {
    return after(files_->makeDirectories(path, error));
  }

 private:
  bool after(bool done) {
    if (done && changed_) changed_();
    return done;
  }

  std::unique_ptr<FileStore> files_;
  std::function<void()> changed_;
};

// Copies that take a while and finish later (a browser's storage answers asynchronously), asked
// for after every change: at most one runs at a time, and any number of requests while one runs
// make exactly one more start once it finishes, so the last change is always copied and a burst
// of changes costs two copies, not one per change.
class FlushQueue {
 public:
  explicit FlushQueue(std::function<void()> startFlush) : start_(std::move(startFlush)) {}

  void request();
  // The running copy has finished (succeeded or failed: a later request tries again).
  void finished();

  bool inFlight() const { return inFlight_; }
  bool pending() const { return pending_; }

 private:
  std::function<void()> start_;
  bool inFlight_ = false;
  bool pending_ = false;
};

}  // namespace engine
