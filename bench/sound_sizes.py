#!/usr/bin/env python3
"""The bytes of the asset tree's sounds, by loudness kind and by the web pack each lands in.

    bench/sound_sizes.py ASSET_ROOT [BEFORE_ROOT]

ASSET_ROOT is a generated asset tree (build/release/assets); its kinds come from the generator's
.stamps/*.sounds. The packs are the web site's (platform/web/site.py places every file). With a
second tree (a copy of an older build's sounds and stamps), each figure is printed beside the one
before it.
"""
import importlib.util
import os
import sys

# platform/web/site.py places every file in its pack; only its rules are used. (Loaded by its path:
# Python has a module of its own called site.)
_spec = importlib.util.spec_from_file_location(
    "web_site", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "web", "site.py"))
web_site = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(web_site)


def sound_sizes(root):
    """{relative path: (kind, bytes)} of every sound the generator wrote."""
    sizes = {}
    stamps = os.path.join(root, ".stamps")
    for name in sorted(os.listdir(stamps)):
        if name.endswith(".sounds"):
            with open(os.path.join(stamps, name), encoding="utf-8") as f:
                for line in f:
                    kind, rel = line.rstrip("\n").split(" ", 1)
                    sizes[rel] = (kind, os.path.getsize(os.path.join(root, rel)))
    return sizes


def totals(sizes):
    """The bytes by kind, and by pack: {part: (shared bytes, {language: bytes})}."""
    overridden = {rel[web_site.LANGUAGE.match(rel).end():] for rel in sizes if web_site.LANGUAGE.match(rel)}
    by_kind, by_pack = {}, {}
    for rel, (kind, size) in sizes.items():
        by_kind[kind] = by_kind.get(kind, 0) + size
        code, part = web_site.split_key(web_site.pack_key(rel, overridden))
        shared, languages = by_pack.setdefault(part or "first screens", [0, {}])
        if code:
            languages[code] = languages.get(code, 0) + size
        else:
            by_pack[part or "first screens"][0] += size
    return by_kind, by_pack


def kb(n):
    return "%.1f kB" % (n / 1000)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    trees = [totals(sound_sizes(root)) for root in sys.argv[2:] + sys.argv[1:2]]

    def figures(pick):
        return " -> ".join(pick(t) for t in trees)

    print("sounds by kind")
    for kind in sorted(set().union(*(t[0] for t in trees))):
        print("  %-8s %s" % (kind, figures(lambda t: kb(t[0].get(kind, 0)))))
    print("  %-8s %s" % ("all", figures(lambda t: kb(sum(t[0].values())))))
    print("sounds by web pack: the shared pack; each language's (smallest to largest)")
    for part in sorted(set().union(*(t[1] for t in trees)), key=lambda p: (p != "first screens", p)):
        def shared(t):
            return kb(t[1].get(part, (0, {}))[0])

        def languages(t):
            each = t[1].get(part, (0, {}))[1].values()
            return "%s to %s" % (kb(min(each)), kb(max(each))) if each else "-"
        print("  %-14s %s; %s" % (part, figures(shared), figures(languages)))


if __name__ == "__main__":
    main()
