"""Loudness by kind: every sound the generator writes goes through level() on its way out.

The game mixes speech, effects and music on one output with no gain of its own, so the files carry
the mix: integrated loudness after ITU-R BS.1770 (K-weighted, gated, in LUFS) set per kind, speech
loudest and music well below it, and a true-peak ceiling under full scale with room for the music
that plays underneath. Filters and resampling are scipy.signal's.
"""
import numpy as np
from scipy import signal

# LUFS by kind. Speech sits 10 LU over the music so a line is always understood over it.
TARGETS = {"speech": -18.0, "effect": -21.0, "music": -28.0}
# dBTP: the highest true peak a file may have. The game plays a line, the music and a few
# effects at once with no gain of its own, so their peaks together must stay under full scale.
CEILING = {"speech": -6.0, "effect": -8.0, "music": -12.0}

_BLOCK = 0.4        # seconds of a gating block
_STEP = 0.1         # seconds between blocks (75 % overlap)
_ABSOLUTE_GATE = -70.0
_RELATIVE_GATE = -10.0
_OVERSAMPLE = 4     # true peak: the signal at four times the rate


def _k_weighting(rate):
    """The two BS.1770 biquads (high shelf, then high pass) for any sample rate, as (b, a) pairs.

    The standard gives them at 48 kHz; these are the same analogue prototypes bilinear-transformed
    at `rate` (at 48 kHz they give the published coefficients).
    """
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high_pass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, high_pass


def integrated(x, rate):
    """Integrated loudness of a mono (n,) or multichannel (n, channels) signal in LUFS (-inf: silent).

    A sound shorter than one gating block is measured as that block with silence after it.
    """
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 1:
        x = x[:, None]
    block, step = int(round(_BLOCK * rate)), int(round(_STEP * rate))
    if len(x) < block:
        x = np.pad(x, ((0, block - len(x)), (0, 0)))
    y = x
    for b, a in _k_weighting(rate):
        y = signal.lfilter(b, a, y, axis=0)
    # Mean square of every block, summed over the channels (all weighted 1: mono and stereo).
    power = np.concatenate([[0.0], np.cumsum(np.sum(y * y, axis=1))])
    starts = np.arange(0, len(y) - block + 1, step)
    blocks = (power[starts + block] - power[starts]) / block
    with np.errstate(divide="ignore"):
        loud = -0.691 + 10 * np.log10(blocks)
    kept = blocks[loud > _ABSOLUTE_GATE]
    if not len(kept):
        return float("-inf")
    relative = -0.691 + 10 * np.log10(np.mean(kept)) + _RELATIVE_GATE
    kept = blocks[(loud > _ABSOLUTE_GATE) & (loud > relative)]
    return float(-0.691 + 10 * np.log10(np.mean(kept)))


def _oversampled(x):
    return signal.resample_poly(x, _OVERSAMPLE, 1, axis=0)


def true_peak(x):
    """The true peak of a signal in dBTP (its highest sample at four times the rate)."""
    peak = np.max(np.abs(_oversampled(np.asarray(x, dtype=np.float64)))) if len(x) else 0.0
    with np.errstate(divide="ignore"):
        return float(20 * np.log10(peak))


def _limit(x, ceiling_db, rate):
    """x with its true peaks held under the ceiling by a smooth gain (5 ms look-ahead and release)."""
    ceiling = 10 ** (ceiling_db / 20)
    over = np.abs(_oversampled(x)).reshape(-1, _OVERSAMPLE).max(axis=1)[:len(x)]
    need = np.minimum(1.0, ceiling / np.maximum(over, 1e-12))
    w = max(1, int(0.005 * rate))
    # The least gain needed anywhere within w samples, then averaged over w: never above what any
    # sample needs, and without steps.
    held = -np.lib.stride_tricks.sliding_window_view(np.pad(-need, w, mode="edge"), 2 * w + 1).max(axis=1)
    smooth = signal.lfilter(np.ones(w + 1) / (w + 1), [1.0], np.pad(held, (w // 2, w - w // 2), mode="edge"))
    return x * smooth[w:w + len(x)]


def level(x, kind, rate, offset=0.0):
    """x at its kind's loudness (plus `offset` LU; negative: quieter than the others of its kind),
    its true peak under the kind's ceiling."""
    target = TARGETS[kind] + offset
    y = np.asarray(x, dtype=np.float64)
    if not np.any(y):
        return y
    # Gain to the target, limit, measure again: the limiter takes a little loudness each time.
    for _ in range(4):
        y = y * 10 ** ((target - integrated(y, rate)) / 20)
        y = _limit(y, CEILING[kind] - 0.3, rate)
        if abs(integrated(y, rate) - target) < 0.2:
            break
    return y
