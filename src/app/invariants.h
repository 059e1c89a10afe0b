#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// The rules of the running game that must hold after every frame, whatever the player does:
// - the order lists of the spawner stay aligned (OrderDeliverList never longer than OrderList)
//   and, while the spawner runs, keep no destroyed customer for longer than the frame it was
//   destroyed in;
// - coins never go below 0, and the settings store holds the balance of the last booking;
// - at most one active camera is tagged "MainCamera";
// - no seat holds two customers (a seat is free when it has no child, so a second child means
//   two customers were seated on it).
// Random play checks them after each frame; a breach names what broke.
class InvariantChecker {
 public:
  // One line of the game's log. Each booking of the balance writes "booked balance N", which is
  // what the store must hold from then on.
  void noteLogLine(std::string_view line);

  // The rules broken after this frame, one line of text each; empty while every rule holds.
  // Call once per frame: a destroyed customer is allowed in a list for one check, not two.
  std::vector<std::string> check(engine::Engine& engine);

  std::optional<int> bookedBalance() const { return bookedBalance_; }

 private:
  // A list entry by list, slot and generation of the object it pointed at.
  using DeadEntry = std::tuple<int, uint32_t, uint32_t>;

  void checkOrderLists(engine::Engine& engine, std::vector<std::string>& breaches);
  void checkCoins(engine::Engine& engine, std::vector<std::string>& breaches) const;
  static void checkMainCameras(engine::Engine& engine, std::vector<std::string>& breaches);
  static void checkSeats(engine::Engine& engine, std::vector<std::string>& breaches);

  std::optional<int> bookedBalance_;
  std::set<DeadEntry> deadLastCheck_;
};

}  // namespace app
