"""The stage level's tutorial lines: the words of its two speech bubbles (groups/stage.py) and of
the two spoken lines (groups/stagesounds.py), kept in one place so they always agree."""
from groups import speech

TUTORIAL_LINES = [(speech.LILY, "Let's decorate the stage!"), (speech.MAYA, "Then pick dance moves!")]
