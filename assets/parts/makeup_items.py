"""The make-up level's sixty items (folder scenes/makeUp): what goes on the girl's face and what the
grid shows of it, five categories of twelve.

Each category writes, for item n (1..12):
  makeUp/Appleditem<c>/<n>.png        the picture put on the girl, drawn in the space of the skin
                                      it replaces and centred where that skin sits, so it lands on
                                      the face; the flying copy shows the same picture
  makeUp/Appleditem<c>/Small/<n>.png  the grid's picture: the product itself (a lipstick, a lens
                                      case, a compact, a lash card, an earring card)
and the lips and lashes their further skins: makeUp/lips/<n>/2.png (round mouth), 3.png (closed),
4.png (open smile); makeUp/Eyeclose/<n>.png (the closed eye with those lashes).

The boxes below are in rig units of the skins' bones (y up); the girl file places its empty skins
with skin_position() of the same boxes.
"""
import math

import cairo

from kit import paint as P
from kit.paint import heart_up

FOLDER = "scenes/makeUp/"
SMALL = 112  # the grid picture's side, pixels

# The boxes of the pictures (rig units, in the skin's bone space).
LIPS_CLOSED = (-16, -10, 16, 7)      # "MakeUplip" and "lip1" (lipBone)
LIPS_OPEN = (-16, -16, 16, 7)        # "lip3"
LIPS_ROUND = (-10, -11, 10, 9)       # "lip4"
LENS = (-40, -18, 40, 14)            # "len" (lenBone), the rig's own box
LASHES = (-58, -28, 58, 50)          # "eyelashesBack" (EyelashesBone), around the rig's centre
EYE_CLOSED = (-54, -24, 54, 22)      # "eyeclose", around the rig's centre
FACE = (-78, 12, 78, 120)            # "faceCheck" (faceBone)
EARRING = (-16, -52, 16, 5)          # "EarRing0/1", around the lobe (the earring's own origin)

EYES = [(-27.0, 0.0), (27.0, 0.0)]   # eye centres in EyelashesBone space
CHEEKS = [(-41.0, 55.0), (41.0, 55.0)]  # cheek centres in faceBone space


def skin_png(tree, rel, bbox, scale, draw):
    """Draws a skin picture of bbox (rig units, y up) at scale, padded like the rig's own skins."""
    x0, y0, x1, y1 = _padded(bbox, scale)
    canvas = P.Canvas((x1 - x0) * scale, (y1 - y0) * scale)
    canvas.rig_space(x0, y0, scale)
    draw(canvas.ctx)
    canvas.save(tree, rel)


def skin_position(bbox, scale):
    """Where a sprite showing a picture of bbox sits in its bone (design units): the picture's
    centre, pixel rounding included, as the rig places its own skins."""
    x0, y0, x1, y1 = _padded(bbox, scale)
    w = math.ceil((x1 - x0) * scale) / scale
    h = math.ceil((y1 - y0) * scale) / scale
    return ((x0 + w / 2) * scale, (y0 + h / 2) * scale)


def _padded(bbox, scale):
    pad = 3.0 / scale
    x0, y0, x1, y1 = bbox
    return x0 - pad, y0 - pad, x1 + pad, y1 + pad


def _small(tree, rel, draw):
    c = P.Canvas(SMALL, SMALL)
    draw(c.ctx, SMALL / 2, SMALL / 2)
    c.save(tree, rel)


def _dots(ctx, box, n, colors, r, seed, alpha=1.0, sparkle=False):
    """n small dots (or twinkles) spread over box, reproducibly."""
    import random
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    for k in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        col = colors[k % len(colors)]
        rr = r * rnd.uniform(0.6, 1.2)
        if sparkle and k % 3 == 0:
            _twinkle(ctx, x, y, rr * 2.2, col, alpha)
        else:
            P.flat(ctx, P.circle(x, y, rr), col, alpha)


def _twinkle(ctx, x, y, r, color, alpha=1.0):
    pts = []
    for i in range(8):
        a = i * math.pi / 4
        rad = r if i % 2 == 0 else r * 0.25
        pts.append((x + rad * math.cos(a), y + rad * math.sin(a)))
    P.flat(ctx, P.poly(pts), color, alpha)


def _star_up(cx, cy, r_out, r_in, round_=0.4):
    """A house star with a point up in y-up space."""
    return P.rounded_star(cx, cy, r_out, r_in, rot=math.pi / 2, round_=round_)


def _flower(ctx, x, y, r, petal, centre="#ffd447", lw=1.2):
    for i in range(5):
        a = i * 2 * math.pi / 5 + math.pi / 2
        P.shape(ctx, P.ellipse(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.48,
                               r * 0.36, a), petal, lw=lw, shade=0.05, light=0.05)
    P.shape(ctx, P.circle(x, y, r * 0.34), centre, lw=lw, shade=0.05)


def _gem(ctx, x, y, r, color, lw=1.2):
    pts = [(x, y + r), (x + r * 0.9, y + r * 0.2), (x + r * 0.55, y - r), (x - r * 0.55, y - r),
           (x - r * 0.9, y + r * 0.2)]
    P.shape(ctx, P.poly(pts), color, lw=lw, shade=0.12, highlight=0.45, light=0.2)
    P.flat(ctx, P.poly([(x - r * 0.35, y + r * 0.35), (x, y + r * 0.75), (x + r * 0.1, y + r * 0.2)]),
           "#ffffff", 0.7)


# =====================================================================================================
# Lips (category 1): the lipstick's colour and finish.

LIPS = [
    # name, colour, finish
    ("cherry red", "#e31b3d", "gloss"),
    ("bubblegum", "#ff6fb5", "gloss"),
    ("coral", "#ff7657", "matte"),
    ("berry", "#a3195b", "matte"),
    ("peach nude", "#eea07c", "satin"),
    ("rose glitter", "#f0447f", "glitter"),
    ("lilac", "#b67cf0", "gloss"),
    ("tangerine", "#ff8a12", "gloss"),
    ("plum", "#64226f", "satin"),
    ("ombre", "#ff5f8f", "ombre"),
    ("heart gloss", "#ff3f63", "hearts"),
    ("galaxy", "#4a37c4", "stars"),
]


def _lips_closed_path():
    # A full pair of lips: the upper lip's bow and the lower lip's curve.
    return P.smooth([(-14, 1.5), (-8, 4.2), (-3.5, 5.4), (0, 3.6), (3.5, 5.4), (8, 4.2), (14, 1.5),
                     (9, -5.5), (0, -8.5), (-9, -5.5)], tension=0.42)


def _lip_fill(ctx, path, color, finish, box):
    """The lipstick on path: its colour, then its finish (gloss, glitter, stars, ...)."""
    if finish == "ombre":
        x0, y0, x1, y1 = box
        g = cairo.RadialGradient(0, (y0 + y1) / 2, 1, 0, (y0 + y1) / 2, max(x1 - x0, y1 - y0) * 0.55)
        g.add_color_stop_rgb(0, *P.rgb("#c0103e"))
        g.add_color_stop_rgb(0.55, *P.rgb("#ff4f86"))
        g.add_color_stop_rgb(1, *P.rgb("#ffb3c9"))
        P.shape(ctx, path, color, lw=1.8, shade=0.0, light=0, gradient=False)
        ctx.save()
        ctx.new_path()
        path(ctx)
        ctx.set_source(g)
        ctx.fill()
        ctx.restore()
        P.stroke(ctx, path, P.outline_of(P.rgb("#c0103e")), 1.6)
    else:
        shade = {"matte": 0.1, "satin": 0.12}.get(finish, 0.14)
        P.shape(ctx, path, color, lw=1.8, shade=shade, light=0.12,
                highlight={"gloss": 0.35, "hearts": 0.3, "satin": 0.15}.get(finish, 0.0))
    ctx.save()
    ctx.new_path()
    path(ctx)
    ctx.clip()
    x0, y0, x1, y1 = box
    if finish == "glitter":
        _dots(ctx, box, 26, ["#ffffff", "#ffe27a", "#ffd0e6"], 0.55, seed=6, sparkle=True)
    elif finish == "stars":
        _dots(ctx, box, 18, ["#ffffff", "#b8e6ff", "#ffe27a"], 0.45, seed=12, sparkle=True)
        P.flat(ctx, _star_up(x0 * 0.4, (y0 + y1) / 2 - 1, 2.4, 1.0), "#ffe27a")
    ctx.restore()


def _gloss_marks(ctx, finish, y):
    if finish in ("gloss", "ombre", "glitter", "stars"):
        P.flat(ctx, P.ellipse(-3, y, 4.2, 1.5, 0.1), "#ffffff", 0.7)
        P.flat(ctx, P.circle(3.8, y + 0.4, 0.9), "#ffffff", 0.8)
    elif finish == "hearts":
        P.flat(ctx, heart_up(-3.2, y, 2.2), "#ffffff", 0.85)
        P.flat(ctx, heart_up(3.4, y + 0.5, 1.2), "#ffffff", 0.7)


def draw_lips_closed(color, finish):
    def d(ctx):
        path = _lips_closed_path()
        _lip_fill(ctx, path, color, finish, LIPS_CLOSED)
        # The line between the lips.
        P.stroke(ctx, lambda c: (c.move_to(-13, 1.4), c.curve_to(-5, -1.4, 5, -1.4, 13, 1.4)),
                 P.darker(color, 0.42), 1.7)
        _gloss_marks(ctx, finish, -5.0)
    return d


def draw_lips_open(color, finish):
    def d(ctx):
        outer = P.smooth([(-14.5, 2.5), (-8, 5.2), (-3, 6.0), (0, 4.4), (3, 6.0), (8, 5.2), (14.5, 2.5),
                          (9, -9.5), (0, -14), (-9, -9.5)], tension=0.42)
        mouth = P.smooth([(-11.5, 1.8), (0, 0.6), (11.5, 1.8), (7, -7), (0, -10), (-7, -7)],
                         tension=0.42)
        _lip_fill(ctx, outer, color, finish, LIPS_OPEN)
        P.shape(ctx, mouth, "#8e2443", line=P.darker(color, 0.45), lw=1.6, shade=0, light=0)
        ctx.save()
        ctx.new_path()
        mouth(ctx)
        ctx.clip()
        P.flat(ctx, P.rounded_rect(-10, -1.5, 20, 4.5, 1.6), "#ffffff")
        P.flat(ctx, P.ellipse(0, -9, 6.5, 3.6), "#ff8fa8")
        ctx.restore()
        _gloss_marks(ctx, finish, -11.5)
    return d


def draw_lips_round(color, finish):
    def d(ctx):
        ring = P.ellipse(0, -1, 8.2, 9.2)
        _lip_fill(ctx, ring, color, finish, LIPS_ROUND)
        P.shape(ctx, P.ellipse(0, -1, 3.4, 4.2), "#8e2443", line=P.darker(color, 0.45), lw=1.4,
                shade=0, light=0)
        P.flat(ctx, P.ellipse(0, -3.2, 2.2, 1.3), "#ff8fa8")
        if finish in ("gloss", "ombre", "hearts", "glitter", "stars"):
            P.flat(ctx, P.ellipse(-4.2, 3.2, 2.0, 1.1, -0.6), "#ffffff", 0.7)
    return d


def small_lipstick(color, finish, case, cap=None):
    """A lipstick: the case, the bullet in its colour, and a kiss mark of it behind."""
    def d(ctx, cx, cy):
        # The kiss mark (y down here: flip the lips picture).
        ctx.save()
        ctx.translate(cx + 20, cy - 28)
        ctx.scale(1.6, -1.6)
        _lip_fill(ctx, _lips_closed_path(), color, finish, LIPS_CLOSED)
        P.stroke(ctx, lambda c: (c.move_to(-13, 1.4), c.curve_to(-5, -1.4, 5, -1.4, 13, 1.4)),
                 P.darker(color, 0.42), 1.5)
        ctx.restore()
        ctx.save()
        ctx.translate(cx - 12, cy + 2)
        ctx.rotate(-0.22)
        ctx.scale(1.12, 1.12)
        P.drop_shadow(ctx, P.rounded_rect(-15, -2, 30, 44, 6), dy=3, blur=4, alpha=0.25)
        # The bullet, cut at a slant.
        bullet = P.poly([(-9, 2), (-9, -22), (9, -34), (9, 2)])
        P.shape(ctx, P.smooth([(-9, 2), (-9, -20), (-3, -27), (9, -35), (9, 2)], tension=0.2), color,
                lw=2.2, shade=0.15, light=0.2, highlight=0.35 if finish != "matte" else 0.1)
        if finish in ("glitter", "stars"):
            ctx.save()
            ctx.new_path()
            bullet(ctx)
            ctx.clip()
            _dots(ctx, (-9, -34, 9, 2), 14, ["#ffffff", "#ffe27a"], 1.2, seed=3, sparkle=True)
            ctx.restore()
        if finish == "hearts":
            P.flat(ctx, P.heart(0, -12, 4), "#ffffff", 0.9)
        if finish == "ombre":
            P.flat(ctx, P.poly([(-9, -6), (9, -6), (9, -34), (-9, -21)]), "#c0103e", 0.45)
        # The inner sleeve and the case.
        P.shape(ctx, P.rounded_rect(-11, 0, 22, 12, 2.5), "#ffd76a" if case != "#ffd76a" else "#fff3c4",
                lw=2.0, shade=0.12, highlight=0.35)
        P.shape(ctx, P.rounded_rect(-14, 10, 28, 32, 5), case, lw=2.2, shade=0.14, light=0.2,
                highlight=0.3)
        if cap:
            cap(ctx)
        P.gloss(ctx, -6, 24, 3.5, 12, alpha=0.5)
        ctx.restore()
    return d


def _lips(tree):
    cases = ["#ffd76a", "#ff9ccc", "#ffffff", "#3b2a45", "#f3d2c0", "#ff4f9a", "#e9dcff", "#ffffff",
             "#2f2140", "#ffb3c9", "#ff6f91", "#1c1a4a"]

    def cap_for(i):
        if i == 10:
            return lambda c: P.shape(c, P.heart(0, 26, 7), "#ffffff", lw=1.6, shade=0.08)
        if i == 11:
            return lambda c: P.shape(c, P.rounded_star(0, 26, 8, 3.5), "#ffe27a", lw=1.6, shade=0.1)
        if i == 5:
            return lambda c: _dots(c, (-12, 12, 12, 40), 10, ["#ffffff", "#ffe27a"], 1.4, seed=9)
        return None

    for i, (_, color, finish) in enumerate(LIPS):
        n = i + 1
        skin_png(tree, FOLDER + "Appleditem1/%d.png" % n, LIPS_CLOSED, SCALE, draw_lips_closed(color, finish))
        skin_png(tree, FOLDER + "lips/%d/3.png" % n, LIPS_CLOSED, SCALE, draw_lips_closed(color, finish))
        skin_png(tree, FOLDER + "lips/%d/4.png" % n, LIPS_OPEN, SCALE, draw_lips_open(color, finish))
        skin_png(tree, FOLDER + "lips/%d/2.png" % n, LIPS_ROUND, SCALE, draw_lips_round(color, finish))
        _small(tree, FOLDER + "Appleditem1/Small/%d.png" % n,
               small_lipstick(color, finish, cases[i], cap_for(i)))


# =====================================================================================================
# Lenses (category 2): the irises' colour and pattern.

LENSES = [
    # name, colour, pattern
    ("sky blue", "#3fb0ff", "plain"),
    ("emerald", "#22b865", "plain"),
    ("violet", "#9655ff", "plain"),
    ("hazel", "#b57a34", "hazel"),
    ("silver", "#98a6ba", "ring"),
    ("pink", "#ff62ab", "plain"),
    ("turquoise", "#12cbc2", "ring"),
    ("honey", "#e6a91a", "plain"),
    ("heart", "#ff4f9a", "heart"),
    ("star", "#3d6bff", "star"),
    ("rainbow", "#ff5a5a", "rainbow"),
    ("chocolate", "#7a4826", "plain"),
]


def draw_iris(ctx, ex, ey, rx, ry, color, pattern, lw=1.6):
    """One iris at (ex, ey), radii rx, ry (y up), in the house look: dark below, light above,
    a pupil, two highlights."""
    eye = P.rgb(color)
    ctx.save()
    P.ellipse(ex, ey, rx, ry)(ctx)
    ctx.clip_preserve()
    if pattern == "rainbow":
        hues = ["#ff4d4d", "#ffa53a", "#ffe14a", "#4fd36a", "#3fa8ff", "#9a5cff"]
        for k, col in enumerate(hues):
            a0 = k * 2 * math.pi / len(hues)
            ctx.new_path()
            ctx.move_to(ex, ey)
            ctx.arc(ex, ey, max(rx, ry) * 1.2, a0, a0 + 2 * math.pi / len(hues))
            ctx.close_path()
            ctx.set_source_rgb(*P.rgb(col))
            ctx.fill()
    else:
        g = cairo.LinearGradient(0, ey + ry, 0, ey - ry)
        g.add_color_stop_rgb(0, *P.darker(eye, 0.45))
        g.add_color_stop_rgb(0.55, *eye)
        g.add_color_stop_rgb(1, *P.lighter(eye, 0.45))
        ctx.set_source(g)
        ctx.fill()
    if pattern == "hazel":
        P.flat(ctx, P.ellipse(ex, ey, rx * 0.62, ry * 0.62), "#5fa83a", 0.85)
    if pattern == "ring":
        P.stroke(ctx, P.ellipse(ex, ey, rx * 0.95, ry * 0.95), P.darker(eye, 0.55), 2.6)
        for k in range(12):
            a = k * math.pi / 6
            P.stroke(ctx, lambda c, a=a: (c.move_to(ex + math.cos(a) * rx * 0.4, ey + math.sin(a) * ry * 0.4),
                                          c.line_to(ex + math.cos(a) * rx * 0.85, ey + math.sin(a) * ry * 0.85)),
                     P.lighter(eye, 0.5), 1.0, 0.7)
    ctx.restore()
    ctx.save()
    P.ellipse(ex, ey, rx, ry)(ctx)
    ctx.set_source_rgb(*P.darker(eye, 0.6))
    ctx.set_line_width(P.px(ctx, lw))
    ctx.stroke()
    ctx.restore()
    if pattern == "heart":
        P.flat(ctx, heart_up(ex, ey + 0.5, rx * 0.5), "#7a0f3d")
    elif pattern == "star":
        P.flat(ctx, _star_up(ex, ey, rx * 0.62, rx * 0.27), "#10164a")
        P.flat(ctx, _star_up(ex, ey, rx * 0.3, rx * 0.13), "#ffe27a")
    else:
        P.flat(ctx, P.ellipse(ex, ey + 1, rx * 0.48, ry * 0.52), P.darker(eye, 0.78) if pattern != "rainbow"
               else (0.2, 0.08, 0.25))
    P.flat(ctx, P.circle(ex - rx * 0.38, ey + ry * 0.38, rx * 0.36), "#ffffff")
    P.flat(ctx, P.circle(ex + rx * 0.38, ey - ry * 0.3, rx * 0.17), "#ffffff", 0.95)


def draw_lenses(color, pattern):
    def d(ctx):
        for ex, ey in EYES:
            draw_iris(ctx, ex, ey - 2, 11.5, 14.5, color, pattern)
    return d


def small_lens_case(color, pattern, case):
    """A lens case: two round wells with a lens each, the lids open behind."""
    def d(ctx, cx, cy):
        for sx, label in ((-1, "L"), (1, "R")):
            x = cx + sx * 25
            P.shape(ctx, P.circle(x, cy - 26, 17), P.lighter(case, 0.35), lw=2, shade=0.1, highlight=0.3)
            P.text(ctx, label, x, cy - 20, 16, P.darker(case, 0.35), box=P.circle(x, cy - 26, 16))
        P.drop_shadow(ctx, P.rounded_rect(cx - 50, cy - 8, 100, 44, 22), dy=3, blur=4, alpha=0.25)
        P.shape(ctx, P.rounded_rect(cx - 50, cy - 8, 100, 44, 22), case, lw=2.2, shade=0.12, highlight=0.25)
        for sx in (-1, 1):
            x = cx + sx * 25
            P.shape(ctx, P.circle(x, cy + 14, 19), "#e8f6ff", line=P.darker(case, 0.3), lw=2, shade=0.08)
            ctx.save()
            ctx.translate(x, cy + 14)
            ctx.scale(1, -1)
            draw_iris(ctx, 0, 0, 13, 13, color, pattern, lw=1.4)
            ctx.restore()
            P.flat(ctx, P.ellipse(x - 6, cy + 6, 6, 3, -0.5), "#ffffff", 0.55)
    return d


def _lenses(tree):
    cases = ["#8fd3ff", "#8ee3b0", "#c7a6ff", "#ffd08f", "#d4dbe6", "#ffb3d6", "#8fe9e3", "#ffe08a",
             "#ffa8cf", "#a9c1ff", "#ffffff", "#e2c3a8"]
    for i, (_, color, pattern) in enumerate(LENSES):
        n = i + 1
        skin_png(tree, FOLDER + "Appleditem2/%d.png" % n, LENS, SCALE, draw_lenses(color, pattern))
        _small(tree, FOLDER + "Appleditem2/Small/%d.png" % n, small_lens_case(color, pattern, cases[i]))


# =====================================================================================================
# Face (category 3): blush, freckles, stickers and face paint on the cheeks.

def _blush(ctx, color, alpha, r=19, stretch=1.0):
    for x, y in CHEEKS:
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(stretch, 1)
        P.soft_glow(ctx, 0, 0, r, color, alpha)
        ctx.restore()


def face_pink(ctx):
    _blush(ctx, "#ff5f8f", 0.75)


def face_peach(ctx):
    _blush(ctx, "#ff9a62", 0.7, r=22, stretch=1.25)


def face_freckles(ctx):
    _blush(ctx, "#ff8a8a", 0.35)
    import random
    rnd = random.Random(4)
    for sx in (-1, 1):
        for k in range(9):
            x = sx * (20 + rnd.uniform(0, 30))
            y = 58 + rnd.uniform(-7, 7) + (x * sx - 20) * 0.1
            P.flat(ctx, P.circle(x, y, rnd.uniform(1.1, 1.8)), "#a2603c", 0.85)
    for x in (-6, -1, 4, 8):
        P.flat(ctx, P.circle(x, 62 + (x % 3), 1.1), "#a2603c", 0.75)


def face_hearts(ctx):
    _blush(ctx, "#ff7fa8", 0.3)
    for sx in (-1, 1):
        x, y = CHEEKS[0 if sx < 0 else 1]
        P.shape(ctx, heart_up(x, y, 7.5), "#ff3f7f", lw=1.4, shade=0.1, highlight=0.35)
        P.shape(ctx, heart_up(x + sx * 13, y + 11, 3.8), "#ff8fb8", lw=1.2, shade=0.08, highlight=0.3)


def face_stars(ctx):
    _blush(ctx, "#ffb36b", 0.25)
    for sx in (-1, 1):
        x, y = CHEEKS[0 if sx < 0 else 1]
        P.shape(ctx, _star_up(x, y, 8.5, 3.8), "#ffd02a", lw=1.4, shade=0.1, highlight=0.4)
        P.shape(ctx, _star_up(x + sx * 14, y + 10, 4.2, 1.9), "#fff08a", lw=1.2, shade=0.08)
        P.shape(ctx, _star_up(x - sx * 4, y - 12, 3.2, 1.4), "#ffe04a", lw=1.0, shade=0.05)


def face_glitter(ctx):
    _blush(ctx, "#ff9ccf", 0.4)
    for x, y in CHEEKS:
        _dots(ctx, (x - 17, y - 13, x + 17, y + 13), 22, ["#ffffff", "#ffe27a", "#d6b8ff"], 1.0,
              seed=int(x + 100), sparkle=True)


def face_rainbow(ctx):
    for sx in (-1, 1):
        x, y = CHEEKS[0 if sx < 0 else 1]
        for k, col in enumerate(("#ff4d4d", "#ffb62e", "#ffe14a", "#4fd36a", "#3fa8ff")):
            r = 14 - k * 2.6
            P.stroke(ctx, lambda c, r=r: c.arc(x, y - 5, r, math.radians(25), math.radians(155)), col, 3.4)
        P.flat(ctx, P.ellipse(x - 11, y - 6, 4, 2.4), "#ffffff", 0.9)
        P.flat(ctx, P.ellipse(x + 11, y - 6, 4, 2.4), "#ffffff", 0.9)


def face_flowers(ctx):
    _blush(ctx, "#ff8fb0", 0.3)
    for sx in (-1, 1):
        x, y = CHEEKS[0 if sx < 0 else 1]
        _flower(ctx, x, y, 9, "#ff6fb0")
        _flower(ctx, x + sx * 14, y + 9, 5.5, "#b58cff")
        P.shape(ctx, P.ellipse(x - sx * 9, y - 9, 4, 2, sx * 0.6), "#5ccb6a", lw=1.0, shade=0.05)


def face_highlight(ctx):
    _blush(ctx, "#ff6f5c", 0.55, r=20, stretch=1.15)
    for sx in (-1, 1):
        x, y = CHEEKS[0 if sx < 0 else 1]
        ctx.save()
        ctx.translate(x + sx * 3, y + 10)
        ctx.rotate(-sx * 0.35)
        ctx.scale(2.4, 0.7)
        P.soft_glow(ctx, 0, 0, 8, "#ffffff", 0.9)
        ctx.restore()
        _twinkle(ctx, x + sx * 10, y + 13, 3.5, "#ffffff")


def face_lavender(ctx):
    _blush(ctx, "#b57cff", 0.55)
    for x, y in CHEEKS:
        for k in range(7):
            a = k * 2 * math.pi / 7
            P.flat(ctx, P.circle(x + math.cos(a) * 9, y + math.sin(a) * 6, 1.3), "#ffffff", 0.9)


def face_butterfly(ctx):
    _blush(ctx, "#7fd6ff", 0.3)
    x, y = 44, 60  # on the girl's left cheek, up towards the eye
    for sx in (-1, 1):
        P.shape(ctx, P.ellipse(x + sx * 7, y + 5, 7.5, 6, sx * 0.5), "#3fb6ff", lw=1.4, shade=0.1,
                highlight=0.3)
        P.shape(ctx, P.ellipse(x + sx * 6, y - 5, 5, 4, -sx * 0.5), "#b58cff", lw=1.4, shade=0.1)
        P.flat(ctx, P.circle(x + sx * 7, y + 5, 2), "#ffffff", 0.85)
    P.shape(ctx, P.ellipse(x, y, 1.6, 7), "#4b2a5e", lw=1.0, shade=0)
    for sx in (-1, 1):
        P.stroke(ctx, lambda c, sx=sx: (c.move_to(x, y + 6), c.curve_to(x + sx * 2, y + 10, x + sx * 4, y + 11,
                                                                          x + sx * 5, y + 11)), "#4b2a5e", 1.2)
    _dots(ctx, (-56, 48, -28, 66), 5, ["#3fb6ff", "#b58cff"], 1.4, seed=8)


def face_gems(ctx):
    _blush(ctx, "#ff9fbf", 0.3)
    for sx in (-1, 1):
        ex = 27 * sx
        for k, col in enumerate(("#3fd6e0", "#ffffff", "#ff8fd0", "#ffffff", "#3fd6e0")):
            t = k / 4
            x = ex - sx * 12 + sx * 24 * t
            y = 63 - math.sin(t * math.pi) * 3 - t * 2
            _gem(ctx, x, y, 2.6 if col != "#ffffff" else 1.8, col, lw=1.0)


FACES = [face_pink, face_peach, face_freckles, face_hearts, face_stars, face_glitter, face_rainbow,
         face_flowers, face_highlight, face_lavender, face_butterfly, face_gems]


def small_compact(draw_face, lid):
    """A round compact, open: its mirror lid behind, the pan with the face make-up on it."""
    def d(ctx, cx, cy):
        P.drop_shadow(ctx, P.ellipse(cx, cy - 30, 28, 20), dy=2, blur=3, alpha=0.2)
        P.shape(ctx, P.ellipse(cx, cy - 30, 30, 21), lid, lw=2.2, shade=0.12, highlight=0.2)
        P.shape(ctx, P.ellipse(cx, cy - 30, 22, 14), "#dff3ff", line=P.darker(lid, 0.2), lw=1.6, shade=0.05)
        P.flat(ctx, P.poly([(cx - 12, cy - 22), (cx - 3, cy - 40), (cx + 3, cy - 40), (cx - 6, cy - 22)]),
               "#ffffff", 0.6)
        P.drop_shadow(ctx, P.ellipse(cx, cy + 14, 52, 36), dy=3, blur=4, alpha=0.25)
        P.shape(ctx, P.ellipse(cx, cy + 14, 52, 36), lid, lw=2.4, shade=0.14, light=0.18, highlight=0.2)
        pan = P.ellipse(cx, cy + 12, 44, 29)
        P.shape(ctx, pan, "#fff4f0", line=P.darker(lid, 0.25), lw=1.6, shade=0.06)
        ctx.save()
        ctx.new_path()
        pan(ctx)
        ctx.clip()
        # The face picture's two cheeks side by side in the pan (y flipped: the drawing is y up).
        ctx.translate(cx, cy + 12 + 55 * 0.85)
        ctx.scale(0.85, -0.85)
        draw_face(ctx)
        ctx.restore()
    return d


def _faces(tree):
    lids = ["#ff8fb8", "#ffb37a", "#d9a07a", "#ff5f96", "#ffcf3a", "#c9a2ff", "#6fd0ff", "#ff9ccc",
            "#ff8a6a", "#b28cff", "#5fc8ff", "#3fd0d8"]
    for i, draw in enumerate(FACES):
        n = i + 1
        skin_png(tree, FOLDER + "Appleditem3/%d.png" % n, FACE, SCALE, draw)
        _small(tree, FOLDER + "Appleditem3/Small/%d.png" % n, small_compact(draw, lids[i]))


# =====================================================================================================
# Eyelashes (category 4): the lash style, with its shadow, liner and sparkle.

LASH_STYLES = [
    # colour, lashes, length, curl, extras
    dict(color="#3a2418", n=5, length=6, curl=0.3),
    dict(color="#1b0f22", n=8, length=10, curl=0.45, band=1.5),
    dict(color="#1b0f22", n=11, length=9, curl=0.05, lower=True),
    dict(color="#1b0f22", n=6, length=8, curl=0.35, wing=True, band=1.8),
    dict(color="#1b0f22", n=8, length=9, curl=0.4, tips="#2f8cff", shadow="#7fc4ff"),
    dict(color="#ff3f8f", n=8, length=9, curl=0.4, shadow="#ff9cc8"),
    dict(color="#7a3ad8", n=8, length=9, curl=0.4, shadow="#c6a0ff", glitter=True),
    dict(color="#c8901a", n=8, length=9, curl=0.4, shadow="#ffe08a", glitter=True),
    dict(color="#1b0f22", n=7, length=8, curl=0.35, gems=True),
    dict(color="#2a1630", n=7, length=13, curl=0.9),
    dict(color="#1b0f22", n=9, length=9, curl=0.4,
         rainbow=["#ff4d4d", "#ff9f2e", "#ffe14a", "#4fd36a", "#3fa8ff", "#7a5cff", "#d45cff"]),
    dict(color="#140a18", n=9, length=10, curl=0.4, shadow="#7d7690", smoky=True, lower=True, band=2.0),
]


def _lash_line(ex, o, k, m):
    """Point k of m along the upper lid of the eye at ex (o = outward sign): 0 inner, 1 outer."""
    t = k / float(m)
    a = math.radians(20 + 140 * t)
    return ex - o * math.cos(a) * 15.5, math.sin(a) * 18 + 0.5, t, a


def _shadow(ctx, color, smoky):
    for i, (ex, ey) in enumerate(EYES):
        o = -1 if i == 0 else 1
        pts = []
        for k in range(13):
            x, y, t, a = _lash_line(ex, o, k, 12)
            pts.append((x, y))
        top = []
        for k in range(12, -1, -1):
            x, y, t, a = _lash_line(ex, o, k, 12)
            top.append((x + o * 3 * t, y + 7 + 3 * math.sin(t * math.pi) + (3 if smoky else 0)))
        path = P.smooth(pts + top, tension=0.35)
        ctx.save()
        ctx.new_path()
        path(ctx)
        ctx.clip()
        g = cairo.LinearGradient(0, ey + 16, 0, ey + 30)
        g.add_color_stop_rgba(0, *P.rgb(color), 0.95)
        g.add_color_stop_rgba(1, *P.rgb(color), 0.0)
        ctx.set_source(g)
        ctx.paint()
        ctx.restore()


def draw_lashes(style):
    st = style

    def d(ctx):
        ink = st["color"]
        if st.get("shadow"):
            _shadow(ctx, st["shadow"], st.get("smoky"))
        if st.get("glitter"):
            for ex, _ in EYES:
                _dots(ctx, (ex - 14, 18, ex + 14, 27), 12, ["#ffffff", "#fff1a8"], 0.7, seed=int(ex + 60),
                      sparkle=True)
        for i, (ex, ey) in enumerate(EYES):
            o = -1 if i == 0 else 1
            band = st.get("band", 1.0)
            outer, inner = [], []
            for k in range(13):
                x, y, t, a = _lash_line(ex, o, k, 12)
                th = (1.6 + 2.6 * t) * band
                outer.append((x - o * 0.3 * th, y + th))
                inner.append((x, y - 0.3))
            P.flat(ctx, P.smooth(outer + inner[::-1], tension=0.3), ink)
            if st.get("wing"):
                ox, oy = outer[-1]
                P.flat(ctx, P.smooth([(ox - o * 4, oy - 5), (ox + o * 11, oy + 5), (ox - o * 2, oy + 1)],
                                     tension=0.2), ink)
            # The lashes: strokes out of the lid, longer towards the outer corner.
            m = st["n"]
            for k in range(m):
                x, y, t, a = _lash_line(ex, o, 1 + k * 10.5 / max(1, m - 1), 12)
                length = st["length"] * (0.6 + 0.6 * t)
                nx, ny = -o * math.cos(a) * 0.35 + o * 0.6 * t, 1.0
                norm = math.hypot(nx, ny)
                nx, ny = nx / norm, ny / norm
                curl = st["curl"]
                x1, y1 = x + nx * length * 0.55, y + 2 + ny * length * 0.55
                x2 = x + nx * length + o * curl * length * 0.5
                y2 = y + 2 + ny * length * (1 - curl * 0.3)
                col = st["rainbow"][k % len(st["rainbow"])] if st.get("rainbow") else ink
                P.stroke(ctx, lambda c, x=x, y=y, x1=x1, y1=y1, x2=x2, y2=y2:
                         (c.move_to(x, y + 2), c.curve_to(x1, y1, x1, y1, x2, y2)), col, 2.4 * band ** 0.5)
                if st.get("tips"):
                    P.stroke(ctx, lambda c, x1=x1, y1=y1, x2=x2, y2=y2:
                             (c.move_to((x1 + x2) / 2, (y1 + y2) / 2), c.line_to(x2, y2)), st["tips"], 2.6)
            if st.get("lower"):
                for k in range(5):
                    t = (k + 1) / 6.0
                    x = ex - o * (12 - 24 * t) * 1.0
                    y = -16.5 + math.sin(t * math.pi) * -1.2
                    P.stroke(ctx, lambda c, x=x, y=y, t=t: (c.move_to(x, y), c.line_to(x + o * 1.2 * t, y - 3 - 2 * t)),
                             ink, 1.6)
                if st.get("smoky"):
                    P.stroke(ctx, lambda c: (c.move_to(ex - o * 12, -15), c.curve_to(ex - o * 4, -19.5, ex + o * 6, -19,
                                                                                      ex + o * 14, -13)),
                             st["shadow"], 3.0, 0.8)
            if st.get("gems"):
                for k in (3, 6, 9):
                    x, y, t, a = _lash_line(ex, o, k, 12)
                    _gem(ctx, x, y + 3.5, 2.3, "#9ff3ff" if k != 6 else "#ff8fd0", lw=1.0)
    return d


def draw_eye_closed(style):
    st = style

    def d(ctx):
        ink = st["color"]
        for i, (ex, ey) in enumerate(EYES):
            o = -1 if i == 0 else 1
            if st.get("shadow"):
                lid = P.smooth([(ex - o * 15, 1.5), (ex - o * 6, 9), (ex + o * 8, 9.5), (ex + o * 16, 2),
                                (ex + o * 8, -6), (ex - o * 6, -6.5)], tension=0.45)
                ctx.save()
                ctx.new_path()
                lid(ctx)
                ctx.clip()
                g = cairo.LinearGradient(0, -6, 0, 10)
                g.add_color_stop_rgba(0, *P.rgb(st["shadow"]), 0.95)
                g.add_color_stop_rgba(1, *P.rgb(st["shadow"]), 0.0)
                ctx.set_source(g)
                ctx.paint()
                ctx.restore()
            if st.get("glitter"):
                _dots(ctx, (ex - 12, -4, ex + 12, 6), 8, ["#ffffff", "#fff1a8"], 0.7, seed=int(ex + 30),
                      sparkle=True)
            band = st.get("band", 1.0)
            line = lambda c, ex=ex, o=o: (c.move_to(ex - o * 14, 1),
                                          c.curve_to(ex - o * 6, -8, ex + o * 8, -8, ex + o * 15, 0))
            P.stroke(ctx, line, ink, 3.4 * band ** 0.5)
            if st.get("wing"):
                P.flat(ctx, P.poly([(ex + o * 13, -1.5), (ex + o * 22, 5), (ex + o * 15, 1.5)]), ink)
            m = max(3, st["n"] - 2)
            for k in range(m):
                t = (k + 0.5) / m
                # Along the lid curve (a cubic from the inner to the outer corner).
                bx = (1 - t) ** 3 * (ex - o * 14) + 3 * (1 - t) ** 2 * t * (ex - o * 6) + \
                    3 * (1 - t) * t ** 2 * (ex + o * 8) + t ** 3 * (ex + o * 15)
                by = (1 - t) ** 3 * 1 + 3 * (1 - t) ** 2 * t * -8 + 3 * (1 - t) * t ** 2 * -8 + t ** 3 * 0
                length = st["length"] * (0.45 + 0.55 * t) * 0.8
                x2 = bx + o * (1.5 + 4 * t + st["curl"] * 3)
                y2 = by - length
                col = st["rainbow"][k % len(st["rainbow"])] if st.get("rainbow") else ink
                P.stroke(ctx, lambda c, bx=bx, by=by, x2=x2, y2=y2:
                         (c.move_to(bx, by), c.curve_to(bx, by - length * 0.5, x2 - o * 1, y2 + 1, x2, y2)),
                         col, 2.2 * band ** 0.5)
                if st.get("tips"):
                    P.stroke(ctx, lambda c, bx=bx, by=by, x2=x2, y2=y2:
                             (c.move_to((bx + x2) / 2, (by + y2) / 2), c.line_to(x2, y2)), st["tips"], 2.4)
            if st.get("gems"):
                for t in (0.25, 0.5, 0.75):
                    bx = ex - o * 14 + o * 29 * t
                    by = -6.5 * math.sin(t * math.pi)
                    _gem(ctx, bx, by + 1.5, 2.1, "#9ff3ff" if t != 0.5 else "#ff8fd0", lw=1.0)
    return d


def small_lash_card(style, card):
    """False lashes on a little card, the pair side by side."""
    def d(ctx, cx, cy):
        P.drop_shadow(ctx, P.rounded_rect(cx - 50, cy - 38, 100, 76, 14), dy=3, blur=4, alpha=0.25)
        P.shape(ctx, P.rounded_rect(cx - 50, cy - 38, 100, 76, 14), card, lw=2.2, shade=0.1, light=0.2,
                highlight=0.2)
        P.shape(ctx, P.rounded_rect(cx - 42, cy - 30, 84, 60, 10), "#ffffff", line=P.darker(card, 0.15),
                lw=1.4, shade=0.03)
        P.shape(ctx, P.heart(cx, cy - 39, 7), P.darker(card, 0.2), lw=1.4, shade=0.08)
        ctx.save()
        ctx.translate(cx, cy + 4 + 15 * 0.85)
        ctx.scale(0.85, -0.85)
        draw_lashes(style)(ctx)
        ctx.restore()
    return d


def _lashes(tree):
    cards = ["#f3d2c0", "#ff9ccc", "#ffc2dd", "#c9a2ff", "#8fd3ff", "#ff8fc8", "#b58cff", "#ffd76a",
             "#9ff3ff", "#ffb3c9", "#ffe08a", "#b7b2c8"]
    for i, style in enumerate(LASH_STYLES):
        n = i + 1
        skin_png(tree, FOLDER + "Appleditem4/%d.png" % n, LASHES, SCALE, draw_lashes(style))
        skin_png(tree, FOLDER + "Eyeclose/%d.png" % n, EYE_CLOSED, SCALE, draw_eye_closed(style))
        _small(tree, FOLDER + "Appleditem4/Small/%d.png" % n, small_lash_card(style, cards[i]))


# =====================================================================================================
# Earrings (category 5): one earring hanging from the lobe at (0, 0) (y up).

def _hook(ctx, gold="#f2b632"):
    P.shape(ctx, P.circle(0, 0, 2.6), gold, lw=1.2, shade=0.12, highlight=0.45)


def _chain(ctx, y1, gold="#e8a92a"):
    P.stroke(ctx, lambda c: (c.move_to(0, -1), c.line_to(0, y1)), gold, 1.6)


def ear_hoop(ctx):
    P.stroke(ctx, P.ellipse(0, -15, 11, 14), "#b47a10", 5.2)
    P.stroke(ctx, P.ellipse(0, -15, 11, 14), "#ffcf3a", 3.6)
    P.stroke(ctx, lambda c: c.arc(0, -15, 11, math.radians(120), math.radians(170)), "#fff3b0", 1.4)
    _hook(ctx)


def ear_pearl(ctx):
    _chain(ctx, -14)
    P.shape(ctx, P.ellipse(0, -24, 7.5, 9.5), "#fff7f0", line="#c9b7b0", lw=1.4, shade=0.14, highlight=0.5)
    P.flat(ctx, P.circle(-2.5, -20.5, 2.2), "#ffffff")
    _hook(ctx)


def ear_heart(ctx):
    _chain(ctx, -12)
    P.shape(ctx, heart_up(0, -22, 10), "#ff3f7f", lw=1.6, shade=0.12, highlight=0.4)
    P.flat(ctx, heart_up(-3, -18.5, 2.6), "#ffffff", 0.8)
    _hook(ctx)


def ear_star(ctx):
    _chain(ctx, -10)
    P.shape(ctx, _star_up(0, -22, 12, 5.2), "#ffd02a", lw=1.6, shade=0.12, highlight=0.45)
    _hook(ctx)


def ear_diamond(ctx):
    _chain(ctx, -8)
    pts = [(0, -44), (9, -22), (0, -8), (-9, -22)]
    P.shape(ctx, P.poly(pts), "#5fc8ff", lw=1.6, shade=0.12, highlight=0.5, light=0.25)
    P.flat(ctx, P.poly([(0, -8), (4, -22), (0, -44), (-4, -22)]), "#bfeaff", 0.7)
    P.flat(ctx, P.poly([(-2, -14), (-5, -21), (-1, -21)]), "#ffffff", 0.9)
    _hook(ctx)


def ear_cherries(ctx):
    for sx in (-1, 1):
        P.stroke(ctx, lambda c, sx=sx: (c.move_to(0, -2), c.curve_to(sx * 2, -10, sx * 6, -18, sx * 7, -28)),
                 "#3aa655", 2.0)
    P.shape(ctx, P.ellipse(3, -4, 4, 2.2, 0.4), "#56c26a", lw=1.0, shade=0.05)
    for sx in (-1, 1):
        P.shape(ctx, P.circle(sx * 7, -33, 6.5), "#e0203c", lw=1.6, shade=0.15, highlight=0.45)
        P.flat(ctx, P.circle(sx * 7 - 2.2, -30.5, 1.7), "#ffffff", 0.9)
    _hook(ctx)


def ear_butterfly(ctx):
    _chain(ctx, -10)
    for sx in (-1, 1):
        P.shape(ctx, P.ellipse(sx * 7, -16, 7.5, 6.5, sx * 0.4), "#b58cff", lw=1.4, shade=0.1, highlight=0.35)
        P.shape(ctx, P.ellipse(sx * 5.5, -27, 5, 4.5, -sx * 0.4), "#ff8fd0", lw=1.4, shade=0.1)
        P.flat(ctx, P.circle(sx * 7.5, -16, 1.8), "#ffffff", 0.85)
    P.shape(ctx, P.ellipse(0, -21, 1.8, 8), "#5b2a6e", lw=1.0, shade=0)
    _hook(ctx)


def ear_moon(ctx):
    _chain(ctx, -8)
    # A crescent: the disc of radius r less the same disc shifted towards the upper right.
    cx, cy, r, vx, vy = 0.0, -26.0, 12.5, 6.5, 5.0
    d = math.hypot(vx, vy)
    h = math.sqrt(r * r - (d / 2) ** 2)
    mx, my = cx + vx / 2, cy + vy / 2
    p1 = (mx - vy / d * h, my + vx / d * h)
    p2 = (mx + vy / d * h, my - vx / d * h)

    def moon(c):
        c.arc(cx, cy, r, math.atan2(p1[1] - cy, p1[0] - cx), math.atan2(p2[1] - cy, p2[0] - cx))
        c.arc_negative(cx + vx, cy + vy, r, math.atan2(p2[1] - cy - vy, p2[0] - cx - vx),
                       math.atan2(p1[1] - cy - vy, p1[0] - cx - vx))
        c.close_path()
    P.shape(ctx, moon, "#ffe04a", lw=1.6, shade=0.12, highlight=0.4)
    P.shape(ctx, _star_up(8, -30, 4.2, 1.8), "#fff6b0", lw=1.0, shade=0.05)
    _hook(ctx)


def ear_flower(ctx):
    _chain(ctx, -10)
    for i in range(6):
        a = i * math.pi / 3 + math.pi / 2
        P.shape(ctx, P.ellipse(math.cos(a) * 6.5, -21 + math.sin(a) * 6.5, 5.2, 3.6, a), "#ffffff",
                line="#d8c7e0", lw=1.2, shade=0.06)
    P.shape(ctx, P.circle(0, -21, 4.2), "#ffcc1a", lw=1.2, shade=0.12, highlight=0.35)
    _hook(ctx)


def ear_tassel(ctx):
    _chain(ctx, -6)
    P.shape(ctx, P.circle(0, -9, 3.6), "#f2b632", lw=1.2, shade=0.12, highlight=0.4)
    for k in range(7):
        x = -5 + k * 10 / 6.0
        P.stroke(ctx, lambda c, x=x: (c.move_to(x * 0.5, -11), c.curve_to(x * 0.8, -24, x, -34, x * 1.1, -46)),
                 "#ff4f9a" if k % 2 else "#ff86bd", 2.4)
    P.shape(ctx, P.rounded_rect(-4.5, -15, 9, 5, 2), "#f2b632", lw=1.2, shade=0.1)
    _hook(ctx)


def ear_strawberry(ctx):
    _chain(ctx, -8)
    body = P.smooth([(0, -42), (9, -30), (9, -20), (0, -14), (-9, -20), (-9, -30)], tension=0.5)
    P.shape(ctx, body, "#ff3b4e", lw=1.6, shade=0.14, highlight=0.4)
    _dots(ctx, (-6, -36, 6, -20), 9, ["#ffe27a"], 0.8, seed=2)
    for k in range(4):
        a = math.radians(200 + k * 47)
        P.shape(ctx, P.ellipse(math.cos(a) * 4, -14 + math.sin(a) * 1.5, 4, 1.8, a), "#3fbf5a", lw=1.0,
                shade=0.05)
    _hook(ctx)


def ear_rainbow(ctx):
    _chain(ctx, -8)
    for k, col in enumerate(("#ff4d4d", "#ffa53a", "#ffe14a", "#4fd36a", "#3fa8ff", "#9a5cff")):
        r = 14 - k * 1.8
        P.stroke(ctx, lambda c, r=r: c.arc(0, -30, r, 0, math.pi), col, 2.4)
    for sx in (-1, 1):
        P.shape(ctx, P.circle(sx * 13, -31, 4), "#ffffff", line="#cfe3f0", lw=1.2, shade=0.05)
    _hook(ctx)


EARRINGS = [ear_hoop, ear_pearl, ear_heart, ear_star, ear_diamond, ear_cherries, ear_butterfly, ear_moon,
            ear_flower, ear_tassel, ear_strawberry, ear_rainbow]


def small_earring_card(draw, card):
    """A pair of earrings hanging from a little jewellery card."""
    def d(ctx, cx, cy):
        P.drop_shadow(ctx, P.rounded_rect(cx - 44, cy - 50, 88, 100, 16), dy=3, blur=4, alpha=0.25)
        P.shape(ctx, P.rounded_rect(cx - 44, cy - 50, 88, 100, 16), card, lw=2.2, shade=0.1, light=0.2,
                highlight=0.2)
        P.shape(ctx, P.circle(cx, cy - 42, 4), "#ffffff", line=P.darker(card, 0.25), lw=1.2, shade=0)
        for sx in (-1, 1):
            x = cx + sx * 20
            P.flat(ctx, P.circle(x, cy - 26, 2.2), P.darker(card, 0.4))
            ctx.save()
            ctx.translate(x, cy - 26)
            ctx.scale(1.55, -1.55)
            draw(ctx)
            ctx.restore()
    return d


def _earrings(tree):
    cards = ["#ffffff", "#ffd6e8", "#e9dcff", "#cfe9ff", "#ffe9f3", "#fff3c4", "#dff7ea", "#d6dcff",
             "#ffe4cc", "#fff0f7", "#e3f7ff", "#fdf0ff"]
    for i, draw in enumerate(EARRINGS):
        n = i + 1
        skin_png(tree, FOLDER + "Appleditem5/%d.png" % n, EARRING, SCALE, draw)
        _small(tree, FOLDER + "Appleditem5/Small/%d.png" % n, small_earring_card(draw, cards[i]))


# The girl's scale: every face picture is drawn for it.
SCALE = 2.0


def build_items(tree):
    _lips(tree)
    _lenses(tree)
    _faces(tree)
    _lashes(tree)
    _earrings(tree)
