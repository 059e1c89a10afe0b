"""Station controls: round buttons, plates for icons, the stopwatch and the order card."""

import math

from palette import GO, METAL_DARK, NEUTRAL, OUTLINE, PANEL, PANEL_BORDER, STOP, WHITE, WOOD_LIGHT
from svg_kit import (ITEM_STYLE, P, Doc, arc_d, circle, gloss, gloss_arc, mix, outlined_line, path,
                     place, rect, rounded_rect_d, shade, stroke_path)


def round_button(doc, cx, cy, r, colour, depth=7):
    """A fat round push button: a darker base peeking out below the face."""
    doc.add(circle(cx, cy + depth, r, shade(colour, 0.3), 4))
    doc.add(circle(cx, cy, r, colour, 4))
    doc.add(circle(cx + r * 0.06, cy + r * 0.08, r * 0.86, shade(colour, 0.08), 0))
    doc.add(circle(cx - r * 0.02, cy - r * 0.02, r * 0.84, colour, 0))
    doc.add(gloss_arc(cx, cy, r * 0.74, 195, 255, r * 0.13, 0.7))


def white_symbol(d, width):
    """White strokes with our outline: readable on any button colour."""
    return outlined_line(d, WHITE, width, 3.5)


def button_on():
    doc = Doc("button_on", 120, 120)
    round_button(doc, 60, 55, 52, GO)
    doc.add(white_symbol(arc_d(60, 58, 24, 24, -55, 235), 10))
    doc.add(white_symbol(P("M", 60, 26, "V", 56), 10))
    return doc.save()


def button_off():
    doc = Doc("button_off", 120, 120)
    round_button(doc, 60, 55, 52, STOP)
    doc.add(rect(38, 33, 44, 44, OUTLINE, 0, rx=10))
    doc.add(rect(41.5, 36.5, 37, 37, WHITE, 0, rx=7))
    return doc.save()


def fill_button():
    doc = Doc("fill_button", 120, 120)
    round_button(doc, 60, 55, 52, NEUTRAL)
    drop = P("M", 60, 22, "C", 68, 36, 82, 48, 82, 62, "A", 22, 22, 0, 0, 1, 38, 62, "C", 38, 48,
             52, 36, 60, 22, "Z")
    doc.add(path(drop, WHITE, 4.5))
    doc.add(path(P("M", 60, 30, "C", 66, 40, 76, 50, 76, 62, "A", 16, 16, 0, 0, 1, 60, 78, "Z"),
                 "#e6e6e6", 0))
    doc.add(gloss(P("M", 48, 64, "Q", 47, 55, 53, 48), 4.5, 0.9))
    doc.add(path(drop, "none", 4.5))
    return doc.save()


def next_button():
    doc = Doc("next_button", 220, 100)
    doc.add(path(rounded_rect_d(6, 14, 208, 80, 40), shade(GO, 0.3), 4))
    doc.add(path(rounded_rect_d(6, 6, 208, 80, 40), GO, 4))
    doc.add(gloss(P("M", 40, 24, "H", 120), 8, 0.6))
    arrow = P("M", 62, 46, "H", 146, "M", 120, 24, "L", 148, 46, "L", 120, 68)
    doc.add(outlined_line(arrow, WHITE, 14, 4))
    return doc.save()


def plate(name, size, well):
    """A round plate the game puts an icon on; tap targets stay well over 80 px."""
    doc = Doc(name, size, size)
    c = size / 2
    r = c - 6
    doc.add(circle(c, c + 4, r, PANEL_BORDER, 4))
    doc.add(circle(c, c, r, PANEL, 4))
    doc.add(circle(c, c + 1, r * 0.8, well, 0))
    doc.add(circle(c, c, r * 0.8, "none", 3.5, stroke=PANEL_BORDER))
    # a ring of dots on the rim makes it a plate rather than a blank disc
    for i in range(16):
        a = math.radians(i * 360 / 16 + 11.25)
        doc.add(circle(c + r * 0.9 * math.cos(a), c + r * 0.9 * math.sin(a), 2.6, PANEL_BORDER, 0))
    doc.add(gloss_arc(c, c, r * 0.68, 200, 250, 5, 0.9))
    return doc.save()


def completion_button():
    doc = Doc("completion_button", 190, 190)
    round_button(doc, 92, 96, 80, GO, depth=9)
    doc.add(outlined_line(P("M", 54, 96, "L", 82, 124, "L", 132, 70), WHITE, 18, 4.5))
    bell(doc, 150, 40)
    return doc.save()


def bell(doc, cx, cy):
    """The little service bell: rung when an order is done."""
    body = P("M", cx - 26, cy + 16, "C", cx - 26, cy - 14, cx - 14, cy - 22, cx, cy - 22, "C",
             cx + 14, cy - 22, cx + 26, cy - 14, cx + 26, cy + 16, "Z")
    doc.add(circle(cx, cy - 26, 6, NEUTRAL, 3.5))
    doc.add(path(body, NEUTRAL, 4))
    doc.add(path(P("M", cx + 8, cy - 18, "C", cx + 20, cy - 12, cx + 24, cy - 2, cx + 24, cy + 14,
                   "H", cx + 10, "Z"), shade(NEUTRAL, 0.2), 0))
    doc.add(gloss(P("M", cx - 16, cy + 6, "Q", cx - 16, cy - 8, cx - 6, cy - 14), 4.5, 0.8))
    doc.add(path(body, "none", 4))
    doc.add(rect(cx - 34, cy + 14, 68, 12, shade(NEUTRAL, 0.15), 4, rx=6))


def clock_face():
    """A friendly stopwatch; its dial centre is the picture centre, so the hand pivots there."""
    doc = Doc("clock_face", 170, 170)
    c = 85
    ring = "#ff8a7a"
    doc.add(rect(72, 4, 26, 14, NEUTRAL, 4, rx=5), rect(79, 14, 12, 10, shade(NEUTRAL, 0.2), 3.5))
    doc.add(place([rect(-8, -12, 16, 20, NEUTRAL, 4, rx=5)], 136, 36, 1.0, 45))
    doc.add(circle(c, c + 3, 68, shade(ring, 0.25), 4))
    doc.add(circle(c, c, 68, ring, 4))
    doc.add(gloss_arc(c, c, 62, 200, 250, 6, 0.6))
    doc.add(circle(c, c, 54, "#fffaf0", 4))
    doc.add(path(P("M", c + 50, c - 20, "A", 54, 54, 0, 0, 1, c - 20, c + 50, "A", 60, 60, 0, 0, 0,
                   c + 50, c - 20, "Z"), "#000000", 0, fill_opacity=0.06))
    ticks = []
    for i in range(12):
        a = math.radians(i * 30)
        big = i % 3 == 0
        r0, r1 = (38, 48) if big else (42, 48)
        x0, y0 = c + r0 * math.sin(a), c - r0 * math.cos(a)
        x1, y1 = c + r1 * math.sin(a), c - r1 * math.cos(a)
        ticks.append((P("M", x0, y0, "L", x1, y1), 6 if big else 4))
    for d, wdt in ticks:
        doc.add(stroke_path(d, OUTLINE, wdt))
    return doc.save()


def clock_hand():
    """A thick pointer drawn in the upper half only: the picture centre is the pivot. Wide enough
    to read on a phone at a glance."""
    doc = Doc("clock_hand", 48, 150)
    hand = P("M", 13, 80, "L", 18, 22, "Q", 24, 8, 30, 22, "L", 35, 80, "Z")
    doc.add(path(hand, STOP, 4))
    doc.add(gloss(P("M", 20, 68, "L", 22, 30), 4, 0.6))
    doc.add(circle(24, 75, 14, OUTLINE, 0), circle(24, 75, 6, NEUTRAL, 0))
    return doc.save()


SLOT = 94


def order_card():
    """A clipboard with a ticket: a 2 x 2 grid of slots for the four order icons."""
    doc = Doc("order_card", 260, 330)
    doc.add(path(rounded_rect_d(8, 18, 244, 306, 24), shade(WOOD_LIGHT, 0.2), 4))
    doc.add(path(rounded_rect_d(8, 14, 244, 304, 24), WOOD_LIGHT, 4))
    doc.add(gloss(P("M", 24, 60, "V", 290), 6, 0.35))
    doc.add(path(rounded_rect_d(24, 44, 212, 262, 14), "#000000", 0, fill_opacity=0.15))
    doc.add(path(rounded_rect_d(22, 40, 216, 262, 14), PANEL, 3.5))
    for x, y in slot_corners():
        doc.add(path(rounded_rect_d(x, y, SLOT, SLOT, 18), mix(PANEL, PANEL_BORDER, 0.22), 3,
                     stroke=PANEL_BORDER))
    clip = doc.linear([(0, "#f7fbff"), (100, METAL_DARK)])
    doc.add(path(rounded_rect_d(86, 4, 88, 44, 14), clip, 4))
    doc.add(rect(110, 14, 40, 12, "#5b6b7c", 3.5, rx=6))
    doc.add(path(rounded_rect_d(74, 36, 112, 16, 8), clip, 4))
    return doc.save()


def slot_corners():
    xs = (130 - 6 - SLOT, 130 + 6)
    ys = (70, 70 + SLOT + 12)
    return [(x, y) for y in ys for x in xs]


def slot_centres():
    return [(x + SLOT / 2, y + SLOT / 2) for x, y in slot_corners()]


@ITEM_STYLE
def main():
    return [button_on(), button_off(), fill_button(), next_button(),
            plate("cone_button_bg", 130, "#fbefd9"), plate("topping_button_bg", 120, "#fff3d6"),
            completion_button(), clock_face(), clock_hand(), order_card()]


if __name__ == "__main__":
    print("\n".join(main()))
    print("order card slot centres:", slot_centres())
