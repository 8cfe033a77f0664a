#!/usr/bin/env python3
"""Writes the asset tree's index, twirlgala-assets.txt at its root, once every group is built.

    write_index.py ASSET_ROOT

Its first line marks the folder as the game's asset tree (the game checks for it at start, so a
wrong folder ends the game with one line instead of a black window). Each line after it names a
file with words ("words <path>"): the files every language folder has its own copy of, so the game
can tell which of them a damaged language folder lacks.
"""
import os
import sys

INDEX = "twirlgala-assets.txt"
MARKER = "Twirl Gala asset tree"


def main():
    root = sys.argv[1]
    languages = os.path.join(root, "languages")
    worded = set()
    if os.path.isdir(languages):
        for code in sorted(os.listdir(languages)):
            base = os.path.join(languages, code)
            for folder, _dirs, files in os.walk(base):
                for name in files:
                    worded.add(os.path.relpath(os.path.join(folder, name), base).replace(os.sep, "/"))
    text = MARKER + "\n" + "".join("words %s\n" % rel for rel in sorted(worded))
    path = os.path.join(root, INDEX)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".new", path)


if __name__ == "__main__":
    main()
