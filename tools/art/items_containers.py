"""Cones and paper cups, each split into a back and a front part.

The cream picture is drawn between the two parts: the back holds the opening
(the rim ring and the dark inside), the front holds the near half of the rim
and the body, whose top edge hides the bottom of the cream. All three cones
share one rim so a single cream shape fits them all.
"""

import math

from palette import CONTAINERS, OUTLINE, WARM_SHADE, WHITE
from svg_kit import (ITEM_STYLE, P, Doc, arc_pt, circle, clip_segment, ellipse, gloss, path, place,
                     poly_d, sample_arc, segments_d, shade, shadow, stroke_path)

SIZES = {"cone": (150, 220), "cup_small": (140, 110), "cup_medium": (170, 130),
         "cup_large": (200, 150)}

# One rim for every cone: outer ring, opening and the band under the ring.
CONE = dict(cx=75, cy=24, orx=69, ory=15, irx=60, iry=11, band=20, tip=214)

CONE_STYLES = {
    "cone_waffle": dict(body="#e8a95b", groove="#c47f35", ridge="#f7cf92", rim="#f0b96c",
                        inside="#a8682e", pattern="waffle"),
    "cone_sugar": dict(body="#f5d79b", groove="#d6aa62", ridge="#fff1cc", rim="#f9e2ae",
                       inside="#bf8f4c", pattern="ridges"),
    "cone_chocolate": dict(body="#946038", groove="#6a3f22", ridge="#b07e55", rim="#5b3320",
                           inside="#3f2315", pattern="waffle", dip="#5b3320"),
}

PAPER_INSIDE = "#ecdcc6"
CUP_STRIPES = {"cup_small": "#ff8fab", "cup_medium": "#6fb8ff", "cup_large": "#6fd38a"}


def shape_of(kind):
    return "cone" if kind.startswith("cone") else kind


def size_of(kind):
    return SIZES[shape_of(kind)]


# ------------------------------------------------------------------ where the cream goes

def cream_fit(shape):
    """Cream picture size, its body's left/right edge and where its bottom sits in the container.

    bottom is a fraction of the container height, measured from the top. It is as deep
    as the body allows: the full-width part of the cream must stay inside the front's
    silhouette, and deeper means less straight column shows above the rim.
    """
    w, h = SIZES[shape]
    if shape == "cone":
        fit = dict(width=w, height=130, left=21, right=w - 21, bottom=0.28)
    else:
        g = cup_geometry(w, h)
        half = g["irx"] - 0.03 * w
        fit = dict(width=w, height=round(0.73 * h), left=w / 2 - half, right=w / 2 + half,
                   bottom=0.56)
    foot_top = fit["bottom"] * h - 0.1 * fit["height"]
    assert body_half_width(shape, foot_top) + 1 >= (fit["right"] - fit["left"]) / 2, shape
    return fit


def body_half_width(shape, y):
    w, h = SIZES[shape]
    if shape == "cone":
        g = CONE
        top = g["cy"] + g["band"] + g["ory"]
        if y <= top:
            return g["orx"]
        return 63 * (g["tip"] - y) / (g["tip"] - g["cy"] - g["band"] + 6)
    g = cup_geometry(w, h)
    top, bot = g["cy"] + g["lip"] * 0.5, g["bot"]
    trx = g["orx"] - 3
    return trx + (g["brx"] - trx) * (y - top) / (bot - top)


# ------------------------------------------------------------------ cones

def cone_parts(kind, px=1.0, sw=4.0):
    st = CONE_STYLES[kind]
    g = CONE
    cx, cy = g["cx"], g["cy"]
    back = [
        ellipse(cx, cy, g["orx"], g["ory"], st.get("dip", st["rim"]), sw),
        ellipse(cx, cy, g["irx"], g["iry"], st["inside"], sw * 0.7),
        stroke_path(P("M", cx - g["irx"] * 0.75, cy - g["iry"] * 0.2, "Q", cx, cy - g["iry"] * 1.3,
                      cx + g["irx"] * 0.75, cy - g["iry"] * 0.2), shade(st["inside"], 0.3), 4 * px,
                    stroke_opacity=0.6),
    ]
    front = cone_body(st, px, sw) + cone_rim_front(st, px, sw)
    return back, front


def cone_outline_pts():
    g = CONE
    top = g["cy"] + g["band"] - 6
    return [(g["cx"] - 63, top), (g["cx"] + 63, top), (g["cx"] + 4, g["tip"] - 5),
            (g["cx"] - 4, g["tip"] - 5)]


def cone_body(st, px, sw):
    g = CONE
    cx, tip = g["cx"], g["tip"]
    top = g["cy"] + g["band"] - 6
    sharp = st["pattern"] == "ridges"
    if sharp:
        body_d = P("M", cx - 63, top, "L", cx + 63, top, "L", cx + 2, tip - 1, "Q", cx, tip + 1,
                   cx - 2, tip - 1, "Z")
    else:
        body_d = P("M", cx - 63, top, "L", cx + 63, top, "L", cx + 6, tip - 8, "Q", cx, tip + 1,
                   cx - 6, tip - 8, "Z")
    poly = cone_outline_pts()
    out = [path(body_d, st["body"], 0)]
    if st["pattern"] == "waffle":
        out += waffle_grid(poly, st, px)
    else:
        out += sugar_ridges(poly, st, px)
    # right-hand side in shade, left edge catches the light
    out.append(path(P("M", cx + 24, top, "L", cx + 63, top, "L", cx + 4, tip - 6, "Z"), WARM_SHADE,
                    0, fill_opacity=0.16))
    out.append(gloss(P("M", cx - 48, top + 20, "L", cx - 14, tip - 62), 6 * px, 0.45))
    out.append(path(body_d, "none", sw))
    return out


def waffle_grid(poly, st, px):
    """Diagonal grooves clipped to the cone, with a light edge beside each groove."""
    spacing = 22 * max(1.0, px * 0.7)
    grooves, ridges = [], []
    for k in range(-14, 15):
        for sign in (1, -1):
            x0 = 75 + k * spacing
            a = (x0 - 120 * sign, -20)
            b = (x0 + 120 * sign, 240)
            grooves += clip_segment(a, b, poly)
            ridges += clip_segment((a[0] + 3.5 * px, a[1]), (b[0] + 3.5 * px, b[1]), poly)
    return [stroke_path(segments_d(ridges), st["ridge"], 2.5 * px, stroke_opacity=0.9),
            stroke_path(segments_d(grooves), st["groove"], 3.5 * px)]


def sugar_ridges(poly, st, px):
    """Horizontal rings that follow the cone's curve, like a pressed sugar cone."""
    g = CONE
    out_g, out_r = [], []
    spacing = 17 * max(1.0, px * 0.7)
    y = g["cy"] + g["band"] + 12
    while y < g["tip"] - 24:
        half = 63 * (g["tip"] - y) / (g["tip"] - g["cy"] - g["band"] + 6)
        pts = sample_arc(g["cx"], y, half, 6 * half / 63, 180, 0, 16)
        for a, b in zip(pts, pts[1:]):
            out_g += clip_segment(a, b, poly)
            out_r += clip_segment((a[0], a[1] + 3.5 * px), (b[0], b[1] + 3.5 * px), poly)
        y += spacing
    # short diagonal notches between rings make it read as a pressed cone, not a carrot
    notches = []
    for k in range(-6, 7):
        x0 = 75 + k * 16 * max(1.0, px * 0.7)
        notches += clip_segment((x0, g["cy"] + g["band"]), (x0 + (x0 - 75) * 0.1 + 0.01, 230), poly)
    return [stroke_path(segments_d(out_r), st["ridge"], 2.5 * px, stroke_opacity=0.9),
            stroke_path(segments_d(out_g), st["groove"], 3.5 * px),
            stroke_path(segments_d(notches), st["groove"], 2.5 * px, stroke_opacity=0.45)]


def cone_rim_front(st, px, sw):
    g = CONE
    cx, cy = g["cx"], g["cy"]
    colour = st.get("dip", st["rim"])
    outer_front = sample_arc(cx, cy, g["orx"], g["ory"], 180, 0, 32)
    inner_front = sample_arc(cx, cy, g["irx"], g["iry"], 0, 180, 32)
    ring = poly_d(outer_front + inner_front)
    band = band_d(st)
    out = [path(ring, colour, 0), path(band, colour, sw)]
    if "dip" in st:
        out.append(gloss(P("M", cx - 52, cy + 16, "Q", cx - 30, cy + 24, cx - 6, cy + 25),
                         5 * px, 0.35))
        for x, y in ((cx + 30, cy + 34), (cx - 40, cy + 30)):
            out.append(circle(x, y, 2.6 * px, WHITE, 0, fill_opacity=0.45))
    else:
        out.append(gloss(P("M", cx - 56, cy + 12, "Q", cx - 36, cy + 21, cx - 10, cy + 23),
                         5 * px, 0.55))
        if st["pattern"] == "ridges":
            out += rim_notches(st, px)
    inner_arc = [(x, y) for x, y in inner_front]
    out.append(stroke_path(poly_d(inner_arc, closed=False), OUTLINE, sw * 0.7))
    return out


def rim_notches(st, px):
    g = CONE
    out = []
    for i in range(1, 12):
        a = 180 - i * 15
        x, y = arc_pt(g["cx"], g["cy"], g["orx"] - 3, g["ory"], a)
        out.append(P("M", x, y + 5, "L", x, y + g["band"] - 6))
    return [stroke_path(" ".join(out), st["groove"], 3 * px, stroke_opacity=0.7)]


def band_d(st):
    g = CONE
    cx, cy, band = g["cx"], g["cy"], g["band"]
    left, right = cx - g["orx"], cx + g["orx"]
    outer_front = sample_arc(cx, cy, g["orx"], g["ory"], 0, 180, 32)
    bottom = []
    steps = 60
    for i in range(steps + 1):
        x = left + 2 + (right - left - 4) * i / steps
        u = (x - cx) / (g["orx"] - 2)
        y = cy + band + g["ory"] * math.sqrt(max(0.0, 1 - u * u))
        if "dip" in st:
            y += drip(x)
        bottom.append((x, y))
    pts = [(left, cy)] + bottom + [(right, cy)] + outer_front[1:-1]
    return poly_d(pts)


DRIPS = [(22, 6, 10), (46, 7, 18), (70, 6, 8), (96, 7, 22), (122, 6, 12)]


def drip(x):
    total = 0.0
    for xc, half, length in DRIPS:
        u = (x - xc) / half
        if abs(u) < 1:
            total += length * math.sqrt(1 - u * u)
    return total


# ------------------------------------------------------------------ cups

def cup_geometry(w, h):
    cx = w / 2
    orx = cx - 4
    return dict(cx=cx, cy=0.164 * h, orx=orx, ory=0.109 * h, irx=orx - 0.057 * w,
                iry=0.082 * h, lip=0.075 * h, bot=0.91 * h, brx=0.33 * w, bry=0.06 * h)


def cup_parts(kind, px=1.0, sw=4.0):
    w, h = SIZES[kind]
    g = cup_geometry(w, h)
    stripe = CUP_STRIPES[kind]
    cx, cy = g["cx"], g["cy"]
    back = [ellipse(cx, cy, g["orx"], g["ory"], "#fffaf0", sw),
            ellipse(cx, cy, g["irx"], g["iry"], PAPER_INSIDE, sw * 0.7),
            stroke_path(P("M", cx - g["irx"] * 0.75, cy - g["iry"] * 0.1, "Q", cx,
                          cy - g["iry"] * 1.3, cx + g["irx"] * 0.75, cy - g["iry"] * 0.1),
                        shade(PAPER_INSIDE, 0.25), 4 * px, stroke_opacity=0.7)]
    front = cup_body(g, stripe, px, sw) + cup_lip(g, px, sw)
    return back, front


def cup_body(g, stripe, px, sw):
    cx, top, bot = g["cx"], g["cy"] + g["lip"] * 0.5, g["bot"]
    trx, brx, bry = g["orx"] - 3, g["brx"], g["bry"]
    tr_y = g["ory"] * 0.9

    def rim_pt(r, yc, ry, theta):
        return cx + r * math.sin(theta), yc + ry * math.cos(theta)

    out = []
    body = ([rim_pt(trx, top, tr_y, math.radians(a)) for a in range(-90, 91, 6)] +
            [rim_pt(brx, bot, bry, math.radians(a)) for a in range(90, -91, -6)])
    out.append(path(poly_d(body), WHITE, 0))
    count = 9
    for i in range(count):
        if i % 2:
            continue
        t0 = -90 + 180 * i / count
        t1 = -90 + 180 * (i + 1) / count
        side = (t0 + t1) / 2 / 90
        colour = shade(stripe, 0.12) if side > 0.35 else stripe
        pts = ([rim_pt(trx, top, tr_y, math.radians(t0 + (t1 - t0) * k / 8)) for k in range(9)] +
               [rim_pt(brx, bot, bry, math.radians(t1 - (t1 - t0) * k / 8)) for k in range(9)])
        out.append(path(poly_d(pts), colour, 0))
    shade_pts = ([rim_pt(trx, top, tr_y, math.radians(a)) for a in range(40, 91, 5)] +
                 [rim_pt(brx, bot, bry, math.radians(a)) for a in range(90, 39, -5)])
    out.append(path(poly_d(shade_pts), WARM_SHADE, 0, fill_opacity=0.13))
    # a band round the foot, like a printed paper cup
    foot = ([rim_pt(brx + (trx - brx) * 0.12, bot - (bot - top) * 0.12, bry * 1.05,
                    math.radians(a)) for a in range(-90, 91, 6)] +
            [rim_pt(brx, bot, bry, math.radians(a)) for a in range(90, -91, -6)])
    out.append(path(poly_d(foot), shade(stripe, 0.25), 0))
    seam = [rim_pt(brx + (trx - brx) * 0.12, bot - (bot - top) * 0.12, bry * 1.05, math.radians(a))
            for a in range(-90, 91, 6)]
    out.append(stroke_path(poly_d(seam, closed=False), OUTLINE, sw * 0.6, stroke_opacity=0.8))
    lx0, ly0 = rim_pt(trx * 0.82, top + 8, tr_y, math.radians(-62))
    lx1, ly1 = rim_pt(brx * 0.82, bot - (bot - top) * 0.2, bry, math.radians(-62))
    out.append(gloss(P("M", lx0, ly0 + 6 * px, "L", lx1, ly1), 6 * px, 0.7))
    out.append(path(poly_d(body), "none", sw))
    return out


def cup_lip(g, px, sw):
    cx, cy = g["cx"], g["cy"]
    outer_front = sample_arc(cx, cy, g["orx"], g["ory"], 180, 0, 32)
    inner_front = sample_arc(cx, cy, g["irx"], g["iry"], 0, 180, 32)
    ring = poly_d(outer_front + inner_front)
    lip = g["lip"]
    lower = [(x, y + lip) for x, y in sample_arc(cx, cy, g["orx"] - 1, g["ory"], 180, 0, 32)]
    band = [(cx - g["orx"], cy)] + lower + [(cx + g["orx"], cy)] + outer_front[::-1][1:-1]
    return [path(ring, "#fffaf0", 0),
            path(poly_d(band), "#fffaf0", sw),
            gloss(P("M", cx - g["orx"] * 0.8, cy + g["ory"] * 0.9, "Q", cx - g["orx"] * 0.45,
                    cy + g["ory"] * 1.35, cx - g["orx"] * 0.1, cy + g["ory"] * 1.4), 4 * px, 0.9),
            stroke_path(poly_d(inner_front, closed=False), OUTLINE, sw * 0.7)]


# ------------------------------------------------------------------ pictures

def parts(kind, px=1.0, sw=4.0):
    if kind.startswith("cone"):
        return cone_parts(kind, px, sw)
    return cup_parts(kind, px, sw)


CARD_CUP_WIDTH = {"cup_small": 62, "cup_medium": 78, "cup_large": 94}


def card(kind):
    """The container alone, big and bold: cups get bigger with their size so S/M/L read."""
    w, h = size_of(kind)
    if kind.startswith("cone"):
        s = 92 / h
    else:
        s = CARD_CUP_WIDTH[kind] / w
    px = 1 / s
    back, front = parts(kind, px * 0.8, 4.2 * px)
    x = 50 - w * s / 2
    y = 50 - h * s / 2
    doc = Doc(f"card_{kind}", 100, 100)
    if not kind.startswith("cone"):
        doc.add(shadow(50, y + h * s * 0.97, w * s * 0.36, 4))
    doc.add(place(back + front, x, y, s))
    return doc.save()


@ITEM_STYLE
def main():
    names = []
    for kind in CONTAINERS:
        w, h = size_of(kind)
        back, front = parts(kind)
        names.append(Doc(f"{kind}_back", w, h).add(back).save())
        names.append(Doc(f"{kind}_front", w, h).add(front).save())
        names.append(card(kind))
    return names


if __name__ == "__main__":
    print("\n".join(main()))
