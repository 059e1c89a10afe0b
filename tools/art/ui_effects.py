"""Pointers, coin and effect particles. Particles are pure white without an
outline so the game can tint them any colour and they read as light, not objects."""

from palette import OUTLINE, STOP
from svg_kit import (SCREEN_STYLE, darker, el, lighter, path, radial_gradient, rounded_poly_d,
                     rounded_rect_d, save, stroke_path)
from ui_motifs import cloud, coin, glove_hand, sparkle_d, star

HAND_TIP = (16, 12)


def hand_pointer():
    # the fingertip sits at HAND_TIP so the game can aim the picture's top-left area at a target
    save("hand_pointer", 120, 140, [glove_hand(HAND_TIP[0], HAND_TIP[1], 1.08, -30)])


def arrow_pointer():
    pts = [(30, 6), (70, 6), (70, 52), (94, 52), (50, 112), (6, 52), (30, 52)]
    shade = [(50, 6), (70, 6), (70, 52), (94, 52), (50, 112)]
    out = [el("path", d=rounded_poly_d([(x, y + 5) for x, y in pts], 6), fill="#000000",
              fill_opacity=0.15),
           path(rounded_poly_d(pts, 6), STOP, 0),
           el("path", d=rounded_poly_d(shade, 6), fill=darker(STOP, 0.15)),
           stroke_path("M40 16 V56", lighter(STOP, 0.55), 7),
           path(rounded_poly_d(pts, 6), "none", 5)]
    save("arrow_pointer", 100, 120, out)


def particles():
    save("particle_dot", 32, 32, [el("circle", cx=16.0, cy=16.0, r=16.0, fill="url(#glow)")],
         [radial_gradient("glow", [(0, "#ffffff", 1), (45, "#ffffff", 0.85),
                                   (100, "#ffffff", 0)])])
    save("particle_star", 40, 40, [star(20, 21, 18, "#ffffff", 0, 0.48)])
    save("particle_confetti", 20, 12, [el("path", d=rounded_rect_d(1, 1, 18, 10, 3),
                                          fill="#ffffff")])
    save("sparkle", 48, 48, [el("path", d=sparkle_d(24, 24, 23, 0.2), fill="#ffffff"),
                             el("circle", cx=24.0, cy=24.0, r=4.0, fill="#ffffff")])


def coin_picture():
    save("coin", 96, 96, [coin(48, 45, 42)])


def angry_cloud():
    """A grey storm cloud with a frown and a little zigzag: a customer who left in a huff."""
    out = [cloud(110, 88, 1.5, "#b8b3bd")]
    out.append(el("ellipse", cx=86.0, cy=84.0, rx=6.0, ry=5.0, fill=OUTLINE))
    out.append(el("ellipse", cx=134.0, cy=84.0, rx=6.0, ry=5.0, fill=OUTLINE))
    out.append(stroke_path("M74 70 L96 78 M146 70 L124 78", OUTLINE, 5))
    out.append(stroke_path("M92 112 Q110 98 128 112", OUTLINE, 5))
    out.append(stroke_path("M170 26 L182 40 L170 46 L184 60", STOP, 6))
    save("angry_cloud", 220, 170, out)


@SCREEN_STYLE
def main():
    angry_cloud()
    hand_pointer()
    arrow_pointer()
    particles()
    coin_picture()


if __name__ == "__main__":
    main()
