#!/usr/bin/env python3
"""Lays pictures out on one labelled contact sheet.

    compose_sheet.py OUT                    the poses contact-sheet drew for each scene file
    compose_sheet.py --run FRAMES SHEET     a recorded run (FRAMES/frame-*.png) on one sheet

For every OUT/<file>/poses.txt the first writes OUT/<file>.png: the poses at half size, three a
row, each with its animation's name and frame. An OUT/words.txt (contact-sheet --words) becomes
OUT/words.png: each screen with words in the poses that show them all, then the pages of the
pictures with words no screen shows. The second picks RUN_CELLS frames evenly from the whole
run, each labelled with its frame and the game time.
"""
import glob
import os
import sys

import cairo

CELL_W, CELL_H, LABEL, COLS, GAP = 480, 320, 30, 3, 10
RUN_CELLS = 24
LOOSE = "pictures"  # contact-sheet --words: the pages of pictures no screen shows
FRAMES_PER_SECOND = 30


def compose(folder, out_png, listing="poses.txt", title=None):
    with open(os.path.join(folder, listing), encoding="utf-8") as f:
        poses = [line.split() for line in f if line.strip()]
    if not poses:
        return False
    cells = [(os.path.join(folder, png), "%s  (frame %s)" % (name, frame)) for png, name, frame in poses]
    if title is None:
        name = os.path.basename(folder)
        title = "The pictures with words no screen shows" if name == LOOSE else name + ".csb"
    sheet(title, cells, out_png)
    return True


def compose_run(frames_dir, out_png):
    frames = sorted(glob.glob(os.path.join(frames_dir, "frame-*.png")))
    if not frames:
        return False
    step = max(1, len(frames) / RUN_CELLS)
    picked = [frames[int(i * step)] for i in range(min(RUN_CELLS, len(frames)))]
    cells = []
    for path in picked:
        frame = int(os.path.basename(path)[len("frame-"):-len(".png")])
        seconds = frame / FRAMES_PER_SECOND
        cells.append((path, "frame %d  (%d:%02d)" % (frame, seconds // 60, seconds % 60)))
    sheet("%d frames of the run, %d shown" % (len(frames), len(picked)), cells, out_png)
    return True


def sheet(title, cells, out_png):
    """Writes the (png, label) cells under a title, three a row."""
    rows = (len(cells) + COLS - 1) // COLS
    w = COLS * (CELL_W + GAP) + GAP
    h = rows * (CELL_H + LABEL + GAP) + GAP + 40
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.16, 0.12, 0.2)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_font_size(22)
    ctx.move_to(GAP, 28)
    ctx.show_text(title)
    for i, (png, label) in enumerate(cells):
        x = GAP + (i % COLS) * (CELL_W + GAP)
        y = 40 + GAP + (i // COLS) * (CELL_H + LABEL + GAP)
        img = cairo.ImageSurface.create_from_png(png)
        ctx.save()
        ctx.translate(x, y + LABEL)
        ctx.scale(CELL_W / img.get_width(), CELL_H / img.get_height())
        ctx.set_source_surface(img, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        ctx.set_source_rgb(1, 0.85, 0.95)
        ctx.set_font_size(18)
        ctx.move_to(x + 4, y + 21)
        ctx.show_text(label)
    surface.write_to_png(out_png)


def main():
    if sys.argv[1] == "--run":
        if not compose_run(sys.argv[2], sys.argv[3]):
            sys.exit("compose_sheet.py: no frame-*.png in " + sys.argv[2])
        return
    out = sys.argv[1]
    for entry in sorted(os.listdir(out)):
        folder = os.path.join(out, entry)
        if os.path.isfile(os.path.join(folder, "poses.txt")):
            if compose(folder, folder + ".png"):
                print(folder + ".png")
    if os.path.isfile(os.path.join(out, "words.txt")):
        title = "The screens with words: " + os.path.basename(os.path.abspath(out))
        if compose(out, os.path.join(out, "words.png"), "words.txt", title):
            print(os.path.join(out, "words.png"))


if __name__ == "__main__":
    main()
