#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/core/math.h"

namespace engine {

// The size an SVG declares on its root <svg> element, in pixels: its width and height when both
// are plain numbers (or "px"), else the size of its viewBox. Nothing when it declares neither
// in a form read here (units, percentages), or when the text holds no <svg> element at all.
// Reading the size from the text means a picture is never rasterised at a size its file merely
// claims: an SVG that says it is 60000 px wide costs nothing until it is drawn, and then only
// the drawn size.
std::optional<Vec2> declaredSvgSize(std::span<const unsigned char> bytes);

// The root element's size and view box as plain numbers, for a picture that can be cut to a part
// of itself: width and height in pixels and a view box of the same proportions (or none), no
// preserveAspectRatio. Nothing for anything else.
struct SvgRoot {
  float width = 0, height = 0;
  float viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
};
std::optional<SvgRoot> plainSvgRoot(std::span<const unsigned char> bytes);

// The same file with its root narrowed to `part` (in the root's pixels, from its top-left): the
// rasteriser then draws only that part, at the scale the whole would have had for the same
// pixels per unit. `root` is what plainSvgRoot read from these bytes.
std::string svgWindow(std::span<const unsigned char> bytes, const SvgRoot& root, Vec2 partMin, Vec2 partSize);

}  // namespace engine
