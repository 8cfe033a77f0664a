"""Writes the web site: the page's files and icons, the asset tree packed into one file for the
shared tree (assets.pack) and one for each language's folder (assets-<code>.pack), files.json
(the packs, and where each asset lies in its pack) and sw.js with the site's version in it.

The desktop icons, the desktop host's own pictures (the page draws its own) and the generator's
stamps stay out. A pack is the files one after another; the page cuts them apart. One file
instead of a thousand small ones is what makes loading fast (browsers fetch six at a time).

    site.py --page DIR --assets DIR --site DIR
"""
import argparse
import hashlib
import json
import os
import re
import shutil

LEFT_OUT = re.compile(r"^(\.stamps|desktop|host|languages/[^/]+/host)/")
LANGUAGE = re.compile(r"^languages/([^/]+)/")
ICONS = {"desktop/icon-192.png": "icon-192.png", "desktop/hicolor/512x512/apps/twirlgala.png": "icon-512.png"}


def write_if_different(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


def asset_names(root):
    names = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for file in sorted(files):
            name = os.path.relpath(os.path.join(folder, file), root).replace(os.sep, "/")
            if not LEFT_OUT.match(name):
                names.append(name)
    return names


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--page", required=True)
    args.add_argument("--assets", required=True)
    args.add_argument("--site", required=True)
    opts = args.parse_args()
    os.makedirs(opts.site, exist_ok=True)
    digest = hashlib.sha256()

    page_files = []
    for name in sorted(os.listdir(opts.page)):
        with open(os.path.join(opts.page, name), "rb") as f:
            data = f.read()
        digest.update(name.encode() + data)
        if name != "sw.js":
            write_if_different(os.path.join(opts.site, name), data)
            page_files.append(name)
    for source, name in ICONS.items():
        with open(os.path.join(opts.assets, source), "rb") as f:
            write_if_different(os.path.join(opts.site, name), f.read())
        page_files.append(name)
    for name in ("twirlgala.js", "twirlgala.wasm"):
        with open(os.path.join(opts.site, name), "rb") as f:
            digest.update(name.encode() + f.read())
        page_files.append(name)

    packs = {}  # folder ("" for the shared tree) -> (file name, [[name, offset, size]], bytes)
    for name in asset_names(opts.assets):
        language = LANGUAGE.match(name)
        folder = language.group(0) if language else ""
        pack_name = f"assets-{language.group(1)}.pack" if language else "assets.pack"
        entry = packs.setdefault(folder, (pack_name, [], bytearray()))
        with open(os.path.join(opts.assets, name), "rb") as f:
            data = f.read()
        entry[1].append([name, len(entry[2]), len(data)])
        entry[2].extend(data)
        digest.update(name.encode() + data)
    listing = {}
    for folder, (pack_name, files, data) in sorted(packs.items()):
        write_if_different(os.path.join(opts.site, pack_name), bytes(data))
        listing[folder] = {"pack": pack_name, "size": len(data), "files": files}

    # What an older build left: the unpacked tree, packs of languages since gone.
    shutil.rmtree(os.path.join(opts.site, "assets"), ignore_errors=True)
    wanted = {pack for pack, _, _ in packs.values()}
    for name in os.listdir(opts.site):
        if name.endswith(".pack") and name not in wanted:
            os.remove(os.path.join(opts.site, name))

    version = digest.hexdigest()[:16]
    files = {"version": version, "wasm": os.path.getsize(os.path.join(opts.site, "twirlgala.wasm")),
             "packs": listing}
    write_if_different(os.path.join(opts.site, "files.json"), json.dumps(files, separators=(",", ":")).encode())
    with open(os.path.join(opts.page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version).replace(
        "@FILES@", json.dumps(["./"] + sorted(page_files + ["files.json", listing[""]["pack"]])))
    write_if_different(os.path.join(opts.site, "sw.js"), worker.encode())


if __name__ == "__main__":
    main()
