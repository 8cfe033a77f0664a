"""English: the words as the groups write them (no table), spoken by espeak-ng's American voice."""
NAME = "English"
VOICE = "en-us"
LINES = None
LISTING = None
PAGE = None
