"""Interface pieces: order bubble, bars, panels, buttons, icons, stars, level buttons.

Buttons share one construction: a darker bottom edge under a lighter face, so
every button looks pressable; labels and icons are drawn over them by the game.
"""

import math

from palette import DISABLED, GO, LINE_W, NEUTRAL, OUTLINE, PANEL, PANEL_BORDER, STOP
from svg_kit import (SCREEN_STYLE, capsule_d, circle, darker, el, group, linear_gradient,
                     outlined_line, path, rounded_poly_d, rounded_rect_d, save, star_points,
                     stroke_line, stroke_path)
from ui_motifs import star

ICON = 64


def bubble():
    # Wide enough for the ice cream, a column of topping over chunk and the countdown bar, each
    # picture big enough to tell apart on a small phone.
    w, h = 306, 270
    x0, y0, x1, y1, r = 8, 8, w - 8, 230, 40
    c = w / 2
    tail = (f"L{c + 26:g} {y1} Q{c + 16:g} {y1 + 16} {c + 6:g} {y1 + 28} Q{c:g} {y1 + 34} "
            f"{c - 6:g} {y1 + 28} Q{c - 16:g} {y1 + 16} {c - 26:g} {y1}")
    d = (f"M{x0 + r} {y0} H{x1 - r} A{r} {r} 0 0 1 {x1} {y0 + r} V{y1 - r} A{r} {r} 0 0 1 "
         f"{x1 - r} {y1} {tail} H{x0 + r} A{r} {r} 0 0 1 {x0} {y1 - r} V{y0 + r} A{r} {r} 0 0 1 "
         f"{x0 + r} {y0} Z")
    out = [el("path", d=d, fill="#000000", fill_opacity=0.12, transform="translate(0 5)"),
           path(d, PANEL, 5),
           stroke_path(f"M{x0 + 16} {y0 + 52} A{r - 14} {r - 14} 0 0 1 {x0 + 50} {y0 + 16}",
                       "#ffffff", 8)]
    save("bubble", w, h, out)


def bar(name, w, h, fill, back):
    r = h / 2
    if back:
        out = [el("path", d=rounded_rect_d(0, 0, w, h, r), fill=OUTLINE, fill_opacity=0.6),
               el("path", d=rounded_rect_d(3, 3, w - 6, h * 0.32, h * 0.16), fill="#000000",
                  fill_opacity=0.2)]
        return save(name, w, h, out)
    defs = []
    if isinstance(fill, tuple):
        defs.append(linear_gradient("fill", [(0, fill[0]), (100, fill[1])], x2=100, y2=0))
        colour, edge = "url(#fill)", darker(fill[1], 0.12)
    else:
        colour, edge = fill, darker(fill, 0.15)
    out = [el("path", d=rounded_rect_d(0, 0, w, h, r), fill=edge),
           el("path", d=rounded_rect_d(0, 0, w, h - max(3, h * 0.14), r), fill=colour),
           el("path", d=rounded_rect_d(r * 0.6, h * 0.16, w - r * 1.2, h * 0.24, h * 0.12),
              fill="#ffffff", fill_opacity=0.45)]
    save(name, w, h, out, defs)


def tall_bar(name, w, h, back):
    """The order bubble's countdown bar, standing up. The fill is white on a grey edge so the
    game's tint (green, amber, red as time runs out) colours it evenly."""
    if back:
        out = [el("path", d=capsule_d(0, 0, w, h), fill=OUTLINE, fill_opacity=0.6),
               el("path", d=capsule_d(4, 7, 8, h - 14, 6), fill="#000000", fill_opacity=0.2)]
    else:
        out = [el("path", d=capsule_d(0, 0, w, h), fill="#d9d9d9"),
               el("path", d=capsule_d(0, 0, w - 4, h), fill="#ffffff"),
               el("path", d=capsule_d(5, 8.6, 6.4, h - 17.2, 3.4), fill="#ffffff",
                  fill_opacity=0.5)]
    save(name, w, h, out)


def panel(name, w, h):
    """Cream card in a honey border; flat enough to stretch to any size."""
    r = 24
    out = [el("path", d=rounded_rect_d(6, 12, w - 12, h - 14, r), fill="#000000",
              fill_opacity=0.14),
           el("path", d=rounded_rect_d(3, 3, w - 6, h - 12, r), fill=PANEL_BORDER,
              stroke=darker(PANEL_BORDER, 0.2), stroke_width=3),
           el("path", d=rounded_rect_d(14, 14, w - 28, h - 34, r - 10), fill=PANEL),
           el("path", d=rounded_rect_d(22, 22, w - 44, 14, 7), fill="#ffffff", fill_opacity=0.7)]
    save(name, w, h, out)


def push_button(w, h, colour, r, edge=10):
    """Face, darker bottom edge, shine; the outline goes round the whole button."""
    return [el("path", d=rounded_rect_d(4, 8, w - 8, h - 8, r), fill="#000000", fill_opacity=0.15),
            path(rounded_rect_d(4, 3, w - 8, h - 9, r), darker(colour, 0.22)),
            el("path", d=rounded_rect_d(6, 5, w - 12, h - 13 - edge, r - 2), fill=colour),
            el("path", d=rounded_rect_d(r * 0.7, 11, w - r * 1.4, (h - edge) * 0.2,
                                        (h - edge) * 0.1), fill="#ffffff", fill_opacity=0.45)]


def round_button(d, colour, edge=9):
    c = d / 2
    return [el("circle", cx=c, cy=c + 3, r=c - 4, fill="#000000", fill_opacity=0.15),
            circle(c, c - 1, c - 6, darker(colour, 0.22)),
            circle(c, c - 1 - edge / 2, c - 8 - edge / 2, colour, 0),
            stroke_path(f"M{c * 0.45} {c * 0.7} A{c * 0.62} {c * 0.62} 0 0 1 {c * 0.85} "
                        f"{c * 0.3}", "#ffffff", c * 0.14, stroke_opacity=0.6)]


def buttons():
    for name, colour in (("go", GO), ("stop", STOP), ("neutral", NEUTRAL),
                         ("disabled", DISABLED)):
        save(f"button_{name}", 260, 100, push_button(260, 100, colour, 34))
    for name, colour in (("go", GO), ("neutral", NEUTRAL), ("stop", STOP)):
        save(f"button_round_{name}", 110, 110, round_button(110, colour))
    save("level_button", 120, 120, push_button(120, 120, NEUTRAL, 26))
    save("level_button_locked", 120, 120,
         push_button(120, 120, DISABLED, 26) + [group(lock_shapes(), transform="translate(28 20)")])


# ------------------------------------------------------------------ icons

def lock_shapes():
    return [outlined_line("M20 30 V22 A12 12 0 0 1 44 22 V30", "#ffffff", 8),
            path(rounded_rect_d(12, 28, 40, 30, 8), "#ffffff"),
            circle(32, 40, 5, OUTLINE, 0),
            path("M30 42 H34 L35 50 H29 Z", OUTLINE, 0)]


def gear_d(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4))
        r = r_out if (i % 4) in (0, 1) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return rounded_poly_d(pts, 2)


def speaker():
    return [path(rounded_poly_d([(8, 24), (20, 24), (34, 12), (34, 52), (20, 40), (8, 40)], 4),
                 "#ffffff")]


def icons():
    W = "#ffffff"
    icons_ = {
        "play": [path(rounded_poly_d([(18, 10), (54, 32), (18, 54)], 8), W)],
        "pause": [path(rounded_rect_d(14, 10, 14, 44, 6), W), path(rounded_rect_d(36, 10, 14, 44, 6), W)],
        "home": [path(rounded_rect_d(40, 10, 9, 18, 3), W),
                 path(rounded_poly_d([(32, 6), (60, 30), (52, 30), (52, 56), (12, 56), (12, 30),
                                      (4, 30)], 4), W),
                 path(rounded_rect_d(26, 36, 12, 20, 4), OUTLINE, 0)],
        "replay": [outlined_line("M50 36 A18 18 0 1 1 30 18", W, 8),
                   path(rounded_poly_d([(28, 5), (46, 18), (28, 31)], 3), W)],
        "next": [path(rounded_poly_d([(6, 24), (30, 24), (30, 10), (58, 32), (30, 54), (30, 40),
                                      (6, 40)], 4), W)],
        "close": [outlined_line("M16 16 L48 48 M48 16 L16 48", W, 11)],
        "star_rate": [star(32, 34, 28, W, LINE_W, 0.48)],
        "privacy": [path("M32 6 L54 14 V30 Q54 48 32 58 Q10 48 10 30 V14 Z", W),
                    circle(32, 27, 6, OUTLINE, 0), path("M29 29 H35 L37 42 H27 Z", OUTLINE, 0)],
        "speaker_on": speaker() + [outlined_line("M42 24 Q47 32 42 40", W, 5),
                                   outlined_line("M49 16 Q60 32 49 48", W, 5)],
        "speaker_off": speaker() + [outlined_line("M42 24 L56 40 M56 24 L42 40", W, 6)],
        "lock": lock_shapes(),
        "check": [outlined_line("M12 34 L26 48 L52 16", W, 11)],
        "upgrade": [path(gear_d(40, 40, 20, 14, 8), W), circle(40, 40, 6, OUTLINE, 0),
                    path(rounded_poly_d([(21, 3), (39, 24), (28, 24), (28, 58), (14, 58), (14, 24),
                                         (3, 24)], 3), W)],
        # The settings panel: a gear, and the steps of its volumes and language choice.
        "settings": [path(gear_d(32, 32, 27, 20, 8), W), circle(32, 32, 9, OUTLINE, 0)],
        "minus": [path(rounded_rect_d(10, 25, 44, 14, 6), W)],
        "plus": [path(rounded_rect_d(10, 25, 44, 14, 6), W), path(rounded_rect_d(25, 10, 14, 44, 6), W)],
        "previous": [path(rounded_poly_d([(58, 24), (34, 24), (34, 10), (6, 32), (34, 54), (34, 40),
                                          (58, 40)], 4), W)],
        "clock": [path(rounded_rect_d(27, 4, 10, 9, 3), W),
                  circle(32, 36, 24, W), circle(32, 36, 3, OUTLINE, 0),
                  stroke_line([(32, 36), (32, 22)], OUTLINE, 4),
                  stroke_line([(32, 36), (42, 40)], OUTLINE, 4),
                  circle(32, 16, 2.2, OUTLINE, 0), circle(32, 56, 2.2, OUTLINE, 0),
                  circle(12, 36, 2.2, OUTLINE, 0), circle(52, 36, 2.2, OUTLINE, 0)],
    }
    for name, body in icons_.items():
        save(f"icon_{name}", ICON, ICON, body)


# ------------------------------------------------------------------ rating stars, loading bar

def stars():
    def rated(fill, shade, shine, line):
        pts = star_points(60, 64, 56, 27)
        inner = star_points(56, 59, 44, 21)
        return [el("path", d=rounded_poly_d(star_points(60, 68, 56, 27), 7), fill="#000000",
                   fill_opacity=0.15),
                path(rounded_poly_d(pts, 7), shade, 0),
                el("path", d=rounded_poly_d(inner, 6), fill=fill),
                stroke_path("M30 48 L44 46 L52 30", shine, 6, stroke_opacity=0.8),
                el("path", d=rounded_poly_d(pts, 7), fill="none", stroke=line, stroke_width=5,
                   stroke_linejoin="round")]
    save("star_full", 120, 120, rated(NEUTRAL, "#f2a93b", "#fff6c9", OUTLINE))
    save("star_empty", 120, 120, rated("#ddd7cf", "#c2bab0", "#f3efe9", "#9a8f85"))


def loading_bars():
    bar("loading_bar_back", 960, 60, None, True)
    bar("loading_bar_fill", 960, 60, ("#ff9fb7", "#ffd25a"), False)
    bar("bar_back", 200, 28, None, True)
    bar("bar_fill", 200, 28, GO, False)
    tall_bar("bar_back_tall", 28, 200, True)
    tall_bar("bar_fill_tall", 28, 200, False)


@SCREEN_STYLE
def main():
    bubble()
    panel("panel", 600, 440)
    panel("panel_small", 420, 260)
    buttons()
    icons()
    stars()
    loading_bars()


if __name__ == "__main__":
    main()
