#!/usr/bin/env python3
"""Makes the software centre's screenshots from the game's own frames.

    screenshots.py --game PROGRAM --out FOLDER

Plays screenshots.script (beside this file) headless in a scratch data folder, through PROGRAM
(the installed copy, so the pictures are those of the package), and writes each frame it dumps
into FOLDER at 1248 x 702, the 16:9 size software centres show large: the 3:2 frame fills the
height, and the bands beside it are the same frame, enlarged, blurred and darkened.
"""
import argparse
import os
import subprocess
import sys
import tempfile

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "screenshots.script")
WIDTH, HEIGHT = 1248, 702
BLUR = 24  # the bands are drawn from a copy this many times smaller


def scaled(surface, factor, filter_=cairo.FILTER_BEST):
    w, h = surface.get_width(), surface.get_height()
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, max(1, round(w * factor)), max(1, round(h * factor)))
    ctx = cairo.Context(out)
    ctx.scale(factor, factor)
    ctx.set_source_surface(surface, 0, 0)
    ctx.get_source().set_filter(filter_)
    ctx.paint()
    return out


def compose(frame):
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    ctx = cairo.Context(out)
    # The bands: the frame covering the whole picture, blurred by a round trip through a small copy.
    cover = WIDTH / frame.get_width()
    small = scaled(frame, cover / BLUR)
    ctx.save()
    ctx.translate(0, (HEIGHT - frame.get_height() * cover) / 2)
    ctx.scale(BLUR, BLUR)
    ctx.set_source_surface(small, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.get_source().set_extend(cairo.EXTEND_PAD)
    ctx.paint()
    ctx.restore()
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.paint()
    # The frame itself, as high as the picture.
    fit = HEIGHT / frame.get_height()
    ctx.translate(round((WIDTH - frame.get_width() * fit) / 2), 0)
    ctx.scale(fit, fit)
    ctx.set_source_surface(frame, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    game = os.path.abspath(args.game)
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, TWIRLGALA_JAVA="off")
        env.pop("TWIRLGALA_ASSETS", None)
        run = subprocess.run([game, "--headless", "--data-dir", "data", "--script", SCRIPT], cwd=scratch,
                             env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0 or '"failures":0' not in run.stdout:
            sys.exit("the screenshots' script did not play through (exit %d):\n%s%s"
                     % (run.returncode, run.stdout, run.stderr))
        names = sorted(name for name in os.listdir(scratch) if name.endswith(".png"))
        if not names:
            sys.exit("the screenshots' script dumped no frame")
        for name in names:
            frame = cairo.ImageSurface.create_from_png(os.path.join(scratch, name))
            compose(frame).write_to_png(os.path.join(args.out, name))
            print("screenshot %s" % name)


if __name__ == "__main__":
    main()
