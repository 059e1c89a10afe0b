"""Cream pictures: the soft-serve swirl in each container, scoop icons, tubs, bowl layers.

The swirl is coils stacked on each other, each narrower than the one below, with a curled
tip. The filling station shows it coil by coil as the machine pours (one picture per stage).
"""

import math

from palette import CREAMS, OUTLINE, TINT_SHADE, WARM_SHADE, WHITE
from svg_kit import (ITEM_STYLE, P, Doc, circle, ellipse, gloss, gloss_arc, path, place, rng_for,
                     shade, shadow, smooth_d, stroke_path)
from items_containers import cream_fit

SHAPES = ["cone", "cup_small", "cup_medium", "cup_large"]

# Flavour bits sprinkled in the dome, as (u across the body, v down the dome cap).
BITS = [(0.24, 0.66), (0.45, 0.86), (0.64, 0.62), (0.86, 0.76), (0.34, 0.4), (0.6, 0.34),
        (0.78, 0.46), (0.46, 0.56), (0.12, 0.86), (0.68, 0.9), (0.26, 0.92), (0.5, 0.22)]


# ------------------------------------------------------------------ the soft-serve swirl

# The coils of the swirl from the bottom up: half-width (of the body), the coil's top and its
# lower edge (fractions of the picture height), and how far it leans off the middle.
COILS = [(1.0, 0.46, 1.0, 0.0), (0.8, 0.25, 0.62, 0.03), (0.56, 0.1, 0.38, -0.02)]
# The filling station lays the swirl coil by coil: stage k shows the first k coils, the last
# stage (the full picture) adds the curled tip.
STAGES = len(COILS)


def coil_d(cx, hw, top, low, bottom_flat, tilt):
    """One coil: a round hump over a lower edge that curves down like a smile over the coil
    below, a little higher at the right so the coils read as one rising spiral."""
    mid = top + 0.55 * (low - top)
    if bottom_flat:
        # the lowest coil sits in the container: straight sides down to a flat foot
        pts = [(cx - hw, mid), (cx - 0.78 * hw, top + 0.18 * (mid - top)), (cx + 0.04 * hw, top),
               (cx + 0.8 * hw, top + 0.2 * (mid - top)), (cx + hw, mid), (cx + hw, low - 6),
               (cx + 0.8 * hw, low), (cx - 0.8 * hw, low), (cx - hw, low - 6)]
        return smooth_d(pts, tension=0.85)
    pts = [(cx - hw, mid + tilt), (cx - 0.76 * hw, top + 0.2 * (mid - top) + 0.5 * tilt),
           (cx + 0.04 * hw, top), (cx + 0.78 * hw, top + 0.22 * (mid - top) - 0.5 * tilt),
           (cx + hw, mid - tilt), (cx + 0.72 * hw, low - 0.6 * tilt), (cx, low),
           (cx - 0.72 * hw, low + 0.4 * tilt)]
    return smooth_d(pts, tension=0.9)


def tip_d(cx, hw, base, top):
    """The curled peak the machine leaves when it stops."""
    h = base - top
    return smooth_d([(cx - hw, base), (cx - 0.55 * hw, base - 0.55 * h), (cx - 0.05 * hw, top + 0.1 * h),
                     (cx + 0.35 * hw, top), (cx + 0.55 * hw, top + 0.3 * h), (cx + 0.2 * hw, base - 0.45 * h),
                     (cx + hw, base - 0.1 * h), (cx, base + 0.12 * h)], tension=0.8)


def ridges(cx, hw, top, mid, low, colour, sw):
    """The grooves a star nozzle leaves: soft arcs down each coil, bowed like its sides."""
    out = []
    for t in (-0.62, -0.22, 0.2, 0.6):
        x = cx + t * hw
        y0 = top + (mid - top) * (0.25 + 0.75 * t * t) + 3
        y1 = low - (low - mid) * (0.15 + 0.6 * t * t) - 2
        bow = 0.16 * hw * t
        out.append(stroke_path(P("M", x, y0, "Q", x + bow, (y0 + y1) / 2, x + 0.4 * bow, y1),
                               shade(colour, 0.28), sw * 0.55, stroke_opacity=0.85))
    return out


def coil_parts(d, shrunk, colour, sw):
    dark = shade(colour, 0.16)
    return [path(d, dark, 0), path(shrunk, colour, 0)]


def cream_swirl(shape, colour, flavour, stage, sw=4.0):
    """The swirl as it stands after `stage` coils (STAGES: finished, with its tip)."""
    fit = cream_fit(shape)
    h = fit["height"]
    left, right = fit["left"], fit["right"]
    w = right - left
    cx0 = (left + right) / 2
    out = []
    bottom = h - 2.5
    rng = rng_for("swirl" + shape + flavour)
    for i, (half, top_f, low_f, lean) in enumerate(COILS[:stage]):
        hw = half * w / 2
        cx = cx0 + lean * w
        top = max(3.0, top_f * h)
        low = bottom if i == 0 else low_f * h
        tilt = 0.06 * h
        d = coil_d(cx, hw, top, low, i == 0, tilt)
        # the shaded right side: the lit body is the same coil, narrower and moved left-up
        lit = coil_d(cx - 0.1 * hw, 0.88 * hw, top + 1.5, low - 1.5, i == 0, tilt)
        out += coil_parts(d, lit, colour, sw)
        mid = top + 0.55 * (low - top) if i else top + 0.3 * (bottom - top)
        out += ridges(cx, hw, top, mid, low if i else mid + 0.9 * (mid - top), colour, sw)
        r = max(3.5, 0.05 * w)
        for j in range(3 if i == 0 else 2):
            u = rng.uniform(-0.6, 0.55)
            v = rng.uniform(0.25, 0.75)
            out.append(bit(flavour, cx + u * hw, top + v * (mid - top) + r * 0.5, r, i * 3 + j))
        gl = min(mid, top + 0.8 * (mid - top))
        out.append(gloss(P("M", cx - 0.78 * hw, gl, "Q", cx - 0.66 * hw, top + 0.2 * (gl - top),
                           cx - 0.25 * hw, top + 0.12 * (gl - top)), max(3.0, 0.05 * w), 0.6))
        out.append(path(d, "none", sw))
    if stage >= STAGES:
        half, top_f, _, lean = COILS[-1]
        hw = 0.34 * half * w / 2
        cx = cx0 + lean * w
        base = top_f * h + 0.35 * (COILS[-1][2] - top_f) * h
        d = tip_d(cx, hw, base, 2.5)
        out += coil_parts(d, tip_d(cx - 0.08 * hw, 0.86 * hw, base - 1, 3.5), colour, sw)
        out.append(path(d, "none", sw))
    return out


# ------------------------------------------------------------------ flavour bits

def chip(x, y, r, colour, rot):
    d = P("M", -r, r * 0.6, "Q", -r * 0.2, -r * 1.3, 0, -r * 1.1, "Q", r * 0.3, -r * 1.2, r,
          r * 0.6, "Q", 0, r * 1.1, -r, r * 0.6, "Z")
    return place([path(d, colour, 0), circle(-r * 0.2, -r * 0.3, r * 0.28, WHITE, 0,
                                             fill_opacity=0.45)], x, y, 1.0, rot)


def bit(flavour, x, y, r, i):
    rot = (i * 47) % 360 - 180
    if flavour == "vanilla":
        return circle(x, y, r * 0.45, "#8c6238", 0, fill_opacity=0.65)
    if flavour == "strawberry":
        if i % 3 == 0:
            return path(smooth_d([(x - r, y), (x, y - r * 0.8), (x + r, y), (x, y + r * 0.9)]),
                        "#ff5d86", 0)
        return place([ellipse(0, 0, r * 0.32, r * 0.55, "#d93f6a", 0)], x, y, 1.0, rot / 4)
    if flavour in ("chocolate", "mint"):
        return chip(x, y, r * 0.7, "#4f2c1c" if flavour == "mint" else "#5a3320", rot / 3)
    if flavour == "blueberry":
        return "\n".join([circle(x, y, r * 0.62, "#5f73d9", 0),
                          circle(x - r * 0.2, y - r * 0.2, r * 0.2, WHITE, 0, fill_opacity=0.6)])
    return place([path(P("M", -r * 0.6, -r * 0.6, "H", r * 0.6, "V", r * 0.6, "H", -r * 0.6, "Z"),
                       "#ff9f1c", 0)], x, y, 1.0, rot / 2)


def cream_pictures(shape, flavour, colour):
    """The finished swirl (cream_SHAPE_FLAVOUR) and the stages before it (..._1, ..._2), all on
    one canvas so the station can swap them in place."""
    fit = cream_fit(shape)
    names = []
    for stage in range(1, STAGES + 1):
        suffix = "" if stage == STAGES else f"_{stage}"
        doc = Doc(f"cream_{shape}_{flavour}{suffix}", fit["width"], fit["height"])
        doc.add(cream_swirl(shape, colour, flavour, stage))
        names.append(doc.save())
    return names


# ------------------------------------------------------------------ scoop icon (order card)

def scoop_d(cx, cy, r, bumps=4):
    """Ball over the top, then a row of round bumps along the foot."""
    x0, y0 = cx + r * _cos(160), cy + r * _sin(160)
    x1, y1 = cx + r * _cos(20), cy + r * _sin(20)
    rb = (x1 - x0) / bumps / 2
    d = [P("M", x0, y0, "A", r, r, 0, 1, 1, x1, y1)]
    for i in range(bumps):
        d.append(P("A", rb, rb * 1.1, 0, 0, 1, x1 - 2 * rb * (i + 1), y1))
    return " ".join(d) + " Z"


def scoop(flavour, colour, cx, cy, r, sw):
    """A ball of cream with a frilled foot, the way a scoop sits on a cone."""
    d = scoop_d(cx, cy, r)
    out = [path(d, shade(colour, 0.18), 0),
           path(scoop_d(cx - r * 0.07, cy - r * 0.07, r * 0.9), colour, 0)]
    for i, (u, v) in enumerate(BITS[:9]):
        out.append(bit(flavour, cx - r * 0.66 + u * r * 1.32, cy - r * 0.72 + v * r * 0.98,
                       r * 0.17, i))
    out.append(gloss_arc(cx, cy, r * 0.72, 195, 250, r * 0.16, 0.7))
    out.append(path(d, "none", sw))
    return out


def _cos(deg):
    return math.cos(math.radians(deg))


def _sin(deg):
    return math.sin(math.radians(deg))


def card_cream(flavour, colour):
    doc = Doc(f"card_cream_{flavour}", 100, 100)
    doc.add(shadow(50, 78, 30, 5))
    doc.add(scoop(flavour, colour, 50, 50, 40, 5))
    return doc.save()


# ------------------------------------------------------------------ cream tubs (machine buttons)

def tub(flavour, colour):
    """A tub of cream, heaped over the rim, so the flavour is the first thing seen."""
    doc = Doc(f"tub_{flavour}", 130, 130)
    cx = 65
    rim_y, bot_y = 62, 118
    body = P("M", 14, rim_y, "L", 24, bot_y - 6, "Q", cx, bot_y + 8, 106, bot_y - 6, "L", 116,
             rim_y, "Z")
    band = P("M", 17, rim_y + 16, "L", 20.6, rim_y + 36, "Q", cx, rim_y + 48, 109.4, rim_y + 36,
             "L", 113, rim_y + 16, "Q", cx, rim_y + 28, 17, rim_y + 16, "Z")
    rng = rng_for("tub" + flavour)
    heap = [(10, rim_y + 2)]
    for i in range(7):
        a = 185 + 170 * i / 6
        k = 1 + rng.uniform(-0.05, 0.05)
        heap.append((cx + 56 * k * _cos(a), rim_y - 6 + 50 * k * _sin(a)))
    heap.append((120, rim_y + 2))
    heap_d = smooth_d(heap)
    doc.add(shadow(cx, bot_y + 5, 48, 7))
    doc.add(path(body, WHITE, 4))
    doc.add(path(band, colour, 0), stroke_path(P("M", 17, rim_y + 16, "Q", cx, rim_y + 28, 113,
                                                 rim_y + 16),
                                               OUTLINE, 3, stroke_opacity=0.8),
            stroke_path(P("M", 20.6, rim_y + 36, "Q", cx, rim_y + 48, 109.4, rim_y + 36), OUTLINE,
                        3, stroke_opacity=0.8))
    doc.add(path(P("M", 80, rim_y + 4, "L", 116, rim_y, "L", 106, bot_y - 6, "Q", 95, bot_y + 1, 82,
                   bot_y + 1, "Z"), WARM_SHADE, 0, fill_opacity=0.12))
    doc.add(gloss(P("M", 26, rim_y + 8, "L", 31, bot_y - 14), 6, 0.7))
    doc.add(path(body, "none", 4))
    doc.add(path(heap_d, shade(colour, 0.16), 0))
    inner = [(x - 4 + (cx - x) * 0.06, y + 2 + (rim_y - 20 - y) * 0.06) for x, y in heap]
    doc.add(path(smooth_d(inner), colour, 0))
    for i, (u, v) in enumerate(BITS[:7]):
        doc.add(bit(flavour, 26 + u * 78, 26 + v * 32, 6, i))
    doc.add(stroke_path(P("M", 22, rim_y - 4, "Q", 45, rim_y - 16, 62, rim_y - 8, "Q", 80, rim_y,
                          102, rim_y - 10), shade(colour, 0.3), 3.5))
    doc.add(gloss(P("M", 26, 40, "Q", 34, 22, 52, 18), 7, 0.65))
    doc.add(path(heap_d, "none", 4))
    return doc.save()


# ------------------------------------------------------------------ in the bowl

def bowl_layer(flavour, colour):
    """An unmixed dollop lying flat in the bowl: a wavy top surface over a thick edge."""
    doc = Doc(f"bowl_layer_{flavour}", 300, 110)
    rng = rng_for("layer" + flavour)
    top = []
    for i in range(11):
        x = 10 + 280 * i / 10
        y = 36 + (rng.uniform(-8, 4) if 0 < i < 10 else 10)
        top.append((x, y))
    edge = [(290, 60), (282, 86), (150, 104), (18, 86), (10, 60)]
    d = smooth_d(top + edge, tension=0.9)
    surface = smooth_d([(16, 52)] + top[1:-1] + [(284, 52), (150, 74)], tension=0.9)
    doc.add(path(d, shade(colour, 0.2), 0))
    doc.add(path(surface, colour, 0))
    doc.add(stroke_path(P("M", 40, 52, "Q", 100, 66, 150, 62, "Q", 210, 58, 262, 50),
                        shade(colour, 0.3), 3.5, stroke_opacity=0.8))
    for i, (u, v) in enumerate(BITS[:9]):
        doc.add(bit(flavour, 40 + u * 220, 30 + v * 28, 7, i))
    doc.add(gloss(P("M", 42, 40, "Q", 70, 28, 104, 32), 8, 0.6))
    doc.add(path(d, "none", 4))
    return doc.save()


def bowl_mixed():
    """The mixed swirl in white and light grey: the game multiplies it by the mix colour."""
    doc = Doc("bowl_mixed", 300, 130)
    outline = smooth_d([(12, 92), (30, 60), (70, 40), (112, 26), (150, 10), (190, 24), (232, 40),
                        (270, 58), (288, 92), (270, 112), (150, 124), (30, 112)], tension=0.9)
    lit = smooth_d([(18, 90), (34, 62), (72, 44), (112, 30), (150, 15), (186, 28), (222, 44),
                    (250, 62), (258, 92), (236, 106), (150, 114), (40, 106)], tension=0.9)
    doc.add(path(outline, TINT_SHADE, 0), path(lit, WHITE, 0))
    swirl = [P("M", 36, 80, "Q", 90, 104, 150, 100, "Q", 220, 96, 268, 78),
             P("M", 62, 58, "Q", 110, 78, 160, 72, "Q", 206, 66, 238, 54),
             P("M", 104, 38, "Q", 140, 52, 176, 44, "Q", 194, 40, 204, 32),
             P("M", 150, 12, "Q", 160, 22, 150, 30)]
    for d in swirl:
        doc.add(stroke_path(d, "#cfcfcf", 4))
    doc.add(gloss(P("M", 52, 68, "Q", 70, 52, 98, 44), 8, 0.9))
    doc.add(path(outline, "none", 4))
    return doc.save()


# ------------------------------------------------------------------ drop particle

def particle_drop():
    doc = Doc("particle_drop", 30, 40)
    d = P("M", 15, 3, "C", 19, 12, 27, 19, 27, 26, "A", 12, 12, 0, 0, 1, 3, 26, "C", 3, 19, 11, 12,
          15, 3, "Z")
    lit = P("M", 14.5, 6, "C", 17, 13, 23, 19, 23, 25, "A", 10, 10, 0, 0, 1, 4.5, 25, "C", 5, 19,
            11, 13, 14.5, 6, "Z")
    doc.add(path(d, TINT_SHADE, 0), path(lit, WHITE, 0),
            gloss(P("M", 9, 24, "Q", 9, 19, 12, 16), 3, 0.9), path(d, "none", 3))
    return doc.save()


@ITEM_STYLE
def main():
    names = []
    for flavour, colour in CREAMS.items():
        for shape in SHAPES:
            names += cream_pictures(shape, flavour, colour)
        names.append(card_cream(flavour, colour))
        names.append(tub(flavour, colour))
        names.append(bowl_layer(flavour, colour))
    names += [bowl_mixed(), particle_drop()]
    return names


if __name__ == "__main__":
    print("\n".join(main()))
