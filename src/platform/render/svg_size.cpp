/*
 * Scans the text of an SVG for its root start tag, reads the size and view box from it, and can
 * rewrite that tag so that a rasteriser draws one window of the picture. The readers share a path:
 * rootTag finds the tag, findAttribute cuts a value out of it, and pixels or viewBox turn the
 * value into checked numbers, with nullopt passed up when a step fails. plainSvgRoot comes before
 * svgWindow, which divides by the root's width and counts on its equal proportions.
 */
#include "platform/render/svg_size.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace engine {

namespace {

// The text of the root element's start tag, from "<svg" to its closing '>'. A "<svg" inside a
// comment is not the root: the rasteriser skips it too, and the two must agree on the size.
std::optional<std::string_view> rootTag(std::string_view text) {
  size_t at = 0;
  while ((at = text.find("<svg", at)) != std::string_view::npos) {
    // The nearest comment opened before the match decides. If it closes after the match, the
    // search resumes past its end; if it never closes, the rest of the text is comment and there
    // is no root.
    size_t comment = text.rfind("<!--", at);
    if (comment != std::string_view::npos) {
      size_t closed = text.find("-->", comment + 4);
      if (closed == std::string_view::npos) return std::nullopt;
      if (closed + 3 > at) {
        at = closed + 3;
        continue;
      }
    }
    size_t after = at + 4;
    // "<svgfoo" is another element; the tag name must end here.
    if (after < text.size() && (std::isspace(static_cast<unsigned char>(text[after])) || text[after] == '>'))
      break;
    at = after;
  }
  if (at == std::string_view::npos) return std::nullopt;
  size_t end = text.find('>', at);
  if (end == std::string_view::npos) return std::nullopt;
  // The '>' stays out of the view, so a self-closing root ends in '/', which svgWindow looks for.
  return text.substr(at, end - at);
}

// Where an attribute of the tag lies: from its name to its closing quote, and its value (quoted
// with ' or ").
struct AttributeAt {
  size_t begin = 0, end = 0;
  std::string_view value;
};

std::optional<AttributeAt> findAttribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // White space must come before the name and '=' after it, so "width" is not taken from
    // "stroke-width".
    bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t eq = at + name.size();
    while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
    if (startsWord && eq < tag.size() && tag[eq] == '=') {
      size_t open = eq + 1;
      while (open < tag.size() && std::isspace(static_cast<unsigned char>(tag[open]))) ++open;
      if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return std::nullopt;
      size_t close = tag.find(tag[open], open + 1);
      if (close == std::string_view::npos) return std::nullopt;
      return AttributeAt{at, close + 1, tag.substr(open + 1, close - open - 1)};
    }
    at += name.size();
  }
  return std::nullopt;
}

std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  if (auto found = findAttribute(tag, name)) return found->value;
  return std::nullopt;
}

// A positive length in pixels: a plain number, optionally followed by "px".
std::optional<float> pixels(std::string_view value) {
  // strtof needs a terminated string, which a view into the tag is not.
  std::string text(value);
  const char* begin = text.c_str();
  char* end = nullptr;
  float v = std::strtof(begin, &end);
  if (end == begin) return std::nullopt;
  std::string_view rest(end);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
  // "60", "60px" and "60 " pass; "60%" and "60mm" do not.
  if (!rest.empty() && rest != "px") return std::nullopt;
  // Written as a negated test so that NaN is refused along with zero and negatives.
  if (!(v > 0) || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::array<float, 4>> viewBox(std::string_view value) {
  std::string text(value);
  // strtof skips spaces but not commas, so "0,0,24,24" is read like "0 0 24 24".
  for (char& c : text)
    if (c == ',') c = ' ';
  const char* p = text.c_str();
  std::array<float, 4> numbers{};
  for (float& n : numbers) {
    char* end = nullptr;
    n = std::strtof(p, &end);
    if (end == p || !std::isfinite(n)) return std::nullopt;
    p = end;
  }
  // The origin may be negative, but the sides are divisors later and must be positive.
  if (!(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
  return numbers;
}

std::optional<Vec2> viewBoxSize(std::string_view value) {
  auto box = viewBox(value);
  if (!box) return std::nullopt;
  return Vec2{(*box)[2], (*box)[3]};
}

// Enough digits that a float read back is the float written.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

}  // namespace

// The view box counts only when width and height are both absent: a width of "100%" beside a good
// view box still gives nothing. A 60.2 by 40 root is reported as 61 by 40.
std::optional<Vec2> declaredSvgSize(std::span<const unsigned char> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto tag = rootTag(text);
  if (!tag) return std::nullopt;
  auto width = attribute(*tag, "width");
  auto height = attribute(*tag, "height");
  std::optional<float> w = width ? pixels(*width) : std::nullopt;
  std::optional<float> h = height ? pixels(*height) : std::nullopt;
  // As SDL_image sizes its surfaces: whole pixels, rounded up.
  if (w && h) return Vec2{std::ceil(*w), std::ceil(*h)};
  if (width || height) return std::nullopt;  // a size in units not read here
  auto box = attribute(*tag, "viewBox");
  if (!box) return std::nullopt;
  auto size = viewBoxSize(*box);
  if (!size) return std::nullopt;
  return Vec2{std::ceil(size->x), std::ceil(size->y)};
}

std::optional<SvgRoot> plainSvgRoot(std::span<const unsigned char> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto tag = rootTag(text);
  if (!tag || attribute(*tag, "preserveAspectRatio")) return std::nullopt;
  auto width = attribute(*tag, "width");
  auto height = attribute(*tag, "height");
  std::optional<float> w = width ? pixels(*width) : std::nullopt;
  std::optional<float> h = height ? pixels(*height) : std::nullopt;
  if (!w || !h) return std::nullopt;
  // Without a view box one unit is one pixel, so the view starts out as the root's own size.
  SvgRoot root{*w, *h, 0, 0, *w, *h};
  if (auto box = attribute(*tag, "viewBox")) {
    auto numbers = viewBox(*box);
    if (!numbers) return std::nullopt;
    root.viewX = (*numbers)[0], root.viewY = (*numbers)[1];
    root.viewWidth = (*numbers)[2], root.viewHeight = (*numbers)[3];
  }
  // Other proportions would centre the content in the root, and a part would move it.
  float sx = root.width / root.viewWidth, sy = root.height / root.viewHeight;
  // The tolerance is relative, to absorb float rounding. A 48 by 48 root over a 24 by 24 box
  // scales by 2 both ways and passes; a 48 by 24 root scales by 2 and 1 and is refused.
  if (std::fabs(sx - sy) > 1e-5f * std::max(sx, sy)) return std::nullopt;
  return root;
}

std::string svgWindow(std::span<const unsigned char> bytes, const SvgRoot& root, Vec2 partMin,
                      Vec2 partSize) {
  std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto tag = rootTag(text);
  if (!tag) return text;
  // The tag is a view into the text, so its offset is kept and the edits go to a copy.
  size_t tagAt = static_cast<size_t>(tag->data() - text.data());
  std::string head(*tag);
  // The old attributes go first, because XML forbids the same attribute twice in one tag.
  for (std::string_view name : {"width", "height", "viewBox"}) {
    if (auto found = findAttribute(head, name)) head.erase(found->begin, found->end - found->begin);
  }
  // The slash has to stay last, so it is taken off before the new attributes are appended and put
  // back after them.
  bool selfClosing = !head.empty() && head.back() == '/';
  if (selfClosing) head.pop_back();
  // One ratio serves both axes. With a root 100 wide over a view from 0 to 200 it is 2, so a part
  // at x 25, 50 wide, gets a view box from 50, 100 wide.
  double unitsPerPixel = static_cast<double>(root.viewWidth) / root.width;
  head += " width=\"" + number(partSize.x) + "\" height=\"" + number(partSize.y) + "\" viewBox=\"" +
          number(root.viewX + partMin.x * unitsPerPixel) + " " +
          number(root.viewY + partMin.y * unitsPerPixel) + " " + number(partSize.x * unitsPerPixel) + " " +
          number(partSize.y * unitsPerPixel) + "\"";
  if (selfClosing) head += '/';
  return text.substr(0, tagAt) + head + text.substr(tagAt + tag->size());
}

}  // namespace engine
