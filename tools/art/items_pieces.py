"""Toppings and chunks: the small falling pieces, their order-card icons and the chunk jars.

Each piece is drawn once in a 100 x 100 design frame centred on (50, 50) and then
placed at the size each picture needs. The outline width is handed in design
units, so a 44 px chunk keeps as bold an edge as its 100 px card icon.
"""

import math

from palette import CHUNKS, OUTLINE, SPRINKLES, TOPPINGS, WARM_SHADE, WHITE
from svg_kit import (ITEM_STYLE, P, Doc, circle, ellipse, gloss, gloss_arc, mix, outlined_line,
                     path, place, rect, rng_for, rounded_rect_d, shade, shadow, smooth_d,
                     stroke_path)


def union(shapes, fill, sw):
    """Several simple shapes drawn with one outline round all of them."""
    back = [el_with(tag, args, OUTLINE, OUTLINE, 2 * sw) for tag, args in shapes]
    front = [el_with(tag, args, fill, None, 0) for tag, args in shapes]
    return back + front


def el_with(tag, args, fill, stroke, sw):
    if tag == "circle":
        return circle(*args, fill, sw, stroke=stroke or OUTLINE)
    if tag == "ellipse":
        return ellipse(*args, fill, sw, stroke=stroke or OUTLINE)
    return path(args, fill, sw, stroke=stroke or OUTLINE)


# ------------------------------------------------------------------ toppings

def cherry(sw):
    red = "#e8384f"
    return [
        outlined_line(P("M", 50, 40, "Q", 52, 20, 70, 8), "#7a9a2e", 5, sw * 0.7),
        path(P("M", 68, 12, "C", 76, 2, 92, 6, 94, 14, "C", 84, 20, 74, 20, 68, 12, "Z"), GREEN,
        sw * 0.7), stroke_path(P("M", 71, 12, "Q", 82, 10, 90, 13), shade(GREEN, 0.3), 2.5),
        circle(48, 64, 30, shade(red, 0.2), 0),
        circle(45, 61, 26, red, 0),
        stroke_path(P("M", 40, 40, "Q", 49, 45, 58, 39), shade(red, 0.35), sw * 0.7),
        gloss_arc(48, 64, 20, 190, 245, 7, 0.75),
        circle(48, 64, 30, "none", sw),
    ]


GREEN = "#5ccf6e"


def wafer(sw):
    gold, dark = "#f2c27a", "#c98a3e"
    body = rounded_rect_d(-44, -15, 88, 30, 14)
    stripes = " ".join(P("M", x, -13, "L", x + 14, 13) for x in range(-38, 40, 13))
    tube = [
        path(body, gold, 0),
        stroke_path(stripes, dark, 4),
        path(P("M", -40, 5, "H", 40, "V", 13, "H", -40, "Z"), WARM_SHADE, 0, fill_opacity=0.14),
        gloss(P("M", -34, -6, "H", 28), 4.5, 0.7),
        path(body, "none", sw),
        ellipse(40, 0, 8, 15, "#fbe2b0", sw * 0.8),
        stroke_path(P("M", 40, -7, "A", 4, 7, 0, 1, 1, 39, 5), dark, 2.5),
    ]
    return [place(tube, 50, 50, 1.0, -40)]


def sprinkles(sw):
    rng = rng_for("sprinkle-heap")
    heap = P("M", 12, 78, "C", 10, 58, 30, 32, 50, 30, "C", 70, 30, 90, 56, 88, 78, "C", 70, 88, 30,
             88, 12, 78, "Z")
    out = [path(heap, "#fff5f8", sw), path(P("M", 60, 36, "C", 76, 44, 86, 60, 86, 76, "C", 76, 82,
                                              66, 84, 58, 84, "Z"), WARM_SHADE, 0,
                                            fill_opacity=0.1)]
    spots = [(30, 72), (48, 76), (68, 72), (22, 60), (40, 60), (58, 62), (76, 60), (32, 46),
             (50, 46), (66, 48), (44, 34), (58, 36), (82, 74), (16, 74), (28, 84), (72, 84)]
    for i, (x, y) in enumerate(spots):
        a = rng.uniform(0, math.pi)
        dx, dy = 7 * math.cos(a), 7 * math.sin(a)
        colour = SPRINKLES[i % len(SPRINKLES)]
        out.append(outlined_line(P("M", x - dx, y - dy, "L", x + dx, y + dy), colour, 6.5,
                                 sw * 0.45))
    out.append(gloss(P("M", 24, 56, "Q", 30, 42, 42, 36), 4, 0.8))
    return out


def chocolate(sw):
    face, top, bottom = "#7d4a2a", "#a06a44", "#55301c"
    outer = rounded_rect_d(-34, -34, 68, 68, 9)
    inner = rounded_rect_d(-22, -22, 44, 44, 5)
    block = [
        path(outer, face, 0),
        path(P("M", -34, -34, "H", 34, "L", 22, -22, "H", -22, "V", 22, "L", -34, 34, "Z"), top, 0),
        path(P("M", 34, 34, "H", -34, "L", -22, 22, "H", 22, "V", -22, "L", 34, -34, "Z"), bottom,
        0), path(inner, face, sw * 0.55),
        gloss(P("M", -16, 8, "V", -16, "H", 6), 4.5, 0.55),
        path(outer, "none", sw),
    ]
    return [place(block, 50, 50, 1.0, -12)]


def strawberry(sw):
    red = "#ff4d6d"
    berry = P("M", 50, 94, "C", 28, 88, 12, 64, 16, 46, "C", 20, 30, 38, 28, 50, 32, "C", 62, 28,
              80, 30, 84, 46, "C", 88, 64, 72, 88, 50, 94, "Z")
    lit = P("M", 48, 88, "C", 30, 82, 17, 62, 20, 47, "C", 24, 34, 38, 32, 48, 36, "C", 60, 32, 72,
            34, 74, 48, "C", 76, 64, 64, 82, 48, 88, "Z")
    out = [path(berry, shade(red, 0.18), 0), path(lit, red, 0)]
    for x, y in [(32, 50), (50, 48), (68, 50), (26, 64), (42, 62), (58, 62), (74, 64), (36, 76),
                 (50, 78), (64, 76)]:
        out.append(ellipse(x, y, 2.6, 3.6, "#ffe08a", 0))
    out.append(gloss(P("M", 24, 56, "Q", 24, 44, 34, 40), 5, 0.7))
    out.append(path(berry, "none", sw))
    leaves = P("M", 50, 36, "L", 30, 30, "L", 40, 26, "L", 30, 16, "L", 46, 22, "L", 50, 10, "L",
               54, 22, "L", 70, 16, "L", 60, 26, "L", 70, 30, "Z")
    out.append(path(leaves, GREEN, sw * 0.8))
    out.append(outlined_line(P("M", 50, 20, "L", 52, 6), "#4aa85a", 4, sw * 0.6))
    return out


def leaf(sw, colour, vein):
    d = P("M", 0, -40, "C", 24, -30, 28, 8, 0, 40, "C", -28, 8, -24, -30, 0, -40, "Z")
    veins = P("M", 0, -32, "L", 0, 34, "M", 0, -14, "L", 12, -22, "M", 0, -14, "L", -12, -22, "M",
              0, 4, "L", 14, -4, "M", 0, 4, "L", -14, -4, "M", 0, 20, "L", 11, 13, "M", 0, 20,
              "L", -11, 13)
    return [path(d, colour, 0),
            path(P("M", 0, -40, "C", 24, -30, 28, 8, 0, 40, "Z"), "#2f6b2c", 0, fill_opacity=0.14),
            stroke_path(veins, vein, 3.2), gloss(P("M", -12, -18, "Q", -14, -4, -10, 8), 4, 0.55),
            path(d, "none", sw)]


def mint_leaf(sw):
    return [place(leaf(sw, "#49b85c", "#2f8a41"), 36, 54, 0.85, -38),
            place(leaf(sw, "#5ccf6e", "#35954a"), 60, 46, 1.0, 24),
            outlined_line(P("M", 46, 82, "Q", 48, 88, 44, 94), "#35954a", 4, sw * 0.6)]


# ------------------------------------------------------------------ chunks

def choc_chip(sw):
    c = "#6b3f26"
    d = P("M", 50, 10, "C", 56, 30, 82, 46, 84, 66, "C", 86, 84, 68, 90, 50, 90, "C", 32, 90, 14,
          84, 16, 66, "C", 18, 46, 44, 30, 50, 10, "Z")
    lit = P("M", 48, 16, "C", 52, 32, 72, 46, 74, 64, "C", 76, 78, 62, 84, 48, 84, "C", 32, 84, 20,
            78, 22, 64, "C", 24, 48, 44, 32, 48, 16, "Z")
    return [path(d, shade(c, 0.22), 0), path(lit, c, 0),
            gloss(P("M", 30, 60, "Q", 34, 46, 44, 36), 8, 0.55), path(d, "none", sw)]


def nut(sw):
    """A peanut in its shell: two lobes and a waist, tilted, so it never reads as the round,
    pointed chocolate drop beside it."""
    shell = "#d9a866"
    outline = [(0, -47), (18, -41), (22, -24), (15, -4), (25, 15), (24, 36), (0, 48), (-24, 36),
               (-25, 15), (-15, -4), (-22, -24), (-18, -41)]
    lit = [(x * 0.84 - 3, y * 0.9 - 2) for x, y in outline]
    d = smooth_d(outline, tension=1.0)
    net = shade(shell, 0.3)
    grooves = [stroke_path(P("M", -17, y, "Q", 0, y + 5, 17, y), net, sw * 0.45)
               for y in (-28, -16)]
    grooves += [stroke_path(P("M", -19, y, "Q", 0, y + 6, 19, y), net, sw * 0.45) for y in (14, 28)]
    grooves += [stroke_path(P("M", x, -38, "Q", x * 1.3, -22, x, -8), net, sw * 0.4)
                for x in (-8, 8)]
    grooves += [stroke_path(P("M", x, 2, "Q", x * 1.35, 20, x, 38), net, sw * 0.4) for x in (-9, 9)]
    body = [path(d, shade(shell, 0.2), 0), path(smooth_d(lit), shell, 0)] + grooves
    body += [gloss(P("M", -14, -24, "Q", -12, -36, -2, -40), 6, 0.6),
             gloss(P("M", -16, 16, "Q", -16, 6, -10, 2), 5, 0.5), path(d, "none", sw)]
    return [place(body, 50, 50, 1.0, 28)]


def cookie_d(cx, cy, r):
    def pt(deg, rr=r):
        return cx + rr * math.cos(math.radians(deg)), cy + rr * math.sin(math.radians(deg))
    a, b = pt(-10), pt(-80)
    m = pt(-45, r * 0.74)
    chord = math.dist(a, m)
    rb = chord * 0.62
    return P("M", a[0], a[1], "A", r, r, 0, 1, 1, b[0], b[1], "A", rb, rb, 0, 0, 0, m[0], m[1], "A",
             rb, rb, 0, 0, 0, a[0], a[1], "Z")


def cookie(sw):
    dough = "#dba15c"
    d = cookie_d(50, 52, 40)
    out = [path(d, shade(dough, 0.16), 0), path(cookie_d(47, 49, 35), dough, 0)]
    for x, y, r in [(34, 40, 7), (56, 62, 8), (30, 66, 6), (50, 38, 5), (70, 48, 5), (44, 78, 5)]:
        out.append(path(smooth_d([(x - r, y), (x - r * 0.2, y - r), (x + r, y - r * 0.3),
                                  (x + r * 0.6, y + r), (x - r * 0.5, y + r * 0.8)]), "#5a3320",
                        0))
    out.append(gloss_arc(50, 52, 30, 160, 215, 6, 0.6))
    out.append(path(d, "none", sw))
    return out


def marshmallow(sw):
    pink, top = "#ffc9dc", "#fff0f5"
    body = P("M", -30, -16, "V", 22, "A", 30, 11, 0, 0, 0, 30, 22, "V", -16, "Z")
    shape = [path(body, pink, 0),
             path(P("M", 12, -10, "H", 30, "V", 22, "A", 30, 11, 0, 0, 1, 12, 31, "Z"),
                  WARM_SHADE, 0,
                  fill_opacity=0.1),
             gloss(P("M", -20, -2, "V", 18), 6, 0.7),
             path(body, "none", sw),
             ellipse(0, -16, 30, 11, top, sw)]
    return [place(shape, 50, 52, 1.0, 10)]


def gummy(sw):
    red = "#ff5d73"
    parts = [("circle", (33, 16, 8)), ("circle", (67, 16, 8)), ("circle", (50, 32, 19)),
             ("ellipse", (50, 64, 22, 25)), ("ellipse", (28, 54, 8, 10)), ("ellipse", (72, 54, 8,
             10)), ("ellipse", (35, 86, 10, 8)), ("ellipse", (65, 86, 10, 8))]
    out = union(parts, red, sw)
    out += [ellipse(50, 66, 13, 15, mix(red, WHITE, 0.3), 0),
            circle(43, 29, 3.2, OUTLINE, 0), circle(57, 29, 3.2, OUTLINE, 0),
            ellipse(50, 37, 4.5, 3.2, shade(red, 0.4), 0),
            gloss(P("M", 36, 52, "Q", 36, 62, 40, 70), 5, 0.7),
            gloss_arc(50, 32, 13, 200, 250, 4.5, 0.75)]
    return out


def caramel(sw):
    """A cube of caramel with a glossy drip running over its top edges: square-cut where the
    nut and the chocolate drop are round."""
    top, left, right, drip = "#f7c873", "#e3a13f", "#c7842b", "#a8611c"
    t = P("M", 50, 14, "L", 84, 30, "L", 50, 46, "L", 16, 30, "Z")
    lft = P("M", 16, 30, "L", 50, 46, "L", 50, 88, "L", 16, 72, "Z")
    rgt = P("M", 50, 46, "L", 84, 30, "L", 84, 72, "L", 50, 88, "Z")
    whole = P("M", 50, 14, "L", 84, 30, "L", 84, 72, "L", 50, 88, "L", 16, 72, "L", 16, 30, "Z")
    # the drip: the top face covered, running down the front faces in round drops
    sauce = P("M", 50, 14, "L", 84, 30, "L", 84, 44, "Q", 84, 52, 79, 50, "Q", 75, 48, 75, 40,
              "L", 66, 44, "L", 66, 58, "Q", 66, 66, 60, 64, "Q", 56, 62, 56, 52, "L", 50, 55,
              "L", 38, 49, "L", 38, 62, "Q", 38, 70, 32, 68, "Q", 28, 66, 28, 56, "L", 28, 44,
              "L", 16, 38, "L", 16, 30, "Z")
    return [path(lft, left, 0), path(rgt, right, 0), path(t, top, 0),
            stroke_path(P("M", 50, 46, "V", 88), OUTLINE, sw * 0.6),
            path(sauce, drip, 0), path(sauce, "none", sw * 0.6),
            gloss(P("M", 34, 26, "L", 52, 19), 5, 0.8), gloss(P("M", 32, 52, "V", 62), 4, 0.6),
            gloss(P("M", 60, 52, "V", 58), 4, 0.6),
            path(whole, "none", sw)]


TOPPING_DRAW = {"cherry": cherry, "wafer": wafer, "sprinkles": sprinkles, "chocolate": chocolate,
                "strawberry": strawberry, "mint_leaf": mint_leaf}


def filling_frame(draw, k):
    """The piece grown about the frame's middle by k, its outline kept as bold: a small order
    picture needs every pixel of its outline to tell the pieces apart."""
    return lambda sw: [place(draw(sw / k), 50 - 50 * k, 50 - 50 * k, k)]


CHUNK_DRAW = {"choc_chip": filling_frame(choc_chip, 1.12), "nut": nut, "cookie": cookie,
              "marshmallow": filling_frame(marshmallow, 1.22), "gummy": gummy, "caramel": filling_frame(caramel, 1.15)}


# ------------------------------------------------------------------ pictures

def piece(name, draw, size, outline_px):
    """The design frame scaled into a square picture of `size` px."""
    s = size / 100
    return Doc(name, size, size).add(place(draw(outline_px / s), 0, 0, s)).save()


def card(name, draw):
    return Doc(name, 100, 100).add(place(draw(5.0 / 0.9), 5, 5, 0.9)).save()


JAR_SPOTS = [(36, 110, -20), (62, 114, 15), (86, 104, 40), (48, 86, 50), (76, 80, -25),
             (34, 64, 10), (62, 58, 30)]


def jar(kind):
    """A glass jar showing its chunks, with a lid in the machine's yellow."""
    doc = Doc(f"jar_{kind}", 120, 140)
    body = rounded_rect_d(12, 34, 96, 100, 24)
    glass = doc.linear([(0, "#eaf8ff"), (100, "#cfe9fb")], 0, 0, 100, 0)
    doc.add(shadow(60, 134, 46, 5))
    doc.add(path(body, glass, 0))
    s = 0.38
    for x, y, rot in JAR_SPOTS:
        doc.add(place([place(CHUNK_DRAW[kind](3.2 / s), -50, -50)], x, y, s, rot))
    doc.add(path(P("M", 78, 40, "H", 84, "A", 24, 24, 0, 0, 1, 108, 64, "V", 110, "A", 24, 24, 0, 0,
                   1, 92, 132, "Z"), "#2b5f8a", 0, fill_opacity=0.08))
    doc.add(gloss(P("M", 24, 52, "V", 112), 8, 0.7), gloss(P("M", 36, 44, "V", 52), 5, 0.6))
    doc.add(path(body, "none", 4))
    doc.add(rect(22, 26, 76, 14, "#f3fbff", 4, rx=6))
    lid = "#ffd25a"
    doc.add(rect(16, 6, 88, 26, lid, 4, rx=10))
    ribs = " ".join(P("M", x, 12, "V", 26) for x in range(30, 95, 12))
    doc.add(stroke_path(ribs, shade(lid, 0.3), 3.5))
    doc.add(gloss(P("M", 24, 12, "H", 46), 4, 0.8))
    return doc.save()


@ITEM_STYLE
def main():
    names = []
    for kind in TOPPINGS:
        names.append(piece(f"topping_{kind}", TOPPING_DRAW[kind], 70, 4.0))
        names.append(card(f"card_topping_{kind}", TOPPING_DRAW[kind]))
    for kind in CHUNKS:
        names.append(piece(f"chunk_{kind}", CHUNK_DRAW[kind], 44, 3.5))
        names.append(card(f"card_chunk_{kind}", CHUNK_DRAW[kind]))
        names.append(jar(kind))
    return names


if __name__ == "__main__":
    print("\n".join(main()))
