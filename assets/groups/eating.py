"""Level 5, eating: the dining room, the girl at her table, the menu boards, the column of food,
the calendar, night and morning, and the level's sounds.

Scene files (folder scenes, the girl in Armatures):
  Eating.csb        the level's root: BackBg, Girl, MenuBg and ButtonBg (references), the wall
                    calendar "calendar1", the night over the room ("NightViewCome",
                    "NightViewOut"), the ring "circle" round her mouth and the invisible drop
                    target "dummyitem" on it
  EatingBack.csb    the room: the window with the sky, the curtains ("CurtinAni"), the night
                    outside ("NightCome", "DayCome") and VeseBg, the orchid vase of VeseBg.csb
  EatingGirl.csb    the girl at her table (TableBone with the plate and the dishes item0..item2),
                    holding the food in her left hand ("meat_193", "handitem1", "handitem2"); body
                    "Breathing" and "Eyeclose" (from frame 190), actions "itemDrop0".."itemDrop2"
                    (the dish lands on her plate and she takes it) and "itemEat0".."itemEat2"
  EatingMenu.csb    the three days' menu boards: "MenuCome0".."MenuCome2", "Tick0".."Tick2"
  EatingButton.csb  the tray and the nine foods btn0..btn8: "ButtonCome0".."ButtonCome2",
                    "ButtonOut0".."ButtonOut2" and the hints "btnAni0".."btnAni8", each ending on
                    the frame the level freezes while its food is dragged

The root is 960 x 640, centred at (480, 320), and the button layer sits at the root's origin, so the
foods' home positions are scene positions: the level drags them there and back by hand. A food is
never keyed for its visibility (the level hides what was eaten, and freezing the column at a frame
writes every track), only for its position, scale and rotation.

Day one's dishes are the pictures the girl file has; for the six foods of days two and three the
level puts "Eatingitem/1.png".."6.png" on the dish and in her hand, so those are drawn once at the
size both places have.
"""
import dataclasses
import math

import cairo
import numpy as np

from kit import audio as A
from kit import girl as G
from kit import paint as P
from kit import scenery
from kit.scene import Scene, node, ref, sprite
from groups.speech import HOST, LILY

# --- layout (scene units) ----------------------------------------------------------------------

GIRL_SCALE = 1.3
GIRL_AT = (480.0, -52.0)           # her feet, under the table
HOMES = [(56.87, 380.71), (55.49, 246.54), (58.18, 115.70), (55.24, 385.29), (55.98, 251.04),
         (55.44, 116.02), (54.72, 382.18), (57.56, 246.40), (56.44, 114.17)]
REST_FRAMES = [120, 180, 240, 390, 450, 510, 670, 730, 790]
OUT_X = -90.0                       # where the foods wait, left of the screen
TRAY_AT = (56.0, 249.0)
TRAY_OUT = (-70.0, 249.0)
MENU_AT = (822.0, 352.0)
MENU_ABOVE = (822.0, 820.0)
CALENDAR_AT = (196.0, 430.0)
FOOD_ICON = 96                      # the column's pictures, px
DISH = 64                           # the dish and hand pictures, px

# The girl's rig: the table top is at rig height 194 (her waist hides behind it).
TABLE_Y = 194.0
PLATE = (100.0, 200.0)              # the plate on the table (rig units from her feet's centre)
ON_PLATE = (100.0, 224.0)           # a dish on it
HOLD = (84.0, 262.0)                # food held ready, in front of her chest
AT_MOUTH = (12.0, 334.0)            # food at her lips
HEAD_Y = G.PELVIS + G.WAIST[1] + G.NECK[1] + G.HEAD[1]
MOUTH_Y = HEAD_Y - 45


def girl_point(x, y):
    """A rig point (units from the middle between her feet) in scene units."""
    return (GIRL_AT[0] + x * GIRL_SCALE, GIRL_AT[1] + y * GIRL_SCALE)


MOUTH = girl_point(0, MOUTH_Y)
DROP_AREA = (90, 70)
NIGHT = 185                         # the night's opacity over the room

FOODS = [  # (kind, the name on the menu board)
    ("drumstick", "Chicken"), ("sandwich", "Sandwich"), ("juice", "Orange juice"),
    ("apple", "Apple"), ("banana", "Banana"), ("grapes", "Grapes"),
    ("watermelon", "Watermelon"), ("carrot", "Carrot"), ("cupcake", "Cupcake"),
]


def picture(tree, rel, w, h, draw):
    """A cairo picture w x h px drawn by draw(ctx, w, h) into the tree at rel; answers its name."""
    c = P.Canvas(w, h)
    draw(c.ctx, c.w, c.h)
    c.save(tree, rel)
    for folder in ("scenes/", "Armatures/"):
        if rel.startswith(folder):
            return rel[len(folder):]
    return rel


def hold(anim, path, prop, value):
    anim.keys(path, prop, (0, value), (anim.length, value))


# --- the foods ---------------------------------------------------------------------------------
# Each is drawn into a 100 x 100 box (pixels, y down) that the caller scales to the picture.

def _drumstick(ctx):
    # The bone, with its two round knobs, out of the lower right of a roasted bulb.
    bone = lambda c: (c.move_to(54, 54), c.line_to(78, 78))
    P.stroke(ctx, bone, "#8a6a4a", 15)
    P.stroke(ctx, bone, "#fff7e8", 11)
    for x, y in ((76, 88), (88, 76)):
        P.shape(ctx, P.circle(x, y, 8.5), "#fff7e8", line="#8a6a4a", lw=2.2, shade=0.1)
    P.stroke(ctx, lambda c: (c.move_to(60, 60), c.line_to(76, 76)), "#ffffff", 3.5, 0.7)
    meat = P.smooth([(12, 36), (24, 14), (46, 10), (62, 24), (66, 46), (60, 62), (46, 66), (24, 60)],
                    tension=0.45)
    P.shape(ctx, meat, "#d9812f", lw=2.6, shade=0.2, highlight=0.3)
    for k in range(3):
        P.stroke(ctx, lambda c, k=k: (c.move_to(22 + k * 10, 50 + k * 2), c.curve_to(30 + k * 10, 40,
                                                                                  34 + k * 8, 30, 32 + k * 10, 20)),
                 "#a9561c", 2.6, 0.6)
    P.flat(ctx, P.ellipse(30, 24, 10, 5, -0.5), "#ffe0b0", 0.6)


def _sandwich(ctx):
    # A triangle of bread, its fillings frilling out along the bottom edge.
    P.shape(ctx, P.smooth([(10, 84), (90, 84), (92, 94), (8, 94)], tension=0.3), "#d79a4e", lw=2.2,
            shade=0.15)
    P.shape(ctx, P.smooth([(8, 80), (20, 86), (34, 80), (48, 88), (62, 80), (76, 88), (92, 80),
                           (90, 72), (10, 72)], tension=0.5), "#6cc35a", lw=2.2, shade=0.12)
    P.shape(ctx, P.rounded_rect(14, 68, 72, 9, 4), "#ff5a4e", lw=2.0, shade=0.12, highlight=0.3)
    P.shape(ctx, P.poly([(60, 66), (84, 66), (78, 82)]), "#ffd447", lw=2.0, shade=0.1)
    crust = P.smooth([(50, 8), (58, 12), (92, 66), (90, 72), (10, 72), (8, 66), (42, 12)], tension=0.25)
    P.shape(ctx, crust, "#d38a3e", lw=2.6, shade=0.12)
    P.shape(ctx, P.smooth([(50, 18), (82, 64), (18, 64)], tension=0.2), "#fff0cc", lw=1.6, shade=0.08,
            highlight=0.2)
    for x, y in ((44, 40), (56, 50), (38, 54), (62, 38)):
        P.flat(ctx, P.circle(x, y, 1.6), "#e8c890")


def _glass(ctx, level):
    """The tumbler of orange juice with a striped straw; level 0..1."""
    glass = P.poly([(28, 16), (72, 16), (66, 94), (34, 94)])
    P.drop_shadow(ctx, glass, dy=2, blur=3, alpha=0.2)
    P.shape(ctx, glass, "#eaf7ff", line="#8fb3cf", lw=2.4, shade=0.06, alpha=0.9)
    if level > 0:
        top = 92 - 72 * level
        ctx.save()
        glass(ctx)
        ctx.clip()
        P.shape(ctx, P.rounded_rect(20, top, 60, 100, 0), "#ffa21f", outline=False, shade=0.12)
        P.flat(ctx, P.ellipse(50, top, 24, 3), "#ffc15a")
        for x, y in ((42, top + 18), (56, top + 34), (46, top + 48)):
            if y < 90:
                P.flat(ctx, P.circle(x, y, 2), "#ffd58a", 0.8)
        ctx.restore()
    # The straw: white and pink stripes, bent over the rim towards her.
    straw = lambda c: (c.move_to(56, 86), c.line_to(60, 24), c.line_to(44, 4))
    P.stroke(ctx, straw, "#c2416f", 8)
    P.stroke(ctx, straw, "#ffffff", 5)
    ctx.save()
    ctx.set_dash([4.0, 4.0])
    P.stroke(ctx, straw, "#ff5fa2", 5)
    ctx.restore()
    P.flat(ctx, P.rounded_rect(32, 22, 7, 64, 3), "#ffffff", 0.55)
    # An orange slice on the rim.
    ctx.save()
    ctx.translate(24, 20)
    P.shape(ctx, P.circle(0, 0, 13), "#ff9a1f", lw=2.0, shade=0.1)
    P.shape(ctx, P.circle(0, 0, 10), "#ffd36b", lw=1.2, shade=0.0)
    for k in range(6):
        a = k * math.pi / 3
        P.stroke(ctx, lambda c, a=a: (c.move_to(0, 0), c.line_to(9 * math.cos(a), 9 * math.sin(a))),
                 "#ff9a1f", 1.4)
    ctx.restore()


def _juice(ctx):
    _glass(ctx, 1.0)


def _apple(ctx):
    body = P.smooth([(50, 26), (66, 18), (84, 26), (92, 48), (86, 74), (70, 92), (50, 88), (30, 92),
                     (14, 74), (8, 48), (16, 26), (34, 18)], tension=0.42)
    P.shape(ctx, body, "#ee3b3b", lw=2.6, shade=0.2, highlight=0.35)
    P.stroke(ctx, lambda c: (c.move_to(50, 28), c.curve_to(50, 20, 52, 12, 58, 6)), "#7a4a24", 4.5)
    leaf = P.smooth([(56, 16), (68, 6), (84, 8), (74, 18)], tension=0.45)
    P.shape(ctx, leaf, "#5cc24a", lw=2.0, shade=0.12, highlight=0.3)
    P.flat(ctx, P.ellipse(28, 42, 6, 11, 0.4), "#ffffff", 0.6)


def _banana(ctx):
    outer = [(10, 30), (14, 58), (30, 80), (56, 90), (82, 84), (94, 72)]
    inner = [(88, 68), (66, 72), (44, 66), (30, 52), (24, 34), (20, 22)]
    P.shape(ctx, P.smooth(outer + inner, tension=0.4), "#ffd93b", lw=2.6, shade=0.16, highlight=0.3)
    P.stroke(ctx, P.smooth([(20, 30), (26, 56), (44, 74), (70, 82), (88, 76)], closed=False, tension=0.4),
             "#e3ae22", 2.4, 0.8)
    P.shape(ctx, P.rounded_rect(12, 14, 10, 14, 3), "#7a5a2a", lw=1.8, shade=0.1)
    P.flat(ctx, P.ellipse(94, 72, 4, 3.5), "#5a3e1c")


def _grapes(ctx):
    rows = [(4, 34), (3, 50), (3, 64), (2, 78), (1, 90)]
    for n, y in rows:
        for k in range(n):
            x = 50 + (k - (n - 1) / 2) * 17
            P.shape(ctx, P.circle(x, y, 10), "#9b59d0", lw=2.0, shade=0.2, highlight=0.35)
            P.flat(ctx, P.circle(x - 3.5, y - 4, 2.4), "#ffffff", 0.7)
    P.stroke(ctx, lambda c: (c.move_to(50, 24), c.curve_to(50, 16, 54, 10, 60, 6)), "#6b4a24", 4.0)
    P.shape(ctx, P.smooth([(52, 18), (34, 8), (22, 14), (30, 24), (44, 24)], tension=0.45), "#5cc24a",
            lw=2.0, shade=0.12, highlight=0.3)


def _watermelon(ctx):
    # A half-moon slice: the flat cut on top, the rind round the bottom.
    P.shape(ctx, lambda c: (c.move_to(6, 30), c.line_to(94, 30), c.arc(50, 30, 44, 0, math.pi),
                            c.close_path()), "#3fa34d", lw=2.6, shade=0.15)
    P.shape(ctx, lambda c: (c.move_to(12, 30), c.line_to(88, 30), c.arc(50, 30, 38, 0, math.pi),
                            c.close_path()), "#c9f2a8", outline=False, shade=0.0)
    P.shape(ctx, lambda c: (c.move_to(15, 30), c.line_to(85, 30), c.arc(50, 30, 35, 0, math.pi),
                            c.close_path()), "#ff4f62", lw=1.6, shade=0.12, highlight=0.25)
    for x, y in ((30, 40), (44, 48), (58, 48), (72, 40), (38, 56), (56, 58), (50, 38)):
        P.shape(ctx, P.ellipse(x, y, 2.6, 4.2), "#2a1a1a", lw=1.0, shade=0.0)
    P.flat(ctx, P.rounded_rect(20, 32, 60, 4, 2), "#ffffff", 0.35)


def _carrot(ctx):
    for k, (a, l) in enumerate(((-0.5, 26), (-0.1, 30), (0.35, 24))):
        cx, cy = 74, 24
        tip = (cx + math.sin(a) * l, cy - math.cos(a) * l)
        P.shape(ctx, P.smooth([(cx - 4, cy + 2), tip, (cx + 4, cy + 2)], tension=0.6), "#4fbf4a",
                lw=1.8, shade=0.12, highlight=0.2)
    body = P.smooth([(66, 18), (86, 32), (80, 44), (22, 92), (16, 88)], tension=0.3)
    P.shape(ctx, body, "#ff8a1f", lw=2.6, shade=0.18, highlight=0.3)
    for k in range(4):
        t = 0.25 + 0.17 * k
        x, y = 76 + (20 - 76) * t, 34 + (90 - 34) * t
        P.stroke(ctx, lambda c, x=x, y=y: (c.move_to(x - 6, y - 6), c.line_to(x + 4, y + 1)), "#d96a10",
                 2.2, 0.8)


def _cupcake(ctx):
    cup = P.poly([(24, 58), (76, 58), (68, 94), (32, 94)])
    P.shape(ctx, cup, "#8fd1ff", lw=2.4, shade=0.14)
    ctx.save()
    cup(ctx)
    ctx.clip()
    for k in range(7):
        x = 24 + k * 9
        P.flat(ctx, P.poly([(x, 58), (x + 4, 58), (x + 2, 96), (x - 2, 96)]), "#ffffff", 0.7)
    ctx.restore()
    for y, w in ((56, 60), (42, 46), (30, 30)):
        P.shape(ctx, P.rounded_rect(50 - w / 2, y - 12, w, 20, 10), "#ff9ccf", lw=2.2, shade=0.14,
                highlight=0.35)
    for k, (x, y) in enumerate(((34, 50), (46, 54), (60, 48), (66, 56), (40, 38), (56, 36), (48, 26))):
        col = ["#ffd447", "#8fd1ff", "#ffffff", "#7fe0a8"][k % 4]
        P.flat(ctx, P.rounded_rect(x - 3, y - 1.2, 6, 2.4, 1.2), col)
    P.shape(ctx, P.circle(52, 14, 7.5), "#e8203a", lw=2.0, shade=0.15, highlight=0.4)
    P.stroke(ctx, lambda c: (c.move_to(53, 8), c.curve_to(56, 2, 60, 0, 64, 0)), "#5a3a1a", 2.0)


DRAW = {"drumstick": _drumstick, "sandwich": _sandwich, "juice": _juice, "apple": _apple,
        "banana": _banana, "grapes": _grapes, "watermelon": _watermelon, "carrot": _carrot,
        "cupcake": _cupcake}


def food_drawer(draw, pad=0.0):
    """A picture drawer that fits draw's 100 x 100 box into the picture (pad: px left round it)."""
    def d(ctx, w, h):
        ctx.translate(pad, pad)
        ctx.scale((w - 2 * pad) / 100.0, (h - 2 * pad) / 100.0)
        draw(ctx)
    return d


# --- the room ----------------------------------------------------------------------------------

WINDOW = (300, 36, 360, 300)        # x, y, w, h in the room picture (pixels, y down)


def draw_wall(ctx, w, h):
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#fff1e4"), (0.62, "#ffe3d2"), (1, "#ffd6c2")])
    # Wallpaper: soft stripes with little hearts between them.
    for x in range(-10, w, 64):
        P.flat(ctx, P.rounded_rect(x, 0, 26, 420, 0), "#ffffff", 0.28)
    for row, y in enumerate(range(34, 400, 62)):
        for x in range(30 + (32 if row % 2 else 0), w, 64):
            P.flat(ctx, P.heart(x + 13, y, 6), "#ffb8c8", 0.55)
    # The wainscot and its rail.
    P.flat(ctx, P.rounded_rect(0, 420, w, 150, 0), "#f7d6e6")
    for x in range(0, w, 48):
        P.shape(ctx, P.rounded_rect(x + 6, 436, 36, 118, 8), "#fbe3ef", lw=1.6, shade=0.08, light=0.05)
    P.shape(ctx, P.rounded_rect(-10, 412, w + 20, 16, 6), "#ffffff", lw=2.0, shade=0.1)
    # The wooden floor.
    scenery.vertical(ctx, 0, 566, w, h - 566, [(0, "#e6b07a"), (1, "#c98b52")])
    for k, y in enumerate((566, 590, 616)):
        P.stroke(ctx, lambda c, y=y: (c.move_to(0, y), c.line_to(w, y)), "#b3773f", 2.0, 0.6)
        for x in range(40 + k * 70, w, 210):
            P.stroke(ctx, lambda c, x=x, y=y: (c.move_to(x, y), c.line_to(x, y + 24)), "#b3773f", 2.0, 0.5)
    P.flat(ctx, P.rounded_rect(0, 560, w, 8, 0), "#ffffff", 0.8)
    # The window's frame; its glass is cut out, so the sky behind it shows.
    x, y, ww, wh = WINDOW
    P.drop_shadow(ctx, P.rounded_rect(x - 16, y - 14, ww + 32, wh + 30, 26), dy=6, blur=10, alpha=0.25)
    ctx.save()
    P.rounded_rect(x - 16, y - 14, ww + 32, wh + 30, 26)(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    for px, py, pw, ph in panes():
        P.rounded_rect(px, py, pw, ph, 10)(ctx)
    ctx.set_source_rgb(*P.rgb("#ffffff"))
    ctx.fill_preserve()
    ctx.set_line_width(2.4)
    ctx.set_source_rgb(*P.outline_of(P.rgb("#f1d9e4")))
    ctx.stroke()
    ctx.new_path()
    for px, py, pw, ph in panes():
        P.rounded_rect(px, py, pw, ph, 10)(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    ctx.restore()
    for px, py, pw, ph in panes():
        P.flat(ctx, P.poly([(px + 8, py + ph - 10), (px + pw * 0.4, py + 8), (px + pw * 0.55, py + 8),
                            (px + 18, py + ph - 10)]), "#ffffff", 0.22)
    P.shape(ctx, P.rounded_rect(x - 30, y + wh + 8, ww + 60, 20, 8), "#ffffff", lw=2.4, shade=0.12)
    # A cuckoo clock of the kitchen, between the window and the menu.
    cx, cy = 780, 70
    P.shape(ctx, P.poly([(cx - 40, cy - 20), (cx, cy - 56), (cx + 40, cy - 20)]), "#ff8fb8", lw=2.4,
            shade=0.12)
    P.shape(ctx, P.rounded_rect(cx - 32, cy - 22, 64, 70, 10), "#ffd9a0", lw=2.4, shade=0.14)
    P.shape(ctx, P.circle(cx, cy + 12, 22), "#ffffff", lw=2.2, shade=0.06)
    P.stroke(ctx, lambda c: (c.move_to(cx, cy + 12), c.line_to(cx, cy - 2)), "#5b2a6e", 3.0)
    P.stroke(ctx, lambda c: (c.move_to(cx, cy + 12), c.line_to(cx + 10, cy + 16)), "#5b2a6e", 3.0)
    for k in range(12):
        a = k * math.pi / 6
        P.flat(ctx, P.circle(cx + 17 * math.cos(a), cy + 12 + 17 * math.sin(a), 1.6), "#ff6f9a")
    for sx in (-1, 1):
        P.stroke(ctx, lambda c, sx=sx: (c.move_to(cx + 10 * sx, cy + 48), c.line_to(cx + 10 * sx, cy + 66)),
                 "#c7a060", 2.0)
        P.shape(ctx, P.ellipse(cx + 10 * sx, cy + 72, 5, 7.5), "#ffcf40", lw=1.8, shade=0.12)
    # A low sideboard on the left with a bowl of fruit.
    P.shape(ctx, P.rounded_rect(118, 440, 150, 130, 12), "#ffffff", lw=2.6, shade=0.1)
    for k in range(2):
        P.shape(ctx, P.rounded_rect(128 + k * 68, 452, 62, 104, 8), "#ffe6f0", lw=2.0, shade=0.08)
        P.shape(ctx, P.circle(152 + k * 76, 504, 5), "#ffcf40", lw=1.6, shade=0.1)
    P.shape(ctx, P.smooth([(140, 420), (246, 420), (232, 442), (154, 442)], tension=0.3), "#8fd1ff",
            lw=2.2, shade=0.12)
    for x, col in ((162, "#ee3b3b"), (184, "#ffd93b"), (206, "#7fd35c"), (226, "#ff9a1f")):
        P.shape(ctx, P.circle(x, 414, 12), col, lw=2.0, shade=0.16, highlight=0.35)


def panes():
    x, y, ww, wh = WINDOW
    gap = 10
    pw, ph = (ww - 3 * gap) / 2, (wh - 3 * gap) / 2
    return [(x + gap + i * (pw + gap), y + gap + j * (ph + gap), pw, ph) for j in range(2) for i in range(2)]


def draw_day_sky(ctx, w, h):
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#6cc6ff"), (0.7, "#bfe8ff"), (1, "#e6f7ff")])
    P.soft_glow(ctx, w * 0.78, h * 0.24, 70, "#fff6b0", 0.9)
    P.shape(ctx, P.circle(w * 0.78, h * 0.24, 26), "#fff07a", lw=2.0, shade=0.05, highlight=0.3)
    scenery.cloud(ctx, w * 0.25, h * 0.22, 110, seed=3)
    scenery.cloud(ctx, w * 0.58, h * 0.38, 80, seed=5, alpha=0.9)
    scenery.hill(ctx, [(0, h * 0.8), (w * 0.3, h * 0.68), (w * 0.6, h * 0.76), (w, h * 0.66)], h, "#8fd88a")
    scenery.hill(ctx, [(0, h * 0.9), (w * 0.45, h * 0.8), (w, h * 0.88)], h, "#6fc46a")
    for k, x in enumerate((0.12, 0.36, 0.86)):
        scenery.tree(ctx, w * x, h * 0.84, 0.6, seed=k)


def draw_night_sky(ctx, w, h):
    scenery.vertical(ctx, 0, 0, w, h, [(0, "#141a4a"), (0.7, "#2b2f78"), (1, "#4a3f8f")])
    rnd = np.random.default_rng(12)
    for k in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.7)
        scenery.sparkle(ctx, x, y, rnd.uniform(2, 5), "#fff7c8", rnd.uniform(0.5, 1))
    P.soft_glow(ctx, w * 0.74, h * 0.26, 60, "#fff6d0", 0.6)
    ctx.save()
    P.circle(w * 0.74, h * 0.26, 28)(ctx)
    P.circle(w * 0.74 + 14, h * 0.26 - 8, 24)(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.set_source_rgb(*P.rgb("#fff2b0"))
    ctx.fill()
    ctx.restore()
    scenery.hill(ctx, [(0, h * 0.8), (w * 0.3, h * 0.68), (w * 0.6, h * 0.76), (w, h * 0.66)], h, "#2d4a6a",
                 line=False)
    scenery.hill(ctx, [(0, h * 0.9), (w * 0.45, h * 0.8), (w, h * 0.88)], h, "#243d5a", line=False)


def draw_curtain(ctx, w, h, side):
    scenery.curtain(ctx, 4, 10, w - 8, h - 4, "#ffb3c8", side, folds=3, tie_y=h * 0.58)
    P.shape(ctx, P.rounded_rect(0, 0, w, 16, 8), "#ffcf40", lw=2.0, shade=0.12, highlight=0.3)


def build_back(tree):
    root = node("EatingBack", size=(960, 640))
    x, y, ww, wh = WINDOW
    sky_at = (x + ww / 2, 640 - (y + wh / 2))
    root.add(sprite("sky", picture(tree, "scenes/Eating/daySky.png", ww + 8, wh + 8, draw_day_sky),
                    pos=sky_at, z=0))
    root.add(sprite("night", picture(tree, "scenes/Eating/nightSky.png", ww + 8, wh + 8, draw_night_sky),
                    pos=sky_at, z=1, opacity=0))
    root.add(sprite("wall", picture(tree, "scenes/Eating/room.png", 960, 640, draw_wall), pos=(480, 320), z=2))
    # The curtains hang from their outer top corners, so widening them draws them in.
    top = 640 - (y - 26)
    for name, cx, side, anchor in (("curtainL", x - 30, -1, (0, 1)), ("curtainR", x + ww + 30, 1, (1, 1))):
        pic = picture(tree, "scenes/Eating/%s.png" % name, 110, 310, lambda c, w, h, sd=side: draw_curtain(c, w, h, sd))
        root.add(sprite(name, pic, pos=(cx, top), anchor=anchor, z=3))
    root.add(ref("VeseBg", "VeseBg.csb", pos=(812, -6), scale=0.74, z=4))

    s = Scene(root)
    a = s.anim("CurtinAni", 240)
    for name, sign in (("curtainL", 1), ("curtainR", -1)):
        a.keys(name, "rot", (0, 0, "sineInOut"), (60, 1.4 * sign, "sineInOut"), (120, 0, "sineInOut"),
               (180, -1.0 * sign, "sineInOut"), (240, 0))
        a.keys(name, "scale", (0, (1, 1), "sineInOut"), (120, (0.95, 1.0), "sineInOut"), (240, (1, 1)))
    night = s.anim("NightCome", 60)
    night.keys("night", "opacity", (0, 0, "sineInOut"), (50, 255))
    day = s.anim("DayCome", 60)
    day.keys("night", "opacity", (0, 255, "sineInOut"), (50, 0))
    for anim, frm, to in ((night, 1.0, 1.32), (day, 1.32, 1.0)):
        for name in ("curtainL", "curtainR"):
            anim.keys(name, "scale", (0, (frm, 1.0), "cubicInOut"), (54, (to, 1.0)))
            anim.keys(name, "rot", (0, 0), (60, 0))
    s.write(tree, "scenes/EatingBack.csb")


# --- the girl at her table ---------------------------------------------------------------------

HAND = G.L_ARM[2]
SHOULDER = (G.SHOULDER[0], G.PELVIS + G.WAIST[1] + G.SHOULDER[1])   # her left shoulder, rig units
ARM = (58.0, 53.0)                  # upper arm and forearm
GRIP = 30.0                         # the held food's centre, past the wrist
HAND_SKINS = ["meat_193", "handitem1", "handitem2"]
TABLE_SKINS = ["item0", "item1", "item2"]


def eating_look():
    return dataclasses.replace(
        G.lily(), hair="#e8a44a", eyes="#2fae8f", brows="#9a5a2a", top="#7fd6a8", top_print="dots",
        print_color="#ffffff", collar="#ffffff", sleeve="#7fd6a8", belt="#ff8fb8",
        accessory="headband", accessory_color="#ff7eb6")


def _dir(r):
    r = np.radians(r)
    return np.stack([-np.sin(r), -np.cos(r)], -1)


_R1, _R2, _R3 = np.meshgrid(np.arange(-200.0, 200.0, 2.0), np.arange(-40.0, 290.0, 2.0),
                            np.arange(-40.0, 41.0, 5.0), indexing="ij")
_ELBOW = np.array(SHOULDER) + ARM[0] * _dir(_R1)
_ITEM = _ELBOW + ARM[1] * _dir(_R1 + _R2) + GRIP * _dir(_R1 + _R2 + _R3)


def reach(target):
    """The left arm's rotations (upper arm, forearm, hand) that put the held food's centre on
    target (rig units), the elbow out to her side and the wrist near straight. The forearm's range
    keeps one bend direction, so poses blend into each other without the arm turning over."""
    miss = np.linalg.norm(_ITEM - np.array(target), axis=-1)
    cost = (miss * 20 + np.maximum(0, 40 - _ELBOW[..., 0]) * 3 + np.maximum(0, _ELBOW[..., 1] - SHOULDER[1] - 30)
            + np.abs(_R3) * 0.2)
    k = np.unravel_index(np.argmin(cost), cost.shape)
    return (float(_R1[k]), float(_R2[k]), float(_R3[k]))


REST_ARM = (-G.ARM_REST, 0.0, 0.0)


def arm_keys(anim, skin, frames):
    """Keys the left arm through poses, frames: (t, pose, ease[, tilt]); the held food counter-turns
    so it stays upright (tilted by tilt degrees) whatever the arm does."""
    for i, path in enumerate(G.L_ARM):
        anim.keys(path, "rot", *[(f[0], f[1][i], f[2]) for f in frames])
    anim.keys(HAND + "/" + skin, "rot",
              *[(f[0], -sum(f[1]) + (f[3] if len(f) > 3 else 0.0), f[2]) for f in frames])


def mouth(anim, shapes):
    """The lips: shapes is [(t, "lip1" | "lip3" | "lip4")], each shown from its frame on."""
    for lip in ("lip1", "lip3", "lip4"):
        anim.keys(G.LIPS + "/" + lip, "visible", *[(t, lip == shape) for t, shape in shapes])


def draw_table(rig):
    def d(ctx):
        top = P.smooth([(-206, 2), (-196, 20), (196, 20), (206, 2), (196, -16), (-196, -16)], tension=0.15)
        # The cloth: pink gingham falling in soft folds to a scalloped hem.
        hem = []
        for i in range(17):
            x = 212 - i * 26.5
            hem.append((x, -166 + (4 if i % 2 else -2)))
        cloth = P.smooth([(-208, 0), (208, 0), (212, -60)] + hem + [(-212, -60)], tension=0.2)

        def checks(c):
            for k in range(-9, 10):
                P.flat(c, P.rounded_rect(k * 24 - 6, -180, 12, 200, 0), "#ff8fb8", 0.45)
            for k in range(8):
                P.flat(c, P.rounded_rect(-230, -170 + k * 24, 460, 12, 0), "#ff8fb8", 0.45)
        P.shape(ctx, cloth, "#ffffff", lw=2.6, shade=0.1, light=0.05, pattern=checks)
        for x in (-140, -50, 50, 140):
            P.stroke(ctx, lambda c, x=x: (c.move_to(x, -20), c.curve_to(x - 4, -80, x + 4, -120, x, -160)),
                     "#e07aa0", 2.0, 0.35)
        P.shape(ctx, top, "#fff4f8", lw=2.6, shade=0.08, light=0.04)
        P.flat(ctx, P.rounded_rect(-190, 8, 380, 6, 3), "#ffffff", 0.8)
    return d


def draw_plate(ctx):
    P.shape(ctx, P.ellipse(0, 0, 48, 13), "#ffffff", line="#9ab8d8", lw=2.2, shade=0.1)
    P.shape(ctx, P.ellipse(0, 1, 34, 8), "#eef6ff", line="#b8d0e8", lw=1.6, shade=0.05)
    for k in range(10):
        a = k * math.pi / 5
        P.flat(ctx, P.circle(42 * math.cos(a), 11 * math.sin(a), 1.8), "#8fc7ff", 0.8)


def draw_cutlery(ctx):
    # A napkin with a fork and a spoon on it, left of the plate.
    P.shape(ctx, P.poly([(-30, -8), (26, -10), (32, 8), (-22, 10)]), "#bfe8ff", lw=2.0, shade=0.08)
    P.shape(ctx, P.rounded_rect(-22, -3, 44, 4, 2), "#d0d8e4", line="#7f8fa8", lw=1.4, shade=0.1, highlight=0.4)
    P.shape(ctx, P.ellipse(24, -1, 7, 4), "#d0d8e4", line="#7f8fa8", lw=1.4, shade=0.1, highlight=0.4)
    P.shape(ctx, P.rounded_rect(-22, 4, 34, 3.5, 1.7), "#d0d8e4", line="#7f8fa8", lw=1.4, shade=0.1)
    P.shape(ctx, P.rounded_rect(12, 2, 14, 7, 2), "#d0d8e4", line="#7f8fa8", lw=1.4, shade=0.1)


def draw_chair(ctx):
    back = P.smooth([(-112, 0), (-118, 90), (-96, 150), (0, 168), (96, 150), (118, 90), (112, 0)], tension=0.35)
    P.shape(ctx, back, "#ff9ccf", lw=2.8, shade=0.16, highlight=0.2)
    P.shape(ctx, P.smooth([(-92, 16), (-96, 86), (-78, 132), (0, 146), (78, 132), (96, 86), (92, 16)],
                          tension=0.35), "#ffc4e2", lw=2.0, shade=0.08)
    P.shape(ctx, P.heart_up(0, 112, 14), "#ff6fae", lw=2.0, shade=0.1, highlight=0.3)


def draw_zzz(ctx, w, h):
    for k, (x, y, size) in enumerate(((10, 62, 26), (30, 40, 34), (56, 12, 44))):
        P.text(ctx, "Z", x + size / 2, y + size, size, "#ffffff", outline="#5a6fd8", outline_w=size * 0.12,
               box=(0, 0, w, h))


def build_girl(tree):
    s = GIRL_SCALE
    rig = G.Rig(tree, "EatingGirl", eating_look(), s, name="EatingGirl")
    cx = G.BOX[0] / 2

    # The chair behind her, the table in front.
    chair = rig._picture_sprite("chair", (-122, -4, 122, 172), draw_chair, at=(cx, 190), z=-2)
    rig.root.add(chair)
    table = rig._bone(rig.root, "TableBone", (cx, TABLE_Y), z=6)
    table.add(rig._picture_sprite("table", (-216, -172, 216, 24), draw_table(rig)))
    table.add(rig._picture_sprite("plate", (-52, -16, 52, 16), draw_plate, at=(PLATE[0], PLATE[1] - TABLE_Y), z=1))
    table.add(rig._picture_sprite("cutlery", (-34, -12, 34, 12), draw_cutlery, at=(-96, 2), z=1))

    dishes = [picture(tree, "Armatures/EatingGirl/dish%d.png" % i, DISH, DISH, food_drawer(DRAW[FOODS[i][0]], 2))
              for i in range(3)]
    glasses = [picture(tree, "Armatures/EatingGirl/glass%d.png" % k, DISH, DISH,
                       food_drawer(lambda c, lv=lv: _glass(c, lv), 2))
               for k, lv in enumerate((1.0, 0.72, 0.48, 0.24, 0.0))]
    on_plate = ((ON_PLATE[0]) * s, (ON_PLATE[1] - TABLE_Y) * s)
    for i, name in enumerate(TABLE_SKINS):
        table.add(sprite(name, dishes[i], pos=on_plate, z=2, opacity=0))
    hand = rig.node_at(HAND)
    for i, name in enumerate(HAND_SKINS):
        hand.add(sprite(name, dishes[i] if i < 2 else glasses[0], pos=(0, -GRIP * s), z=2, opacity=0,
                        rot=-sum(REST_ARM)))
    zzz = sprite("zzz", picture(tree, "Armatures/EatingGirl/zzz.png", 110, 110, draw_zzz),
                 pos=((cx + 96) * s, (HEAD_Y + 60) * s), z=8, opacity=0)
    rig.root.add(zzz)

    sc = Scene(rig.root)
    breathing = G.add_breathing(sc, rig, blink_at=110)
    hold(breathing, "zzz", "opacity", 0)
    add_sleep(sc, rig)
    add_meals(sc, rig, glasses)
    sc.exclusive_groups(["Breathing", "Eyeclose"],
                        ["itemDrop0", "itemDrop1", "itemDrop2", "itemEat0", "itemEat1", "itemEat2"])
    sc.write(tree, "Armatures/EatingGirl.csb")
    return rig


SLEEP_FRAME = 190


def add_sleep(sc, rig):
    s = rig.s
    a = sc.anim("Eyeclose", 300, start=SLEEP_FRAME)
    # She wakes on the last frames, as her breathing comes back.
    for path, open_ in ((G.EYES + "/eyeWhite", True), (G.LENS + "/len", True),
                        (G.EYES + "/eyelashesBack", True), (G.EYES + "/eyeclose", False)):
        a.keys(path, "visible", (0, open_), (16, not open_), (294, open_))
    head = rig.rest[G.FACE]["pos"]
    up = rig.rest[G.UPPER]["pos"]
    nod = (head[0], head[1] - 6 * s)
    a.keys(G.FACE, "pos", (0, head, "sineInOut"), (40, nod, "sineInOut"), (280, nod, "sineInOut"), (300, head))
    breath = [(0, up, "sineInOut")]
    for k in range(1, 6):
        breath.append((k * 50, (up[0], up[1] + (2.4 * s if k % 2 else -1.0 * s)), "sineInOut"))
    breath.append((300, up))
    a.keys(G.UPPER, "pos", *breath)
    zx, zy = rig.root.find("zzz").get("pos")
    keys_op, keys_pos, keys_sc = [(0, 0)], [(0, (zx, zy))], [(0, 0.4)]
    for start in (30, 120, 210):
        keys_op += [(start, 0, "sineOut"), (start + 20, 255), (start + 70, 255, "sineIn"), (start + 88, 0)]
        keys_pos += [(start, (zx, zy), "sineOut"), (start + 88, (zx + 26 * s, zy + 50 * s))]
        keys_sc += [(start, 0.4, "sineOut"), (start + 88, 1.1)]
    a.keys("zzz", "opacity", *keys_op)
    a.keys("zzz", "pos", *keys_pos)
    a.keys("zzz", "scale", *keys_sc)


def add_meals(sc, rig, glasses):
    s = rig.s
    rest_lens = rig.rest[G.LENS]["pos"]
    brow0 = rig.rest[G.BROWS]["pos"]
    plate_look = (rest_lens[0] + 3.0 * s, rest_lens[1] - 2.5 * s)
    brow_up = (brow0[0], brow0[1] + 3 * s)
    plate, held, at_mouth = reach(ON_PLATE), reach(HOLD), reach(AT_MOUTH)
    bite = reach((AT_MOUTH[0] - 4, AT_MOUTH[1] + 3))
    sip = reach((AT_MOUTH[0] - 6, AT_MOUTH[1] - 22))

    def take(name, k):
        """Dish k lands on her plate; she picks it up and holds it ready."""
        a = sc.anim(name, 56)
        dish, skin = "TableBone/" + TABLE_SKINS[k], HAND_SKINS[k]
        a.keys(dish, "opacity", (0, 0), (6, 255), (32, 255), (38, 0))
        a.keys(dish, "scale", (0, 0.2, "backOut"), (14, 1.0), (56, 1.0))
        a.keys(HAND + "/" + skin, "opacity", (0, 0), (32, 0), (38, 255))
        a.keys(HAND + "/" + skin, "scale", (0, 1.0), (56, 1.0))
        arm_keys(a, skin, [(0, REST_ARM, "sineInOut"), (10, REST_ARM, "cubicInOut"), (30, plate, "sineInOut"),
                           (35, plate, "cubicInOut"), (56, held, "linear")])
        a.keys(G.LENS, "pos", (0, rest_lens, "sineOut"), (12, plate_look), (36, plate_look, "sineInOut"),
               (56, rest_lens))
        mouth(a, [(0, "lip1"), (8, "lip3"), (48, "lip1")])
        return a

    def eat(name, k, bites=(40, 78, 116)):
        """She bites three times, the food getting smaller, then chews and smiles."""
        a = sc.anim(name, 240)
        skin = HAND_SKINS[k]
        poses = [(0, held, "sineInOut"), (26, at_mouth, "sineInOut")]
        sizes = [(0, 1.0)]
        shapes = [(0, "lip1"), (16, "lip3")]
        left = [0.78, 0.56, 0.34]
        for n, b in enumerate(bites):
            poses += [(b - 6, at_mouth, "sineIn"), (b, bite, "sineOut"), (b + 10, at_mouth, "sineInOut")]
            sizes += [(b, 1.0 if n == 0 else left[n - 1], "backOut"), (b + 8, left[n])]
            shapes += [(b - 8, "lip3"), (b, "lip1"), (b + 12, "lip4"), (b + 20, "lip3")]
        end = bites[-1] + 30
        poses += [(end, at_mouth, "cubicInOut"), (end + 40, REST_ARM, "linear")]
        sizes += [(end, left[-1], "backIn"), (end + 10, 0.0)]
        arm_keys(a, skin, poses)
        a.keys(HAND + "/" + skin, "scale", *sizes)
        a.keys(HAND + "/" + skin, "opacity", (0, 255), (end + 6, 255), (end + 12, 0))
        # Chewing with her mouth closed, a happy nod, then a big smile.
        chew_from = bites[-1] + 24
        t = chew_from
        while t < 206:
            shapes += [(t, "lip4" if (t - chew_from) % 16 == 0 else "lip1")]
            t += 8
        shapes += [(206, "lip3"), (236, "lip1")]
        mouth(a, sorted(shapes))
        nods = [(0, 0, "sineInOut"), (chew_from, 0, "sineInOut")]
        for m, t in enumerate(range(chew_from + 12, 200, 12)):
            nods.append((t, 2.5 if m % 2 == 0 else -2.0, "sineInOut"))
        nods += [(206, 0, "sineInOut"), (222, -4, "sineInOut"), (240, 0)]
        a.keys(G.FACE, "rot", *nods)
        a.keys(G.BROWS, "pos", (0, brow0), (200, brow0, "sineOut"), (212, brow_up), (232, brow_up, "sineInOut"),
               (240, brow0))
        return a

    def drink(name, k):
        """Through the straw: the glass empties in four sips, then goes back, and she beams."""
        a = sc.anim(name, 290)
        skin = HAND_SKINS[k]
        arm_keys(a, skin, [(0, held, "sineInOut"), (30, sip, "sineInOut"), (232, sip, "cubicInOut"),
                           (270, REST_ARM, "linear")])
        path = HAND + "/" + skin
        a.keys(path, "picture", (0, glasses[0]), (100, glasses[1]), (140, glasses[2]), (180, glasses[3]),
               (220, glasses[4]))
        a.keys(path, "opacity", (0, 255), (236, 255), (248, 0))
        a.keys(path, "scale", (0, 1.0), (290, 1.0))
        mouth(a, [(0, "lip1"), (26, "lip4"), (234, "lip1"), (248, "lip3"), (284, "lip1")])
        a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (34, 3.0, "sineInOut"), (232, 3.0, "sineInOut"),
               (256, -4.0, "sineInOut"), (290, 0))
        a.keys(G.BROWS, "pos", (0, brow0), (240, brow0, "sineOut"), (254, brow_up), (280, brow_up, "sineInOut"),
               (290, brow0))
        return a

    take("itemDrop0", 0)
    eat("itemEat0", 0)
    take("itemDrop1", 1)
    eat("itemEat1", 1, bites=(36, 70, 104))
    take("itemDrop2", 2)
    drink("itemEat2", 2)


# --- the menu boards ---------------------------------------------------------------------------

MENU_W, MENU_H = 200, 262
TICK_AT = [(MENU_W - 36, 132), (MENU_W - 36, 176), (MENU_W - 36, 220)]   # pixels, y down


def draw_menu(day, icons):
    def d(ctx, w, h):
        # A clipboard: a wooden board, a paper page, the clip on top.
        P.drop_shadow(ctx, P.rounded_rect(6, 14, w - 12, h - 20, 18), dy=5, blur=8, alpha=0.3)
        P.shape(ctx, P.rounded_rect(6, 14, w - 12, h - 20, 18), "#e6a86a", lw=2.6, shade=0.14)
        P.shape(ctx, P.rounded_rect(18, 30, w - 36, h - 46, 10), "#ffffff", lw=2.0, shade=0.05, light=0.02)
        for _, y in TICK_AT[:-1]:
            P.stroke(ctx, lambda c, y=y: (c.move_to(28, y + 22), c.line_to(w - 28, y + 22)), "#ffd0e0", 1.6)
        P.shape(ctx, P.rounded_rect(w / 2 - 34, 4, 68, 26, 9), "#b8c4d8", line="#6f7f99", lw=2.2, shade=0.14,
                highlight=0.4)
        # The page under the clip: the title, the plan's name, then a row a food.
        P.text(ctx, "Day %d" % (day + 1), w / 2, 66, 32, "#ff5f9e", outline="#ffffff", outline_w=2,
               box=(22, 31, w - 44, 46))
        P.text(ctx, "Diet Plan", w / 2, 92, 19, "#5b2a6e", box=(22, 77, w - 44, 30))
        for k, (kind, label) in enumerate(icons):
            y = TICK_AT[k][1]
            ctx.save()
            ctx.translate(26, y - 20)
            ctx.scale(0.4, 0.4)
            DRAW[kind](ctx)
            ctx.restore()
            # From the food's picture up to a gap before its tick box.
            P.text(ctx, label, 68, y + 6, 17 if len(label) < 10 else 14, "#5b2a6e", align="left",
                   box=(66, y - 18, TICK_AT[k][0] - 12 - 8 - 66, 36))
            P.shape(ctx, P.rounded_rect(TICK_AT[k][0] - 12, y - 12, 24, 24, 6), "#ffffff", line="#ff8fb8", lw=2.2,
                    shade=0.05)
    return d


def draw_tick(ctx, w, h):
    tick = lambda c: (c.move_to(w * 0.16, h * 0.52), c.line_to(w * 0.42, h * 0.78), c.line_to(w * 0.86, h * 0.2))
    P.stroke(ctx, tick, "#1f7a3a", 9)
    P.stroke(ctx, tick, "#4fcf6a", 5.5)


def build_menu(tree):
    root = node("EatingMenu", size=(960, 640))
    tick = picture(tree, "scenes/Eating/tick.png", 34, 34, draw_tick)
    for day in range(3):
        board = root.add(sprite("board%d" % day, picture(tree, "scenes/Eating/menu%d.png" % (day + 1), MENU_W, MENU_H,
                                                         draw_menu(day, FOODS[day * 3:day * 3 + 3])),
                                pos=MENU_ABOVE, z=day))
        for k, (x, y) in enumerate(TICK_AT):
            board.add(sprite("tick%d" % k, tick, pos=(x, MENU_H - y), opacity=0, scale=0.0))
    s = Scene(root)
    for day in range(3):
        come = s.anim("MenuCome%d" % day, 60)
        if day:
            gone = (MENU_AT[0] + 420, MENU_AT[1] + 60)
            come.keys("board%d" % (day - 1), "pos", (0, MENU_AT, "backIn"), (22, gone), (60, gone))
            come.keys("board%d" % (day - 1), "rot", (0, 0, "sineIn"), (22, 18.0), (60, 18.0))
        come.keys("board%d" % day, "pos", (0, MENU_ABOVE), (14, MENU_ABOVE, "bounceOut"), (56, MENU_AT), (60, MENU_AT))
        come.keys("board%d" % day, "rot", (0, -8.0), (14, -8.0, "sineOut"), (56, 0.0), (60, 0.0))
        tick_anim = s.anim("Tick%d" % day, 60)
        for k in range(3):
            path = "board%d/tick%d" % (day, k)
            t0 = 6 + k * 14
            tick_anim.keys(path, "opacity", (0, 0), (t0, 0), (t0 + 4, 255), (60, 255))
            tick_anim.keys(path, "scale", (0, 0.0), (t0, 0.0, "backOut"), (t0 + 12, 1.0), (60, 1.0))
    s.write(tree, "scenes/EatingMenu.csb")


# --- the column of food ------------------------------------------------------------------------

def draw_tray(ctx, w, h):
    P.drop_shadow(ctx, P.rounded_rect(6, 6, w - 12, h - 12, 30), dy=4, blur=8, alpha=0.3)
    P.shape(ctx, P.rounded_rect(6, 6, w - 12, h - 12, 30), "#ffffff", lw=3.0, shade=0.08)
    P.shape(ctx, P.rounded_rect(14, 14, w - 28, h - 28, 24), "#ffe0ec", lw=2.0, shade=0.1, light=0.08)
    for y in (TRAY_AT[1] + 134, TRAY_AT[1], TRAY_AT[1] - 134):
        py = h / 2 - (y - TRAY_AT[1])
        P.shape(ctx, P.circle(w / 2, py, 46), "#ffffff", line="#ffb3cf", lw=2.2, shade=0.08)
        for k in range(16):
            a = k * math.pi / 8
            P.flat(ctx, P.circle(w / 2 + 41 * math.cos(a), py + 41 * math.sin(a), 2.2), "#ffc4da")


def pulse(anim, path, grow=1.16, wiggle=7.0):
    n = anim.length
    anim.keys(path, "scale", (0, 1.0, "sineInOut"), (n * 0.25, grow, "sineInOut"), (n * 0.5, 1.0, "sineInOut"),
              (n * 0.72, 1 + (grow - 1) * 0.6, "sineInOut"), (n, 1.0))
    anim.keys(path, "rot", (0, 0, "sineInOut"), (n * 0.2, wiggle, "sineInOut"), (n * 0.45, -wiggle, "sineInOut"),
              (n * 0.7, 0), (n, 0))


def build_buttons(tree):
    root = node("EatingButton", size=(960, 640))
    root.add(sprite("tray", picture(tree, "scenes/Eating/tray.png", 116, 404, draw_tray), pos=TRAY_OUT, z=0))
    for i, (kind, _) in enumerate(FOODS):
        pic = picture(tree, "scenes/Eating/food%d.png" % i, FOOD_ICON, FOOD_ICON, food_drawer(DRAW[kind], 4))
        root.add(sprite("btn%d" % i, pic, pos=(OUT_X, HOMES[i][1]), z=1 + i))

    s = Scene(root)
    layout = []   # (name, length, start) in frame order
    for day in range(3):
        items = range(day * 3, day * 3 + 3)
        come_at = {0: 0, 1: 274, 2: 544}[day]
        layout.append(("ButtonCome%d" % day, 70, come_at, day))
        for i in items:
            layout.append(("btnAni%d" % i, 36, REST_FRAMES[i] - 36, i))
        layout.append(("ButtonOut%d" % day, 30, REST_FRAMES[items[-1]] + 2, day))
    for name, length, start, which in layout:
        a = s.anim(name, length, start=start)
        if name.startswith("ButtonCome"):
            a.keys("tray", "pos", (0, TRAY_OUT, "backOut"), (24, TRAY_AT), (70, TRAY_AT))
            for k, i in enumerate(range(which * 3, which * 3 + 3)):
                out = (OUT_X, HOMES[i][1])
                a.keys("btn%d" % i, "pos", (0, out), (12 + k * 10, out, "backOut"), (40 + k * 10, HOMES[i]), (70, HOMES[i]))
        elif name.startswith("ButtonOut"):
            a.keys("tray", "pos", (0, TRAY_AT, "backIn"), (24, TRAY_OUT), (30, TRAY_OUT))
        else:
            pulse(a, "btn%d" % which)
    s.write(tree, "scenes/EatingButton.csb")


# --- the calendar, the room's night, the ring and the root --------------------------------------

def draw_calendar(day):
    def d(ctx, w, h):
        P.drop_shadow(ctx, P.rounded_rect(6, 14, w - 12, h - 20, 12), dy=4, blur=6, alpha=0.28)
        P.shape(ctx, P.rounded_rect(6, 14, w - 12, h - 20, 12), "#ffffff", lw=2.4, shade=0.06)
        P.shape(ctx, P.rounded_rect(6, 14, w - 12, 34, 12), "#ff5f7e", lw=2.4, shade=0.1, highlight=0.25)
        P.flat(ctx, P.rounded_rect(8, 38, w - 16, 10, 0), "#ff5f7e")
        P.text(ctx, "DAY", w / 2, 42, 20, "#ffffff", box=(10, 15, w - 20, 33), upper=True)  # the red band
        P.text(ctx, str(day + 1), w / 2, h - 22, 62, "#5b2a6e", box=(6, 48, w - 12, h - 54))
        for x in (w * 0.3, w * 0.7):
            P.shape(ctx, P.rounded_rect(x - 4, 4, 8, 20, 4), "#b8c4d8", line="#6f7f99", lw=1.8, shade=0.1,
                    highlight=0.4)
        # A heart in the corner for every day already done.
        for k in range(day):
            P.shape(ctx, P.heart(18 + k * 16, h - 18, 5), "#ff8fb8", lw=1.4, shade=0.05)
    return d


def draw_ring(ctx, w, h):
    r = w / 2 - 8
    P.soft_glow(ctx, w / 2, h / 2, w / 2, "#fff6b0", 0.45)
    ctx.save()
    ctx.set_dash([14.0, 9.0])
    P.stroke(ctx, P.circle(w / 2, h / 2, r), "#ff5f9e", 7)
    P.stroke(ctx, P.circle(w / 2, h / 2, r), "#ffffff", 3)
    ctx.restore()
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        P.shape(ctx, P.heart(w / 2 + r * math.cos(a), h / 2 + r * math.sin(a), 8), "#ff6f9a", lw=1.8, shade=0.1,
                highlight=0.35)


def draw_night_view(ctx, w, h):
    g = cairo.RadialGradient(w * 0.5, h * 0.55, w * 0.08, w * 0.5, h * 0.55, w * 0.7)
    g.add_color_stop_rgba(0, *P.rgb("#1c2266"), 0.7)
    g.add_color_stop_rgba(1, *P.rgb("#070a2c"), 1.0)
    ctx.set_source(g)
    ctx.paint()


def build_root(tree):
    root = node("Eating", size=(960, 640))
    root.add(ref("BackBg", "EatingBack.csb", pos=(0, 0), z=0))
    cal = [picture(tree, "scenes/Eatingitem/calendar%d.png" % (d + 1), 112, 132, draw_calendar(d)) for d in range(3)]
    root.add(sprite("calendar1", cal[0], pos=CALENDAR_AT, z=1))
    root.add(ref("Girl", "EatingGirl.csb", pos=GIRL_AT, z=2))
    root.add(ref("MenuBg", "EatingMenu.csb", pos=(0, 0), z=3))
    root.add(sprite("nightView", picture(tree, "scenes/Eating/night.png", 96, 64, draw_night_view),
                    pos=(480, 320), scale=10.0, z=4, opacity=0))
    root.add(ref("ButtonBg", "EatingButton.csb", pos=(0, 0), z=5))
    root.add(sprite("circle", picture(tree, "scenes/Eating/ring.png", 170, 170, draw_ring), pos=MOUTH, z=6,
                    visible=False))
    root.add(sprite("dummyitem", pos=MOUTH, size=DROP_AREA, z=7))
    s = Scene(root)
    come = s.anim("NightViewCome", 60)
    come.keys("nightView", "opacity", (0, 0, "sineInOut"), (50, NIGHT), (60, NIGHT))
    out = s.anim("NightViewOut", 60)
    out.keys("nightView", "opacity", (0, NIGHT, "sineInOut"), (50, 0), (60, 0))
    s.write(tree, "scenes/Eating.csb")


def build_dishes(tree):
    """The foods of days two and three as the level puts them on the plate and in her hand."""
    for n, (kind, _) in enumerate(FOODS[3:], start=1):
        picture(tree, "scenes/Eatingitem/%d.png" % n, DISH, DISH, food_drawer(DRAW[kind], 2))


# --- sounds ------------------------------------------------------------------------------------

def _chime_under(voice, notes=("C6", "E6", "G6")):
    x = A.silence(0.5)
    for k, note in enumerate(notes):
        x = A.place(x, A.bell(note, 0.6, bright=0.6), 0.06 * k, 0.35)
    return A.place(x, voice, 0.18)


def crunch(seed):
    n = 0.09
    burst = A.highpass(A.noise(n, seed), 1500) * A.decay_env(int(n * A.RATE), 0.018)
    body = A.lowpass(A.noise(n, seed + 1), 900) * A.decay_env(int(n * A.RATE), 0.03)
    return burst * 0.8 + body * 0.6


def munching():
    """Crunchy bites and a pleased hum between them."""
    x = A.silence(2.0)
    for k, at in enumerate((0.0, 0.16, 0.5, 0.64, 1.0, 1.12, 1.46)):
        x = A.place(x, crunch(60 + k), at, 0.9 if k % 2 == 0 else 0.6)
    hum = A.osc(260, 0.5, "sine", vibrato=0.02, vib_rate=6) * A.env(int(0.5 * A.RATE), 0.05, 0.1, 0.7, 0.2)
    x = A.place(x, A.lowpass(hum, 1200), 0.28, 0.35)
    x = A.place(x, A.lowpass(hum, 1200), 1.24, 0.35)
    return A.room(x, 0.3, 0.12)


def gulps():
    """Three gulps through a straw, one second, seamless when looped."""
    x = A.silence(1.0)
    for k, at in enumerate((0.02, 0.35, 0.68)):
        n = 0.18
        glug = A.osc(190 + 12 * k, n, "sine", glide_to=110) * A.env(int(n * A.RATE), 0.01, 0.05, 0.6, 0.08)
        slurp = A.lowpass(A.highpass(A.noise(0.12, 70 + k), 700), 3000) * A.env(int(0.12 * A.RATE), 0.02, 0.03,
                                                                                0.5, 0.05)
        x = A.place(x, glug, at, 0.9)
        x = A.place(x, slurp, at + 0.12, 0.3)
    return x


def dragged():
    """A plop and a little rising swish: the food reaches her."""
    x = A.silence(0.5)
    n = int(0.08 * A.RATE)
    pop = A.osc(260, 0.08, "sine", glide_to=620) * A.decay_env(n, 0.02)
    swish = A.highpass(A.noise(0.22, 77), 2500) * A.env(int(0.22 * A.RATE), 0.05, 0.05, 0.5, 0.1)
    x = A.place(x, pop, 0.0, 0.9)
    x = A.place(x, swish, 0.02, 0.3)
    x = A.place(x, A.bell("A6", 0.3, bright=0.6), 0.07, 0.3)
    return A.room(x, 0.3, 0.15)


def build_sounds(tree):
    lines = {"eatingstart": "Let's eat healthy!",
             "1st-day-diet": "Day one diet plan!",
             "2nd day diet-plan": "Day two diet plan!",
             "3rd-day-diet-plan": "Day three diet plan!"}
    for name, text in lines.items():
        A.mp3(tree, "sounds/%s.mp3" % name, _chime_under(A.speak(tree, text, **HOST)), "speech")
    for k, text in enumerate(("Yummy!", "Delicious!", "So tasty!", "I feel great!")):
        A.mp3(tree, "sounds/EatingExp/%d.mp3" % k,
              _chime_under(A.speak(tree, text, **LILY), ("E6", "G6", "C7")), "speech")
    A.mp3(tree, "sounds/girleatingsound.mp3", munching(), "effect")
    A.mp3(tree, "sounds/girldrink.mp3", gulps(), "effect", fades=False)
    A.mp3(tree, "sounds/item-dragged.mp3", dragged(), "effect")


def build(tree):
    build_back(tree)
    build_girl(tree)
    build_menu(tree)
    build_buttons(tree)
    build_root(tree)
    build_dishes(tree)
    build_sounds(tree)
