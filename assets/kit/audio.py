"""A small synthesizer for the game's sounds, spoken lines by espeak-ng, and MP3 output.

Signals are mono numpy float arrays at RATE samples a second. Instruments are functions of a
frequency and a length; mp3() brings a sound to its kind's loudness (kit.loudness) and encodes it
with libsndfile (through the soundfile module). Filtering and resampling are scipy.signal's.
"""
import os
import subprocess
import tempfile
import wave
from math import gcd

import numpy as np
import soundfile
from scipy import signal

from . import lang, loudness

RATE = 44100

# MP3 through libsndfile's encoder (LAME) at a variable bitrate. Its compression level (0 the best,
# 1 the smallest) is LAME's VBR quality over ten. Each kind takes the lowest level that keeps the
# coding noise under what the sound itself masks (bench/sound_quality.py): speech in every language
# measured at 0.5; the music, tonal and dense, still 14 dB under at 0.6; the effects' taps and
# clicks are already near that edge at 0.4.
QUALITY = {"speech": 0.5, "effect": 0.4, "music": 0.6}
# sndfile.h's commands and mode (soundfile 0.12 declares sf_command but none of these).
_SET_COMPRESSION_LEVEL, _GET_BITRATE_MODE, _SET_BITRATE_MODE = 0x1301, 0x1304, 0x1305
_BITRATE_MODE_VARIABLE = 2

NOTE_INDEX = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6,
              "Gb": 6, "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def hz(note):
    """'A4' -> 440.0; numbers pass through."""
    if not isinstance(note, str):
        return float(note)
    name, octave = note[:-1], int(note[-1])
    return 440.0 * 2 ** ((NOTE_INDEX[name] + 12 * (octave + 1) - 69) / 12.0)


def silence(seconds):
    return np.zeros(int(seconds * RATE))


def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def env(n, attack=0.005, decay=0.1, sustain=0.6, release=0.1, length=None):
    """An ADSR envelope of n samples (times in seconds); the release ends the signal."""
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    held = max(0, n - a - d - r)
    e = np.concatenate([np.linspace(0, 1, max(a, 1), endpoint=False),
                        np.linspace(1, sustain, max(d, 1), endpoint=False),
                        np.full(held, sustain),
                        np.linspace(sustain, 0, max(r, 1))])
    return e[:n] if len(e) >= n else np.pad(e, (0, n - len(e)))


def decay_env(n, half_life):
    return 0.5 ** (np.arange(n) / (half_life * RATE))


def osc(freq, seconds, shape="sine", vibrato=0.0, vib_rate=5.5, glide_to=None):
    """An oscillator; freq may glide to glide_to over the length."""
    t = t_axis(seconds)
    f = np.full(len(t), hz(freq))
    if glide_to is not None:
        f = np.geomspace(hz(freq), hz(glide_to), len(t))
    if vibrato:
        f = f * (1 + vibrato * np.sin(2 * np.pi * vib_rate * t))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    if shape == "sine":
        return np.sin(phase)
    if shape == "triangle":
        return 2 / np.pi * np.arcsin(np.sin(phase))
    if shape == "square":
        # A soft square: a few odd harmonics, no harsh edges.
        return sum(np.sin(phase * k) / k for k in (1, 3, 5, 7)) * 0.9
    if shape == "saw":
        return sum(np.sin(phase * k) / k for k in range(1, 9)) * 0.6
    raise ValueError(shape)


def noise(seconds, seed=1):
    return np.random.default_rng(seed).uniform(-1, 1, int(seconds * RATE))


def lowpass(x, cutoff):
    """A two-pole low-pass (two one-pole passes), cutoff in Hz."""
    a = np.exp(-2 * np.pi * cutoff / RATE)
    for _ in range(2):
        x = signal.lfilter([1 - a], [1, -a], x)
    return x


def highpass(x, cutoff):
    return x - lowpass(x, cutoff)


def echo(x, delay, feedback=0.35, mix=0.3, repeats=4):
    out = np.copy(x)
    d = int(delay * RATE)
    out = np.pad(out, (0, d * repeats))
    for k in range(1, repeats + 1):
        out[d * k:d * k + len(x)] += x * mix * feedback ** (k - 1)
    return out


def room(x, size=0.6, mix=0.22):
    """A light room: a few comb echoes at mutually prime delays, low-passed."""
    wet = np.zeros(len(x) + int(0.5 * RATE))
    for delay, gain in ((0.0297, 0.7), (0.0371, 0.65), (0.0411, 0.6), (0.0437, 0.55)):
        d = int(delay * RATE * (0.6 + size))
        g = gain * (0.55 + 0.4 * size)
        buf = np.zeros(len(wet))
        buf[:len(x)] += x
        # y[n] = x[n] + g y[n-d], block by block (each block depends only on the previous one).
        for s in range(d, len(buf), d):
            buf[s:s + d] += g * buf[s - d:s - d + len(buf[s:s + d])]
        wet += buf
    wet = lowpass(wet / 4.0, 5200)
    out = np.pad(x, (0, len(wet) - len(x))) + wet * mix
    return out


def place(dst, src, at, gain=1.0):
    """Adds src into dst starting at `at` seconds, growing dst as needed; answers dst."""
    s = int(at * RATE)
    if s + len(src) > len(dst):
        dst = np.pad(dst, (0, s + len(src) - len(dst)))
    dst[s:s + len(src)] += src * gain
    return dst


# --- instruments --------------------------------------------------------------------------------

def loop_fold(x, seconds):
    """x cut to seconds as a seamless loop: what rings on past the end comes back in at the start."""
    n = int(seconds * RATE)
    out = x[:n].copy()
    rest = x[n:]
    out[:len(rest)] += rest
    return out


def bell(freq, seconds=0.8, bright=1.0):
    """A glassy bell: inharmonic partials that fade at different speeds."""
    n = int(seconds * RATE)
    f = hz(freq)
    out = np.zeros(n)
    for ratio, amp, half in ((1, 1.0, 0.25), (2.0, 0.5 * bright, 0.12), (2.76, 0.35 * bright, 0.08),
                             (5.4, 0.2 * bright, 0.04), (8.93, 0.1 * bright, 0.02)):
        out += amp * osc(f * ratio, seconds) * decay_env(n, half * seconds * 1.6)
    out *= env(n, 0.002, 0.02, 1.0, 0.02)
    return out * 0.5


def pluck(freq, seconds=0.35, shape="triangle"):
    n = int(seconds * RATE)
    return osc(freq, seconds, shape) * decay_env(n, seconds * 0.25) * env(n, 0.003, 0.01, 1, 0.03)


def lead(freq, seconds, shape="square"):
    """The melody voice: a soft square with a little vibrato."""
    n = int(seconds * RATE)
    x = osc(freq, seconds, shape, vibrato=0.004, vib_rate=5.0)
    return lowpass(x, 3800) * env(n, 0.01, 0.08, 0.7, min(0.08, seconds / 3))


def pad(freqs, seconds):
    n = int(seconds * RATE)
    x = sum(osc(f, seconds, "triangle", vibrato=0.002, vib_rate=0.7 + i * 0.13)
            for i, f in enumerate(freqs))
    return x / max(1, len(freqs)) * env(n, 0.12, 0.2, 0.8, 0.2)


def bass(freq, seconds):
    n = int(seconds * RATE)
    x = osc(freq, seconds, "sine") + 0.3 * osc(hz(freq) * 2, seconds, "triangle")
    return x * env(n, 0.005, 0.1, 0.6, 0.05)


def kick(seconds=0.25):
    n = int(seconds * RATE)
    return osc(150, seconds, "sine", glide_to=45) * decay_env(n, 0.06)


def snare(seconds=0.2, seed=3):
    n = int(seconds * RATE)
    body = osc(190, seconds, "triangle") * decay_env(n, 0.03)
    hiss = highpass(noise(seconds, seed), 1800) * decay_env(n, 0.05)
    return (0.5 * body + 0.6 * hiss)


def hat(seconds=0.06, seed=5):
    n = int(seconds * RATE)
    return highpass(noise(seconds, seed), 7000) * decay_env(n, 0.015) * 0.6


def shaker(seconds=0.08, seed=7):
    n = int(seconds * RATE)
    return highpass(noise(seconds, seed), 5000) * env(n, 0.01, 0.02, 0.5, 0.04) * 0.4


def chord_freqs(root, kind="maj"):
    steps = {"maj": (0, 4, 7), "min": (0, 3, 7), "sus": (0, 5, 7), "maj7": (0, 4, 7, 11),
             "add9": (0, 4, 7, 14)}[kind]
    r = hz(root)
    return [r * 2 ** (s / 12.0) for s in steps]


# --- output ------------------------------------------------------------------------------------

def fade(x, fade_in=0.004, fade_out=0.02):
    x = np.copy(x)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def mp3(tree, rel, x, kind, offset=0.0, fades=True):
    """Writes x as an MP3 file of the tree (mono, 44.1 kHz) at the loudness of its kind: "speech",
    "effect" or "music" (offset: LU above or below the others of its kind)."""
    if fades:
        x = fade(x)
    x = loudness.level(x, kind, RATE, offset)
    tree.sound_kinds[rel] = kind
    write_mp3(tree.path(rel), x, QUALITY[kind])


def write_mp3(path, x, quality):
    """x as a mono MP3 file at RATE, variable bitrate at a compression level (QUALITY).

    soundfile 0.12 takes no encoder settings, so they go to libsndfile through the file's own
    handle, before the first samples (the encoder starts with them); a libsndfile that refuses
    them stops the build rather than writing files at some other bitrate.
    """
    ffi, lib = soundfile._ffi, soundfile._snd
    with soundfile.SoundFile(path, "w", RATE, 1, format="MP3", subtype="MPEG_LAYER_III") as f:
        mode = ffi.new("int*", _BITRATE_MODE_VARIABLE)
        lib.sf_command(f._file, _SET_BITRATE_MODE, mode, ffi.sizeof("int"))
        level = ffi.new("double*", quality)
        if (lib.sf_command(f._file, _GET_BITRATE_MODE, ffi.NULL, 0) != _BITRATE_MODE_VARIABLE
                or lib.sf_command(f._file, _SET_COMPRESSION_LEVEL, level, ffi.sizeof("double")) != 1):
            raise RuntimeError("libsndfile took no MP3 settings for %s" % path)
        f.write(np.asarray(x, dtype=np.float32))


def speak(tree, text, voice="en-us+f4", speed=150, pitch=72, brighten=True):
    """A spoken line by espeak-ng (run with an argument vector, never a shell), as a signal: the
    English text and voice are the current language's (its words, its voice with the same
    variant, pitch and pace)."""
    text = " ".join(lang.tr(text).split())
    voice = lang.voice(voice)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "line.wav")
        subprocess.run([tree.espeak, "-v", voice, "-s", str(speed), "-p", str(pitch), "-a", "160",
                        "-g", "2", "-w", wav, "--", text], check=True, capture_output=True)
        with wave.open(wav, "rb") as w:
            rate, width, frames = w.getframerate(), w.getsampwidth(), w.readframes(w.getnframes())
            channels = w.getnchannels()
    data = np.frombuffer(frames, dtype="<i2" if width == 2 else np.uint8).astype(np.float64)
    if width != 2:
        data = data - 128
    data = data.reshape(-1, channels).mean(axis=1) / 32768.0
    # To the output rate (espeak-ng speaks at 22.05 kHz), through a proper anti-imaging filter.
    common = gcd(RATE, rate)
    x = signal.resample_poly(data, RATE // common, rate // common)
    # Trim the silence espeak leaves around the line.
    loud = np.where(np.abs(x) > 0.01)[0]
    if len(loud):
        x = x[max(0, loud[0] - 200):loud[-1] + 2000]
    if brighten:
        # A touch of presence and a small room, so the voice sits like a friendly announcer.
        x = x + 0.35 * highpass(x, 2500)
        x = room(x, size=0.35, mix=0.12)
    return x
