"""Regenerates all our interface, scene and customer pictures, then checks them.

    python3 tools/art/ui_build_all.py [--sheet /tmp/sheet.png]

The check loads each written file through SDL_image (the game's loader) and
fails if any does not load or comes out empty.
"""

import argparse
import subprocess
import sys
import os

import people_customers
import ui_aid_marks
import ui_effects
import ui_scene
import ui_screens
import ui_svg
import ui_widgets


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sheet", help="also write a labelled contact sheet PNG here")
    ap.add_argument("--list", action="store_true", help="print the file names written")
    args = ap.parse_args()
    for module in (ui_scene, people_customers, ui_widgets, ui_effects, ui_screens, ui_aid_marks):
        module.main()
    names = sorted(set(ui_svg.SAVED))
    if args.list:
        print("\n".join(n + ".svg" for n in names))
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
