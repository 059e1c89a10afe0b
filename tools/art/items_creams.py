"""Cream pictures: the soft-serve column in each container, scoop icons, tubs, bowl layers.

The column is stretched vertically by a 9-slice while it fills, so it is built
from three bands: a swirled dome in the top CAP_TOP of the height, a middle band
whose colours do not change along y (stretching it is invisible), and a slightly
rounded foot in the bottom CAP_BOTTOM, which the container's front part hides.
"""

import math

from items_kit import (FLAVOURS, OUT, TINT_SHADE, WHITE, Doc, P, circle, ellipse, gloss, gloss_arc,
                       line, path, place, rng_for, shade, shadow, smooth_d)
from items_containers import cream_fit

CAP_TOP = 0.40
CAP_BOTTOM = 0.10
SHAPES = ["cone", "cup_small", "cup_medium", "cup_large"]

# Flavour bits sprinkled in the dome, as (u across the body, v down the dome cap).
BITS = [(0.24, 0.66), (0.45, 0.86), (0.64, 0.62), (0.86, 0.76), (0.34, 0.4), (0.6, 0.34),
        (0.78, 0.46), (0.46, 0.56), (0.12, 0.86), (0.68, 0.9), (0.26, 0.92), (0.5, 0.22)]


# ------------------------------------------------------------------ the soft-serve column

def dome_d(left, right, top, cap):
    """A round dome with a curled peak, meeting the straight sides at y = cap with a
    vertical tangent so the join with the band never shows a kink."""
    w = right - left
    cx = (left + right) / 2
    yd = top + 0.2 * cap
    k = 0.5523
    ry = cap - yd
    return P("C", left, cap - k * ry, cx - k * w / 2, yd, cx - 0.13 * w, yd + 0.01 * cap,
             "C", cx - 0.08 * w, yd - 0.08 * cap, cx - 0.04 * w, top, cx + 0.07 * w, top,
             "C", cx + 0.02 * w, top + 0.08 * cap, cx + 0.05 * w, yd - 0.02 * cap, cx + 0.15 * w,
             yd + 0.02 * cap,
             "C", cx + k * w / 2, yd + 0.03 * cap, right, cap - k * ry, right, cap)


def column_d(left, right, top, cap, foot, bottom):
    r = min(0.1 * (right - left), (bottom - foot) * 1.1)
    return (P("M", left, cap) + " " + dome_d(left, right, top, cap) + " " +
            P("L", right, foot, "Q", right, bottom, right - r, bottom, "L", left + r, bottom,
              "Q", left, bottom, left, foot, "Z"))


def tier_lines(left, right, top, cap):
    """Two rising swirl lines make the dome read as a soft-serve spiral."""
    w = right - left
    cx = (left + right) / 2
    ry = cap - (top + 0.2 * cap)

    def edge(y, inset):
        return w / 2 * math.sqrt(max(0.0, 1 - ((cap - y) / ry) ** 2)) - inset * w

    y0, y1 = 0.8 * cap, 0.52 * cap
    first = P("M", cx - edge(y0, 0.03), y0, "C", left + 0.3 * w, 0.98 * cap, cx + 0.2 * w,
              0.74 * cap, cx + edge(y1, 0.05), y1)
    y0, y1 = 0.46 * cap, 0.3 * cap
    second = P("M", cx - edge(y0, 0.05), y0, "C", left + 0.34 * w, 0.6 * cap, cx + 0.14 * w,
               0.42 * cap, cx + edge(y1, 0.07), y1)
    return first, second


def cream_column(shape, colour, bits, sw=4.0):
    fit = cream_fit(shape)
    h = fit["height"]
    left, right = fit["left"], fit["right"]
    w = right - left
    top, cap, foot, bottom = 3.0, CAP_TOP * h, (1 - CAP_BOTTOM) * h, h - 2.5
    dark = shade(colour, 0.16)
    out = [path(column_d(left, right, top, cap, foot, bottom), dark, 0),
           path(column_d(left, right - 0.15 * w, top + 0.04 * cap, cap, foot, bottom), colour, 0)]
    first, curl = tier_lines(left, right, top, cap)
    out.append(line(first, shade(colour, 0.3), sw * 0.75))
    out.append(line(curl, shade(colour, 0.3), sw * 0.65))
    out.append(bits(left, w, cap))
    # the band's highlight is a vertical stripe, so stretching the middle never shows
    gx = left + 0.12 * w
    out.append(gloss(P("M", gx, 0.7 * cap, "L", gx, h - 0.45 * (h - foot)), 0.065 * w, 0.55))
    out.append(gloss(P("M", left + 0.1 * w, 0.56 * cap, "Q", left + 0.16 * w, 0.32 * cap,
                       left + 0.32 * w, 0.26 * cap), 0.05 * w, 0.6))
    out.append(path(column_d(left, right, top, cap, foot, bottom), "none", sw))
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


def dome_bits(flavour, colour, scale=1.0):
    count = 12 if flavour == "vanilla" else 8

    def draw(left, w, cap):
        r = max(4.0, 0.055 * w) * scale
        # keep every bit clear of the band: only the dome may hold detail
        lowest = cap - 1.3 * r - 3
        return "\n".join(bit(flavour, left + u * w, min(v * cap, lowest), r, i)
                         for i, (u, v) in enumerate(BITS[:count]))
    return draw


def cream_picture(shape, flavour, colour):
    fit = cream_fit(shape)
    doc = Doc(f"cream_{shape}_{flavour}", fit["width"], fit["height"])
    doc.add(cream_column(shape, colour, dome_bits(flavour, colour)))
    return doc.save()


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
    doc.add(path(band, colour, 0), line(P("M", 17, rim_y + 16, "Q", cx, rim_y + 28, 113,
                                          rim_y + 16),
                                        OUT, 3, stroke_opacity=0.8),
            line(P("M", 20.6, rim_y + 36, "Q", cx, rim_y + 48, 109.4, rim_y + 36), OUT, 3,
                 stroke_opacity=0.8))
    doc.add(path(P("M", 80, rim_y + 4, "L", 116, rim_y, "L", 106, bot_y - 6, "Q", 95, bot_y + 1, 82,
                   bot_y + 1, "Z"), "#5a3020", 0, fill_opacity=0.12))
    doc.add(gloss(P("M", 26, rim_y + 8, "L", 31, bot_y - 14), 6, 0.7))
    doc.add(path(body, "none", 4))
    doc.add(path(heap_d, shade(colour, 0.16), 0))
    inner = [(x - 4 + (cx - x) * 0.06, y + 2 + (rim_y - 20 - y) * 0.06) for x, y in heap]
    doc.add(path(smooth_d(inner), colour, 0))
    for i, (u, v) in enumerate(BITS[:7]):
        doc.add(bit(flavour, 26 + u * 78, 26 + v * 32, 6, i))
    doc.add(line(P("M", 22, rim_y - 4, "Q", 45, rim_y - 16, 62, rim_y - 8, "Q", 80, rim_y,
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
    doc.add(line(P("M", 40, 52, "Q", 100, 66, 150, 62, "Q", 210, 58, 262, 50), shade(colour, 0.3),
                 3.5, stroke_opacity=0.8))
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
        doc.add(line(d, "#cfcfcf", 4))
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


def main():
    names = []
    for flavour, colour in FLAVOURS:
        for shape in SHAPES:
            names.append(cream_picture(shape, flavour, colour))
        names.append(card_cream(flavour, colour))
        names.append(tub(flavour, colour))
        names.append(bowl_layer(flavour, colour))
    names += [bowl_mixed(), particle_drop()]
    return names


if __name__ == "__main__":
    print("\n".join(main()))
