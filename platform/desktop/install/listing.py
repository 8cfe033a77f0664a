#!/usr/bin/env python3
"""Writes the menu entry and the AppStream metainfo in every language the game speaks.

    listing.py --assets ASSETS_SOURCE --version VERSION --out FOLDER

The two files beside this script are the English originals. The languages are the asset
generator's (ASSETS_SOURCE/kit/lang.py, CODES), and each one's words come from the LISTING table
of its language file (ASSETS_SOURCE/languages/<code>.py), keyed by the English text on one line.
A text a table lacks stops the build, as a missing word of the game does. The metainfo also gets
the version in its release (@PROJECT_VERSION@) and the list of the languages.
"""
import argparse
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DESKTOP = "twirlgala.desktop"
METAINFO = "com.twirlgala.twirlgala.metainfo.xml"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The desktop entry's keys with words, and the one among them that is a list.
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
LIST_KEY = "Keywords"
# The metainfo's elements with words, as paths from the component.
METAINFO_PATHS = ("name", "summary", "description/p", "description/ul/li", "keywords/keyword",
                  "screenshots/screenshot/caption", "releases/release/description/p")


class Words:
    """The listing's words of every language but English."""

    def __init__(self, lang):
        self.lang = lang
        self.codes = [c for c in lang.CODES if c != lang.ENGLISH]

    @staticmethod
    def locale(code):
        """The locale name desktop entries and AppStream use: pt-BR -> pt_BR."""
        return code.replace("-", "_")

    def of(self, code, english):
        table = getattr(self.lang.table(code), "LISTING", None) or {}
        key = self.lang.key(english)
        if key not in table:
            raise SystemExit("languages/%s.py has no LISTING words for %r" % (self.locale(code), key))
        return table[key]


def desktop_entry(words, text):
    out = []
    for line in text.splitlines():
        out.append(line)
        key, sep, value = line.partition("=")
        if not sep or key not in DESKTOP_KEYS:
            continue
        for code in words.codes:
            if key == LIST_KEY:
                said = "".join(words.of(code, item) + ";" for item in value.split(";") if item)
            else:
                said = words.of(code, value)
            out.append("%s[%s]=%s" % (key, words.locale(code), said))
    return "\n".join(out) + "\n"


def metainfo(words, text, version):
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    root = ET.fromstring(text.replace("@PROJECT_VERSION@", version), parser=parser)
    for path in METAINFO_PATHS:
        parent_path, _, tag = path.rpartition("/")
        for parent in root.findall(parent_path or "."):
            for index, english in reversed(list(enumerate(parent.findall(tag)))):
                english.text = words.lang.key(english.text)
                at = list(parent).index(english)
                for n, code in enumerate(words.codes):
                    copy = ET.Element(tag, {XML_LANG: words.locale(code)})
                    copy.text = words.of(code, english.text)
                    parent.insert(at + 1 + n, copy)
    languages = ET.SubElement(root, "languages")
    for code in words.lang.CODES:
        ET.SubElement(languages, "lang").text = words.locale(code)
    ET.indent(root, "  ")
    # The comments before the root (the licence) are kept as they are written.
    head = text[:text.index("<component")]
    return head + ET.tostring(root, encoding="unicode") + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, help="the asset generator's folder")
    parser.add_argument("--version", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    sys.path.insert(0, os.path.abspath(args.assets))
    from kit import lang  # noqa: E402

    words = Words(lang)
    os.makedirs(args.out, exist_ok=True)
    for name, make in ((DESKTOP, lambda t: desktop_entry(words, t)),
                       (METAINFO, lambda t: metainfo(words, t, args.version))):
        with open(os.path.join(HERE, name), encoding="utf-8") as f:
            written = make(f.read())
        with open(os.path.join(args.out, name), "w", encoding="utf-8") as f:
            f.write(written)


if __name__ == "__main__":
    main()
