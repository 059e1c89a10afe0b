// A power cut loses what a kill keeps: data and folder entries still in the page cache. Here the
// real settings store writes through a stand-in file system that remembers what each flush made
// durable, and the power goes at every system call in turn. Whatever the disk holds then is
// copied to a real folder and read by the real store, which must find the last confirmed state
// or the one being written, whole, and never a damaged file or nothing after a confirmed write.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/file_store.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/storage_test_support.h"
#include "platform/storage/system_calls.h"

namespace engine {
namespace {

using namespace storage_test;

// Files and folders as a disk with a cache sees them. File data becomes durable only by fsync of
// the file; a folder's entries (created, renamed, removed) become durable in the order they were
// made, all at once by fsync of the folder, and at a cut any number of the first ones may have
// reached the disk already (the journal commits on its own schedule). Unflushed file data is lost
// at a cut, or written in part.
class PowerCutFileSystem final : public SystemCalls {
 public:
  explicit PowerCutFileSystem(std::uint32_t seed) : random_(seed) { nodes_.push_back(Node{true}); }

  // The power goes instead of making call number `callNumber` (counted from 1); that call and every
  // later one fail with EIO and change nothing.
  void cutAtCall(int callNumber) { cutAt_ = callNumber; }
  bool powerGone() const { return gone_; }
  int callsMade() const { return calls_; }

  // Writes what the disk holds after the cut into `folder`, choosing what the cut kept.
  void writeDiskInto(const std::string& folder) {
    for (Node& node : nodes_) settleAtCut(node);
    writeFolder(0, folder);
  }

  int open(const std::string& path, int flags, mode_t) override {
    if (!powerStillOn()) return -1;
    const std::optional<int> found = lookUp(path);
    if ((flags & O_CREAT) == 0) {
      if (!found) return fail(ENOENT);
      return openDescriptor(*found);
    }
    if (found) return fail(EEXIST);
    const std::optional<Place> place = placeOf(path);
    if (!place) return fail(ENOENT);
    return openDescriptor(addEntry(*place, Node{false}));
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (!powerStillOn()) return -1;
    if (!descriptors_.contains(fd)) return fail(EBADF);
    nodes_[descriptors_[fd]].data.append(static_cast<const char*>(data), size);
    return static_cast<ssize_t>(size);
  }
  int fsync(int fd) override {
    if (!powerStillOn()) return -1;
    if (!descriptors_.contains(fd)) return fail(EBADF);
    Node& node = nodes_[descriptors_[fd]];
    node.durableData = node.data;
    for (const Change& change : node.journal) apply(change, node.durableEntries);
    node.journal.clear();
    return 0;
  }
  int close(int fd) override {
    if (!powerStillOn()) return -1;
    return descriptors_.erase(fd) == 1 ? 0 : fail(EBADF);
  }
  int rename(const std::string& from, const std::string& to) override {
    if (!powerStillOn()) return -1;
    const std::optional<Place> source = placeOf(from);
    const std::optional<Place> target = placeOf(to);
    if (!source || !target || !nodes_[source->folder].entries.contains(source->name)) return fail(ENOENT);
    // The store only ever renames within one folder.
    if (source->folder != target->folder) return fail(EXDEV);
    Node& folder = nodes_[source->folder];
    folder.entries[target->name] = folder.entries[source->name];
    folder.entries.erase(source->name);
    folder.journal.push_back(Change{source->name, target->name, 0});
    return 0;
  }
  int unlink(const std::string& path) override {
    if (!powerStillOn()) return -1;
    const std::optional<Place> place = placeOf(path);
    if (!place || nodes_[place->folder].entries.erase(place->name) == 0) return fail(ENOENT);
    nodes_[place->folder].journal.push_back(Change{place->name, {}, 0});
    return 0;
  }
  int mkdir(const std::string& path, mode_t) override {
    if (!powerStillOn()) return -1;
    if (lookUp(path)) return fail(EEXIST);
    const std::optional<Place> place = placeOf(path);
    if (!place) return fail(ENOENT);
    addEntry(*place, Node{true});
    return 0;
  }
  int stat(const std::string& path, struct stat& info) override {
    if (!powerStillOn()) return -1;
    const std::optional<int> found = lookUp(path);
    if (!found) return fail(ENOENT);
    info = {};
    info.st_mode = nodes_[*found].folder ? S_IFDIR : S_IFREG;
    return 0;
  }
  std::vector<std::string> folderEntries(const std::string& folder) override {
    std::vector<std::string> names;
    if (!powerStillOn()) return names;
    if (const std::optional<int> found = lookUp(folder); found && nodes_[*found].folder)
      for (const auto& entry : nodes_[*found].entries) names.push_back(entry.first);
    return names;
  }
  FileRead readFile(const std::string& path, std::size_t maxBytes, std::string& out) override {
    if (!powerStillOn()) return FileRead{FileReadResult::Failed, "the power is gone"};
    const std::optional<int> found = lookUp(path);
    if (!found) return FileRead{FileReadResult::Missing, "no '" + path + "'"};
    out = nodes_[*found].data.substr(0, maxBytes);
    return FileRead{FileReadResult::Read, {}};
  }

 private:
  // An entry made (from empty: `node` under `to`), renamed (`from` to `to`) or removed (`to` empty).
  struct Change {
    std::string from;
    std::string to;
    int node = 0;
  };
  struct Node {
    bool folder = false;
    std::string data, durableData;
    std::map<std::string, int> entries, durableEntries;
    std::vector<Change> journal;
  };
  struct Place {
    int folder;
    std::string name;
  };

  bool powerStillOn() {
    if (!gone_ && ++calls_ == cutAt_) gone_ = true;
    if (gone_) errno = EIO;
    return !gone_;
  }
  static int fail(int error) {
    errno = error;
    return -1;
  }
  int openDescriptor(int node) {
    descriptors_[nextDescriptor_] = node;
    return nextDescriptor_++;
  }
  int addEntry(const Place& place, Node node) {
    nodes_.push_back(std::move(node));
    const int id = static_cast<int>(nodes_.size()) - 1;
    nodes_[place.folder].entries[place.name] = id;
    nodes_[place.folder].journal.push_back(Change{{}, place.name, id});
    return id;
  }
  static void apply(const Change& change, std::map<std::string, int>& entries) {
    if (change.from.empty()) {
      entries[change.to] = change.node;
      return;
    }
    const auto found = entries.find(change.from);
    if (found == entries.end()) return;
    const int node = found->second;
    entries.erase(found);
    if (!change.to.empty()) entries[change.to] = node;
  }
  // Paths are absolute and use single slashes, as the store makes them.
  std::optional<int> lookUp(const std::string& path) const {
    int node = 0;
    std::size_t start = 1;
    while (start < path.size()) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      const Node& folder = nodes_[node];
      const auto found = folder.entries.find(path.substr(start, end - start));
      if (!folder.folder || found == folder.entries.end()) return std::nullopt;
      node = found->second;
      start = end + 1;
    }
    return node;
  }
  std::optional<Place> placeOf(const std::string& path) const {
    const std::size_t slash = path.find_last_of('/');
    const std::optional<int> folder = lookUp(slash == 0 ? "/" : path.substr(0, slash));
    if (!folder || !nodes_[*folder].folder) return std::nullopt;
    return Place{*folder, path.substr(slash + 1)};
  }
  void settleAtCut(Node& node) {
    std::uniform_int_distribution<std::size_t> committed(0, node.journal.size());
    const std::size_t kept = committed(random_);
    for (std::size_t i = 0; i < kept; ++i) apply(node.journal[i], node.durableEntries);
    node.journal.clear();
    // Unflushed data that only extends what was flushed may have reached the disk in part.
    if (node.data != node.durableData && node.data.starts_with(node.durableData)) {
      std::uniform_int_distribution<std::size_t> written(node.durableData.size(), node.data.size());
      node.durableData = node.data.substr(0, written(random_));
    }
  }
  void writeFolder(int node, const std::string& path) {
    std::filesystem::create_directories(path);
    for (const auto& [name, child] : nodes_[node].durableEntries) {
      if (nodes_[child].folder)
        writeFolder(child, path + "/" + name);
      else
        writeBytes(path + "/" + name, nodes_[child].durableData);
    }
  }

  std::mt19937 random_;
  std::vector<Node> nodes_;  // node 0 is the root folder, always on the disk
  std::map<int, int> descriptors_;
  int nextDescriptor_ = 3;
  int calls_ = 0;
  int cutAt_ = 0;
  bool gone_ = false;
};

constexpr const char* kFolder = "/home/player/.local/share/icecream";
constexpr int kSteps = 6;

// Step k books a purchase (two keys in one batch), then a delivery (one key); each state is what
// the disk may hold after a step.
using State = std::map<std::string, int>;
State stateAfter(int step) {
  State state;
  if (step >= 1) state = {{"coins", 100 * ((step + 1) / 2)}, {"machine", (step + 1) / 2}};
  if (step >= 2) state["coins"] += 7 * (step / 2);
  return state;
}
void takeStep(SettingsStore& store, int step) {
  const State next = stateAfter(step);
  if (step % 2 == 1) {
    auto batch = store.batch();
    store.setInt("coins", next.at("coins"));
    store.setInt("machine", next.at("machine"));
  } else {
    store.setInt("coins", next.at("coins"));
  }
}

std::string describe(const State& state) {
  std::string text = "{";
  for (const auto& [key, value] : state) text += " " + key + "=" + std::to_string(value);
  return text + " }";
}

// Runs the steps until the power goes; returns the last step the store confirmed (0: none).
int writeUntilTheCut(PowerCutFileSystem& disk) {
  RecordedLog quiet;
  PosixFileStore files(disk);
  SettingsStore store(files, quiet.log, kFolder);
  int confirmed = 0;
  for (int step = 1; step <= kSteps && !disk.powerGone(); ++step) {
    takeStep(store, step);
    if (!disk.powerGone() && !store.lastWriteFailed()) confirmed = step;
  }
  return confirmed;
}

TEST(PowerCut, AtAnyCallTheDiskHoldsTheLastConfirmedStateOrTheNextWholeNeverAMixOrNothing) {
  PowerCutFileSystem dryRun(1);
  ASSERT_EQ(writeUntilTheCut(dryRun), kSteps) << "without a cut every step is confirmed";
  const int calls = dryRun.callsMade();

  int roundsChecked = 0;
  for (int cut = 1; cut <= calls + 1; ++cut) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      PowerCutFileSystem disk(seed * 7919 + static_cast<std::uint32_t>(cut));
      disk.cutAtCall(cut);
      const int confirmed = writeUntilTheCut(disk);
      TempFolder after;
      disk.writeDiskInto(after.path());

      RecordedLog log;
      PosixFileStore realFiles;
      SettingsStore reader(realFiles, log.log, after.path() + kFolder);
      const State found = reader.values();
      const bool allowed = found == stateAfter(confirmed) || found == stateAfter(confirmed + 1);
      ASSERT_TRUE(allowed && log.lines.empty())
          << "power cut at call " << cut << " of " << calls << " (seed " << seed << "), after step "
          << confirmed << " was confirmed: the disk holds " << describe(found) << "\n"
          << log.text();
      ++roundsChecked;
    }
  }
  EXPECT_GT(roundsChecked, 8 * kSteps * 4);
}

}  // namespace
}  // namespace engine
