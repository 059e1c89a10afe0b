"""The colour-blind aid's marks: one symbol per cream, so that creams told apart by colour are
told apart by shape too. A white badge with the dark outline and a bold dark symbol, drawn in
a corner of every cream picture while the aid is on.

    vanilla: a flower (the vanilla blossom)   strawberry: a heart   chocolate: a bar of four pieces
    mint: a leaf   blueberry: three berries   mango: a triangle
"""

import math

from palette import OUTLINE
from svg_kit import SCREEN_STYLE, circle, el, path, rounded_poly_d, rounded_rect_d, save, smooth_d

SIZE = 64
INK = OUTLINE


def flower():
    petals = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        petals.append(circle(32 + 10 * math.cos(a), 32 + 10 * math.sin(a), 7.5, INK, 0))
    return petals + [circle(32, 32, 5, "#ffffff", 0)]


def heart():
    d = ("M32 50 C20 42 13 35 13 26 C13 19 18 15 23.5 15 C27.5 15 30.5 17.5 32 21 "
         "C33.5 17.5 36.5 15 40.5 15 C46 15 51 19 51 26 C51 35 44 42 32 50 Z")
    return [path(d, INK, 0)]


def square():
    # A chocolate bar broken into four: the white cross between the pieces sets it apart from
    # the solid heart.
    return [path(rounded_rect_d(x, y, 14, 14, 3), INK, 0) for x in (16, 34) for y in (16, 34)]


def leaf():
    d = smooth_d([(14, 50), (18, 26), (34, 15), (51, 13), (48, 32), (36, 46)])
    return [path(d, INK, 0),
            el("path", fill="none", d="M19 46 L42 21", stroke="#ffffff", stroke_width=3.5,
               stroke_linecap="round")]


def berries():
    return [circle(23, 38, 9.5, INK, 0), circle(41, 38, 9.5, INK, 0), circle(32, 22, 9.5, INK, 0)]


def triangle():
    return [path(rounded_poly_d([(32, 13), (52, 49), (12, 49)], 5), INK, 0)]


MARKS = {
    "vanilla": flower,
    "strawberry": heart,
    "chocolate": square,
    "mint": leaf,
    "blueberry": berries,
    "mango": triangle,
}


@SCREEN_STYLE
def main():
    for cream, symbol in MARKS.items():
        badge = [circle(32, 32, 28, "#ffffff", 4)]
        save(f"aid_mark_{cream}", SIZE, SIZE, badge + symbol())


if __name__ == "__main__":
    main()
