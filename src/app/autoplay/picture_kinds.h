#pragma once

#include <optional>
#include <string_view>

#include "customers/order_kinds.h"

namespace engine {
class GameObject;
}

namespace app::autoplay {

// The four attributes of an order, as a player tells them apart on screen.
enum class Attribute { Cone, Cream, Topping, Chunk };

struct PictureKind {
  Attribute attribute;
  int kind;  // 1 to 6
  friend bool operator==(const PictureKind&, const PictureKind&) = default;
};

// What a picture of the game shows, read back from its file name with the kind names of the
// order kinds: "art/cone_sugar_back.svg" is cone 4, "art/cream_cup_small_mint.svg" cream 4,
// "art/card_chunk_nut.svg" chunk 2, and the station's own looks (tubs of cream, jars of chunks)
// too. Nothing for pictures that show no kind (bubbles, buttons, backgrounds).
std::optional<PictureKind> kindOfPicture(std::string_view path);

// The kind the object shows: its own picture, else the first of its active descendants' that
// shows one (a button draws its kind on a child over its plate).
std::optional<PictureKind> kindShownBy(engine::GameObject& object);

// Every kind the pictures of an order bubble (or order card) show, one per attribute; the
// attributes it does not show stay 0.
game::OrderKinds orderShownBy(engine::GameObject& object);

int& kindOf(game::OrderKinds& order, Attribute attribute);
int kindOf(const game::OrderKinds& order, Attribute attribute);
bool isComplete(const game::OrderKinds& order);

}  // namespace app::autoplay
