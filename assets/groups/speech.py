"""Spoken lines (folder sounds): espeak-ng with bright female voices, over small jingles.

Girl 1 (Lily) and girl 2 (Maya) have their own voices; the lines of the map intro are the texts
of the speech popups (groups/selection.py shows the same words).
"""
from kit import audio as A

LILY = dict(voice="en-us+f4", pitch=78, speed=168)
MAYA = dict(voice="en-us+f2", pitch=66, speed=168)
HOST = dict(voice="en-us+f3", pitch=74, speed=140)

# The map intro, one line per popup; shared with the popups' text.
INTRO_LINES = [
    (LILY, "Hi! Welcome to Twirl Gala!"),
    (MAYA, "Tap a house to play!"),
    (LILY, "Dress up, spa, make-up, photos, food and a dance show!"),
    (MAYA, "Watch a video to open the stage!"),
]
DRESS_UP_PRAISE = [(LILY, "Wow!"), (MAYA, "So pretty!"), (LILY, "Beautiful!")]
MAKE_UP_PRAISE = [(MAYA, "Gorgeous!"), (LILY, "Lovely!"), (MAYA, "Amazing!"), (LILY, "Perfect!"),
                  (MAYA, "Stunning!")]


def _sparkle_under(voice, start_notes=("C6", "E6", "G6")):
    x = A.silence(0.5)
    for k, note in enumerate(start_notes):
        x = A.place(x, A.bell(note, 0.5, bright=0.7), 0.05 * k, 0.35)
    return A.place(x, voice, 0.12, 1.0)


def _fanfare():
    x = A.silence(1.6)
    for k, (note, at, dur) in enumerate((("G4", 0, .14), ("C5", .15, .14), ("E5", .3, .14),
                                         ("G5", .45, .5), ("E5", .95, .12), ("G5", 1.08, .5))):
        x = A.place(x, A.lead(note, dur, "saw"), at, 0.45)
        x = A.place(x, A.lead(A.hz(note) * 0.5, dur, "square"), at, 0.2)
    for note in ("C6", "E6", "G6"):
        x = A.place(x, A.bell(note, 0.9), 1.08, 0.3)
    return A.room(x, 0.6, 0.2)


def build(tree):
    welcome = A.speak(tree, "Welcome to Twirl Gala!", **HOST)
    A.mp3(tree, "sounds/welcome.mp3", _sparkle_under(welcome), "speech")
    for i, (voice, line) in enumerate(INTRO_LINES):
        A.mp3(tree, "sounds/sele%d.mp3" % (i + 1), A.speak(tree, line, **voice), "speech")
    for i, (voice, line) in enumerate(DRESS_UP_PRAISE):
        A.mp3(tree, "sounds/DressUpExp/%d.mp3" % i,
              _sparkle_under(A.speak(tree, line, **voice), ("E6", "G6", "C7")), "speech")
    for i, (voice, line) in enumerate(MAKE_UP_PRAISE):
        A.mp3(tree, "sounds/MakeUpExp/%d.mp3" % i,
              _sparkle_under(A.speak(tree, line, **voice), ("G6", "B6", "D7")), "speech")
    cheer = A.speak(tree, "Congratulations!", **HOST)
    A.mp3(tree, "sounds/congratulation.mp3", A.place(_fanfare(), cheer, 0.55, 0.9), "speech")
