"""The accessories of the dress-up level: twelve necklaces, twelve pairs of wrist pieces, twelve
pairs of socks and twelve pairs of shoes, each drawn in the rig's units of the bone it is worn on.

Every piece is left-right symmetric, so the same picture serves both sides of the body. BOXES
gives each category's picture box, centred where the girl's skin for it sits.
"""
import math

from kit import paint as P

from kit.paint import heart_up
from parts.dressup_dresses import star_up, _m

# (category folder, picture box in the bone's space)
NECK_BOX = (-26, 48, 26, 100)    # centre (0, 74): "Neckle" in DressUpperBone
HAND_BOX = (-19, -36, 19, 8)     # centre (0, -14): "RightHanditem" in RightArmBone3
SOCK_BOX = (-16, -86, 16, 2)     # centre (0, -42): "RightSock" in RightlegBone2
SHOE_BOX = (-25, -33, 25, 16)    # centre (0, -8.5): "RightShoes" in RightlegBone3

GOLD, SILVER = "#f2c14e", "#d9dde8"


def _chain(ctx, color, y_top=88, y_low=66, half=15, width=1.8, beads=None, bead_r=2.4, dots=0):
    """The chain round the neck: from one side of the neck down to the pendant and up again."""
    # Control points a little under y_low put the chain's lowest point at about y_low + 4.
    low = y_low - 2
    path = lambda c: (c.move_to(-half, y_top), c.curve_to(-half + 2, low, half - 2, low, half, y_top))
    if beads is None:
        P.stroke(ctx, path, P.outline_of(color), width + 1.4)
        P.stroke(ctx, path, color, width)
    n = dots or 11
    if beads is not None or dots:
        for k in range(n):
            t = k / (n - 1)
            # A point on the cubic.
            x = (1 - t) ** 3 * -half + 3 * (1 - t) ** 2 * t * (-half + 2) + 3 * (1 - t) * t ** 2 * \
                (half - 2) + t ** 3 * half
            y = (1 - t) ** 3 * y_top + 3 * (1 - t) ** 2 * t * low + 3 * (1 - t) * t ** 2 * low + \
                t ** 3 * y_top
            col = beads[k % len(beads)] if beads else color
            P.shape(ctx, P.circle(x, y, bead_r), col, lw=1.2, shade=0.1, highlight=0.45, light=0.1)


def _gem(ctx, cx, cy, r, color):
    pts = [(cx, cy + r), (cx + r * 0.8, cy + r * 0.2), (cx, cy - r * 1.1), (cx - r * 0.8, cy + r * 0.2)]
    P.shape(ctx, P.poly(pts), color, lw=1.4, shade=0.12, highlight=0.55)
    P.stroke(ctx, P.poly([(cx - r * 0.8, cy + r * 0.2), (cx + r * 0.8, cy + r * 0.2)], closed=False),
             "#ffffff", 1.0, 0.7)


# --- necklaces -------------------------------------------------------------------------------------

def neck_pearls(ctx):
    _chain(ctx, "#ffffff", beads=["#fbf7ff", "#f4ecff"], bead_r=2.6, dots=13)
    P.shape(ctx, P.circle(0, 65, 4), "#fbf7ff", lw=1.3, shade=0.1, highlight=0.6)


def neck_heart(ctx):
    _chain(ctx, GOLD)
    P.shape(ctx, heart_up(0, 62, 6.5), "#ff3d6e", lw=1.6, shade=0.12, highlight=0.45)


def neck_star(ctx):
    _chain(ctx, SILVER)
    P.shape(ctx, star_up(0, 62, 8), "#ffd447", lw=1.6, shade=0.1, highlight=0.45)


def neck_choker(ctx):
    band = P.smooth([(-15, 90), (0, 84), (15, 90), (15, 84), (0, 78), (-15, 84)], tension=0.3)
    P.shape(ctx, band, "#3b2a4a", lw=1.6, shade=0.1, highlight=0.2)
    _gem(ctx, 0, 75, 5, "#ff5fa8")


def neck_rainbow(ctx):
    _chain(ctx, "#ffffff", beads=["#ff5a6e", "#ff9f43", "#ffd447", "#5ed17a", "#4fb3ff", "#a07bff"],
           bead_r=2.8, dots=12)


def neck_daisies(ctx):
    _chain(ctx, "#5ec26a", width=1.6)
    for x, y, r in ((-11, 76, 4.2), (0, 70, 5.2), (11, 76, 4.2)):
        for k in range(6):
            a = k * math.pi / 3
            P.shape(ctx, P.ellipse(x + math.cos(a) * r * 0.75, y + math.sin(a) * r * 0.75, r * 0.55,
                                   r * 0.34, a), "#ffffff", lw=1.0, shade=0.05, light=0)
        P.flat(ctx, P.circle(x, y, r * 0.38), "#ffd447")


def neck_moon(ctx):
    _chain(ctx, SILVER)
    crescent = P.smooth([(-2, 71), (-8, 64), (-6, 55), (3, 53), (8, 57), (1, 58), (-2, 63), (1, 69)],
                        tension=0.45)
    P.shape(ctx, crescent, GOLD, lw=1.6, shade=0.1, highlight=0.45)
    P.flat(ctx, star_up(6, 67, 2.5), "#fff3a8")


def neck_bow(ctx):
    band = P.smooth([(-15, 90), (0, 85), (15, 90), (15, 86), (0, 81), (-15, 86)], tension=0.3)
    P.shape(ctx, band, "#ff7eb6", lw=1.5, shade=0.1, highlight=0.2)
    for sx in (-1, 1):
        P.shape(ctx, P.smooth(_m([(0, 80), (10, 86), (12, 76), (9, 72)], sx), tension=0.4), "#ff4f9a",
                lw=1.5, shade=0.12, highlight=0.3)
        P.shape(ctx, P.poly(_m([(1, 78), (6, 66), (3, 65), (0, 76)], sx)), "#ff4f9a", lw=1.3,
                shade=0.08)
    P.shape(ctx, P.circle(0, 79, 3), "#e23d85", lw=1.3, shade=0)


def neck_crystal(ctx):
    _chain(ctx, SILVER, width=1.4)
    drop = P.smooth([(0, 70), (5, 63), (6, 57), (0, 51), (-6, 57), (-5, 63)], tension=0.45)
    P.shape(ctx, drop, "#5fc8ff", lw=1.5, shade=0.12, highlight=0.6)
    P.flat(ctx, P.ellipse(-2, 59, 1.6, 3.2), "#ffffff", 0.85)


def neck_layers(ctx):
    _chain(ctx, GOLD, y_top=88, y_low=76, half=14, width=1.4)
    _chain(ctx, GOLD, y_top=88, y_low=64, half=16, width=1.6)
    P.shape(ctx, P.circle(0, 63, 5.5), GOLD, lw=1.5, shade=0.12, highlight=0.4)
    P.flat(ctx, star_up(0, 63, 2.8), "#c98a12")


def neck_butterfly(ctx):
    _chain(ctx, SILVER, width=1.4)
    for sx in (-1, 1):
        P.shape(ctx, P.ellipse(5 * sx, 66, 5.5, 4.5, 0.5 * sx), "#b06bff", lw=1.3, shade=0.1,
                highlight=0.4)
        P.shape(ctx, P.ellipse(4 * sx, 58.5, 3.8, 3.2, -0.4 * sx), "#ff8fd1", lw=1.3, shade=0.1,
                highlight=0.3)
    P.flat(ctx, P.rounded_rect(-1.2, 55, 2.4, 14, 1.2), "#3b2a4a")


def neck_shell(ctx):
    _chain(ctx, "#e9d9b8", beads=["#ffd9c7", "#ffffff", "#9fe3e0"], bead_r=2.2, dots=11)
    fan = P.smooth([(0, 54), (-9, 60), (-8, 68), (0, 71), (8, 68), (9, 60)], tension=0.4)
    P.shape(ctx, fan, "#ffb8a0", lw=1.4, shade=0.12, highlight=0.4)
    for k in range(-2, 3):
        P.stroke(ctx, lambda c, k=k: (c.move_to(0, 55), c.line_to(k * 3.6, 69 - abs(k) * 0.8)),
                 P.darker("#ffb8a0", 0.25), 1.0)


# --- wrist pieces (around the wrist at the top of the hand's box) --------------------------------

WRIST_Y = 1.0


def _band(ctx, color, y=WRIST_Y, h=6, half=10.5, highlight=0.35):
    P.shape(ctx, P.rounded_rect(-half, y - h / 2, half * 2, h, h / 2), color, lw=1.5, shade=0.12,
            highlight=highlight)


def hand_bangles(ctx):
    _band(ctx, GOLD, y=-1, h=4.5)
    _band(ctx, "#ffd978", y=4, h=4.0)


def hand_pearls(ctx):
    for k in range(7):
        x = -9 + k * 3
        P.shape(ctx, P.circle(x, WRIST_Y, 2.4), "#fbf7ff", lw=1.0, shade=0.1, highlight=0.6)


def hand_corsage(ctx):
    _band(ctx, "#ffffff", h=4)
    for sx in (-1, 1):
        P.shape(ctx, P.ellipse(9 * sx, 3, 5, 2.5, -0.5 * sx), "#5ec26a", lw=1.1, shade=0.1)
    for r, col in ((7, "#ff7eb6"), (4.6, "#ff4f9a"), (2.2, "#d9306f")):
        P.shape(ctx, P.circle(0, 3, r), col, lw=1.1, shade=0.08, highlight=0.2)


def _glove(ctx, color, lace=False):
    # A short glove over the hand: the palm, a thumb on each side (it fits either hand), the
    # fingers' seams and a cuff at the wrist.
    for sx in (-1, 1):
        P.shape(ctx, P.ellipse(9 * sx, -9, 3.8, 6.5, 0.45 * sx), color, lw=1.4, shade=0.08, light=0)
    pts = [(-8, 6), (8, 6), (9, -8), (8.5, -20), (3, -27), (-3, -27), (-8.5, -20), (-9, -8)]
    P.shape(ctx, P.smooth(pts, tension=0.45), color, lw=1.6, shade=0.1, highlight=0.25)
    for x in (-3.5, 0.5, 4.5):
        P.stroke(ctx, lambda c, x=x: (c.move_to(x - 0.5, -14), c.line_to(x - 1, -24)),
                 P.darker(color, 0.2), 1.2, 0.8)
    if lace:
        for k in range(7):
            ctx.new_path()
            P.stroke(ctx, P.circle(-8 + k * 2.7, 6, 1.7), P.darker(color, 0.15), 1.0)
    else:
        P.shape(ctx, P.rounded_rect(-9.5, 1, 19, 6, 3), P.darker(color, 0.1), lw=1.4, shade=0.05)


def hand_lace_gloves(ctx):
    _glove(ctx, "#ffffff", lace=True)


def hand_satin_gloves(ctx):
    _glove(ctx, "#ff8fc0")


def hand_hearts(ctx):
    P.stroke(ctx, lambda c: (c.move_to(-10, WRIST_Y), c.line_to(10, WRIST_Y)), SILVER, 2.2)
    for x in (-6, 0, 6):
        P.shape(ctx, heart_up(x, WRIST_Y - 4, 2.8), "#ff3d6e", lw=1.0, shade=0.08, highlight=0.4)


def hand_star_band(ctx):
    _band(ctx, "#3d8bff", h=7, highlight=0.2)
    P.shape(ctx, star_up(0, WRIST_Y, 4.5), "#ffd447", lw=1.1, shade=0.08, highlight=0.4)


def hand_rainbow(ctx):
    cols = ["#ff5a6e", "#ff9f43", "#ffd447", "#5ed17a", "#4fb3ff", "#a07bff", "#ff5a6e"]
    for k, col in enumerate(cols):
        P.shape(ctx, P.circle(-9 + k * 3, WRIST_Y, 2.2), col, lw=0.9, shade=0.08, highlight=0.5)


def hand_ribbon(ctx):
    _band(ctx, "#e0294a", h=3.5, highlight=0.2)
    for sx in (-1, 1):
        P.shape(ctx, P.smooth(_m([(0, 2), (8, 7), (9, -2), (6, -4)], sx), tension=0.4), "#e0294a",
                lw=1.3, shade=0.12, highlight=0.3)
        P.shape(ctx, P.poly(_m([(1, 0), (5, -9), (2, -10), (0, -1)], sx)), "#e0294a", lw=1.1,
                shade=0.06)
    P.shape(ctx, P.circle(0, 1.5, 2.3), "#b81f3a", lw=1.0, shade=0)


def hand_pompom(ctx):
    for k in range(9):
        a = k * 2 * math.pi / 9
        P.flat(ctx, P.circle(math.cos(a) * 9.5, WRIST_Y + math.sin(a) * 3.2, 4.2), "#fff6fb")
    P.shape(ctx, P.ellipse(0, WRIST_Y, 11.5, 5.5), "#ffe3f1", lw=1.2, shade=0.08, highlight=0.4)
    for x in (-5, 0, 5):
        P.flat(ctx, P.circle(x, WRIST_Y + 1, 1.1), "#ffb8dc")


def hand_diamonds(ctx):
    P.stroke(ctx, lambda c: (c.move_to(-10, WRIST_Y), c.line_to(10, WRIST_Y)), SILVER, 3.0)
    for x in (-7, -2.3, 2.3, 7):
        _gem(ctx, x, WRIST_Y, 2.4, "#c9f2ff")


def hand_butterfly(ctx):
    _band(ctx, "#7a4fd6", h=3.2, highlight=0.2)
    for sx in (-1, 1):
        P.shape(ctx, P.ellipse(5.5 * sx, 4.5, 6, 4.2, 0.5 * sx), "#b06bff", lw=1.2, shade=0.1,
                highlight=0.45)
        P.shape(ctx, P.ellipse(4.5 * sx, -2.5, 4.2, 3.2, -0.4 * sx), "#ff8fd1", lw=1.2, shade=0.1,
                highlight=0.3)
    P.flat(ctx, P.rounded_rect(-1, -5, 2, 13, 1), "#3b2a4a")


# --- socks (on the shin: the knee at y 0, the ankle at -78) -------------------------------------

def _sock_path(top):
    # Follows the shin's taper from the top edge down past the ankle.
    w_top = 11.5 + (top + 6) * 0.02
    return P.smooth([(-w_top, top), (w_top, top), (10.5, top - 12), (8, -60), (7.4, -82), (-7.4, -82),
                     (-8, -60), (-10.5, top - 12)], tension=0.4)


def _sock(ctx, color, top=-8, cuff=None, pattern=None, lw=2.0):
    P.shape(ctx, _sock_path(top), color, pattern=pattern, shade=0.12, lw=lw)
    if cuff:
        P.shape(ctx, P.rounded_rect(-12.5, top - 6, 25, 7, 3), cuff, lw=1.8, shade=0.1)


def sock_white_knee(ctx):
    _sock(ctx, "#ffffff", cuff="#ff7eb6")


def sock_rainbow(ctx):
    cols = ["#ff5a6e", "#ff9f43", "#ffd447", "#5ed17a", "#4fb3ff", "#a07bff"]

    def stripes(c):
        for k, y in enumerate(range(-10, -86, -7)):
            P.flat(c, P.poly([(-14, y), (14, y), (14, y - 7), (-14, y - 7)]), cols[k % len(cols)])
    _sock(ctx, "#ffffff", pattern=stripes)


def sock_pink_dots(ctx):
    def dots(c):
        for row, y in enumerate(range(-14, -86, -9)):
            for x in range(-10 + (3 if row % 2 else 0), 12, 7):
                P.flat(c, P.circle(x, y, 2.1), "#ffffff")
    _sock(ctx, "#ff7eb6", cuff="#ffffff", pattern=dots)


def sock_frilly(ctx):
    _sock(ctx, "#ffffff", top=-56)
    for k in range(6):
        P.shape(ctx, P.circle(-10 + k * 4, -56, 3.2), "#fff0f7", lw=1.2, shade=0.05)
    P.stroke(ctx, lambda c: (c.move_to(-9, -60), c.line_to(9, -60)), "#ff9cc7", 1.6)


def sock_black_white(ctx):
    def stripes(c):
        for k, y in enumerate(range(-6, -86, -8)):
            if k % 2 == 0:
                P.flat(c, P.poly([(-14, y), (14, y), (14, y - 8), (-14, y - 8)]), "#ffffff")
    _sock(ctx, "#2d2a3a", pattern=stripes, top=-4)


def sock_hearts(ctx):
    def hearts(c):
        for row, y in enumerate(range(-18, -86, -13)):
            for x in ((-5, 5) if row % 2 else (0,)):
                P.flat(c, heart_up(x, y, 3.4), "#ff4f9a")
    _sock(ctx, "#d9c7ff", cuff="#b598ff", pattern=hearts)


def sock_stars(ctx):
    def stars(c):
        for row, y in enumerate(range(-18, -86, -13)):
            for x in ((-5, 5) if row % 2 == 0 else (0,)):
                P.flat(c, star_up(x, y, 4), "#ff9f1c")
    _sock(ctx, "#ffe27a", cuff="#ffffff", pattern=stars)


def sock_argyle(ctx):
    def argyle(c):
        for row, y in enumerate(range(-16, -92, -12)):
            for k, x in enumerate(range(-14, 16, 10)):
                col = "#3f6fba" if (row + k) % 2 else "#8fc1ff"
                P.flat(c, P.poly([(x, y + 7), (x + 5, y), (x, y - 7), (x - 5, y)]), col)
    _sock(ctx, "#cfe3ff", cuff="#3f6fba", pattern=argyle)


def sock_warmers(ctx):
    # Slouchy knitted leg warmers: bulging rolls down the shin.
    for k, y in enumerate(range(-10, -82, -12)):
        w = 12.5 - k * 0.45
        P.shape(ctx, P.ellipse(0, y, w, 7.5), "#ff9cc7" if k % 2 else "#ffb3d4", lw=1.6, shade=0.12,
                light=0.1)
    for y in range(-12, -82, -12):
        for x in (-6, 0, 6):
            P.stroke(ctx, lambda c, x=x, y=y: (c.move_to(x, y + 4), c.line_to(x, y - 4)), "#ff7eb6",
                     1.0, 0.8)


def sock_ribbed_bow(ctx):
    def ribs(c):
        for x in range(-12, 14, 4):
            P.flat(c, P.poly([(x, 0), (x + 1.2, 0), (x + 1.2, -90), (x, -90)]), "#5fcfae", 0.6)
    _sock(ctx, "#9fe8d2", pattern=ribs)
    for sx in (-1, 1):
        P.shape(ctx, P.smooth(_m([(0, -10), (8, -5), (9, -14), (6, -16)], sx), tension=0.4),
                "#ff7eb6", lw=1.3, shade=0.1, highlight=0.3)
    P.shape(ctx, P.circle(0, -11, 2.4), "#e0559a", lw=1.0, shade=0)


def sock_glitter(ctx):
    def sparkle(c):
        for row, y in enumerate(range(-12, -86, -8)):
            for x in range(-10 + (4 if row % 2 else 0), 12, 8):
                r = 1.6 + (row + x) % 3 * 0.5
                pts = []
                for i in range(8):
                    a = i * math.pi / 4
                    rr = r * (1.9 if i % 2 == 0 else 0.45)
                    pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
                P.flat(c, P.poly(pts), "#ffffff", 0.95)
    _sock(ctx, "#b8c0d8", cuff="#e9ecf5", pattern=sparkle)


def sock_candy(ctx):
    def candy(c):
        for y in range(0, -110, -10):
            P.flat(c, P.poly([(-16, y), (16, y - 14), (16, y - 19), (-16, y - 5)]), "#ffffff")
    _sock(ctx, "#e0294a", cuff="#ffffff", pattern=candy)


# --- shoes (front view; the ankle at y 0, the sole at about -21) --------------------------------

def _toe_box(ctx, color, top=1, width=17, sole=None, highlight=0.35):
    body = P.smooth([(-9, top), (9, top), (14, -5), (width, -18), (-width, -18), (-14, -5)],
                    tension=0.35)
    P.shape(ctx, body, color, shade=0.14, lw=2.2, highlight=highlight)
    P.flat(ctx, P.rounded_rect(-width, -21, width * 2, 4, 2), sole or P.darker(color, 0.35))


def shoe_maryjane(ctx):
    _toe_box(ctx, "#ff5fa8")
    P.stroke(ctx, lambda c: (c.move_to(-12, -2), c.curve_to(-6, 2, 6, 2, 12, -2)), "#e23d85", 3.2)
    P.shape(ctx, P.circle(8, -1, 2.4), "#fff3c4", lw=1.2, shade=0)


def shoe_ballet(ctx):
    _toe_box(ctx, "#e0294a", top=-3)
    for sx in (-1, 1):
        P.shape(ctx, P.smooth(_m([(0, -6), (6, -2), (7, -9), (4, -10)], sx), tension=0.4), "#ffb0c0",
                lw=1.2, shade=0.1, highlight=0.3)
    P.shape(ctx, P.circle(0, -6, 2), "#ff7a8a", lw=1.0, shade=0)


def shoe_sneaker(ctx):
    _toe_box(ctx, "#ffffff", top=3, sole="#c9d2e8", highlight=0.2)
    P.shape(ctx, P.rounded_rect(-17.5, -23, 35, 7, 3.5), "#4fb3ff", lw=1.8, shade=0.1)
    for y in (0, -5):
        P.stroke(ctx, lambda c, y=y: (c.move_to(-6, y), c.line_to(6, y - 1)), "#4fb3ff", 2.0)


SKIN = "#ffe1cf"  # girl 1's skin: sandals show her feet


def _bare_foot(ctx):
    foot = P.smooth([(-8, 2), (8, 2), (12, -6), (15, -17), (-15, -17), (-12, -6)], tension=0.35)
    P.shape(ctx, foot, SKIN, lw=2.0, shade=0.1, light=0.06)
    for x in (-10, -5, 0, 5, 10):
        P.flat(ctx, P.ellipse(x, -16, 2.4, 1.8), "#ff9cb0", 0.6)


def shoe_sandals(ctx):
    _bare_foot(ctx)
    P.flat(ctx, P.rounded_rect(-16, -21, 32, 4, 2), "#c98a12")
    for y in (-14, -6, 2):
        P.shape(ctx, P.rounded_rect(-12 - (y + 14) * 0.12, y - 2, 24 + (y + 14) * 0.24, 4, 2), GOLD,
                lw=1.4, shade=0.08, highlight=0.4)
    P.shape(ctx, _gem_path(0, -6, 3), "#ff5fa8", lw=1.1, shade=0.08, highlight=0.5)


def _gem_path(cx, cy, r):
    return P.poly([(cx, cy + r), (cx + r * 0.8, cy + r * 0.2), (cx, cy - r * 1.1),
                   (cx - r * 0.8, cy + r * 0.2)])


def shoe_patent(ctx):
    _toe_box(ctx, "#2d2a3a", highlight=0.55)
    P.shape(ctx, P.rounded_rect(-6, -6, 12, 7, 1.5), GOLD, lw=1.3, shade=0.05)
    P.flat(ctx, P.rounded_rect(-3, -4.5, 6, 4, 1), "#2d2a3a")


def shoe_glass(ctx):
    _toe_box(ctx, "#8fd8ff", highlight=0.7, sole="#5fb6e8")
    P.flat(ctx, P.ellipse(-6, -8, 3, 6, 0.3), "#ffffff", 0.7)
    for x, y in ((6, -12), (-9, -3), (10, -3)):
        P.flat(ctx, star_up(x, y, 2.4), "#ffffff", 0.9)


def _boot(ctx, color, height=14, cuff=None, sole=None):
    shaft = P.smooth([(-10, height), (10, height), (11, -4), (15, -8), (17, -18), (-17, -18), (-15, -8),
                      (-11, -4)], tension=0.3)
    P.shape(ctx, shaft, color, lw=2.2, shade=0.14, highlight=0.3)
    P.flat(ctx, P.rounded_rect(-17, -21, 34, 4, 2), sole or P.darker(color, 0.35))
    if cuff:
        P.shape(ctx, P.rounded_rect(-11.5, height - 5, 23, 7, 3), cuff, lw=1.6, shade=0.08)


def shoe_ankle_boots(ctx):
    _boot(ctx, "#8f5bd6", cuff="#c7a4ff")
    for y in (6, 0, -6):
        P.flat(ctx, P.circle(0, y, 1.4), "#f3e6ff")


def shoe_rain_boots(ctx):
    _boot(ctx, "#ffd447", height=12, sole="#d99a14")
    P.flat(ctx, P.ellipse(-5, 0, 2.5, 7), "#ffffff", 0.5)
    P.shape(ctx, P.circle(5, 4, 3.6), "#ff9f43", lw=1.1, shade=0.05)


def shoe_bunny(ctx):
    P.shape(ctx, P.ellipse(0, -9, 18, 11), "#ffe3f1", lw=2.0, shade=0.1, highlight=0.2)
    for sx in (-1, 1):
        P.shape(ctx, P.ellipse(7 * sx, 7, 3.6, 9, -0.3 * sx), "#ffe3f1", lw=1.6, shade=0.08)
        P.flat(ctx, P.ellipse(7 * sx, 7, 1.6, 6, -0.3 * sx), "#ff9cc7")
        P.flat(ctx, P.circle(6 * sx, -7, 1.7), "#3b2a4a")
    P.flat(ctx, P.ellipse(0, -12, 2.2, 1.6), "#ff7eb6")


def shoe_star_sneakers(ctx):
    _toe_box(ctx, "#c9d2e8", top=3, sole="#8f9bb3", highlight=0.5)
    P.shape(ctx, P.rounded_rect(-17.5, -23, 35, 7, 3.5), "#e9ecf5", lw=1.8, shade=0.1)
    P.shape(ctx, star_up(0, -8, 6.5), "#ff4f9a", lw=1.2, shade=0.08, highlight=0.4)


def shoe_jelly(ctx):
    _bare_foot(ctx)
    P.flat(ctx, P.rounded_rect(-16, -21, 32, 4, 2), "#2fbf9a")
    for k in range(5):
        x = -12 + k * 6
        P.shape(ctx, P.rounded_rect(x - 2, -18, 4, 18 - abs(k - 2) * 2.5, 2), "#7fe8c8", lw=1.2,
                shade=0.06, highlight=0.5, alpha=0.92)
    P.shape(ctx, P.rounded_rect(-13, -16, 26, 4, 2), "#7fe8c8", lw=1.2, shade=0.06, highlight=0.4)


def shoe_cowgirl(ctx):
    _boot(ctx, "#a0643a", height=16, sole="#5e3a22")
    P.stroke(ctx, lambda c: (c.move_to(-8, 10), c.curve_to(-3, 4, 3, 4, 8, 10)), "#e8c39e", 1.6)
    P.shape(ctx, star_up(0, -6, 5), GOLD, lw=1.2, shade=0.08, highlight=0.45)


CATEGORIES = [
    ("DressUp/Appleditem1/", NECK_BOX, [neck_pearls, neck_heart, neck_star, neck_choker, neck_rainbow,
                                        neck_daisies, neck_moon, neck_bow, neck_crystal, neck_layers,
                                        neck_butterfly, neck_shell]),
    ("DressUp/Appleditem2/", HAND_BOX, [hand_bangles, hand_pearls, hand_corsage, hand_lace_gloves,
                                        hand_satin_gloves, hand_hearts, hand_star_band, hand_rainbow,
                                        hand_ribbon, hand_pompom, hand_diamonds, hand_butterfly]),
    ("DressUp/Appleditem3/", SOCK_BOX, [sock_white_knee, sock_rainbow, sock_pink_dots, sock_frilly,
                                        sock_black_white, sock_hearts, sock_stars, sock_argyle,
                                        sock_warmers, sock_ribbed_bow, sock_glitter, sock_candy]),
    ("DressUp/Appleditem4/", SHOE_BOX, [shoe_maryjane, shoe_ballet, shoe_sneaker, shoe_sandals,
                                        shoe_patent, shoe_glass, shoe_ankle_boots, shoe_rain_boots,
                                        shoe_bunny, shoe_star_sneakers, shoe_jelly, shoe_cowgirl]),
]
