#!/usr/bin/env python3
"""Every spoken line of every language ends within the seconds the game gives it.

    speech_fits.py ASSET_ROOT SOURCE_DIR

The seconds are the `speech NAME... SECONDS` statements of the name tables (docs/assets.md). A
line's length is the time until its sound last rises above -40 dB of its peak (the small room's
tail below that is not heard over the music). Prints the longest line of each language against
its time and its longest line; fails naming every line that runs over (shorten its words in assets/languages/).
"""
import os
import re
import shlex
import sys

import numpy as np
import soundfile

HEARD = 10 ** (-40 / 20)
CODE_FOLDERS = ["app", "services", "scenes", "levels"]


def statements(source):
    """(where, names, seconds) of every speech statement."""
    for folder in CODE_FOLDERS:
        for top, _, files in sorted(os.walk(os.path.join(source, folder))):
            for name in sorted(f for f in files if f.endswith(".names")):
                path = os.path.join(top, name)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        words = shlex.split(line.split("#", 1)[0])
                        if words[:1] == ["speech"]:
                            names = [n for w in words[1:-1] for n in expand(w)]
                            yield "%s:%d" % (os.path.relpath(path, source), number), names, float(words[-1])


def expand(word):
    m = re.search(r"\{(\d+)\.\.(\d+)\}", word)
    if not m:
        return [word]
    return [n for i in range(int(m.group(1)), int(m.group(2)) + 1)
            for n in expand(word[:m.start()] + str(i) + word[m.end():])]


def heard_seconds(path):
    x, rate = soundfile.read(path, always_2d=True)
    x = np.abs(x).max(axis=1)
    loud = np.nonzero(x > x.max() * HEARD)[0]
    return (loud[-1] + 1) / rate if len(loud) else 0.0


def main():
    root, source = sys.argv[1:3]
    sys.path.insert(0, os.path.join(source, "assets"))
    from kit import lang
    from kit.tree import resolve

    lines = list(statements(source))
    if not lines:
        sys.exit("no speech statements in the name tables")
    over = []
    for code in lang.CODES:
        closest = longest = None
        for where, names, seconds in lines:
            for name in names:
                path = resolve(root, name, code)
                if path is None:
                    over.append("%s: %s has no %s" % (where, code, name))
                    continue
                heard = heard_seconds(path)
                if heard > seconds:
                    over.append("%s: %s %s lasts %.2f s, the game gives it %.2f s" % (where, code, name, heard, seconds))
                if closest is None or heard / seconds > closest[0]:
                    closest = (heard / seconds, name, heard, seconds)
                if longest is None or heard > longest[2]:
                    longest = (heard / seconds, name, heard, seconds)
        print("%-6s closest to its time: %s %.2f s of %.2f s; longest: %s %.2f s of %.2f s"
              % ((code,) + closest[1:] + longest[1:]))
    if over:
        print("\n".join(over))
        sys.exit(1)


if __name__ == "__main__":
    main()
