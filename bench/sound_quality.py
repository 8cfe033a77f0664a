#!/usr/bin/env python3
"""What each MP3 compression level does to a few of the game's sounds: bytes, loudness, spectrum,
and how much of the coding noise rises above what the sound masks.

    bench/sound_quality.py [LEVEL...]      (default: 0.4 0.5 0.6 0.7)

Speaks lines in several languages (espeak-ng, as the asset build does, with and without the small
jingles some lines play over) and makes a few effects and the music with the asset kit, brings each to its kind's
loudness, encodes it with the kit's own MP3 writer at each level and decodes it again. For each:
the bytes, the integrated loudness (LUFS), the largest change of a band's level against the
source (dB, seven bands from 50 Hz to 11 kHz) and the coding noise against a simple masking model
(per 23 ms and Bark band: the sound spread over the bands 10 dB down, or the threshold in quiet with
full scale at 90 dB SPL): the share of bands with the noise over the mask and the 99th percentile
of noise-to-mask (dB; below 0: under the mask). The model is rough: it compares levels, it does not
replace listening.
"""
import os
import sys
import tempfile

import numpy as np
import soundfile
from scipy import signal

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "assets"))
sys.path.insert(0, os.path.join(HERE, "..", "assets", "groups"))
from kit import audio as A, lang, loudness  # noqa: E402
from kit.tree import Tree  # noqa: E402
import sounds as effects  # noqa: E402
import speech  # noqa: E402

BANDS = [(50, 250), (250, 500), (500, 1000), (1000, 2000), (2000, 4000), (4000, 8000), (8000, 11000)]
FULL_SCALE_SPL = 90.0
MASK_OFFSET = 10.0


def bark(f):
    return 13 * np.arctan(0.00076 * f) + 3.5 * np.arctan((f / 7500) ** 2)


def quiet_db(f):
    """The threshold in quiet (Terhardt), dB SPL."""
    k = np.maximum(f, 20) / 1000
    return 3.64 * k ** -0.8 - 6.5 * np.exp(-0.6 * (k - 3.3) ** 2) + 1e-3 * k ** 4


def noise_over_mask(ref, dec, rate):
    n = min(len(ref), len(dec))
    seg = int(0.023 * rate) // 2 * 2
    f, _, r = signal.stft(ref[:n], rate, nperseg=seg)
    _, _, d = signal.stft(dec[:n], rate, nperseg=seg)
    band = np.floor(bark(f)).astype(int)
    used = sorted(set(band))
    sine = (np.sum(signal.get_window("hann", seg)) / 2) ** 2  # a full-scale sine's bin power
    power = np.array([np.sum(np.abs(r[band == b]) ** 2, axis=0) for b in used]) / sine
    noise = np.array([np.sum(np.abs(d[band == b] - r[band == b]) ** 2, axis=0) for b in used]) / sine
    centre = np.array([bark(f[band == b]).mean() for b in used])
    dz = centre[:, None] - centre[None, :] + 0.474
    spread = 10 ** ((15.81 + 7.5 * dz - 17.5 * np.sqrt(1 + dz * dz)) / 10)
    quiet = np.array([10 ** ((quiet_db(f[band == b]).min() - FULL_SCALE_SPL) / 10) for b in used])[:, None]
    mask = np.maximum(spread @ power * 10 ** (-MASK_OFFSET / 10), quiet)
    heard = power > quiet
    nmr = 10 * np.log10(noise[heard] / mask[heard] + 1e-30)
    return 100.0 * np.mean(nmr > 0), np.percentile(nmr, 99)


def band_levels(x, rate):
    f, p = signal.welch(x, rate, nperseg=2048)
    return np.array([10 * np.log10(np.sum(p[(f >= lo) & (f < hi)]) + 1e-30) for lo, hi in BANDS])


def sounds(tree):
    """(name, kind, signal) of the sounds measured."""
    lines = [("en", speech.HOST, "Welcome to Twirl Gala!", None), ("de", speech.MAYA, "Tap a house to play!", None),
             ("fr", speech.LILY, "Strike a pose!", None),
             ("ru", speech.LILY, "Dress up, spa, make-up, photos, food and a dance show!", None),
             ("it", speech.MAYA, "Watch a video to open the stage!", None),
             ("tr", speech.MAYA, "So pretty!", ("E6", "G6", "C7")),
             ("es", speech.LILY, "Beautiful!", ("G6", "B6", "D7")),
             ("en", speech.HOST, "Welcome to Twirl Gala!", ("C6", "E6", "G6"))]
    for code, voice, text, jingle in lines:
        lang.use(code)
        x = A.speak(tree, text, **voice)
        yield "%s %r%s" % (code, text, " over a jingle" if jingle else ""), "speech", \
            speech._sparkle_under(x, jingle) if jingle else x
    lang.use(lang.ENGLISH)
    for name in ("selection", "camera", "save", "coins", "completion", "sparkle"):
        yield name, "effect", getattr(effects, name)()
    yield "apply 0", "effect", effects.apply(0)
    yield "the music (bg)", "music", effects.music()


def main():
    levels = [float(a) for a in sys.argv[1:]] or [0.4, 0.5, 0.6, 0.7]
    with tempfile.TemporaryDirectory() as tmp:
        tree = Tree(tmp)
        path = os.path.join(tmp, "sound.mp3")
        totals = {}
        for name, kind, x in sounds(tree):
            x = loudness.level(A.fade(x), kind, A.RATE)
            print("%s (%s, %.2f s, %.1f LUFS)" % (name, kind, len(x) / A.RATE, loudness.integrated(x, A.RATE)))
            for level in levels:
                A.write_mp3(path, x, level)
                size = os.path.getsize(path)
                totals[kind, level] = totals.get((kind, level), 0) + size
                y, rate = soundfile.read(path)
                over, p99 = noise_over_mask(x, y, rate)
                bands = band_levels(y, rate) - band_levels(x, A.RATE)
                print("  level %.2f: %6d B  %6.1f LUFS  bands within %.1f dB  noise over the mask in %4.1f %% "
                      "(99th percentile %+.1f dB)" % (level, size, loudness.integrated(y, rate),
                                                      np.max(np.abs(bands)), over, p99))
        for kind in ("speech", "effect", "music"):
            print("%s, all: %s" % (kind, ", ".join("%.2f %d B" % (level, totals[kind, level]) for level in levels)))


if __name__ == "__main__":
    main()
