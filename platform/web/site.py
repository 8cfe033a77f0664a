"""Writes the web site: the page's files and icons, the asset tree in packs, files.json (the packs,
and where each asset lies in its pack), sw.js with the site's version in it, and a brotli and a
gzip copy beside every file that compresses, for servers that send them as they are.

The page's own texts come in every language: texts.js is the English table, and translations.js
(written here) holds each other language's words for them, from the PAGE table of its language
file (ASSETS_SOURCE/languages/<code>.py), keyed by the English text on one line. A text a table
lacks stops the build, as a missing word of the game does.

The asset tree is cut so that the first screens come first: the first pack (assets.pack) holds
only what the launch's two scenes draw (the loading screen, the two girls on it and its title
effect), so the first frame waits for little more than the wasm; the main menu's pack
(assets-menu.pack) comes while the loading bar fills; then what the grown-ups' corner, its
question, the break card and every level's buttons share (assets-common.pack), the map
(assets-map.pack), what every level's end shows (assets-levelend.pack) and each level's own files
(assets-dressup.pack, ...); and the same for each language's words (assets-de.pack,
assets-de-menu.pack, ...), English's own among them (assets-en.pack, ...: the shared files some
language has its own copy of). The page fetches the first packs before the game starts and the
others one after another from when those have arrived, in files.json's "order", or at once when
the game asks for one of their files first. A file the rules below place in the wrong pack is
still found (the page fetches its pack when it is asked for), only later.

Every PNG is recompressed losslessly by zopflipng (the same pixels in fewer bytes), each kept in
a cache by its contents ($XDG_CACHE_HOME or ~/.cache, twirlgala/png/), so only a changed picture
costs the time again.

The desktop icons, the desktop host's own pictures (the page draws its own) and the generator's
stamps stay out. A pack is the files one after another; the page cuts them apart. One file
instead of a thousand small ones is what makes loading fast (browsers fetch six at a time).

The game comes as one script and two wasm files, the plain one and the one built with
WebAssembly SIMD (the page fetches one of them and hands it to the script). The SIMD link's
script differs from the plain one's only in the wasm's name, which the page never lets it use;
anything more (the two links laid out apart) stops the build.

    site.py --page DIR --assets DIR --languages ASSETS_SOURCE --site DIR --simd-game PATH
    (JOBS: how many zopflipng or compressions at once; PATH: the SIMD link's output without .js and .wasm)
"""
import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

import cairo

LEFT_OUT = re.compile(r"^(\.stamps|desktop|host|languages/[^/]+/host)/")
LANGUAGE = re.compile(r"^languages/([^/]+)/")
ICON_512 = "desktop/hicolor/512x512/apps/twirlgala.png"
ICONS = {"desktop/icon-192.png": "icon-192.png", ICON_512: "icon-512.png"}
# The manifest's screenshots: the main menu's and the map's pictures (960 x 640, as the game draws them).
SCREENSHOTS = {"scenes/mainMenu/bg.png": "screenshot-menu.png", "scenes/selection/map.png": "screenshot-map.png"}
# The first pack: what the launch's two scenes draw (the privacy scene draws nothing; the loading
# screen "loadingSc.csb" shows the two menu girls, and its title effect's sparkle), and the asset
# tree's own list.
LAUNCH = r"twirlgala-assets\.txt|scenes/loading(Sc\.csb|/)|Armatures/MainMenuGirl|starsPop/(Adloading/|particles/sparkle\.png)"
# The packs after the first one, in the order they are fetched: the main menu (with its music,
# promotion panel and every particle effect, all small), what several screens share (whatever no
# rule names: the corner, the grown-ups' question, the break card, the levels' buttons), the map,
# what the end of every level shows (its rewards, the photo viewer), then each level's own files
# in the order the map opens them.
COMMON = "common"
LATER = [
    ("menu", r"scenes/(mainMenu|title\.csb|playBtn\.csb|moreFun\.csb)|misc/(soundO|black\.)|corner/(gear|ring)\.|"
             r"promotion/|starsPop/particles/|sounds/(bg|selection|welcome)\.mp3"),
    (COMMON, None),
    ("map", r"scenes/(selection|SelectionCharacterlayer)|Armatures/SelectionGirl|sounds/(sele\d|whengirlgivebox)"),
    ("levelend", r"scenes/(reward|levelUp|sceneEndlevelUp|snapShot)|sounds/(completion|congratulation|coins|save\.)"),
    ("dressup", r"scenes/(DressUp|Dressup|VeseBg)|Armatures/DressUpGirl|sounds/(Dress|wearingDress)"),
    ("spa", r"scenes/(Spa|spaRoom)|Armatures/(SpaGirl|spa/)|"
            r"sounds/(mask|spastart|shower|steamer|towel|rubbing|dryer|hair-style)"),
    ("makeup", r"scenes/(MakeUp|makeUp)|Armatures/MakeUpGirl|sounds/(MakeUp|make\d)"),
    ("photoshoot", r"scenes/(Photo|magazinemaking)|Armatures/PhotoShotGirl|"
                   r"sounds/(phot|photoShot|posestr|when-choosing-pic|while-taking-pic)"),
    ("eating", r"scenes/(Eating)|Armatures/EatingGirl|sounds/(Eating|eatingstart|girldrink|girleating|nEx_|\d\w\w[- ]day)"),
    ("stage", r"scenes/(dance|Dance|Decoration|stage)|Armatures/dance|"
              r"sounds/(Deco|Decoration|decoration|dance|stage-dancing|start-show)"),
]
LAUNCH_RULE = re.compile("^(" + LAUNCH + ")")
LATER_RULES = [(name, re.compile("^(" + rule + ")")) for name, rule in LATER if rule]
# The game's wasm files: the plain one, and the SIMD one copied in from its link (simd_game).
PLAIN_WASM = "twirlgala.wasm"
SIMD_WASM = "twirlgala-simd.wasm"
# Files that shrink by more than this are sent compressed; the rest (pictures, sounds) as they are.
COMPRESSES = 0.95
# The maskable icon's picture stays inside the middle 80 % circle that every mask keeps.
MASKABLE_SCALE = 0.7
BACKGROUND = (0x1B / 255, 0x10 / 255, 0x26 / 255)
# One text of texts.js: `  key: "English words",`.
PAGE_TEXT = re.compile(r'^  (\w+): ("(?:[^"\\]|\\.)*"),$')


def jobs():
    return max(1, int(os.environ.get("JOBS") or os.cpu_count() or 1))


def write_if_different(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)
    return True


def asset_names(root):
    names = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for file in sorted(files):
            name = os.path.relpath(os.path.join(folder, file), root).replace(os.sep, "/")
            if not LEFT_OUT.match(name):
                names.append(name)
    return names


def later_pack(name):
    if LAUNCH_RULE.match(name):
        return ""
    for pack, rule in LATER_RULES:
        if rule.match(name):
            return pack
    return COMMON


def pack_key(name, overridden):
    """The pack a file goes in: "" (the launch), "menu", "map", "dressup", "de", "de/menu", "en", ..."""
    language = LANGUAGE.match(name)
    if language:
        inner = name[language.end():]
        code = language.group(1)
    else:
        inner = name
        code = "en" if name in overridden else ""
    later = later_pack(inner)
    return "/".join(part for part in (code, later) if part)


def split_key(key):
    """A pack's language ("" for the shared tree) and later part ("" for the launch)."""
    parts = key.split("/") if key else []
    if parts and parts[0] in dict(LATER):
        parts.insert(0, "")
    parts += ["", ""]
    return parts[0], parts[1]


def compressed_copies(site, name):
    """Writes NAME.br and NAME.gz when they are worth it and older than NAME; removes stale ones."""
    path = os.path.join(site, name)
    if all(os.path.exists(path + s) and os.path.getmtime(path + s) >= os.path.getmtime(path) for s in (".br", ".gz")):
        return
    with open(path, "rb") as f:
        data = f.read()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if len(packed) > COMPRESSES * len(data):
        for suffix in (".br", ".gz"):
            if os.path.exists(path + suffix):
                os.remove(path + suffix)
        return
    write_if_different(path + ".gz", packed)
    quality = "11" if len(data) < 4_000_000 else "9"
    subprocess.run(["brotli", "-f", "-n", "-q", quality, "-o", path + ".br", path], check=True)
    # brotli makes its output readable by its owner only; a web server is usually someone else.
    shutil.copymode(path + ".gz", path + ".br")


def simd_game(site, linked):
    """Copies the SIMD link's wasm into the site after checking that the site's script serves it."""
    with open(linked + ".js", "rb") as f:
        script = f.read().replace(SIMD_WASM.encode(), PLAIN_WASM.encode())
    with open(os.path.join(site, "twirlgala.js"), "rb") as f:
        if f.read() != script:
            sys.exit(f"{linked}.js differs from twirlgala.js beyond the wasm's name: the site would need both scripts")
    with open(linked + ".wasm", "rb") as f:
        write_if_different(os.path.join(site, SIMD_WASM), f.read())


def png_cache():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "twirlgala", "png")


def optimised_png(path, cache):
    """The PNG at path recompressed losslessly (zopflipng), from the cache when it was done before;
    the file itself when zopflipng cannot make it smaller."""
    with open(path, "rb") as f:
        data = f.read()
    kept = os.path.join(cache, hashlib.sha256(data).hexdigest() + ".png")
    if not os.path.exists(kept):
        out = kept + ".part-%d" % os.getpid()
        # Lossless only: no --lossy_transparent (a hidden pixel's colour shows at a scaled edge).
        done = subprocess.run(["zopflipng", "-y", "--iterations=5", path, out], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0 and os.path.exists(out)
        if not done or os.path.getsize(out) >= len(data):
            with open(out, "wb") as f:
                f.write(data)
        os.replace(out, kept)
    with open(kept, "rb") as f:
        return f.read()


def maskable_icon(source):
    """The icon on the page's background, small enough for any mask (a circle, a squircle)."""
    icon = cairo.ImageSurface.create_from_png(source)
    size = icon.get_width()
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    context = cairo.Context(surface)
    context.set_source_rgb(*BACKGROUND)
    context.paint()
    context.translate(size * (1 - MASKABLE_SCALE) / 2, size * (1 - MASKABLE_SCALE) / 2)
    context.scale(MASKABLE_SCALE, MASKABLE_SCALE)
    context.set_source_surface(icon, 0, 0)
    context.paint()
    out = []
    surface.write_to_png(_Sink(out))
    return b"".join(out)


class _Sink:
    def __init__(self, parts):
        self.parts = parts

    def write(self, data):
        self.parts.append(bytes(data))
        return len(data)


def page_texts(path):
    """texts.js's table: key -> English text."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start, end = lines.index("const TwirlTexts = {"), lines.index("};")
    texts = {}
    for line in lines[start + 1:end]:
        text = PAGE_TEXT.match(line)
        if not text:
            raise SystemExit("%s: not one text a line: %r" % (path, line))
        texts[text.group(1)] = json.loads(text.group(2))
    return texts


def translations(lang, english):
    """translations.js: every language's words for the page's texts (English is texts.js)."""
    said = {}
    for code in lang.CODES:
        if code == lang.ENGLISH:
            continue
        table = getattr(lang.table(code), "PAGE", None) or {}
        said[code] = {}
        for name, text in english.items():
            key = lang.key(text)
            if key not in table:
                raise SystemExit("languages/%s.py has no PAGE words for %r" % (code.replace("-", "_"), key))
            said[code][name] = lang.typeset(table[key], code)
    return ("// The page's texts in every language but English (texts.js), written by platform/web/site.py\n"
            "// from the language tables.\n\"use strict\";\n\nconst TwirlTranslations = " +
            json.dumps(said, ensure_ascii=False, indent=1) + ";\n")


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--page", required=True)
    args.add_argument("--assets", required=True)
    args.add_argument("--languages", required=True, help="the asset generator's folder (its language tables)")
    args.add_argument("--site", required=True)
    args.add_argument("--simd-game", required=True, help="the SIMD link's output, without .js and .wasm")
    opts = args.parse_args()
    sys.path.insert(0, os.path.abspath(opts.languages))
    from kit import lang  # noqa: E402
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
    words = translations(lang, page_texts(os.path.join(opts.page, "texts.js"))).encode()
    digest.update(b"translations.js" + words)
    write_if_different(os.path.join(opts.site, "translations.js"), words)
    page_files.append("translations.js")
    for source, name in {**ICONS, **SCREENSHOTS}.items():
        with open(os.path.join(opts.assets, source), "rb") as f:
            write_if_different(os.path.join(opts.site, name), f.read())
        page_files.append(name)
    write_if_different(os.path.join(opts.site, "icon-maskable.png"),
                       maskable_icon(os.path.join(opts.assets, ICON_512)))
    page_files.append("icon-maskable.png")
    simd_game(opts.site, opts.simd_game)
    for name in ("twirlgala.js", PLAIN_WASM, SIMD_WASM):
        with open(os.path.join(opts.site, name), "rb") as f:
            digest.update(name.encode() + f.read())

    names = asset_names(opts.assets)
    overridden = {name[LANGUAGE.match(name).end():] for name in names if LANGUAGE.match(name)}
    cache = png_cache()
    os.makedirs(cache, exist_ok=True)
    pictures = [name for name in names if name.endswith(".png")]
    with concurrent.futures.ThreadPoolExecutor(jobs()) as pool:
        optimised = dict(zip(pictures, pool.map(lambda n: optimised_png(os.path.join(opts.assets, n), cache),
                                                pictures)))
    packs = {}  # key -> [[name, offset, size]], bytes
    for name in names:
        entry = packs.setdefault(pack_key(name, overridden), ([], bytearray()))
        data = optimised.get(name)
        if data is None:
            with open(os.path.join(opts.assets, name), "rb") as f:
                data = f.read()
        entry[0].append([name, len(entry[1]), len(data)])
        entry[1].extend(data)
        digest.update(name.encode() + data)
    listing = {}
    for key, (files, data) in sorted(packs.items()):
        pack_name = "assets.pack" if not key else "assets-" + key.replace("/", "-") + ".pack"
        write_if_different(os.path.join(opts.site, pack_name), bytes(data))
        code, part = split_key(key)
        listing[key] = {"pack": pack_name, "size": len(data), "language": code, "part": part, "files": files}

    # What an older build left: the unpacked tree, packs that are no longer made.
    shutil.rmtree(os.path.join(opts.site, "assets"), ignore_errors=True)
    wanted = {entry["pack"] for entry in listing.values()}
    for name in os.listdir(opts.site):
        stem = re.sub(r"\.(br|gz)$", "", name)
        if stem.endswith(".pack") and stem not in wanted:
            os.remove(os.path.join(opts.site, name))

    version = digest.hexdigest()[:16]
    languages = sorted({entry["language"] for entry in listing.values() if entry["language"]})
    files = {"version": version, "wasm": {name: os.path.getsize(os.path.join(opts.site, name)) for name in (PLAIN_WASM, SIMD_WASM)},
             "languages": languages, "order": [name for name, _ in LATER], "packs": listing}
    write_if_different(os.path.join(opts.site, "files.json"), json.dumps(files, separators=(",", ":")).encode())
    with open(os.path.join(opts.page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    # The worker keeps the page itself; the page keeps what it fetches (page.js). Not the pictures
    # only the manifest names (the large icons, the screenshots: the browser fetches those itself
    # when it offers to install the game), which would share a slow link with the main menu's pack.
    for_manifest = set(SCREENSHOTS.values()) | {ICONS[ICON_512], "icon-maskable.png"}
    shell = ["./"] + sorted(name for name in page_files + ["twirlgala.js"] if name not in for_manifest)
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(shell))
    write_if_different(os.path.join(opts.site, "sw.js"), worker.encode())

    # Both wasm files at once above all: brotli takes seconds over each.
    names = [name for name in os.listdir(opts.site) if not name.endswith((".png", ".br", ".gz", ".part"))]
    with concurrent.futures.ThreadPoolExecutor(jobs()) as pool:
        list(pool.map(lambda name: compressed_copies(opts.site, name), names))


if __name__ == "__main__":
    main()
