"""Small SVG toolkit shared by our art generators.

Everything here emits only what SDL_image's built-in rasteriser (nanosvg) draws
correctly: path, circle, ellipse, rect, polygon, line, g with transform, solid
fills/strokes with opacity and bounding-box gradients given in percent.
"""

import math
import os

OUTLINE = "#4a2c2a"
LINE_W = 4
SKIN = "#ffffff"
SKIN_SHADE = "#e6e6e6"
SKY = "#bfe9ff"
WALL = "#fff3d6"
WOOD_LIGHT = "#c98a55"
WOOD = "#a86b3c"
WOOD_DARK = "#7a4a26"
CREAMS = {
    "vanilla": "#fff1c1",
    "strawberry": "#ff9fb7",
    "chocolate": "#8a5a3c",
    "mint": "#a8ecc8",
    "blueberry": "#9db7ff",
    "mango": "#ffc75a",
}
GO = "#5ccf6e"
STOP = "#ff6b6b"
NEUTRAL = "#ffd25a"
DISABLED = "#c9c3bb"
PANEL = "#fffaf0"
PANEL_BORDER = "#e9b872"
CONE = "#e8a95b"
CONE_DARK = "#c47f35"
SPRINKLES = ["#ff6b6b", "#5ccf6e", "#9db7ff", "#ffd25a", "#ffffff", "#ff9fb7"]

ART_DIR = os.path.normpath(
    os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art"))


def num(v):
    """Short, stable number text so regenerated files diff cleanly."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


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


def group(children, **kw):
    inner = "\n".join(c for c in children if c)
    head = f"<g {attrs(**kw)}>" if kw else "<g>"
    return f"{head}\n{inner}\n</g>"


def outlined(width=LINE_W, colour=OUTLINE):
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round",
            "stroke_linecap": "round"}


def shape(tag, fill, line=LINE_W, **kw):
    """A filled shape with our dark outline (line=0 for none)."""
    if line:
        kw.update(outlined(line))
    return el(tag, fill=fill, **kw)


def path(d, fill, line=LINE_W, **kw):
    return shape("path", fill, line, d=d, **kw)


def circle(cx, cy, r, fill, line=LINE_W, **kw):
    return shape("circle", fill, line, cx=float(cx), cy=float(cy), r=float(r), **kw)


def ellipse(cx, cy, rx, ry, fill, line=LINE_W, **kw):
    return shape("ellipse", fill, line, cx=float(cx), cy=float(cy),
                 rx=float(rx), ry=float(ry), **kw)


def rect(x, y, w, h, fill, line=LINE_W, rx=0, **kw):
    return shape("rect", fill, line, x=float(x), y=float(y), width=float(w),
                 height=float(h), rx=float(rx) if rx else None, **kw)


def stroke_line(points, colour=OUTLINE, width=LINE_W, **kw):
    """An open polyline drawn as a round-capped stroke."""
    return el("path", d=poly_d(points, closed=False), fill="none", stroke=colour,
              stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **kw)


def stroke_path(d, colour=OUTLINE, width=LINE_W, **kw):
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width,
              stroke_linecap="round", stroke_linejoin="round", **kw)


def double_stroke(d, inner="#ffffff", width=8, line=LINE_W):
    """A thick stroke with our outline around it (icons made of lines)."""
    return (stroke_path(d, OUTLINE, width + 2 * line) + "\n" +
            stroke_path(d, inner, width))


def linear_gradient(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    parts = [f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" '
             f'gradientUnits="objectBoundingBox">']
    for offset, colour, *alpha in stops:
        op = f' stop-opacity="{alpha[0]}"' if alpha else ""
        parts.append(f'<stop offset="{offset}%" stop-color="{colour}"{op}/>')
    parts.append("</linearGradient>")
    return "".join(parts)


def radial_gradient(gid, stops, cx="50%", cy="50%", r="50%"):
    """Use on circles only: nanosvg keeps radial gradients round on any box."""
    parts = [f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" '
             f'gradientUnits="objectBoundingBox">']
    for offset, colour, *alpha in stops:
        op = f' stop-opacity="{alpha[0]}"' if alpha else ""
        parts.append(f'<stop offset="{offset}%" stop-color="{colour}"{op}/>')
    parts.append("</radialGradient>")
    return "".join(parts)


def document(w, h, body, defs=(), side=0):
    """`side`: extra width drawn left and right of the w x h composition (a background that must
    also fill screens wider than 3:2); x stays 0..w for the composition itself."""
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w + 2 * side)}" height="{num(h)}" '
             f'viewBox="0 0 {num(w + 2 * side)} {num(h)}">']
    if defs:
        parts.append("<defs>" + "".join(defs) + "</defs>")
    if isinstance(body, (list, tuple)):
        body = "\n".join(b for b in body if b)
    if side:
        body = f'<g transform="translate({num(side)} 0)">\n' + body + "\n</g>"
    parts.append(body)
    parts.append("</svg>\n")
    return "\n".join(parts)


SAVED = []  # names written in this run, so a build script can check exactly its own files


def save(name, w, h, body, defs=(), side=0):
    SAVED.append(name)
    os.makedirs(ART_DIR, exist_ok=True)
    with open(os.path.join(ART_DIR, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(document(w, h, body, defs, side))


# ---------------------------------------------------------------- geometry

def poly_d(points, closed=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=1.0):
    """Catmull-Rom through the points, as cubic Beziers: organic blobs from few points."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    d = [f"M{num(points[0][0])} {num(points[0][1])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} "
                 f"{num(p2[0])} {num(p2[1])}")
    return " ".join(d) + (" Z" if closed else "")


def rounded_rect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)} {num(y)} H{num(x + w - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w)} "
            f"{num(y + r)} V{num(y + h - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} "
            f"{num(y + h)} H{num(x + r)} A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)} "
            f"V{num(y + r)} A{num(r)} {num(r)} 0 0 1 {num(x + r)} {num(y)} Z")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly_d(points, radius):
    """Polygon with every corner rounded by an arc-like quadratic curve."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = _towards(p1, p0, radius)
        b = _towards(p1, p2, radius)
        d.append(("M" if i == 0 else "L") + f"{num(a[0])} {num(a[1])}")
        d.append(f"Q{num(p1[0])} {num(p1[1])} {num(b[0])} {num(b[1])}")
    return " ".join(d) + " Z"


def _towards(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1
    dist = min(dist, length / 2.2)
    return (p[0] + dx / length * dist, p[1] + dy / length * dist)


def ellipse_points(cx, cy, rx, ry, a0=0, a1=360, steps=48):
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def clip_segment(poly, p, q):
    """Cyrus-Beck: the part of segment p-q inside a convex polygon, or None."""
    t0, t1 = 0.0, 1.0
    n = len(poly)
    area = sum(poly[i][0] * poly[(i + 1) % n][1] - poly[(i + 1) % n][0] * poly[i][1]
               for i in range(n))
    sign = 1 if area > 0 else -1
    dx, dy = q[0] - p[0], q[1] - p[1]
    for i in range(n):
        a, b = poly[i], poly[(i + 1) % n]
        nx, ny = -(b[1] - a[1]) * sign, (b[0] - a[0]) * sign  # inward normal
        num_ = nx * (p[0] - a[0]) + ny * (p[1] - a[1])
        den = nx * dx + ny * dy
        if abs(den) < 1e-9:
            if num_ < 0:
                return None
            continue
        t = -num_ / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return ((p[0] + dx * t0, p[1] + dy * t0), (p[0] + dx * t1, p[1] + dy * t1))


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def darker(c, t=0.2):
    return mix(c, "#3a1f1a", t)


def lighter(c, t=0.4):
    return mix(c, "#ffffff", t)


def shadow(cx, cy, rx, ry, alpha=0.2):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill="#000000",
              fill_opacity=alpha)


def clip_polygon(poly, x0, y0, x1, y1):
    """Sutherland-Hodgman clip of a polygon to an axis-aligned box (no clipPath in nanosvg)."""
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


def smooth_points(points, closed=True, per_segment=10, tension=1.0):
    """The Catmull-Rom curve of smooth_d sampled into a dense polygon.

    Handy when a smooth outline must also be clipped (stripes on a shirt)."""
    n = len(points)
    out = []
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        for k in range(per_segment):
            t = k / per_segment
            u = 1 - t
            out.append((u ** 3 * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p2[0],
                        u ** 3 * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p2[1]))
    if not closed:
        out.append(points[-1])
    return out


def inside_polygon(poly, x, y):
    hit = False
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit
