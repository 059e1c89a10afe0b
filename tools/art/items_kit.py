"""Shared drawing kit for the ice-cream item and station pictures.

Only what SDL_image's built-in rasteriser (nanosvg) draws correctly is emitted:
path, circle, ellipse, rect, polygon, line, g with transform, solid fills and
strokes with opacity, and bounding-box gradients given in percent.

Drawers work in their own design frame and are placed with `place()`; stroke
widths are passed in design units so a piece drawn small for physics and the
same piece drawn big on the order card both end up with a bold outline.
"""

import math
import os
import random

OUT = "#4a2c2a"
LINE = 4.0
SHADOW_ALPHA = 0.2
GLOSS_ALPHA = 0.65

WALL = "#fff3d6"
SKY = "#bfe9ff"
WOOD_LIGHT = "#c98a55"
WOOD = "#a86b3c"
WOOD_DARK = "#7a4a26"
GO = "#5ccf6e"
STOP = "#ff6b6b"
NEUTRAL = "#ffd25a"
DISABLED = "#c9c3bb"
PANEL = "#fffaf0"
PANEL_BORDER = "#e9b872"
WHITE = "#ffffff"
TINT_SHADE = "#e6e6e6"
METAL = "#dfe7ef"
METAL_DARK = "#a9b8c8"

FLAVOURS = [
    ("vanilla", "#fff1c1"),
    ("strawberry", "#ff9fb7"),
    ("chocolate", "#8a5a3c"),
    ("mint", "#a8ecc8"),
    ("blueberry", "#9db7ff"),
    ("mango", "#ffc75a"),
]
FLAVOUR = dict(FLAVOURS)
CONTAINERS = ["cone_waffle", "cup_small", "cup_medium", "cone_sugar", "cup_large", "cone_chocolate"]
TOPPINGS = ["cherry", "wafer", "sprinkles", "chocolate", "strawberry", "mint_leaf"]
CHUNKS = ["choc_chip", "nut", "cookie", "marshmallow", "gummy", "caramel"]
RAINBOW = ["#ff6b6b", "#ffd25a", "#5ccf6e", "#6fa8ff", "#ff9fd0", "#ffffff"]

ART_DIR = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art"))


# ------------------------------------------------------------------ numbers and colours

def n(v):
    """Short stable number text, so regenerated files diff cleanly."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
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
    """Darken towards the warm outline colour, so shadows stay warm, never grey."""
    return mix(c, "#5a3020", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


# ------------------------------------------------------------------ elements

def attrs(kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = n(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(kw)}/>"


def stroke_kw(sw, colour=OUT):
    if not sw:
        return {}
    return {"stroke": colour, "stroke_width": float(sw), "stroke_linejoin": "round",
            "stroke_linecap": "round"}


def path(d, fill, sw=LINE, **kw):
    kw.update(stroke_kw(sw, kw.pop("stroke", OUT)))
    return el("path", d=d, fill=fill, **kw)


def circle(cx, cy, r, fill, sw=LINE, **kw):
    kw.update(stroke_kw(sw, kw.pop("stroke", OUT)))
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, sw=LINE, **kw):
    kw.update(stroke_kw(sw, kw.pop("stroke", OUT)))
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **kw)


def rect(x, y, w, h, fill, sw=LINE, rx=0, **kw):
    kw.update(stroke_kw(sw, kw.pop("stroke", OUT)))
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
              rx=float(rx) if rx else None, fill=fill, **kw)


def line(d, colour, width, **kw):
    """An open stroke with round ends; `d` is path data."""
    return el("path", d=d, fill="none", stroke=colour, stroke_width=float(width),
              stroke_linecap="round", stroke_linejoin="round", **kw)


def outlined_line(d, colour, width, sw=LINE):
    """A thick coloured stroke with our outline around it (stems, sprinkles, symbols)."""
    return line(d, OUT, width + 2 * sw) + "\n" + line(d, colour, width)


def group(children, transform=None, **kw):
    inner = "\n".join(c for c in flat(children) if c)
    kw["transform"] = transform
    head = attrs(kw)
    return f"<g {head}>\n{inner}\n</g>" if head else f"<g>\n{inner}\n</g>"


def place(children, x, y, s=1.0, rot=0.0):
    """Put design-frame children at (x, y), scaled by s and turned by rot degrees."""
    t = f"translate({n(x)} {n(y)})"
    if rot:
        t += f" rotate({n(rot)})"
    if s != 1.0:
        t += f" scale({n(s)})"
    return group(children, t)


def flat(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from flat(it)
        elif it:
            yield it


def shadow(cx, cy, rx, ry):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill="#000000",
              fill_opacity=SHADOW_ALPHA)


def gloss(d, width, alpha=GLOSS_ALPHA):
    """The white highlight stripe we put on the top-left of round things."""
    return line(d, WHITE, width, stroke_opacity=alpha)


def gloss_arc(cx, cy, r, a0=200, a1=250, width=6, alpha=GLOSS_ALPHA):
    """Highlight along a circle between two angles (degrees, 0 = right, 90 = down)."""
    return gloss(arc_d(cx, cy, r, r, a0, a1), width, alpha)


# ------------------------------------------------------------------ path data

def P(*items):
    """Path data from commands and numbers: P('M', 1, 2, 'L', 3, 4)."""
    return " ".join(i if isinstance(i, str) else n(i) for i in items)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def arc_pt(cx, cy, rx, ry, deg):
    a = math.radians(deg)
    return cx + rx * math.cos(a), cy + ry * math.sin(a)


def arc_d(cx, cy, rx, ry, a0, a1, move=True):
    """Elliptic arc from angle a0 to a1 (degrees, clockwise on screen when a1 > a0)."""
    x0, y0 = arc_pt(cx, cy, rx, ry, a0)
    x1, y1 = arc_pt(cx, cy, rx, ry, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    head = f"M{n(x0)} {n(y0)} " if move else ""
    return head + f"A{n(rx)} {n(ry)} 0 {large} {sweep} {n(x1)} {n(y1)}"


def smooth_d(points, closed=True, tension=1.0):
    """Catmull-Rom through the points as cubic Beziers: organic blobs from a few points."""
    count = len(points)
    if count < 3:
        return poly_d(points, closed)
    d = [f"M{n(points[0][0])} {n(points[0][1])}"]
    last = count if closed else count - 1
    for i in range(last):
        p0 = points[(i - 1) % count] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % count]
        p3 = points[(i + 2) % count] if (closed or i + 2 < count) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}")
    return " ".join(d) + (" Z" if closed else "")


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return P("M", x + r, y, "H", x + w - r, "A", r, r, 0, 0, 1, x + w, y + r, "V", y + h - r,
             "A", r, r, 0, 0, 1, x + w - r, y + h, "H", x + r, "A", r, r, 0, 0, 1, x, y + h - r,
             "V", y + r, "A", r, r, 0, 0, 1, x + r, y, "Z")


def blob_points(cx, cy, rx, ry, count, wobble, rng, start=0.0):
    pts = []
    for i in range(count):
        a = start + 2 * math.pi * i / count
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def rng_for(name):
    """A repeatable random source per picture: regenerating gives identical files."""
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))


# ------------------------------------------------------------------ clipping for patterns

def clip_segment(p0, p1, poly):
    """Parts of segment p0-p1 inside polygon `poly` (even-odd), so patterns need no clipPath."""
    (x0, y0), (x1, y1) = p0, p1
    ts = [0.0, 1.0]
    m = len(poly)
    for i in range(m):
        (ax, ay), (bx, by) = poly[i], poly[(i + 1) % m]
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
        if inside(mid, poly):
            out.append(((x0 + (x1 - x0) * a, y0 + (y1 - y0) * a),
                        (x0 + (x1 - x0) * b, y0 + (y1 - y0) * b)))
    return out


def inside(pt, poly):
    x, y = pt
    hit = False
    m = len(poly)
    for i in range(m):
        (ax, ay), (bx, by) = poly[i], poly[(i + 1) % m]
        if (ay > y) != (by > y):
            if x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
    return hit


def segments_d(segments):
    return " ".join(f"M{n(a[0])} {n(a[1])} L{n(b[0])} {n(b[1])}" for a, b in segments)


def sample_arc(cx, cy, rx, ry, a0, a1, steps=24):
    return [arc_pt(cx, cy, rx, ry, a0 + (a1 - a0) * i / steps) for i in range(steps + 1)]


# ------------------------------------------------------------------ gradients and documents

class Doc:
    """One SVG picture: collects gradients and body, writes the file."""

    def __init__(self, name, w, h, side=0):
        """`side`: extra width drawn left and right of the w x h composition (a backdrop that must
        also fill screens wider than 3:2); x stays 0..w for the composition itself."""
        self.name, self.w, self.h, self.side = name, w, h, side
        self.defs, self.body = [], []
        self._ids = 0

    def add(self, *items):
        self.body.extend(flat(items))
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        gid = self._next_id("lg")
        head = (f'<linearGradient id="{gid}" x1="{n(x1)}%" y1="{n(y1)}%" x2="{n(x2)}%" '
                f'y2="{n(y2)}%" gradientUnits="objectBoundingBox">')
        self.defs.append(head + _stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        gid = self._next_id("rg")
        focus = ""
        if fx is not None:
            focus = f' fx="{n(fx)}%" fy="{n(fy)}%"'
        head = (f'<radialGradient id="{gid}" cx="{n(cx)}%" cy="{n(cy)}%" r="{n(r)}%"{focus} '
                f'gradientUnits="objectBoundingBox">')
        self.defs.append(head + _stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def _next_id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def text(self):
        w, h = n(self.w + 2 * self.side), n(self.h)
        parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                 f'viewBox="0 0 {w} {h}">']
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        if self.side:
            parts.append(f'<g transform="translate({n(self.side)} 0)">')
        parts.extend(self.body)
        if self.side:
            parts.append("</g>")
        parts.append("</svg>\n")
        return "\n".join(parts)

    def save(self):
        os.makedirs(ART_DIR, exist_ok=True)
        with open(os.path.join(ART_DIR, self.name + ".svg"), "w", encoding="utf-8") as f:
            f.write(self.text())
        return self.name


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        alpha = f' stop-opacity="{n(stop[2])}"' if len(stop) > 2 else ""
        out.append(f'<stop offset="{n(offset)}%" stop-color="{colour}"{alpha}/>')
    return "".join(out)


def save(name, w, h, *items):
    return Doc(name, w, h).add(*items).save()
