#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// The four attributes of an order, each a kind 1 to 6 (0 before one is drawn).
struct OrderKinds {
  int cone = 0;
  int layer = 0;
  int topping = 0;
  int chunk = 0;
  friend bool operator==(const OrderKinds&, const OrderKinds&) = default;
};

// What each kind looks like, shared by the order bubble and both stations so that a picture in
// the bubble is the very picture of the button that makes it. Index 0 is no kind (empty name).
//
// Cone kinds 1, 4 and 6 are cones, 2, 3 and 5 the small, medium and large cup.
inline constexpr std::array<std::string_view, 7> kConeNames = {"",      "waffle", "small",    "medium",
                                                               "sugar", "large",  "chocolate"};
inline constexpr std::array<std::string_view, 7> kCreamNames = {
    "", "vanilla", "strawberry", "chocolate", "mint", "blueberry", "mango"};
inline constexpr std::array<std::string_view, 7> kToppingNames = {
    "", "cherry", "sprinkles", "chocolate", "strawberry", "mint_leaf", "wafer"};
inline constexpr std::array<std::string_view, 7> kChunkNames = {"",        "choc_chip",   "nut",  "cookie",
                                                                "caramel", "marshmallow", "gummy"};

inline bool isCupKind(int cone) {
  return cone == 2 || cone == 3 || cone == 5;
}
inline bool isKind(int kind) {
  return kind >= 1 && kind <= 6;
}

namespace order_art {

// Picture paths under assets/ ("" for kind 0 or out of range: nothing is drawn).
inline std::string part(std::string_view prefix, std::string_view name, std::string_view suffix) {
  if (name.empty()) return {};
  return "art/" + std::string(prefix) + std::string(name) + std::string(suffix) + ".svg";
}
inline std::string_view coneName(int cone) {
  return isKind(cone) ? kConeNames[cone] : "";
}
// The back and the front of a cone or cup, which hold the cream between them.
inline std::string coneBack(int cone) {
  return part(isCupKind(cone) ? "cup_" : "cone_", coneName(cone), "_back");
}
inline std::string coneFront(int cone) {
  return part(isCupKind(cone) ? "cup_" : "cone_", coneName(cone), "_front");
}
// The cream as it sits in that cone or cup.
inline std::string cream(int cone, int layer) {
  if (!isKind(cone) || !isKind(layer)) return {};
  std::string holder = isCupKind(cone) ? "cup_" + std::string(kConeNames[cone]) + "_" : "cone_";
  return part("cream_" + holder, kCreamNames[layer], "");
}
// The soft-serve swirl is laid in coils: stage k of kCreamStages shows the first k, the last is the
// finished picture itself (with its tip). Stages before it sit beside it, named "..._k".
inline constexpr int kCreamStages = 3;
inline std::string creamStage(const std::string& finished, int stage) {
  constexpr std::string_view kSvg = ".svg";
  if (stage >= kCreamStages || finished.size() < kSvg.size() || !finished.ends_with(kSvg)) return finished;
  return finished.substr(0, finished.size() - kSvg.size()) + "_" + std::to_string(stage) + std::string(kSvg);
}
inline std::string topping(int kind) {
  return part("topping_", isKind(kind) ? kToppingNames[kind] : "", "");
}
inline std::string chunk(int kind) {
  return part("chunk_", isKind(kind) ? kChunkNames[kind] : "", "");
}
// Card pictures for buttons and order cards.
inline std::string coneCard(int cone) {
  return part(isCupKind(cone) ? "card_cup_" : "card_cone_", coneName(cone), "");
}
inline std::string creamCard(int layer) {
  return part("card_cream_", isKind(layer) ? kCreamNames[layer] : "", "");
}
inline std::string toppingCard(int kind) {
  return part("card_topping_", isKind(kind) ? kToppingNames[kind] : "", "");
}
inline std::string chunkCard(int kind) {
  return part("card_chunk_", isKind(kind) ? kChunkNames[kind] : "", "");
}

}  // namespace order_art

}  // namespace game
