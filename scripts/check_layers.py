#!/usr/bin/env python3
"""Fails when an #include crosses the layers the wrong way (see docs/architecture.md).

Rules:
  - src/platform/ (the engine) includes nothing of the game;
  - a behaviour folder includes neither scenes/ nor app/;
  - the folders under src/ never include each other in a cycle;
  - inside the engine, its folders (core, time, render, ui, ...) never include each other in a
    cycle either. The files at the top of platform/ (engine.h, engine.cpp) are the hub that owns
    every service: any folder may reach the others through it, so it takes no part in that check.
Prints every offending include with its file and line.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
BEHAVIOUR_FOLDERS = {"state", "customers", "preparation", "level", "menus", "presentation", "language"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def node_of(path: str) -> str:
    """The folder an include path belongs to: "level", or "platform/render" inside the engine;
    files at the top of platform/ are the engine hub, "platform"."""
    parts = path.split("/")
    if parts[0] != "platform":
        return parts[0]
    return "platform" if len(parts) == 2 else "platform/" + parts[1]


def includes():
    """(including node, included node, file, line number, include text) for every quoted include."""
    for file in sorted(SRC.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        rel = file.relative_to(SRC).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                yield node_of(rel), node_of(match.group(1)), rel, number, match.group(1)


def top(node: str) -> str:
    return node.split("/")[0]


def find_cycle(edges):
    """One cycle in the graph as a list of nodes, or None."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


ENGINE_HUB = "platform"


def cycle_fault(what, edges):
    """The fault text for a cycle among `edges` (pair -> first include that makes it), or None."""
    cycle = find_cycle(edges)
    if not cycle:
        return None
    steps = [edges[(a, b)] for a, b in zip(cycle, cycle[1:])]
    return f"{what} include each other in a cycle: " + " -> ".join(cycle) + "\n    " + "\n    ".join(steps)


def main() -> int:
    faults = []
    folder_edges = {}
    engine_edges = {}
    for source, target, rel, number, text in includes():
        where = f"src/{rel}:{number}: #include \"{text}\""
        if top(source) == "platform" and top(target) != "platform":
            faults.append(f"{where}: the engine includes game code")
        if source in BEHAVIOUR_FOLDERS and target in ("scenes", "app"):
            faults.append(f"{where}: a behaviour folder includes {target}/")
        if top(source) != top(target):
            folder_edges.setdefault((top(source), top(target)), where)
        elif top(source) == "platform" and source != target and ENGINE_HUB not in (source, target):
            engine_edges.setdefault((source, target), where)
    for fault in (cycle_fault("folders", folder_edges), cycle_fault("the engine's folders", engine_edges)):
        if fault:
            faults.append(fault)
    if faults:
        print("check_layers: includes that cross the layers the wrong way:", file=sys.stderr)
        for fault in faults:
            print("  " + fault, file=sys.stderr)
        return 1
    print("check_layers: every include keeps to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
