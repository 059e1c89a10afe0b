#!/usr/bin/env python3
"""scripts/check_art.py finds every way a tree's pictures part from their generators.

Runs the generators once, lays out a tree that holds exactly what they wrote (and the game's
cream colours as the palette has them), damages a copy of it one way per case and expects
exactly the fault that names the damaged file. The repository itself is checked by check_art.
Run: python3 tests/tools/check_art_test.py (scripts/test.sh and ctest do).
"""

import pathlib
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import check_art  # noqa: E402


def cream_file(root):
    return root / "src" / "scenes" / "creams.cpp"


def write_cream_file(root):
    """The game's copy of the creams, written the way the game writes it."""
    colours = ", ".join(f"hex(0x{c.lstrip('#')})" for c in check_art.palette.CREAMS.values())
    cream_file(root).parent.mkdir(parents=True)
    cream_file(root).write_text("std::vector<engine::Color> creamColours() {\n"
                                f"  return {{{{1, 1, 1, 1}}, {colours}}};\n}}\n")


def edit(rel, old, new):
    def damage(root):
        file = root / rel
        text = file.read_text()
        assert old in text, (rel, old)
        file.write_text(text.replace(old, new, 1))
    return damage


def append(rel, extra):
    def damage(root):
        with open(root / rel, "a", encoding="utf-8") as f:
            f.write(extra)
    return damage


def remove(rel):
    return lambda root: (root / rel).unlink()


def copy(rel, to):
    def damage(root):
        (root / to).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(root / rel, root / to)
    return damage


def cream_colour(old, new):
    def damage(root):
        file = cream_file(root)
        file.write_text(file.read_text().replace(old, new, 1))
    return damage


def no_cream_colours(root):
    file = cream_file(root)
    file.write_text(file.read_text().replace("creamColours()", "tintsOfTheCreams()"))


CASES = [
    ("an edited colour", edit("assets/art/bubble.svg", 'fill="#fffaf0"', 'fill="#fffaf1"'),
     ["assets/art/bubble.svg: not what ui_widgets.py writes: line 3"]),
    ("a byte added at the end", append("assets/art/coin.svg", "x"),
     ["assets/art/coin.svg: not what ui_effects.py writes"]),
    ("an item picture edited", edit("assets/art/machine_chunk.svg", "#4a2c2a", "#4a2c2b"),
     ["assets/art/machine_chunk.svg: not what items_machines.py writes"]),
    ("a picture no generator writes", copy("assets/art/coin.svg", "assets/art/drawn_by_hand.svg"),
     ["assets/art/drawn_by_hand.svg: no generator writes it"]),
    ("a picture in another folder", copy("assets/art/coin.svg", "assets/lang/flag.svg"),
     ["assets/lang/flag.svg: no generator writes it"]),
    ("a generated picture not committed", remove("assets/art/star_full.svg"),
     ["assets/art/star_full.svg: written by ui_widgets.py but not committed"]),
    ("the game's cream colour drifted", cream_colour("0x9db7ff", "0x9db7fe"),
     ["creamColours() has fff1c1, ff9fb7, 8a5a3c, a8ecc8, 9db7fe, ffc75a"]),
    ("the game's cream colours not found", no_cream_colours,
     ["src/: no creamColours() found"]),
]


class CheckArtTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.written = check_art.generate(pathlib.Path(cls.scratch.name))

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def faults_of(self, damage):
        with tempfile.TemporaryDirectory() as tree:
            root = pathlib.Path(tree)
            shutil.copytree(self.scratch.name, root / "assets" / "art")
            (root / "assets" / "lang").mkdir()
            write_cream_file(root)
            if damage:
                damage(root)
            return check_art.faults(root, pathlib.Path(self.scratch.name), self.written)

    def test_a_tree_of_what_the_generators_wrote_is_clean(self):
        self.assertEqual(self.faults_of(None), [])

    def test_each_damage_is_named(self):
        for what, damage, expected in CASES:
            with self.subTest(what):
                found = self.faults_of(damage)
                self.assertEqual(len(found), len(expected), found)
                for fault, start in zip(found, expected):
                    self.assertIn(start, fault)


if __name__ == "__main__":
    unittest.main()
