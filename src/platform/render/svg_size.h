#pragma once

#include <optional>
#include <span>

#include "platform/core/math.h"

namespace engine {

// The size an SVG declares on its root <svg> element, in pixels: its width and height when both
// are plain numbers (or "px"), else the size of its viewBox. Nothing when it declares neither
// in a form read here (units, percentages), or when the text holds no <svg> element at all.
// Reading the size from the text means a picture is never rasterised at a size its file merely
// claims: an SVG that says it is 60000 px wide costs nothing until it is drawn, and then only
// the drawn size.
std::optional<Vec2> declaredSvgSize(std::span<const unsigned char> bytes);

}  // namespace engine
