"""The drawing kit every picture generator in tools/art uses: elements, path data, geometry,
colour mixing and writing the files.

Only what SDL_image's built-in rasteriser (nanosvg) draws correctly is emitted: path, circle,
ellipse, rect, polygon, line, g with transform, solid fills and strokes with opacity, and
bounding-box gradients given in percent.

Pictures are written in one of two styles, and every element is drawn inside one
(`@SCREEN_STYLE` or `@ITEM_STYLE` on a generator's main):
- SCREEN_STYLE: interface, scenes and customers, drawn at the size they are shown; numbers keep
  one decimal (a tenth of a pixel), an element's fill comes first.
- ITEM_STYLE: items and stations, drawn in a design frame and placed scaled (`place`), so
  numbers keep two decimals; geometry comes first and path data from `P` is spaced.
The two styles are how the committed pictures were first written; regenerating must give the same
bytes (tools/art/check_art.py), so a style is never changed for existing pictures.
"""

import contextvars
import functools
import math
import os
import random

from palette import DEEP_SHADE, GLOSS_ALPHA, LINE_W, OUTLINE, SHADOW_ALPHA, WARM_SHADE, WHITE

ART_DIR = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art"))


# ------------------------------------------------------------------ styles

class Style:
    """How a picture family writes its text; use as a decorator or a `with` block."""

    def __init__(self, name, places, fill_first, spaced_paths):
        self.name, self.places = name, places
        self.fill_first, self.spaced_paths = fill_first, spaced_paths

    def __enter__(self):
        self._tokens = getattr(self, "_tokens", []) + [_STYLE.set(self)]
        return self

    def __exit__(self, *exc):
        _STYLE.reset(self._tokens.pop())

    def __call__(self, fn):
        @functools.wraps(fn)
        def drawn_in_style(*args, **kw):
            with self:
                return fn(*args, **kw)
        return drawn_in_style


SCREEN_STYLE = Style("screen", places=1, fill_first=True, spaced_paths=False)
ITEM_STYLE = Style("item", places=2, fill_first=False, spaced_paths=True)
_STYLE = contextvars.ContextVar("svg_kit_style", default=None)


def style():
    current = _STYLE.get()
    if current is None:
        raise RuntimeError("svg_kit: draw inside a picture style (@SCREEN_STYLE or @ITEM_STYLE "
                           "on the generator's main)")
    return current


# ------------------------------------------------------------------ numbers and colours

def num(v, places=None):
    """Short stable number text, so regenerated files diff cleanly."""
    s = f"{v:.{style().places if places is None else places}f}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c, t=0.18):
    """Darken towards the warm shade, so an item's shadows stay warm, never grey."""
    return mix(c, WARM_SHADE, t)


def darker(c, t=0.2):
    return mix(c, DEEP_SHADE, t)


def lighter(c, t=0.4):
    return mix(c, WHITE, t)


# ------------------------------------------------------------------ elements

def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def outlined(width=LINE_W, colour=OUTLINE):
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round",
            "stroke_linecap": "round"}


def shape(tag, fill, line, geometry, kw):
    """A filled shape with our dark outline (line=0 for none; `stroke=` picks its colour)."""
    colour = kw.pop("stroke", OUTLINE)
    if line:
        kw.update(outlined(float(line), colour))
    if style().fill_first:
        return el(tag, fill=fill, **geometry, **kw)
    return el(tag, **geometry, fill=fill, **kw)


def path(d, fill, line=LINE_W, **kw):
    return shape("path", fill, line, {"d": d}, kw)


def circle(cx, cy, r, fill, line=LINE_W, **kw):
    return shape("circle", fill, line, {"cx": float(cx), "cy": float(cy), "r": float(r)}, kw)


def ellipse(cx, cy, rx, ry, fill, line=LINE_W, **kw):
    return shape("ellipse", fill, line,
                 {"cx": float(cx), "cy": float(cy), "rx": float(rx), "ry": float(ry)}, kw)


def rect(x, y, w, h, fill, line=LINE_W, rx=0, **kw):
    return shape("rect", fill, line, {"x": float(x), "y": float(y), "width": float(w),
                                      "height": float(h), "rx": float(rx) if rx else None}, kw)


def stroke_path(d, colour=OUTLINE, width=LINE_W, **kw):
    """An open stroke with round ends; `d` is path data."""
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width,
              stroke_linecap="round", stroke_linejoin="round", **kw)


def stroke_line(points, colour=OUTLINE, width=LINE_W, **kw):
    """An open polyline drawn as a round-capped stroke."""
    return stroke_path(poly_d(points, closed=False), colour, width, **kw)


def outlined_line(d, colour=WHITE, width=8, line=LINE_W):
    """A thick coloured stroke with our outline around it (stems, sprinkles, icons of lines)."""
    return stroke_path(d, OUTLINE, width + 2 * line) + "\n" + stroke_path(d, colour, width)


def flat(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from flat(it)
        elif it:
            yield it


def group(children, transform=None, **kw):
    inner = "\n".join(flat(children))
    kw["transform"] = transform
    head = attrs(**kw)
    return f"<g {head}>\n{inner}\n</g>" if head else f"<g>\n{inner}\n</g>"


def place(children, x, y, s=1.0, rot=0.0):
    """Put design-frame children at (x, y), scaled by s and turned by rot degrees."""
    t = f"translate({num(x)} {num(y)})"
    if rot:
        t += f" rotate({num(rot)})"
    if s != 1.0:
        t += f" scale({num(s)})"
    return group(children, t)


def shadow(cx, cy, rx, ry, alpha=SHADOW_ALPHA):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill="#000000",
              fill_opacity=alpha)


def gloss(d, width, alpha=GLOSS_ALPHA):
    """The white highlight stripe we put on the top-left of round things."""
    return stroke_path(d, WHITE, float(width), stroke_opacity=alpha)


def gloss_arc(cx, cy, r, a0=200, a1=250, width=6, alpha=GLOSS_ALPHA):
    """Highlight along a circle between two angles (degrees, 0 = right, 90 = down)."""
    return gloss(arc_d(cx, cy, r, r, a0, a1), width, alpha)


# ------------------------------------------------------------------ path data

def P(*items):
    """Path data from commands and numbers: P('M', 1, 2, 'L', 3, 4)."""
    words = [i if isinstance(i, str) else num(i) for i in items]
    if style().spaced_paths:
        return " ".join(words)
    out = []
    for word in words:
        if out and out[-1].isalpha() and len(out[-1]) == 1 and out[-1] != "Z":
            out[-1] += word
        else:
            out.append(word)
    return " ".join(out)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def segments_d(segments):
    return " ".join(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}" for a, b in segments)


def arc_pt(cx, cy, rx, ry, deg):
    a = math.radians(deg)
    return cx + rx * math.cos(a), cy + ry * math.sin(a)


def arc_d(cx, cy, rx, ry, a0, a1, move=True):
    """Elliptic arc from angle a0 to a1 (degrees, clockwise on screen when a1 > a0)."""
    x0, y0 = arc_pt(cx, cy, rx, ry, a0)
    x1, y1 = arc_pt(cx, cy, rx, ry, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    head = f"M{num(x0)} {num(y0)} " if move else ""
    return head + f"A{num(rx)} {num(ry)} 0 {large} {sweep} {num(x1)} {num(y1)}"


def _catmull_rom(points, closed, tension):
    """The cubic Bezier segments (p1, c1, c2, p2) of a Catmull-Rom curve through the points."""
    count = len(points)
    last = count if closed else count - 1
    for i in range(last):
        p0 = points[(i - 1) % count] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % count]
        p3 = points[(i + 2) % count] if (closed or i + 2 < count) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        yield p1, c1, c2, p2


def smooth_d(points, closed=True, tension=1.0):
    """Catmull-Rom through the points as cubic Beziers: organic blobs from a few points."""
    if len(points) < 3:
        return poly_d(points, closed)
    d = [f"M{num(points[0][0])} {num(points[0][1])}"]
    for _, c1, c2, p2 in _catmull_rom(points, closed, tension):
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}")
    return " ".join(d) + (" Z" if closed else "")


def smooth_points(points, closed=True, per_segment=10, tension=1.0):
    """The curve of smooth_d sampled into a dense polygon, for a smooth outline that must also
    be clipped (stripes on a shirt)."""
    out = []
    for p1, c1, c2, p2 in _catmull_rom(points, closed, tension):
        for k in range(per_segment):
            t = k / per_segment
            u = 1 - t
            out.append(tuple(u ** 3 * p1[i] + 3 * u * u * t * c1[i] + 3 * u * t * t * c2[i]
                             + t ** 3 * p2[i] for i in (0, 1)))
    if not closed:
        out.append(points[-1])
    return out


def rounded_rect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return P("M", x + r, y, "H", x + w - r, "A", r, r, 0, 0, 1, x + w, y + r, "V", y + h - r,
             "A", r, r, 0, 0, 1, x + w - r, y + h, "H", x + r, "A", r, r, 0, 0, 1, x, y + h - r,
             "V", y + r, "A", r, r, 0, 0, 1, x + r, y, "Z")


def capsule_d(x, y, w, h, r=None):
    """A standing pill: straight sides, the top and bottom rounded with radius r (half the width
    unless told)."""
    r = w / 2 if r is None else r
    return P("M", x, y + r, "A", r, r, 0, 0, 1, x + w, y + r, "V", y + h - r, "A", r, r, 0, 0, 1, x,
             y + h - r, "Z")


def rounded_poly_d(points, radius):
    """Polygon with every corner rounded by an arc-like quadratic curve."""
    d = []
    for i, p1 in enumerate(points):
        a = _towards(p1, points[i - 1], radius)
        b = _towards(p1, points[(i + 1) % len(points)], radius)
        d.append(("M" if i == 0 else "L") + f"{num(a[0])} {num(a[1])}")
        d.append(f"Q{num(p1[0])} {num(p1[1])} {num(b[0])} {num(b[1])}")
    return " ".join(d) + " Z"


def _towards(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1
    dist = min(dist, length / 2.2)
    return (p[0] + dx / length * dist, p[1] + dy / length * dist)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sample_arc(cx, cy, rx, ry, a0, a1, steps=24):
    return [arc_pt(cx, cy, rx, ry, a0 + (a1 - a0) * i / steps) for i in range(steps + 1)]


def rng_for(name):
    """A repeatable random source per picture: regenerating gives identical files."""
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))


# ------------------------------------------------------------------ clipping (nanosvg: no clipPath)

def inside_polygon(poly, x, y):
    hit = False
    count = len(poly)
    for i in range(count):
        (ax, ay), (bx, by) = poly[i], poly[(i + 1) % count]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


def clip_segment(p0, p1, poly):
    """The pieces of segment p0-p1 inside polygon `poly` (even-odd): patterns need no clipPath."""
    (x0, y0), (x1, y1) = p0, p1
    ts = [0.0, 1.0]
    count = len(poly)
    for i in range(count):
        (ax, ay), (bx, by) = poly[i], poly[(i + 1) % count]
        dx, dy, ex, ey = x1 - x0, y1 - y0, bx - ax, by - ay
        den = dx * ey - dy * ex
        if abs(den) < 1e-12:
            continue
        t = ((ax - x0) * ey - (ay - y0) * ex) / den
        u = ((ax - x0) * dy - (ay - y0) * dx) / den
        if 0 < t < 1 and 0 <= u <= 1:
            ts.append(t)
    ts.sort()
    out = []
    for a, b in zip(ts, ts[1:]):
        if b - a < 1e-6:
            continue
        mid = (x0 + (x1 - x0) * (a + b) / 2, y0 + (y1 - y0) * (a + b) / 2)
        if inside_polygon(poly, *mid):
            out.append(((x0 + (x1 - x0) * a, y0 + (y1 - y0) * a),
                        (x0 + (x1 - x0) * b, y0 + (y1 - y0) * b)))
    return out


def clip_to_convex(poly, p, q):
    """Cyrus-Beck: the one part of segment p-q inside a convex polygon, or None. Unlike
    clip_segment it keeps a segment that only touches a corner (as a dot: the cones' lattice)."""
    t0, t1 = 0.0, 1.0
    count = len(poly)
    area = sum(poly[i][0] * poly[(i + 1) % count][1] - poly[(i + 1) % count][0] * poly[i][1]
               for i in range(count))
    sign = 1 if area > 0 else -1
    dx, dy = q[0] - p[0], q[1] - p[1]
    for i in range(count):
        a, b = poly[i], poly[(i + 1) % count]
        nx, ny = -(b[1] - a[1]) * sign, (b[0] - a[0]) * sign  # inward normal
        along = nx * (p[0] - a[0]) + ny * (p[1] - a[1])
        den = nx * dx + ny * dy
        if abs(den) < 1e-9:
            if along < 0:
                return None
            continue
        t = -along / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return ((p[0] + dx * t0, p[1] + dy * t0), (p[0] + dx * t1, p[1] + dy * t1))


def clip_polygon(poly, x0, y0, x1, y1):
    """Sutherland-Hodgman clip of a polygon to an axis-aligned box."""
    def clip(points, inside, cross):
        out = []
        for i, cur in enumerate(points):
            prev = points[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    def at_y(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)

    pts = list(poly)
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = clip(pts, inside, cross)
    return pts


def sunburst(cx, cy, x0, y0, x1, y1, colour, rays=16, alpha=1.0, rot=0):
    """Alternate wedges from (cx, cy) clipped to a box: the classic poster rays."""
    reach = 2 * max(x1 - x0, y1 - y0)
    out = []
    for i in range(0, rays * 2, 2):
        a0 = math.radians(rot + i * 180 / rays)
        a1 = math.radians(rot + (i + 1) * 180 / rays)
        tri = [(cx, cy), (cx + math.cos(a0) * reach, cy + math.sin(a0) * reach),
               (cx + math.cos(a1) * reach, cy + math.sin(a1) * reach)]
        pts = clip_polygon(tri, x0, y0, x1, y1)
        if len(pts) >= 3:
            out.append(el("path", d=poly_d(pts), fill=colour, fill_opacity=alpha))
    return "\n".join(out)


# ------------------------------------------------------------------ gradients and files

def _stops(stops):
    out = []
    for offset, colour, *alpha in stops:
        opacity = f' stop-opacity="{num(alpha[0], 2)}"' if alpha else ""
        out.append(f'<stop offset="{num(offset, 2)}%" stop-color="{colour}"{opacity}/>')
    return "".join(out)


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=100):
    """Percent of the filled shape's box; top to bottom unless told otherwise."""
    return (f'<linearGradient id="{gid}" x1="{num(x1, 2)}%" y1="{num(y1, 2)}%" x2="{num(x2, 2)}%" '
            f'y2="{num(y2, 2)}%" gradientUnits="objectBoundingBox">' + _stops(stops)
            + "</linearGradient>")


def radial_gradient(gid, stops, cx=50, cy=50, r=50, fx=None, fy=None):
    """Use on circles only: nanosvg keeps radial gradients round on any box."""
    focus = "" if fx is None else f' fx="{num(fx, 2)}%" fy="{num(fy, 2)}%"'
    return (f'<radialGradient id="{gid}" cx="{num(cx, 2)}%" cy="{num(cy, 2)}%" r="{num(r, 2)}%"'
            f'{focus} gradientUnits="objectBoundingBox">' + _stops(stops) + "</radialGradient>")


def document(w, h, body, defs=(), side=0):
    """`side`: extra width drawn left and right of the w x h composition (a backdrop that must
    also fill screens wider than 3:2); x stays 0..w for the composition itself."""
    width, height = num(w + 2 * side), num(h)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}">']
    if defs:
        parts.append("<defs>" + "".join(defs) + "</defs>")
    if side:
        parts.append(f'<g transform="translate({num(side)} 0)">')
    parts.extend(flat([body]))
    if side:
        parts.append("</g>")
    parts.append("</svg>\n")
    return "\n".join(parts)


_out_dir = ART_DIR
SAVED = []  # names written in this run, so a build script can check exactly its own files


def write_to(folder):
    """Send the pictures written from now on to `folder` (the check compares them there)."""
    global _out_dir
    _out_dir = folder


def save(name, w, h, body, defs=(), side=0):
    SAVED.append(name)
    os.makedirs(_out_dir, exist_ok=True)
    with open(os.path.join(_out_dir, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(document(w, h, body, defs, side))
    return name


class Doc:
    """One picture built in steps: numbers its own gradients, then writes the file."""

    def __init__(self, name, w, h, side=0):
        self.name, self.w, self.h, self.side = name, w, h, side
        self.defs, self.body = [], []

    def add(self, *items):
        self.body.extend(flat(items))
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        gid = f"lg{len(self.defs) + 1}"
        self.defs.append(linear_gradient(gid, stops, x1, y1, x2, y2))
        return f"url(#{gid})"

    def radial(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        gid = f"rg{len(self.defs) + 1}"
        self.defs.append(radial_gradient(gid, stops, cx, cy, r, fx, fy))
        return f"url(#{gid})"

    def save(self):
        return save(self.name, self.w, self.h, self.body, self.defs, self.side)
