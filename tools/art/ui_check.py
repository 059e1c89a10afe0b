"""Checks our SVGs the way the game will see them.

Loads every picture through SDL_image (its nanosvg rasteriser, the one the game
uses) and reports files that fail or come out empty; optionally writes BMPs of
what SDL_image drew and a labelled contact sheet rendered with rsvg-convert.

    python3 tools/art/ui_check.py [--bmp OUTDIR] [--sheet OUT.png] [names...]
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile

from svg_kit import ART_DIR

LOADER_C = r"""
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <string.h>
/* argv: bmp_dir_or_dash file... ; prints "ok|FAIL name w h coverage" */
int main(int argc, char **argv) {
    int bad = 0;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(0) != 0) return 2;
    for (int i = 2; i < argc; ++i) {
        SDL_Surface *s = IMG_Load(argv[i]);
        if (!s) { printf("FAIL %s load: %s\n", argv[i], IMG_GetError()); bad = 1; continue; }
        SDL_Surface *c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        long painted = 0, total = (long)c->w * c->h;
        for (int y = 0; y < c->h; ++y) {
            const unsigned char *row = (const unsigned char *)c->pixels + y * c->pitch;
            for (int x = 0; x < c->w; ++x) painted += row[x * 4 + 3] > 8;
        }
        int ok = c->w > 0 && c->h > 0 && painted > 0;
        printf("%s %s %d %d %.3f\n", ok ? "ok" : "FAIL", argv[i], c->w, c->h,
               total ? (double)painted / total : 0.0);
        bad |= !ok;
        if (strcmp(argv[1], "-") != 0) {
            char out[1024];
            const char *base = strrchr(argv[i], '/');
            base = base ? base + 1 : argv[i];
            snprintf(out, sizeof out, "%s/%.*s.bmp", argv[1], (int)(strlen(base) - 4), base);
            SDL_Surface *flat = SDL_CreateRGBSurfaceWithFormat(0, c->w, c->h, 32,
                                                               SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(flat, NULL, SDL_MapRGB(flat->format, 120, 200, 170));
            SDL_BlitSurface(c, NULL, flat, NULL);
            SDL_SaveBMP(flat, out);
            SDL_FreeSurface(flat);
        }
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
    }
    SDL_Quit();
    return bad;
}
"""


def build_loader(workdir):
    src = os.path.join(workdir, "svgload.c")
    exe = os.path.join(workdir, "svgload")
    with open(src, "w", encoding="utf-8") as f:
        f.write(LOADER_C)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "SDL2_image"],
                           capture_output=True, text=True, check=True).stdout.split()
    subprocess.run(["cc", "-O2", src, "-o", exe] + flags, check=True)
    return exe


def contact_sheet(files, out):
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for f in files:
            png = os.path.join(tmp, os.path.basename(f)[:-4] + ".png")
            subprocess.run(["rsvg-convert", "-w", "180", "-h", "180", "--keep-aspect-ratio",
                            "-o", png, f], check=True)
            pngs.append(png)
        subprocess.run(["montage", "-background", "#7cc7a9", "-label", "%t", "-pointsize", "12",
                        "-geometry", "180x180+6+6", "-tile", "8x"] + pngs + [out], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bmp", default="-")
    ap.add_argument("--sheet")
    ap.add_argument("names", nargs="*")
    args = ap.parse_args()
    files = ([os.path.join(ART_DIR, n if n.endswith(".svg") else n + ".svg") for n in args.names]
             or sorted(glob.glob(os.path.join(ART_DIR, "*.svg"))))
    with tempfile.TemporaryDirectory() as tmp:
        exe = build_loader(tmp)
        if args.bmp != "-":
            os.makedirs(args.bmp, exist_ok=True)
        res = subprocess.run([exe, args.bmp] + files, capture_output=True, text=True)
        sys.stdout.write(res.stdout)
        sys.stderr.write(res.stderr)
    if args.sheet:
        contact_sheet(files, args.sheet)
    return res.returncode


if __name__ == "__main__":
    sys.exit(main())
