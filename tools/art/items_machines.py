"""The station machines: cream and chunk dispensers, topping dispenser, filling machine,
the mixing bowl, the stand mixer and the holders the cone or cup sits in.

Buttons (tubs, jars, topping plates) are separate pictures the game places on a
machine's front panel; the panels here leave an even row for six of them.
"""

import math

from palette import CONE, CONE_DARK, METAL, METAL_DARK, OUTLINE, WHITE
from svg_kit import (ITEM_STYLE, P, Doc, arc_d, circle, ellipse, gloss, group, mix, num, path,
                     poly_d, rect, rounded_rect_d, sample_arc, shade, shadow, stroke_path)

CHROME_STOPS = [(0, "#f7fbff"), (45, METAL), (100, METAL_DARK)]


# ------------------------------------------------------------------ shared machine parts

def rivets(xs, y, colour):
    return [circle(x, y, 5, light_of(colour), 2.5) for x in xs]


def light_of(c):
    return mix(c, WHITE, 0.55)


def machine_box(doc, w, h, body, panel, bottom):
    """Rounded body with a bevel, and an inset front panel where the six buttons go."""
    doc.add(path(rounded_rect_d(8, 8, w - 16, bottom - 8, 40), shade(body, 0.12), 4))
    doc.add(path(rounded_rect_d(12, 12, w - 24, bottom - 26, 36), body, 0))
    doc.add(gloss(P("M", 50, 26, "H", w - 50), 7, 0.5))
    doc.add(path(rounded_rect_d(34, 46, w - 68, bottom - 82, 26), shade(body, 0.18), 0))
    doc.add(path(rounded_rect_d(34, 42, w - 68, bottom - 84, 26), panel, 3.5))
    doc.add(rivets([24, w - 24], 30, body), rivets([24, w - 24], bottom - 22, body))


def nozzle(doc, cx, top, tip, colour):
    """Chrome spout with a star tip at the bottom centre: cream comes out of (cx, tip)."""
    chrome = doc.linear(CHROME_STOPS, 0, 0, 100, 0)
    doc.add(path(P("M", cx - 46, top, "H", cx + 46, "L", cx + 30, tip - 20, "H", cx - 30, "Z"),
                 chrome, 4))
    doc.add(rect(cx - 58, top - 8, 116, 18, colour, 4, rx=8))
    doc.add(path(P("M", cx - 24, tip - 22, "H", cx + 24, "L", cx + 14, tip - 2, "L", cx + 7,
                   tip + 1,
                   "L", cx, tip - 3, "L", cx - 7, tip + 1, "L", cx - 14, tip - 2, "Z"), chrome, 4))
    doc.add(stroke_path(P("M", cx - 8, tip - 18, "L", cx - 6, tip - 5, "M", cx + 8, tip - 18, "L", cx + 6,
                          tip - 5), METAL_DARK, 3))
    doc.add(gloss(P("M", cx - 32, top + 8, "L", cx - 22, tip - 26), 5, 0.8))


def chute(doc, cx, top, tip, colour):
    """A funnel the chunks fall out of."""
    chrome = doc.linear(CHROME_STOPS, 0, 0, 100, 0)
    doc.add(rect(cx - 70, top - 8, 140, 18, colour, 4, rx=8))
    doc.add(path(P("M", cx - 60, top + 8, "H", cx + 60, "L", cx + 28, tip - 14, "H", cx - 28, "Z"),
                 chrome, 4))
    doc.add(rect(cx - 32, tip - 18, 64, 16, chrome, 4, rx=6))
    doc.add(ellipse(cx, tip - 3, 24, 4, "#4a5a6a", 0))
    doc.add(gloss(P("M", cx - 44, top + 16, "L", cx - 24, tip - 20), 5, 0.8))


def lamp(doc, cx, cy, colour):
    doc.add(circle(cx, cy, 12, colour, 3.5),
            circle(cx - 3, cy - 4, 4, WHITE, 0, fill_opacity=0.8))


# ------------------------------------------------------------------ dispensers

def machine_cream():
    w, h = 980, 280
    body, panel = "#ffb3c7", "#ffe6ee"
    doc = Doc("machine_cream", w, h)
    machine_box(doc, w, h, body, panel, 240)
    doc.add(icing(40, w - 40, 12, 24))
    doc.add(rect(46, 184, w - 92, 14, shade(panel, 0.1), 0, rx=7))
    nozzle(doc, w / 2, 236, 276, shade(body, 0.12))
    return doc.save()


def icing(x0, x1, top, depth):
    """White cream dripping over the machine's top edge."""
    band = top + 13
    d = [P("M", x0, top, "L", x0, band)]
    x, i = x0 + 30, 0
    while x < x1 - 40:
        drop = band + depth * (0.35 + 0.65 * ((i * 3) % 5) / 4)
        d.append(P("Q", x - 14, band + 4, x - 8, band, "L", x - 8, drop - 8, "A", 8, 8, 0, 0, 0,
                   x + 8, drop - 8, "L", x + 8, band))
        x += 58 + (i * 17) % 24
        i += 1
    d.append(P("Q", x1 - 10, band + 5, x1, band, "L", x1, top, "Z"))
    return [path(" ".join(d), WHITE, 3.5), gloss(P("M", x0 + 14, top + 4, "H", x0 + 200), 3, 0.9)]


def candy_band(doc, x0, x1, y0, y1, colour):
    """Diagonal pastel stripes along the machine's foot."""
    doc.add(rect(x0, y0, x1 - x0, y1 - y0, WHITE, 3.5, rx=(y1 - y0) / 2))
    stripes = []
    x = x0 + 18
    while x < x1 - 26:
        stripes.append(P("M", x, y1 - 4, "L", x + 14, y0 + 4))
        x += 26
    doc.add(stroke_path(" ".join(stripes), colour, 9))
    doc.add(rect(x0, y0, x1 - x0, y1 - y0, "none", 3.5, rx=(y1 - y0) / 2))


def machine_chunk():
    w, h = 980, 280
    body, panel = "#a9d4ff", "#e4f2ff"
    doc = Doc("machine_chunk", w, h)
    machine_box(doc, w, h, body, panel, 240)
    for x in (300, 680):
        lamp(doc, x, 26, "#5ccf6e")
    doc.add(rect(46, 192, w - 92, 10, shade(panel, 0.1), 0, rx=5))
    candy_band(doc, 70, 380, 210, 226, "#ff9fb7")
    candy_band(doc, 600, 910, 210, 226, "#ff9fb7")
    chute(doc, w / 2, 236, 276, shade(body, 0.12))
    return doc.save()


def awning(doc, x0, x1, top, colours):
    """A scalloped striped awning over the topping machine."""
    count = 14
    step = (x1 - x0) / count
    for i in range(count):
        x = x0 + i * step
        d = P("M", x, top, "H", x + step, "V", top + 18, "A", step / 2, 12, 0, 0, 1, x, top + 18,
              "Z")
        doc.add(path(d, colours[i % 2], 3.5))
    doc.add(rect(x0 - 6, top - 6, x1 - x0 + 12, 12, colours[0], 3.5, rx=6))


def machine_topping():
    w, h = 980, 260
    body, panel = "#ffc6a0", "#fff0e4"
    doc = Doc("machine_topping", w, h)
    machine_box(doc, w, h, body, panel, 222)
    awning(doc, 60, w - 60, 14, ("#ff8f6b", WHITE))
    chute(doc, w / 2, 218, 256, shade(body, 0.12))
    return doc.save()


def machine_filling():
    """A soft-serve machine that comes down from above the view: the lower body with the cream
    window, a control box at the left that carries the fill button, and the spout at the bottom
    centre (62 px below the picture's centre). machine_filling_top is the body above it, which
    runs up out of the view."""
    w, h = 520, 128
    body, panel = "#8fd0f5", "#eaf7ff"
    doc = Doc("machine_filling", w, h)
    doc.add(path(rounded_rect_d(120, -60, 280, 168, 40), shade(body, 0.12), 4))
    doc.add(path(rounded_rect_d(124, -56, 272, 158, 36), body, 0))
    doc.add(gloss(P("M", 142, 4, "V", 80), 8, 0.5))
    doc.add(path(rounded_rect_d(150, 8, 224, 78, 22), shade(body, 0.2), 0))
    doc.add(path(rounded_rect_d(150, 4, 224, 76, 22), panel, 3.5))
    # the window the cream shows in (the game lays the tinted cream over it)
    doc.add(path(rounded_rect_d(264, 14, 96, 60, 16), "#5b6b7c", 3.5))
    doc.add(path(rounded_rect_d(270, 20, 84, 48, 12), "#dfe9f3", 0))
    # a cone emblem beside the window
    doc.add(path(P("M", 190, 34, "L", 206, 72, "L", 222, 34, "Z"), CONE, 3.5))
    doc.add(path(P("M", 186, 36, "C", 180, 20, 198, 12, 206, 14, "C", 214, 6, 232, 16, 226, 36, "Z"), "#ff9fb7",
                 3.5))
    # the control box on the left, where the fill button sits
    doc.add(path(rounded_rect_d(6, 22, 172, 104, 30), shade(body, 0.22), 4))
    doc.add(path(rounded_rect_d(10, 26, 164, 90, 26), shade(body, 0.06), 0))
    doc.add(circle(52, 76, 50, shade(body, 0.35), 3.5))
    doc.add(rect(176, 40, 16, 30, shade(body, 0.12), 3.5, rx=4))
    nozzle(doc, w / 2, 96, 126, shade(body, 0.12))
    return doc.save()


def machine_filling_top():
    """The filling machine's body above its picture: it runs up past the top of the view."""
    w, h = 280, 172
    body = "#8fd0f5"
    doc = Doc("machine_filling_top", w, h)
    doc.add(path(rounded_rect_d(0, -40, 280, 230, 0), shade(body, 0.12), 4))
    doc.add(path(rounded_rect_d(4, -40, 272, 230, 0), body, 0))
    doc.add(gloss(P("M", 22, 10, "V", 172), 8, 0.5))
    doc.add(path(rounded_rect_d(40, 30, 200, 110, 20), shade(body, 0.1), 3.5))
    for y in (60, 85, 110):
        doc.add(stroke_path(P("M", 70, y, "H", 210), shade(body, 0.3), 5))
    doc.add(rivets([20, w - 20], 150, body))
    return doc.save()


def badge(doc, cx, cy):
    """A little cone-and-swirl emblem on the front panel."""
    doc.add(circle(cx, cy, 58, "#ffd25a", 4), circle(cx, cy, 46, "#fff3d6", 3))
    doc.add(path(P("M", cx - 20, cy - 2, "L", cx, cy + 40, "L", cx + 20, cy - 2, "Z"), CONE,
                 3.5))
    doc.add(stroke_path(P("M", cx - 12, cy + 6, "L", cx + 6, cy + 26, "M", cx + 12, cy + 6, "L", cx - 6,
                          cy + 26), CONE_DARK, 3))
    doc.add(path(P("M", cx - 24, cy, "C", cx - 30, cy - 18, cx - 10, cy - 22, cx - 8, cy - 24, "C",
                   cx - 6, cy - 38, cx + 10, cy - 40, cx + 4, cy - 48, "C", cx + 22, cy - 40,
                   cx + 20, cy - 28, cx + 14, cy - 24, "C", cx + 30, cy - 20, cx + 30, cy - 4,
                   cx + 24, cy, "Z"), "#ff9fb7", 3.5))
    doc.add(gloss(P("M", cx - 18, cy - 8, "Q", cx - 16, cy - 18, cx - 8, cy - 20), 4, 0.8))


# ------------------------------------------------------------------ bowl

BOWL = dict(cx=180, cy=52, orx=172, ory=44, irx=156, iry=35)


def bowl_back():
    g = BOWL
    doc = Doc("bowl_back", 360, 200)
    rim = doc.linear([(0, "#f4f9ff"), (100, "#cbd9e8")], 0, 0, 100, 0)
    inside = doc.linear([(0, "#9fb3c8"), (60, "#c4d3e2"), (100, "#e1eaf3")])
    doc.add(ellipse(g["cx"], g["cy"], g["orx"], g["ory"], rim, 4))
    doc.add(ellipse(g["cx"], g["cy"], g["irx"], g["iry"], inside, 3.5))
    doc.add(gloss(arc_d(g["cx"], g["cy"], g["irx"] - 14, g["iry"] - 8, 200, 250), 6, 0.45))
    return doc.save()


def bowl_front():
    g = BOWL
    cx, cy = g["cx"], g["cy"]
    doc = Doc("bowl_front", 360, 200)
    body = doc.linear([(0, "#f2f7fc"), (35, "#dfe9f3"), (100, "#aebfd2")], 0, 0, 100, 0)
    rim = doc.linear([(0, "#f4f9ff"), (100, "#cbd9e8")], 0, 0, 100, 0)
    doc.add(shadow(cx, 186, 150, 11))
    doc.add(ellipse(cx, 174, 74, 14, "#aebfd2", 4))
    outer = sample_arc(cx, cy, g["orx"], g["ory"], 0, 180, 40)
    body_d = (P("M", cx - g["orx"], cy, "C", cx - g["orx"], cy + 96, cx - 90, 172, cx, 172, "C",
                cx + 90, 172, cx + g["orx"], cy + 96, cx + g["orx"], cy) + " " +
              " ".join(P("L", x, y) for x, y in outer[1:]) + " Z")
    doc.add(path(body_d, body, 4))
    # a pastel band round the belly, the way enamel bowls are striped
    band_top = [(x, y + 30) for x, y in sample_arc(cx, cy, g["orx"] - 6, g["ory"] + 4, 8, 172, 30)]
    band_bot = [(x, y + 50) for x, y in sample_arc(cx, cy, g["orx"] - 18, g["ory"] + 8, 172, 12,
                                                     30)]
    doc.add(path(poly_d(band_top + band_bot), "#ff9fb7", 0, fill_opacity=0.85))
    doc.add(stroke_path(poly_d(band_top, closed=False), OUTLINE, 3, stroke_opacity=0.6))
    doc.add(stroke_path(poly_d(band_bot, closed=False), OUTLINE, 3, stroke_opacity=0.6))
    inner = sample_arc(cx, cy, g["irx"], g["iry"], 180, 0, 40)
    ring = poly_d(sample_arc(cx, cy, g["orx"], g["ory"], 0, 180, 40) + inner)
    doc.add(path(ring, rim, 0))
    doc.add(stroke_path(poly_d(inner, closed=False), OUTLINE, 3.5))
    doc.add(stroke_path(arc_d(cx, cy, g["orx"], g["ory"], 0, 180), OUTLINE, 4))
    doc.add(gloss(P("M", 40, 110, "Q", 58, 140, 96, 156), 9, 0.7))
    doc.add(gloss(P("M", 28, 80, "Q", 30, 88, 34, 94), 7, 0.7))
    doc.add(path(body_d, "none", 4))
    return doc.save()


# ------------------------------------------------------------------ mixer

# One stand mixer per machine level, drawn in three parts the game moves: the body (foot and
# column, with the on/off button placed on the column), the tilting head, and the whisk that
# hangs from the head's nose into the bowl. The same parts make the shop's and pause panel's
# picture of each level, so a level looks the same everywhere. 100 px = 1 world unit.
MIXER_LEVELS = {
    1: dict(body="#8fdcb8", trim="#ff9fb7", badge=None),
    2: dict(body="#6fa8ff", trim="#ffd25a", badge="star"),
    3: dict(body="#ffc53d", trim="#ff6b6b", badge="bolt"),
}
BODY_W, BODY_H = 190, 200      # the body picture; the hinge is at (85, 30) in it
HEAD_W, HEAD_H = 280, 80       # the head picture; the hinge is at (35, 38) in it
WHISK_W, WHISK_H = 60, 90      # hangs from the head at (240, 73)


def mixer_body_parts(doc, level, ox=0, oy=0):
    c = MIXER_LEVELS[level]
    body = c["body"]
    chrome = doc.linear(CHROME_STOPS, 0, 0, 100, 0)
    doc.add(shadow(ox + 95, oy + 195, 92, 5))
    doc.add(path(rounded_rect_d(ox + 5, oy + 168, 180, 27, 13), shade(body, 0.16), 4))
    doc.add(gloss(P("M", ox + 22, oy + 176, "H", ox + 120), 5, 0.5))
    column = P("M", ox + 40, oy + 172, "V", oy + 52, "Q", ox + 40, oy + 10, ox + 85, oy + 10, "Q", ox + 130,
               oy + 10, ox + 130, oy + 52, "V", oy + 172, "Z")
    doc.add(path(column, body, 4))
    doc.add(path(P("M", ox + 112, oy + 40, "Q", ox + 126, oy + 52, ox + 126, oy + 70, "V", oy + 170, "H", ox + 112,
                   "Z"), shade(body, 0.14), 0))
    doc.add(gloss(P("M", ox + 52, oy + 60, "V", oy + 160), 7, 0.55))
    doc.add(path(column, "none", 4))
    # a trim band low on the column, and the hinge pin the head turns on
    doc.add(rect(ox + 40, oy + 150, 90, 12, c["trim"], 3.5, rx=4))
    doc.add(circle(ox + 85, oy + 30, 11, chrome, 3.5), circle(ox + 85, oy + 30, 4, OUTLINE, 0))


def mixer_head_parts(doc, level, ox=0, oy=0):
    c = MIXER_LEVELS[level]
    body = c["body"]
    chrome = doc.linear(CHROME_STOPS, 0, 0, 100, 0)
    shell = P("M", ox + 10, oy + 40, "Q", ox + 10, oy + 6, ox + 60, oy + 6, "H", ox + 214, "Q", ox + 274,
              oy + 8, ox + 274, oy + 44, "Q", ox + 272, oy + 72, ox + 226, oy + 72, "H", ox + 50, "Q",
              ox + 10, oy + 72, ox + 10, oy + 40, "Z")
    doc.add(path(shell, body, 4))
    doc.add(path(P("M", ox + 24, oy + 58, "Q", ox + 40, oy + 68, ox + 60, oy + 68, "H", ox + 226, "Q",
                   ox + 262, oy + 66, ox + 270, oy + 50, "Q", ox + 258, oy + 62, ox + 224, oy + 62, "H",
                   ox + 60, "Q", ox + 36, oy + 62, ox + 24, oy + 58, "Z"), shade(body, 0.16), 0))
    doc.add(gloss(P("M", ox + 40, oy + 22, "Q", ox + 80, oy + 14, ox + 180, oy + 15), 8, 0.7))
    doc.add(rect(ox + 110, oy + 34, 110, 12, c["trim"], 3.5, rx=6))
    doc.add(path(shell, "none", 4))
    # the socket the whisk turns in, under the nose
    doc.add(rect(ox + 226, oy + 66, 28, 12, chrome, 3.5, rx=4))
    doc.add(circle(ox + 35, oy + 38, 11, chrome, 3.5), circle(ox + 35, oy + 38, 4, OUTLINE, 0))
    if c["badge"] == "star":
        doc.add(path(star_d(ox + 80, oy + 38, 15, 7), "#ffffff", 3.5))
    elif c["badge"] == "bolt":
        doc.add(path(P("M", ox + 84, oy + 16, "L", ox + 70, oy + 42, "H", ox + 82, "L", ox + 76, oy + 62, "L",
                       ox + 96, oy + 32, "H", ox + 84, "L", ox + 92, oy + 16, "Z"), "#ffffff", 3.5))


def star_d(cx, cy, r_out, r_in):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 36)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def mixer_whisk_parts(doc, ox=0, oy=0):
    chrome = doc.linear(CHROME_STOPS, 0, 0, 100, 0)
    doc.add(rect(ox + 24, oy + 2, 12, 30, chrome, 3.5, rx=4))
    loops = [P("M", ox + 30, oy + 28, "C", ox + 2, oy + 44, ox + 4, oy + 86, ox + 30, oy + 86, "C", ox + 56,
               oy + 86, ox + 58, oy + 44, ox + 30, oy + 28),
             P("M", ox + 30, oy + 28, "C", ox + 16, oy + 46, ox + 18, oy + 84, ox + 30, oy + 86, "C", ox + 42,
               oy + 84, ox + 44, oy + 46, ox + 30, oy + 28)]
    for d in loops:
        doc.add(stroke_path(d, OUTLINE, 9), stroke_path(d, "#eef3f8", 4.5))
    doc.add(rect(ox + 20, oy + 24, 20, 10, chrome, 3, rx=4))


def mixer_body(level):
    doc = Doc(f"mixer_body_{level}", BODY_W, BODY_H)
    mixer_body_parts(doc, level)
    return doc.save()


def mixer_head(level):
    doc = Doc(f"mixer_head_{level}", HEAD_W, HEAD_H)
    mixer_head_parts(doc, level)
    return doc.save()


def mixer_whisk():
    doc = Doc("mixer_whisk", WHISK_W, WHISK_H)
    mixer_whisk_parts(doc)
    return doc.save()


def bowl_swirl():
    """Streaks over the mixed cream that the game flips to and fro so the cream seems to turn."""
    doc = Doc("bowl_swirl", 300, 130)
    streaks = [P("M", 40, 84, "Q", 100, 108, 170, 100, "Q", 230, 92, 262, 74),
               P("M", 70, 56, "Q", 120, 80, 178, 68, "Q", 214, 60, 232, 48),
               P("M", 112, 34, "Q", 146, 48, 180, 36)]
    for i, d in enumerate(streaks):
        doc.add(stroke_path(d, OUTLINE, 7, stroke_opacity=0.22))
        doc.add(stroke_path(d, WHITE, 4, stroke_opacity=0.8))
    doc.add(stroke_path(P("M", 60, 96, "Q", 40, 80, 58, 64), WHITE, 5, stroke_opacity=0.7))
    return doc.save()


def machine_upgrade(level):
    """The shop's and pause panel's picture of a mixer level: the station's own parts, head
    down, the whisk in a bowl of vanilla."""
    doc = Doc(f"machine_upgrade_{level}", 220, 220)
    g = 0.55  # the station parts at this scale: foot, head and bowl fit the square
    bx, by = 4, (220 - BODY_H * g) / 2 + 16
    hx, hy = bx + (85 - 35) * g, by + (30 - 38) * g  # the head's hinge on the body's
    parts = []
    for k, draw in enumerate((lambda d: mixer_body_parts(d, level), mixer_whisk_parts,
                              lambda d: mixer_head_parts(d, level))):
        part = Doc(f"part{k}", 1, 1)
        draw(part)
        # each part numbers its gradients from 1: keep them apart
        doc.defs += [d.replace('id="lg', f'id="p{k}lg') for d in part.defs]
        parts.append([b.replace("url(#lg", f"url(#p{k}lg") for b in part.body])
    doc.add(group(parts[0], f"translate({num(bx)} {num(by)}) scale({g})"))
    doc.add(group(parts[1], f"translate({num(hx + 210 * g)} {num(hy + 73 * g)}) scale({g})"))
    # the station's bowl, 190 x 106 with its top 108 above the counter
    cx, rx = hx + 240 * g, 95 * g
    top, base = by + (195 - 108) * g, by + 195 * g
    doc.add(shadow(cx, base, rx, 5))
    doc.add(ellipse(cx, top, rx * 0.9, 12 * g * 1.6, "#fff1c1", 3.5))
    doc.add(path(P("M", cx - rx, top, "C", cx - rx, top + (base - top) * 0.8, cx - rx * 0.55, base, cx, base, "C",
                   cx + rx * 0.55, base, cx + rx, top + (base - top) * 0.8, cx + rx, top, "Z"), "#dfe9f3", 4))
    doc.add(stroke_path(P("M", cx - rx * 0.9, top + 16, "Q", cx, top + 32, cx + rx * 0.9, top + 16), "#ff9fb7", 7))
    doc.add(gloss(P("M", cx - rx * 0.75, top + 12, "Q", cx - rx * 0.65, top + 30, cx - rx * 0.3, top + 40), 5,
                  0.7))
    doc.add(group(parts[2], f"translate({num(hx)} {num(hy)}) scale({g})"))
    return doc.save()


# ------------------------------------------------------------------ holders

HOLE = dict(cx=120, cy=44, orx=66, ory=18, irx=44, iry=11)


def holder_ring(doc, front_only):
    g = HOLE
    cx, cy = g["cx"], g["cy"]
    metal = doc.linear([(0, "#f7fbff"), (100, "#b9c6d3")], 0, 0, 100, 0)
    lower = [(x, y + 16) for x, y in sample_arc(cx, cy, g["orx"], g["ory"], 180, 0, 36)]
    outer = sample_arc(cx, cy, g["orx"], g["ory"], 0, 180, 36)
    band = [(cx - g["orx"], cy)] + lower + [(cx + g["orx"], cy)] + outer[1:-1]
    inner = sample_arc(cx, cy, g["irx"], g["iry"], 180, 0, 36)
    ring = poly_d(outer + inner)
    if not front_only:
        doc.add(ellipse(cx, cy, g["orx"], g["ory"], metal, 4))
        doc.add(ellipse(cx, cy, g["irx"], g["iry"], "#5b6b7c", 3.5))
    doc.add(path(poly_d(band), "#ff9fb7", 4))
    doc.add(path(ring, metal, 0))
    doc.add(stroke_path(poly_d(inner, closed=False), OUTLINE, 3.5))
    doc.add(stroke_path(poly_d(outer, closed=False), OUTLINE, 4))
    doc.add(gloss(P("M", cx - 54, cy + 22, "Q", cx - 36, cy + 30, cx - 14, cy + 32), 5, 0.6))


def holder_cone():
    doc = Doc("holder_cone", 240, 190)
    chrome = doc.linear(CHROME_STOPS, 0, 0, 100, 0)
    doc.add(shadow(120, 176, 104, 11))
    doc.add(ellipse(120, 170, 96, 14, shade("#ff9fb7", 0.15), 4))
    doc.add(ellipse(120, 164, 96, 14, "#ff9fb7", 4))
    doc.add(gloss(P("M", 48, 160, "Q", 70, 154, 100, 153), 5, 0.7))
    doc.add(rect(108, 56, 24, 110, chrome, 4, rx=10))
    holder_ring(doc, False)
    return doc.save()


def holder_cone_front():
    """The near half of the ring, drawn over the cone so it sits in the hole."""
    doc = Doc("holder_cone_front", 240, 190)
    holder_ring(doc, True)
    return doc.save()


def holder_cup():
    doc = Doc("holder_cup", 280, 110)
    top = doc.linear([(0, "#f4f9ff"), (100, "#cbd9e8")], 0, 0, 100, 0)
    doc.add(shadow(140, 92, 128, 14))
    doc.add(path(P("M", 10, 56, "L", 20, 78, "A", 120, 20, 0, 0, 0, 260, 78, "L", 270, 56, "Z"),
                 "#ff9fb7", 4))
    doc.add(ellipse(140, 56, 130, 28, top, 4))
    doc.add(ellipse(140, 58, 104, 19, "#e3ecf5", 3))
    doc.add(gloss(P("M", 34, 52, "Q", 50, 40, 86, 36), 6, 0.8))
    return doc.save()


def counter_plate():
    doc = Doc("counter_plate", 240, 60)
    doc.add(shadow(120, 42, 114, 15))
    doc.add(ellipse(120, 32, 112, 22, shade(WHITE, 0.1), 4))
    doc.add(ellipse(120, 29, 112, 22, WHITE, 4))
    doc.add(ellipse(120, 30, 86, 14, "#f3ece2", 3))
    doc.add(stroke_path(arc_d(120, 29, 100, 18, 200, 340), "#9db7ff", 5))
    doc.add(gloss(P("M", 30, 26, "Q", 40, 16, 70, 12), 5, 0.9))
    return doc.save()


@ITEM_STYLE
def main():
    return [machine_cream(), machine_chunk(), machine_topping(), machine_filling(), machine_filling_top(), bowl_back(),
            bowl_front(), *[mixer_body(k) for k in MIXER_LEVELS],
            *[mixer_head(k) for k in MIXER_LEVELS], mixer_whisk(), bowl_swirl(),
            *[machine_upgrade(k) for k in MIXER_LEVELS], holder_cone(), holder_cone_front(), holder_cup(),
            counter_plate()]


if __name__ == "__main__":
    print("\num".join(main()))
