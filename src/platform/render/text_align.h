#pragma once

namespace engine {

// How the lines of a label sit in its box.
enum class TextAlign { Left, Center, Right };

}  // namespace engine
