"""Level 6, the stage: its sounds (folder sounds), synthesized and spoken.

Picking a decoration plays a tick, a sparkle and a whoosh together, and its landing a cheer and a
chime a frame later, so each of those lives in its own register: the tick high and short, the
sparkles above the voices, the whoosh a soft noise, the chimes in the middle. The dance music is a
four-on-the-floor loop at 124 beats a minute, brighter than the game's tune.
"""
import numpy as np

from kit import audio as A

from groups import speech
from parts.stagetext import TUTORIAL_LINES

CHEERS = [(speech.LILY, "Wow!"), (speech.MAYA, "Cool!"), (speech.LILY, "Yay!"), (speech.MAYA, "So pretty!"),
          (speech.LILY, "Awesome!"), (speech.MAYA, "I love it!")]


def tick():
    x = A.silence(0.14)
    x = A.place(x, A.osc(2400, 0.05, "sine", glide_to=3200) * A.decay_env(int(0.05 * A.RATE), 0.01), 0, 0.7)
    x = A.place(x, A.bell("C7", 0.12), 0.02, 0.5)
    return x


def sparkle(notes):
    x = A.silence(0.7)
    for k, note in enumerate(notes):
        x = A.place(x, A.bell(note, 0.4, bright=0.9), 0.04 * k, 0.45)
    shimmer = A.highpass(A.noise(0.5, 61), 7000) * A.env(int(0.5 * A.RATE), 0.05, 0.1, 0.4, 0.3) * 0.15
    return A.room(A.place(x, shimmer, 0.02), 0.4, 0.25)


def whoosh():
    n = int(0.45 * A.RATE)
    air = A.lowpass(A.noise(0.45, 63), 2600) * np.sin(np.linspace(0, np.pi, n)) ** 2
    sweep = A.osc(300, 0.45, "sine", glide_to=900) * A.env(n, 0.05, 0.1, 0.5, 0.2) * 0.25
    return air * 0.8 + sweep


def chime(chord):
    x = A.silence(0.9)
    for k, note in enumerate(chord):
        x = A.place(x, A.bell(note, 0.8, bright=0.5), 0.03 * k, 0.5)
    return A.room(x, 0.5, 0.2)


def fanfare_in():
    # A short drum roll into a bright "ta-da!" chord: the stage panel comes in.
    x = A.silence(1.5)
    for k in range(14):
        x = A.place(x, A.snare(0.12, seed=70 + k), 0.035 * k, 0.25 + 0.03 * k)
    for note in ("C5", "E5", "G5", "C6"):
        x = A.place(x, A.lead(note, 0.7, "saw"), 0.52, 0.28)
    x = A.place(x, A.kick(), 0.52, 0.9)
    for note in ("E6", "G6", "C7"):
        x = A.place(x, A.bell(note, 0.8), 0.56, 0.25)
    return A.room(x, 0.6, 0.22)


def show_start():
    # The curtain rises: a crowd's cheer and applause under a fanfare.
    seconds = 2.4
    n = int(seconds * A.RATE)
    crowd = A.lowpass(A.highpass(A.noise(seconds, 81), 500), 3500) * A.env(n, 0.15, 0.4, 0.55, 1.0) * 0.5
    claps = A.silence(seconds)
    rng = np.random.default_rng(83)
    for t in np.sort(rng.uniform(0.05, 2.1, 70)):
        clap = A.highpass(A.noise(0.03, int(t * 1000)), 1500) * A.decay_env(int(0.03 * A.RATE), 0.006)
        claps = A.place(claps, clap, t, rng.uniform(0.2, 0.5))
    x = crowd + claps[:n]
    for note, at, dur in (("G4", 0.0, 0.14), ("C5", 0.15, 0.14), ("E5", 0.3, 0.14), ("G5", 0.45, 0.6),
                          ("E5", 1.05, 0.12), ("G5", 1.18, 0.8)):
        x = A.place(x, A.lead(note, dur, "saw"), at, 0.35)
        x = A.place(x, A.lead(A.hz(note) * 0.5, dur, "square"), at, 0.15)
    return A.room(x, 0.7, 0.2)


# --- the dance music --------------------------------------------------------------------------

BPM = 124
BEAT = 60.0 / BPM
PROGRESSION = [("A3", "min"), ("F3", "maj"), ("C4", "maj"), ("G3", "maj")] * 2
HOOK = [("E5", .5), ("E5", .5), ("G5", .5), ("A5", 1), ("G5", .5), ("E5", 1),
        ("C5", .5), ("D5", .5), ("E5", 1), ("D5", .5), ("C5", .5), ("A4", 1),
        ("E5", .5), ("E5", .5), ("G5", .5), ("A5", 1), ("C6", .5), ("B5", 1),
        ("A5", .5), ("G5", .5), ("E5", 1), ("D5", .5), ("E5", 1.5)]


def dance_music():
    bars = len(PROGRESSION)
    length = bars * 4 * BEAT
    x = A.silence(length + 2.0)
    for bar, (root, kind) in enumerate(PROGRESSION):
        t0 = bar * 4 * BEAT
        freqs = A.chord_freqs(root, kind)
        # Off-beat stabs of the chord and a pumping octave bass.
        for beat in range(4):
            tb = t0 + beat * BEAT
            x = A.place(x, A.kick(0.3), tb, 0.85)
            x = A.place(x, A.hat(0.05, seed=bar * 8 + beat), tb + BEAT / 2, 0.32)
            x = A.place(x, A.hat(0.04, seed=bar * 8 + beat + 100), tb + BEAT * 0.75, 0.12)
            if beat in (1, 3):
                x = A.place(x, A.snare(0.2, seed=bar * 4 + beat) * 0.8 + A.shaker(0.2, seed=bar + beat), tb, 0.4)
            stab = sum(A.pluck(f * 2, 0.22, "saw") for f in freqs) / 3
            x = A.place(x, A.lowpass(stab, 3000), tb + BEAT / 2, 0.2)
            for half in (0, 0.5):
                mult = 1 if half == 0 else 2
                x = A.place(x, A.bass(A.hz(root) / 2 * mult, BEAT * 0.45), tb + half * BEAT, 0.45)
        x = A.place(x, A.pad(freqs, 4 * BEAT), t0, 0.1)
    # The hook over the second half, a bell doubling it an octave up.
    t = 4 * 4 * BEAT
    for note, beats in HOOK:
        x = A.place(x, A.lead(note, beats * BEAT * 0.9), t, 0.26)
        x = A.place(x, A.bell(A.hz(note) * 2, min(0.6, beats * BEAT)), t, 0.06)
        t += beats * BEAT
    x = A.room(x, 0.45, 0.15)
    return A.loop_fold(x, length)


def build(tree):
    # Each line is said while its girl talks for 2 s: a touch quicker than her usual pace.
    for i, (voice, line) in enumerate(TUTORIAL_LINES):
        A.mp3(tree, "sounds/dancepop%d.mp3" % (i + 1), A.speak(tree, line, **dict(voice, speed=186)), "speech")
    A.mp3(tree, "sounds/dancestart.mp3", fanfare_in(), "effect")
    # A decoration put on plays the tick, a sparkle, the whoosh, a chime and a cheer at once:
    # the four effects sit well under the others so that together they stay under full scale.
    A.mp3(tree, "sounds/selectitem.mp3", tick(), "effect", offset=-5)
    for r, notes in enumerate((("G6", "B6", "D7", "G7"), ("E6", "A6", "C7", "E7"), ("A6", "F6", "D7", "A7"))):
        A.mp3(tree, "sounds/DecoApply/%d.mp3" % r, sparkle(notes), "effect", offset=-7)
    A.mp3(tree, "sounds/applyItem.mp3", whoosh(), "effect", offset=-6)
    for r, (voice, line) in enumerate(CHEERS):
        A.mp3(tree, "sounds/nEx_%d.mp3" % r, A.speak(tree, line, **voice), "speech")
    for r, chord in enumerate((("C5", "E5", "G5"), ("F5", "A5", "C6"), ("G5", "B5", "D6"))):
        A.mp3(tree, "sounds/DecorationApply%d.mp3" % r, chime(chord), "effect", offset=-6)
    A.mp3(tree, "sounds/start-show.mp3", show_start(), "effect")
    A.mp3(tree, "sounds/stage-dancing-bg.mp3", dance_music(), "music", fades=False)
