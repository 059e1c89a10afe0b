"""The parlour's customer area: wall, window, posters, floor, counter, stool,
lamp, plant, plus the clean-up pictures (stain, towel).

Tiling pictures keep every repeating element on a period that divides the
width and draw edge-crossing shapes twice, so copies butt together seamlessly.
"""

import math
import random

from palette import OUTLINE, WALL, WOOD, WOOD_DARK, WOOD_LIGHT
from svg_kit import (SCREEN_STYLE, circle, darker, el, ellipse, group, lighter, linear_gradient,
                     path, poly_d, rect, rounded_rect_d, save, shadow, smooth_d, stroke_line,
                     stroke_path, sunburst)
from ui_motifs import awning, cloud, cone_icecream, hill, milkshake, star, sun, sundae, tree

WAINSCOT = "#bfe8d2"
FRIEZE = "#ffb3c4"


def wrap_copies(width, x, make):
    """Draws `make(x)` plus its copy one period away when it crosses an edge."""
    out = [make(x)]
    out.append(make(x - width))
    out.append(make(x + width))
    return "\n".join(out)


def bg_wall():
    w, h = 1200, 800
    out = [rect(0, 0, w, h, WALL, 0)]
    # wallpaper: soft stripes with a column of little hearts-and-dots between them
    for i in range(12):
        out.append(rect(i * 100 + 28, 120, 44, 420, "#ffe7c0", 0))
    for i in range(12):
        x = i * 100  # the gaps between stripes are centred on multiples of 100
        for j in range(5):
            y = 160 + j * 84 + (42 if i % 2 else 0)
            if y > 520:
                continue
            out.append(wrap_copies(w, x, lambda xx, y=y: circle(xx, y, 6, "#ffcfb8", 0)))
    # top frieze with a scalloped hem
    out.append(rect(0, 0, w, 34, FRIEZE, 0))
    for i in range(20):
        out.append(el("path", d=f"M{i * 60} 33 A30 22 0 0 0 {i * 60 + 60} 33 Z", fill=FRIEZE))
        out.append(stroke_path(f"M{i * 60} 34 A30 22 0 0 0 {i * 60 + 60} 34", OUTLINE, 4))
        out.append(circle(i * 60 + 30, 40, 5, "#ffffff", 0, fill_opacity=0.9))
    # shelf running along the wall, brackets every 300 px
    for i in range(4):
        bx = i * 300 + 150
        out.append(path(f"M{bx - 12} 128 H{bx + 12} V140 Q{bx + 12} 162 {bx - 4} 168 "
                        f"H{bx - 12} Z", WOOD))
    out.append(el("rect", x=0.0, y=112.0, width=float(w), height=18.0, fill=WOOD_LIGHT))
    out.append(el("rect", x=0.0, y=124.0, width=float(w), height=6.0, fill=WOOD))
    out.append(el("rect", x=0.0, y=130.0, width=float(w), height=8.0, fill="#000000",
                  fill_opacity=0.08))
    out.append(stroke_line([(-4, 112), (w + 4, 112)]))
    out.append(stroke_line([(-4, 130), (w + 4, 130)]))
    out.append(shelf_items())
    # chair rail and mint wainscot with panels (period 300)
    out.append(el("rect", x=0.0, y=548.0, width=float(w), height=float(h - 548), fill=WAINSCOT))
    for i in range(4):
        x = i * 300 + 30
        out.append(path(rounded_rect_d(x, 584, 240, 200, 18), lighter(WAINSCOT, 0.3), 4))
        out.append(el("path", d=rounded_rect_d(x + 14, 598, 212, 172, 10), fill="none",
                      stroke=darker(WAINSCOT, 0.12), stroke_width=4))
    out.append(el("rect", x=0.0, y=536.0, width=float(w), height=22.0, fill=WOOD_LIGHT))
    out.append(el("rect", x=0.0, y=552.0, width=float(w), height=6.0, fill=WOOD))
    out.append(el("rect", x=0.0, y=558.0, width=float(w), height=10.0, fill="#000000",
                  fill_opacity=0.07))
    out.append(stroke_line([(-4, 536), (w + 4, 536)]))
    out.append(stroke_line([(-4, 558), (w + 4, 558)]))
    save("bg_wall", w, h, out)


def jar(x, base, colour, lid="#ff6b6b"):
    return group([
        path(rounded_rect_d(x - 20, base - 50, 40, 50, 10), "#e8f7fd"),
        el("path", d=rounded_rect_d(x - 14, base - 34, 28, 30, 7), fill=colour),
        stroke_line([(x - 12, base - 42), (x - 12, base - 14)], "#ffffff", 5, stroke_opacity=0.8),
        path(rounded_rect_d(x - 22, base - 60, 44, 14, 6), lid),
    ])


def shelf_items():
    items = []
    # four different knick-knacks, one per bracket span
    items.append(jar(70, 112, "#ff9fb7"))
    items.append(jar(118, 112, "#a8ecc8", "#5ccf6e"))
    items.append(cone_icecream(420, 84, 30, 26, ["mint", "strawberry"], seed=4))
    items.append(milkshake(730, 112, 0.3))
    items.append(group([path(f"M1010 112 L1016 80 H1064 L1070 112 Z", "#e07a4f"),
                        path("M1024 82 Q1014 52 1034 40 Q1040 62 1038 82 Z", "#6fcf7a"),
                        path("M1040 82 Q1044 46 1064 40 Q1066 66 1054 82 Z", "#5cb86a"),
                        path(rounded_rect_d(1010, 76, 60, 10, 5), "#c8623c")]))
    items.append(jar(860, 112, "#ffc75a", "#9db7ff"))
    return "\n".join(items)


def bg_window():
    w, h = 420, 360
    defs = [linear_gradient("sky", [(0, "#9fdcff"), (100, "#dff5ff")])]
    fx0, fy0, fx1, fy1 = 24, 44, 396, 326
    out = []
    out.append(path(rounded_rect_d(fx0, fy0, fx1 - fx0, fy1 - fy0, 18), "#fffaf0"))
    gx0, gy0, gx1, gy1 = fx0 + 20, fy0 + 20, fx1 - 20, fy1 - 22
    out.append(el("rect", x=float(gx0), y=float(gy0), width=float(gx1 - gx0),
                  height=float(gy1 - gy0), fill="url(#sky)"))
    out.append(sun(306, 116, 30))
    out.append(cloud(130, 112, 0.7))
    out.append(cloud(300, 200, 0.55))
    out.append(hill([(gx0, 250), (110, 226), (200, 244), (300, 218), (gx1, 236), (gx1, gy1),
                     (gx0, gy1)], "#8fdc8a", 0))
    out.append(hill([(gx0, 276), (140, 258), (260, 270), (gx1, 254), (gx1, gy1), (gx0, gy1)],
                    "#6fcf7a", 0))
    out.append(tree(96, 286, 0.45))
    # glass shine
    out.append(el("path", d=poly_d([(gx0 + 30, gy0), (gx0 + 70, gy0), (gx0, gy0 + 70),
                                    (gx0, gy0 + 30)]), fill="#ffffff", fill_opacity=0.45))
    out.append(el("path", d=poly_d([(gx0 + 90, gy0), (gx0 + 106, gy0), (gx0, gy0 + 106),
                                    (gx0, gy0 + 90)]), fill="#ffffff", fill_opacity=0.35))
    out.append(el("rect", x=float(gx0), y=float(gy0), width=float(gx1 - gx0),
                  height=float(gy1 - gy0), fill="none", stroke=OUTLINE, stroke_width=4))
    # muntins
    mx, my = (gx0 + gx1) / 2, (gy0 + gy1) / 2
    out.append(rect(mx - 8, gy0, 16, gy1 - gy0, "#fffaf0", 4))
    out.append(rect(gx0, my - 8, gx1 - gx0, 16, "#fffaf0", 4))
    out.append(el("rect", x=float(mx - 4), y=float(my - 4), width=8.0, height=8.0,
                  fill="#fffaf0"))
    # sill
    out.append(path(rounded_rect_d(8, 318, 404, 26, 10), WOOD_LIGHT))
    out.append(el("rect", x=14.0, y=336.0, width=392.0, height=6.0, fill=WOOD, fill_opacity=0.9))
    out.append(shadow(210, 350, 190, 6, 0.15))
    # little awning across the top
    out.append(awning(10, 8, 400, 56, ("#ff9fb7", "#fffaf0"), 10))
    out.append(path(rounded_rect_d(4, 4, 412, 14, 7), "#ff6b6b"))
    save("bg_window", w, h, out, defs)


def poster(name, bg, ray, art):
    w, h = 220, 300
    out = [shadow(112, 296, 100, 4, 0.15),
           path(rounded_rect_d(4, 4, 212, 288, 16), WOOD_LIGHT)]
    x0, y0, x1, y1 = 18, 18, 202, 278
    out.append(el("rect", x=float(x0), y=float(y0), width=float(x1 - x0), height=float(y1 - y0),
                  fill=bg))
    out.append(sunburst(110, 150, x0, y0, x1, y1, ray, 14))
    out.append(art)
    out.append(el("rect", x=float(x0), y=float(y0), width=float(x1 - x0), height=float(y1 - y0),
                  fill="none", stroke=OUTLINE, stroke_width=4))
    out.append(stroke_path("M14 30 Q14 12 32 12", "#ffffff", 5, stroke_opacity=0.6))
    save(name, w, h, out)


def posters():
    rng = random.Random(2)
    dots = "\n".join(circle(rng.uniform(30, 190), rng.uniform(30, 266), rng.uniform(3, 6),
                            "#ffffff", 0, fill_opacity=0.7) for _ in range(14))
    art = group([dots,
                 el("ellipse", cx=110.0, cy=262.0, rx=40.0, ry=6.0, fill="#000000",
                    fill_opacity=0.12),
                 cone_icecream(110, 160, 70, 100, ["strawberry", "vanilla", "mint"], seed=8)])
    poster("bg_poster_icecream", "#ffc7d4", "#ffdbe4", art)
    stars = "\n".join(star(x, y, r, "#ffffff", 0)
                      for x, y, r in [(40, 44, 10), (182, 60, 8), (36, 200, 7), (186, 214, 10)])
    art2 = group([stars, sundae(110, 262, 0.82, ("mango", "vanilla", "chocolate"))])
    poster("bg_poster_sundae", "#bfeedd", "#d6f6ea", art2)


def bg_floor():
    w, h = 1200, 160
    out = [el("rect", x=0.0, y=0.0, width=float(w), height=float(h), fill="#fff8ec")]
    rows = [(0, 56), (56, 104)]
    for r, (y, hh) in enumerate(rows):
        for i in range(12):
            if (i + r) % 2 == 0:
                out.append(el("rect", x=float(i * 100), y=float(y), width=100.0, height=float(hh),
                              fill="#ffcad6"))
    for i in range(13):
        out.append(stroke_line([(i * 100, 0), (i * 100, h)], "#e8b7a6", 3))
    out.append(stroke_line([(-4, 56), (w + 4, 56)], "#e8b7a6", 3))
    # a soft shade where the floor meets the counter, and shine on the tiles
    out.append(el("rect", x=0.0, y=0.0, width=float(w), height=18.0, fill="#000000",
                  fill_opacity=0.12))
    out.append(el("rect", x=0.0, y=18.0, width=float(w), height=10.0, fill="#000000",
                  fill_opacity=0.05))
    for i in range(12):
        out.append(stroke_line([(i * 100 + 18, 92), (i * 100 + 40, 72)], "#ffffff", 6,
                               stroke_opacity=0.55))
    save("bg_floor", w, h, out)


def counter():
    """The counter front: one framed panel in front of each seat (three per tile, a 400 px
    period, the seats' spacing), each with a round badge of a sweet on a pastel ground, under a
    candy stripe and a scalloped trim; a kick plate at the foot."""
    w, h = 1200, 260
    out = []
    out.append(el("rect", x=0.0, y=40.0, width=float(w), height=float(h - 40), fill=WOOD))
    grounds = ["#ffd9e2", "#d4f4e2", "#dbe6ff"]
    for i in range(3):
        x = i * 400 + 26
        out.append(path(rounded_rect_d(x, 92, 348, 120, 18), darker(WOOD, 0.14), 4))
        out.append(path(rounded_rect_d(x + 12, 104, 324, 96, 12), grounds[i], 4))
        # soft diagonal stripes on the ground, kept inside the inset
        for k in range(8):
            sx = x + 44 + k * 38
            out.append(path(poly_d([(sx, 108), (sx + 16, 108), (sx - 4, 196), (sx - 20, 196)]),
                            "#ffffff", 0, fill_opacity=0.35))
        out.append(path(rounded_rect_d(x + 12, 104, 324, 96, 12), "none", 4))
        cx = x + 174
        out.append(circle(cx, 152, 40, "#fffaf0", 4))
        out.append(badge(i, cx, 152))
        # little dots either side of the badge, like piped icing
        for dx in (-120, -84, 84, 120):
            out.append(circle(cx + dx, 152, 7, "#ffffff", 3))
    # a candy stripe just below the top, with a scalloped hem
    out.append(el("rect", x=0.0, y=56.0, width=float(w), height=18.0, fill="#fffaf0"))
    for i in range(30):
        x = i * 40
        out.append(el("path", d=poly_d([(x, 74), (x + 18, 56), (x + 34, 56), (x + 16, 74)]),
                      fill="#ff9fb7"))
    for i in range(30):
        x = i * 40
        out.append(path(f"M{x} 73 A20 12 0 0 0 {x + 40} 73 Z", "#fffaf0", 0))
        out.append(stroke_path(f"M{x} 74 A20 12 0 0 0 {x + 40} 74", OUTLINE, 3.5))
    out.append(stroke_line([(-4, 56), (w + 4, 56)]))
    # kick plate
    out.append(el("rect", x=0.0, y=222.0, width=float(w), height=38.0, fill=WOOD_DARK))
    out.append(el("rect", x=0.0, y=222.0, width=float(w), height=7.0, fill="#000000",
                  fill_opacity=0.15))
    out.append(stroke_line([(-4, 222), (w + 4, 222)]))
    # top surface: where the ice creams stand
    out.append(el("rect", x=0.0, y=4.0, width=float(w), height=36.0, fill=WOOD_LIGHT))
    out.append(el("rect", x=0.0, y=8.0, width=float(w), height=6.0, fill="#e3a873"))
    out.append(el("rect", x=0.0, y=32.0, width=float(w), height=8.0, fill=darker(WOOD_LIGHT, 0.1)))
    out.append(el("rect", x=0.0, y=40.0, width=float(w), height=16.0, fill=WOOD_DARK))
    out.append(el("rect", x=0.0, y=40.0, width=float(w), height=4.0, fill="#000000",
                  fill_opacity=0.15))
    for i in range(6):
        x = i * 200 + 60
        out.append(stroke_line([(x, 22), (x + 60, 22)], "#e3a873", 4))
    out.append(stroke_line([(-4, 4), (w + 4, 4)]))
    out.append(stroke_line([(-4, 40), (w + 4, 40)]))
    out.append(stroke_line([(-4, 257), (w + 4, 257)]))
    save("counter", w, h, out)


def badge(kind, cx, cy):
    """The sweet on a counter panel's badge: a cone, a cup with a swirl, a lolly-striped
    scoop, each about 60 px so it reads on a phone."""
    if kind == 0:
        return cone_icecream(cx, cy + 4, 40, 30, ["strawberry"], seed=4)
    if kind == 1:
        cup = path(f"M{cx - 22} {cy - 2} L{cx - 16} {cy + 26} H{cx + 16} L{cx + 22} {cy - 2} Z",
                   "#ff6b6b")
        band = path(f"M{cx - 19} {cy + 10} H{cx + 19} L{cx + 18} {cy + 16} H{cx - 18} Z",
                    "#ffffff", 0)
        swirl = path(smooth_d([(cx - 24, cy - 2), (cx - 18, cy - 16), (cx - 4, cy - 20),
                               (cx + 2, cy - 32), (cx + 10, cy - 20), (cx + 20, cy - 14),
                               (cx + 24, cy - 2)]), "#a8ecc8")
        return "\n".join([cup, band, swirl])
    # an ice lolly on its stick, a bite out of its corner
    stick = path(rounded_rect_d(cx - 5, cy + 14, 10, 20, 5), "#f3d9a4")
    lolly = path(f"M{cx - 18} {cy - 18} Q{cx - 18} {cy - 32} {cx} {cy - 32} Q{cx + 10} {cy - 32} "
                 f"{cx + 14} {cy - 26} A7 7 0 0 0 {cx + 18} {cy - 16} V{cy + 12} Q{cx + 18} "
                 f"{cy + 18} {cx + 12} {cy + 18} H{cx - 12} Q{cx - 18} {cy + 18} {cx - 18} "
                 f"{cy + 12} Z", "#9db7ff")
    band = path(f"M{cx - 16} {cy - 4} H{cx + 16} V{cy + 4} H{cx - 16} Z", "#ffffff", 0,
                fill_opacity=0.7)
    gloss = stroke_path(f"M{cx - 10} {cy + 8} V{cy - 18}", "#ffffff", 5, stroke_opacity=0.7)
    return "\n".join([stick, lolly, band, gloss])


def stool():
    w, h = 150, 220
    out = [shadow(75, 210, 58, 8)]
    leg = WOOD
    out.append(path("M50 70 L58 70 L44 206 L34 206 Z", darker(leg, 0.15)))
    out.append(path("M92 70 L100 70 L116 206 L106 206 Z", darker(leg, 0.15)))
    out.append(path(rounded_rect_d(30, 150, 90, 14, 7), WOOD_DARK))
    out.append(path("M36 66 L52 66 L30 208 L14 208 Z", leg))
    out.append(path("M98 66 L114 66 L136 208 L120 208 Z", leg))
    out.append(stroke_line([(40, 90), (30, 170)], lighter(leg, 0.35), 4))
    out.append(path(rounded_rect_d(18, 60, 114, 18, 9), WOOD_DARK))
    # cushion: side band then top
    out.append(path("M8 30 V46 Q8 66 75 66 Q142 66 142 46 V30 Z", "#e85d75"))
    out.append(ellipse(75, 30, 67, 22, "#ff8aa1"))
    out.append(stroke_path("M30 22 Q50 14 80 14", "#ffffff", 6, stroke_opacity=0.7))
    for x in (40, 75, 110):
        out.append(circle(x, 30 + (4 if x == 75 else 0), 3, darker("#ff8aa1", 0.25), 0))
    save("stool", w, h, out)


def lamp():
    w, h = 120, 260
    out = [rect(52, 0, 16, 8, "#c9c3bb", 3)]
    out.append(stroke_line([(60, 6), (60, 132)], OUTLINE, 6))
    out.append(path(rounded_rect_d(46, 128, 28, 22, 8), "#ffd25a"))
    # warm light spilling down (inside the box)
    out.append(el("path", d="M26 226 L4 256 H116 L94 226 Z", fill="#fff1a8", fill_opacity=0.35))
    out.append(ellipse(60, 226, 26, 14, "#fff6c2", 4))
    out.append(circle(60, 228, 14, "#ffe06b", 4))
    out.append(path("M60 142 C18 142 8 186 6 222 Q60 236 114 222 C112 186 102 142 60 142 Z",
                    "#ff9fb7"))
    out.append(el("path", d="M60 146 C96 146 106 186 110 218 Q96 224 86 225 C84 190 78 158 60 146 Z",
                  fill=darker("#ff9fb7", 0.12)))
    out.append(stroke_path("M24 200 Q28 164 52 152", "#ffffff", 7, stroke_opacity=0.7))
    for i in range(7):
        out.append(circle(18 + i * 14, 223 + (2 if i in (2, 3, 4) else 0), 4, "#fffaf0", 0))
    save("lamp", w, h, out)


def leaf(base, tip, width, colour):
    """A plump rounded leaf on a short stalk from `base` towards `tip`."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    length = math.hypot(dx, dy)
    ang = math.degrees(math.atan2(dy, dx))
    cx, cy = bx + dx * 0.62, by + dy * 0.62
    rx = length * 0.4
    stalk = stroke_line([(bx, by), (bx + dx * 0.3, by + dy * 0.3)], "#3f8f4c", 6)
    body = el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(width * 0.7),
              fill=colour, stroke=OUTLINE, stroke_width=4,
              transform=f"rotate({ang:.1f} {cx:.1f} {cy:.1f})")
    vein = stroke_line([(bx + dx * 0.3, by + dy * 0.3), (bx + dx * 0.86, by + dy * 0.86)],
                       darker(colour, 0.2), 3)
    shine = el("ellipse", cx=float(cx - dy / length * width * 0.3), cy=float(cy + dx / length * width * 0.3),
               rx=float(rx * 0.5), ry=float(width * 0.14), fill="#ffffff", fill_opacity=0.35,
               transform=f"rotate({ang:.1f} {cx - dy / length * width * 0.3:.1f} "
               f"{cy + dx / length * width * 0.3:.1f})")
    return group([stalk, body, vein, shine])


def plant():
    w, h = 160, 260
    out = [shadow(80, 250, 58, 8)]
    greens = ["#5cb86a", "#6fcf7a", "#4fa85e", "#7fd88a"]
    leaves = [((80, 150), (22, 58), 36), ((80, 150), (138, 54), 36), ((80, 150), (50, 14), 30),
              ((80, 150), (112, 16), 30), ((80, 150), (10, 118), 26), ((80, 150), (150, 114), 26),
              ((80, 150), (82, 6), 26)]
    for i, (b, t, wd) in enumerate(leaves):
        out.append(leaf(b, t, wd, greens[i % len(greens)]))
    out.append(path("M30 160 L130 160 L118 246 Q116 250 110 250 H50 Q44 250 42 246 Z", "#e07a4f"))
    out.append(el("path", d="M100 170 L124 170 L114 244 H98 Z", fill="#c8623c"))
    out.append(stroke_line([(46, 176), (54, 236)], "#ffb08f", 6, stroke_opacity=0.8))
    out.append(path(rounded_rect_d(22, 146, 116, 26, 10), "#ef8a5c"))
    out.append(stroke_line([(34, 154), (70, 154)], "#ffb08f", 5, stroke_opacity=0.8))
    out.append(circle(80, 208, 10, "#ffd25a", 3))
    save("plant", w, h, out)


def stain():
    """A melted strawberry-chocolate puddle with a scalloped, dripping rim."""
    w, h = 200, 90
    rng = random.Random(7)
    pts = []
    for i in range(18):
        a = 2 * math.pi * i / 18
        r = 1 + (0.08 if i % 2 else -0.04) + rng.uniform(-0.04, 0.04)
        pts.append((100 + math.cos(a) * 70 * r, 46 + math.sin(a) * 30 * r))
    out = [el("ellipse", cx=100.0, cy=52.0, rx=78.0, ry=30.0, fill="#000000", fill_opacity=0.08),
           path(smooth_d(pts), "#c97f7a")]
    inner = [(100 + (x - 100) * 0.74 - 4, 43 + (y - 46) * 0.62) for x, y in pts]
    out.append(el("path", d=smooth_d(inner), fill="#eba3a6"))
    core = [(100 + (x - 100) * 0.4 + 10, 46 + (y - 46) * 0.34) for x, y in pts]
    out.append(el("path", d=smooth_d(core), fill="#a86a5a", fill_opacity=0.55))
    for x, y, rx, ry in [(176, 74, 10, 6), (22, 24, 8, 5), (188, 34, 6, 4), (34, 70, 5, 3.5)]:
        out.append(ellipse(x, y, rx, ry, "#c97f7a", 3))
        out.append(el("ellipse", cx=float(x - rx * 0.3), cy=float(y - ry * 0.3), rx=float(rx * 0.4),
                      ry=float(ry * 0.35), fill="#ffffff", fill_opacity=0.7))
    out.append(el("ellipse", cx=72.0, cy=34.0, rx=20.0, ry=6.0, fill="#ffffff", fill_opacity=0.75,
                  transform="rotate(-8 72 34)"))
    out.append(circle(100, 30, 4, "#ffffff", 0, fill_opacity=0.75))
    for x, y, c in [(120, 56, "#5ccf6e"), (84, 58, "#ffd25a"), (140, 40, "#9db7ff")]:
        out.append(stroke_line([(x - 4, y - 2), (x + 4, y + 2)], c, 4))
    save("stain", w, h, out)


def gingham(x0, y0, x1, y1, step=26, band=13):
    out = []
    x = x0 + 6
    while x < x1 - 4:
        out.append(el("rect", x=float(x), y=float(y0), width=float(min(band, x1 - x)),
                      height=float(y1 - y0), fill="#5b9cff", fill_opacity=0.55))
        x += step
    y = y0 + 6
    while y < y1 - 4:
        out.append(el("rect", x=float(x0), y=float(y), width=float(x1 - x0),
                      height=float(min(band, y1 - y)), fill="#5b9cff", fill_opacity=0.55))
        y += step
    return "\n".join(out)


def towel():
    w, h = 150, 110
    out = [shadow(75, 100, 64, 7)]
    # lower layer (the towel folded under) peeks out below the front flap
    body = "M12 40 Q10 30 22 30 H128 Q140 30 138 40 L140 86 Q140 96 128 96 H22 Q10 96 10 86 Z"
    out.append(path(body, "#ffffff"))
    out.append(gingham(12, 30, 138, 95))
    out.append(path(body, "none"))
    # front flap with a soft rounded fold along its bottom
    flap = "M8 22 Q8 10 22 10 H128 Q142 10 142 22 L140 62 Q100 76 75 72 Q40 70 10 64 Z"
    out.append(el("path", d="M12 66 Q40 74 75 76 Q104 78 138 66 L138 74 Q100 86 75 84 Q40 82 12 74 Z",
                  fill="#000000", fill_opacity=0.12))
    out.append(path(flap, "#ffffff"))
    out.append(gingham(10, 12, 140, 66))
    out.append(path(flap, "none"))
    out.append(stroke_path("M14 56 Q44 66 75 66 Q104 66 136 56", "#ffffff", 4, stroke_opacity=0.8))
    out.append(stroke_line([(20, 18), (58, 18)], "#ffffff", 5, stroke_opacity=0.9))
    save("towel", w, h, out)


@SCREEN_STYLE
def main():
    bg_wall()
    bg_window()
    posters()
    bg_floor()
    counter()
    stool()
    lamp()
    plant()
    stain()
    towel()


if __name__ == "__main__":
    main()
