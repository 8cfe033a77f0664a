"""Level 2, the spa: the room, the vase, the spa girl, the tool bar, the hair tools, the five hair
styles, the colour panel and the level's sounds.

Scene files (folder scenes, the girl in Armatures):
  Spa.csb            the level's root: BackBg, VeseBg, Girl, ButtonBg and HairColourBg (references),
                     the two hair buttons btn0 / btn1 with their tray, the style grid "styleGrid"
                     with the style items "0".."4", and the invisible target areas dummyitem0 (lips)
                     and dummyitem1 (face and hair)
  SpaBack.csb        the room and its swaying curtains ("CurtinAni")
  VeseBg.csb         the orchid vase ("Ves2Ani")
  SpaGirl.csb        the girl with the spa overlays; body "Breathing" / "Empty", actions
                     "MakeupAni1".."MakeupAni3"
  SpaButton.csb      the face tool bar: btn0..btn4, the wax strip and the shower's spray
  SpaHairColour.csb  the dyes, the bowl that becomes the brush, and the dryer

The root is 960 x 640 and the level places it centred at (480, 320), and the tool bar and the
colour panel sit at the root's origin, so every position below is a scene position too: the
level moves the tools by hand to where the finger is and compares them with the target areas.

The tool bar's and the colour panel's timelines are set to fixed frames by number (the tool bar
at 240, 510, 740 and 800; the root at 150 and 220; the colour panel at 900, 0 and 780), so their
animations are laid out to put a pose at each of those frames; the colour panel is also set back
to frame 0 before three of its animations, which therefore key the whole panel's state.
"""
import copy
import dataclasses
import math

import numpy as np

from kit import audio as A
from kit import girl as G
from kit import paint as P
from kit import scenery
from kit.buttons import draw_round_button
from kit.scene import Scene, node, ref, sprite

# --- layout (scene units) --------------------------------------------------------------------

GIRL_SCALE = 1.7
GIRL_AT = (480.0, -285.0)          # her feet
TOOL_HOMES = [(126.01, 71.98), (303.87, 79.41), (491.66, 125.15), (657.57, 99.29), (815.95, 92.5)]
STRIP_HOME = (120.19, 95.06)
TOOL_REST_SCALE = 0.8
HAIR_TOWEL_HOME = (291.53, 99.65)
STYLE_BUTTON_HOME = (668.0, 99.65)
BRUSH_HOME = (371.12, 76.87)
BRUSH_SCALE = 0.8
DYE_HOMES = [(120.0, 96.0), (240.0, 96.0)]
BOWL_HOME = (420.0, 78.0)
DRYER_HOME = (640.0, 104.0)
GRID_IN = (790.0, 360.0)
GRID_OUT = (1160.0, 360.0)
BELOW = -140.0                      # y of anything waiting under the screen

# The frames the level sets by number.
TOOLBAR_STRIP, TOOLBAR_SHOWER, TOOLBAR_TOWEL, TOOLBAR_TWEEZERS = 240, 510, 740, 800
ROOT_TOWEL, ROOT_STYLE = 150, 220
PANEL_DROP0, PANEL_BRUSH = 900, 780

# Colours of the treatment.
OLD_HAIR = "#8a5634"
WET_HAIR = "#5a3a30"
DYES = ["#ff5fae", "#5f9dff"]
NEW_HAIR = "#a878f2"
CLAY = "#8fdcaa"
LIP_CREAM = "#ff8fc0"

ROOM = "spaRoom/"                   # pictures of the scene files (folder scenes)


def girl_point(x, y):
    """A point of the girl's rig (units from her feet) in scene units."""
    return (GIRL_AT[0] + x * GIRL_SCALE, GIRL_AT[1] + y * GIRL_SCALE)


HEAD_Y = G.PELVIS + G.WAIST[1] + G.NECK[1] + G.HEAD[1]    # head centre above the feet
HEAD = girl_point(0, HEAD_Y)
LIPS = girl_point(0, HEAD_Y - 45)
BROWS = [girl_point(-27, HEAD_Y + 26), girl_point(27, HEAD_Y + 26)]
LIP_AREA = (84, 44)
FACE_AREA = (300, 340)
FACE_CENTRE = (HEAD[0], HEAD[1] + 14)


# --- small helpers ---------------------------------------------------------------------------

def canvas_picture(tree, rel, w, h, draw):
    c = P.Canvas(w, h)
    draw(c.ctx, c.w, c.h)
    c.save(tree, "scenes/" + ROOM + rel)
    return ROOM + rel


def pulse(anim, path, rest, grow=1.12, wiggle=0.0):
    """A hint: a soft double beat of scale (and a wiggle of rotation) that ends at rest."""
    n = anim.length
    anim.keys(path, "scale", (0, rest, "sineInOut"), (n * 0.25, rest * grow, "sineInOut"),
              (n * 0.5, rest, "sineInOut"), (n * 0.7, rest * (1 + (grow - 1) * 0.6), "sineInOut"),
              (n, rest))
    if wiggle:
        anim.keys(path, "rot", (0, 0, "sineInOut"), (n * 0.2, wiggle, "sineInOut"),
                  (n * 0.45, -wiggle, "sineInOut"), (n * 0.7, 0), (n, 0))


def hold(anim, path, prop, value):
    anim.keys(path, prop, (0, value), (anim.length, value))


# --- the room --------------------------------------------------------------------------------

def draw_room(ctx, w, h):
    import cairo
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *P.rgb("#d9f3ec"))
    g.add_color_stop_rgb(1, *P.rgb("#b7e4d8"))
    ctx.set_source(g)
    ctx.paint()
    # Soft vertical wallpaper stripes on the upper wall.
    for x in range(0, w, 48):
        P.flat(ctx, P.rounded_rect(x + 6, 0, 18, 330, 9), "#ffffff", 0.18)
    # The tiled wainscot below a white rail.
    P.flat(ctx, P.rounded_rect(0, 330, w, h - 330, 0), "#f3fbf8")
    for row, y in enumerate(range(340, h, 44)):
        off = 22 if row % 2 else 0
        for x in range(-off, w, 44):
            P.shape(ctx, P.rounded_rect(x + 2, y, 40, 40, 7), "#c6ece2", lw=1.4, shade=0.06,
                    light=0.05, highlight=0.12)
    P.shape(ctx, P.rounded_rect(-10, 322, w + 20, 18, 6), "#ffffff", lw=2.0, shade=0.1)
    # The arched window on the left, with a sunny garden behind it.
    win = lambda c: (c.move_to(60, 300), c.line_to(60, 150), c.arc(175, 150, 115, math.pi, 0),
                     c.line_to(290, 300), c.close_path())
    P.shape(ctx, win, "#ffffff", lw=3.0, shade=0.1)
    inner = lambda c: (c.move_to(74, 288), c.line_to(74, 152), c.arc(175, 152, 101, math.pi, 0),
                       c.line_to(276, 288), c.close_path())
    ctx.save()
    inner(ctx)
    ctx.clip()
    sky = cairo.LinearGradient(0, 50, 0, 290)
    sky.add_color_stop_rgb(0, *P.rgb("#7fd0ff"))
    sky.add_color_stop_rgb(1, *P.rgb("#d8f4ff"))
    ctx.set_source(sky)
    ctx.paint()
    P.soft_glow(ctx, 230, 95, 60, "#fff6b0", 0.9)
    P.flat(ctx, P.circle(230, 95, 22), "#fff3a0")
    for cx, cy, r in ((110, 120, 18), (132, 112, 22), (156, 122, 16)):
        P.flat(ctx, P.circle(cx, cy, r), "#ffffff", 0.95)
    P.flat(ctx, P.ellipse(175, 320, 170, 70), "#8fd88a")
    P.flat(ctx, P.ellipse(110, 300, 90, 40), "#74c96f")
    for x in (96, 118, 250):
        P.shape(ctx, P.rounded_rect(x, 150, 9, 150, 4), "#6cbf5a", lw=1.5, shade=0.1)
        for y in (175, 215, 255):
            P.shape(ctx, P.ellipse(x + 16, y, 16, 5, -0.5), "#82d46c", lw=1.2, shade=0.08)
    ctx.restore()
    P.flat(ctx, P.rounded_rect(172, 40, 6, 250, 3), "#ffffff")
    P.flat(ctx, P.rounded_rect(74, 196, 202, 6, 3), "#ffffff")
    P.shape(ctx, P.rounded_rect(48, 292, 254, 18, 7), "#ffffff", lw=2.2, shade=0.12)
    # A wall shelf with rolled towels, lotions and a candle on the right.
    P.shape(ctx, P.rounded_rect(640, 140, 290, 16, 6), "#e8b98a", lw=2.2, shade=0.14)
    for k, (x, col) in enumerate(((668, "#ffb3d1"), (712, "#ffffff"), (756, "#a6e6f5"))):
        P.shape(ctx, P.ellipse(x, 118, 21, 21), col, lw=2.0, shade=0.14, highlight=0.2)
        P.stroke(ctx, lambda c, x=x: (c.arc(x, 118, 11, 0.3, 5.5)), P.darker(col, 0.18), 2.2)
        P.shape(ctx, P.ellipse(x + 22, 88, 21, 21), ["#ffffff", "#a6e6f5", "#ffb3d1"][k], lw=2.0,
                shade=0.14, highlight=0.2)
    for x, col, hgt in ((830, "#ff9ac6", 58), (866, "#9ad7ff", 46), (900, "#ffe08a", 38)):
        P.shape(ctx, P.rounded_rect(x - 12, 140 - hgt, 24, hgt, 7), col, lw=2.0, shade=0.14,
                highlight=0.35)
        P.shape(ctx, P.rounded_rect(x - 6, 130 - hgt, 12, 12, 3), "#ffffff", lw=1.6, shade=0.1)
    # Candles on the window sill.
    for x in (70, 96, 270):
        P.shape(ctx, P.rounded_rect(x, 270, 16, 22, 5), "#fff4e0", lw=1.6, shade=0.1)
        P.soft_glow(ctx, x + 8, 262, 14, "#ffd36b", 0.8)
        P.shape(ctx, P.ellipse(x + 8, 262, 3.5, 6), "#ffb02e", lw=1.0, shade=0)
    # Warm light pools.
    P.soft_glow(ctx, 480, 60, 260, "#ffffff", 0.35)


def draw_curtain(ctx, w, h, side):
    scenery.curtain(ctx, 4, 4, w - 8, h - 4, "#ff9ccc", side, folds=3, tie_y=h * 0.6)
    P.shape(ctx, P.rounded_rect(0, 0, w, 14, 7), "#e8b98a", lw=2.0, shade=0.1)


def build_back(tree):
    root = node("SpaBack", size=(960, 640))
    root.add(sprite("room", canvas_picture(tree, "room.png", 960, 640, draw_room),
                    pos=(480, 320)))
    for name, x, side in (("curtainL", 34, -1), ("curtainR", 316, 1)):
        pic = canvas_picture(tree, name + ".png", 96, 290,
                             lambda c, w, h, sd=side: draw_curtain(c, w, h, sd))
        root.add(sprite(name, pic, pos=(x, 640 - 40), anchor=(0.5, 1), z=1))
    s = Scene(root)
    a = s.anim("CurtinAni", 240)
    for name, sign in (("curtainL", 1), ("curtainR", -1)):
        a.keys(name, "rot", (0, 0, "sineInOut"), (60, 1.6 * sign, "sineInOut"), (120, 0, "sineInOut"),
               (180, -1.2 * sign, "sineInOut"), (240, 0))
        a.keys(name, "scale", (0, (1, 1), "sineInOut"), (120, (0.96, 1.0), "sineInOut"),
               (240, (1, 1)))
    s.write(tree, "scenes/SpaBack.csb")


# --- the vase --------------------------------------------------------------------------------

def build_vase(tree):
    def stand(ctx, w, h):
        P.shape(ctx, P.rounded_rect(8, 6, w - 16, 14, 6), "#f0c99c", lw=2.2, shade=0.14)
        P.shape(ctx, P.poly([(24, 20), (w - 24, 20), (w - 34, h - 6), (34, h - 6)]), "#e8b98a",
                lw=2.2, shade=0.16)

    def vase(ctx, w, h):
        body = P.smooth([(w * 0.3, 8), (w * 0.7, 8), (w * 0.64, h * 0.3), (w - 8, h * 0.62),
                         (w * 0.7, h - 6), (w * 0.3, h - 6), (8, h * 0.62), (w * 0.36, h * 0.3)],
                        tension=0.4)
        P.shape(ctx, body, "#7fd6e6", lw=2.6, shade=0.16, highlight=0.35)
        for y in (h * 0.55, h * 0.7):
            P.stroke(ctx, lambda c, y=y: (c.move_to(w * 0.16, y), c.curve_to(w * 0.4, y + 8, w * 0.6, y + 8,
                                                                              w * 0.84, y)),
                     "#ffffff", 3.0, 0.7)

    def orchid(ctx, w, h):
        P.stroke(ctx, lambda c: (c.move_to(w * 0.5, h), c.curve_to(w * 0.45, h * 0.6, w * 0.7, h * 0.35,
                                                                   w * 0.62, h * 0.1)), "#5aa84a", 4.0)
        for k, (x, y) in enumerate(((0.62, 0.12), (0.35, 0.28), (0.7, 0.42), (0.4, 0.55))):
            cx, cy = w * x, h * y
            for i in range(5):
                a = i * 2 * math.pi / 5 + k
                P.shape(ctx, P.ellipse(cx + math.cos(a) * 9, cy + math.sin(a) * 9, 10, 7, a),
                        ["#ffffff", "#ffd6f0"][k % 2], lw=1.6, shade=0.08, highlight=0.2)
            P.shape(ctx, P.circle(cx, cy, 5), "#ff6fb5", lw=1.4, shade=0.1)
        for sx in (-1, 1):
            P.shape(ctx, P.ellipse(w * 0.5 + sx * 22, h - 14, 26, 8, sx * 0.35), "#6cc35a", lw=1.6,
                    shade=0.12)

    root = node("VeseBg", size=(140, 300))
    root.add(sprite("stand", canvas_picture(tree, "vaseStand.png", 130, 90, stand), pos=(70, 45)))
    root.add(sprite("vase", canvas_picture(tree, "vase.png", 84, 100, vase), pos=(70, 136)))
    root.add(sprite("orchid", canvas_picture(tree, "orchid.png", 110, 150, orchid), pos=(70, 170),
                    anchor=(0.5, 0), z=-1))
    root.add(sprite("shine", canvas_picture(tree, "vaseShine.png", 40, 40,
                                            lambda c, w, h: P.soft_glow(c, w / 2, h / 2, w / 2,
                                                                        "#ffffff", 1.0)),
                    pos=(52, 150), z=1))
    s = Scene(root)
    a = s.anim("Ves2Ani", 180)
    a.keys("orchid", "rot", (0, 0, "sineInOut"), (45, 3.0, "sineInOut"), (135, -3.0, "sineInOut"),
           (180, 0))
    a.keys("shine", "opacity", (0, 60, "sineInOut"), (90, 230, "sineInOut"), (180, 60))
    s.write(tree, "scenes/VeseBg.csb")


# --- the spa girl ----------------------------------------------------------------------------

def spa_look():
    return dataclasses.replace(
        G.lily(), hair=OLD_HAIR, hair_style="ponytail", eyes="#6a4bd8", brows="#5a3420",
        top="#ffffff", top_print="dots", print_color="#ffc2dc", collar="#ff9cc7", sleeve="#ffffff",
        skirt="#ffffff", skirt_style="pleats", belt="#ff9cc7", accessory=None)


def painter(rig, hair):
    """The rig's own hair painting, in another colour (the wet look, the new colour)."""
    p = copy.copy(rig)
    p.look = dataclasses.replace(rig.look, hair=hair)
    return p


def drops(ctx, points, size=1.0):
    for x, y, r in points:
        r *= size
        drop = lambda c, x=x, y=y, r=r: (c.move_to(x, y + r * 1.8), c.curve_to(x + r * 1.1, y + r * 0.3,
                                                                              x + r, y - r, x, y - r),
                                          c.curve_to(x - r, y - r, x - r * 1.1, y + r * 0.3, x, y + r * 1.8))
        P.shape(ctx, drop, "#bfeaff", line="#5fb4e8", lw=1.6, shade=0.1, highlight=0.5, light=0.2)
        P.flat(ctx, P.circle(x - r * 0.35, y + r * 0.1, r * 0.28), "#ffffff", 0.9)


# Five hair styles, drawn in the hair bone's space (the front) and the tail bone's (the tail).
FRONT_BOX = (-124, -200, 124, 112)
TAIL_AT = (44, 64)                  # the tail bone in the hair bone
TAIL_BOX = (-200, -270, 110, 100)


def _mirror(points):
    return [(-x, y) for x, y in points[::-1]]


def style_fronts(rig):
    p = painter(rig, NEW_HAIR)
    bangs = rig._bangs_path

    def waves(ctx):
        lock = [(64, 22), (68, -8), (74, -50), (70, -92), (80, -130), (76, -168), (92, -186),
                (104, -164), (98, -128), (106, -90), (100, -46), (100, 0)]
        outer = [(92, 34), (78, 62), (46, 84), (0, 94)]
        edge = lock + outer + _mirror(outer)[1:] + _mirror(lock)
        notches = [(-64, 22), (-42, 46), (-18, 50), (6, 50), (30, 48), (50, 42), (64, 22)]
        tips = [(-56, 14), (-30, 26), (-6, 30), (18, 30), (40, 24), (58, 10)]
        p._hair_paint(ctx, bangs(edge, notches, tips),
                      strands=[[(0, 90), (-16, 60), (-26, 34)], [(0, 90), (18, 60), (30, 38)],
                               [(86, 0), (80, -60), (90, -120), (86, -170)],
                               [(-86, 0), (-80, -60), (-90, -120), (-86, -170)]])

    def high_pony(ctx):
        outer = [(74, 4), (82, 32), (70, 64), (40, 86), (0, 94)]
        edge = outer + _mirror(outer)[1:]
        notches = [(-74, 4), (-56, 36), (-30, 48), (-4, 52), (22, 50), (48, 42), (74, 4)]
        tips = [(-68, 12), (-46, 30), (-18, 34), (10, 34), (38, 26), (64, 10)]
        p._hair_paint(ctx, bangs(edge, notches, tips),
                      strands=[[(0, 90), (20, 64), (34, 40)], [(0, 90), (-18, 62), (-36, 44)]])

    def buns(ctx):
        outer = [(72, 0), (80, 30), (70, 62), (40, 84), (4, 92)]
        edge = outer + _mirror(outer)[1:]
        notches = [(-72, 0), (-50, 34), (-24, 42), (0, 58), (24, 42), (50, 34), (72, 0)]
        tips = [(-62, 10), (-36, 26), (-10, 36), (10, 36), (36, 26), (62, 10)]
        p._hair_paint(ctx, bangs(edge, notches, tips),
                      strands=[[(0, 90), (0, 70)], [(30, 80), (46, 60)], [(-30, 80), (-46, 60)]])

    def side_part(ctx):
        outer = [(70, -10), (82, 26), (72, 62), (40, 86), (-10, 94)]
        edge = outer + _mirror(outer)[1:]
        notches = [(-70, -10), (-62, 30), (-36, 50), (-6, 56), (24, 54), (50, 40), (70, -10)]
        tips = [(-72, 2), (-50, 28), (-22, 38), (10, 38), (42, 22), (62, 0)]
        p._hair_paint(ctx, bangs(edge, notches, tips),
                      strands=[[(-10, 92), (20, 70), (46, 44)], [(-10, 92), (-34, 70), (-52, 44)]])

    def bob(ctx):
        side = [(66, 24), (70, -10), (72, -44), (84, -62), (100, -58), (98, -20), (94, 24)]
        outer = [(82, 58), (46, 84), (0, 94)]
        edge = side + outer + _mirror(outer)[1:] + _mirror(side)
        notches = [(-66, 24), (-44, 28), (-22, 28), (0, 28), (22, 28), (44, 28), (66, 24)]
        tips = [(-55, 18), (-33, 18), (-11, 18), (11, 18), (33, 18), (55, 18)]
        p._hair_paint(ctx, bangs(edge, notches, tips),
                      strands=[[(0, 90), (-20, 60), (-30, 34)], [(0, 90), (22, 60), (32, 34)],
                               [(86, 10), (88, -40)], [(-86, 10), (-88, -40)]])

    return [waves, high_pony, buns, side_part, bob]


def style_tails(rig):
    p = painter(rig, NEW_HAIR)
    tx, ty = TAIL_AT

    def at_head(draw):
        # Tails are drawn in head space and moved into the tail bone's.
        def d(ctx):
            ctx.save()
            ctx.translate(-tx, -ty)
            draw(ctx)
            ctx.restore()
        return d

    def flower_clip(ctx):
        cx, cy = -98, 46
        for i in range(5):
            a = i * 2 * math.pi / 5
            P.shape(ctx, P.circle(cx + math.cos(a) * 9, cy + math.sin(a) * 9, 7.5), "#ffffff", lw=1.6,
                    shade=0.1, highlight=0.3)
        P.shape(ctx, P.circle(cx, cy, 6), "#ffd447", lw=1.6, shade=0.1)

    def high_pony(ctx):
        pts = [(-20, 92), (10, 118), (44, 124), (62, 104), (84, 60), (100, 10), (104, -50),
               (94, -110), (78, -140), (70, -112), (80, -60), (78, -4), (64, 50), (40, 88), (10, 96)]
        p._hair_paint(ctx, P.smooth(pts, tension=0.42), shine=False,
                      strands=[[(20, 110), (70, 80), (92, 0), (84, -110)], [(10, 100), (60, 60), (84, -40)]])
        P.shape(ctx, P.rounded_rect(-8, 90, 26, 18, 7), "#ff6fb5", lw=2.0, shade=0.1, highlight=0.3)
        for sx in (-1, 1):
            P.shape(ctx, P.smooth([(5, 100), (5 + 22 * sx, 118), (5 + 26 * sx, 96)], tension=0.4),
                    "#ff6fb5", lw=2.0, shade=0.12, highlight=0.3)

    def buns(ctx):
        for sx in (-1, 1):
            cx, cy = 62 * sx, 92
            p._hair_paint(ctx, P.circle(cx, cy, 30), shine=False,
                          strands=[[(cx - 18, cy + 8), (cx, cy + 20), (cx + 18, cy + 6)],
                                   [(cx - 20, cy - 8), (cx, cy + 2), (cx + 20, cy - 10)]])
            P.shape(ctx, P.ellipse(cx - 12 * sx, cy - 24, 14, 7, 0.5 * sx), "#5fe0c0", lw=1.8,
                    shade=0.1, highlight=0.3)

    def braid(ctx):
        x, y = -86, 20
        for k in range(8):
            yy = y - k * 24
            xx = x - 10 * math.sin(k * 0.5)
            d = 1 if k % 2 else -1
            p._hair_paint(ctx, P.ellipse(xx + 5 * d, yy, 20, 15, 0.45 * d), shine=False)
        P.shape(ctx, P.rounded_rect(x - 18, y - 8 * 24 + 4, 26, 10, 4), "#ff6fb5", lw=1.8, shade=0.1)
        p._hair_paint(ctx, P.smooth([(x - 14, y - 8 * 24 + 2), (x + 10, y - 8 * 24 + 2),
                                     (x + 6, y - 8 * 24 - 26), (x - 4, y - 8 * 24 - 34),
                                     (x - 16, y - 8 * 24 - 22)], tension=0.4), shine=False)

    def star_pin(ctx):
        P.shape(ctx, P.rounded_rect(78, 14, 24, 6, 3), "#ffffff", lw=1.4, shade=0.1)
        P.shape(ctx, P.rounded_star(104, 18, 15, 7, round_=0.45), "#ffd447", lw=2.0, shade=0.1,
                highlight=0.4)

    return [at_head(f) for f in (flower_clip, high_pony, buns, braid, star_pin)]


def build_girl(tree):
    rig = G.Rig(tree, "spa", spa_look(), GIRL_SCALE, name="SpaGirl")
    face, hair, tail = G.FACE, G.HAIR, G.TAIL
    hx, hy = G.HEAD
    rig.node_at(face + "/HairBack").set("visible", False)

    # The lips: the pink lip mask over them, and the fuzz above them that the strip takes off.
    rig.skin(G.LIPS, "lipMask", (-20, -13, 20, 9), lambda c: (
        P.shape(c, P.ellipse(0, -2, 18, 10), LIP_CREAM, lw=2.0, shade=0.1, highlight=0.45),
        P.flat(c, P.ellipse(-5, 2, 6, 2.5), "#ffffff", 0.7)), z=5).set("opacity", 0)
    for i, sx in ((1, -1), (2, 1)):
        def fuzz(c, sx=sx):
            for k in range(5):
                x = sx * (4 + k * 3.2)
                P.stroke(c, lambda cc, x=x: (cc.move_to(x, hy - 38), cc.line_to(x + sx * 1.5, hy - 33)),
                         "#6b4a38", 1.6, 0.85)
        rig.skin(face, "lipHair%d" % i, (min(0, sx * 22), hy - 40, max(0, sx * 22), hy - 30), fuzz, z=1)
    # The clay face mask over the skin (the eyes, nose and lips stay on top of it).
    def clay(c):
        c.save()
        c.translate(hx, hy - 2)
        c.scale(0.94, 0.93)
        P.shape(c, rig._head_path(), CLAY, lw=2.2, shade=0.12, light=0.1,
                pattern=lambda cc: rig._dots(cc, "#ffffff", 16, (-80, -80, 80, 80), 2.0, 0.35))
        c.restore()
    rig.skin(face, "mask", (hx - 72, hy - 74, hx + 72, hy + 72), clay, z=1).set("opacity", 0)
    rig.skin(face, "waterDrop", (hx - 70, hy - 60, hx + 70, hy + 50), lambda c: drops(c, [
        (hx - 44, hy + 22, 5), (hx + 40, hy + 30, 4.5), (hx - 20, hy - 30, 4), (hx + 50, hy - 24, 5.5),
        (hx + 6, hy + 40, 3.5), (hx - 56, hy - 8, 4), (hx + 24, hy - 52, 3.5), (hx - 30, hy + 44, 3),
        (hx + 14, hy + 10, 3)]), z=4).set("opacity", 0)
    # Four stray hairs above the brows, for the tweezers.
    for i, (x, lean) in enumerate(((-40, -1), (-18, 1), (18, -1), (40, 1))):
        rig.skin(G.BROWS, "Hair%d" % i, (x - 5, 4, x + 5, 15),
                 lambda c, x=x, lean=lean: P.stroke(c, lambda cc: (cc.move_to(x, 5),
                                                                   cc.curve_to(x + lean * 2, 9, x + lean * 3, 11,
                                                                               x + lean * 2, 14)),
                                                    "#5a3420", 1.8), z=1, picture_name="browHair%d" % i)

    # The hair: wet over the old, the new colour over both, and the old clip and scrunchie.
    wet = painter(rig, WET_HAIR)

    def wet_hair(c):
        wet._draw_hair_front(c)
        for x in (-60, -30, 30, 60):
            P.stroke(c, lambda cc, x=x: (cc.move_to(x, 60), cc.curve_to(x + 4, 30, x - 4, 10, x, -10)),
                     "#ffffff", 2.2, 0.35)
        drops(c, [(-48, 30, 4), (52, 14, 4.5), (10, 56, 3.5), (-70, -6, 4), (70, -20, 3.5)])
    rig.skin(hair, "HairFull_0", (-96, -92, 96, 96), wet_hair, z=2)
    fronts, tails = style_fronts(rig), style_tails(rig)
    rig.skin(hair, "colour1", FRONT_BOX, fronts[0], z=3, picture_name="Hairs/Hair1").set("opacity", 0)
    for k in range(1, 5):
        rig.picture("Hairs/Hair%d" % (k + 1), FRONT_BOX, fronts[k])
    rig.skin(hair, "Hairlut3", (-70, 34, -30, 62), lambda c: (
        P.shape(c, P.rounded_rect(-66, 40, 34, 14, 6), "#ff6f9a", lw=1.8, shade=0.12, highlight=0.35),
        P.flat(c, P.circle(-49, 47, 3), "#ffffff", 0.9)), z=4)
    rig.skin(tail, "colourTail", TAIL_BOX, tails[0], z=1, picture_name="Hairs/Tail1").set("opacity", 0)
    for k in range(1, 5):
        rig.picture("Hairs/Tail%d" % (k + 1), TAIL_BOX, tails[k])
    rig.skin(tail, "Hairlut2", (-12, -8, 16, 16), lambda c: P.shape(
        c, P.rounded_rect(-9, -5, 22, 18, 8), "#ffd447", lw=1.8, shade=0.12, highlight=0.3), z=2)

    s = Scene(rig.root)
    # Eyes squeezed shut while the strip and the tweezers work, until "Breathing" opens them (it
    # comes after, so that every later frame of the file has her eyes open).
    empty = s.anim("Empty", 30)
    for path, open_ in ((G.EYES + "/eyeWhite", True), (G.LENS + "/len", True),
                        (G.EYES + "/eyelashesBack", True), (G.EYES + "/eyeclose", False)):
        empty.keys(path, "visible", (0, open_), (4, not open_))
    G.add_breathing(s, rig, blink_at=100)
    add_reactions(s, rig)
    s.exclusive_groups(["Breathing", "Empty"], ["MakeupAni1", "MakeupAni2", "MakeupAni3"])
    s.write(tree, "Armatures/SpaGirl.csb")
    return rig, fronts, tails


def add_reactions(s, rig):
    sc = rig.s
    lens0 = rig.rest[G.LENS]["pos"]
    brow0 = rig.rest[G.BROWS]["pos"]

    def mouth(a, shape, t0, t1):
        for lip in ("lip1", "lip3", "lip4"):
            a.keys(G.LIPS + "/" + lip, "visible", (0, lip == "lip1"), (t0, lip == shape), (t1, lip == "lip1"))

    # 1: delighted: the head tilts one way and the other, brows up, a wide smile.
    a = s.anim("MakeupAni1", 70)
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (18, -6, "sineInOut"), (40, 5, "sineInOut"), (70, 0))
    a.keys(G.BROWS, "pos", (0, brow0, "sineOut"), (14, (brow0[0], brow0[1] + 3 * sc)), (56, (brow0[0], brow0[1] + 3 * sc)),
           (70, brow0))
    mouth(a, "lip3", 8, 60)
    # 2: a happy nod.
    a = s.anim("MakeupAni2", 50)
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (12, 4, "sineInOut"), (24, -4, "sineInOut"), (36, 3, "sineInOut"),
           (50, 0))
    mouth(a, "lip3", 6, 42)
    # 3: pursed lips and a look left and right.
    a = s.anim("MakeupAni3", 64)
    a.keys(G.LENS, "pos", (0, lens0, "sineInOut"), (16, (lens0[0] - 3 * sc, lens0[1]), "sineInOut"),
           (40, (lens0[0] + 3 * sc, lens0[1]), "sineInOut"), (64, lens0))
    mouth(a, "lip4", 6, 56)


# --- the tool bar ----------------------------------------------------------------------------

def draw_bar(ctx, w, h):
    P.drop_shadow(ctx, P.rounded_rect(10, 24, w - 20, h - 30, 30), dy=-4, blur=8, alpha=0.25)
    P.shape(ctx, P.rounded_rect(10, 24, w - 20, h - 30, 30), "#ffffff", lw=3.0, shade=0.08, light=0.04)
    P.shape(ctx, P.rounded_rect(22, 34, w - 44, h - 52, 24), "#ffd6e8", lw=2.2, shade=0.1,
            light=0.1, pattern=lambda c: [P.flat(c, P.circle(x, 60, 3), "#ffffff", 0.6)
                                          for x in range(40, w - 30, 36)])
    for x, _ in TOOL_HOMES:
        P.flat(ctx, P.ellipse(x, h - 30, 54, 12), "#f4a7c8", 0.55)


def tool_canvas(tree, rel, w, h, draw):
    return canvas_picture(tree, rel, w, h, draw)


def draw_lip_pot(ctx, w, h):
    P.drop_shadow(ctx, P.ellipse(w / 2, h - 14, w * 0.38, 8), dy=2, blur=4, alpha=0.25)
    body = P.rounded_rect(w * 0.14, h * 0.42, w * 0.72, h * 0.48, 14)
    P.shape(ctx, body, "#ff6f9a", lw=2.6, shade=0.16, highlight=0.35)
    P.shape(ctx, P.rounded_rect(w * 0.2, h * 0.52, w * 0.6, h * 0.22, 8), "#ffffff", lw=1.8, shade=0.06)
    P.shape(ctx, P.heart(w / 2, h * 0.63, 7), "#ff6f9a", lw=1.4, shade=0.05)
    P.shape(ctx, P.ellipse(w / 2, h * 0.42, w * 0.36, 9), LIP_CREAM, lw=2.0, shade=0.08, highlight=0.5)
    # The little spatula standing in the cream.
    P.shape(ctx, P.rounded_rect(w * 0.56, 6, 10, h * 0.42, 5), "#ffffff", lw=1.8, shade=0.1)
    P.shape(ctx, P.ellipse(w * 0.56 + 5, 12, 9, 11), LIP_CREAM, lw=1.6, shade=0.1, highlight=0.4)


def draw_clay_bowl(ctx, w, h):
    P.drop_shadow(ctx, P.ellipse(w / 2, h - 12, w * 0.42, 8), dy=2, blur=4, alpha=0.25)
    bowl = lambda c: (c.move_to(8, h * 0.5), c.curve_to(10, h - 6, w - 10, h - 6, w - 8, h * 0.5), c.close_path())
    P.shape(ctx, bowl, "#ffffff", lw=2.6, shade=0.14, highlight=0.3,
            pattern=lambda c: P.flat(c, P.rounded_rect(0, h * 0.68, w, 8, 0), "#8fd1ff", 0.8))
    P.shape(ctx, P.ellipse(w / 2, h * 0.5, w / 2 - 8, 12), CLAY, lw=2.2, shade=0.1, highlight=0.35)
    # The flat mask brush.
    P.shape(ctx, P.rounded_rect(w * 0.58, 4, 12, h * 0.46, 5), "#e8b98a", lw=1.8, shade=0.12)
    P.shape(ctx, P.rounded_rect(w * 0.55, h * 0.36, 19, 16, 4), "#fff3e0", lw=1.6, shade=0.1)


def draw_shower(ctx, w, h):
    P.stroke(ctx, lambda c: (c.move_to(w * 0.5, h * 0.48), c.curve_to(w * 0.4, h * 0.8, w * 0.9, h * 0.8,
                                                                       w * 0.82, h - 4)), "#9aa8c0", 8)
    P.stroke(ctx, lambda c: (c.move_to(w * 0.5, h * 0.48), c.curve_to(w * 0.4, h * 0.8, w * 0.9, h * 0.8,
                                                                       w * 0.82, h - 4)), "#dfe7f5", 4)
    P.shape(ctx, P.rounded_rect(w * 0.42, h * 0.3, 16, h * 0.26, 7), "#cfd9ea", lw=2.2, shade=0.14,
            highlight=0.4)
    head = P.ellipse(w * 0.5, h * 0.22, w * 0.4, h * 0.16)
    P.shape(ctx, head, "#e6eef9", lw=2.6, shade=0.16, highlight=0.5)
    for k in range(7):
        a = k / 6.0
        P.flat(ctx, P.circle(w * (0.22 + 0.56 * a), h * 0.24 + 4 * math.sin(a * math.pi), 2.6), "#7fa0c8")


def draw_towel(ctx, w, h, color="#8fd1ff", stripe="#ffffff"):
    P.drop_shadow(ctx, P.rounded_rect(6, h * 0.3, w - 12, h * 0.6, 16), dy=3, blur=4, alpha=0.25)
    for k, y in enumerate((h * 0.52, h * 0.3)):
        P.shape(ctx, P.rounded_rect(6, y, w - 12, h * 0.36, 14), color if k == 0 else P.lighter(color, 0.15),
                lw=2.4, shade=0.12, light=0.1,
                pattern=lambda c, y=y: P.flat(c, P.rounded_rect(6, y + h * 0.12, w - 12, 8, 0), stripe, 0.9))
        P.stroke(ctx, lambda c, y=y: (c.move_to(w * 0.15, y + h * 0.3), c.curve_to(w * 0.4, y + h * 0.34,
                                                                                   w * 0.6, y + h * 0.34,
                                                                                   w * 0.85, y + h * 0.3)),
                 P.darker(color, 0.15), 2.0, 0.6)


def draw_tweezers(ctx, w, h):
    for sx in (-1, 1):
        arm = P.poly([(w / 2 + sx * 4, 8), (w / 2 + sx * 13, 14), (w / 2 + sx * 5, h - 6), (w / 2 + sx * 1.5, h - 6)])
        P.shape(ctx, arm, "#d9e2ee", line="#6f7f99", lw=2.2, shade=0.16, highlight=0.55)
    P.shape(ctx, P.rounded_rect(w / 2 - 9, 6, 18, 14, 6), "#ff8fc0", lw=1.8, shade=0.1, highlight=0.3)


def draw_strip(ctx, w, h):
    P.drop_shadow(ctx, P.rounded_rect(4, 8, w - 8, h - 16, h / 2 - 8), dy=2, blur=3, alpha=0.25)
    P.shape(ctx, P.rounded_rect(4, 8, w - 8, h - 16, h / 2 - 8), "#ffffff", lw=2.2, shade=0.1)
    P.shape(ctx, P.rounded_rect(16, 14, w - 32, h - 28, h / 2 - 14), "#ffb3d1", lw=1.6, shade=0.1,
            highlight=0.35)
    P.shape(ctx, P.rounded_rect(w - 22, 12, 14, h - 24, 5), "#ff6f9a", lw=1.4, shade=0.1)


def draw_spray(ctx, w, h):
    for k in range(9):
        x0 = w * (0.3 + 0.05 * k)
        x1 = w * (0.05 + 0.11 * k)
        P.stroke(ctx, lambda c, x0=x0, x1=x1: (c.move_to(x0, 10), c.line_to(x1, h - 10)), "#bfeaff", 3.0, 0.75)
    for k in range(14):
        x = w * (0.08 + 0.065 * k)
        y = h * (0.3 + 0.45 * ((k * 7) % 5) / 5.0)
        drops(ctx, [(x, y, 3.2)])


def build_toolbar(tree):
    root = node("SpaButton", size=(960, 640))
    root.add(sprite("bar", tool_canvas(tree, "toolBar.png", 960, 190, draw_bar), pos=(480, 82)))
    pictures = [("lipMaskTool.png", 96, 110, draw_lip_pot), ("faceMaskTool.png", 120, 110, draw_clay_bowl),
                ("shower.png", 110, 150, draw_shower), ("towel.png", 130, 96, draw_towel),
                ("tweezers.png", 44, 120, draw_tweezers)]
    for i, ((rel, w, h, draw), home) in enumerate(zip(pictures, TOOL_HOMES)):
        root.add(sprite("btn%d" % i, tool_canvas(tree, rel, w, h, draw), pos=home,
                        scale=TOOL_REST_SCALE, z=2))
    root.add(sprite("strip", tool_canvas(tree, "strip.png", 110, 48, draw_strip), pos=STRIP_HOME, z=3))
    root.add(sprite("spray", tool_canvas(tree, "spray.png", 180, 200, draw_spray),
                    pos=(HEAD[0] + 20, HEAD[1] + 20), z=1))

    s = Scene(root)
    off = lambda p: (p[0], BELOW)
    come = s.anim("ButtonCome", 60)
    come.keys("bar", "pos", (0, (480, BELOW - 40), "backOut"), (30, (480, 82)))
    for i, home in enumerate(TOOL_HOMES):
        come.keys("btn%d" % i, "pos", (0, off(home)), (10 + i * 6, off(home), "backOut"), (34 + i * 6, home))
    come.keys("strip", "pos", (0, off(STRIP_HOME)))
    come.keys("strip", "scale", (0, 0.0))
    come.keys("spray", "opacity", (0, 0))
    for i in range(5):
        pulse(s.anim("BtnAni%d" % i, 36), "btn%d" % i, TOOL_REST_SCALE, wiggle=6 if i != 4 else 4)
        if i < 2:
            e = s.anim("Empty%d" % i, 4)
            e.keys("btn%d" % i, "rot", (0, 0), (4, 0))
            e.keys("btn%d" % i, "scale", (0, 1.0), (4, 1.0))
        if i == 0:
            r = s.anim("RemoveLipMask", 40)
            r.keys("btn0", "pos", (0, TOOL_HOMES[0], "backIn"), (18, off(TOOL_HOMES[0])), (40, off(TOOL_HOMES[0])))
            r.keys("strip", "pos", (0, STRIP_HOME), (40, STRIP_HOME))
            r.keys("strip", "scale", (0, 0.0), (20, 0.0, "backOut"), (40, 1.0))
            pulse(s.anim("stripAni", 40), "strip", 1.0, grow=1.1, wiggle=5)
            se = s.anim("stripEmpty", 4, start=TOOLBAR_STRIP)
            se.keys("strip", "rot", (0, 0), (4, 0))
            se.keys("strip", "scale", (0, 1.0), (4, 1.0))
            lips = (LIPS[0], LIPS[1] + 2)
            drop = s.anim("StrioDrop", 40)
            drop.keys("strip", "pos", (0, lips), (40, lips))
            drop.keys("strip", "scale", (0, 1.15, "backOut"), (12, 0.9), (40, 0.9))
            rm = s.anim("StripRemove", 60)
            rm.keys("strip", "pos", (0, lips, "backIn"), (20, (lips[0] + 40, lips[1] + 30), "sineOut"),
                    (60, (lips[0] + 260, lips[1] + 220)))
            rm.keys("strip", "rot", (0, 0, "sineOut"), (20, -25, "sineOut"), (60, -70))
            rm.keys("strip", "opacity", (0, 255), (36, 255, "sineIn"), (60, 0))
    # The shower: up over her head, the spray for three seconds, then home.
    sw = s.anim("ShowerWorking", 210, start=TOOLBAR_SHOWER)
    over = (HEAD[0] + 120, HEAD[1] + 150)
    home2 = TOOL_HOMES[2]
    sw.keys("btn2", "pos", (0, home2, "sineInOut"), (26, over), (184, over, "sineInOut"), (210, home2))
    sw.keys("btn2", "rot", (0, 0, "sineInOut"), (26, -40, "sineInOut"), (105, -34, "sineInOut"), (184, -40, "sineInOut"),
            (210, 0))
    sw.keys("btn2", "scale", (0, TOOL_REST_SCALE, "sineInOut"), (26, 1.0), (184, 1.0, "sineInOut"),
            (210, TOOL_REST_SCALE))
    sw.keys("spray", "opacity", (0, 0), (28, 0), (40, 255), (176, 255), (186, 0), (210, 0))
    sw.keys("spray", "scale", (0, (1, 1), "sineInOut"), (60, (1.04, 0.96), "sineInOut"), (100, (0.97, 1.03), "sineInOut"),
            (140, (1.04, 0.96), "sineInOut"), (210, (1, 1)))
    # The tweezers: one brow, pluck, the other brow, pluck, home.
    tw = s.anim("TuzerWorking", 200, start=TOOLBAR_TWEEZERS)
    home4 = TOOL_HOMES[4]
    tip = lambda b: (b[0], b[1] + 58)
    pull = lambda b: (b[0] + 10, b[1] + 84)
    tw.keys("btn4", "pos", (0, home4, "sineInOut"), (60, tip(BROWS[0])), (80, tip(BROWS[0]), "backIn"), (92, pull(BROWS[0])),
            (100, pull(BROWS[0]), "sineInOut"), (150, tip(BROWS[1])), (160, tip(BROWS[1]), "backIn"), (172, pull(BROWS[1])),
            (178, pull(BROWS[1]), "sineInOut"), (200, home4))
    tw.keys("btn4", "scale", (0, TOOL_REST_SCALE), (50, 1.0), (180, 1.0), (200, TOOL_REST_SCALE))
    rb = s.anim("RemoveButton", 50)
    rb.keys("bar", "pos", (0, (480, 82)), (14, (480, 82), "backIn"), (44, (480, BELOW - 40)), (50, (480, BELOW - 40)))
    for i in range(1, 5):
        rb.keys("btn%d" % i, "pos", (0, TOOL_HOMES[i]), (i * 3, TOOL_HOMES[i], "backIn"), (26 + i * 3, off(TOOL_HOMES[i])),
                (50, off(TOOL_HOMES[i])))
    s.write(tree, "scenes/SpaButton.csb")


# --- the root, the hair buttons and the style grid ---------------------------------------------

def draw_style_thumb(rig, front, tail):
    """A round card with the girl's head wearing one style."""
    def d(ctx, w, h):
        P.shape(ctx, P.circle(w / 2, h / 2, w / 2 - 4), "#ffffff", lw=3.0, shade=0.06, light=0.02)
        P.shape(ctx, P.circle(w / 2, h / 2, w / 2 - 12), "#f3e8ff", lw=1.8, shade=0.08)
        ctx.save()
        P.circle(w / 2, h / 2, w / 2 - 13)(ctx)
        ctx.clip()
        ctx.translate(w / 2, h * 0.6)
        k = w / 340.0
        ctx.scale(k, -k)
        rig._draw_face(ctx)
        for draw, (x, y) in ((rig._draw_eye_whites, (0, -8)), (rig._draw_irises, (0, -8)),
                             (rig._draw_lashes, (0, -8)), (rig._draw_brows, (0, 23)),
                             (rig._draw_lips_closed, (0, -45))):
            ctx.save()
            ctx.translate(x, y)
            draw(ctx)
            ctx.restore()
        ctx.save()
        ctx.translate(*TAIL_AT)
        tail(ctx)
        ctx.restore()
        front(ctx)
        ctx.restore()
    return d


def draw_grid_panel(ctx, w, h):
    P.drop_shadow(ctx, P.rounded_rect(8, 8, w - 16, h - 16, 36), dy=5, blur=8, alpha=0.3)
    P.shape(ctx, P.rounded_rect(8, 8, w - 16, h - 16, 36), "#ffffff", lw=3.0, shade=0.06)
    P.shape(ctx, P.rounded_rect(20, 20, w - 40, h - 40, 28), "#ffe3f1", lw=2.0, shade=0.08)
    P.shape(ctx, P.rounded_rect(w * 0.2, 2, w * 0.6, 40, 20), "#ff7eb6", lw=2.2, shade=0.12, highlight=0.3)
    P.text(ctx, "Hair style", w / 2, 30, 24, "#ffffff", outline=P.darker("#ff7eb6", 0.3), outline_w=2,
           box=(w * 0.2 + 6, 2, w * 0.6 - 12, 40))  # its tab


def draw_style_button(ctx, w, h):
    draw_round_button(ctx, w / 2, h / 2, w / 2 - 6, "#a968ff")
    # A comb and scissors on the button.
    ctx.save()
    ctx.translate(w / 2, h / 2)
    P.shape(ctx, P.rounded_rect(-22, -6, 44, 12, 4), "#ffffff", lw=1.6, shade=0.05)
    for k in range(8):
        P.flat(ctx, P.rounded_rect(-20 + k * 5.4, 4, 3, 12, 1.5), "#ffffff")
    for sx in (-1, 1):
        P.stroke(ctx, lambda c, sx=sx: (c.move_to(sx * 10, -26), c.line_to(-sx * 6, -4)), "#ffffff", 3.4)
        P.stroke(ctx, P.circle(sx * 12, -29, 5), "#ffffff", 2.6)
    ctx.restore()


def draw_hair_tray(ctx, w, h):
    P.drop_shadow(ctx, P.rounded_rect(10, 24, w - 20, h - 30, 30), dy=-4, blur=8, alpha=0.25)
    P.shape(ctx, P.rounded_rect(10, 24, w - 20, h - 30, 30), "#ffffff", lw=3.0, shade=0.08)
    P.shape(ctx, P.rounded_rect(22, 34, w - 44, h - 52, 24), "#e7dcff", lw=2.2, shade=0.1, light=0.1)


def build_root(tree, rig, fronts, tails):
    root = node("Spa", size=(960, 640))
    root.add(ref("BackBg", "SpaBack.csb", pos=(0, 0)))
    root.add(ref("VeseBg", "VeseBg.csb", pos=(790, 150), z=1))
    root.add(ref("Girl", "SpaGirl.csb", pos=GIRL_AT, z=2))
    root.add(ref("ButtonBg", "SpaButton.csb", pos=(0, 0), z=3))
    root.add(ref("HairColourBg", "SpaHairColour.csb", pos=(0, 0), z=4))
    root.add(sprite("dummyitem0", pos=LIPS, size=LIP_AREA, z=9))
    root.add(sprite("dummyitem1", pos=FACE_CENTRE, size=FACE_AREA, z=9))
    root.add(sprite("hairTray", canvas_picture(tree, "hairTray.png", 560, 190, draw_hair_tray),
                    pos=(480, 82), z=5))
    root.add(sprite("btn0", canvas_picture(tree, "hairTowel.png", 140, 104,
                                           lambda c, w, h: draw_towel(c, w, h, "#ff9cc7", "#ffffff")),
                    pos=HAIR_TOWEL_HOME, z=6))
    root.add(sprite("btn1", canvas_picture(tree, "styleButton.png", 110, 110, draw_style_button),
                    pos=STYLE_BUTTON_HOME, z=6))
    grid = root.add(sprite("styleGrid", canvas_picture(tree, "styleGrid.png", 300, 470, draw_grid_panel),
                           pos=GRID_OUT, z=7))
    for k, (x, y) in enumerate(((82, 330), (218, 330), (82, 196), (218, 196), (150, 66))):
        grid.add(sprite(str(k), canvas_picture(tree, "style%d.png" % (k + 1), 126, 126,
                                               draw_style_thumb(rig, fronts[k], tails[k])), pos=(x, y)))

    s = Scene(root)
    hair_parts = [("hairTray", (480, 82)), ("btn0", HAIR_TOWEL_HOME), ("btn1", STYLE_BUTTON_HOME)]
    come = s.anim("HairButtonCome", 60)
    for k, (path, home) in enumerate(hair_parts):
        come.keys(path, "pos", (0, (home[0], BELOW - 40)), (k * 8, (home[0], BELOW - 40), "backOut"), (30 + k * 8, home))
    come.keys("styleGrid", "pos", (0, GRID_OUT))
    pulse(s.anim("ButtonAni0", 40), "btn0", 1.0, wiggle=5)
    pulse(s.anim("ButtonAni1", 40), "btn1", 1.0, grow=1.1)
    e = s.anim("Empty", 4, start=ROOT_TOWEL)
    e.keys("btn0", "rot", (0, 0), (4, 0))
    e.keys("btn0", "scale", (0, 1.0), (4, 1.0))
    gc = s.anim("styleGridCome", 60, start=ROOT_STYLE)
    gc.keys("styleGrid", "pos", (0, GRID_OUT, "backOut"), (40, GRID_IN), (60, GRID_IN))
    for k, (path, home) in enumerate(hair_parts):
        gc.keys(path, "pos", (0, home, "backIn"), (24, (home[0], BELOW - 40)), (60, (home[0], BELOW - 40)))
    go = s.anim("styleGridOut", 40)
    go.keys("styleGrid", "pos", (0, GRID_IN, "backIn"), (30, GRID_OUT), (40, GRID_OUT))
    s.write(tree, "scenes/Spa.csb")


# --- the colour panel ------------------------------------------------------------------------

def draw_bottle(color, label):
    def d(ctx, w, h):
        P.drop_shadow(ctx, P.rounded_rect(12, h * 0.32, w - 24, h * 0.62, 16), dy=3, blur=4, alpha=0.25)
        body = P.smooth([(w * 0.36, h * 0.1), (w * 0.64, h * 0.1), (w * 0.64, h * 0.3), (w - 12, h * 0.42),
                         (w - 12, h - 8), (12, h - 8), (12, h * 0.42), (w * 0.36, h * 0.3)], tension=0.2)
        P.shape(ctx, body, "#f4fbff", lw=2.6, shade=0.1, highlight=0.5)
        P.shape(ctx, P.rounded_rect(16, h * 0.5, w - 32, h * 0.44, 12), color, lw=1.8, shade=0.14, highlight=0.3)
        P.shape(ctx, P.rounded_rect(w * 0.3, 2, w * 0.4, h * 0.12, 5), P.darker(color, 0.15), lw=2.0, shade=0.1)
        P.shape(ctx, P.circle(w / 2, h * 0.7, w * 0.2), "#ffffff", lw=1.6, shade=0.05)
        P.text(ctx, label, w / 2, h * 0.7 + 8, 22, color, box=P.circle(w / 2, h * 0.7, w * 0.2 - 1))
    return d


def draw_bowl(paste):
    def d(ctx, w, h):
        P.drop_shadow(ctx, P.ellipse(w / 2, h - 12, w * 0.42, 8), dy=2, blur=4, alpha=0.25)
        bowl = lambda c: (c.move_to(8, h * 0.42), c.curve_to(10, h - 4, w - 10, h - 4, w - 8, h * 0.42), c.close_path())
        P.shape(ctx, bowl, "#ffffff", lw=2.6, shade=0.14, highlight=0.3,
                pattern=lambda c: P.flat(c, P.rounded_rect(0, h * 0.62, w, 8, 0), "#c9a8ff", 0.8))
        P.shape(ctx, P.ellipse(w / 2, h * 0.42, w / 2 - 8, 14), "#f1ecff", lw=2.2, shade=0.1)
        if paste:
            ctx.save()
            P.ellipse(w / 2, h * 0.43, w / 2 - 14, 10)(ctx)
            ctx.clip()
            for k, col in enumerate(paste):
                if len(paste) == 1:
                    P.flat(ctx, P.rounded_rect(0, 0, w, h, 0), col)
                else:
                    P.flat(ctx, P.ellipse(w * (0.36 + 0.28 * k), h * 0.43, w * 0.26, 12), col)
            P.flat(ctx, P.ellipse(w * 0.42, h * 0.4, 12, 3), "#ffffff", 0.55)
            ctx.restore()
    return d


def draw_brush(ctx, w, h):
    P.drop_shadow(ctx, P.rounded_rect(w * 0.4, 10, w * 0.2, h - 20, 8), dy=3, blur=4, alpha=0.25)
    P.shape(ctx, P.rounded_rect(w * 0.4, h * 0.36, w * 0.2, h * 0.6, 9), "#a968ff", lw=2.2, shade=0.14, highlight=0.35)
    P.shape(ctx, P.rounded_rect(w * 0.36, h * 0.28, w * 0.28, h * 0.12, 4), "#dfe7f5", lw=1.8, shade=0.12,
            highlight=0.4)
    bristles = P.smooth([(w * 0.3, h * 0.29), (w * 0.7, h * 0.29), (w * 0.68, h * 0.1), (w * 0.5, 4),
                         (w * 0.32, h * 0.1)], tension=0.35)
    P.shape(ctx, bristles, NEW_HAIR, lw=2.0, shade=0.14, highlight=0.4)
    P.flat(ctx, P.ellipse(w * 0.44, h * 0.14, 4, 8), "#ffffff", 0.5)


def draw_dryer(ctx, w, h):
    P.shape(ctx, P.rounded_rect(w * 0.26, h * 0.45, w * 0.2, h * 0.5, 9), "#ff7eb6", lw=2.2, shade=0.14,
            highlight=0.3)
    body = P.smooth([(w * 0.12, h * 0.2), (w * 0.72, h * 0.12), (w * 0.92, h * 0.22), (w * 0.92, h * 0.4),
                     (w * 0.72, h * 0.5), (w * 0.12, h * 0.46)], tension=0.3)
    P.shape(ctx, body, "#ff9cc7", lw=2.6, shade=0.16, highlight=0.4)
    P.shape(ctx, P.ellipse(w * 0.14, h * 0.33, w * 0.07, h * 0.15), "#ffffff", lw=2.0, shade=0.1)
    for k in range(3):
        P.stroke(ctx, lambda c, k=k: (c.move_to(w * 0.11, h * (0.24 + 0.09 * k)),
                                      c.line_to(w * 0.17, h * (0.24 + 0.09 * k))), "#ff7eb6", 2.0)
    P.shape(ctx, P.circle(w * 0.6, h * 0.3, w * 0.07), "#ffffff", lw=1.6, shade=0.05, highlight=0.3)


def draw_pour(color):
    def d(ctx, w, h):
        P.shape(ctx, P.smooth([(w * 0.44, 2), (w * 0.58, 2), (w * 0.56, h * 0.5), (w * 0.6, h - 4),
                               (w * 0.4, h - 4), (w * 0.44, h * 0.5)], tension=0.3), color, lw=1.6, shade=0.12,
                highlight=0.4)
    return d


def draw_air(ctx, w, h):
    for k in range(5):
        y = h * (0.15 + 0.17 * k)
        P.stroke(ctx, lambda c, y=y, k=k: (c.move_to(w - 6, y), c.curve_to(w * 0.6, y - 10, w * 0.4, y + 10,
                                                                            8 + k * 6, y)),
                 "#ffffff", 4.0, 0.8)


def build_colour_panel(tree):
    root = node("SpaHairColour", size=(960, 640))
    tray_home = (480, 82)
    root.add(sprite("tray", canvas_picture(tree, "colourTray.png", 760, 190, draw_hair_tray), pos=tray_home))
    for m, (home, col, label) in enumerate(zip(DYE_HOMES, DYES, ("1", "2"))):
        root.add(sprite("item%d" % m, canvas_picture(tree, "dye%d.png" % (m + 1), 86, 124, draw_bottle(col, label)),
                        pos=home, z=2))
    bowls = [canvas_picture(tree, "bowl%d.png" % k, 130, 92, draw_bowl(p))
             for k, p in enumerate(([], [DYES[0]], DYES, [NEW_HAIR]))]
    brush = canvas_picture(tree, "brush.png", 70, 150, draw_brush)
    root.add(sprite("item2", bowls[0], pos=BOWL_HOME, z=1))
    root.add(sprite("item3", canvas_picture(tree, "dryer.png", 150, 130, draw_dryer), pos=DRYER_HOME, z=2))
    for m, col in enumerate(DYES):
        root.add(sprite("pour%d" % m, canvas_picture(tree, "pour%d.png" % (m + 1), 30, 110, draw_pour(col)),
                        pos=(BOWL_HOME[0] - 4, BOWL_HOME[1] + 70), z=0))
    root.add(sprite("spoon", canvas_picture(tree, "spoon.png", 40, 120, lambda c, w, h: (
        P.shape(c, P.rounded_rect(w / 2 - 6, 4, 12, h - 40, 6), "#e8b98a", lw=1.8, shade=0.12),
        P.shape(c, P.ellipse(w / 2, h - 24, 14, 20), "#e8b98a", lw=1.8, shade=0.12))),
        pos=(BOWL_HOME[0], BOWL_HOME[1] + 40), z=3))
    root.add(sprite("air", canvas_picture(tree, "air.png", 150, 110, draw_air), pos=(0, 0), z=3))

    s = Scene(root)
    below = lambda p: (p[0], BELOW)
    dyes = ["item0", "item1"]
    # The panel's whole state at rest after the items came in, and once the brush is out.
    came = {("tray", "pos"): tray_home, ("item0", "pos"): DYE_HOMES[0], ("item1", "pos"): DYE_HOMES[1],
            ("item0", "rot"): 0, ("item1", "rot"): 0, ("item2", "pos"): BOWL_HOME, ("item2", "scale"): 1.0,
            ("item2", "rot"): 0, ("item2", "picture"): bowls[0], ("item3", "pos"): below(DRYER_HOME),
            ("item3", "rot"): 0, ("pour0", "opacity"): 0, ("pour1", "opacity"): 0, ("spoon", "opacity"): 0,
            ("air", "opacity"): 0}
    brushing = dict(came)
    brushing.update({("item0", "pos"): below(DYE_HOMES[0]), ("item1", "pos"): below(DYE_HOMES[1]),
                     ("item2", "pos"): BRUSH_HOME, ("item2", "scale"): BRUSH_SCALE, ("item2", "picture"): brush})

    def state(anim, st, **changes):
        for (path, prop), value in st.items():
            if (path, prop) not in changes.get("skip", ()):
                hold(anim, path, prop, value)

    ic = s.anim("itemCome", 50)
    ic.keys("tray", "pos", (0, (480, BELOW - 40), "backOut"), (26, tray_home))
    for k, (path, home) in enumerate((("item0", DYE_HOMES[0]), ("item1", DYE_HOMES[1]), ("item2", BOWL_HOME))):
        ic.keys(path, "pos", (0, below(home)), (6 + k * 6, below(home), "backOut"), (32 + k * 6, home))
    for path in ("item2", "item3"):
        hold(ic, path, "rot", 0)
    ic.keys("item3", "pos", (0, below(DRYER_HOME)))
    for path in ("pour0", "pour1", "spoon", "air"):
        ic.keys(path, "opacity", (0, 0))
    ic.keys("item2", "picture", (0, bowls[0]))
    for m, path in enumerate(("item0", "item1", "item2")):
        pulse(s.anim("itemAni%d" % m, 40), path, 1.0, wiggle=5)

    def pour(anim, m, before, after, st):
        """Dye m over the bowl, tipped, pouring for three seconds, and home again."""
        path = dyes[m]
        state(anim, st, skip={(path, "pos"), (path, "rot"), ("item2", "picture"), ("pour%d" % m, "opacity")})
        home = DYE_HOMES[m]
        over = (BOWL_HOME[0] - 46, BOWL_HOME[1] + 150)
        anim.keys(path, "pos", (0, home, "sineInOut"), (28, over), (212, over, "sineInOut"), (240, home))
        anim.keys(path, "rot", (0, 0, "sineInOut"), (28, 110), (212, 110, "sineInOut"), (240, 0))
        anim.keys("pour%d" % m, "opacity", (0, 0), (30, 0), (40, 255), (200, 255), (212, 0), (240, 0))
        anim.keys("item2", "picture", (0, before), (120, after), (240, after))

    d1 = s.anim("Drop1", 240)
    pour(d1, 1, bowls[1], bowls[2], came)
    mix = s.anim("MixingPaste", 240)
    state(mix, came, skip={("item2", "picture"), ("spoon", "opacity"), ("item2", "rot")})
    stir = [(0, (BOWL_HOME[0], BOWL_HOME[1] + 40), "sineInOut")]
    for k in range(1, 9):
        a = k * math.pi / 2
        stir.append((k * 24, (BOWL_HOME[0] + 26 * math.cos(a), BOWL_HOME[1] + 36 + 6 * math.sin(a)), "sineInOut"))
    stir.append((240, (BOWL_HOME[0], BOWL_HOME[1] + 40)))
    mix.keys("spoon", "pos", *stir)
    mix.keys("spoon", "opacity", (0, 0), (14, 255), (200, 255), (226, 0), (240, 0))
    mix.keys("item2", "picture", (0, bowls[2]), (110, bowls[3]), (240, bowls[3]))
    mix.keys("item2", "rot", (0, 0, "sineInOut"), (60, 3, "sineInOut"), (120, -3, "sineInOut"), (180, 3, "sineInOut"),
             (240, 0))
    rm = s.anim("Removeitem", 50)
    for m, path in enumerate(dyes):
        rm.keys(path, "pos", (0, DYE_HOMES[m]), (m * 6, DYE_HOMES[m], "backIn"), (24 + m * 6, below(DYE_HOMES[m])),
                (50, below(DYE_HOMES[m])))
    rm.keys("item2", "scale", (0, 1.0, "backIn"), (16, 0.0), (24, 0.0, "backOut"), (50, BRUSH_SCALE))
    rm.keys("item2", "picture", (0, bowls[3]), (20, brush), (50, brush))
    rm.keys("item2", "pos", (0, BOWL_HOME), (20, BOWL_HOME), (22, BRUSH_HOME), (50, BRUSH_HOME))
    pulse(s.anim("BrushAni", 40), "item2", BRUSH_SCALE, grow=1.12, wiggle=6)
    em = s.anim("Empty", 4, start=PANEL_BRUSH)
    state(em, brushing, skip={("item2", "scale"), ("item2", "pos")})
    em.keys("item2", "scale", (0, 1.0), (4, 1.0))
    dc = s.anim("DryerCome", 40)
    dc.keys("item3", "pos", (0, below(DRYER_HOME), "backOut"), (30, DRYER_HOME), (40, DRYER_HOME))
    pulse(s.anim("DryerAni", 40), "item3", 1.0, grow=1.1, wiggle=5)
    d0 = s.anim("Drop0", 240, start=PANEL_DROP0)
    pour(d0, 0, bowls[0], bowls[1], came)
    dw = s.anim("DryerWorking", 270)
    state(dw, brushing, skip={("item3", "pos"), ("item3", "rot"), ("air", "opacity"), ("air", "pos")})
    side = (HEAD[0] + 230, HEAD[1] + 30)
    dw.keys("item3", "pos", (0, DRYER_HOME, "sineInOut"), (30, side), (60, (side[0], side[1] + 40), "sineInOut"),
            (100, (side[0] + 10, side[1] - 30), "sineInOut"), (140, (side[0], side[1] + 40), "sineInOut"),
            (180, (side[0] + 10, side[1] - 30), "sineInOut"), (230, side, "sineInOut"), (270, DRYER_HOME))
    dw.keys("item3", "rot", (0, 0, "sineInOut"), (30, -10), (230, -10, "sineInOut"), (270, 0))
    dw.keys("air", "pos", (0, (side[0] - 130, side[1] + 10)), (270, (side[0] - 130, side[1] + 10)))
    dw.keys("air", "opacity", (0, 0), (30, 0), (40, 230), (70, 120), (100, 230), (130, 120), (160, 230), (190, 120),
            (220, 230), (232, 0), (270, 0))
    s.write(tree, "scenes/SpaHairColour.csb")


# --- sounds ----------------------------------------------------------------------------------

SPA_HOST = dict(voice="en-us+f3", pitch=74, speed=140)
SPA_GIRL = dict(voice="en-us+f4", pitch=80, speed=150)


def _chime(voice):
    x = A.silence(0.45)
    for k, note in enumerate(("G5", "B5", "D6")):
        x = A.place(x, A.bell(note, 0.6, bright=0.6), 0.06 * k, 0.3)
    return A.place(x, voice, 0.15)


def rubbing():
    n = 0.42
    squish = A.lowpass(A.noise(n, 41), 1400) * np.sin(np.linspace(0, np.pi, int(n * A.RATE))) ** 2
    wobble = A.osc(180, n, "sine", vibrato=0.2, vib_rate=11) * A.env(int(n * A.RATE), 0.03, 0.1, 0.5, 0.15) * 0.3
    return squish + wobble


def towel_rub():
    n = 0.45
    swish = A.highpass(A.lowpass(A.noise(n, 43), 5000), 900)
    shape = np.abs(np.sin(np.linspace(0, 2 * np.pi, int(n * A.RATE)))) ** 1.5
    return swish * shape * 0.8


def strip_rip():
    n = 0.32
    rip = A.highpass(A.noise(n, 47), 1800) * A.env(int(n * A.RATE), 0.002, 0.05, 0.7, 0.2)
    crackle = np.sign(A.noise(n, 48)) * (A.noise(n, 49) > 0.92) * 0.5
    return rip + crackle * A.decay_env(int(n * A.RATE), 0.08)


def shower(seconds=2.0):
    hiss = A.lowpass(A.highpass(A.noise(seconds, 51), 1200), 9000)
    patter = A.lowpass(A.noise(seconds, 52), 2500) * (0.6 + 0.4 * np.sin(np.linspace(0, 40 * np.pi, int(seconds * A.RATE))))
    return A.room(hiss * 0.6 + patter * 0.4, 0.4, 0.2)


def drips(seconds=1.0):
    x = A.silence(seconds)
    for k, at in enumerate((0.0, 0.23, 0.41, 0.62, 0.8)):
        n = 0.12
        blip = A.osc(700 + 120 * (k % 3), n, "sine", glide_to=1500 + 100 * k) * A.decay_env(int(n * A.RATE), 0.025)
        x = A.place(x, blip, at, 0.7)
    return A.room(x, 0.3, 0.2)


def dryer(seconds=2.0):
    t = A.t_axis(seconds)
    hum = np.sin(2 * np.pi * 120 * t) * 0.25 + np.sin(2 * np.pi * 240 * t) * 0.12
    air = A.lowpass(A.noise(seconds, 55), 3200) * 0.7
    return hum + air


def hair_style(tree):
    x = A.silence(1.4)
    whoosh = A.lowpass(A.noise(0.4, 57), 4000) * np.sin(np.linspace(0, np.pi, int(0.4 * A.RATE)))
    x = A.place(x, whoosh, 0.0, 0.5)
    for k, note in enumerate(("C6", "E6", "G6", "C7")):
        x = A.place(x, A.bell(note, 0.6, bright=0.8), 0.12 + 0.06 * k, 0.35)
    return A.place(x, A.speak(tree, "Beautiful!", **SPA_GIRL), 0.45, 0.9)


def build_sounds(tree):
    lines = {"spastart": (SPA_HOST, "Welcome to the spa! Let's pamper her."),
             "maskstart1": (SPA_HOST, "Now put on the mask!"),
             "maskstart2": (SPA_GIRL, "Ooh, that feels so fresh!"),
             "towelstr": (SPA_HOST, "Dry her face with the towel."),
             "dryerusestr": (SPA_HOST, "Now dry her hair!")}
    for name, (voice, text) in lines.items():
        A.mp3(tree, "sounds/%s.mp3" % name, _chime(A.speak(tree, text, **voice)), "speech")
    A.mp3(tree, "sounds/rubbing-sound.mp3", rubbing(), "effect")
    A.mp3(tree, "sounds/towelrub.mp3", towel_rub(), "effect")
    A.mp3(tree, "sounds/strip.mp3", strip_rip(), "effect")
    A.mp3(tree, "sounds/shower.mp3", shower(), "effect", offset=-3)
    A.mp3(tree, "sounds/mask-drop.mp3", drips(), "effect")
    A.mp3(tree, "sounds/steamer.mp3", dryer(), "effect", offset=-3)
    A.mp3(tree, "sounds/hair-style.mp3", hair_style(tree), "speech")


def build(tree):
    build_back(tree)
    build_vase(tree)
    rig, fronts, tails = build_girl(tree)
    build_toolbar(tree)
    build_colour_panel(tree)
    build_root(tree, rig, fronts, tails)
    build_sounds(tree)
