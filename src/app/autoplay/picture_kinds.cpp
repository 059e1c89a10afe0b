/*
 * Turns sprite file names into order kinds and searches object trees for the kinds on show.
 * kindOfPicture() cuts a path down to its stem and tries cream, container, chunk and topping in
 * turn. On top of it, kindShownBy() stops at the first match, while orderShownBy() gathers up to
 * one kind per attribute. Kind 0 stands for "none" throughout.
 */
#include "app/autoplay/picture_kinds.h"

#include <array>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace app::autoplay {

namespace {

using Names = std::array<std::string_view, 7>;

// The kind whose name the text is exactly, or 0.
int kindNamed(const Names& names, std::string_view text) {
  // Starts at 1 because index 0 is the "none" result; a match there could not be told from a miss.
  for (int k = 1; k < static_cast<int>(names.size()); ++k)
    if (text == names[static_cast<size_t>(k)]) return k;
  return 0;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// "art/card_cone_waffle.svg" -> "cone_waffle": the folder, the extension and the card prefix
// say nothing about the kind.
std::string_view stemOf(std::string_view path) {
  // The folder goes first, so that a dot in a folder name cannot be taken for the start of the
  // extension.
  if (size_t slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  if (size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  if (startsWith(path, "card_")) path.remove_prefix(5);
  return path;
}

std::optional<PictureKind> kindAfter(std::string_view stem, std::string_view prefix, const Names& names,
                                     Attribute attribute) {
  if (!startsWith(stem, prefix)) return std::nullopt;
  // All that follows the prefix must be a kind name: "cream_cup_small_mint" passes the "cream_"
  // prefix but leaves "cup_small_mint", which is no kind.
  int kind = kindNamed(names, stem.substr(prefix.size()));
  if (kind == 0) return std::nullopt;
  return PictureKind{attribute, kind};
}

std::optional<PictureKind> coneOrCup(std::string_view stem) {
  // The back and the front of a container both show its kind.
  for (std::string_view part : {"_back", "_front"})
    if (endsWith(stem, part)) stem.remove_suffix(part.size());
  std::string_view prefix = startsWith(stem, "cone_") ? "cone_" : startsWith(stem, "cup_") ? "cup_" : "";
  if (prefix.empty()) return std::nullopt;
  // Cones and cups share one name table, so the prefix has to be checked against the kind found.
  // "cone_sugar_back" loses "_back", then "cone_", and "sugar" gives 4.
  int kind = kindNamed(game::kConeNames, stem.substr(prefix.size()));
  // "cone_chocolate" is a cone and "cup_small" a cup; a cup name after "cone_" is no kind.
  if (kind == 0 || game::isCupKind(kind) != (prefix == "cup_")) return std::nullopt;
  return PictureKind{Attribute::Cone, kind};
}

std::optional<PictureKind> cream(std::string_view stem) {
  // The cream as it sits in a cone ("cream_cone_mint") or a cup ("cream_cup_small_mint"), as a
  // card ("cream_mint"), in its tub on the cream machine or as the layer in the mixing bowl.
  for (std::string_view prefix : {"cream_cone_", "cream_", "tub_", "bowl_layer_"})
    if (auto found = kindAfter(stem, prefix, game::kCreamNames, Attribute::Cream)) return found;
  if (startsWith(stem, "cream_cup_")) {
    // 10 is the length of "cream_cup_". From "small_mint" the cut at the first underscore drops
    // the cup's name and leaves "mint", cream 4; the empty prefix lets kindAfter() match it whole.
    std::string_view rest = stem.substr(10);
    if (size_t cut = rest.find('_'); cut != std::string_view::npos)
      return kindAfter(rest.substr(cut + 1), "", game::kCreamNames, Attribute::Cream);
  }
  return std::nullopt;
}

const engine::Sprite* spriteOf(engine::GameObject& object) {
  if (auto* renderer = object.get<engine::SpriteRenderer>()) return &renderer->sprite;
  if (auto* image = object.get<engine::Image>()) return &image->sprite;
  return nullptr;
}

// Visits the object before its children, and the first picture found for an attribute wins; later
// ones do not overwrite it. An inactive object is skipped with its whole subtree.
void collectKinds(engine::GameObject& object, game::OrderKinds& order) {
  if (!object.activeInHierarchy()) return;
  if (const engine::Sprite* sprite = spriteOf(object))
    if (auto found = kindOfPicture(sprite->picture); found && kindOf(order, found->attribute) == 0)
      kindOf(order, found->attribute) = found->kind;
  for (engine::GameObject* child : object.children()) collectKinds(*child, order);
}

}  // namespace

std::optional<PictureKind> kindOfPicture(std::string_view path) {
  std::string_view stem = stemOf(path);
  if (stem.empty()) return std::nullopt;
  if (auto found = cream(stem)) return found;
  if (auto found = coneOrCup(stem)) return found;
  for (std::string_view prefix : {"chunk_", "jar_"})
    if (auto found = kindAfter(stem, prefix, game::kChunkNames, Attribute::Chunk)) return found;
  return kindAfter(stem, "topping_", game::kToppingNames, Attribute::Topping);
}

std::optional<PictureKind> kindShownBy(engine::GameObject& object) {
  if (const engine::Sprite* sprite = spriteOf(object))
    if (auto found = kindOfPicture(sprite->picture)) return found;
  for (engine::GameObject* child : object.children()) {
    // Only children are tested for being active. The object passed in is read even when inactive,
    // unlike in orderShownBy(), which then returns all zeros.
    if (!child->activeSelf()) continue;
    if (auto found = kindShownBy(*child)) return found;
  }
  return std::nullopt;
}

game::OrderKinds orderShownBy(engine::GameObject& object) {
  game::OrderKinds order;
  collectKinds(object, order);
  return order;
}

// Returns a reference into the order, so callers can assign through it; it must not outlive the
// order. Chunk leaves the switch for the final return, so every path returns a field.
int& kindOf(game::OrderKinds& order, Attribute attribute) {
  switch (attribute) {
    case Attribute::Cone:
      return order.cone;
    case Attribute::Cream:
      return order.layer;
    case Attribute::Topping:
      return order.topping;
    case Attribute::Chunk:
      break;
  }
  return order.chunk;
}

// The non-const copy selects the overload above; passing the const order would make this function
// call itself.
int kindOf(const game::OrderKinds& order, Attribute attribute) {
  game::OrderKinds copy = order;
  return kindOf(copy, attribute);
}

bool isComplete(const game::OrderKinds& order) {
  return game::isKind(order.cone) && game::isKind(order.layer) && game::isKind(order.topping) &&
         game::isKind(order.chunk);
}

}  // namespace app::autoplay
