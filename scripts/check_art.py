#!/usr/bin/env python3
"""Fails when a committed picture is not what its generator writes.

Runs every generator of tools/art (tools/art/build_all.py's GENERATORS) into a scratch folder
and compares byte for byte with the repository:
  - every SVG under assets/ must be written by a generator, exactly as committed;
  - every picture a generator writes must be committed;
  - the cream colours the game tints with (creamColours() in src/) must be the palette's.
Prints each offending file and the command that regenerates the pictures.
"""

import pathlib
import re
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
ART = ROOT / "assets" / "art"
TOOLS = ROOT / "tools" / "art"
REGENERATE = "python3 tools/art/build_all.py"

sys.dont_write_bytecode = True  # leave no caches in the source tree
sys.path.insert(0, str(TOOLS))
import build_all  # noqa: E402  (tools/art is not a package)
import palette  # noqa: E402


def first_difference(committed: pathlib.Path, written: pathlib.Path) -> str:
    """Where the two files first part, as a short excerpt of each around that place."""
    old = committed.read_text(encoding="utf-8", errors="replace").split("\n")
    new = written.read_text(encoding="utf-8", errors="replace").split("\n")
    for number, (have, want) in enumerate(zip(old + [""] * len(new), new + [""] * len(old)), 1):
        if have != want:
            column = next((i for i, (a, b) in enumerate(zip(have, want)) if a != b),
                          min(len(have), len(want)))
            start = max(0, column - 30)
            return (f"line {number}, column {column + 1}: committed {have[start:column + 40]!r}, "
                    f"generated {want[start:column + 40]!r}")
    return "their bytes differ"


def generate(scratch: pathlib.Path) -> dict:
    """Runs every generator into `scratch`: {file name: generator module name}."""
    return build_all.generate(str(scratch))


def picture_faults(root: pathlib.Path, scratch: pathlib.Path, written: dict):
    assets = root / "assets"
    committed = {p.relative_to(assets).as_posix(): p for p in assets.rglob("*.svg")}
    for rel, file in sorted(committed.items()):
        name = file.name
        if rel != f"art/{name}" or name not in written:
            yield (f"assets/{rel}: no generator writes it (give it one in tools/art and add the "
                   f"module to GENERATORS in tools/art/build_all.py)")
        elif file.read_bytes() != (scratch / name).read_bytes():
            yield (f"assets/{rel}: not what {written[name]}.py writes: "
                   f"{first_difference(file, scratch / name)}")
    for name, module in sorted(written.items()):
        if f"art/{name}" not in committed:
            yield f"assets/art/{name}: written by {module}.py but not committed"


def cream_colour_faults(root: pathlib.Path):
    """The game keeps its own copy of the cream colours (it tints the mixed cream with them)."""
    want = [c.lstrip("#").lower() for c in palette.CREAMS.values()]
    body = re.compile(r"creamColours\(\)\s*\{(.*?)\n\}", re.S)
    for file in sorted((root / "src").rglob("*.cpp")):
        match = body.search(file.read_text(encoding="utf-8"))
        if match:
            have = [h.lower() for h in re.findall(r"0x([0-9a-fA-F]{6})", match.group(1))]
            if have != want:
                rel = file.relative_to(root).as_posix()
                yield (f"{rel}: creamColours() has {', '.join(have)}; tools/art/palette.py's "
                       f"CREAMS are {', '.join(want)} (same order)")
            return
    yield "src/: no creamColours() found to compare with tools/art/palette.py's CREAMS"


def faults(root: pathlib.Path, scratch: pathlib.Path, written: dict) -> list:
    """Every way the tree at `root` parts from what the generators wrote into `scratch`."""
    return list(picture_faults(root, scratch, written)) + list(cream_colour_faults(root))


def main() -> int:
    with tempfile.TemporaryDirectory() as scratch:
        found = faults(ROOT, pathlib.Path(scratch), generate(pathlib.Path(scratch)))
    if found:
        print("check_art: pictures that are not what tools/art writes:", file=sys.stderr)
        for fault in found:
            print("  " + fault, file=sys.stderr)
        print(f"check_art: regenerate with `{REGENERATE}` and commit assets/art, or mend the "
              "generator", file=sys.stderr)
        return 1
    print(f"check_art: all {len(list(ART.glob('*.svg')))} pictures are what their generators write")
    return 0


if __name__ == "__main__":
    sys.exit(main())
