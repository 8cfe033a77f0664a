"""The language a group is drawn and spoken in, and its table of words (languages/<code>.py).

Groups write English: every word goes through paint.text (pictures) or audio.speak (lines), which
ask tr() for the current language's words. A group that used any word is built once more per
language (generate.py); what comes out different goes to languages/<code>/ in the tree.
"""
import importlib
import re

# The game's languages; English is the shared tree itself, the others shadow its words.
CODES = ["en", "es", "es-419", "fr", "de", "pt-BR", "ru", "it", "nl", "pl", "tr", "id"]
ENGLISH = "en"

_table = None
_code = ENGLISH
_words_used = False
_LETTER = re.compile(r"[^\W\d_]")


def table(code):
    """The module languages/<code>.py (pt-BR is languages/pt_BR.py, es-419 languages/es_419.py)."""
    return importlib.import_module("languages." + code.replace("-", "_"))


def use(code):
    global _table, _code
    _table, _code = table(code), code


def current():
    return _code


def words_used():
    """Whether any text asked for so far was words (not only digits or signs)."""
    return _words_used


def key(text):
    """The table's key for an English text: its words on one line."""
    return " ".join(text.split())


def tr(text):
    """The current language's words for an English text; a text without letters stays as it is.
    A word the table lacks stops the build (each table must be complete)."""
    global _words_used
    if not _LETTER.search(text):
        return text
    _words_used = True
    if _code == ENGLISH:
        return text
    k = key(text)
    if k not in _table.LINES:
        raise KeyError("languages/%s.py has no words for %r" % (_code.replace("-", "_"), k))
    return _table.LINES[k]


def voice(english_voice):
    """espeak-ng's voice for the current language with the English line's variant:
    'en-us+f4' -> 'fr-fr+f4'."""
    variant = english_voice.partition("+")[2]
    name = (_table or table(ENGLISH)).VOICE
    return name + ("+" + variant if variant else "")


def letters():
    """Every character the current language's table writes (English: None, the groups' own)."""
    if _code == ENGLISH:
        return None
    return set("".join(_table.LINES.values()))


def words_file(tree, rel, texts):
    """Writes the current language's words for each English text, one a line, to rel (words
    the game itself puts on screen or hands on, e.g. the desktop's notification)."""
    lines = [typeset(tr(t)) for t in texts]
    if any("\n" in line for line in lines):
        raise ValueError("%s: a text of a words file must stay on one line" % rel)
    tree.write_text(rel, "".join(line + "\n" for line in lines))


# --- each language's own writing rules ---------------------------------------------------------

# Upper case is str.upper() but for the letters a language cases its own way: Turkish and
# Azerbaijani keep the dot on i (i -> İ; dotless ı -> I is str.upper()'s already).
_UPPER = {"tr": str.maketrans({"i": "İ"}), "az": str.maketrans({"i": "İ"})}

NARROW_NO_BREAK_SPACE = "\u202f"
NO_BREAK_SPACES = "\u00a0\u202f"
# French sets a narrow no-break space before ! ? : ; and inside guillemets: a space the table
# writes there becomes one (none is added where the table has none, as in a web address).
_FRENCH_SPACES = [(re.compile("[ \u00a0]+([!?:;»])"), NARROW_NO_BREAK_SPACE + r"\1"),
                  (re.compile("(«)[ \u00a0]+"), r"\1" + NARROW_NO_BREAK_SPACE)]
_SPACING = {"fr": _FRENCH_SPACES}
# Marks that close what comes before them: a line never starts with one.
CLOSING_MARKS = "!?.,:;…)]}»%—–"


def upper(text, code=None):
    """text in capitals by the rules of the language (default: the current one)."""
    table = _UPPER.get(code or _code)
    return (text.translate(table) if table else text).upper()


def typeset(words, code=None):
    """The words with the spaces their language sets round punctuation."""
    for pattern, replacement in _SPACING.get(code or _code, []):
        words = pattern.sub(replacement, words)
    return words


def breakable_words(line):
    """The pieces a line may be broken between: split at plain spaces only (never at a no-break
    space), each mark that closes a phrase kept with the word before it."""
    pieces = []
    for piece in line.split(" "):
        if not piece:
            continue
        if pieces and piece[0] in CLOSING_MARKS:
            pieces[-1] += " " + piece
        else:
            pieces.append(piece)
    return pieces
