"""Big pictures for the menus and pop-ups: title art, backgrounds, house ads,
mixer upgrades and the tutorial / task cards. None carries text: the game
writes its own labels over them."""

import math
import random

import people_customers as people
from palette import CREAMS, GO, OUTLINE, PANEL, PANEL_BORDER, WOOD, WOOD_DARK, WOOD_LIGHT
from svg_kit import (SCREEN_STYLE, circle, darker, el, ellipse, group, linear_gradient, path,
                     poly_d, rounded_poly_d, rounded_rect_d, save, shadow, stroke_line, stroke_path,
                     sunburst)
from ui_motifs import (awning, cherry, cloud, coin, cone_icecream, flag, glove_hand, hill,
                       milkshake, popsicle, sparkle_d, sprinkles, star, sun, sundae,
                       tap_rings, tree)


def card(w, h, r=24):
    """The pop-up card itself: cream face, honey border, soft drop shadow."""
    return [el("path", d=rounded_rect_d(6, 12, w - 12, h - 14, r), fill="#000000",
               fill_opacity=0.14),
            el("path", d=rounded_rect_d(3, 3, w - 6, h - 12, r), fill=PANEL_BORDER,
               stroke=darker(PANEL_BORDER, 0.2), stroke_width=3),
            el("path", d=rounded_rect_d(14, 14, w - 28, h - 34, r - 10), fill=PANEL)]


def cover_outside_round_rect(x0, y0, x1, y1, r, colour, margin=8):
    """Hides what pokes out of a rounded box (sunburst corners) without a clipPath."""
    d = (f"M{x0 - margin} {y0 - margin} H{x1 + margin} V{y1 + margin} H{x0 - margin} Z " +
         rounded_rect_d(x0, y0, x1 - x0, y1 - y0, r))
    return el("path", d=d, fill=colour, fill_rule="evenodd")


def cover_outside_circle(cx, cy, r, colour, margin=10):
    d = (f"M{cx - r - margin} {cy - r - margin} H{cx + r + margin} V{cy + r + margin} "
         f"H{cx - r - margin} Z M{cx - r} {cy} A{r} {r} 0 1 0 {cx + r} {cy} A{r} {r} 0 1 0 "
         f"{cx - r} {cy} Z")
    return el("path", d=d, fill=colour, fill_rule="evenodd")


def sparkles_at(points, colour="#ffffff"):
    return "\n".join(el("path", d=sparkle_d(x, y, r, 0.22), fill=colour) for x, y, r in points)


def cheerful_face(cx, cy, s):
    return group([
        circle(cx - 16 * s, cy, 5 * s, OUTLINE, 0), circle(cx + 16 * s, cy, 5 * s, OUTLINE, 0),
        circle(cx - 14.5 * s, cy - 2 * s, 1.8 * s, "#ffffff", 0),
        circle(cx + 17.5 * s, cy - 2 * s, 1.8 * s, "#ffffff", 0),
        stroke_path(f"M{cx - 9 * s} {cy + 9 * s} Q{cx} {cy + 18 * s} {cx + 9 * s} {cy + 9 * s}",
                    OUTLINE, 4 * s),
        el("ellipse", cx=cx - 28 * s, cy=cy + 9 * s, rx=7 * s, ry=4.5 * s, fill="#ff6b8a",
           fill_opacity=0.5),
        el("ellipse", cx=cx + 28 * s, cy=cy + 9 * s, rx=7 * s, ry=4.5 * s, fill="#ff6b8a",
           fill_opacity=0.5)])


# ------------------------------------------------------------------ title

def title_logo():
    w, h = 520, 360
    out = []
    # stall behind the cone: roof, striped awning, posts and counter
    out.append(path(rounded_rect_d(70, 120, 16, 170, 6), WOOD))
    out.append(path(rounded_rect_d(434, 120, 16, 170, 6), WOOD))
    out.append(path(rounded_rect_d(44, 250, 432, 44, 14), WOOD_LIGHT))
    out.append(el("rect", x=48.0, y=276.0, width=424.0, height=12.0, fill=WOOD, fill_opacity=0.8))
    out.append(awning(30, 40, 460, 96, ("#ff6b6b", "#fffaf0"), 10))
    out.append(path(rounded_rect_d(20, 18, 480, 32, 16), "#ff9fb7"))
    out.append(stroke_line([(40, 28), (200, 28)], "#ffffff", 6, stroke_opacity=0.7))
    out.append(sparkles_at([(66, 198, 16), (460, 196, 20), (118, 84, 0), (420, 218, 10)],
                           "#ffd25a"))
    # the hero cone
    out.append(shadow(260, 352, 70, 7, 0.18))
    out.append(cone_icecream(260, 206, 124, 142, ["strawberry", "vanilla"], seed=21))
    out.append(cheerful_face(260, 176, 1.2))
    for x, y, r in [(150, 230, 11), (372, 150, 9), (392, 246, 13)]:
        out.append(star(x, y, r, "#ffd25a", 3))
    save("title_logo", w, h, out)


# ------------------------------------------------------------------ menu background

def kiosk(x, ground):
    """Little ice-cream kiosk, front left corner at x, standing on `ground`."""
    w = 360
    out = [shadow(x + w / 2, ground + 4, w * 0.62, 16)]
    # body
    out.append(path(rounded_rect_d(x + 14, ground - 270, w - 28, 270, 10), "#fffaf0"))
    out.append(el("rect", x=float(x + 16), y=float(ground - 110), width=float(w - 32), height=108.0,
                  fill="#bfe8d2"))
    for i in range(7):
        out.append(stroke_line([(x + 40 + i * 47, ground - 100), (x + 40 + i * 47, ground - 12)],
                               "#a6dcc0", 10))
    out.append(stroke_line([(x + 16, ground - 110), (x + w - 16, ground - 110)]))
    # serving hatch with tubs inside
    out.append(path(rounded_rect_d(x + 40, ground - 240, w - 80, 110, 12), "#8a5a3c"))
    for i, fl in enumerate(["strawberry", "mint", "vanilla", "chocolate", "blueberry"]):
        tx = x + 72 + i * 54
        out.append(path(rounded_rect_d(tx - 20, ground - 158, 40, 26, 6), "#d7f0fb", 3))
        out.append(ellipse(tx, ground - 160, 18, 9, CREAMS[fl], 3))
    out.append(path(rounded_rect_d(x + 24, ground - 138, w - 48, 30, 10), WOOD_LIGHT))
    out.append(el("rect", x=float(x + 28), y=float(ground - 118), width=float(w - 56),
                  height=8.0, fill=WOOD, fill_opacity=0.8))
    out.append(path(rounded_rect_d(x + 14, ground - 270, w - 28, 270, 10), "none"))
    # awning and roof with a giant cone sign
    out.append(awning(x, ground - 330, w, 86, ("#ff6b6b", "#fffaf0"), 9))
    out.append(path(rounded_rect_d(x - 12, ground - 352, w + 24, 30, 15), "#ff9fb7"))
    out.append(stroke_line([(x + 6, ground - 342), (x + 120, ground - 342)], "#ffffff", 6,
                           stroke_opacity=0.7))
    out.append(path(rounded_rect_d(x + w / 2 - 8, ground - 380, 16, 32, 5), WOOD))
    out.append(cone_icecream(x + w / 2, ground - 470, 74, 92, ["mint", "strawberry"], seed=31))
    # bunting from the roof corners
    for i in range(7):
        bx = x + 10 + i * 50
        out.append(path(poly_d([(bx, ground - 322), (bx + 34, ground - 322),
                                (bx + 17, ground - 296)]),
                        ["#ffd25a", "#5ccf6e", "#9db7ff", "#ff9fb7"][i % 4], 3))
    return group(out)


# The backgrounds are composed for 1200 x 800 and drawn this much wider at each side, so a
# screen up to 12:5 (1920 x 800) sees more of the scene instead of void.
SIDE = 360
X0, X1 = -SIDE, 1200 + SIDE


def menu_bg():
    w, h = 1200, 800
    defs = [linear_gradient("sky", [(0, "#8fd6ff"), (70, "#d4f1ff"), (100, "#f0fbff")])]
    out = [el("rect", x=float(X0), y=0.0, width=float(X1 - X0), height=float(h), fill="url(#sky)")]
    out.append(sun(1080, 110, 56, 14, face=True))
    for cx, cy, s in [(170, 120, 1.1), (520, 80, 0.8), (820, 170, 0.9), (330, 260, 0.6),
                      (1110, 300, 0.55), (-190, 200, 0.9), (-80, 60, 0.6), (1380, 90, 0.95),
                      (1470, 280, 0.6)]:
        out.append(cloud(cx, cy, s))
    out.append(hill([(X0, 480), (-170, 530), (0, 520), (200, 470), (420, 500), (640, 450), (880, 480),
                     (1200, 430), (1390, 470), (X1, 440), (X1, 800), (X0, 800)], "#a9e59b", 4))
    out.append(tree(-250, 520, 0.8, "#6fcf7a"))
    out.append(tree(120, 540, 1.0, "#7fd88a"))
    out.append(tree(260, 520, 0.7, "#6fcf7a"))
    out.append(tree(1330, 480, 0.75, "#7fd88a"))
    out.append(hill([(X0, 600), (-180, 630), (0, 620), (260, 580), (560, 610), (860, 570), (1200, 600),
                     (1400, 570), (X1, 610), (X1, 800), (X0, 800)], "#7fd37a", 4))
    # path to the kiosk
    out.append(path("M640 800 Q760 700 900 652 L1000 652 Q980 720 960 800 Z", "#ffe2b0", 4))
    out.append(kiosk(760, 660))
    out.append(tree(1160, 680, 0.9, "#5cb86a"))
    out.append(tree(-120, 700, 1.1, "#5cb86a"))
    out.append(tree(1460, 690, 1.0, "#6fcf7a"))
    rng = random.Random(4)
    for _ in range(26):
        x, y = rng.uniform(20, 1180), rng.uniform(630, 780)
        if 620 < x < 1140 and y < 700:
            continue
        colour = rng.choice(["#ffffff", "#ffd25a", "#ff9fb7"])
        out.append(flower(x, y, colour))
    sides = random.Random(5)
    for _ in range(16):
        x = sides.choice([sides.uniform(X0 + 20, -20), sides.uniform(1220, X1 - 20)])
        y = sides.uniform(650, 780)
        out.append(flower(x, y, sides.choice(["#ffffff", "#ffd25a", "#ff9fb7"])))
    save("menu_bg", w, h, out, defs, side=SIDE)


def flower(x, y, colour):
    return group([circle(x - 5, y, 5, colour, 2.5), circle(x + 5, y, 5, colour, 2.5),
                  circle(x, y - 5, 5, colour, 2.5), circle(x, y + 5, 5, colour, 2.5),
                  circle(x, y, 3.5, "#ffb13b", 0)])


# ------------------------------------------------------------------ level select

def tiny_cone(x, y, s, colour, angle):
    return group([
        el("path", d=f"M{-10 * s} 0 L{10 * s} 0 L0 {24 * s} Z", fill="#f4c987"),
        el("path", d=f"M{-12 * s} 2 A{12 * s} {12 * s} 0 0 1 {12 * s} 2 Z", fill=colour),
    ], transform=f"translate({x:.1f} {y:.1f}) rotate({angle:.0f})")


def sweets_scatter(rng, columns, pastel, keep_x=None):
    """Tiny cones, sprinkles and dots on a staggered grid of 112 x 104 cells: eight rows of the
    given columns, only those whose x falls within `keep_x` when it is given."""
    out = []
    for gy in range(0, 8):
        for gx in columns:
            x = gx * 112 + (56 if gy % 2 else 0) + rng.uniform(-18, 18) + 20
            y = gy * 104 + rng.uniform(-16, 16) + 30
            if keep_x and not keep_x[0] <= x <= keep_x[1]:
                continue
            kind = rng.random()
            colour = rng.choice(pastel)
            if kind < 0.35:
                out.append(group([tiny_cone(x, y, rng.uniform(1.1, 1.5), colour,
                                            rng.uniform(-30, 30))], opacity=0.7))
            elif kind < 0.8:
                a = rng.uniform(0, math.pi)
                dx, dy = math.cos(a) * 7, math.sin(a) * 7
                out.append(stroke_line([(x - dx, y - dy), (x + dx, y + dy)], colour, 6,
                                       stroke_opacity=0.7))
            else:
                out.append(circle(x, y, rng.uniform(4, 7), colour, 0, fill_opacity=0.7))
    return out


def select_bg():
    w, h = 1200, 800
    defs = [linear_gradient("bg", [(0, "#ffe3ec"), (100, "#fff3d6")])]
    out = [el("rect", x=float(X0), y=0.0, width=float(X1 - X0), height=float(h), fill="url(#bg)")]
    # big soft waves for depth, rolling on past both sides of the composition
    out.append(el("path", d=f"M{X0} 600 Q{X0 + 180} 580 0 620 Q300 560 600 620 T1200 600 "
                            f"Q1380 640 {X1} 610 V800 H{X0} Z", fill="#ffd0dd", fill_opacity=0.6))
    out.append(el("path", d=f"M{X0} 690 Q{X0 + 180} 670 0 700 Q300 650 600 700 T1200 690 "
                            f"Q1380 720 {X1} 700 V800 H{X0} Z", fill="#ffc2d3", fill_opacity=0.6))
    pastel = ["#ff9fb7", "#a8ecc8", "#9db7ff", "#ffc75a", "#ffffff"]
    out += sweets_scatter(random.Random(12), range(0, 11), pastel)
    # the same scatter beyond the composition, drawn from a generator of its own so that the
    # middle stays exactly as composed
    out += sweets_scatter(random.Random(13), list(range(-4, 0)) + list(range(11, 14)), pastel,
                          (X0 + 10, X1 - 10))
    save("select_bg", w, h, out, defs, side=SIDE)


# ------------------------------------------------------------------ loading

def soft_serve(cx, base, w, tiers, colours):
    """Side view of a tall soft-serve swirl: stacked rounded tiers and a curled tip."""
    out = []
    y = base
    tw = w
    th = w * 0.34
    for i in range(tiers):
        colour = colours[i % len(colours)]
        d = rounded_rect_d(cx - tw / 2, y - th, tw, th, th / 2)
        out.append(path(d, colour, 6))
        out.append(stroke_path(f"M{cx - tw * 0.3} {y - th * 0.25} Q{cx} {y - th * 0.05} "
                               f"{cx + tw * 0.38} {y - th * 0.7}", darker(colour, 0.12), 8))
        out.append(stroke_path(f"M{cx - tw / 2 + th * 0.35} {y - th * 0.4} Q{cx - tw / 2 + th * 0.4} "
                               f"{y - th * 0.78} {cx - tw / 2 + th * 0.9} {y - th * 0.82}",
                               "#ffffff", 9, stroke_opacity=0.75))
        y -= th * 0.62
        tw *= 0.8
        th *= 0.9
    tip = (f"M{cx - tw * 0.4} {y - th * 0.2} Q{cx - tw * 0.3} {y - th * 1.4} {cx + tw * 0.25} "
           f"{y - th * 1.8} Q{cx + tw * 0.05} {y - th * 1.1} {cx + tw * 0.42} {y - th * 0.3} Z")
    out.insert(len(out) - 0, path(tip, colours[tiers % len(colours)], 6))
    return out


def loading_bg():
    w, h = 1200, 800
    defs = [linear_gradient("bg", [(0, "#ffd1de"), (100, "#fff1c1")])]
    out = [el("rect", x=float(X0), y=0.0, width=float(X1 - X0), height=float(h), fill="url(#bg)")]
    out.append(sunburst(600, 330, X0, 0, X1, h, "#ffffff", 18, 0.25))
    for cx, cy, s in [(180, 140, 1.2), (1010, 110, 1.0), (1080, 420, 0.7), (130, 460, 0.8),
                      (-200, 300, 0.9), (1400, 230, 1.0), (1460, 520, 0.6), (-110, 540, 0.6)]:
        out.append(cloud(cx, cy, s))
    out.append(shadow(600, 612, 150, 14, 0.12))
    out.append(group([cone_icecream(0, 0, 200, 170, [], topper=None)],
                     transform="translate(600 440)"))
    swirl = soft_serve(600, 470, 300, 4, ["#fff1c1", "#ff9fb7"])
    out += swirl
    out.append(sprinkles(random.Random(3), 600, 300, 130, 150, 26, 18, 7))
    out.append(cherry(626, 92, 30))
    # the loading bar goes on the calm band at the bottom
    out.append(el("rect", x=float(X0), y=630.0, width=float(X1 - X0), height=170.0, fill="#fffaf0",
                  fill_opacity=0.6))
    out.append(stroke_line([(X0 - 4, 630), (X1 + 4, 630)], "#ffffff", 6, stroke_opacity=0.8))
    save("loading_bg", w, h, out, defs, side=SIDE)


# ------------------------------------------------------------------ house ads

def banner_house():
    w, h = 1200, 100
    defs = [linear_gradient("bg", [(0, "#ff9fb7"), (100, "#ffd25a")], x2=100, y2=0)]
    out = [path(rounded_rect_d(3, 3, w - 6, h - 6, 22), "url(#bg)"),
           el("path", d=rounded_rect_d(12, 10, w - 24, 22, 11), fill="#ffffff", fill_opacity=0.35)]
    out.append(sunburst(120, 50, 6, 6, w - 6, h - 6, "#ffffff", 24, 0.15))
    # a parade of treats (all other flavours), then a play button that says "go"
    treats = [
        group([cone_icecream(0, 0, 36, 40, ["mint"], seed=1)], transform="translate(190 50)"),
        group([popsicle(0, 0, 0.62, "#9db7ff")], transform="translate(280 40)"),
        group([cone_icecream(0, 0, 34, 36, ["chocolate", "strawberry"], seed=2)],
              transform="translate(370 64)"),
        group([milkshake(0, 0, 0.29, "#a8ecc8")], transform="translate(470 92)"),
        group([sundae(0, 0, 0.3, ("blueberry", "vanilla", "mango"))], transform="translate(580 93)"),
        group([popsicle(0, 0, 0.62, "#ffc75a")], transform="translate(680 40)"),
        group([cone_icecream(0, 0, 34, 36, ["blueberry", "vanilla"], seed=3)],
              transform="translate(770 64)"),
        group([milkshake(0, 0, 0.29, "#8a5a3c")], transform="translate(870 92)"),
        group([cone_icecream(0, 0, 36, 40, ["mango"], seed=4)], transform="translate(960 50)"),
    ]
    # our shop's badge on the left: a little striped awning over a counter
    out.append(circle(62, 50, 38, "#fffaf0"))
    out.append(path(rounded_rect_d(36, 56, 52, 16, 5), WOOD_LIGHT, 3))
    out.append(awning(30, 24, 64, 30, ("#ff6b6b", "#fffaf0"), 4))
    out.append(cone_icecream(62, 44, 14, 14, ["strawberry"], seed=6, topper=None))
    out += treats
    out.append(sparkles_at([(236, 24, 9), (526, 22, 8), (820, 26, 9), (1010, 28, 10)]))
    out.append(circle(1110, 50, 40, darker(GO, 0.22)))
    out.append(circle(1110, 46, 34, GO, 0))
    out.append(path(rounded_poly_d([(1098, 30), (1128, 48), (1098, 66)], 5), "#ffffff"))
    out.append(path(rounded_poly_d([(1024, 38), (1044, 50), (1024, 62)], 4), "#ffffff", 3))
    out.append(path(rounded_poly_d([(1048, 38), (1068, 50), (1048, 62)], 4), "#ffffff", 3))
    out.append(path(rounded_rect_d(3, 3, w - 6, h - 6, 22), "none"))
    save("banner_house", w, h, out, defs)


def ad_card():
    w, h = 800, 560
    out = card(w, h)
    x0, y0, x1, y1 = 30, 30, w - 30, h - 50
    out.append(el("path", d=rounded_rect_d(x0, y0, x1 - x0, y1 - y0, 16), fill="#ffe9a8"))
    out.append(sunburst(400, 250, x0 + 6, y0 + 6, x1 - 6, y1 - 6, "#fff6cf", 16))
    out.append(cloud(130, 110, 0.9))
    out.append(cloud(660, 150, 0.8))
    out.append(group([cone_icecream(0, 0, 60, 80, ["mint", "strawberry"], seed=7)],
                     transform="translate(150 360) rotate(-12)"))
    out.append(group([popsicle(0, 0, 1.1, "#9db7ff")], transform="translate(650 360) rotate(12)"))
    out.append(sundae(400, 470, 1.5, ("strawberry", "vanilla", "chocolate")))
    out.append(sparkles_at([(250, 120, 20), (560, 96, 16), (600, 300, 12), (200, 250, 14)]))
    for x, y, r in [(300, 70, 14), (520, 230, 10), (110, 220, 10), (700, 80, 12)]:
        out.append(star(x, y, r, "#ffd25a", 3))
    out.append(el("path", d=rounded_rect_d(x0, y0, x1 - x0, y1 - y0, 16), fill="none",
                  stroke=PANEL_BORDER, stroke_width=4))
    save("ad_card", w, h, out)


def native_ad():
    w, h = 360, 220
    out = card(w, h, 20)
    out.append(circle(98, 104, 76, "#ffd0dd", 0))
    out.append(sunburst(98, 104, 20, 26, 176, 182, "#ffe3ec", 12))
    out.append(cover_outside_circle(98, 104, 76, PANEL))
    out.append(el("circle", cx=98.0, cy=104.0, r=76.0, fill="none", stroke="#fffaf0",
                  stroke_width=10))
    out.append(el("circle", cx=98.0, cy=104.0, r=82.0, fill="none", stroke=PANEL_BORDER,
                  stroke_width=4))
    out.append(milkshake(94, 180, 0.57, "#ff9fb7"))
    # a calm side for the game's own words, with a little go-button shape
    out.append(el("path", d=rounded_rect_d(196, 34, 144, 128, 16), fill="#fff1d6"))
    out.append(path(rounded_rect_d(214, 130, 108, 46, 20), darker(GO, 0.22)))
    out.append(el("path", d=rounded_rect_d(216, 132, 104, 36, 18), fill=GO))
    out.append(el("path", d=rounded_rect_d(228, 137, 80, 9, 4.5), fill="#ffffff", fill_opacity=0.45))
    out.append(star(320, 38, 14, "#ffd25a", 3))
    save("native_ad", w, h, out)


# ------------------------------------------------------------------ mixers
# The shop's mixer pictures (machine_upgrade_N) are drawn from the station's own mixer parts in
# items_machines.py, so each machine level has one look everywhere.


# ------------------------------------------------------------------ pop-ups

def task_popup():
    w, h = 520, 300
    out = card(w, h)
    out.append(el("path", d=rounded_rect_d(30, 30, 200, 226, 18), fill="#fff1d6"))
    out.append(sunburst(130, 150, 30, 30, 230, 256, "#ffe7b3", 12))
    out.append(cover_outside_round_rect(30, 30, 230, 256, 18, PANEL))
    out.append(flag(166, 238, 170, "#ff6b6b"))
    out.append(coin(112, 168, 64))
    out.append(sparkles_at([(48, 66, 14), (204, 232, 10)], "#ffd25a"))
    # slot where the game writes the target number
    out.append(path(rounded_rect_d(256, 96, 232, 96, 40), "#fff1d6", 4,
                    ))
    out.append(el("path", d=rounded_rect_d(262, 100, 220, 20, 10), fill="#ffffff",
                  fill_opacity=0.7))
    save("task_popup", w, h, out)


def mini_bubble(bx, by, s, tip):
    """A small order bubble laid out as the game's: the ice cream, a column of topping over chunk,
    the countdown bar; box at (bx, by), tail towards `tip`."""
    bw, bh = 170 * s, 124 * s
    r = 22 * s
    tx, ty = tip
    d = (f"M{bx + r} {by} H{bx + bw - r} A{r} {r} 0 0 1 {bx + bw} {by + r} V{by + bh - r} "
         f"A{r} {r} 0 0 1 {bx + bw - r} {by + bh} H{bx + r + 40 * s} L{tx} {ty} "
         f"L{bx + r + 8 * s} {by + bh} "
         f"H{bx + r} A{r} {r} 0 0 1 {bx} {by + bh - r} V{by + r} A{r} {r} 0 0 1 {bx + r} {by} Z")
    column = bx + 106 * s
    bar_x, bar_top, bar_h = bx + 140 * s, by + 16 * s, 92 * s
    return group([
        path(d, PANEL, 4),
        cone_icecream(bx + 52 * s, by + 60 * s, 42 * s, 54 * s, ["strawberry"], topper=None),
        cherry(column - 2 * s, by + 44 * s, 12 * s),
        group([path(rounded_rect_d(column - 18 * s, by + 76 * s, 17 * s, 17 * s, 4 * s), "#8a5a3c", 3),
               path(rounded_rect_d(column + 1 * s, by + 86 * s, 17 * s, 17 * s, 4 * s), "#8a5a3c", 3)]),
        el("path", d=rounded_rect_d(bar_x, bar_top, 12 * s, bar_h, 6 * s), fill=OUTLINE, fill_opacity=0.6),
        el("path", d=rounded_rect_d(bar_x + 2 * s, bar_top + bar_h * 0.3, 8 * s, bar_h * 0.7 - 2 * s, 4 * s),
           fill=GO),
    ])


def hint_popup():
    w, h = 520, 300
    out = card(w, h)
    x0, y0, x1, y1 = 28, 28, w - 28, h - 48
    out.append(el("path", d=rounded_rect_d(x0, y0, x1 - x0, y1 - y0, 16), fill="#fff3d6"))
    for i in range(9):
        out.append(el("rect", x=float(x0 + 20 + i * 52), y=float(y0), width=22.0,
                      height=float(y1 - y0 - 60), fill="#ffe7c0"))
    # customer at the counter, scaled down from the real parts
    s = 0.6
    out.append(group(people.composite(2, arms=False, skin="#f6d2b4"),
                     transform=f"translate({190 - 110 * s:.1f} 124) scale({s})"))
    out.append(el("rect", x=float(x0), y=float(y1 - 52), width=float(x1 - x0), height=44.0,
                  fill=WOOD))
    out.append(el("rect", x=float(x0), y=float(y1 - 60), width=float(x1 - x0), height=14.0,
                  fill=WOOD_LIGHT))
    out.append(stroke_line([(x0, y1 - 60), (x1, y1 - 60)]))
    out.append(stroke_line([(x0, y1 - 46), (x1, y1 - 46)]))
    out.append(el("rect", x=float(x0), y=float(y1 - 8), width=float(x1 - x0), height=8.0,
                  fill=WOOD_DARK))
    out.append(el("path", d=rounded_rect_d(x0, y0, x1 - x0, y1 - y0, 16), fill="none",
                  stroke=PANEL_BORDER, stroke_width=4))
    out.append(mini_bubble(266, 30, 0.82, (238, 150)))
    # the tapping hand with rings on the customer
    out.append(tap_rings(214, 176, 18, "#f2a93b"))
    out.append(glove_hand(219, 181, 0.72, -24))
    save("hint_popup", w, h, out)


@SCREEN_STYLE
def main():
    title_logo()
    menu_bg()
    select_bg()
    loading_bg()
    banner_house()
    ad_card()
    native_ad()
    task_popup()
    hint_popup()


if __name__ == "__main__":
    main()
