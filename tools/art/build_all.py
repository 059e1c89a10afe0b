"""Writes every picture of the game from its generator, then loads each through SDL_image.

    python3 tools/art/build_all.py [--sheet /tmp/sheet.png] [--list]

Every SVG under assets/ comes from one of GENERATORS: scripts/check_art.py (run by
scripts/test.sh) fails when a committed picture is not what its generator writes, or when a
picture has no generator. A new generator module goes into GENERATORS.
"""

import argparse
import os
import subprocess
import sys

import items_containers
import items_controls
import items_creams
import items_kitchen
import items_machines
import items_pieces
import people_customers
import svg_kit
import ui_aid_marks
import ui_effects
import ui_scene
import ui_screens
import ui_widgets

GENERATORS = [items_containers, items_creams, items_pieces, items_kitchen, items_machines,
              items_controls, ui_scene, people_customers, ui_widgets, ui_effects, ui_screens,
              ui_aid_marks]


def generate(folder=svg_kit.ART_DIR):
    """Runs every generator into `folder`; returns {file name: generator module name}."""
    svg_kit.write_to(folder)
    written = {}
    try:
        for module in GENERATORS:
            before = len(svg_kit.SAVED)
            module.main()
            for name in svg_kit.SAVED[before:]:
                written[name + ".svg"] = module.__name__
    finally:
        svg_kit.write_to(svg_kit.ART_DIR)
    return written


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sheet", help="also write a labelled contact sheet PNG here")
    ap.add_argument("--list", action="store_true", help="print the file names written")
    args = ap.parse_args()
    names = sorted(generate())
    if args.list:
        print("\n".join(names))
    check = [sys.executable, os.path.join(os.path.dirname(__file__), "ui_check.py")]
    if args.sheet:
        check += ["--sheet", args.sheet]
    res = subprocess.run(check + names, capture_output=True, text=True)
    failed = [line for line in res.stdout.splitlines() if not line.startswith("ok ")]
    print(f"{len(names)} pictures written, {len(failed)} failed to load")
    for line in failed:
        print(line)
    return 1 if failed or res.returncode else 0


if __name__ == "__main__":
    sys.exit(main())
