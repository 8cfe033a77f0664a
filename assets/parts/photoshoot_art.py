"""The photo studio's pictures (folder scenes/PhotoShoot): the three backdrops and their
thumbnails, the plain studio paper, the studio lights, the camera on its tripod, the photo board,
the polaroid card, the cards and ribbons of the two choice panels and the magazine cover.

Canvases are pixels with y down; W x H is the design area.
"""
import math
import os
import random

import cairo

from kit import paint as P, scenery as S, ui as U
from kit.buttons import draw_icon, draw_round_button

W, H = 960, 640
PLUM = U.PLUM


def save(tree, canvas, name, shown=1.0):
    canvas.save(tree, "scenes/PhotoShoot/%s.png" % name, shown)
    return "PhotoShoot/%s.png" % name


def thumbnail_of(tree, source_rel, name, w, h, rim):
    """A framed, rounded thumbnail of an already written picture (the design buttons)."""
    src = cairo.ImageSurface.create_from_png(os.path.join(tree.root, source_rel))
    pad = 10
    c = P.Canvas(w + 2 * pad, h + 2 * pad + 4)
    ctx = c.ctx
    card = P.rounded_rect(pad, pad, w, h, 18)
    P.drop_shadow(ctx, card, dy=5, blur=7, alpha=0.35)
    P.shape(ctx, card, "#ffffff", line=P.outline_of(P.rgb(rim)), lw=3, shade=0.05, light=0)
    inner = P.rounded_rect(pad + 8, pad + 8, w - 16, h - 16, 12)
    ctx.save()
    inner(ctx)
    ctx.clip()
    ctx.translate(pad + 8, pad + 8)
    ctx.scale((w - 16) / src.get_width(), (h - 16) / src.get_height())
    ctx.set_source_surface(src, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    ctx.restore()
    P.stroke(ctx, inner, rim, 4)
    P.gloss(ctx, pad + w / 2, pad + h * 0.18, w * 0.4, h * 0.1, alpha=0.35)
    return save(tree, c, name)


# --- the backdrops (960 x 640, the whole photo behind the girl) -------------------------------

def _floor(ctx, top, colors, gloss_color="#ffffff"):
    S.vertical(ctx, 0, top, W, H - top, [(0, colors[0]), (1, colors[1])])
    P.stroke(ctx, P.poly([(0, top), (W, top)], closed=False), P.darker(colors[0], 0.2), 3, 0.6)
    g = cairo.RadialGradient(W / 2, top + 60, 10, W / 2, top + 60, 330)
    g.add_color_stop_rgba(0, *P.rgb(gloss_color), 0.35)
    g.add_color_stop_rgba(1, *P.rgb(gloss_color), 0)
    ctx.save()
    ctx.rectangle(0, top, W, H - top)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def studio(tree):
    """The plain studio paper the girl stands on before a backdrop is chosen."""
    c = P.Canvas(W, H)
    ctx = c.ctx
    S.vertical(ctx, 0, 0, W, H, [(0, "#d9d2ea"), (0.72, "#efeaf7"), (0.76, "#e6def2"), (1, "#cfc5e2")])
    S.glow(ctx, W / 2, 300, 360, "#ffffff", 0.75)
    # The paper's curve into the floor and its soft shadow.
    P.stroke(ctx, P.smooth([(0, 478), (W / 2, 470), (W, 478)], closed=False), "#c8bde0", 6, 0.5)
    for x, col in ((150, "#ffd1ea"), (810, "#c9e8ff")):
        S.glow(ctx, x, 170, 160, col, 0.45)
    return save(tree, c, "studio")


def _hearts_backdrop(ctx):
    S.vertical(ctx, 0, 0, W, H, [(0, "#ff8cc8"), (0.55, "#e58cff"), (1, "#a874ff")])
    S.glow(ctx, W / 2, 290, 380, "#ffe8f6", 0.85)
    # Rays behind the girl.
    ctx.save()
    for k in range(16):
        a = k * math.pi / 8
        ctx.move_to(W / 2, 300)
        ctx.line_to(W / 2 + 900 * math.cos(a - 0.09), 300 + 900 * math.sin(a - 0.09))
        ctx.line_to(W / 2 + 900 * math.cos(a + 0.09), 300 + 900 * math.sin(a + 0.09))
        ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.12)
    ctx.fill()
    ctx.restore()
    S.bokeh(ctx, W, H, 34, ["#ffffff", "#ffd6ef", "#fff2a8"], seed=11, rmin=14, rmax=60, alpha=0.3)
    rnd = random.Random(5)
    for k in range(26):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(20, 470)
        if abs(x - W / 2) < 150 and y > 120:
            continue
        s = rnd.uniform(14, 36)
        col = rnd.choice(["#ff4f9a", "#ff7ab8", "#ffffff", "#ffc2e0", "#ff3d7f"])
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rnd.uniform(-0.4, 0.4))
        P.shape(ctx, P.heart(0, 0, s), col, lw=2, shade=0.12, highlight=0.4)
        ctx.restore()
    _floor(ctx, 480, ("#ff6fb0", "#c94f9a"))
    for x in range(40, W, 90):
        P.stroke(ctx, P.poly([(x, 480), (W / 2 + (x - W / 2) * 1.8, H)], closed=False), "#ffffff", 2,
                 0.18)
    for x, y, r in ((120, 90, 16), (840, 120, 20), (300, 60, 12), (660, 50, 14), (70, 380, 12),
                    (900, 400, 14)):
        S.sparkle(ctx, x, y, r, "#ffffff", 0.95)


def _palm(ctx, x, base_y, height, lean):
    trunk = []
    for k in range(9):
        t = k / 8
        trunk.append((x + lean * t * t * height, base_y - t * height))
    for k in range(8):
        (x0, y0), (x1, y1) = trunk[k], trunk[k + 1]
        w0 = 17 - k * 1.2
        P.shape(ctx, P.poly([(x0 - w0, y0), (x0 + w0, y0), (x1 + w0 - 1.5, y1 + 2), (x1 - w0 + 1.5, y1 + 2)]),
                "#c98a4e" if k % 2 else "#b8773d", lw=1.8, shade=0.1)
    tx, ty = trunk[-1]
    for k, (a, length) in enumerate(((-2.7, 150), (-2.2, 165), (-1.6, 120), (-0.9, 165), (-0.4, 150),
                                     (0.3, 120), (2.6, 110))):
        ex, ey = tx + math.cos(a) * length, ty + math.sin(a) * length * 0.6 + length * 0.35
        mx, my = tx + math.cos(a) * length * 0.5, ty + math.sin(a) * length * 0.5 - 30
        leaf = P.smooth([(tx, ty), (mx, my - 16), (ex, ey), (mx, my + 14)], tension=0.45)
        P.shape(ctx, leaf, "#3fbf6a" if k % 2 else "#2fa55a", lw=2.2, shade=0.15, light=0.2)
        P.stroke(ctx, P.smooth([(tx, ty), (mx, my), (ex, ey)], closed=False), "#1f7a44", 2, 0.6)
    for dx in (-10, 8, 0):
        P.shape(ctx, P.circle(tx + dx, ty + 12 + abs(dx) * 0.3, 10), "#8a5a2b", lw=1.6, shade=0.15,
                highlight=0.3)


def _beach_backdrop(ctx):
    S.vertical(ctx, 0, 0, W, 380, [(0, "#7b6cff"), (0.4, "#ff8fc8"), (0.8, "#ffb36b"), (1, "#ffd98a")])
    # The setting sun on the horizon.
    S.glow(ctx, W / 2, 380, 320, "#fff1b0", 0.8)
    ctx.save()
    ctx.rectangle(0, 0, W, 380)
    ctx.clip()
    P.shape(ctx, P.circle(W / 2, 380, 110), "#ffd447", line="#ffb21f", lw=3, shade=0.05, light=0.3)
    ctx.restore()
    for cx, cy, w, sd in ((170, 120, 190, 1), (760, 90, 230, 2), (520, 180, 130, 3)):
        S.cloud(ctx, cx, cy, w, seed=sd, alpha=0.75, tint="#ffe6f2")
    # The sea, with the sun's path on it.
    S.vertical(ctx, 0, 380, W, 100, [(0, "#3fb8d8"), (1, "#2a7fc0")])
    for k in range(9):
        y = 390 + k * 10
        w = 220 - k * 14
        P.stroke(ctx, P.poly([(W / 2 - w / 2, y), (W / 2 + w / 2, y)], closed=False), "#fff4b8", 3,
                 0.55 - k * 0.04)
    rnd = random.Random(3)
    for _ in range(30):
        x, y = rnd.uniform(0, W), rnd.uniform(392, 470)
        P.stroke(ctx, P.smooth([(x - 12, y), (x, y - 3), (x + 12, y)], closed=False), "#ffffff", 2, 0.4)
    # Sand with a wet edge.
    P.shape(ctx, P.smooth([(-20, 482), (200, 470), (480, 478), (760, 468), (980, 480), (980, 660),
                           (-20, 660)], tension=0.3), "#ffe2a8", line="#e8b870", lw=2, shade=0.08,
            light=0.1)
    P.stroke(ctx, P.smooth([(-20, 484), (200, 472), (480, 480), (760, 470), (980, 482)], closed=False),
             "#ffffff", 5, 0.7)
    for k in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(500, 630)
        P.flat(ctx, P.circle(x, y, rnd.uniform(1.2, 2.4)), "#e0b06a", 0.6)
    _palm(ctx, 60, 600, 430, 0.35)
    _palm(ctx, 905, 610, 400, -0.4)
    # A starfish and shells in the sand.
    P.shape(ctx, P.rounded_star(190, 585, 26, 12, round_=0.5), "#ff7a59", lw=2, shade=0.15,
            highlight=0.3)
    for x, y, col in ((760, 590, "#ffc2d6"), (800, 604, "#fff3e0")):
        P.shape(ctx, P.smooth([(x - 16, y + 8), (x - 14, y - 8), (x, y - 16), (x + 14, y - 8),
                               (x + 16, y + 8)], tension=0.4), col, lw=2, shade=0.1, highlight=0.3)
        for d in (-8, 0, 8):
            P.stroke(ctx, P.poly([(x, y + 6), (x + d, y - 10)], closed=False), P.darker(col, 0.3), 1.5,
                     0.6)
    for x, y in ((300, 150), (340, 135), (640, 160)):
        P.stroke(ctx, P.smooth([(x - 12, y), (x - 5, y - 6), (x, y), (x + 5, y - 6), (x + 12, y)],
                               closed=False, tension=0.3), "#5b2a6e", 2.5, 0.7)


def _city_backdrop(ctx):
    S.vertical(ctx, 0, 0, W, H, [(0, "#1f1b5e"), (0.5, "#4b2f8f"), (0.75, "#8a4fc0"), (1, "#3a2170")])
    rnd = random.Random(8)
    for _ in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 300)
        P.flat(ctx, P.circle(x, y, rnd.uniform(0.8, 2.2)), "#ffffff", rnd.uniform(0.4, 0.9))
    for x, y, r in ((140, 70, 12), (820, 110, 10), (610, 40, 9)):
        S.sparkle(ctx, x, y, r, "#fff6c8", 0.9)
    # A crescent moon.
    S.glow(ctx, 780, 120, 110, "#fff3c4", 0.35)
    ctx.save()
    ctx.push_group()
    P.shape(ctx, P.circle(780, 120, 44), "#fff3b0", lw=2, shade=0.05, light=0.1)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    P.circle(802, 104, 40)(ctx)
    ctx.fill()
    ctx.pop_group_to_source()
    ctx.paint()
    ctx.restore()
    # The skyline: far buildings paler, near ones darker with lit windows.
    for layer, (base, top_range, win_alpha) in enumerate((("#6a4fb0", (230, 330), 0.35),
                                                          ("#3d2a80", (280, 390), 0.8))):
        x = -20
        while x < W:
            bw = rnd.uniform(60, 120)
            top = rnd.uniform(*top_range)
            if layer == 1 and 330 < x + bw / 2 < 630:
                top = max(top, 380)
            P.shape(ctx, P.rounded_rect(x, top, bw, 500 - top, 4), base, lw=2, shade=0.1, light=0.05)
            if rnd.random() < 0.3:
                P.shape(ctx, P.poly([(x + bw / 2 - 4, top), (x + bw / 2, top - 34), (x + bw / 2 + 4, top)]),
                        base, lw=1.5, shade=0)
                S.glow(ctx, x + bw / 2, top - 34, 8, "#ff6fae", 0.9)
            wx = x + 10
            while wx < x + bw - 14:
                wy = top + 14
                while wy < 480:
                    if rnd.random() < 0.55:
                        P.flat(ctx, P.rounded_rect(wx, wy, 10, 13, 2), "#ffe27a", win_alpha)
                    wy += 24
                wx += 20
            x += bw + rnd.uniform(4, 16)
    # Fairy lights hanging across the top.
    for y0, sag, cols in ((40, 70, ("#ff6fae", "#ffe27a", "#6fe3ff")), (20, 50, ("#b98cff", "#ffffff", "#ff9a5c"))):
        pts = [(x, y0 + sag * math.sin(math.pi * x / W)) for x in range(0, W + 1, 20)]
        P.stroke(ctx, P.smooth(pts, closed=False), "#2a1b4f", 2.5, 0.9)
        for k, (x, y) in enumerate(pts[1::2]):
            col = cols[k % 3]
            S.glow(ctx, x, y + 8, 16, col, 0.7)
            P.shape(ctx, P.ellipse(x, y + 8, 5, 7), col, lw=1.4, shade=0.05, highlight=0.5)
    # The rooftop: tiles in perspective, a warm light spilling on them.
    _floor(ctx, 490, ("#5a3f9e", "#2e1f60"), gloss_color="#ffb3e1")
    for k in range(-8, 9):
        P.stroke(ctx, P.poly([(W / 2 + k * 60, 490), (W / 2 + k * 130, H)], closed=False), "#ffffff", 1.6, 0.15)
    for y in (520, 560, 610):
        P.stroke(ctx, P.poly([(0, y), (W, y)], closed=False), "#ffffff", 1.6, 0.12)


BACKDROPS = [("Glam hearts", _hearts_backdrop, "#ff4f9a"),
             ("Sunset beach", _beach_backdrop, "#ffb21f"),
             ("City lights", _city_backdrop, "#7b5cff")]


def backdrops(tree):
    """bigdesign1..3 (the backdrops) and design1..3 (their framed thumbnails)."""
    for i, (_, draw, rim) in enumerate(BACKDROPS):
        c = P.Canvas(W, H)
        draw(c.ctx)
        save(tree, c, "bigdesign%d" % (i + 1))
        thumbnail_of(tree, "scenes/PhotoShoot/bigdesign%d.png" % (i + 1), "design%d" % (i + 1), 216, 148,
                     rim)


# --- the studio around the girl ---------------------------------------------------------------

def studio_lights(tree):
    """The studio's rail and two hanging spotlights with their light cones (never in a photo)."""
    c = P.Canvas(W, H)
    ctx = c.ctx
    P.shape(ctx, P.rounded_rect(-10, 6, W + 20, 16, 8), "#6b6f86", lw=2, shade=0.2, highlight=0.3)
    for x, aim in ((230, 0.5), (730, -0.5)):
        # The cone of light on the girl's place.
        ctx.save()
        ctx.move_to(x, 70)
        ctx.line_to(W / 2 - 160 + aim * 60, H - 100)
        ctx.line_to(W / 2 + 160 + aim * 60, H - 100)
        ctx.close_path()
        g = cairo.LinearGradient(0, 70, 0, H - 100)
        g.add_color_stop_rgba(0, 1, 0.98, 0.85, 0.28)
        g.add_color_stop_rgba(1, 1, 0.98, 0.85, 0.0)
        ctx.set_source(g)
        ctx.fill()
        ctx.restore()
        P.shape(ctx, P.rounded_rect(x - 4, 20, 8, 30, 3), "#4f536a", lw=1.6, shade=0.1)
        ctx.save()
        ctx.translate(x, 62)
        ctx.rotate(aim)
        P.shape(ctx, P.smooth([(-30, -16), (30, -16), (40, 20), (-40, 20)], tension=0.15), "#3a3d52",
                lw=2.2, shade=0.15, highlight=0.3)
        P.shape(ctx, P.ellipse(0, 20, 38, 8), "#fff6c8", line="#d9c98a", lw=1.6, shade=0)
        ctx.restore()
        S.glow(ctx, x, 84, 40, "#fff6c8", 0.8)
    # Side drapes at the very edges.
    for side in (-1, 1):
        S.curtain(ctx, 0 if side < 0 else W - 70, 0, 70, H, "#b8326e", side, folds=2, tie_y=430)
    return save(tree, c, "studioLights")


def camera(tree):
    """A pink studio camera, lens to the left, on top of its tripod (two pictures)."""
    c = P.Canvas(190, 150)
    ctx = c.ctx
    body = P.rounded_rect(40, 36, 140, 96, 20)
    P.drop_shadow(ctx, body, dy=5, blur=6, alpha=0.3)
    P.shape(ctx, P.rounded_rect(110, 16, 48, 28, 8), "#5b4a7a", lw=2.4, shade=0.15, highlight=0.2)
    P.shape(ctx, P.rounded_rect(140, 6, 22, 14, 5), "#ff4f9a", lw=2, shade=0.1, highlight=0.4)
    P.shape(ctx, body, "#ff7eb6", lw=3, shade=0.15, highlight=0.25)
    P.shape(ctx, P.rounded_rect(40, 70, 140, 30, 4), "#5b4a7a", lw=2, shade=0.1)
    # The lens, facing the girl.
    P.shape(ctx, P.rounded_rect(8, 52, 46, 64, 12), "#4a3d66", lw=2.6, shade=0.18, highlight=0.2)
    P.shape(ctx, P.ellipse(12, 84, 12, 28), "#2a2240", line="#c9b8ff", lw=3, shade=0)
    P.shape(ctx, P.ellipse(10, 80, 5, 12), "#9fdcff", outline=False, shade=0, highlight=0.5)
    P.shape(ctx, P.circle(150, 52, 9), "#fff6a8", line="#ffffff", lw=2, shade=0.05, highlight=0.6)
    P.text(ctx, "SNAP", 112, 124, 18, "#ffffff", outline=PLUM, outline_w=2, box=(56, 101, 120, 30),
           upper=True)  # on the body under its dark band
    save(tree, c, "camera")

    t = P.Canvas(190, 230)
    ctx = t.ctx
    for x0, x1 in ((95, 20), (95, 170), (95, 95)):
        P.stroke(ctx, P.poly([(x0, 20), (x1, 222)], closed=False), "#3a3d52", 9)
        P.stroke(ctx, P.poly([(x0, 20), (x1, 222)], closed=False), "#8a8fa8", 5)
    P.shape(ctx, P.rounded_rect(70, 4, 50, 26, 8), "#4f536a", lw=2, shade=0.15, highlight=0.3)
    P.shape(ctx, P.rounded_rect(86, 30, 18, 80, 6), "#6b6f86", lw=2, shade=0.15, highlight=0.3)
    save(tree, t, "tripod")


def pointer_hand(tree):
    """A small white glove pointing down-left (the "tap here" hint)."""
    c = P.Canvas(90, 100)
    ctx = c.ctx
    ctx.translate(45, 50)
    ctx.rotate(-0.5)
    finger = P.rounded_rect(-9, -46, 18, 48, 9)
    fist = P.rounded_rect(-22, -6, 44, 46, 16)
    P.drop_shadow(ctx, P.combine(finger, fist), dy=4, blur=5, alpha=0.3)
    P.shape(ctx, fist, "#ffffff", line=PLUM, lw=3, shade=0.12)
    P.shape(ctx, finger, "#ffffff", line=PLUM, lw=3, shade=0.12)
    for dx in (-10, 2, 14):
        P.stroke(ctx, P.poly([(dx - 4, 10), (dx - 4, 22)], closed=False), PLUM, 2, 0.6)
    P.shape(ctx, P.rounded_rect(-24, 34, 48, 12, 5), "#ff7eb6", lw=2, shade=0.1)
    return save(tree, c, "hand")


def ring(tree):
    c = P.Canvas(230, 230)
    ctx = c.ctx
    for r, a in ((104, 0.25), (96, 0.5), (90, 0.9)):
        ctx.new_path()
        ctx.arc(115, 115, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, a)
        ctx.set_line_width(6)
        ctx.stroke()
    return save(tree, c, "ring")


def flat_picture(tree, name, color, w=96, h=64):
    c = P.Canvas(w, h)
    c.ctx.set_source_rgb(*P.rgb(color))
    c.ctx.paint()
    return save(tree, c, name)


def photo_blank(tree, shown):
    """What a photo place shows before its capture: plain photo paper in a 960 x 640 box (a
    capture's size), kept at the largest share of it the places are shown at."""
    c = P.Canvas(W, H)
    S.vertical(c.ctx, 0, 0, W, H, [(0, "#f3eef9"), (1, "#e2d9f0")])
    return save(tree, c, "photoBlank", shown)


POLAROID_BOX = (1020, 790)      # the card round a 960 x 640 photo, in the photo's own space


def polaroid(tree, shown):
    """The white card round a photo, kept at the largest share of its box it is shown at."""
    c = P.Canvas(*POLAROID_BOX)
    ctx = c.ctx
    card = P.rounded_rect(20, 14, 980, 750, 18)
    P.drop_shadow(ctx, card, dy=10, blur=14, alpha=0.4)
    P.shape(ctx, card, "#ffffff", line="#d9c8e8", lw=4, shade=0.03, light=0.02)
    P.flat(ctx, P.rounded_rect(28, 22, 964, 644, 4), "#e8e0f0")
    for i, col in enumerate(("#ff6fae", "#ffc940", "#9b6bff")):
        P.shape(ctx, P.heart(860 + i * 44, 720, 15), col, lw=2, shade=0.1, highlight=0.3)
    save(tree, c, "polaroid", shown)
    tape = P.Canvas(200, 60)
    ctx = tape.ctx
    ctx.translate(100, 30)
    ctx.rotate(-0.06)
    P.shape(ctx, P.rounded_rect(-92, -20, 184, 40, 3), "#ffb3d6", lw=1.5, shade=0.05, alpha=0.85)
    for x in range(-80, 90, 26):
        P.flat(ctx, P.circle(x, 0, 5), "#ffffff", 0.7)
    return save(tree, tape, "tape")


def board(tree):
    """The cork board at the left where the three photos are pinned."""
    w, h = 184, 396
    c = P.Canvas(w + 16, h + 20)
    ctx = c.ctx
    frame = P.rounded_rect(8, 6, w, h, 18)
    P.drop_shadow(ctx, frame, dy=6, blur=8, alpha=0.35)
    P.shape(ctx, frame, "#c98a4e", lw=3, shade=0.15, highlight=0.2)
    inner = P.rounded_rect(20, 18, w - 24, h - 24, 10)
    P.shape(ctx, inner, "#e8b77a", line="#a8703a", lw=2, shade=0.08, light=0.05)
    rnd = random.Random(2)
    ctx.save()
    inner(ctx)
    ctx.clip()
    for _ in range(260):
        P.flat(ctx, P.circle(rnd.uniform(20, w), rnd.uniform(18, h), rnd.uniform(0.8, 2.2)), "#b8844a",
               0.5)
    ctx.restore()
    # Three dashed places, numbered, where the photos will go.
    for k, cy in enumerate((78, 198, 318)):
        ctx.save()
        ctx.set_dash([8, 6])
        P.stroke(ctx, P.rounded_rect(32, cy - 46, w - 48, 96, 8), "#fff6ea", 3, 0.9)
        ctx.restore()
        P.text(ctx, str(k + 1), 8 + w / 2, cy + 16, 44, "#fff6ea", outline="#a8703a", outline_w=3,
               box=(32, cy - 46, w - 48, 96))
        P.shape(ctx, P.circle(8 + w / 2, cy - 52, 8), ("#ff4f9a", "#35b4ff", "#ffc940")[k], lw=2,
                shade=0.1, highlight=0.5)
    return save(tree, c, "board")


def card(tree, name, w, h, rim, title_space=0):
    """A rounded panel card (the backgrounds of the two choice panels)."""
    c = P.Canvas(w + 24, h + 28)
    U.panel(c.ctx, 12, 10, w, h, color="#fff7fb", rim=rim, radius=30, rim_w=10)
    return save(tree, c, name)


def ribbon(tree, name, label, color, w=420):
    c = P.Canvas(w + 80, 100)
    U.ribbon(c.ctx, (w + 80) / 2, 46, w, 58, color, label, text_size=32)
    return save(tree, c, name)


def bubble(tree, name, text, rim, tail_left):
    w, h = 440, 190
    c = P.Canvas(w + 40, h + 70)
    U.bubble(c.ctx, 20, 12, w, h - 10, (40 if tail_left else w, h + 62), text, size=30, rim=rim)
    return save(tree, c, name)


# --- the magazine cover -----------------------------------------------------------------------

COVER_W, COVER_H = 580, 452       # the cover card
PHOTO_SCALE = 0.58                # the photo on it: 557 x 371
MASTHEAD_H = 62


def cover(tree):
    """The cover card (under the photo) and its print (masthead, lines, barcode; over it)."""
    pw, ph = W * PHOTO_SCALE, H * PHOTO_SCALE
    back = P.Canvas(COVER_W + 30, COVER_H + 34)
    ctx = back.ctx
    x, y = 15, 12
    sheet = P.rounded_rect(x, y, COVER_W, COVER_H, 10)
    P.drop_shadow(ctx, sheet, dy=10, blur=14, alpha=0.45)
    P.shape(ctx, sheet, "#ffffff", line="#e0c8e8", lw=3, shade=0.03, light=0)
    S.vertical(ctx, x + 8, y + 8, COVER_W - 16, MASTHEAD_H - 4,
               [(0, "#ff4f9a"), (1, "#c93aa8")])
    save(tree, back, "coverBack")

    front = P.Canvas(COVER_W + 30, COVER_H + 34)
    ctx = front.ctx
    px0, py0 = x + (COVER_W - pw) / 2, y + MASTHEAD_H + 8
    logo_w = U.logo(ctx, x + COVER_W / 2, y + MASTHEAD_H - 12, 50, "Twirl Gala") + 50 * 0.3
    # The masthead's corners beside the logo.
    corner = (COVER_W - logo_w) / 2 - 22
    P.text(ctx, "ISSUE 4", x + COVER_W - 24, y + 26, 15, "#ffffff", align="right",
           box=(x + COVER_W - 14 - corner, y + 9, corner, 30), upper=True)
    P.text(ctx, "STYLE STAR!", x + 22, y + 26, 15, "#fff3a0", align="left", box=(x + 14, y + 9, corner, 30),
           upper=True)
    lines = [("Photo shoot", 30, "#ffffff"), ("special!", 30, "#ffe27a"), ("10 party looks", 20, "#ffffff"),
             ("Sparkle tips", 20, "#ffffff")]
    ty = py0 + 40
    for text, size, col in lines:
        P.text(ctx, text, px0 + 16, ty, size, col, outline=PLUM, outline_w=size * 0.12, align="left",
               shadow=P.INK, box=(px0 + 8, py0 + 4, pw - 16, ph - 84))  # on the photo, above the barcode
        ty += size * 1.25
    # The barcode and the price in the lower right.
    bx, by = px0 + pw - 96, py0 + ph - 70
    P.shape(ctx, P.rounded_rect(bx, by, 84, 56, 6), "#ffffff", line="#9a8aa8", lw=1.5, shade=0)
    rnd = random.Random(4)
    xx = bx + 8
    while xx < bx + 76:
        wbar = rnd.choice((1.5, 2.5, 3.5))
        P.flat(ctx, P.rounded_rect(xx, by + 8, wbar, 32, 0.1), "#2a1b3a")
        xx += wbar + rnd.choice((1.5, 2.5))
    P.text(ctx, "$4.99", bx + 42, by + 52, 11, "#2a1b3a", bold=True, box=(bx, by + 40, 84, 16))
    save(tree, front, "coverFront")
    # Where the photo's centre lies on the card, from the card's centre (design units, y up).
    cx, cy = back.w / 2, back.h / 2
    return (px0 + pw / 2 - cx, cy - (py0 + ph / 2))


def category_button(tree, name, icon, color):
    d = 86
    c = P.Canvas(d + 12, d + 16)
    draw_round_button(c.ctx, 6 + d / 2, 6 + d / 2, d / 2 - 1, color, None)
    icon(c.ctx, 6 + d / 2, 6 + d / 2 + 2, d * 0.26)
    return save(tree, c, name)


def button_glow(tree):
    c = P.Canvas(130, 130)
    S.glow(c.ctx, 65, 65, 64, "#fff6c8", 0.9)
    for k in range(8):
        a = k * math.pi / 4
        S.sparkle(c.ctx, 65 + 54 * math.cos(a), 65 + 54 * math.sin(a), 7, "#ffffff", 0.9)
    return save(tree, c, "btnGlow")


def button_bar(tree):
    w, h = 120, 400
    c = P.Canvas(w + 16, h + 20)
    ctx = c.ctx
    bar = P.rounded_rect(8, 6, w, h, w / 2)
    P.drop_shadow(ctx, bar, dy=6, blur=8, alpha=0.35)
    P.shape(ctx, bar, "#ffffff", line="#ff8fc8", lw=4, shade=0.05, light=0)
    P.shape(ctx, P.rounded_rect(16, 14, w - 16, h - 16, (w - 16) / 2), "#ffe3f1", outline=False, shade=0.08)
    return save(tree, c, "buttonBar")


def item_grid(tree):
    """The sliding item panel: three item tiles (slot centres at y 78, 209, 340 from its bottom,
    x 72) and a row of two arrows on top."""
    w, h = 146, 480
    c = P.Canvas(w, h)
    ctx = c.ctx
    panel = P.rounded_rect(4, 4, w - 8, h - 10, 26)
    P.drop_shadow(ctx, panel, dy=5, blur=7, alpha=0.35)
    P.shape(ctx, panel, "#ffffff", line="#c98cff", lw=4, shade=0.05, light=0)
    P.shape(ctx, P.rounded_rect(12, 12, w - 24, h - 26, 20), "#f4e8ff", outline=False, shade=0.06)
    for y in (78, 209, 340):
        cy = h - y
        P.shape(ctx, P.rounded_rect(72 - 58, cy - 58, 116, 116, 18), "#ffffff", line="#e0c8ff", lw=2.5,
                shade=0.05, light=0)
    return save(tree, c, "grid")


def arrow(tree, name, direction, color="#c98cff"):
    d = 54
    c = P.Canvas(d + 10, d + 12)
    ctx = c.ctx
    draw_round_button(ctx, 5 + d / 2, 5 + d / 2, d / 2 - 1, color, None)
    ctx.save()
    ctx.translate(5 + d / 2, 5 + d / 2 + 1)
    if direction < 0:
        ctx.scale(-1, 1)
    draw_icon(ctx, "next", 0, 0, d * 0.26, shadow=P.darker(color, 0.35))
    ctx.restore()
    return save(tree, c, name)
