"""The language a group is drawn and spoken in, and its table of words (languages/<code>.py).

Groups write English: every word goes through paint.text (pictures) or audio.speak (lines), which
ask tr() for the current language's words. A group that used any word is built once more per
language (generate.py); what comes out different goes to languages/<code>/ in the tree.
"""
import importlib
import re

# The game's languages; English is the shared tree itself, the others shadow its words.
CODES = ["en", "es", "fr", "de", "pt-BR", "ru"]
ENGLISH = "en"

_table = None
_code = ENGLISH
_words_used = False
_LETTER = re.compile(r"[^\W\d_]")


def table(code):
    """The module languages/<code>.py (pt-BR is languages/pt_BR.py)."""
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


def own_font():
    """The font the language's script needs where the house font lacks it; None for the house font."""
    return getattr(_table or table(ENGLISH), "FONT", None)

