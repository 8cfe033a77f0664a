#!/usr/bin/env python3
"""Checks that the project's C++ depends one way, through the #include "..." lines of its files
(those git tracks and the new ones it does not ignore), and fails naming every loop, with one
include line for each of its steps:

  - no folder includes a folder that includes it back, directly or around a longer loop. A
    folder is a top-level folder (app, scenes, engine, tests, ...), except that each folder in
    levels/ and platform/ counts on its own (levels/spa, platform/desktop). The engine counts as
    one: its core is one library whose parts reach each other by design (a node runs actions,
    takes listeners and draws; those reach back for the node and the director). A
    source file counts in the folder of the header it defines (its own name's), wherever it is;
  - in the game's folders (GAME below) no class includes one that includes it back, a class
    being a header with its source file (the screens reach each other through a table instead).

    scripts/check-includes.py

An include is looked up beside the including file first, then from the top of the project; one
that names none of the project's files (a system header, a file the build writes) is left out.
"""
import os
import re
import subprocess
import sys
from pathlib import PurePosixPath

SPLIT = {"levels", "platform"}  # folders whose own folders count one by one
GAME = {"app", "common", "levels", "scenes", "services"}
SOURCES = ["*.cpp", "*.h", "*.hpp", "*.cc", "*.c", "*.inl"]
HEADERS = {".h", ".hpp", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')



def normal(path):
    """path with "." and ".." taken out, without touching the file system."""
    parts = []
    for part in PurePosixPath(path).parts:
        if part == "..":
            if parts:
                parts.pop()
        elif part != ".":
            parts.append(part)
    return "/".join(parts)


def folder_of(path):
    parts = PurePosixPath(path).parts
    if len(parts) > 2 and parts[0] in SPLIT:
        return f"{parts[0]}/{parts[1]}"
    return parts[0] if len(parts) > 1 else "."


def class_of(path):
    return str(PurePosixPath(path).with_suffix(""))


def includes(tracked):
    """Every include of one of the files by one of them: (file, line number, text, target)."""
    found = []
    for path in sorted(tracked):
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(1)
                for candidate in (str(PurePosixPath(path).parent / name), name):
                    target = normal(candidate)
                    if target in tracked:
                        found.append((path, number, name, target))
                        break
    return found


def loops(graph):
    """The strongly connected components of more than one node (Tarjan's), each sorted."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def build(edges, node_of, keep=lambda path: True):
    """The graph of the nodes node_of gives, and one include line for each step between two."""
    graph, example = {}, {}
    for path, number, name, target in edges:
        if not (keep(path) and keep(target)):
            continue
        a, b = node_of(path), node_of(target)
        if a == b:
            continue
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
        example.setdefault((a, b), f'{path}:{number}: #include "{name}"')
    return graph, example


def report(what, graph, example):
    """The lines naming the loops of graph."""
    lines = []
    for component in loops(graph):
        members = set(component)
        steps = [(a, b) for a in component for b in sorted(graph[a] & members)]
        lines.append(f"  {what}: " + " <-> ".join(component))
        for a, b in steps:
            lines.append(f"    {a} -> {b}  ({example[(a, b)]})")
    return lines


def main():
    os.chdir(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    # The files git tracks and the new ones it does not ignore, as they are on disk.
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard", "--",
                             *SOURCES], check=True, capture_output=True, text=True).stdout.split("\0")
    tracked = {f for f in listed if f and os.path.isfile(f)}
    edges = includes(tracked)

    # A source file belongs with the header it defines: a header declared in one folder and
    # defined in another makes the first depend on what the definition includes.
    home = {}
    for path, _, _, target in edges:
        own = PurePosixPath(target)
        if (PurePosixPath(path).suffix not in HEADERS and own.suffix in HEADERS
                and own.stem == PurePosixPath(path).stem):
            home[path] = folder_of(target)

    folders, folder_steps = build(edges, lambda path: home.get(path, folder_of(path)))
    classes, class_steps = build(edges, class_of, lambda path: PurePosixPath(path).parts[0] in GAME)

    bad = report("folders", folders, folder_steps) + report("classes", classes, class_steps)
    if bad:
        print("Includes that loop back (each step with one include line that makes it):")
        print("\n".join(bad))
        return 1
    game = {class_of(path) for path in tracked if PurePosixPath(path).parts[0] in GAME}
    print(f"check-includes: {len(folders)} folders and the game's {len(game)} classes, no loop")
    return 0


if __name__ == "__main__":
    sys.exit(main())
