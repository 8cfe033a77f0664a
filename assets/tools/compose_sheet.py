#!/usr/bin/env python3
"""Lays out the poses contact-sheet drew for each scene file on one labelled sheet.

    compose_sheet.py OUT

For every OUT/<file>/poses.txt it writes OUT/<file>.png: the poses at half size, three a row,
each with its animation's name and frame. An OUT/words.txt (contact-sheet --words) becomes
OUT/words.png: each screen with words in the pose that shows the most of them.
"""
import os
import sys

import cairo

CELL_W, CELL_H, LABEL, COLS, GAP = 480, 320, 30, 3, 10


def compose(folder, out_png, listing="poses.txt", title=None):
    with open(os.path.join(folder, listing), encoding="utf-8") as f:
        poses = [line.split() for line in f if line.strip()]
    if not poses:
        return False
    rows = (len(poses) + COLS - 1) // COLS
    w = COLS * (CELL_W + GAP) + GAP
    h = rows * (CELL_H + LABEL + GAP) + GAP + 40
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(0.16, 0.12, 0.2)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_font_size(22)
    ctx.move_to(GAP, 28)
    ctx.show_text(title or os.path.basename(folder) + ".csb")
    for i, (png, name, frame) in enumerate(poses):
        x = GAP + (i % COLS) * (CELL_W + GAP)
        y = 40 + GAP + (i // COLS) * (CELL_H + LABEL + GAP)
        img = cairo.ImageSurface.create_from_png(os.path.join(folder, png))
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
        ctx.show_text("%s  (frame %s)" % (name, frame))
    sheet.write_to_png(out_png)
    return True


def main():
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
