"""Scenery pieces for backgrounds (pixels, y down): skies, clouds, hills, trees, flowers,
curtains, stage floors, lights and sparkles. Depth comes from layering: far things are paler and
bluer, near things stronger, with a soft light from the upper left."""
import math
import random

import cairo

from . import paint as P


def vertical(ctx, x, y, w, h, stops):
    """Fills a rectangle with a top-to-bottom gradient of (offset, colour) stops."""
    g = cairo.LinearGradient(0, y, 0, y + h)
    for off, col in stops:
        g.add_color_stop_rgba(off, *P.rgb(col), 1)
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def glow(ctx, x, y, r, color, alpha):
    P.soft_glow(ctx, x, y, r, color, alpha)


def cloud_path(cx, cy, w, seed=0):
    rnd = random.Random(seed)
    puffs = []
    n = 5
    for i in range(n):
        t = i / (n - 1)
        px = cx - w / 2 + w * t
        r = w * (0.17 + 0.1 * math.sin(t * math.pi)) * (0.9 + 0.2 * rnd.random())
        puffs.append((px, cy - r * 0.35 * math.sin(t * math.pi), r))

    def p(c):
        for px, py, r in puffs:
            c.new_sub_path()
            c.arc(px, py, r, 0, 2 * math.pi)
        P.rounded_rect(cx - w / 2 - w * 0.05, cy - w * 0.05, w * 1.1, w * 0.2, w * 0.1)(c)
    return p


def cloud(ctx, cx, cy, w, seed=0, alpha=1.0, tint="#ffffff"):
    path = cloud_path(cx, cy, w, seed)
    ctx.push_group()
    P.flat(ctx, path, tint)
    # A soft lavender underside.
    ctx.save()
    path(ctx)
    ctx.clip()
    g = cairo.LinearGradient(0, cy - w * 0.2, 0, cy + w * 0.15)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(1, *P.rgb("#cdbdf0"), 0.8)
    ctx.set_source(g)
    ctx.paint()
    ctx.restore()
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)


def hill(ctx, points, bottom, color, shade_to=None, line=True):
    """A hill from a list of ridge points down to y = bottom."""
    pts = list(points)

    def p(c):
        P.smooth(pts, closed=False, tension=0.5)(c)
        c.line_to(pts[-1][0], bottom)
        c.line_to(pts[0][0], bottom)
        c.close_path()
    base = P.rgb(color)
    ctx.save()
    p(ctx)
    top = min(y for _, y in pts)
    g = cairo.LinearGradient(0, top, 0, bottom)
    g.add_color_stop_rgb(0, *P.lighter(base, 0.12))
    g.add_color_stop_rgb(1, *(P.rgb(shade_to) if shade_to else P.darker(base, 0.12)))
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()
    if line:
        P.stroke(ctx, P.smooth(pts, closed=False, tension=0.5), P.darker(base, 0.25), 2.5, 0.7)


def tree(ctx, x, y, s=1.0, color="#5cc96b", kind="round", seed=0):
    """A tree standing at (x, y): round crowns or a pine."""
    trunk = P.rounded_rect(x - 7 * s, y - 38 * s, 14 * s, 40 * s, 5 * s)
    P.shape(ctx, trunk, "#b07a4f", lw=2, shade=0.15)
    if kind == "pine":
        for k in range(3):
            w = (46 - k * 10) * s
            top = y - (60 + k * 26) * s
            P.shape(ctx, P.smooth([(x - w, top + 38 * s), (x, top - 18 * s), (x + w, top + 38 * s)],
                                  tension=0.1), color, lw=2.4, shade=0.15, light=0.2)
    else:
        rnd = random.Random(seed)
        blobs = [(x - 20 * s, y - 56 * s, 26 * s), (x + 18 * s, y - 58 * s, 27 * s),
                 (x, y - 84 * s, 32 * s)]
        path = P.combine(*[P.circle(bx, by, r * (0.95 + 0.1 * rnd.random())) for bx, by, r in blobs])
        P.shape(ctx, path, color, lw=2.4, shade=0.14, light=0.2, highlight=0.15)
        for k in range(4):
            fx = x + rnd.uniform(-30, 30) * s
            fy = y + rnd.uniform(-100, -50) * s
            P.flat(ctx, P.circle(fx, fy, 3.5 * s), "#ff8fb8" if k % 2 else "#fff07a", 0.9)


def flower(ctx, x, y, s, color, center="#ffd447"):
    for i in range(5):
        a = i * 2 * math.pi / 5
        P.shape(ctx, P.circle(x + math.cos(a) * 5 * s, y + math.sin(a) * 5 * s, 4.2 * s), color,
                lw=1.2, shade=0.05, light=0)
    P.flat(ctx, P.circle(x, y, 3 * s), center)


def grass_tufts(ctx, box, n, color, seed=0):
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        for k in (-1, 0, 1):
            P.stroke(ctx, lambda c, x=x, y=y, k=k: (c.move_to(x + k * 3, y),
                                                    c.curve_to(x + k * 3, y - 5, x + k * 6, y - 9,
                                                               x + k * 8, y - 11)),
                     color, 2.0, 0.8)


def sparkle(ctx, x, y, r, color="#ffffff", alpha=1.0):
    """A four-pointed twinkle with a glow."""
    P.soft_glow(ctx, x, y, r * 1.3, color, alpha * 0.5)
    pts = []
    for i in range(8):
        a = i * math.pi / 4
        rad = r if i % 2 == 0 else r * 0.22
        pts.append((x + rad * math.cos(a), y + rad * math.sin(a)))
    P.flat(ctx, P.poly(pts), color, alpha)


def bokeh(ctx, w, h, n, colors, seed=0, rmin=8, rmax=40, alpha=0.25):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(rmin, rmax)
        col = P.rgb(rnd.choice(colors))
        g = cairo.RadialGradient(x, y, 0, x, y, r)
        g.add_color_stop_rgba(0, *col, alpha)
        g.add_color_stop_rgba(0.75, *col, alpha * 0.8)
        g.add_color_stop_rgba(1, *col, 0)
        ctx.save()
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source(g)
        ctx.fill()
        ctx.restore()


def curtain(ctx, x, top, w, bottom, color, side, folds=5, tie_y=None):
    """A velvet stage curtain hanging from top; side -1 hangs on the left, 1 on the right, with
    its inner edge gathered towards a tie at tie_y."""
    base = P.rgb(color)
    inner = x + w if side < 0 else x
    outer = x if side < 0 else x + w
    tie = tie_y or (top + (bottom - top) * 0.62)

    def p(c):
        c.move_to(outer, top)
        c.line_to(inner, top)
        c.curve_to(inner, top + (tie - top) * 0.6, inner + side * w * 0.55, tie - 30,
                   inner + side * w * 0.62, tie)
        c.curve_to(inner + side * w * 0.5, tie + 40, inner + side * w * 0.05, bottom - 60,
                   inner - side * w * 0.05, bottom)
        c.line_to(outer, bottom)
        c.close_path()
    ctx.save()
    p(ctx)
    ctx.clip_preserve()
    g = cairo.LinearGradient(x, 0, x + w, 0)
    for k in range(folds * 2 + 1):
        t = k / (folds * 2)
        col = P.lighter(base, 0.18) if k % 2 else P.darker(base, 0.22)
        g.add_color_stop_rgb(t, *col)
    ctx.set_source(g)
    ctx.fill()
    # Light from the stage side.
    lg = cairo.LinearGradient(inner, 0, outer, 0)
    lg.add_color_stop_rgba(0, 1, 0.9, 0.95, 0.18)
    lg.add_color_stop_rgba(1, 0, 0, 0, 0.18)
    ctx.set_source(lg)
    ctx.paint()
    ctx.restore()
    P.stroke(ctx, p, P.darker(base, 0.45), 2.5)
    # The tie: a gold cord with a tassel.
    tx = inner + side * w * 0.6
    P.shape(ctx, P.rounded_rect(tx - 22, tie - 7, 44, 14, 7), "#ffcf40", lw=2, shade=0.15,
            highlight=0.3)
    P.shape(ctx, P.smooth([(tx - 6, tie + 5), (tx + 6, tie + 5), (tx + 10, tie + 34), (tx - 10, tie + 34)],
                          tension=0.3), "#ffb81f", lw=2, shade=0.15)


def valance(ctx, w, h, color, scallops=9):
    """The top drape of a stage: scallops with a gold fringe."""
    base = P.rgb(color)
    sw = w / scallops

    def p(c):
        c.move_to(0, 0)
        c.line_to(w, 0)
        c.line_to(w, h * 0.6)
        for i in range(scallops, 0, -1):
            x1 = (i - 1) * sw
            c.curve_to(i * sw - sw * 0.1, h * 1.05, x1 + sw * 0.1, h * 1.05, x1, h * 0.6)
        c.close_path()
    P.shape(ctx, p, base, lw=2.5, shade=0.14, light=0.2)
    for i in range(scallops):
        cx = i * sw + sw / 2
        P.stroke(ctx, lambda c, i=i: (c.move_to(i * sw + 4, h * 0.62),
                                      c.curve_to(i * sw + sw * 0.2, h * 0.98, i * sw + sw * 0.8,
                                                 h * 0.98, (i + 1) * sw - 4, h * 0.62)),
                 "#ffcf40", 5)
        P.shape(ctx, P.circle(cx, h * 0.93, 6), "#ffcf40", lw=1.6, shade=0.15, highlight=0.3)


def spotlight(tree, rel, w, h, color="#fff6c8", alpha=0.55):
    """A light beam picture, narrow at the top, soft at the sides and the bottom."""
    c = P.Canvas(w, h)
    ctx = c.ctx
    ctx.move_to(w * 0.42, 0)
    ctx.line_to(w * 0.58, 0)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *P.rgb(color), alpha)
    g.add_color_stop_rgba(1, *P.rgb(color), 0.0)
    ctx.set_source(g)
    ctx.fill()
    # Soft sides: fade the edges across.
    ctx.set_operator(cairo.OPERATOR_DEST_IN)
    sg = cairo.LinearGradient(0, 0, w, 0)
    sg.add_color_stop_rgba(0, 0, 0, 0, 0)
    sg.add_color_stop_rgba(0.3, 0, 0, 0, 1)
    sg.add_color_stop_rgba(0.7, 0, 0, 0, 1)
    sg.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.set_source(sg)
    ctx.paint()
    c.save(tree, rel)


def rays(tree, rel, size, n, color, alpha=0.5):
    """A sunburst of n rays (its pattern repeats every 360/n degrees)."""
    c = P.Canvas(size, size)
    ctx = c.ctx
    r = size / 2
    for i in range(n):
        a0 = (i - 0.25) * 2 * math.pi / n
        a1 = (i + 0.25) * 2 * math.pi / n
        ctx.move_to(r, r)
        ctx.arc(r, r, r, a0, a1)
        ctx.close_path()
    g = cairo.RadialGradient(r, r, r * 0.05, r, r, r)
    g.add_color_stop_rgba(0, *P.rgb(color), alpha)
    g.add_color_stop_rgba(1, *P.rgb(color), 0)
    ctx.set_source(g)
    ctx.fill()
    c.save(tree, rel)


def star_sprite(tree, rel, size, color, glow_color=None, shown=1.0):
    """A glossy star picture with a soft glow (falling stars, twinkles), size pixels across, kept
    at the share shown of that (Canvas.save)."""
    c = P.Canvas(size, size)
    ctx = c.ctx
    r = size / 2
    P.soft_glow(ctx, r, r, r, glow_color or color, 0.55)
    P.shape(ctx, P.rounded_star(r, r * 1.04, r * 0.62, r * 0.28, round_=0.45), color, lw=1.8,
            shade=0.1, highlight=0.4)
    c.save(tree, rel, shown)
