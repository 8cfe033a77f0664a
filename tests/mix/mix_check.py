#!/usr/bin/env python3
"""The mix of a whole autoplay: never clipped, and the speech well above the music.

    mix_check.py --game GAME --mixer SOUND_MIX --assets ASSET_ROOT --sources ASSET_SOURCES --work DIR

Plays the autoplay headless with a sound log, mixes it offline through the real mixer (sound-mix:
the whole mix, the music alone, the speech alone) and measures them with the asset generator's
own loudness meter (BS.1770). Prints the figures; exits 1 when a check fails.
"""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import wave

import numpy as np

SPEECH_OVER_MUSIC = 8.0  # LU, at least


def read_wav(path):
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").reshape(-1, w.getnchannels())
    return data, rate


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("--game", "--mixer", "--assets", "--sources", "--work"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    sys.path.insert(0, args.sources)
    from kit import loudness  # the generator's meter

    # The autoplay plays a first launch: a fresh data folder every time.
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    log = os.path.join(args.work, "autoplay.sounds")
    # Nobody looks at its frames: painted only where the game captures one.
    game = subprocess.run([args.game, "--headless", "--no-paint", "--autoplay", "--language", "en",
                           "--data-dir", os.path.join(args.work, "home"),
                           "--sound-log", log], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if game.returncode != 0:
        print("mix_check: the autoplay failed (%d):\n%s" % (game.returncode, game.stderr[-3000:]))
        return 1

    speech = []
    for path in glob.glob(os.path.join(args.assets, ".stamps", "*.sounds")):
        with open(path, encoding="utf-8") as f:
            speech += [line.rstrip("\n").split(" ", 1)[1] for line in f if line.startswith("speech ")]
    if not speech:
        print("mix_check: the asset tree names no speech (no .stamps/*.sounds)")
        return 1
    speech_list = os.path.join(args.work, "speech.txt")
    with open(speech_list, "w", encoding="utf-8") as f:
        f.write("".join(rel + "\n" for rel in speech))

    mixes = {}
    for name, extra in (("mix", []), ("music", ["--music-only"]), ("speech", ["--effects-only", speech_list])):
        out = os.path.join(args.work, name + ".wav")
        subprocess.run([args.mixer, args.assets, log, out] + extra, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mixes[name] = read_wav(out)

    mix, rate = mixes["mix"]
    clipped = int(np.count_nonzero((mix >= 32767) | (mix <= -32768)))
    level = {name: loudness.integrated(data / 32768.0, r) for name, (data, r) in mixes.items()}
    peak = 20 * np.log10(max(1, int(np.max(np.abs(mix.astype(np.int32))))) / 32768.0)
    gap = level["speech"] - level["music"]
    print("mix_check: %.0f s of autoplay mixed: %d clipped samples, sample peak %.1f dBFS" %
          (len(mix) / rate, clipped, peak))
    print("mix_check: integrated loudness: whole mix %.1f LUFS, speech %.1f LUFS, music %.1f LUFS "
          "(speech %.1f LU over the music)" % (level["mix"], level["speech"], level["music"], gap))
    failed = False
    if clipped:
        print("mix_check: FAILED: the mix clipped")
        failed = True
    if not gap >= SPEECH_OVER_MUSIC:
        print("mix_check: FAILED: the speech is less than %.0f LU over the music" % SPEECH_OVER_MUSIC)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
