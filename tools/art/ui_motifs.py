"""Reusable cartoon pieces (cones, scoops, sundaes, clouds, awnings...) that our
posters, menus and pop-ups are composed from, so they all share one look."""

import math
import random

from palette import CONE, CONE_DARK, CREAMS, LINE_W, OUTLINE, SPRINKLES
from svg_kit import (circle, clip_to_convex, darker, el, ellipse, group, lighter, path, poly_d,
                     rounded_poly_d, rounded_rect_d, shadow, smooth_d, star_points, stroke_line,
                     stroke_path)


def union(parts, line=LINE_W):
    """Draws overlapping shapes as one silhouette with a single outline.

    Each part is (tag, fill, geometry dict). The outline pass strokes every part
    twice as wide, the fill pass then covers the inner halves of those strokes.
    """
    out = []
    for tag, _fill, geo in parts:
        out.append(el(tag, fill=OUTLINE, stroke=OUTLINE, stroke_width=2 * line,
                      stroke_linejoin="round", **geo))
    for tag, fill, geo in parts:
        out.append(el(tag, fill=fill, **geo))
    return "\n".join(out)


def circ(cx, cy, r):
    return {"cx": float(cx), "cy": float(cy), "r": float(r)}


def cloud(cx, cy, s=1.0, fill="#ffffff"):
    bumps = [(-50, 8, 26), (-22, -10, 34), (16, -16, 38), (50, 2, 28), (0, 12, 30),
             (-34, 16, 22), (34, 16, 24)]
    parts = [("circle", fill, circ(cx + x * s, cy + y * s, r * s)) for x, y, r in bumps]
    shine = el("path", d=f"M{cx - 40 * s} {cy - 6 * s} Q{cx - 30 * s} {cy - 30 * s} "
               f"{cx - 6 * s} {cy - 34 * s}", fill="none", stroke="#ffffff", stroke_width=5 * s,
               stroke_linecap="round", stroke_opacity=0.9)
    base = el("path", d=f"M{cx - 56 * s} {cy + 22 * s} Q{cx} {cy + 34 * s} {cx + 56 * s} "
              f"{cy + 22 * s}", fill="none", stroke="#d8eefa", stroke_width=6 * s,
              stroke_linecap="round")
    return group([union(parts, LINE_W * min(1, s + 0.2)), base, shine])


def sun(cx, cy, r, rays=12, face=False):
    out = []
    for i in range(rays):
        a = math.radians(i * 360 / rays)
        tip = (cx + math.cos(a) * r * 1.55, cy + math.sin(a) * r * 1.55)
        left = (cx + math.cos(a - 0.22) * r * 1.08, cy + math.sin(a - 0.22) * r * 1.08)
        right = (cx + math.cos(a + 0.22) * r * 1.08, cy + math.sin(a + 0.22) * r * 1.08)
        out.append(path(poly_d([left, tip, right]), "#ffc24a"))
    out.append(circle(cx, cy, r, "#ffd84d"))
    out.append(circle(cx + r * 0.1, cy + r * 0.12, r * 0.78, "#ffe27a", 0))
    out.append(stroke_path(f"M{cx - r * 0.62} {cy - r * 0.1} A{r * 0.65} {r * 0.65} 0 0 1 "
                           f"{cx - r * 0.1} {cy - r * 0.62}", "#ffffff", r * 0.14,
                           stroke_opacity=0.85))
    if face:
        out.append(circle(cx - r * 0.3, cy - r * 0.05, r * 0.09, OUTLINE, 0))
        out.append(circle(cx + r * 0.3, cy - r * 0.05, r * 0.09, OUTLINE, 0))
        out.append(stroke_path(f"M{cx - r * 0.3} {cy + r * 0.25} Q{cx} {cy + r * 0.5} "
                               f"{cx + r * 0.3} {cy + r * 0.25}", OUTLINE, r * 0.09))
        out.append(ellipse(cx - r * 0.5, cy + r * 0.2, r * 0.13, r * 0.08, "#ff9f6b", 0))
        out.append(ellipse(cx + r * 0.5, cy + r * 0.2, r * 0.13, r * 0.08, "#ff9f6b", 0))
    return group(out)


def sprinkles(rng, cx, cy, rx, ry, count, length=9, width=4, colours=SPRINKLES):
    out = []
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        d = math.sqrt(rng.uniform(0, 1))
        x, y = cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d
        t = rng.uniform(0, math.pi)
        dx, dy = math.cos(t) * length / 2, math.sin(t) * length / 2
        out.append(stroke_line([(x - dx, y - dy), (x + dx, y + dy)], rng.choice(colours), width))
    return "\n".join(out)


def scoop(cx, cy, r, colour, seed=1, sprinkle=False, drips=True):
    """A round scoop whose lower rim is wavy like melting cream."""
    base = cy + r * 0.42
    left, right = cx - r, cx + r

    def body(lift, drip_scale):
        d = f"M{left} {base - lift} A{r} {r * 0.95} 0 0 1 {right} {base - lift}"
        bumps = 5
        w = (right - left) / bumps
        for i in range(bumps):
            x0 = right - i * w
            x1 = x0 - w
            deep = (r * 0.32 if (drips and i == 2) else r * 0.16) * drip_scale
            d += f" Q{x0 - w / 2} {base - lift + deep * 2} {x1} {base - lift}"
        return d + " Z"

    shade = darker(colour, 0.18)
    out = [path(body(0, 1), shade),
           el("path", d=body(r * 0.14, 0.7), fill=colour),
           stroke_path(f"M{cx - r * 0.68} {cy - r * 0.05} A{r * 0.72} {r * 0.72} 0 0 1 "
                       f"{cx - r * 0.15} {cy - r * 0.66}", lighter(colour, 0.65), r * 0.15)]
    if sprinkle:
        out.append(sprinkles(random.Random(seed), cx + r * 0.05, cy - r * 0.1, r * 0.62, r * 0.42,
                             int(6 + r / 6), r * 0.22, max(3, r * 0.09)))
    return group(out)


def cherry(cx, cy, r):
    return group([
        stroke_path(f"M{cx} {cy - r * 0.6} Q{cx + r * 0.3} {cy - r * 1.6} {cx + r * 1.1} "
                    f"{cy - r * 2.0}", OUTLINE, max(4, r * 0.38)),
        stroke_path(f"M{cx} {cy - r * 0.6} Q{cx + r * 0.3} {cy - r * 1.6} {cx + r * 1.1} "
                    f"{cy - r * 2.0}", "#6fbf4a", max(2, r * 0.18)),
        circle(cx, cy, r, "#e8333f"),
        circle(cx - r * 0.35, cy - r * 0.35, r * 0.26, "#ffffff", 0, fill_opacity=0.8),
    ])


def cone(cx, top, w, h, seed=0):
    """Waffle cone, top centre at (cx, top)."""
    out = [path(smooth_cone_d(cx, top, w, h), CONE)]
    inner = [(cx - w / 2 + 4, top + 2), (cx + w / 2 - 4, top + 2), (cx, top + h - 8)]
    step = max(12, w / 5)
    for k in range(-8, 9):
        off = k * step
        for sgn in (1, -1):
            p = (cx + off - sgn * h, top - h * 0.1)
            q = (cx + off + sgn * h, top + h * 1.9)
            seg = clip_to_convex(inner, p, q)
            if seg:
                out.append(stroke_line(seg, CONE_DARK, max(3, w / 28)))
    out.append(stroke_path(f"M{cx - w * 0.36} {top + h * 0.08} L{cx - w * 0.08} {top + h * 0.75}",
                           lighter(CONE, 0.5), max(3, w / 16), stroke_opacity=0.8))
    out.append(path(smooth_cone_d(cx, top, w, h), "none"))
    out.append(path(rounded_rect_d(cx - w / 2 - 4, top - 6, w + 8, max(12, h * 0.1), 6),
                    darker(CONE, 0.05)))
    return group(out)


def smooth_cone_d(cx, top, w, h):
    tip = top + h
    return (f"M{cx - w / 2} {top} L{cx + w / 2} {top} L{cx + w * 0.06} {tip - w * 0.08} "
            f"Q{cx} {tip + w * 0.02} {cx - w * 0.06} {tip - w * 0.08} Z")


def cone_icecream(cx, top, w, h, flavours, seed=3, topper="cherry"):
    """Cone with stacked scoops; `top` is the cone rim. Returns the svg group."""
    out = [cone(cx, top, w, h)]
    r = w * 0.56
    y = top - r * 0.28
    for i, fl in enumerate(flavours):
        out.append(scoop(cx, y, r * (1 - i * 0.07), CREAMS.get(fl, fl),
                         seed + i, sprinkle=(i == len(flavours) - 1)))
        y -= r * 1.02 * (1 - i * 0.07)
    if topper == "cherry":
        out.append(cherry(cx + r * 0.1, y + r * 0.55, r * 0.26))
    return group(out)


def wafer(x, y, w, h, angle):
    return group([path(rounded_rect_d(x - w / 2, y - h / 2, w, h, 4), "#f4c987"),
                  stroke_line([(x - w / 2 + 5, y - h / 4), (x + w / 2 - 5, y - h / 4)], CONE_DARK, 3),
                  stroke_line([(x - w / 2 + 5, y + h / 4), (x + w / 2 - 5, y + h / 4)], CONE_DARK, 3)],
                 transform=f"rotate({angle} {x} {y})")


def whipped(cx, cy, w, h):
    """A swirl of whipped cream: three stacked rounded layers."""
    out = []
    for i, (sw, sy) in enumerate([(1.0, 0.0), (0.75, -0.38), (0.45, -0.72)]):
        ww = w * sw
        yy = cy + sy * h
        d = (f"M{cx - ww / 2} {yy} Q{cx - ww / 2 - 6} {yy - h * 0.34} {cx - ww * 0.1} "
             f"{yy - h * 0.36} L{cx + ww * 0.1} {yy - h * 0.36} Q{cx + ww / 2 + 6} "
             f"{yy - h * 0.34} {cx + ww / 2} {yy} Q{cx} {yy + h * 0.12} {cx - ww / 2} {yy} Z")
        out.append(path(d, "#ffffff" if i != 1 else "#fffaf3"))
        out.append(stroke_path(f"M{cx - ww * 0.3} {yy - h * 0.22} Q{cx - ww * 0.1} "
                               f"{yy - h * 0.3} {cx + ww * 0.1} {yy - h * 0.26}", "#e9e2da",
                               max(3, w * 0.05)))
    tip = cy - h * 1.15
    out.append(path(f"M{cx - w * 0.12} {cy - h * 0.98} Q{cx - 2} {tip} {cx + w * 0.1} "
                    f"{tip - h * 0.08} Q{cx + w * 0.06} {cy - h * 0.9} {cx + w * 0.14} "
                    f"{cy - h * 0.98} Z", "#ffffff"))
    return group(out)


def sundae(cx, base, s=1.0, flavours=("strawberry", "vanilla", "chocolate"), seed=5):
    """Tulip glass sundae standing with its foot at y=base, about 230*s tall."""
    out = [shadow(cx, base + 2 * s, 70 * s, 10 * s)]
    # glass foot and stem
    out.append(path(f"M{cx - 58 * s} {base} Q{cx} {base - 26 * s} {cx + 58 * s} {base} Z",
                    "#d7f0fb"))
    out.append(path(rounded_rect_d(cx - 10 * s, base - 60 * s, 20 * s, 50 * s, 6 * s), "#d7f0fb"))
    # bowl
    bowl_top = base - 150 * s
    bowl = (f"M{cx - 82 * s} {bowl_top} L{cx + 82 * s} {bowl_top} "
            f"Q{cx + 78 * s} {base - 56 * s} {cx} {base - 56 * s} "
            f"Q{cx - 78 * s} {base - 56 * s} {cx - 82 * s} {bowl_top} Z")
    out.append(path(bowl, "#e8f7fd"))
    # cream layers inside the glass
    out.append(el("path", d=f"M{cx - 76 * s} {bowl_top + 30 * s} L{cx + 76 * s} {bowl_top + 30 * s} "
                  f"Q{cx + 70 * s} {base - 62 * s} {cx} {base - 62 * s} "
                  f"Q{cx - 70 * s} {base - 62 * s} {cx - 76 * s} {bowl_top + 30 * s} Z",
                  fill=CREAMS[flavours[1]]))
    out.append(el("path", d=f"M{cx - 60 * s} {bowl_top + 64 * s} Q{cx} {bowl_top + 50 * s} "
                  f"{cx + 60 * s} {bowl_top + 64 * s} Q{cx + 40 * s} {base - 64 * s} {cx} "
                  f"{base - 64 * s} Q{cx - 40 * s} {base - 64 * s} {cx - 60 * s} "
                  f"{bowl_top + 64 * s} Z", fill=CREAMS[flavours[2]]))
    out.append(stroke_path(f"M{cx - 60 * s} {bowl_top + 14 * s} Q{cx - 58 * s} {base - 80 * s} "
                           f"{cx - 24 * s} {base - 66 * s}", "#ffffff", 8 * s,
                           stroke_opacity=0.75))
    out.append(path(bowl, "none"))
    # scoops above the rim
    out.append(scoop(cx - 40 * s, bowl_top - 8 * s, 42 * s, CREAMS[flavours[0]], seed))
    out.append(scoop(cx + 42 * s, bowl_top - 8 * s, 42 * s, CREAMS[flavours[2]], seed + 1))
    out.append(scoop(cx, bowl_top - 30 * s, 46 * s, CREAMS[flavours[1]], seed + 2))
    out.append(path(rounded_rect_d(cx - 90 * s, bowl_top - 6 * s, 180 * s, 14 * s, 7 * s),
                    "#d7f0fb"))
    out.append(wafer(cx + 58 * s, bowl_top - 70 * s, 20 * s, 74 * s, 24))
    out.append(whipped(cx, bowl_top - 66 * s, 70 * s, 40 * s))
    out.append(sprinkles(random.Random(seed), cx, bowl_top - 60 * s, 56 * s, 30 * s, 10,
                         10 * s, 4 * s))
    out.append(cherry(cx + 2 * s, bowl_top - 118 * s, 15 * s))
    return group(out)


def milkshake(cx, base, s=1.0, colour="#ff9fb7", seed=9):
    """Tall milkshake glass with cream, straw and cherry; foot at y=base, ~250*s tall."""
    top = base - 170 * s
    out = [shadow(cx, base + 2 * s, 62 * s, 9 * s)]
    # straw behind the cream
    out.append(path(f"M{cx + 14 * s} {top - 40 * s} L{cx + 50 * s} {top - 120 * s} "
                    f"L{cx + 64 * s} {top - 112 * s} L{cx + 30 * s} {top - 34 * s} Z", "#ffffff"))
    for k in range(3):
        y0 = top - 56 * s - k * 26 * s
        out.append(el("path", d=f"M{cx + 21 * s + k * 11.5 * s} {y0} L{cx + 27 * s + k * 11.5 * s} "
                      f"{y0 - 12 * s} L{cx + 40 * s + k * 11.5 * s} {y0 - 6 * s} "
                      f"L{cx + 34 * s + k * 11.5 * s} {y0 + 6 * s} Z", fill=STRAW_RED))
    glass = (f"M{cx - 58 * s} {top} L{cx + 58 * s} {top} L{cx + 40 * s} {base - 10 * s} "
             f"Q{cx + 38 * s} {base} {cx + 28 * s} {base} L{cx - 28 * s} {base} "
             f"Q{cx - 38 * s} {base} {cx - 40 * s} {base - 10 * s} Z")
    out.append(path(glass, "#e8f7fd"))
    out.append(el("path", d=f"M{cx - 54 * s} {top + 14 * s} L{cx + 54 * s} {top + 14 * s} "
                  f"L{cx + 38 * s} {base - 12 * s} Q{cx + 36 * s} {base - 6 * s} {cx + 26 * s} "
                  f"{base - 6 * s} L{cx - 26 * s} {base - 6 * s} Q{cx - 36 * s} {base - 6 * s} "
                  f"{cx - 38 * s} {base - 12 * s} Z", fill=colour))
    out.append(el("path", d=f"M{cx - 20 * s} {top + 14 * s} L{cx + 54 * s} {top + 14 * s} "
                  f"L{cx + 38 * s} {base - 12 * s} Q{cx + 36 * s} {base - 6 * s} {cx + 26 * s} "
                  f"{base - 6 * s} L{cx + 10 * s} {base - 6 * s} Z", fill=darker(colour, 0.12)))
    for i in range(3):
        yy = top + 50 * s + i * 36 * s
        out.append(stroke_path(f"M{cx - 44 * s + i * 4 * s} {yy} Q{cx} {yy + 8 * s} "
                               f"{cx + 44 * s - i * 4 * s} {yy}", lighter(colour, 0.4), 5 * s,
                               stroke_opacity=0.7))
    out.append(stroke_path(f"M{cx - 42 * s} {top + 22 * s} L{cx - 28 * s} {base - 22 * s}",
                           "#ffffff", 9 * s, stroke_opacity=0.7))
    out.append(path(glass, "none"))
    out.append(path(rounded_rect_d(cx - 64 * s, top - 6 * s, 128 * s, 14 * s, 7 * s), "#d7f0fb"))
    out.append(whipped(cx - 4 * s, top - 6 * s, 100 * s, 44 * s))
    out.append(sprinkles(random.Random(seed), cx - 4 * s, top - 30 * s, 40 * s, 18 * s, 8,
                         9 * s, 4 * s))
    out.append(cherry(cx - 6 * s, top - 62 * s, 14 * s))
    return group(out)


STRAW_RED = "#ff6b6b"


def popsicle(cx, cy, s=1.0, colour="#ff9fb7", drip=True):
    w, h = 56 * s, 96 * s
    out = [path(rounded_rect_d(cx - 7 * s, cy + h / 2 - 14 * s, 14 * s, 44 * s, 6 * s), "#f4c987"),
           path(f"M{cx - w / 2} {cy + h / 2} V{cy - h / 2 + w / 2} A{w / 2} {w / 2} 0 0 1 "
                f"{cx + w / 2} {cy - h / 2 + w / 2} V{cy + h / 2} Z", colour),
           el("path", d=f"M{cx + w / 2 - 14 * s} {cy - h / 2 + 20 * s} V{cy + h / 2 - 2 * s} "
              f"H{cx + w / 2 - 2 * s} V{cy - h / 2 + w / 2}", fill=darker(colour, 0.12)),
           stroke_path(f"M{cx - w / 2 + 12 * s} {cy - h / 2 + 26 * s} V{cy + h / 2 - 16 * s}",
                       "#ffffff", 7 * s, stroke_opacity=0.75),
           path(f"M{cx - w / 2} {cy + h / 2} V{cy - h / 2 + w / 2} A{w / 2} {w / 2} 0 0 1 "
                f"{cx + w / 2} {cy - h / 2 + w / 2} V{cy + h / 2} Z", "none")]
    if drip:
        out.append(path(f"M{cx - w / 2 + 2} {cy + h / 2 - 18 * s} Q{cx - w / 2 - 6 * s} "
                        f"{cy + h / 2 + 10 * s} {cx - w / 2 + 6 * s} {cy + h / 2 + 12 * s} "
                        f"Q{cx - w / 2 + 16 * s} {cy + h / 2 + 6 * s} {cx - w / 2 + 12 * s} "
                        f"{cy + h / 2 - 2 * s}", darker(colour, 0.05), 3))
    return group(out)


def awning(x, y, w, h, colours=("#ff6b6b", "#fffaf0"), stripes=8, scallop=True):
    """Striped shop awning: flat top edge at y, scalloped hem at y+h."""
    sw = w / stripes
    r = sw / 2
    out_parts = []
    for i in range(stripes):
        sx = x + i * sw
        d = (f"M{sx} {y} H{sx + sw} V{y + h - r} A{r} {r} 0 0 1 {sx} {y + h - r} Z"
             if scallop else f"M{sx} {y} H{sx + sw} V{y + h} H{sx} Z")
        out_parts.append(("path", colours[i % len(colours)], {"d": d}))
    body = union(out_parts)
    shade = el("rect", x=float(x), y=float(y + 2), width=float(w), height=float(h * 0.18),
               fill="#000000", fill_opacity=0.08)
    return group([body, shade])


def flag(x, ground, pole_h, colour="#ff6b6b"):
    """A target flag on a pole, pole foot at (x, ground)."""
    top = ground - pole_h
    fw = pole_h * 0.55
    cloth = (f"M{x + 4} {top + 6} Q{x + fw * 0.5} {top - 8} {x + fw} {top + 10} "
             f"L{x + fw - 10} {top + pole_h * 0.2} L{x + fw} {top + pole_h * 0.36} "
             f"Q{x + fw * 0.5} {top + pole_h * 0.28} {x + 4} {top + pole_h * 0.38} Z")
    cx, cy = x + fw * 0.44, top + pole_h * 0.2
    return group([
        shadow(x + 6, ground, 30, 7),
        path(rounded_rect_d(x - 5, top, 10, pole_h, 5), "#c9c3bb"),
        path(cloth, colour),
        circle(cx, cy, pole_h * 0.11, "#ffffff", 3),
        circle(cx, cy, pole_h * 0.05, colour, 3),
        circle(x, top - 4, 9, "#ffd25a"),
    ])


def star(cx, cy, r, fill, line=LINE_W, inner=0.5, rot=-90):
    return path(rounded_poly_d(star_points(cx, cy, r, r * inner, 5, rot), r * 0.12), fill, line)


def sparkle_d(cx, cy, r, thin=0.22):
    pts = []
    for i in range(4):
        a = math.radians(-90 + i * 90)
        b = math.radians(-45 + i * 90)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
        pts.append((cx + math.cos(b) * r * thin, cy + math.sin(b) * r * thin))
    return smooth_d(pts, tension=0.4)


def coin(cx, cy, r):
    gold, rim = "#ffd25a", "#f0a830"
    return group([
        circle(cx, cy + r * 0.08, r, darker(rim, 0.15)),
        circle(cx, cy, r, rim),
        circle(cx, cy, r * 0.78, gold, max(3, r * 0.06)),
        star(cx, cy + r * 0.02, r * 0.44, "#ffe58a", max(3, r * 0.06)),
        stroke_path(f"M{cx - r * 0.62} {cy - r * 0.2} A{r * 0.66} {r * 0.66} 0 0 1 "
                    f"{cx - r * 0.2} {cy - r * 0.62}", "#fff6c9", max(4, r * 0.12)),
    ])


def capsule_d(x0, y0, x1, y1, r):
    """A stadium from (x0, y0) to (x1, y1) with radius r, as one path."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length * r, dx / length * r
    return (f"M{x0 + nx:.1f} {y0 + ny:.1f} L{x1 + nx:.1f} {y1 + ny:.1f} "
            f"A{r} {r} 0 0 0 {x1 - nx:.1f} {y1 - ny:.1f} L{x0 - nx:.1f} {y0 - ny:.1f} "
            f"A{r} {r} 0 0 0 {x0 + nx:.1f} {y0 + ny:.1f} Z")


def glove_hand(cx, cy, s=1.0, angle=-28):
    """Cartoon pointing hand in a white glove; (cx, cy) is the index fingertip.

    Drawn pointing straight up, then turned by `angle` about the tip."""
    def P(x, y):
        return cx + x * s, cy + y * s

    def cap(x0, y0, x1, y1, r):
        a, b = P(x0, y0), P(x1, y1)
        return capsule_d(a[0], a[1], b[0], b[1], r * s)

    fist = smooth_d([P(-12, 52), P(6, 46), P(30, 48), P(42, 58), P(44, 80), P(36, 98),
                     P(8, 102), P(-10, 96), P(-16, 76)], tension=0.9)
    out = [path(rounded_rect_d(*P(-10, 96), 46 * s, 22 * s, 8 * s), "#e6e6e6"),
           union([("path", "#ffffff", {"d": fist}),
                  ("path", "#ffffff", {"d": cap(0, 10, 0, 62, 10)})]),
           el("path", d=smooth_d([P(30, 56), P(42, 62), P(42, 82), P(34, 96), P(22, 96)]),
              fill="#e6e6e6"),
           path(cap(14, 60, 34, 60, 7.5), "#ffffff"),
           path(cap(14, 74, 36, 74, 7.5), "#ffffff"),
           path(cap(14, 88, 32, 88, 7), "#ffffff"),
           path(cap(-8, 70, 12, 84, 8), "#ffffff"),
           stroke_path(f"M{P(-4, 14)[0]:.1f} {P(-4, 14)[1]:.1f} L{P(-4, 40)[0]:.1f} "
                       f"{P(-4, 40)[1]:.1f}", "#ffffff", 4 * s),
           stroke_path(f"M{P(-5, 6)[0]:.1f} {P(-5, 6)[1]:.1f} Q{P(0, 3)[0]:.1f} {P(0, 3)[1]:.1f} "
                       f"{P(5, 6)[0]:.1f} {P(5, 6)[1]:.1f}", "#e6e6e6", 3 * s)]
    return group(out, transform=f"rotate({angle} {cx} {cy})")


def tap_rings(cx, cy, r, colour="#ffffff"):
    return group([
        el("circle", cx=float(cx), cy=float(cy), r=float(r), fill="none", stroke=colour,
           stroke_width=6, stroke_opacity=0.9),
        el("circle", cx=float(cx), cy=float(cy), r=float(r * 1.55), fill="none", stroke=colour,
           stroke_width=5, stroke_opacity=0.55),
    ])


def hill(points, fill, line=LINE_W):
    return path(smooth_d(points, closed=False) + " Z", fill, line)


def tree(x, ground, s=1.0, leaf="#6fcf7a"):
    return group([
        shadow(x, ground, 34 * s, 7 * s),
        path(rounded_rect_d(x - 8 * s, ground - 60 * s, 16 * s, 62 * s, 6 * s), "#a86b3c"),
        union([("circle", leaf, circ(x - 24 * s, ground - 78 * s, 28 * s)),
               ("circle", leaf, circ(x + 22 * s, ground - 80 * s, 30 * s)),
               ("circle", leaf, circ(x, ground - 108 * s, 34 * s))]),
        stroke_path(f"M{x - 30 * s} {ground - 96 * s} A{26 * s} {26 * s} 0 0 1 "
                    f"{x - 6 * s} {ground - 128 * s}", lighter(leaf, 0.45), 7 * s),
    ])

