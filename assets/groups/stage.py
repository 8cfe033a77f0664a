"""Level 6, the stage: the theatre, the three kinds of decoration (five pictures each, with their
grid thumbnails), the stage panel, the dance panel with the four moves, the dance-off bars, the
tutorial popup, the level's root and its particle effects.

Scene files (folder scenes; the dancers are groups/stagegirls.py, the sounds groups/stagesounds.py):
  dance.csb               the level's root "dance" (960 x 640 at the origin): the theatre "bg", the
                          sweeping beams (animation "moveLight"), the decorations item_0 (backdrop),
                          item_1 (garland) and item_2 (props), hidden until decorated, the dancers
                          Girl1 / Girl2, the falling confetti partFall_0..2, and the references
                          BarBg, stageBtn, danceBtn and PopUp
  dancestageBtn.csb       the stage panel: category buttons btn_0..2 (children "inner", "tick"),
                          the item grid "grid" and the done button "doneButton" (scale 0 at rest);
                          "inComing", "outGoing", "gridIn", "gridOut"
  danceDecorationBtn.csb  the dance panel: move buttons btn_0..3 ("inner", "tick"), routine slots
                          opt_0..3 ("sprite", "cross"), the play button "tickBtn" and "replay"
                          (both scale 0 at rest); "inComing", "outGoing"
  DanceWinnerWorking.csb  the dance-off: "BarCome", "BarRun1", "BarRun2", "RemoveBar"
  dancePopUp.csb          the first-visit tutorial: Girl1 / Girl2 (the map girls) and two speech
                          bubbles; "GirlCome", "PopUpCome0", "PopUpOut0", "PopUpCome1",
                          "PopUpOut1", "GirlOut"

Every panel file is 960 x 640 at the origin, so its positions are screen positions. The level
tests nested buttons in their parents' space, so the panels slide by keying their children (a file
placed by reference never keys its root); at rest every control waits off screen. The game scales
the ticks, the done, play and replay buttons and the routine slots' pictures, fades the "inner"
highlights, and moves the replay button (its bob), so none of those is keyed for that property.
"""
import math
import random

import cairo

from kit import paint as P
from kit import scenery
from kit import ui as U
from kit.buttons import COLORS, draw_icon, draw_round_button, pill_button, round_button
from kit.particles import effect
from kit.scene import Scene, intro_popup, node, particle, ref, sprite

from parts.stagetext import TUTORIAL_LINES

SCREEN = (960, 640)
DIR = "stage/"                      # the screens' pictures (folder scenes)
DECO = "Decoration/"                # the decorations and the move pictures (folder scenes)

# Where the decorations sit (centre, picture size), design units.
BACKDROP = ((480, 352), (520, 270))
GARLAND = ((480, 506), (660, 120))
PROPS = ((480, 132), (860, 170))
DECO_PLACES = [BACKDROP, GARLAND, PROPS]
THUMB = 104                          # grid thumbnails; the grid shows them at 0.8
SLOTS_X = [65.15, 157.05, 248.96, 340.87, 432.78]
SLOT_Y = 55.89
GRID_SIZE = (498, 112)
GRID_IN = (231, 16)
GRID_OUT = (231, -150)
CATEGORY_AT = [(82, 430), (82, 318), (82, 206)]
CATEGORY_OUT_X = -110
DONE_AT = (862, 300)

MOVES = ["Cheer", "Twirl", "Kick", "Disco"]
MOVE_COLORS = ["#ff4f9a", "#9b6bff", "#22b8d6", "#ff9a1f"]
MOVE_AT = [(84, 448), (84, 343), (84, 238), (84, 133)]
MOVE_OUT_X = -120
SLOT_AT = [(330, 76), (450, 76), (570, 76), (690, 76)]
TRAY_AT = (510, 84)
TRAY_OUT_Y = -130
PLAY_AT = (812, 78)
REPLAY_AT = (913, 342)

GIRLS_AT = [(352, 96), (608, 96)]


def pic(tree, rel, w, h, draw, folder=DIR):
    """Draws a w x h picture (pixels, y down) and answers its name as scene files use it."""
    c = P.Canvas(w, h)
    draw(c.ctx, c.w, c.h)
    c.save(tree, "scenes/" + folder + rel)
    return folder + rel


# --- the theatre -------------------------------------------------------------------------------

def draw_theatre(ctx, w, h):
    # The back wall: deep plum, a little lighter where the stage lights fall.
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#2a0f3d"), (0.55, "#4d1d63"), (1, "#2a0f3d")])
    P.soft_glow(ctx, w / 2, 260, 420, "#b05bd6", 0.35)
    # The back curtain between the side curtains: soft vertical folds with a few twinkles.
    back = (170, 110, 620, 370)
    ctx.save()
    P.rounded_rect(*back, 6)(ctx)
    ctx.clip()
    g = cairo.LinearGradient(back[0], 0, back[0] + back[2], 0)
    for k in range(25):
        col = P.lighter("#6b2a8a", 0.1) if k % 2 else P.darker("#6b2a8a", 0.15)
        g.add_color_stop_rgb(k / 24, *col)
    ctx.set_source(g)
    ctx.paint()
    rnd = random.Random(6)
    for _ in range(34):
        scenery.sparkle(ctx, rnd.uniform(back[0], back[0] + back[2]), rnd.uniform(back[1], back[1] + back[3]),
                        rnd.uniform(2, 5), "#ffe9ff", 0.55)
    ctx.restore()
    # The stage floor: honey planks running towards the back.
    top, front = 470, 600
    floor = P.poly([(40, front), (920, front), (800, top), (160, top)])
    ctx.save()
    floor(ctx)
    ctx.clip()
    scenery.vertical(ctx, 0, top, w, front - top, [(0, "#b8743e"), (1, "#e6a862")])
    for k in range(-9, 10):
        x_back, x_front = w / 2 + k * 36, w / 2 + k * 52
        P.stroke(ctx, lambda c, a=x_back, b=x_front: (c.move_to(a, top), c.line_to(b, front)),
                 "#8d5228", 1.6, 0.55)
    for y in (500, 536, 574):
        P.stroke(ctx, lambda c, y=y: (c.move_to(0, y), c.line_to(w, y)), "#9c5e2f", 1.2, 0.35)
    # The spots on the floor where the two girls dance.
    for x in (352, 608):
        P.flat(ctx, P.ellipse(x, 548, 120, 30), "#fff4c9", 0.28)
        P.flat(ctx, P.ellipse(x, 548, 80, 18), "#fffbe6", 0.3)
    ctx.restore()
    P.stroke(ctx, floor, "#7a4220", 2.4)
    # The stage's front: a plum skirting with a gold rim and a row of footlights.
    lip = P.poly([(40, front), (920, front), (934, 622), (26, 622)])
    P.shape(ctx, lip, "#7b2c7e", lw=2.4, shade=0.1, light=0.2)
    P.shape(ctx, P.rounded_rect(34, front - 4, w - 68, 9, 4), "#ffcf40", lw=1.8, shade=0.1,
            highlight=0.3)
    for k in range(13):
        x = 90 + k * 65
        P.soft_glow(ctx, x, 606, 26, "#fff1a8", 0.8)
        P.shape(ctx, P.ellipse(x, 609, 13, 7), "#fff6cf", lw=1.4, shade=0.1, highlight=0.4)
    # The orchestra pit below.
    scenery.vertical(ctx, 0, 622, w, h - 622, [(0, "#1c0828"), (1, "#12041a")])
    # The side curtains, tied back, and the valance with its fringe.
    scenery.curtain(ctx, 0, 40, 190, front + 4, "#e0306f", -1, folds=5, tie_y=330)
    scenery.curtain(ctx, w - 190, 40, 190, front + 4, "#e0306f", 1, folds=5, tie_y=330)
    scenery.valance(ctx, w, 92, "#c21f5d", scallops=9)


def draw_beam(color):
    def d(ctx, w, h):
        ctx.move_to(w * 0.44, 0)
        ctx.line_to(w * 0.56, 0)
        ctx.line_to(w, h)
        ctx.line_to(0, h)
        ctx.close_path()
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgba(0, *P.rgb(color), 0.55)
        g.add_color_stop_rgba(0.7, *P.rgb(color), 0.16)
        g.add_color_stop_rgba(1, *P.rgb(color), 0.0)
        ctx.set_source(g)
        ctx.fill()
        ctx.set_operator(cairo.OPERATOR_DEST_IN)
        sg = cairo.LinearGradient(0, 0, w, 0)
        for off, a in ((0, 0), (0.32, 1), (0.68, 1), (1, 0)):
            sg.add_color_stop_rgba(off, 0, 0, 0, a)
        ctx.set_source(sg)
        ctx.paint()
    return d


def draw_lamp(ctx, w, h):
    # A stage lamp hanging from the valance: a round can with a glowing lens.
    P.shape(ctx, P.rounded_rect(w / 2 - 4, 0, 8, 14, 3), "#3a2a4a", lw=1.4, shade=0.1)
    P.shape(ctx, P.rounded_rect(8, 10, w - 16, h - 20, 10), "#3d3350", lw=2.0, shade=0.15,
            highlight=0.2)
    P.soft_glow(ctx, w / 2, h - 12, w * 0.45, "#fff3b0", 0.9)
    P.shape(ctx, P.ellipse(w / 2, h - 12, w * 0.3, 7), "#fffbe0", lw=1.4, shade=0)


# --- the decorations ---------------------------------------------------------------------------
# Each is a full picture (drawn into its place on the stage) and a thumbnail for the grid. The
# backdrops fill the back curtain's frame; the garlands hang under the valance; the props stand
# on both sides of the stage and leave its middle to the dancers.

def frame_backdrop(ctx, w, h, paint_inside):
    outer = P.rounded_rect(4, 4, w - 8, h - 8, 18)
    P.drop_shadow(ctx, outer, dy=5, blur=8, alpha=0.35)
    P.shape(ctx, outer, "#ffcf40", lw=2.6, shade=0.12, highlight=0.3)
    ctx.save()
    P.rounded_rect(14, 14, w - 28, h - 28, 12)(ctx)
    ctx.clip()
    paint_inside(ctx, w, h)
    ctx.restore()
    P.stroke(ctx, P.rounded_rect(14, 14, w - 28, h - 28, 12), "#b8861f", 2.2)


def backdrop_night(ctx, w, h):
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#101a4d"), (0.7, "#3b2a8a"), (1, "#7a4fc2")])
    rnd = random.Random(11)
    for _ in range(70):
        scenery.sparkle(ctx, rnd.uniform(0, w), rnd.uniform(0, h * 0.8), rnd.uniform(1.5, 5),
                        "#fff8d6", rnd.uniform(0.5, 1))
    # The moon: a crescent with a soft halo.
    mx, my, r = w * 0.76, h * 0.3, h * 0.17
    P.soft_glow(ctx, mx, my, r * 2.4, "#fff3b0", 0.45)
    P.shape(ctx, crescent(mx, my, r), "#ffe680", lw=2.0, shade=0.05, highlight=0.3)
    for x, y, s in ((0.2, 0.25, 16), (0.38, 0.16, 11), (0.56, 0.38, 13)):
        P.shape(ctx, P.rounded_star(w * x, h * y, s, s * 0.45, round_=0.4), "#ffe680", lw=1.6,
                shade=0.1, highlight=0.4)
    # Soft hills along the bottom.
    scenery.hill(ctx, [(0, h * 0.82), (w * 0.3, h * 0.74), (w * 0.6, h * 0.84), (w, h * 0.76)], h,
                 "#2a2470", line=False)


def crescent(x, y, r):
    """A crescent moon: the disc of radius r with a smaller disc up and right taken out of it."""
    cx, cy, r2 = x + r * 0.42, y - r * 0.22, r * 0.82
    outer = [(x + r * math.cos(a), y + r * math.sin(a)) for a in (i * math.pi / 60 for i in range(120))]
    inner = [(cx + r2 * math.cos(a), cy + r2 * math.sin(a)) for a in (i * math.pi / 60 for i in range(120))]
    pts = [p for p in outer if math.hypot(p[0] - cx, p[1] - cy) > r2]
    cut = [p for p in inner if math.hypot(p[0] - x, p[1] - y) < r]
    # Walk the outer rim from one horn to the other, then back along the cut.
    start = max(range(len(pts)), key=lambda i: math.hypot(pts[i][0] - pts[i - 1][0], pts[i][1] - pts[i - 1][1]))
    pts = pts[start:] + pts[:start]
    cut.sort(key=lambda p: math.atan2(p[1] - cy, p[0] - cx) % (2 * math.pi))
    end = pts[-1]
    if math.hypot(cut[0][0] - end[0], cut[0][1] - end[1]) > math.hypot(cut[-1][0] - end[0], cut[-1][1] - end[1]):
        cut = cut[::-1]
    return P.poly(pts + cut)


def backdrop_hearts(ctx, w, h):
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#ffc2dd"), (1, "#ff7eb6")])
    for k in range(0, int(w) + 40, 40):
        P.flat(ctx, P.rounded_rect(k, 0, 18, h, 9), "#ffffff", 0.18)
    rnd = random.Random(5)
    for _ in range(16):
        x, y, s = rnd.uniform(20, w - 20), rnd.uniform(20, h - 20), rnd.uniform(10, 20)
        P.shape(ctx, P.heart(x, y, s), "#ffe1ee", lw=1.4, shade=0.05)
    for x, y, s, col in ((0.5, 0.5, 62, "#ff2f7e"), (0.22, 0.42, 34, "#ff5fa0"),
                         (0.78, 0.42, 34, "#ff5fa0"), (0.34, 0.72, 22, "#ff86b8"),
                         (0.66, 0.72, 22, "#ff86b8")):
        P.shape(ctx, P.heart(w * x, h * y, s), col, lw=2.4, shade=0.12, highlight=0.35)


def backdrop_city(ctx, w, h):
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#ff8a5c"), (0.5, "#ffb86b"), (1, "#ffd98a")])
    P.soft_glow(ctx, w * 0.5, h * 0.62, h * 0.5, "#fff3b0", 0.7)
    P.flat(ctx, P.circle(w * 0.5, h * 0.62, h * 0.16), "#fff0a0")
    rnd = random.Random(8)
    x = -10
    while x < w:
        bw = rnd.uniform(38, 70)
        bh = rnd.uniform(h * 0.3, h * 0.72)
        col = rnd.choice(["#5b2a6e", "#6b3480", "#4a2260", "#7a3c8c"])
        P.shape(ctx, P.rounded_rect(x, h - bh, bw, bh + 10, 4), col, lw=1.8, shade=0.1)
        for wy in range(int(h - bh + 14), int(h - 10), 18):
            for wx in range(int(x + 8), int(x + bw - 10), 14):
                if rnd.random() < 0.6:
                    P.flat(ctx, P.rounded_rect(wx, wy, 7, 9, 1.5), "#ffe27a", 0.9)
        x += bw + rnd.uniform(2, 8)


def backdrop_rainbow(ctx, w, h):
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#6fc8ff"), (1, "#d6f2ff")])
    cx, cy = w / 2, h * 1.05
    for k, col in enumerate(["#ff5a6e", "#ff9a3d", "#ffd447", "#5ed67a", "#4fb3ff", "#9b6bff"]):
        r = h * 0.92 - k * 16
        P.stroke(ctx, lambda c, r=r: c.arc(cx, cy, r, math.pi, 2 * math.pi), col, 17)
    for x, y, s in ((0.16, 0.78, 150), (0.84, 0.78, 150), (0.5, 0.22, 110)):
        scenery.cloud(ctx, w * x, h * y, s, seed=int(x * 10))
    P.flat(ctx, P.circle(w * 0.86, h * 0.2, 24), "#fff3a0")


def backdrop_sea(ctx, w, h):
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#5fe0e6"), (1, "#1b8fc4")])
    for k in range(5):
        ctx.save()
        ctx.move_to(w * (0.1 + k * 0.2), 0)
        ctx.line_to(w * (0.16 + k * 0.2), 0)
        ctx.line_to(w * (0.3 + k * 0.2), h)
        ctx.line_to(w * (0.2 + k * 0.2), h)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.12)
        ctx.fill()
        ctx.restore()
    P.flat(ctx, P.ellipse(w / 2, h + 10, w * 0.7, 46), "#f4d9a0")
    for x, col in ((0.12, "#3fcf7a"), (0.24, "#2fb86a"), (0.82, "#3fcf7a"), (0.92, "#2fb86a")):
        X = w * x
        P.shape(ctx, P.smooth([(X - 7, h), (X - 14, h - 50), (X - 2, h - 100), (X - 10, h - 150),
                               (X + 4, h - 150), (X + 10, h - 100), (X + 2, h - 50), (X + 7, h)],
                              tension=0.45), col, lw=1.8, shade=0.12)
    for x, y, s, col, d in ((0.36, 0.45, 1.0, "#ff8a3d", 1), (0.66, 0.3, 0.8, "#ffd447", -1),
                            (0.58, 0.66, 0.7, "#ff5fae", 1)):
        fish(ctx, w * x, h * y, 30 * s, col, d)
    rnd = random.Random(3)
    for _ in range(16):
        bx, by, r = rnd.uniform(30, w - 30), rnd.uniform(20, h - 40), rnd.uniform(4, 10)
        P.stroke(ctx, P.circle(bx, by, r), "#ffffff", 1.8, 0.7)
        P.flat(ctx, P.circle(bx - r * 0.35, by - r * 0.35, r * 0.25), "#ffffff", 0.8)


def fish(ctx, x, y, s, col, d):
    body = P.ellipse(x, y, s, s * 0.62)
    tail = P.poly([(x - d * s * 0.85, y), (x - d * s * 1.5, y - s * 0.55), (x - d * s * 1.5, y + s * 0.55)])
    P.shape(ctx, tail, P.darker(col, 0.1), lw=1.8, shade=0.08)
    P.shape(ctx, body, col, lw=2.0, shade=0.12, highlight=0.3)
    P.flat(ctx, P.circle(x + d * s * 0.45, y - s * 0.12, s * 0.16), "#ffffff")
    P.flat(ctx, P.circle(x + d * s * 0.5, y - s * 0.12, s * 0.08), "#2a1030")


def bunting(ctx, w, h):
    cols = ["#ff5a6e", "#ffd447", "#35c96b", "#35b4ff", "#b46bff", "#ff8a3d"]
    for row, (sag, y0) in enumerate(((h * 0.38, 8), (h * 0.3, 22))):
        n = 11 if row == 0 else 9
        x0, x1 = (10, w - 10) if row == 0 else (70, w - 70)
        pts = []
        for k in range(n + 1):
            t = k / n
            pts.append((x0 + (x1 - x0) * t, y0 + sag * 4 * t * (1 - t)))
        P.stroke(ctx, P.smooth(pts, closed=False), "#7a4220", 2.2)
        for k in range(n):
            (ax, ay), (bx, by) = pts[k], pts[k + 1]
            mx, my = (ax + bx) / 2, (ay + by) / 2
            tip = (mx, my + 34)
            P.shape(ctx, P.poly([(ax + 3, ay), (bx - 3, by), tip]), cols[(k + row * 2) % len(cols)],
                    lw=2.0, shade=0.1, highlight=0.25)


def bunting_piece(ctx, w, h):
    pts = [(8 + (w - 16) * k / 4, 24 + 18 * math.sin(k / 4 * math.pi)) for k in range(5)]
    P.stroke(ctx, P.smooth(pts, closed=False), "#7a4220", 2.2)
    for k, col in enumerate(("#ff5a6e", "#ffd447", "#35c96b", "#35b4ff")):
        (ax, ay), (bx, by) = pts[k], pts[k + 1]
        P.shape(ctx, P.poly([(ax + 2, ay), (bx - 2, by), ((ax + bx) / 2, (ay + by) / 2 + 40)]), col, lw=2.0,
                shade=0.1, highlight=0.25)


def lights_piece(ctx, w, h):
    pts = [(6 + (w - 12) * k / 6, 22 + 10 * math.sin(k / 6 * math.pi * 2) ** 2) for k in range(7)]
    P.stroke(ctx, P.smooth(pts, closed=False), "#3d6b3d", 2.0)
    cols = ["#fff27a", "#ff8fc8", "#8fe3ff", "#b8ff8f"]
    for k, (x, y) in enumerate(pts):
        P.soft_glow(ctx, x, y + 8, 12, cols[k % 4], 0.8)
        P.shape(ctx, P.ellipse(x, y + 8, 5, 7), cols[k % 4], lw=1.2, shade=0.05, highlight=0.4)
    for x, drop in ((w * 0.32, 56), (w * 0.68, 66)):
        P.stroke(ctx, lambda c, x=x, d=drop: (c.move_to(x, 30), c.line_to(x, d)), "#ffe27a", 1.4)
        P.shape(ctx, P.rounded_star(x, drop + 12, 15, 7, round_=0.4), "#ffd447", lw=1.8, shade=0.1,
                highlight=0.45)


def lanterns_piece(ctx, w, h):
    P.stroke(ctx, P.smooth([(4, 20), (w / 2, 30), (w - 4, 20)], closed=False), "#7a4220", 2.0)
    for x, r, col in ((w * 0.22, 15, "#ff5a6e"), (w * 0.5, 19, "#ffb21f"), (w * 0.78, 15, "#35b4ff")):
        y = 28 + r
        P.soft_glow(ctx, x, y + 8, r * 1.5, "#ffe9a8", 0.45)
        P.shape(ctx, P.ellipse(x, y + 8, r, r * 0.9), col, lw=2.0, shade=0.14, highlight=0.3)
        for yy in (y + 8 - r * 0.9, y + 8 + r * 0.9):
            P.shape(ctx, P.rounded_rect(x - r * 0.4, yy - 3, r * 0.8, 6, 2), "#ffcf40", lw=1.2, shade=0.1)


def disco_ball(ctx, w, h):
    cx, cy, r = w / 2, h * 0.56, h * 0.36
    P.stroke(ctx, lambda c: (c.move_to(cx, 0), c.line_to(cx, cy - r)), "#d6d6e6", 3)
    for k, col in enumerate(("#ff5fae", "#35b4ff", "#ffd447", "#b46bff")):
        for side in (-1, 1):
            x = cx + side * (r + 40 + k * 62)
            scenery.sparkle(ctx, x, cy + (k % 2) * 18 - 6, 9, col, 0.9)
    P.soft_glow(ctx, cx, cy, r * 1.8, "#ffffff", 0.4)
    P.shape(ctx, P.circle(cx, cy, r), "#c9cde0", lw=2.4, shade=0.16, light=0.3)
    ctx.save()
    P.circle(cx, cy, r - 1)(ctx)
    ctx.clip()
    tile = r / 4.2
    for i in range(-5, 6):
        for j in range(-5, 6):
            tx, ty = cx + i * tile, cy + j * tile
            shade = 0.35 + 0.65 * ((i * 7 + j * 3) % 5) / 4
            P.flat(ctx, P.rounded_rect(tx + 1, ty + 1, tile - 2, tile - 2, 1.5), P.mix("#8a8fb0", "#ffffff", shade))
    ctx.restore()
    P.gloss(ctx, cx - r * 0.3, cy - r * 0.4, r * 0.4, r * 0.25, alpha=0.7)
    P.shape(ctx, P.rounded_rect(cx - 8, cy - r - 8, 16, 10, 3), "#ffcf40", lw=1.6, shade=0.1)


def balloon(ctx, x, y, r, col, string=30):
    P.stroke(ctx, lambda c: (c.move_to(x, y + r * 1.1), c.curve_to(x - 6, y + r * 1.1 + string * 0.4,
                                                                    x + 6, y + r * 1.1 + string * 0.7,
                                                                    x, y + r * 1.1 + string)),
             "#ffffff", 1.6, 0.9)
    P.shape(ctx, P.ellipse(x, y, r * 0.88, r * 1.05), col, lw=2.0, shade=0.14, highlight=0.35)
    P.shape(ctx, P.poly([(x - 4, y + r * 1.12), (x + 4, y + r * 1.12), (x, y + r * 1.0)]), col, lw=1.2,
            shade=0)


def balloon_bunch(ctx, w, h):
    for x, y, col in ((0.36, 0.4, "#ff5fae"), (0.64, 0.4, "#ffd447"), (0.5, 0.3, "#9b6bff")):
        balloon(ctx, w * x, h * y, 18, col, 24)


def balloon_arch(ctx, w, h):
    cols = ["#ff5fae", "#ffffff", "#ffd447", "#9b6bff", "#35b4ff"]
    n = 16
    for k in range(n):
        t = k / (n - 1)
        x = 24 + (w - 48) * t
        y = 30 + 46 * math.sin(t * math.pi) * 0.5 + (k % 2) * 12
        balloon(ctx, x, y, 22 + (k % 3) * 3, cols[k % len(cols)], string=0)


def fairy_lights(ctx, w, h):
    pts = [(6 + (w - 12) * k / 20, 14 + 28 * math.sin(k / 20 * math.pi * 3) ** 2) for k in range(21)]
    P.stroke(ctx, P.smooth(pts, closed=False), "#3d6b3d", 2.0)
    cols = ["#fff27a", "#ff8fc8", "#8fe3ff", "#b8ff8f"]
    for k, (x, y) in enumerate(pts):
        P.soft_glow(ctx, x, y + 8, 14, cols[k % 4], 0.8)
        P.shape(ctx, P.ellipse(x, y + 8, 5, 7), cols[k % 4], lw=1.2, shade=0.05, highlight=0.4)
    for k, x in enumerate((0.12, 0.3, 0.5, 0.7, 0.88)):
        X = w * x
        drop = 50 + (k % 2) * 22
        P.stroke(ctx, lambda c, X=X, d=drop: (c.move_to(X, 24), c.line_to(X, d)), "#ffe27a", 1.4)
        P.shape(ctx, P.rounded_star(X, drop + 14, 15, 7, round_=0.4), "#ffd447", lw=1.8, shade=0.1,
                highlight=0.45)


def lanterns(ctx, w, h):
    P.stroke(ctx, P.smooth([(6, 12), (w / 2, 34), (w - 6, 12)], closed=False), "#7a4220", 2.0)
    cols = ["#ff5a6e", "#ffb21f", "#ff5fae", "#35c96b", "#35b4ff", "#b46bff", "#ff8a3d"]
    for k in range(7):
        t = (k + 0.5) / 7
        x = 6 + (w - 12) * t
        y = 12 + 22 * 4 * t * (1 - t) + 8
        r = 28 if k % 2 == 0 else 22
        P.soft_glow(ctx, x, y + r + 6, r * 1.6, "#ffe9a8", 0.45)
        P.shape(ctx, P.ellipse(x, y + r + 6, r, r * 0.9), cols[k], lw=2.0, shade=0.14, highlight=0.3)
        for dx in (-0.5, 0, 0.5):
            P.stroke(ctx, lambda c, dx=dx: (c.move_to(x + dx * r, y + 8), c.curve_to(
                x + dx * r * 1.6, y + r, x + dx * r * 1.6, y + r + 10, x + dx * r, y + 2 * r + 2)),
                P.darker(cols[k], 0.25), 1.2, 0.6)
        for yy in (y + 4, y + 2 * r + 6):
            P.shape(ctx, P.rounded_rect(x - r * 0.4, yy - 3, r * 0.8, 7, 2), "#ffcf40", lw=1.2, shade=0.1)
        P.stroke(ctx, lambda c: (c.move_to(x, y + 2 * r + 10), c.line_to(x, y + 2 * r + 22)), "#ffcf40", 2.2)


def flower_pot(ctx, x, y, s, petal):
    # A pot with three tulips, standing on (x, y).
    for dx, hgt, col in ((-16, 70, petal), (0, 90, P.lighter(petal, 0.25)), (16, 66, petal)):
        X = x + dx * s
        top = y - (40 + hgt) * s
        P.stroke(ctx, lambda c, X=X, t=top: (c.move_to(x, y - 40 * s), c.curve_to(X, y - 60 * s, X, t + 30 * s,
                                                                                  X, t + 10 * s)),
                 "#3f9f4a", 3.2 * s)
        P.shape(ctx, P.ellipse(X + 9 * s, top + 40 * s, 10 * s, 4 * s, -0.5), "#52c45e", lw=1.4, shade=0.1)
        tulip = P.smooth([(X - 12 * s, top), (X - 6 * s, top - 8 * s), (X, top - 2 * s), (X + 6 * s, top - 8 * s),
                          (X + 12 * s, top), (X + 10 * s, top + 16 * s), (X - 10 * s, top + 16 * s)],
                         tension=0.35)
        P.shape(ctx, tulip, col, lw=1.8, shade=0.12, highlight=0.3)
    pot = P.poly([(x - 30 * s, y - 44 * s), (x + 30 * s, y - 44 * s), (x + 22 * s, y), (x - 22 * s, y)])
    P.shape(ctx, pot, "#e07a4a", lw=2.2, shade=0.14, highlight=0.2)
    P.shape(ctx, P.rounded_rect(x - 34 * s, y - 52 * s, 68 * s, 12 * s, 4 * s), "#f08f5c", lw=2.0, shade=0.1)


def speaker(ctx, x, y, s):
    w, h = 70 * s, 124 * s
    P.shape(ctx, P.rounded_rect(x - w / 2, y - h, w, h, 8 * s), "#3a3350", lw=2.2, shade=0.14, highlight=0.15)
    for cy, r in ((y - h + 30 * s, 15 * s), (y - 42 * s, 25 * s)):
        P.shape(ctx, P.circle(x, cy, r + 4 * s), "#6a6285", lw=1.6, shade=0.1)
        P.shape(ctx, P.circle(x, cy, r), "#1f1a2e", lw=1.4, shade=0.05)
        P.shape(ctx, P.circle(x, cy, r * 0.35), "#8a82a8", lw=1.2, shade=0.1, highlight=0.4)
    for k in range(3):
        P.stroke(ctx, lambda c, k=k: c.arc(x, y - 42 * s, (34 + k * 10) * s, -0.6, 0.6), "#ff8fc8", 2.4, 0.7 - k * 0.2)


def gift(ctx, x, y, w, h, col, ribbon):
    P.shape(ctx, P.rounded_rect(x - w / 2, y - h, w, h, 5), col, lw=2.0, shade=0.14, highlight=0.2)
    P.shape(ctx, P.rounded_rect(x - w / 2 - 4, y - h - 4, w + 8, 14, 4), P.lighter(col, 0.15), lw=2.0, shade=0.1)
    P.flat(ctx, P.rounded_rect(x - 5, y - h - 4, 10, h + 4, 1), ribbon)
    for sx in (-1, 1):
        P.shape(ctx, P.smooth([(x, y - h - 4), (x + sx * 16, y - h - 20), (x + sx * 20, y - h - 8)], tension=0.4),
                ribbon, lw=1.6, shade=0.1, highlight=0.3)


def lollipop(ctx, x, y, r, cols):
    P.shape(ctx, P.rounded_rect(x - 3, y - 90, 6, 90, 3), "#ffffff", lw=1.4, shade=0.1)
    cy = y - 90 - r
    P.shape(ctx, P.circle(x, cy, r), cols[0], lw=2.0, shade=0.08, highlight=0.3)
    for k in range(10):
        a = k * math.pi / 5
        P.stroke(ctx, lambda c, a=a: (c.move_to(x, cy), c.curve_to(x + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.2,
                                                                    x + math.cos(a + 0.6) * r * 0.9,
                                                                    cy + math.sin(a + 0.6) * r * 0.9,
                                                                    x + math.cos(a + 0.9) * r * 0.96,
                                                                    cy + math.sin(a + 0.9) * r * 0.96)),
                 cols[1], 3.0, 0.9)
    P.gloss(ctx, x - r * 0.3, cy - r * 0.4, r * 0.35, r * 0.2, alpha=0.6)


def candy_cane(ctx, x, y, s):
    path = lambda c: (c.move_to(x, y), c.line_to(x, y - 110 * s), c.arc(x + 18 * s, y - 110 * s, 18 * s, math.pi, 2 * math.pi))
    P.stroke(ctx, path, P.outline_of(P.rgb("#ff5a6e")), 17 * s)
    P.stroke(ctx, path, "#ffffff", 13 * s)
    ctx.save()
    ctx.set_dash([10 * s, 10 * s])
    P.stroke(ctx, path, "#ff3d5a", 13 * s)
    ctx.restore()


def trophy(ctx, x, y, s):
    P.shape(ctx, P.rounded_rect(x - 30 * s, y - 24 * s, 60 * s, 24 * s, 4 * s), "#8a4fc2", lw=2.0, shade=0.12)
    P.shape(ctx, P.rounded_rect(x - 8 * s, y - 50 * s, 16 * s, 28 * s, 3 * s), "#ffc21f", lw=1.8, shade=0.12)
    for sx in (-1, 1):
        P.stroke(ctx, lambda c, sx=sx: c.arc(x + sx * 30 * s, y - 88 * s, 14 * s, -math.pi / 2 if sx > 0 else math.pi / 2,
                                               math.pi / 2 if sx > 0 else 3 * math.pi / 2), "#e0a410", 6 * s)
    cup = P.smooth([(x - 34 * s, y - 110 * s), (x + 34 * s, y - 110 * s), (x + 26 * s, y - 70 * s),
                    (x, y - 52 * s), (x - 26 * s, y - 70 * s)], tension=0.3)
    P.shape(ctx, cup, "#ffcf2e", lw=2.2, shade=0.14, highlight=0.45)
    P.shape(ctx, P.rounded_star(x, y - 86 * s, 11 * s, 5 * s, round_=0.4), "#fff6cf", lw=1.2, shade=0)


def props_flowers(ctx, w, h):
    for x, col in ((70, "#ff5a8a"), (170, "#ffd447"), (w - 170, "#ff8a3d"), (w - 70, "#b46bff")):
        flower_pot(ctx, x, h - 6, 1.0, col)


def props_speakers(ctx, w, h):
    for x in (64, 150, w - 150, w - 64):
        speaker(ctx, x, h - 6, 1.0 if x in (64, w - 64) else 0.8)


def props_gifts(ctx, w, h):
    for base in (110, w - 110):
        gift(ctx, base - 34, h - 6, 78, 64, "#35b4ff", "#ffd447")
        gift(ctx, base + 40, h - 6, 60, 48, "#ff5fae", "#ffffff")
        gift(ctx, base - 20, h - 74, 56, 46, "#ffd447", "#ff5a6e")


def props_candy(ctx, w, h):
    for x, r, cols in ((60, 34, ("#ff8fc8", "#ffffff")), (w - 60, 34, ("#8fe3ff", "#ffffff"))):
        lollipop(ctx, x, h - 6, r, cols)
    for x in (140, w - 180):
        candy_cane(ctx, x, h - 6, 1.0)
    for x, col in ((200, "#ffd447"), (w - 210, "#b46bff")):
        P.shape(ctx, P.ellipse(x, h - 24, 24, 16), col, lw=2.0, shade=0.12, highlight=0.35)
        for sx in (-1, 1):
            P.shape(ctx, P.poly([(x + sx * 22, h - 24), (x + sx * 40, h - 38), (x + sx * 40, h - 10)]), col,
                    lw=1.8, shade=0.1)


def props_trophies(ctx, w, h):
    for x in (80, w - 80):
        P.shape(ctx, P.rounded_rect(x - 46, h - 40, 92, 36, 6), "#ffffff", lw=2.0, shade=0.1)
        trophy(ctx, x, h - 40, 1.0)
    for x, s in ((180, 0.7), (w - 180, 0.7)):
        trophy(ctx, x, h - 6, s)
    for x, y in ((130, h - 150), (w - 130, h - 150), (230, h - 110), (w - 230, h - 110)):
        P.shape(ctx, P.rounded_star(x, y, 14, 6, round_=0.4), "#ffe27a", lw=1.6, shade=0.1, highlight=0.4)


# The thumbnails: a round-cornered card showing the decoration, or for the wide ones one piece.
def thumb_card(inner):
    def d(ctx, w, h):
        card = P.rounded_rect(4, 4, w - 8, h - 8, 20)
        P.drop_shadow(ctx, card, dy=3, blur=5, alpha=0.3)
        P.shape(ctx, card, "#ffffff", lw=2.4, shade=0.06, light=0.02)
        ctx.save()
        P.rounded_rect(10, 10, w - 20, h - 20, 15)(ctx)
        ctx.clip()
        scenery.vertical(ctx, 0, 0, w, h, [(0, "#fdf0ff"), (1, "#f0dcff")])
        inner(ctx, w, h)
        ctx.restore()
    return d


def backdrop_thumb(draw, focus):
    """The backdrop at the card's height, cropped around its subject (focus: 0..1 across)."""
    bw, bh = BACKDROP[1]

    def d(ctx, w, h):
        k = h / float(bh)
        ctx.save()
        ctx.translate(w / 2 - bw * k * focus, 0)
        ctx.scale(k, k)
        draw(ctx, bw, bh)
        ctx.restore()
    return d


DECORATIONS = [
    # category 0: backdrops; the thumbnail shows the backdrop itself
    [(lambda c, w, h, f=f: frame_backdrop(c, w, h, f), backdrop_thumb(f, focus))
     for f, focus in ((backdrop_night, 0.68), (backdrop_hearts, 0.5), (backdrop_city, 0.42),
                      (backdrop_rainbow, 0.5), (backdrop_sea, 0.42))],
    # category 1: garlands
    [
        (bunting, bunting_piece),
        (disco_ball, lambda c, w, h: _piece(c, w, h, lambda c: disco_ball(c, 120, 120), 120, 120)),
        (balloon_arch, lambda c, w, h: balloon_bunch(c, w, h)),
        (fairy_lights, lights_piece),
        (lanterns, lanterns_piece),
    ],
    # category 2: props
    [
        (props_flowers, lambda c, w, h: flower_pot(c, w / 2, h - 12, 0.62, "#ff5a8a")),
        (props_speakers, lambda c, w, h: speaker(c, w / 2, h - 12, 0.62)),
        (props_gifts, lambda c, w, h: (gift(c, w / 2 - 12, h - 14, 46, 38, "#35b4ff", "#ffd447"),
                                       gift(c, w / 2 + 18, h - 14, 34, 28, "#ff5fae", "#ffffff"))),
        (props_candy, lambda c, w, h: (candy_cane(c, w / 2 + 16, h - 14, 0.52),
                                       _piece(c, w, h, lambda c: lollipop(c, 40, 150, 24, ("#ff8fc8", "#ffffff")), 80, 150,
                                              shift=-14))),
        (props_trophies, lambda c, w, h: trophy(c, w / 2, h - 14, 0.62)),
    ],
]


def _piece(ctx, w, h, draw, sw, sh, shift=0):
    k = min((w - 24) / sw, (h - 24) / sh)
    ctx.save()
    ctx.translate((w - sw * k) / 2 + shift, (h - sh * k) / 2)
    ctx.scale(k, k)
    draw(ctx)
    ctx.restore()


def build_decorations(tree):
    for c, items in enumerate(DECORATIONS):
        (_, (w, h)) = DECO_PLACES[c]
        for n, (full, thumb) in enumerate(items):
            pic(tree, "item_%d/%d.png" % (c, n), w, h, full, DECO)
            pic(tree, "item_%d/Small/%d.png" % (c, n), THUMB, THUMB, thumb_card(thumb), DECO)


# --- the stage panel ---------------------------------------------------------------------------

def icon_backdrop(c, s):
    P.rounded_rect(-s * 0.95, -s * 0.72, s * 1.9, s * 1.44, s * 0.2)(c)
    c.new_sub_path()
    # A window cut in it with a mountain and a sun (filled even-odd by the caller's fill).
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    P.rounded_rect(-s * 0.72, -s * 0.5, s * 1.44, s * 1.0, s * 0.1)(c)
    c.new_sub_path()
    c.move_to(-s * 0.72, s * 0.5)
    c.line_to(-s * 0.2, -s * 0.12)
    c.line_to(s * 0.15, s * 0.24)
    c.line_to(s * 0.38, s * 0.04)
    c.line_to(s * 0.72, s * 0.5)
    c.close_path()
    c.new_sub_path()
    c.arc(s * 0.36, -s * 0.22, s * 0.13, 0, 2 * math.pi)


def icon_garland(c, s):
    # Four pennants hanging from a sagging string.
    for k in range(4):
        x0 = -s * 0.95 + k * s * 0.475
        y0 = -s * 0.55 + (0.16 if k in (1, 2) else 0.0) * s
        c.move_to(x0 + s * 0.04, y0)
        c.line_to(x0 + s * 0.44, y0)
        c.line_to(x0 + s * 0.24, y0 + s * 0.85)
        c.close_path()
    c.new_sub_path()
    P.rounded_rect(-s * 0.98, -s * 0.68, s * 1.96, s * 0.14, s * 0.07)(c)


def icon_props(c, s):
    # A flower pot: three round blooms over a tapered pot.
    c.move_to(-s * 0.55, s * 0.05)
    c.line_to(s * 0.55, s * 0.05)
    c.line_to(s * 0.4, s * 0.95)
    c.line_to(-s * 0.4, s * 0.95)
    c.close_path()
    for x, y, r in ((-s * 0.42, -s * 0.42, s * 0.3), (0, -s * 0.66, s * 0.32), (s * 0.42, -s * 0.42, s * 0.3)):
        c.new_sub_path()
        c.arc(x, y, r, 0, 2 * math.pi)
    P.rounded_rect(-s * 0.06, -s * 0.45, s * 0.12, s * 0.5, s * 0.05)(c)


CATEGORIES = [("Backdrop", icon_backdrop, "#ff4f9a"), ("Garland", icon_garland, "#9b6bff"),
              ("Props", icon_props, "#22b8d6")]
CAT_W, CAT_H = 124, 130


def draw_category(label, icon, color):
    def d(ctx, w, h):
        r = 46
        draw_round_button(ctx, w / 2, 8 + r, r, color, icon, icon_scale=0.5)
        U.ribbon(ctx, w / 2, h - 22, w - 40, 28, P.darker(color, 0.05), label=label, text_size=19)
    return d


def draw_highlight(ctx, w, h):
    r = 46
    for k in range(6, 0, -1):
        P.stroke(ctx, P.circle(w / 2, 8 + r, r + 2 + k), "#fff27a", 2.2, 0.16 * k / 2)
    P.stroke(ctx, P.circle(w / 2, 8 + r, r + 3), "#fff6a8", 3.2, 0.95)


def draw_tick(ctx, w, h):
    P.drop_shadow(ctx, P.circle(w / 2, h / 2, w / 2 - 4), dy=2, blur=3, alpha=0.3)
    P.shape(ctx, P.circle(w / 2, h / 2, w / 2 - 4), "#ffffff", lw=1.6, shade=0.05)
    P.shape(ctx, P.circle(w / 2, h / 2, w / 2 - 7), "#35c96b", lw=1.4, shade=0.12, highlight=0.25)
    draw_icon(ctx, "ok", w / 2, h / 2 + 1, w * 0.26)


def draw_grid(ctx, w, h):
    outer = P.rounded_rect(4, 4, w - 8, h - 8, 30)
    P.drop_shadow(ctx, outer, dy=5, blur=8, alpha=0.35)
    P.shape(ctx, outer, "#ff8fc8", lw=2.6, shade=0.1, light=0.2)
    P.shape(ctx, P.rounded_rect(12, 12, w - 24, h - 24, 23), "#fff4fb", lw=2.0, shade=0.05)
    for x in SLOTS_X:
        P.shape(ctx, P.circle(x, h - SLOT_Y, 40), "#ffe0f0", lw=1.6, shade=0.08, light=0.0)


def build_stage_panel(tree):
    cats = [pic(tree, "category%d.png" % i, CAT_W, CAT_H, draw_category(*c)) for i, c in enumerate(CATEGORIES)]
    highlight = pic(tree, "categoryOn.png", CAT_W, CAT_H, draw_highlight)
    tick = pic(tree, "tick.png", 40, 40, draw_tick)
    grid = pic(tree, "grid.png", *GRID_SIZE, draw_grid)
    pill_button(tree, "scenes/" + DIR + "done.png", "Done!", COLORS["ok"], 170, 70, icon="ok")

    root = node("stageBtn", size=SCREEN)
    outs = []
    for i, (x, y) in enumerate(CATEGORY_AT):
        b = root.add(sprite("btn_%d" % i, cats[i], pos=(CATEGORY_OUT_X, y), z=2))
        b.add(sprite("inner", highlight, pos=(CAT_W / 2, CAT_H / 2), opacity=0))
        b.add(sprite("tick", tick, pos=(CAT_W - 24, CAT_H - 20), scale=0))
        outs.append((x, y))
    root.add(sprite("grid", grid, pos=GRID_OUT, anchor=(0, 0), z=1))
    root.add(sprite("doneButton", "stage/done.png", pos=DONE_AT, scale=0, z=3))

    s = Scene(root)
    come = s.anim("inComing", 48)
    for i, (x, y) in enumerate(CATEGORY_AT):
        t0 = 6 * i
        come.keys("btn_%d" % i, "pos", (0, (CATEGORY_OUT_X, y)), (t0, (CATEGORY_OUT_X, y), "backOut"),
                  (t0 + 30, (x, y)))
    # The grid waits below the screen while the panel comes in (and so at rest).
    come.keys("grid", "pos", (0, GRID_OUT), (48, GRID_OUT))
    out = s.anim("outGoing", 30)
    for i, (x, y) in enumerate(CATEGORY_AT):
        out.keys("btn_%d" % i, "pos", (0, (x, y), "backIn"), (24, (CATEGORY_OUT_X, y)))
    # The grid leaves with the panel too, whatever the player left open.
    out.keys("grid", "pos", (0, GRID_IN, "sineIn"), (18, GRID_OUT))
    grid_in = s.anim("gridIn", 24)
    grid_in.keys("grid", "pos", (0, GRID_OUT, "backOut"), (22, GRID_IN))
    grid_out = s.anim("gridOut", 20)
    grid_out.keys("grid", "pos", (0, GRID_IN, "backIn"), (18, GRID_OUT))
    s.write(tree, "scenes/dancestageBtn.csb")


# --- the dance panel ---------------------------------------------------------------------------

def draw_dancer(ctx, move, color, k=1.0):
    """A little dancing girl in the move's pose, in a 100-unit box centred on the origin."""
    ctx.save()
    ctx.scale(k, k)
    skin, hair, dress = "#ffe1cf", "#ffcf5c", color
    limb = lambda pts, col, w: P.stroke(ctx, P.smooth(pts, closed=False, tension=0.3), P.outline_of(P.rgb(col)), w + 3) \
        or P.stroke(ctx, P.smooth(pts, closed=False, tension=0.3), col, w)
    # Poses: arms (right, left) and legs (right, left) as polylines from the shoulders and hips.
    sh_r, sh_l, hip_r, hip_l = (-9, -12), (9, -12), (-6, 14), (6, 14)
    poses = {
        0: ([sh_r, (-20, -30), (-26, -46)], [sh_l, (20, -30), (26, -46)],
            [hip_r, (-12, 30), (-16, 42)], [hip_l, (12, 30), (16, 42)]),
        1: ([sh_r, (-24, -16), (-38, -18)], [sh_l, (24, -16), (38, -18)],
            [hip_r, (-5, 30), (-4, 44)], [hip_l, (5, 30), (4, 44)]),
        2: ([sh_r, (-18, -2), (-8, 6)], [sh_l, (18, -2), (8, 6)],
            [hip_r, (-6, 30), (-6, 44)], [hip_l, (22, 24), (38, 16)]),
        3: ([sh_r, (-18, -28), (-30, -44)], [sh_l, (18, 2), (28, 14)],
            [hip_r, (-8, 30), (-10, 44)], [hip_l, (8, 30), (12, 44)]),
    }
    arm_r, arm_l, leg_r, leg_l = poses[move]
    for leg in (leg_r, leg_l):
        limb(leg, skin, 6)
        P.shape(ctx, P.ellipse(leg[-1][0], leg[-1][1] + 2, 6, 3.5), "#ff4f9a", lw=1.4, shade=0.1)
    for arm in (arm_r, arm_l):
        limb(arm, skin, 5)
    if move == 1:
        # The twirl: a flared skirt and swirl lines round her.
        skirt = P.smooth([(-8, 2), (8, 2), (26, 20), (-26, 20)], tension=0.2)
        for r, a in ((40, 0.8), (46, 0.5)):
            P.stroke(ctx, lambda c, r=r: c.arc(0, 8, r, math.radians(200), math.radians(330)), color, 3, a)
    else:
        skirt = P.smooth([(-8, 2), (8, 2), (18, 22), (-18, 22)], tension=0.2)
    P.shape(ctx, P.rounded_rect(-9, -16, 18, 20, 6), dress, lw=2.0, shade=0.1)
    P.shape(ctx, skirt, P.lighter(dress, 0.15), lw=2.0, shade=0.12, highlight=0.2)
    # Head with hair.
    P.shape(ctx, P.circle(0, -27, 13), hair, lw=2.0, shade=0.1)
    P.shape(ctx, P.circle(0, -25, 10.5), skin, lw=1.6, shade=0.08)
    P.shape(ctx, P.smooth([(-12, -30), (-6, -40), (6, -40), (12, -30), (4, -33), (-4, -33)], tension=0.4),
            hair, lw=1.4, shade=0.05)
    for x in (-4, 4):
        P.flat(ctx, P.circle(x, -25, 1.6), "#3a2040")
    P.stroke(ctx, lambda c: c.arc(0, -22, 4, 0.3, math.pi - 0.3), "#e0507a", 1.6)
    if move in (0, 3):
        for x, y in ((-34, -40), (36, -28)):
            scenery.sparkle(ctx, x, y, 6, "#ffd447", 0.95)
    if move == 2:
        P.stroke(ctx, lambda c: (c.move_to(30, 8), c.line_to(44, 2)), color, 2.4, 0.7)
        P.stroke(ctx, lambda c: (c.move_to(30, 20), c.line_to(44, 20)), color, 2.4, 0.7)
    ctx.restore()


def draw_move_picture(move):
    def d(ctx, w, h):
        col = MOVE_COLORS[move]
        P.shape(ctx, P.circle(w / 2, h / 2, w / 2 - 3), P.lighter(col, 0.78), lw=2.4, line=P.outline_of(P.rgb(col)),
                shade=0.06, light=0.05)
        ctx.save()
        ctx.translate(w / 2, h / 2 + 2)
        draw_dancer(ctx, move, col, w / 104)
        ctx.restore()
    return d


MOVE_W, MOVE_H = 104, 100


def draw_move_button(move):
    def d(ctx, w, h):
        col = MOVE_COLORS[move]
        card = P.rounded_rect(4, 4, w - 8, h - 8, 22)
        P.drop_shadow(ctx, card, dy=4, blur=6, alpha=0.35)
        P.shape(ctx, card, col, lw=2.6, shade=0.12, light=0.25)
        P.shape(ctx, P.rounded_rect(11, 11, w - 22, h - 40, 16), "#ffffff", lw=1.8, shade=0.05)
        ctx.save()
        ctx.translate(w / 2, 11 + (h - 40) / 2 + 2)
        draw_dancer(ctx, move, col, 0.7)
        ctx.restore()
        # Under the dancer's window, inside the card.
        P.text(ctx, MOVES[move], w / 2, h - 13, 19, "#ffffff", outline=P.darker(col, 0.35), outline_w=2.2,
               box=(8, h - 29, w - 16, 25))
        P.gloss(ctx, w / 2, 14, w * 0.36, 7, alpha=0.35)
    return d


def draw_flash(ctx, w, h):
    P.flat(ctx, P.rounded_rect(4, 4, w - 8, h - 8, 22), "#ffffff", 0.75)
    P.stroke(ctx, P.rounded_rect(3, 3, w - 6, h - 6, 23), "#fff27a", 4)


def draw_tray(ctx, w, h):
    outer = P.rounded_rect(4, 24, w - 8, h - 28, 30)
    P.drop_shadow(ctx, outer, dy=5, blur=8, alpha=0.35)
    P.shape(ctx, outer, "#9b6bff", lw=2.6, shade=0.1, light=0.22)
    P.shape(ctx, P.rounded_rect(12, 32, w - 24, h - 44, 23), "#f6f0ff", lw=2.0, shade=0.05)
    U.ribbon(ctx, w / 2, 22, 230, 34, "#ff4f9a", label="My Routine", text_size=22)


def draw_slot(number):
    def d(ctx, w, h):
        P.shape(ctx, P.rounded_rect(4, 4, w - 8, h - 8, 20), "#e9ddff", lw=1.8, shade=0.08, light=0.0)
        ctx.save()
        ctx.set_dash([9, 7])
        P.stroke(ctx, P.rounded_rect(9, 9, w - 18, h - 18, 16), "#b79cf0", 2.6)
        ctx.restore()
        P.text(ctx, str(number), w / 2, h / 2 + 18, 50, "#d2c0f7", box=(9, 9, w - 18, h - 18))
    return d


def build_dance_panel(tree):
    for k in range(4):
        pic(tree, "d_%d.png" % k, 84, 84, draw_move_picture(k), DECO)
    buttons = [pic(tree, "move%d.png" % k, MOVE_W, MOVE_H, draw_move_button(k)) for k in range(4)]
    flash = pic(tree, "moveFlash.png", MOVE_W, MOVE_H, draw_flash)
    slots = [pic(tree, "slot%d.png" % (k + 1), 100, 100, draw_slot(k + 1)) for k in range(4)]
    tray = pic(tree, "tray.png", 520, 150, draw_tray)
    round_button(tree, "scenes/" + DIR + "play.png", "play", COLORS["ok"], 92)
    round_button(tree, "scenes/" + DIR + "replay.png", "replay", COLORS["replay"], 80)
    round_button(tree, "scenes/" + DIR + "slotCross.png", "close", COLORS["close"], 40)

    root = node("danceBtn", size=SCREEN)
    tray_in = TRAY_AT
    tray_out = (TRAY_AT[0], TRAY_OUT_Y)
    root.add(sprite("tray", tray, pos=tray_out, z=0))
    for k, (x, y) in enumerate(MOVE_AT):
        b = root.add(sprite("btn_%d" % k, buttons[k], pos=(MOVE_OUT_X, y), z=2))
        b.add(sprite("inner", flash, pos=(MOVE_W / 2, MOVE_H / 2), opacity=0))
        b.add(sprite("tick", "stage/tick.png", pos=(MOVE_W - 14, MOVE_H - 12), scale=0))
    for k, (x, y) in enumerate(SLOT_AT):
        o = root.add(sprite("opt_%d" % k, slots[k], pos=(x, y + TRAY_OUT_Y - TRAY_AT[1]), z=1))
        o.add(sprite("sprite", DECO + "d_0.png", pos=(50, 50), scale=0))
        o.add(sprite("cross", "stage/slotCross.png", pos=(88, 88), scale=0))
    root.add(sprite("tickBtn", "stage/play.png", pos=PLAY_AT, scale=0, z=3))
    root.add(sprite("replay", "stage/replay.png", pos=REPLAY_AT, scale=0, z=3))

    s = Scene(root)
    come = s.anim("inComing", 40)
    come.keys("tray", "pos", (0, tray_out, "backOut"), (26, tray_in))
    for k, (x, y) in enumerate(SLOT_AT):
        come.keys("opt_%d" % k, "pos", (0, (x, y + TRAY_OUT_Y - TRAY_AT[1]), "backOut"), (26, (x, y)))
    for k, (x, y) in enumerate(MOVE_AT):
        t0 = 4 * k
        come.keys("btn_%d" % k, "pos", (0, (MOVE_OUT_X, y)), (t0, (MOVE_OUT_X, y), "backOut"), (t0 + 24, (x, y)))
    out = s.anim("outGoing", 24)
    out.keys("tray", "pos", (0, tray_in, "backIn"), (20, tray_out))
    for k, (x, y) in enumerate(SLOT_AT):
        out.keys("opt_%d" % k, "pos", (0, (x, y), "backIn"), (20, (x, y + TRAY_OUT_Y - TRAY_AT[1])))
    for k, (x, y) in enumerate(MOVE_AT):
        out.keys("btn_%d" % k, "pos", (0, (x, y), "backIn"), (20, (MOVE_OUT_X, y)))
    s.write(tree, "scenes/danceDecorationBtn.csb")


# --- the dance-off bars ------------------------------------------------------------------------

BOARD_IN = (480, 512)
BOARD_OUT = (480, 780)
BAR_LEN = 330


def draw_board(ctx, w, h):
    U.panel(ctx, 6, 20, w - 12, h - 26, color="#3b1a52", rim="#ffcf40", radius=26, rim_w=8)
    U.ribbon(ctx, w / 2, 20, 220, 34, "#ff4f9a", label="Dance-off!", text_size=22)


def draw_track(ctx, w, h):
    P.shape(ctx, P.rounded_rect(2, 2, w - 4, h - 4, (h - 4) / 2), "#1f0a2e", lw=2.0, line="#ffcf40", shade=0.0)


def draw_fill(color):
    def d(ctx, w, h):
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgb(0, *P.lighter(color, 0.35))
        g.add_color_stop_rgb(1, *P.darker(color, 0.1))
        P.rounded_rect(0, 0, w, h, h / 2)(ctx)
        ctx.set_source(g)
        ctx.fill()
        P.gloss(ctx, w / 2, h * 0.3, w * 0.48, h * 0.2, alpha=0.5)
    return d


def draw_result(ctx, w, h):
    U.ribbon(ctx, w / 2, h / 2, w - 70, 44, "#ffb21f", label="Both are stars!", text_size=26)
    for x in (16, w - 16):
        P.shape(ctx, P.rounded_star(x, h / 2, 16, 7, round_=0.4), "#ffe27a", lw=1.6, shade=0.1, highlight=0.4)


def build_bars(tree):
    board = pic(tree, "board.png", 560, 170, draw_board)
    track = pic(tree, "track.png", BAR_LEN + 12, 30, draw_track)
    fills = [pic(tree, "fill%d.png" % (i + 1), BAR_LEN, 22, draw_fill(c)) for i, c in
             enumerate(("#ff4f9a", "#22b8d6"))]
    result = pic(tree, "result.png", 330, 64, draw_result)

    root = node("BarBg", size=SCREEN)
    b = root.add(sprite("board", board, pos=BOARD_OUT))
    # Positions inside the board picture (560 x 170, origin lower-left).
    for i, y in enumerate((100, 46)):
        b.add(sprite("face%d" % (i + 1), "stage/face%d.png" % (i + 1), pos=(62, y), z=2))
        b.add(sprite("track%d" % (i + 1), track, pos=(104 + (BAR_LEN + 12) / 2, y), z=1))
        b.add(sprite("fill%d" % (i + 1), fills[i], pos=(110, y), anchor=(0, 0.5), scale=(0.03, 1), z=2))
        b.add(sprite("star%d" % (i + 1), "stage/crown.png", pos=(490, y), scale=0, z=3))
    b.add(sprite("result", result, pos=(280, 4), scale=0, z=4))

    s = Scene(root)
    come = s.anim("BarCome", 50)
    come.keys("board", "pos", (0, BOARD_OUT, "backOut"), (40, BOARD_IN))
    run1 = s.anim("BarRun1", 138)
    # Neck and neck: each takes the lead in turn.
    run1.keys("board/fill1", "scale", (0, (0.03, 1), "sineInOut"), (46, (0.22, 1), "sineInOut"),
              (92, (0.3, 1), "sineInOut"), (138, (0.48, 1)))
    run1.keys("board/fill2", "scale", (0, (0.03, 1), "sineInOut"), (46, (0.16, 1), "sineInOut"),
              (92, (0.36, 1), "sineInOut"), (138, (0.45, 1)))
    run2 = s.anim("BarRun2", 178)
    # Both reach the end together, and both are crowned a second before the bars go.
    run2.keys("board/fill1", "scale", (0, (0.48, 1), "sineInOut"), (50, (0.7, 1), "sineInOut"),
              (96, (0.9, 1), "sineInOut"), (116, (1, 1)), (178, (1, 1)))
    run2.keys("board/fill2", "scale", (0, (0.45, 1), "sineInOut"), (50, (0.74, 1), "sineInOut"),
              (96, (0.88, 1), "sineInOut"), (116, (1, 1)), (178, (1, 1)))
    for i in (1, 2):
        run2.keys("board/star%d" % i, "scale", (0, 0), (116, 0, "backOut"), (132, 1), (178, 1))
        run2.keys("board/star%d" % i, "rot", (0, 0), (116, -30, "backOut"), (136, 0), (178, 0))
    run2.keys("board/result", "scale", (0, 0), (118, 0, "backOut"), (138, 1), (178, 1))
    remove = s.anim("RemoveBar", 50)
    remove.keys("board", "pos", (0, BOARD_IN, "backIn"), (40, BOARD_OUT))
    for path in ("board/fill1", "board/fill2"):
        remove.keys(path, "scale", (0, (1, 1)), (50, (1, 1)))
    s.write(tree, "scenes/DanceWinnerWorking.csb")


def draw_crown(ctx, w, h):
    pts = [(6, h - 8), (6, 14), (w * 0.3, h * 0.52), (w / 2, 6), (w * 0.7, h * 0.52), (w - 6, 14), (w - 6, h - 8)]
    P.shape(ctx, P.poly(pts), "#ffcf2e", lw=2.2, shade=0.14, highlight=0.45)
    for x, col in ((w * 0.3, "#ff4f9a"), (w / 2, "#35b4ff"), (w * 0.7, "#ff4f9a")):
        P.shape(ctx, P.circle(x, h - 16, 4.5), col, lw=1.2, shade=0.05, highlight=0.5)


# --- the tutorial popup ------------------------------------------------------------------------

POP_GIRL_IN = [(185, 26), (775, 26)]
POP_GIRL_OUT = [(-170, 26), (1130, 26)]
BUBBLE = (400, 180)


def build_popup(tree):
    dim = P.Canvas(96, 64)
    dim.ctx.set_source_rgb(0.12, 0.03, 0.18)
    dim.ctx.paint()
    dim.save(tree, "scenes/" + DIR + "dim.png")
    for i, (_, line) in enumerate(TUTORIAL_LINES):
        w, h = BUBBLE
        c = P.Canvas(w + 40, h + 70)
        tail_x = 40 if i == 0 else w
        U.bubble(c.ctx, 20, 12, w, h - 10, (tail_x, h + 62), line, size=38,
                 rim="#ff7eb6" if i == 0 else "#9b6bff")
        c.save(tree, "scenes/" + DIR + "bubble%d.png" % i)

    intro_popup(tree, "scenes/dancePopUp.csb", "PopUp", DIR + "dim.png", 120, list(zip(POP_GIRL_OUT, POP_GIRL_IN)),
                [("bubble%d" % i, DIR + "bubble%d.png" % i, at) for i, at in enumerate(((460, 450), (500, 450)))],
                come=(56, 42))


# --- the root ----------------------------------------------------------------------------------

BEAMS = [(150, "#ff8fd8", -18), (360, "#fff3a0", -6), (600, "#8fe3ff", 6), (810, "#c9a6ff", 18)]


def build_root(tree):
    bg = pic(tree, "theatre.png", 960, 640, draw_theatre)
    beams = [pic(tree, "beam%d.png" % i, 300, 560, draw_beam(col)) for i, (_, col, _) in enumerate(BEAMS)]
    lamp = pic(tree, "lamp.png", 44, 48, draw_lamp)
    pic(tree, "crown.png", 44, 36, draw_crown)

    root = node("dance", size=SCREEN)
    root.add(sprite("bg", bg, pos=(480, 320), z=0))
    for c, ((x, y), _) in enumerate(DECO_PLACES):
        root.add(sprite("item_%d" % c, DECO + "item_%d/0.png" % c, pos=(x, y), visible=False,
                        z=(1, 6, 5)[c]))
    for i, (x, col, rot) in enumerate(BEAMS):
        root.add(sprite("light%d" % i, beams[i], pos=(x, 600), anchor=(0.5, 1), rot=rot, opacity=150, z=2))
        root.add(sprite("lamp%d" % i, lamp, pos=(x, 604), z=7))
    for i, (x, y) in enumerate(GIRLS_AT):
        root.add(ref("Girl%d" % (i + 1), "danceGirl%d.csb" % (i + 1), pos=(x, y), z=4))
    for i, x in enumerate((200, 480, 760)):
        root.add(particle("partFall_%d" % i, "particles/stageFall.plist", pos=(x, 660), z=8))
    root.add(ref("BarBg", "DanceWinnerWorking.csb", z=9))
    root.add(ref("stageBtn", "dancestageBtn.csb", z=10))
    root.add(ref("danceBtn", "danceDecorationBtn.csb", z=11))
    root.add(ref("PopUp", "dancePopUp.csb", z=12))

    s = Scene(root)
    light = s.anim("moveLight", 240)
    for i, (x, _, rot) in enumerate(BEAMS):
        d = 14 if i % 2 == 0 else -14
        light.keys("light%d" % i, "rot", (0, rot, "sineInOut"), (120, rot + d, "sineInOut"), (240, rot))
        light.keys("light%d" % i, "opacity", (0, 150, "sineInOut"), (60 + 30 * i, 100, "sineInOut"), (240, 150))
    s.write(tree, "scenes/dance.csb")


# --- particle effects --------------------------------------------------------------------------

def build_particles(tree):
    c = P.Canvas(32, 20)
    P.flat(c.ctx, P.rounded_rect(1, 1, 30, 18, 4), (1, 1, 1))
    c.save(tree, "starsPop/particles/confetti.png")
    effect(tree, "starsPop/particles/click.plist", maxParticles=24, emissionRate=220, duration=0.08,
           lifespan=0.5, lifespanVariance=0.15, speed=130, speedVariance=40, angleVariance=180,
           startSize=22, startSizeVariance=6, endSize=2, startColor=[1, 0.9, 0.5, 1],
           startColorVariance=[0, 0.1, 0.4, 0], endColor=[1, 0.6, 0.9, 0], additive=True,
           rotationVariance=180, texture="particles/sparkle.png", comment="tap sparkle on the stage")
    effect(tree, "starsPop/particles/stagePar.plist", maxParticles=160, emissionRate=600, duration=0.25,
           lifespan=1.8, lifespanVariance=0.5, speed=420, speedVariance=160, angle=90, angleVariance=70,
           gravity=[0, -520], startSize=18, startSizeVariance=6, endSize=14, startColor=[1, 0.5, 0.6, 1],
           startColorVariance=[0.1, 0.5, 0.5, 0], endColor=[1, 0.8, 0.4, 0.2], endColorVariance=[0, 0.2, 0.5, 0],
           rotationVariance=180, spin=0, spinVariance=540, texture="particles/confetti.png",
           comment="confetti when a decoration lands")
    effect(tree, "starsPop/particles/magic.plist", maxParticles=120, emissionRate=320, duration=0.4,
           lifespan=1.3, lifespanVariance=0.4, speed=240, speedVariance=110, angleVariance=180,
           gravity=[0, 40], positionVariance=[60, 60], startSize=34, startSizeVariance=14, endSize=4,
           startColor=[0.8, 0.6, 1, 1], startColorVariance=[0.2, 0.3, 0, 0], endColor=[1, 0.9, 0.5, 0],
           additive=True, rotationVariance=180, spinVariance=200, texture="particles/sparkle.png",
           comment="magic sparkles as the show begins")
    effect(tree, "starsPop/particles/heartEx.plist", maxParticles=50, emissionRate=200, duration=0.25,
           lifespan=1.4, lifespanVariance=0.4, speed=260, speedVariance=90, angle=90, angleVariance=180,
           gravity=[0, -120], startSize=36, startSizeVariance=12, endSize=18, startColor=[1, 0.3, 0.55, 1],
           startColorVariance=[0, 0.25, 0.3, 0], endColor=[1, 0.55, 0.8, 0], rotationVariance=30,
           texture="particles/heart.png", comment="a burst of hearts")
    effect(tree, "starsPop/particles/stageFall.plist", maxParticles=80, emissionRate=24, lifespan=4,
           lifespanVariance=0.8, speed=120, speedVariance=40, angle=270, angleVariance=14, gravity=[0, -20],
           positionVariance=[120, 0], startSize=14, startSizeVariance=5, startColor=[1, 0.5, 0.7, 1],
           startColorVariance=[0, 0.5, 0.3, 0], endColor=[1, 0.9, 0.5, 0.3], rotationVariance=180,
           spinVariance=360, texture="particles/confetti.png", comment="confetti falling over the stage")


def build(tree):
    build_particles(tree)
    build_decorations(tree)
    build_stage_panel(tree)
    build_dance_panel(tree)
    build_bars(tree)
    build_popup(tree)
    build_root(tree)
