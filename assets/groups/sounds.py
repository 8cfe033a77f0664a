"""Sound effects and the background music (folder sounds), synthesized.

Every effect is short and has its own colour: the tap is a bright two-note blip, the camera a
shutter, save a rising whoosh into a ding, coins a run of pings, the completion jingle an arpeggio
of bells over a shimmer, the item sparkle a falling glissando, an item put on a pop under a
chime. bg.mp3 is a looped 16-bar pop tune.
"""
import numpy as np

from kit import audio as A


def selection():
    x = A.silence(0.3)
    x = A.place(x, A.bell("E6", 0.25), 0.0, 0.8)
    x = A.place(x, A.bell("B6", 0.22), 0.06, 0.7)
    x = A.place(x, A.pluck("E5", 0.12, "sine"), 0.0, 0.5)
    return x


def camera():
    # Shutter: a sharp click, the blades' rattle, a second click.
    x = A.silence(0.35)
    click = A.highpass(A.noise(0.02, 11), 2500) * A.decay_env(int(0.02 * A.RATE), 0.003)
    rattle = A.lowpass(A.noise(0.09, 12), 4000) * A.env(int(0.09 * A.RATE), 0.005, 0.03, 0.4, 0.04)
    x = A.place(x, click, 0.0, 1.0)
    x = A.place(x, rattle, 0.015, 0.5)
    x = A.place(x, click * 0.8, 0.11, 0.9)
    x = A.place(x, A.osc(1800, 0.04) * A.decay_env(int(0.04 * A.RATE), 0.006), 0.11, 0.3)
    return x


def save():
    n = int(0.35 * A.RATE)
    whoosh = A.lowpass(A.noise(0.35, 21), 3000) * np.sin(np.linspace(0, np.pi, n)) * 0.6
    sweep = A.osc(500, 0.35, "sine", glide_to=1500) * A.env(n, 0.02, 0.1, 0.6, 0.1) * 0.4
    x = A.place(A.silence(0.9), whoosh + sweep, 0.0)
    x = A.place(x, A.bell("G6", 0.6), 0.3, 0.9)
    x = A.place(x, A.bell("D7", 0.5, bright=0.6), 0.38, 0.5)
    return x


def coins():
    x = A.silence(1.3)
    rng = np.random.default_rng(4)
    for k in range(8):
        f = A.hz("B5") * (1 + 0.02 * rng.standard_normal())
        n = int(0.16 * A.RATE)
        ping = (A.osc(f, 0.16, "square") * 0.5 + A.osc(f * 1.335, 0.16, "sine")) * A.decay_env(n, 0.03)
        hi = A.osc(f * 1.335, 0.2, "sine") * A.decay_env(int(0.2 * A.RATE), 0.05)
        x = A.place(x, A.lowpass(ping, 6000), 0.09 * k, 0.6)
        x = A.place(x, hi, 0.09 * k + 0.05, 0.5)
    return A.room(x, 0.3, 0.15)


def completion():
    x = A.silence(2.4)
    for k, note in enumerate(["C5", "E5", "G5", "C6", "E6"]):
        x = A.place(x, A.bell(note, 1.4), 0.11 * k, 0.8)
        x = A.place(x, A.pluck(note, 0.3), 0.11 * k, 0.3)
    for k, note in enumerate(["C6", "E6", "G6"]):
        x = A.place(x, A.bell(note, 1.2, bright=0.5), 0.62, 0.45)
    shimmer = A.highpass(A.noise(1.6, 31), 6000) * A.env(int(1.6 * A.RATE), 0.3, 0.4, 0.4, 0.9) * 0.12
    x = A.place(x, shimmer, 0.45)
    return A.room(x, 0.6, 0.25)


def apply(k):
    # An item put on: a soft pop, a brush of air and a two-note chime; five keys, one per variant.
    root = ["C6", "D6", "E6", "G6", "A6"][k]
    x = A.silence(0.6)
    n = int(0.06 * A.RATE)
    pop = A.osc(A.hz(root) / 4, 0.06, "sine", glide_to=A.hz(root) / 2) * A.decay_env(n, 0.012)
    swish = A.highpass(A.noise(0.18, 40 + k), 3000) * A.env(int(0.18 * A.RATE), 0.03, 0.05, 0.5, 0.1)
    x = A.place(x, pop, 0.0, 0.9)
    x = A.place(x, swish, 0.01, 0.25)
    x = A.place(x, A.bell(root, 0.45, bright=0.7), 0.05, 0.5)
    x = A.place(x, A.bell(A.hz(root) * 1.5, 0.4, bright=0.5), 0.12, 0.35)
    return A.room(x, 0.4, 0.2)


def sparkle():
    x = A.silence(1.0)
    for k, note in enumerate(["E7", "C7", "A6", "G6", "E6", "C6"]):
        x = A.place(x, A.bell(note, 0.45, bright=0.8), 0.045 * k, 0.55)
    return A.room(x, 0.5, 0.3)


# --- the background music ----------------------------------------------------------------------

BPM = 112
BEAT = 60.0 / BPM
CHORDS = [("C4", "maj"), ("A3", "min"), ("F3", "maj"), ("G3", "maj"),
          ("C4", "maj"), ("E3", "min"), ("F3", "maj", "G3", "maj"), ("C4", "maj"),
          ("F3", "maj"), ("G3", "maj"), ("E3", "min"), ("A3", "min"),
          ("F3", "maj"), ("G3", "maj"), ("C4", "maj"), ("G3", "sus")]
MELODY = [
    [("E5", 1), ("G5", .5), ("A5", .5), ("G5", 1), ("E5", 1)],
    [("C5", 1), ("E5", .5), ("G5", .5), ("A5", 2)],
    [("A5", 1), ("G5", .5), ("F5", .5), ("E5", 1), ("F5", 1)],
    [("D5", 1.5), ("E5", .5), ("G5", 2)],
    [("E5", 1), ("G5", .5), ("A5", .5), ("C6", 1), ("B5", 1)],
    [("G5", 1), ("E5", .5), ("G5", .5), ("B5", 2)],
    [("A5", 1), ("C6", 1), ("B5", 1), ("G5", 1)],
    [("C6", 3), (None, 1)],
    [("A5", .5), ("A5", .5), ("C6", 1), ("A5", 1), ("F5", 1)],
    [("G5", .5), ("G5", .5), ("B5", 1), ("G5", 1), ("D5", 1)],
    [("E5", 1), ("G5", 1), ("B5", 1), ("G5", 1)],
    [("A5", 1.5), ("G5", .5), ("E5", 2)],
    [("F5", 1), ("A5", 1), ("C6", 1), ("D6", 1)],
    [("D6", 1), ("C6", .5), ("B5", .5), ("G5", 2)],
    [("E6", 1), ("D6", .5), ("C6", .5), ("G5", 1), ("E5", 1)],
    [("D5", 1), ("E5", 1), ("G5", 1.5), (None, .5)],
]


def music():
    bars = len(CHORDS)
    length = bars * 4 * BEAT
    tail = 2.0
    x = A.silence(length + tail)
    for bar, chord in enumerate(CHORDS):
        t0 = bar * 4 * BEAT
        halves = [chord[:2], chord[2:]] if len(chord) == 4 else [chord, chord]
        for h, (root, kind) in enumerate(halves):
            th = t0 + h * 2 * BEAT
            freqs = A.chord_freqs(root, kind)
            x = A.place(x, A.pad(freqs, 2 * BEAT), th, 0.16)
            # Bass: root on the beat, the octave on the off-beat.
            for k, (mult, at, dur) in enumerate(((1, 0, 0.9), (2, 0.5, 0.4), (1, 1, 0.4), (2, 1.5, 0.4))):
                x = A.place(x, A.bass(A.hz(root) / 2 * mult, dur * BEAT), th + at * BEAT, 0.42)
            # Arpeggio of plucks in eighths.
            arp = [freqs[0] * 2, freqs[1] * 2, freqs[2] * 2, freqs[1] * 2]
            for k in range(4):
                x = A.place(x, A.pluck(arp[k], 0.3), th + k * 0.5 * BEAT, 0.13)
        # Drums.
        for beat in range(4):
            tb = t0 + beat * BEAT
            if beat in (0, 2):
                x = A.place(x, A.kick(), tb, 0.75)
            else:
                x = A.place(x, A.snare(seed=bar * 4 + beat), tb, 0.32)
            x = A.place(x, A.hat(seed=bar * 8 + beat * 2), tb, 0.2)
            x = A.place(x, A.hat(seed=bar * 8 + beat * 2 + 1), tb + BEAT / 2, 0.14)
            x = A.place(x, A.shaker(seed=bar * 16 + beat), tb + BEAT * 0.75, 0.1)
        # Melody, doubled by a soft bell on the long notes.
        t = t0
        for note, beats in MELODY[bar]:
            if note is not None:
                x = A.place(x, A.lead(note, beats * BEAT * 0.95), t, 0.3)
                if beats >= 1:
                    x = A.place(x, A.bell(note, min(1.2, beats * BEAT)), t, 0.12)
            t += beats * BEAT
    x = A.room(x, 0.5, 0.18)
    return A.loop_fold(x, length)


def build(tree):
    A.mp3(tree, "sounds/selection.mp3", selection(), "effect")
    A.mp3(tree, "sounds/camera.mp3", camera(), "effect")
    A.mp3(tree, "sounds/save.mp3", save(), "effect")
    A.mp3(tree, "sounds/coins.mp3", coins(), "effect")
    A.mp3(tree, "sounds/completion.mp3", completion(), "effect")
    A.mp3(tree, "sounds/DressUpselection.mp3", sparkle(), "effect")
    for k in range(5):
        A.mp3(tree, "sounds/MakeUpApply/%d.mp3" % k, apply(k), "effect")
    A.mp3(tree, "sounds/bg.mp3", music(), "music", fades=False)
