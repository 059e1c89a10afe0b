"""Regenerates every item and station picture: python3 tools/art/items_build.py"""

import items_containers
import items_controls
import items_creams
import items_kitchen
import items_machines
import items_pieces


def main():
    names = []
    for module in (items_containers, items_creams, items_pieces, items_kitchen, items_machines,
                   items_controls):
        names += module.main()
    return names


if __name__ == "__main__":
    made = main()
    print(f"{len(made)} pictures written")
