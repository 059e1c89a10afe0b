"""Kitchen backdrops for the cream and the filling station.

Both share one layout: tiled wall, a worktop across the lower third, cupboards
under it. Decoration stays at the sides and is drawn with a faded outline, so
the machines, the bowl and the buttons in the middle column stay the loudest
things on screen.
"""

from palette import CREAMS, METAL, OUTLINE, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT
from svg_kit import (ITEM_STYLE, P, Doc, circle, gloss, mix, path, place, rect, shade, shadow,
                     stroke_path)

W, H = 1200, 800
# Drawn this much wider at each side, so a screen up to 12:5 (1920 x 800) sees kitchen, not void.
SIDE = 360
X0, X1 = -SIDE, W + SIDE
TOP = 540  # worktop surface
FADED = dict(stroke_opacity=0.55)


def faded_path(d, fill, sw=3.0):
    return path(d, fill, sw, **FADED)


def faded_rect(x, y, w, h, fill, rx=0, sw=3.0):
    return rect(x, y, w, h, fill, sw, rx=rx, **FADED)


def faded_circle(cx, cy, r, fill, sw=3.0):
    return circle(cx, cy, r, fill, sw, **FADED)


def tiles(doc, wall, grout, accent):
    top = doc.linear([(0, mix(wall, WHITE, 0.35)), (100, wall)])
    doc.add(rect(X0, 0, X1 - X0, TOP, top, 0))
    size = 75
    out = []
    for row in range(TOP // size + 1):
        for col in range(X0 // size - 1, X1 // size + 1):
            if (row + col) % 2 == 0:
                out.append(rect(col * size, row * size, size, size, accent, 0, fill_opacity=0.35))
    doc.add(out)
    lines = [P("M", x, 0, "V", TOP) for x in range(X0 // size * size, X1, size) if x > X0]
    lines += [P("M", X0, y, "H", X1) for y in range(size, TOP, size)]
    doc.add(stroke_path(" ".join(lines), grout, 3))
    # a soft band of colour along the back of the worktop keeps the wall from feeling empty
    doc.add(rect(X0, TOP - 40, X1 - X0, 40, shade(wall, 0.05), 0, fill_opacity=0.7))


def worktop(doc, top_colour, edge_colour, cupboard, doors=True):
    surface = doc.linear([(0, mix(top_colour, WHITE, 0.2)), (100, top_colour)])
    doc.add(rect(X0, TOP, X1 - X0, 52, surface, 0))
    doc.add(stroke_path(P("M", X0, TOP, "H", X1), OUTLINE, 4))
    doc.add(rect(X0, TOP + 52, X1 - X0, 26, edge_colour, 0))
    doc.add(stroke_path(P("M", X0, TOP + 52, "H", X1, "M", X0, TOP + 78, "H", X1), OUTLINE, 4))
    doc.add(gloss(P("M", X0 + 30, TOP + 12, "H", 360, "M", 840, TOP + 12, "H", X1 - 30), 5, 0.35))
    doc.add(rect(X0, TOP + 78, X1 - X0, H - TOP - 78, cupboard, 0))
    doc.add(rect(X0, TOP + 78, X1 - X0, 18, "#000000", 0, fill_opacity=0.12))
    # Cupboards beyond the composition always; under it unless something else fills the front.
    spots = [(-330, 150), (-160, 160), (1200, 160), (1380, 150)]
    if doors:
        spots += [(30, 160), (220, 150), (830, 150), (1010, 160)]
    for x, w in spots:
        doc.add(faded_rect(x, TOP + 112, w, 150, mix(cupboard, WHITE, 0.12), rx=14))
        knob_x = x + w - 22 if x < 600 else x + 22
        doc.add(faded_circle(knob_x, TOP + 186, 7, mix(cupboard, WHITE, 0.5)))
    # the middle cupboard front is one plain panel: the bowl stands right above it
    doc.add(faded_rect(400, TOP + 112, 400, 150, mix(cupboard, WHITE, 0.08), rx=14))


# ------------------------------------------------------------------ side decoration

def freezer_front(doc, frame):
    """The counter's glass-fronted freezer: a tub of every cream behind the glass and cone stacks
    between them, so the lower third of the filling station shows what the stall sells."""
    top, bottom = TOP + 104, H - 26
    doc.add(rect(24, top - 10, W - 48, bottom - top + 20, shade(frame, 0.15), 4, rx=22))
    glass = doc.linear([(0, "#eefaff"), (100, "#bfe6f7")])
    doc.add(rect(40, top + 4, W - 80, bottom - top - 8, glass, 3.5, rx=16))
    shelf_y = bottom - 34
    doc.add(rect(52, shelf_y, W - 104, 12, METAL, 3, rx=5))
    step = (W - 160) / 6
    for i, (name, colour) in enumerate(CREAMS.items()):
        cx = 80 + step * (i + 0.5)
        # the tub: a short tapered pot with a mound of cream
        doc.add(path(P("M", cx - 56, shelf_y - 56, "H", cx + 56, "L", cx + 46, shelf_y, "H", cx - 46, "Z"),
                     "#ffffff", 3.5))
        doc.add(stroke_path(P("M", cx - 52, shelf_y - 38, "H", cx + 52), mix(colour, OUTLINE, 0.25),
                            5))
        doc.add(path(P("M", cx - 58, shelf_y - 54, "C", cx - 56, shelf_y - 96, cx - 20, shelf_y - 104, cx,
                       shelf_y - 100, "C", cx + 24, shelf_y - 106, cx + 58, shelf_y - 92, cx + 58, shelf_y - 54,
                       "Z"), colour, 3.5))
        doc.add(gloss(P("M", cx - 38, shelf_y - 70, "Q", cx - 30, shelf_y - 88, cx - 10, shelf_y - 92), 5, 0.7))
    # the glass's shine, and a chrome handle along the top
    doc.add(stroke_path(P("M", 90, top + 22, "L", 150, bottom - 30, "M", 130, top + 22, "L", 170,
                          top + 82), WHITE, 8, stroke_opacity=0.6))
    doc.add(rect(W / 2 - 160, top - 4, 320, 12, METAL, 3, rx=6))


def shelf(x, y, w):
    return [faded_rect(x, y, w, 16, WOOD_LIGHT, rx=4), faded_rect(x, y + 16, w, 8, WOOD, rx=3),
            faded_path(P("M", x + 24, y + 24, "l", 14, 22, "h", 6, "l", -6, -22, "Z"), WOOD_DARK),
            faded_path(P("M", x + w - 24, y + 24, "l", -14, 22, "h", -6, "l", 6, -22, "Z"),
                       WOOD_DARK)]


def jar_deco(x, y, colour, lid):
    return [faded_rect(x - 26, y - 58, 52, 58, mix(colour, WHITE, 0.45), rx=12),
            rect(x - 18, y - 38, 36, 30, colour, 0, fill_opacity=0.8),
            faded_rect(x - 22, y - 70, 44, 14, lid, rx=5),
            gloss(P("M", x - 16, y - 50, "V", y - 14), 5, 0.5)]


def stack_of_bowls(x, y):
    out = [shadow(x, y, 70, 8)]
    for i, colour in enumerate(("#b9e3f5", "#ffd0dc", "#fff3d6")):
        top = y - 22 - i * 16
        out.append(faded_path(P("M", x - 60 + i * 6, top, "Q", x - 54 + i * 6, top + 24, x,
                                top + 24,
                                "Q", x + 54 - i * 6, top + 24, x + 60 - i * 6, top, "Z"), colour))
    return out


def cup_stack(x, y):
    """Spare paper cups stacked upside down, the way stalls keep them."""
    out = [shadow(x, y, 50, 7)]
    out.append(faded_path(P("M", x - 38, y - 4, "L", x - 26, y - 110, "H", x + 26, "L", x + 38,
                            y - 4, "Z"), "#ffffff"))
    for i in range(6):
        yy = y - 12 - i * 17
        half = 38 - i * 2.1
        out.append(faded_path(P("M", x - half, yy + 8, "H", x + half, "L", x + half - 1, yy, "H",
                                x - half + 1, "Z"), "#6fb8ff" if i % 2 else "#ff8fab"))
    out.append(faded_rect(x - 30, y - 118, 60, 10, "#fffaf0", rx=5))
    return out


def plant(x, y):
    leaves = []
    for dx, dy, rot in ((-22, -46, -40), (0, -60, 0), (22, -46, 40), (-10, -34, -70),
                        (12, -34, 70)):
        d = P("M", 0, 0, "C", 12, -10, 12, -34, 0, -44, "C", -12, -34, -12, -10, 0, 0, "Z")
        leaves.append(place([faded_path(d, "#7fd08a")], x + dx * 0.3, y - 26, 1.0, rot))
    return leaves + [faded_path(P("M", x - 30, y - 30, "H", x + 30, "L", x + 22, y, "H", x - 22,
                                  "Z"), "#ff9f7a"),
                     faded_rect(x - 34, y - 38, 68, 12, "#ffb594", rx=5)]


def utensils(x0, y):
    out = [faded_rect(x0, y, 300, 12, "#c9c3bb", rx=6)]
    # a whisk, a ladle, a spatula and a scoop hanging from the rail
    out += [faded_rect(x0 + 40, y + 10, 10, 60, WOOD_LIGHT, rx=5),
            faded_path(P("M", x0 + 45, y + 66, "C", x0 + 20, y + 96, x0 + 28, y + 140, x0 + 45,
                         y + 140, "C", x0 + 62, y + 140, x0 + 70, y + 96, x0 + 45, y + 66, "Z"),
                       "none"),
            faded_path(P("M", x0 + 45, y + 66, "C", x0 + 36, y + 100, x0 + 40, y + 134, x0 + 45,
                         y + 140, "C", x0 + 50, y + 134, x0 + 54, y + 100, x0 + 45, y + 66),
                       "none")]
    out += [faded_rect(x0 + 116, y + 10, 9, 92, METAL, rx=4),
            faded_path(P("M", x0 + 120, y + 96, "a", 24, 20, 0, 1, 0, 0.1, 0, "Z"), METAL)]
    out += [faded_rect(x0 + 186, y + 10, 10, 56, WOOD_LIGHT, rx=5),
            faded_rect(x0 + 172, y + 62, 38, 52, "#ff9fb7", rx=10)]
    out += [faded_rect(x0 + 252, y + 10, 10, 70, "#ffd25a", rx=5),
            faded_circle(x0 + 257, y + 96, 20, METAL)]
    return out


def window(x, y, w, h):
    sky = "#bfe9ff"
    return [faded_rect(x - 10, y - 10, w + 20, h + 20, "#fffaf0", rx=18),
            rect(x, y, w, h, sky, 0, rx=10),
            path(P("M", x + 40, y + h - 30, "c", 0, -24, 40, -24, 44, -8, "c", 18, -8, 34, 4, 30, 8,
                   "Z"), WHITE, 0, fill_opacity=0.9),
            path(P("M", x + w - 110, y + 50, "c", 0, -20, 34, -20, 38, -6, "c", 14, -6, 28, 4, 24,
                   6, "Z"), WHITE, 0, fill_opacity=0.9),
            stroke_path(P("M", x + w / 2, y, "V", y + h, "M", x, y + h / 2, "H", x + w), "#fffaf0",
                        10),
            faded_rect(x, y, w, h, "none", rx=10),
            faded_rect(x - 20, y + h + 6, w + 40, 14, WOOD_LIGHT, rx=6)]


def menu_board(x, y):
    """A little chalkboard with a cone drawn on it (pictures only, no words)."""
    board = [faded_rect(x, y, 180, 130, WOOD, rx=14), rect(x + 12, y + 12, 156, 106, "#3f5a4a", 0,
                                                           rx=8)]
    chalk = dict(stroke_opacity=0.85)
    board += [stroke_path(P("M", x + 52, y + 60, "L", x + 66, y + 100, "L", x + 80, y + 60), WHITE,
                          4, **chalk),
              stroke_path(P("M", x + 50, y + 60, "C", x + 46, y + 36, x + 86, y + 36, x + 82,
                            y + 60), "#ff9fb7", 5, **chalk),
              circle(x + 66, y + 32, 5, "#ff6b6b", 0)]
    for i in range(3):
        board.append(stroke_path(P("M", x + 104, y + 42 + i * 24, "H", x + 150), WHITE, 4,
                                 stroke_opacity=0.55))
    return board


# ------------------------------------------------------------------ pictures

def cream_station():
    doc = Doc("station_cream_bg", W, H, side=SIDE)
    tiles(doc, "#fff3d6", "#f1dcb2", "#ffe9c2")
    doc.add(shelf(40, 330, 300), jar_deco(100, 330, "#ff9fb7", "#ff6b6b"),
            jar_deco(180, 330, "#a8ecc8", "#5ccf6e"), jar_deco(260, 330, "#ffc75a", "#c98a55"))
    doc.add(utensils(860, 300))
    worktop(doc, WOOD_LIGHT, WOOD, "#ffd0bf")
    doc.add(shadow(110, TOP + 30, 46, 7), place([plant(0, 0)], 110, TOP + 30, 1.4))
    doc.add(stack_of_bowls(1100, TOP + 34))
    # beyond the composition, seen on wide screens: more of the same kitchen
    doc.add(window(-300, 250, 220, 170), shelf(1270, 330, 240),
            jar_deco(1330, 330, "#9db7ff", "#6f8fe0"), jar_deco(1410, 330, "#fff1c1", "#ffc75a"))
    doc.add(shadow(-200, TOP + 34, 50, 7), cup_stack(-200, TOP + 34))
    doc.add(shadow(1440, TOP + 30, 46, 7), place([plant(0, 0)], 1440, TOP + 30, 1.2))
    return doc.save()


def filling_station():
    doc = Doc("station_filling_bg", W, H, side=SIDE)
    tiles(doc, "#e4f6ee", "#c6e8d6", "#d4f0e2")
    doc.add(window(60, 300, 250, 170))
    doc.add(menu_board(930, 330))
    worktop(doc, "#d8b48a", "#b78a5c", "#b9e3f5", doors=False)
    freezer_front(doc, "#8fd0f5")
    doc.add(shadow(1100, TOP + 30, 46, 7), place([plant(0, 0)], 1100, TOP + 30, 1.4))
    doc.add(cup_stack(110, TOP + 34))
    # beyond the composition, seen on wide screens: more of the same kitchen
    doc.add(utensils(-330, 300), window(1290, 300, 220, 170))
    doc.add(shadow(-180, TOP + 34, 70, 8), stack_of_bowls(-180, TOP + 34))
    doc.add(shadow(1420, TOP + 30, 46, 7), place([plant(0, 0)], 1420, TOP + 30, 1.2))
    return doc.save()


@ITEM_STYLE
def main():
    return [cream_station(), filling_station()]


if __name__ == "__main__":
    print("\n".join(main()))
