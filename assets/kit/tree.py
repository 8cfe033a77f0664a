"""The output tree: where every generated file goes, and how names resolve in it."""
import json
import os

from . import lang

# The folders the game searches after the asset root, in the game's order.
SEARCH_FOLDERS = ["Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"]
# A language's pictures with words and its spoken lines, under the names of the English ones; the
# game searches the folder (and the search folders inside it) before the shared tree.
LANGUAGES = "languages"


def language_folder(code):
    return "%s/%s/" % (LANGUAGES, code)


class Tree:
    def __init__(self, root, espeak="espeak-ng"):
        self.root = os.path.abspath(root)
        self.espeak = espeak
        self.written = []   # paths relative to the root
        self.inputs = []    # source files read besides the Python modules
        self.sound_kinds = {}  # sound file (relative path) -> its loudness kind

    def path(self, rel):
        """Absolute path for a file of the tree (its folder is made); records it as written."""
        rel = rel.replace("\\", "/")
        if rel.startswith("/") or ".." in rel.split("/"):
            raise ValueError("asset path must stay inside the tree: " + rel)
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if rel in self.written:
            raise ValueError("asset written twice: " + rel)
        self.written.append(rel)
        return full

    def write_bytes(self, rel, data):
        with open(self.path(rel), "wb") as f:
            f.write(data)

    def write_text(self, rel, text):
        self.write_bytes(rel, text.encode("utf-8"))

    def write_json(self, rel, obj):
        self.write_text(rel, json.dumps(obj, indent=1, ensure_ascii=False) + "\n")

    def source(self, path):
        """Notes a source file the group reads, so changing it regenerates the group."""
        self.inputs.append(os.path.abspath(path))
        return path


def resolve(root, name, language=None):
    """The file a name resolves to, as the game's file search does it; None when missing."""
    roots = [root]
    if language not in (None, lang.ENGLISH):
        roots.insert(0, os.path.join(root, language_folder(language)))
    for top in roots:
        for folder in [""] + SEARCH_FOLDERS:
            full = os.path.join(top, folder, name)
            if os.path.isfile(full):
                return full
    return None
