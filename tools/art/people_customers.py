"""The four customers, as parts the game animates separately.

Every head-family picture of one customer (head, hair, face, face_eat) shares
one 180 x 190 viewBox, so drawing them at the same centre and size stacks them
exactly; the order is head, face, hair. Skin is pure white with light grey
shading so the game can multiply it by any skin tone.

Layout (reference px, at the suggested sizes; scale everything together):
- torso 220 x 200; head-family 180 x 190; arm 70 x 170.
- head centre = torso centre + (0, -140): the chin then overlaps the neck and
  the figure is about 335 px from hair top to torso bottom.
- arm pivot (shoulder) is at (35, 35) in the arm's viewBox = arm centre + (0, -50).
  Left arm pivot sits at torso (40, 92) = torso centre + (-70, -8); the right
  arm is the mirror image, pivot at torso centre + (70, -8). Arms go in front
  of the torso; a hand reaches the mouth at about 150 degrees of swing.
- draw order: arms behind or in front as wanted, torso, head, face, hair.
- tinting: *_head, *_torso_skin and *_arm_skin are skin only (tint them);
  *_torso_clothes and *_arm_sleeve go on top untinted. *_torso and *_arm are
  the same two layers in one file for when one picture is simpler.
"""

import math

from palette import CONE, OUTLINE, TINT, TINT_SHADE
from svg_kit import (SCREEN_STYLE, circle, clip_polygon, darker, el, ellipse, group, inside_polygon,
                     lighter, mix, path, poly_d, rounded_rect_d, save, smooth_d, smooth_points,
                     stroke_line, stroke_path)
from ui_motifs import circ, union

HEAD_W, HEAD_H = 180, 190
TORSO_W, TORSO_H = 220, 200
ARM_W, ARM_H = 70, 170
PIVOT = (35, 35)
CHEEK = "#ff8fa3"
MOUTH = "#8c2f3a"
TONGUE = "#ff7f94"


# ------------------------------------------------------------------ heads

class Head:
    """A head outline as a superellipse whose half-width may grow towards the chin."""

    def __init__(self, cx, cy, a_top, a_bottom, b, n):
        self.cx, self.cy, self.a_top, self.a_bottom, self.b, self.n = cx, cy, a_top, a_bottom, b, n

    def point(self, t):
        c, s = math.cos(math.radians(t)), math.sin(math.radians(t))
        a = self.a_top + (self.a_bottom - self.a_top) * (s + 1) / 2
        e = 2 / self.n
        return (self.cx + a * math.copysign(abs(c) ** e, c),
                self.cy + self.b * math.copysign(abs(s) ** e, s))

    def outline(self, steps=144):
        return [self.point(i * 360 / steps) for i in range(steps)]

    def at_y(self, y, side):
        """Point of the upper half of the outline at height y, on side -1 (left) or 1."""
        lo, hi = (180.0, 270.0) if side < 0 else (360.0, 270.0)
        for _ in range(40):
            mid = (lo + hi) / 2
            if self.point(mid)[1] > y:
                lo = mid
            else:
                hi = mid
        return self.point((lo + hi) / 2)

    def half_width(self, y):
        return self.at_y(y, 1)[0] - self.cx


HEADS = {
    1: Head(90, 112, 64, 64, 64, 2.0),       # round
    2: Head(90, 110, 53, 53, 70, 2.1),       # oval
    3: Head(90, 112, 60, 62, 66, 3.4),       # square-ish
    4: Head(90, 114, 62, 72, 64, 2.3),       # chubby, wider at the jowls
}

FEATURES = {  # eye height, eye spacing, mouth height
    1: (116, 25, 148),
    2: (114, 22, 148),
    3: (118, 24, 150),
    4: (120, 26, 154),
}


def head_svg(k):
    h = HEADS[k]
    eye_y = FEATURES[k][0]
    out = []
    ear_y = eye_y + 6
    for side in (-1, 1):
        ex = h.cx + side * (h.half_width(ear_y) + 2)
        out.append(ellipse(ex, ear_y, 14, 18, TINT))
        out.append(stroke_path(f"M{ex + side * 2} {ear_y - 8} Q{ex - side * 6} {ear_y} "
                               f"{ex + side * 2} {ear_y + 8}", TINT_SHADE, 5))
    outline = h.outline()
    out.append(el("path", d=poly_d(outline), fill=TINT_SHADE))
    lit = [(h.cx + (x - h.cx) * 0.93 - 4, h.cy + (y - h.cy) * 0.93 - 5) for x, y in outline]
    out.append(el("path", d=smooth_d(lit[::4]), fill=TINT))
    out.append(path(poly_d(outline), "none"))
    # nose: a soft bump in the shade colour, so it tints with the skin
    ny = (eye_y + FEATURES[k][2]) / 2 + 2
    nose = {1: (9, 7), 2: (7, 6), 3: (8, 9), 4: (11, 8)}[k]
    out.append(ellipse(h.cx + 1, ny, nose[0], nose[1], TINT_SHADE, 0))
    out.append(ellipse(h.cx - 2, ny - 2, nose[0] * 0.45, nose[1] * 0.4, TINT, 0))
    return out


# ------------------------------------------------------------------ hair

def scallop_d(cx, cy, rx, ry, a0, a1, count):
    """Puffy edge along an ellipse from angle a0 to a1, bumps bulging outwards."""
    d = ""
    for i in range(1, count + 1):
        a = math.radians(a0 + (a1 - a0) * i / count)
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        step = abs(a1 - a0) / count
        r = max(rx, ry) * math.radians(step) * 0.62
        d += f" A{r:.1f} {r:.1f} 0 0 {1 if a1 > a0 else 0} {x:.1f} {y:.1f}"
    return d


def hair_afro():
    h = HEADS[1]
    colour, curl = "#3d2a24", "#6b4a3c"
    left, right = h.at_y(92, -1), h.at_y(92, 1)
    hairline = smooth_d([left, (52, 80), (90, 74), (128, 80), right], closed=False)
    a0, a1 = 30, -210
    start = (90 + 84 * math.cos(math.radians(a0)), 74 + 62 * math.sin(math.radians(a0)))
    d = (hairline + f" L{start[0]:.1f} {start[1]:.1f}" +
         scallop_d(90, 74, 84, 62, a0, a1, 12) + " Z")
    out = [path(d, colour)]
    for x, y, r, a in [(36, 54, 9, 200), (62, 30, 9, 150), (100, 22, 9, 230), (134, 38, 9, 170),
                       (154, 72, 8, 210), (24, 82, 8, 150), (84, 52, 8, 190), (118, 60, 8, 140),
                       (56, 62, 7, 220), (146, 96, 6, 160)]:
        a_r = math.radians(a)
        out.append(stroke_path(f"M{x + r * math.cos(a_r):.1f} {y + r * math.sin(a_r):.1f} "
                               f"A{r} {r} 0 1 1 {x + r * math.cos(a_r + 2.6):.1f} "
                               f"{y + r * math.sin(a_r + 2.6):.1f}", curl, 4))
    out.append(stroke_path("M30 40 A60 50 0 0 1 74 12", "#7a5646", 7))
    return out


def hair_ponytail():
    h = HEADS[2]
    colour, dark, tie = "#ee8a3c", "#c9652a", "#5ccf6e"
    tail = smooth_d([(138, 36), (162, 40), (174, 72), (173, 112), (166, 146), (155, 166),
                     (161, 128), (162, 96), (152, 62)], tension=0.9)
    out = [path(tail, colour)]
    out.append(stroke_path("M159 58 Q169 92 162 140", dark, 4))
    out.append(stroke_path("M150 60 Q164 90 160 120", lighter(colour, 0.35), 4))
    left, right = h.at_y(96, -1), h.at_y(92, 1)
    hairline = smooth_d([left, (48, 78), (72, 64), (100, 68), (126, 82), right], closed=False)
    d = hairline
    outer = [(150, 84), (150, 50), (124, 28), (90, 22), (56, 28), (32, 52), (28, 84), (30, 108)]
    d += " " + smooth_d([right] + outer + [left], closed=False).replace("M", "L", 1) + " Z"
    out.append(path(d, colour))
    out.append(stroke_path("M56 40 Q80 30 104 34", lighter(colour, 0.45), 7))
    out.append(stroke_path("M74 66 Q94 44 128 42", dark, 4))
    out.append(stroke_path("M46 76 Q52 54 70 44", dark, 4))
    out.append(ellipse(142, 40, 12, 14, tie))
    out.append(ellipse(139, 36, 4, 5, lighter(tie, 0.5), 0))
    return out


def hair_bun():
    h = HEADS[3]
    colour, dark = "#d8d2cc", "#aaa29b"
    left, right = h.at_y(100, -1), h.at_y(100, 1)
    hairline = smooth_d([left, (44, 84), (66, 72), (90, 80), (114, 72), (136, 84), right],
                        closed=False)
    outer = [(158, 84), (148, 50), (120, 36), (90, 32), (60, 36), (32, 50), (22, 84)]
    cap = hairline + " " + smooth_d([right] + outer + [left], closed=False).replace("M", "L", 1)
    parts = [("circle", colour, circ(90, 34, 24)),
             ("circle", colour, circ(left[0] - 2, left[1] + 2, 15)),
             ("circle", colour, circ(right[0] + 2, right[1] + 2, 15)),
             ("path", colour, {"d": cap + " Z"})]
    out = [union(parts)]
    out.append(stroke_path("M78 30 A12 12 0 1 1 96 46", dark, 4))
    out.append(stroke_path("M86 24 A6 6 0 1 1 92 36", dark, 4))
    out.append(stroke_path("M90 80 Q88 60 90 50", dark, 4))
    out.append(stroke_path("M56 60 Q70 48 86 48", lighter(colour, 0.6), 6))
    for sx in (-1, 1):
        p = left if sx < 0 else right
        out.append(stroke_path(f"M{p[0] + sx * 6:.1f} {p[1] - 4:.1f} A7 7 0 1 {1 if sx > 0 else 0} "
                               f"{p[0] - sx * 2:.1f} {p[1] + 10:.1f}", dark, 4))
    # a pink flower hairpin by the bun
    fx, fy = 116, 28
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(fx + 7 * math.cos(a), fy + 7 * math.sin(a), 6, "#ff9fb7", 3))
    out.append(circle(fx, fy, 5, "#ffd25a", 3))
    return out


def hair_cap():
    colour, dark, hair = "#ff6b6b", "#d94f55", "#7a4a26"
    out = []
    for sx in (-1, 1):
        x0 = 90 + sx * 62
        out.append(path(smooth_d([(x0 - sx * 4, 76), (x0 + sx * 8, 88), (x0 + sx * 6, 104),
                                  (x0 - sx * 2, 112), (x0 - sx * 8, 96)]), hair))
    dome = smooth_d([(18, 84), (22, 56), (48, 28), (90, 18), (132, 28), (158, 56), (162, 84)],
                    closed=False) + " Q90 92 18 84 Z"
    out.append(path(dome, colour))
    out.append(el("path", d="M130 30 Q156 52 160 82 Q146 86 132 88 Q134 56 118 30 Z",
                  fill=dark))
    out.append(stroke_path("M90 20 Q64 40 58 84", dark, 4))
    out.append(stroke_path("M90 20 Q116 40 122 84", dark, 4))
    out.append(stroke_path("M34 64 Q44 40 68 30", lighter(colour, 0.5), 7))
    out.append(ellipse(90, 18, 10, 6, dark))
    # ice-cream badge on the front panel
    out.append(circle(90, 52, 17, "#fffaf0"))
    out.append(path("M80 54 L100 54 L90 72 Z", CONE, 3))
    out.append(path("M79 55 A11 11 0 0 1 101 55 Z", "#ff9fb7", 3))
    visor = "M16 84 Q90 66 164 84 Q170 90 162 94 Q90 112 18 94 Q10 90 16 84 Z"
    out.append(path(visor, dark))
    out.append(stroke_path("M30 88 Q90 76 150 88", lighter(dark, 0.35), 4))
    return out


HAIR = {1: hair_afro, 2: hair_ponytail, 3: hair_bun, 4: hair_cap}


# ------------------------------------------------------------------ faces

def cheeks(k, alpha=0.5, grow=1.0):
    eye_y, sp, mouth_y = FEATURES[k]
    y = (eye_y + mouth_y) / 2 + 2
    dx = sp + 16
    return [el("ellipse", cx=float(90 - dx), cy=float(y), rx=float(11 * grow), ry=float(7 * grow),
               fill=CHEEK, fill_opacity=alpha),
            el("ellipse", cx=float(90 + dx), cy=float(y), rx=float(11 * grow), ry=float(7 * grow),
               fill=CHEEK, fill_opacity=alpha)]


def open_eye(x, y, rx, ry):
    return [ellipse(x, y, rx, ry, OUTLINE, 0),
            circle(x + rx * 0.3, y - ry * 0.38, max(2.5, rx * 0.42), "#ffffff", 0)]


def happy_eye(x, y, w):
    return [stroke_path(f"M{x - w} {y + 3} Q{x} {y - w * 1.2} {x + w} {y + 3}", OUTLINE, 5)]


def brow(x, y, w, tilt, colour=OUTLINE, width=5):
    return stroke_path(f"M{x - w} {y + tilt} Q{x} {y - 4} {x + w} {y - tilt}", colour, width)


def glasses(eye_y, sp):
    out = []
    for sx in (-1, 1):
        out.append(el("circle", cx=float(90 + sx * sp), cy=float(eye_y), r=15.0, fill="#cfeeff",
                      fill_opacity=0.35, stroke=OUTLINE, stroke_width=4))
    out.append(stroke_path(f"M{90 - sp + 15} {eye_y - 2} Q90 {eye_y - 8} {90 + sp - 15} {eye_y - 2}"))
    out.append(stroke_line([(90 - sp - 15, eye_y - 3), (90 - sp - 26, eye_y - 7)]))
    out.append(stroke_line([(90 + sp + 15, eye_y - 3), (90 + sp + 26, eye_y - 7)]))
    out.append(stroke_path(f"M{90 - sp - 8} {eye_y - 6} Q{90 - sp - 4} {eye_y - 10} "
                           f"{90 - sp + 2} {eye_y - 11}", "#ffffff", 3, stroke_opacity=0.8))
    return out


def moustache(y):
    d = (f"M90 {y - 4} Q106 {y - 10} 116 {y - 2} Q122 {y + 4} 114 {y + 6} Q102 {y + 2} 90 {y + 4} "
         f"Q78 {y + 2} 66 {y + 6} Q58 {y + 4} 64 {y - 2} Q74 {y - 10} 90 {y - 4} Z")
    return [path(d, "#7a4a26")]


def open_mouth(x, y, w, h, tongue_dx=0.0):
    d = f"M{x - w} {y - h * 0.3} Q{x} {y - h * 0.1} {x + w} {y - h * 0.3} Q{x + w * 0.9} {y + h} {x} {y + h} Q{x - w * 0.9} {y + h} {x - w} {y - h * 0.3} Z"
    out = [path(d, MOUTH)]
    out.append(el("ellipse", cx=float(x + tongue_dx), cy=float(y + h * 0.62), rx=float(w * 0.55),
                  ry=float(h * 0.32), fill=TONGUE))
    out.append(path(d, "none"))
    return out


def licking_mouth(x, y, w):
    """Eating: a round open mouth with the tongue poking out to lick."""
    out = [path(f"M{x - w} {y - 4} Q{x} {y + 2} {x + w} {y - 4} Q{x + w * 0.9} {y + w * 1.1} "
                f"{x} {y + w * 1.1} Q{x - w * 0.9} {y + w * 1.1} {x - w} {y - 4} Z", MOUTH)]
    tongue = (f"M{x - w * 0.2} {y + w * 0.5} Q{x + w * 0.2} {y + w * 1.6} {x + w * 0.9} "
              f"{y + w * 1.45} Q{x + w * 1.3} {y + w * 0.9} {x + w * 0.55} {y + w * 0.45} Z")
    out.append(path(tongue, TONGUE))
    out.append(stroke_path(f"M{x + w * 0.25} {y + w * 0.75} Q{x + w * 0.5} {y + w * 1.0} "
                           f"{x + w * 0.8} {y + w * 1.05}", darker(TONGUE, 0.2), 3))
    return out


def cross_face_svg(k):
    """The face of a customer kept waiting too long: brows pulled down to the nose, narrowed
    eyes and a frown, with a red flush on the cheeks. Same features as the look's own face."""
    eye_y, sp, my = FEATURES[k]
    lx, rx = 90 - sp, 90 + sp
    out = [el("ellipse", cx=float(90 - sp - 16), cy=float((eye_y + my) / 2 + 2), rx=14.0, ry=8.0,
              fill="#ff6b6b", fill_opacity=0.45),
           el("ellipse", cx=float(90 + sp + 16), cy=float((eye_y + my) / 2 + 2), rx=14.0, ry=8.0,
              fill="#ff6b6b", fill_opacity=0.45)]
    # brows slanting down towards the nose
    out.append(stroke_line([(lx - 11, eye_y - 24), (lx + 9, eye_y - 14)], OUTLINE, 6))
    out.append(stroke_line([(rx + 11, eye_y - 24), (rx - 9, eye_y - 14)], OUTLINE, 6))
    out += open_eye(lx, eye_y + 1, 6, 5) + open_eye(rx, eye_y + 1, 6, 5)
    out.append(stroke_path(f"M{90 - 14} {my + 6} Q90 {my - 8} {90 + 14} {my + 6}", OUTLINE, 5))
    if k == 3:
        out += glasses(eye_y, sp)
    return out


def face_svg(k, eating):
    eye_y, sp, my = FEATURES[k]
    lx, rx = 90 - sp, 90 + sp
    out = []
    if k == 1:
        out += cheeks(k, 0.5, 1.15 if eating else 1.0)
        out += [brow(lx, eye_y - 21, 9, 2), brow(rx, eye_y - 21, 9, -2)]
        if eating:
            out += happy_eye(lx, eye_y, 10) + happy_eye(rx, eye_y, 10)
            out += licking_mouth(90, my - 2, 14)
        else:
            out += open_eye(lx, eye_y, 8, 11) + open_eye(rx, eye_y, 8, 11)
            out += open_mouth(90, my, 20, 16)
    elif k == 2:
        out += cheeks(k, 0.5, 1.2 if eating else 1.0)
        for fx, fy in [(-26, 10), (-20, 14), (-30, 16), (26, 10), (20, 14), (30, 16)]:
            out.append(circle(90 + fx + (4 if fx > 0 else -4), eye_y + fy + 6, 2.4, "#c9652a", 0))
        out += [brow(lx, eye_y - 22, 10, 3, "#c9652a"), brow(rx, eye_y - 22, 10, -3, "#c9652a")]
        if eating:
            out += happy_eye(lx, eye_y, 10) + happy_eye(rx, eye_y, 10)
            out += licking_mouth(90, my - 2, 12)
        else:
            out += open_eye(lx, eye_y, 7, 10) + open_eye(rx, eye_y, 7, 10)
            for sx, x in ((-1, lx), (1, rx)):
                out.append(stroke_line([(x + sx * 6, eye_y - 7), (x + sx * 12, eye_y - 12)],
                                       OUTLINE, 4))
            out.append(stroke_path(f"M{90 - 13} {my - 3} Q90 {my + 11} {90 + 13} {my - 3}",
                                   OUTLINE, 5))
    elif k == 3:
        out += cheeks(k, 0.45, 1.15 if eating else 1.0)
        out += [brow(lx, eye_y - 24, 9, 3, "#aaa29b", 6), brow(rx, eye_y - 24, 9, -3, "#aaa29b", 6)]
        if eating:
            out += happy_eye(lx, eye_y + 1, 8) + happy_eye(rx, eye_y + 1, 8)
            out += licking_mouth(90, my - 2, 11)
        else:
            out += open_eye(lx, eye_y, 5.5, 6.5) + open_eye(rx, eye_y, 5.5, 6.5)
            out.append(stroke_path(f"M{90 - 15} {my - 4} Q90 {my + 9} {90 + 15} {my - 4}",
                                   OUTLINE, 5))
            out.append(stroke_line([(lx - 12, eye_y + 12), (lx - 18, eye_y + 15)], TINT_SHADE, 4))
        out += glasses(eye_y, sp)
    else:
        out += cheeks(k, 0.5, 1.2 if eating else 1.05)
        out += [path(rounded_rect_d(lx - 11, eye_y - 25, 22, 9, 4.5), "#7a4a26", 0,
                     transform=f"rotate(-8 {lx} {eye_y - 20})"),
                path(rounded_rect_d(rx - 11, eye_y - 25, 22, 9, 4.5), "#7a4a26", 0,
                     transform=f"rotate(8 {rx} {eye_y - 20})")]
        if eating:
            out += happy_eye(lx, eye_y, 9) + happy_eye(rx, eye_y, 9)
            out += licking_mouth(90, my - 1, 13)
        else:
            out += open_eye(lx, eye_y, 6, 7) + open_eye(rx, eye_y, 6, 7)
            out += open_mouth(90, my, 17, 12, 3)
        out += moustache(my - 12)
    return out


# ------------------------------------------------------------------ torsos

def torso_outline(k):
    belly = {1: 0, 2: 2, 3: -2, 4: 6}[k]
    ctrl = [(110, 54), (140, 56), (176, 64), (196, 76), (206, 100), (206 + belly, 150),
            (206 + belly * 0.6, 190), (206 + belly * 0.6, 200), (110, 200),
            (14 - belly * 0.6, 200), (14 - belly * 0.6, 190), (14 - belly, 150), (14, 100),
            (24, 76), (44, 64), (80, 56)]
    pts = smooth_points(ctrl, closed=True, per_segment=10, tension=0.9)
    # flatten the bottom edge exactly on the box's edge, the counter hides it
    return [(x, min(y, TORSO_H - 1)) for x, y in pts]


def neck(k):
    width = {1: 22, 2: 19, 3: 20, 4: 26}[k]
    return [path(f"M{110 - width} 10 H{110 + width} V70 H{110 - width} Z", TINT),
            el("rect", x=float(110 - width + 2), y=40.0, width=float(width * 2 - 4), height=16.0,
               fill=TINT_SHADE)]


def bands(poly, y0, period, thick, colour, y_end=TORSO_H):
    out = []
    y = y0
    while y < y_end:
        pts = clip_polygon(poly, -20, y, TORSO_W + 20, min(y + thick, y_end))
        if len(pts) >= 3:
            out.append(el("path", d=poly_d(pts), fill=colour))
        y += period
    return out


def side_shade(poly, alpha=0.1):
    """Shadow down the right flank, cut from the outline itself so it never spills over."""
    pts = clip_polygon(poly, 178, -20, TORSO_W + 20, TORSO_H + 20)
    return el("path", d=poly_d(pts), fill="#000000", fill_opacity=alpha)


def torso_tee(poly):
    body = "#ff7b6b"
    out = [path(poly_d(poly), body, 0)]
    out += bands(poly, 80, 34, 16, "#fff1d6")
    out.append(side_shade(poly))
    out.append(path(poly_d(poly), "none"))
    out.append(path("M84 56 Q110 80 136 56 Q126 72 110 74 Q94 72 84 56 Z", darker(body, 0.12), 4))
    out.append(path("M84 56 Q110 82 136 56", "none"))
    out.append(circle(150, 120, 12, "#ffd25a", 4))
    out.append(el("path", d="M142 118 L158 118 L150 134 Z", fill=CONE, stroke=OUTLINE,
                  stroke_width=3, stroke_linejoin="round"))
    out.append(ellipse(150, 116, 9, 7, "#ff9fb7", 3))
    return out


def torso_hoodie(poly):
    body, dark = "#8e7cf0", "#6f5fd0"
    out = [path(poly_d(poly), body, 0)]
    out.append(side_shade(poly))
    out.append(path(poly_d(poly), "none"))
    out.append(path(rounded_rect_d(60, 150, 100, 60, 22), dark, 4))
    out.append(stroke_line([(64, 160), (64, 196)], darker(dark, 0.15), 4))
    out.append(stroke_line([(156, 160), (156, 196)], darker(dark, 0.15), 4))
    # the hood lies folded around the neck
    out.append(path("M70 60 Q74 40 110 44 Q146 40 150 60 Q152 84 110 86 Q68 84 70 60 Z M88 58 "
                    "Q110 74 132 58 Q110 52 88 58 Z", lighter(body, 0.25), 4, fill_rule="evenodd"))
    out.append(stroke_path("M80 62 Q110 80 140 62", dark, 4))
    for x, swing in ((98, -3), (122, 3)):
        out.append(stroke_line([(x, 82), (x + swing, 124)], OUTLINE, 9))
        out.append(stroke_line([(x, 82), (x + swing, 124)], "#ffffff", 4))
        out.append(path(rounded_rect_d(x + swing - 4, 122, 8, 12, 3), "#ffd25a", 3))
    return out


def torso_dress(poly):
    body = "#3fb8a8"
    out = [path(poly_d(poly), body, 0)]
    for y in range(84, 200, 26):
        for x in range(20 + (13 if (y // 26) % 2 else 0), 210, 26):
            if inside_polygon(poly, x, y) and inside_polygon(poly, x + 8, y + 8) \
                    and inside_polygon(poly, x - 8, y - 8):
                out.append(circle(x, y, 5, "#ffffff", 0, fill_opacity=0.85))
    out.append(side_shade(poly))
    out.append(path(poly_d(poly), "none"))
    out.append(stroke_line([(110, 84), (110, 200)], darker(body, 0.15), 4))
    for y in (100, 130, 160):
        out.append(circle(110, y, 6, "#ffd25a", 3))
    # round white collar in two lobes
    for sx in (-1, 1):
        out.append(path(f"M110 58 Q{110 + sx * 30} 52 {110 + sx * 40} 62 Q{110 + sx * 40} 88 "
                        f"{110 + sx * 14} 88 Q110 84 110 66 Z", "#ffffff"))
    out.append(stroke_path("M96 58 Q110 66 124 58", OUTLINE, 4))
    out.append(el("ellipse", cx=110.0, cy=66.0, rx=8.0, ry=6.0, fill="#ff9fb7", stroke=OUTLINE,
                  stroke_width=3))
    return out


def torso_overalls(poly):
    shirt, denim, dark = "#ffd25a", "#4f7fd8", "#3b63b5"
    out = [path(poly_d(poly), shirt, 0)]
    bib = poly_d([(60, 108), (160, 108), (168, 200), (52, 200)])
    out.append(side_shade(poly))
    # straps run from the bib over the shoulders
    out.append(path("M60 112 L44 66 L64 60 L80 112 Z", denim))
    out.append(path("M160 112 L176 66 L156 60 L140 112 Z", denim))
    out.append(path(bib, denim))
    # trousers part fills the bottom sides
    sides = clip_polygon(poly, -20, 176, TORSO_W + 20, TORSO_H)
    out.append(el("path", d=poly_d(sides), fill=denim))
    out.append(stroke_line([(-4, 176), (224, 176)], OUTLINE, 4))
    out.append(path(rounded_rect_d(84, 122, 52, 34, 8), dark, 4))
    out.append(stroke_path("M90 130 H130", lighter(denim, 0.35), 3, stroke_dasharray="6 5"))
    out.append(circle(68, 118, 7, "#ffd25a", 3))
    out.append(circle(152, 118, 7, "#ffd25a", 3))
    out.append(path(poly_d(poly), "none"))
    # shirt collar points
    out.append(path("M86 56 L110 72 L96 84 Z", darker(shirt, 0.1), 4))
    out.append(path("M134 56 L110 72 L124 84 Z", darker(shirt, 0.1), 4))
    return out


TORSOS = {1: torso_tee, 2: torso_hoodie, 3: torso_dress, 4: torso_overalls}


# ------------------------------------------------------------------ arms

SLEEVES = {  # colour, stripe colour, sleeve end y, cuff colour
    1: ("#ff7b6b", "#fff1d6", 82, "#e86556"),
    2: ("#8e7cf0", None, 126, "#6f5fd0"),
    3: ("#3fb8a8", None, 80, "#ffffff"),
    4: ("#ffd25a", None, 92, "#f2b93b"),
}


def arm_skin():
    """Forearm and hand, white for tinting; identical for all four, so any sleeve fits."""
    fore = "M18 60 L52 60 L50 128 L20 128 Z"
    hand = smooth_d([(14, 136), (22, 122), (40, 120), (54, 128), (60, 140), (58, 156),
                     (46, 166), (28, 166), (15, 156)], tension=0.9)
    thumb = smooth_d([(50, 126), (62, 122), (66, 132), (58, 142)], tension=0.9)
    return [path(fore, TINT),
            el("rect", x=38.0, y=62.0, width=12.0, height=64.0, fill=TINT_SHADE),
            path(fore, "none"),
            path(thumb, TINT),
            path(hand, TINT),
            el("path", d=smooth_d([(44, 132), (54, 140), (54, 154), (44, 162), (40, 150)]),
               fill=TINT_SHADE),
            stroke_line([(28, 150), (30, 162)], OUTLINE, 4),
            stroke_line([(38, 150), (39, 163)], OUTLINE, 4)]


def arm_sleeve(k):
    colour, stripe, end, cuff = SLEEVES[k]
    top = PIVOT[1]
    w_top, w_end = 25, 21 + (end - 80) * 0.015
    d = (f"M{35 - w_top} {top} A{w_top} {w_top} 0 0 1 {35 + w_top} {top} "
         f"L{35 + w_end} {end} L{35 - w_end} {end} Z")
    out = [path(d, colour)]
    if stripe:
        for y in (40, 62):
            pts = clip_polygon([(35 - w_top, top), (35 + w_top, top), (35 + w_end, end),
                                (35 - w_end, end)], -5, y, 75, y + 10)
            out.append(el("path", d=poly_d(pts), fill=stripe))
    out.append(el("path", d=f"M{35 + w_top - 9} {top - 6} L{35 + w_top} {top} L{35 + w_end} {end} "
                  f"L{35 + w_end - 9} {end} Z", fill="#000000", fill_opacity=0.1))
    out.append(stroke_path(f"M{35 - w_top + 6} {top - 4} A{w_top - 6} {w_top - 6} 0 0 1 "
                           f"{35 - 4} {top - w_top + 7}", lighter(colour, 0.45), 6))
    out.append(path(d, "none"))
    if k == 3:
        # puffed sleeve gathered by a white band
        out.append(path(rounded_rect_d(35 - w_end - 3, end - 10, 2 * w_end + 6, 14, 7), cuff))
    elif k == 4:
        out.append(path(rounded_rect_d(35 - w_end - 4, end - 14, 2 * w_end + 8, 18, 8), cuff))
        out.append(stroke_line([(35 - w_end + 2, end - 5), (35 + w_end - 2, end - 5)],
                               darker(cuff, 0.12), 3))
    elif k == 2:
        out.append(path(rounded_rect_d(35 - w_end - 1, end - 16, 2 * w_end + 2, 18, 6), cuff))
        for x in (24, 32, 40, 48):
            out.append(stroke_line([(x, end - 12), (x, end - 2)], darker(cuff, 0.15), 3))
    else:
        out.append(path(rounded_rect_d(35 - w_end - 2, end - 10, 2 * w_end + 4, 12, 6), cuff))
    return out


# ------------------------------------------------------------------ output

@SCREEN_STYLE
def main():
    for k in (1, 2, 3, 4):
        save(f"cust{k}_head", HEAD_W, HEAD_H, head_svg(k))
        save(f"cust{k}_hair", HEAD_W, HEAD_H, HAIR[k]())
        save(f"cust{k}_face", HEAD_W, HEAD_H, face_svg(k, False))
        save(f"cust{k}_face_eat", HEAD_W, HEAD_H, face_svg(k, True))
        save(f"cust{k}_face_cross", HEAD_W, HEAD_H, cross_face_svg(k))
        poly = torso_outline(k)
        skin = neck(k)
        clothes = TORSOS[k](poly)
        save(f"cust{k}_torso_skin", TORSO_W, TORSO_H, skin)
        save(f"cust{k}_torso_clothes", TORSO_W, TORSO_H, clothes)
        save(f"cust{k}_torso", TORSO_W, TORSO_H, skin + clothes)
        save(f"cust{k}_arm_skin", ARM_W, ARM_H, arm_skin())
        save(f"cust{k}_arm_sleeve", ARM_W, ARM_H, arm_sleeve(k))
        save(f"cust{k}_arm", ARM_W, ARM_H, arm_skin() + arm_sleeve(k))
    save("cust_shadow", 240, 50, [
        el("ellipse", cx=120.0, cy=25.0, rx=118.0, ry=23.0, fill="#000000", fill_opacity=0.06),
        el("ellipse", cx=120.0, cy=25.0, rx=104.0, ry=19.0, fill="#000000", fill_opacity=0.07),
        el("ellipse", cx=120.0, cy=25.0, rx=88.0, ry=15.0, fill="#000000", fill_opacity=0.08)])


def tinted(parts, skin):
    """Multiplies white skin parts by a tone, as the game does, for composed pictures."""
    if skin is None:
        return parts
    shade = mix(skin, "#000000", 0.1)
    return [p.replace(f'fill="{TINT}"', f'fill="{skin}"').replace(f'fill="{TINT_SHADE}"',
                                                                  f'fill="{shade}"')
            for p in parts]


def composite(k, eating=False, arms=True, skin=None):
    """The whole customer as one group in torso coordinates (for previews and pop-ups)."""
    head_dx, head_dy = 110 - HEAD_W / 2, 100 - 140 - HEAD_H / 2
    arm_l = (40 - PIVOT[0], 92 - PIVOT[1])
    out = [group(tinted(neck(k), skin) + TORSOS[k](torso_outline(k))),
           group(tinted(head_svg(k), skin) + face_svg(k, eating) + HAIR[k](),
                 transform=f"translate({head_dx} {head_dy})"),
           group(tinted(arm_skin(), skin) + arm_sleeve(k),
                 transform=f"translate({arm_l[0]} {arm_l[1]})"),
           group(tinted(arm_skin(), skin) + arm_sleeve(k),
                 transform=f"translate({220 - arm_l[0]} {arm_l[1]}) scale(-1 1)")]
    return out if arms else out[:2]


if __name__ == "__main__":
    main()
