#!/usr/bin/env python3
"""Builds one group of the runtime asset tree.

    generate.py GROUP --out ASSET_ROOT --stamp STAMP [--espeak PROGRAM]

GROUP names a module in groups/ whose build(tree) writes its files through the tree, in English. A
group that drew or spoke any words is built again in each other language (kit/lang.py); a file
that comes out different in any of them is a file with words, and each language's copy goes to
languages/<code>/ under the same name (the game searches there first). Besides the files, the run
leaves these next to STAMP: the stamp itself, a depfile listing every source module the group
imported (so the build reruns the group when any of them changes), a manifest of the files written
(so files the group no longer makes are removed) and, for a group that makes sounds, the loudness
kind of each, in every language (GROUP.sounds: "kind path" lines, read by the mix test). Its
line in the build log ends with the smallest share of its size a text was drawn at, per language.

Build folders may share one tree: a group is built by one of them at a time (a lock next to the
stamp), and not built again while its stamp is newer than every file its depfile names.
"""
import argparse
import fcntl
import filecmp
import importlib
import os
import re
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from kit import lang, paint  # noqa: E402
from kit.tree import Tree, language_folder  # noqa: E402


def read_manifest(path):
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip()}


def up_to_date(stamp):
    """Whether the group was built after every file it read last time last changed (by another
    build folder sharing the tree)."""
    try:
        built = os.stat(stamp).st_mtime_ns
        with open(os.path.splitext(stamp)[0] + ".d", encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return False
    _, _, listed = text.partition(": \\\n")
    deps = [d.replace("\\ ", " ") for d in re.split(r"(?<!\\)\s+", listed.replace("\\\n", " ")) if d]
    try:
        return bool(deps) and all(os.stat(dep).st_mtime_ns <= built for dep in deps)
    except OSError:
        return False


def build_languages(module, tree):
    """Builds the group in every other language and writes the files whose words differ into
    each language's folder (the same set in every language)."""
    english = list(tree.written)
    with tempfile.TemporaryDirectory() as scratch:
        built = {}
        for code in lang.CODES:
            if code == lang.ENGLISH:
                continue
            lang.use(code)
            other = Tree(os.path.join(scratch, code), espeak=tree.espeak)
            module.build(other)
            if sorted(other.written) != sorted(english):
                raise RuntimeError("the group writes other files in %s than in English" % code)
            tree.inputs += other.inputs
            built[code] = other
        lang.use(lang.ENGLISH)
        worded = sorted(rel for rel in english
                        if any(not filecmp.cmp(os.path.join(tree.root, rel), os.path.join(other.root, rel),
                                               shallow=False) for other in built.values()))
        for code, other in built.items():
            for rel in worded:
                shutil.copyfile(os.path.join(other.root, rel), tree.path(language_folder(code) + rel))
                if rel in other.sound_kinds:
                    tree.sound_kinds[language_folder(code) + rel] = other.sound_kinds[rel]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("group")
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp", required=True)
    parser.add_argument("--espeak", default="espeak-ng")
    args = parser.parse_args()

    stamp = os.path.abspath(args.stamp)
    os.makedirs(os.path.dirname(stamp), exist_ok=True)
    with open(os.path.splitext(stamp)[0] + ".lock", "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if up_to_date(stamp):
            print("assets %s: up to date" % args.group)
            return
        build(args, stamp)


def build(args, stamp):
    started = time.monotonic()
    tree = Tree(args.out, espeak=args.espeak)
    module = importlib.import_module("groups." + args.group)
    lang.use(lang.ENGLISH)
    module.build(tree)
    if lang.words_used():
        build_languages(module, tree)

    base = os.path.splitext(stamp)[0]
    manifest = base + ".files"
    if os.path.exists(manifest):
        before = read_manifest(manifest)
        # A file that moved to another group is that group's now: not removed.
        others = set()
        for name in os.listdir(os.path.dirname(stamp)):
            other = os.path.join(os.path.dirname(stamp), name)
            if name.endswith(".files") and other != manifest:
                others |= read_manifest(other)
        for rel in sorted(before - set(tree.written) - others):
            path = os.path.join(tree.root, rel)
            if os.path.exists(path):
                os.remove(path)
    with open(manifest, "w", encoding="utf-8") as f:
        f.write("".join(rel + "\n" for rel in sorted(tree.written)))

    kinds = base + ".sounds"
    if tree.sound_kinds:
        with open(kinds, "w", encoding="utf-8") as f:
            f.write("".join("%s %s\n" % (kind, rel) for rel, kind in sorted(tree.sound_kinds.items())))
    elif os.path.exists(kinds):
        os.remove(kinds)

    deps = set(tree.inputs)
    for mod in list(sys.modules.values()):
        path = getattr(mod, "__file__", None)
        if path and os.path.abspath(path).startswith(HERE + os.sep):
            deps.add(os.path.abspath(path))
    with open(base + ".d", "w", encoding="utf-8") as f:
        f.write(stamp.replace(" ", "\\ ") + ":")
        for dep in sorted(deps):
            f.write(" \\\n  " + dep.replace(" ", "\\ "))
        f.write("\n")
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("%d files\n" % len(tree.written))
    scales = "".join(", %s %.0f %%" % (code, paint.smallest_scale[code] * 100)
                     for code in lang.CODES if code in paint.smallest_scale)
    print("assets %s: %d files in %.1f s%s" % (args.group, len(tree.written), time.monotonic() - started,
                                               scales and "; smallest text" + scales[1:]))


if __name__ == "__main__":
    main()
