"""The magazine cover's decorations, three categories of six (folder scenes/magazinemaking):

Appleditem1  cover badges: "NEW!" burst, "HOT!" flame sticker, "WOW!" comic bubble, "#1" rosette,
             "VIP" heart, "STAR" crown badge — each lands in the cover's upper right.
Appleditem2  stickers: rainbow, butterfly, crown, shooting star, flower, kiss — lower left.
Appleditem3  frames round the photo: hearts, flowers, gold stars, pearls, bows and lace, confetti.

Each item has its full picture "<n>.png" (as it sits on the cover) and a grid tile "Small/<n>.png".
Drawing is in pixels, y down.
"""
import math
import random

from kit import paint as P, scenery as S, ui as U

PLUM = U.PLUM
FOLDERS = ["magazinemaking/Appleditem1/", "magazinemaking/Appleditem2/", "magazinemaking/Appleditem3/"]
BADGE, STICKER = 150, 170          # full sizes of badges and stickers (pixels)
FRAME = (580, 386)                 # a frame's full size: the cover photo and its margin
TILE = 104                         # grid tiles


def _label(ctx, text, cx, cy, size, box, color="#ffffff", outline=PLUM):
    """A badge's word in capitals, inside box (the badge's face)."""
    P.text(ctx, text, cx, cy + size * 0.36, size, color, outline=outline, outline_w=size * 0.1,
           shadow=P.INK, box=box, upper=True)


# --- badges -------------------------------------------------------------------------------------

def badge_new(ctx, cx, cy, s):
    pts = []
    for i in range(32):
        r = s * (0.98 if i % 2 == 0 else 0.78)
        a = i * math.pi / 16
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    P.shape(ctx, P.poly(pts), "#ffd447", lw=3, shade=0.12, highlight=0.35)
    P.shape(ctx, P.circle(cx, cy, s * 0.62), "#ffe98a", outline=False, shade=0.05)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-0.2)
    _label(ctx, "NEW!", 0, 0, s * 0.5, P.circle(0, 0, s * 0.76), "#ff3d6e", "#ffffff")
    ctx.restore()


def _flame(cx, cy, s):
    return P.smooth([(cx, cy - s), (cx + s * 0.5, cy - s * 0.2), (cx + s * 0.62, cy + s * 0.35),
                     (cx, cy + s * 0.8), (cx - s * 0.62, cy + s * 0.35), (cx - s * 0.45, cy - s * 0.15),
                     (cx - s * 0.2, cy - s * 0.35)], tension=0.45)


def badge_hot(ctx, cx, cy, s):
    P.shape(ctx, P.circle(cx, cy, s * 0.95), "#ff3d3d", line="#ffffff", lw=5, shade=0.14, highlight=0.3)
    P.shape(ctx, _flame(cx, cy - s * 0.18, s * 0.5), "#ffb21f", lw=2, shade=0.1, highlight=0.3)
    P.shape(ctx, _flame(cx, cy - s * 0.05, s * 0.28), "#fff06a", outline=False, shade=0)
    _label(ctx, "HOT!", cx, cy + s * 0.5, s * 0.36, P.circle(cx, cy, s * 0.9))


def badge_wow(ctx, cx, cy, s):
    pts = []
    rnd = random.Random(7)
    for i in range(22):
        a = i * 2 * math.pi / 22
        r = s * (0.95 if i % 2 == 0 else 0.7) * (0.92 + 0.1 * rnd.random())
        pts.append((cx + r * math.cos(a) * 1.05, cy - s * 0.05 + r * math.sin(a) * 0.85))
    pts[6] = (cx + s * 0.25, cy + s * 1.0)
    P.shape(ctx, P.poly(pts), "#4fd8ff", lw=3, shade=0.12, highlight=0.3)
    ctx.save()
    ctx.translate(cx, cy - s * 0.05)
    ctx.rotate(0.12)
    _label(ctx, "WOW!", 0, 0, s * 0.48, P.ellipse(0, 0, s * 0.7, s * 0.56, -0.12), "#fff06a", "#1f5fa8")
    ctx.restore()


def badge_first(ctx, cx, cy, s):
    for sx in (-1, 1):
        tail = P.poly([(cx + sx * s * 0.1, cy + s * 0.3), (cx + sx * s * 0.55, cy + s * 1.0),
                       (cx + sx * s * 0.3, cy + s * 0.88), (cx + sx * s * 0.22, cy + s * 1.08),
                       (cx - sx * s * 0.12, cy + s * 0.4)])
        P.shape(ctx, tail, "#3f7bff" if sx < 0 else "#2f5fd8", lw=2.4, shade=0.1)
    pts = []
    for i in range(24):
        r = s * (0.7 if i % 2 == 0 else 0.6)
        a = i * math.pi / 12
        pts.append((cx + r * math.cos(a), cy - s * 0.2 + r * math.sin(a)))
    P.shape(ctx, P.smooth(pts, tension=0.3), "#35b4ff", lw=2.6, shade=0.12, highlight=0.3)
    P.shape(ctx, P.circle(cx, cy - s * 0.2, s * 0.45), "#ffffff", line="#2f5fd8", lw=2, shade=0.05)
    _label(ctx, "#1", cx, cy - s * 0.2, s * 0.46, P.circle(cx, cy - s * 0.2, s * 0.45), "#2f5fd8", "#ffffff")


def badge_vip(ctx, cx, cy, s):
    P.shape(ctx, P.heart(cx, cy, s * 0.9), "#ff5fa8", line="#ffffff", lw=5, shade=0.14, highlight=0.35)
    P.shape(ctx, P.heart(cx, cy, s * 0.7), "#ff7ebc", outline=False, shade=0.05)
    _label(ctx, "VIP", cx, cy - s * 0.08, s * 0.5, P.heart(cx, cy, s * 0.9), "#ffd447", PLUM)


def _crown_path(cx, cy, w, h):
    return P.poly([(cx - w, cy + h * 0.5), (cx - w, cy - h * 0.5), (cx - w * 0.5, cy),
                   (cx, cy - h * 0.8), (cx + w * 0.5, cy), (cx + w, cy - h * 0.5), (cx + w, cy + h * 0.5)])


def badge_star(ctx, cx, cy, s):
    P.shape(ctx, P.rounded_rect(cx - s * 0.85, cy - s * 0.3, s * 1.7, s * 0.95, s * 0.22), "#9b6bff",
            line="#ffffff", lw=5, shade=0.14, highlight=0.3)
    P.shape(ctx, _crown_path(cx, cy - s * 0.52, s * 0.5, s * 0.5), "#ffd447", lw=2.4, shade=0.12,
            highlight=0.4)
    for dx in (-0.5, 0, 0.5):
        P.shape(ctx, P.circle(cx + dx * s, cy - s * 0.5 - (0.22 if dx == 0 else 0) * s, s * 0.07),
                "#ff4f9a", lw=1.4, shade=0, highlight=0.5)
    _label(ctx, "STAR", cx, cy + s * 0.18, s * 0.42,
           P.rounded_rect(cx - s * 0.82, cy - s * 0.25, s * 1.64, s * 0.87, s * 0.2), "#ffffff", "#5b2aa8")


# --- stickers -----------------------------------------------------------------------------------

def _sticker_rim(ctx, path):
    """Stickers have a white die-cut rim."""
    ctx.save()
    ctx.new_path()
    path(ctx)
    ctx.set_line_width(14)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke_preserve()
    ctx.fill()
    ctx.restore()


def sticker_rainbow(ctx, cx, cy, s):
    cols = ["#ff5a6e", "#ffb21f", "#ffe24a", "#5fd36b", "#4fb8ff", "#a968ff"]
    _sticker_rim(ctx, lambda c: (c.arc(cx, cy + s * 0.3, s * 0.95, math.pi, 2 * math.pi), c.close_path()))
    for k, col in enumerate(cols):
        r = s * (0.9 - k * 0.09)
        ctx.save()
        ctx.new_path()
        ctx.arc(cx, cy + s * 0.3, r, math.pi, 2 * math.pi)
        ctx.set_line_width(s * 0.095)
        ctx.set_source_rgb(*P.rgb(col))
        ctx.stroke()
        ctx.restore()
    for dx in (-1, 1):
        S.cloud(ctx, cx + dx * s * 0.68, cy + s * 0.3, s * 0.7, seed=3 + dx)


def sticker_butterfly(ctx, cx, cy, s):
    wings = []
    for sx in (-1, 1):
        wings.append(P.smooth([(cx, cy - s * 0.1), (cx + sx * s * 0.5, cy - s * 0.85),
                               (cx + sx * s * 0.95, cy - s * 0.55), (cx + sx * s * 0.7, cy - s * 0.05)],
                              tension=0.45))
        wings.append(P.smooth([(cx, cy), (cx + sx * s * 0.7, cy + s * 0.05), (cx + sx * s * 0.8, cy + s * 0.55),
                               (cx + sx * s * 0.3, cy + s * 0.7)], tension=0.45))
    _sticker_rim(ctx, P.combine(*wings))
    for k, w in enumerate(wings):
        P.shape(ctx, w, "#ff6fd0" if k % 2 == 0 else "#b98cff", lw=2.4, shade=0.12, highlight=0.3)
    for sx in (-1, 1):
        P.shape(ctx, P.circle(cx + sx * s * 0.5, cy - s * 0.45, s * 0.13), "#ffe27a", lw=1.6, shade=0.05)
        P.shape(ctx, P.circle(cx + sx * s * 0.45, cy + s * 0.32, s * 0.09), "#ffffff", lw=1.4, shade=0.05)
    P.shape(ctx, P.ellipse(cx, cy, s * 0.09, s * 0.5), "#5b2a6e", lw=1.6, shade=0.1)
    for sx in (-1, 1):
        P.stroke(ctx, P.smooth([(cx, cy - s * 0.45), (cx + sx * s * 0.12, cy - s * 0.75),
                                (cx + sx * s * 0.25, cy - s * 0.85)], closed=False), "#5b2a6e", 3)


def sticker_crown(ctx, cx, cy, s):
    path = _crown_path(cx, cy, s * 0.9, s * 0.9)
    _sticker_rim(ctx, path)
    P.shape(ctx, path, "#ffd447", lw=3, shade=0.15, highlight=0.4)
    P.shape(ctx, P.rounded_rect(cx - s * 0.9, cy + s * 0.3, s * 1.8, s * 0.28, s * 0.08), "#ffb21f", lw=2.4,
            shade=0.1)
    for dx, col in ((-0.55, "#35b4ff"), (0, "#ff3d7f"), (0.55, "#5fd36b")):
        P.shape(ctx, P.circle(cx + dx * s, cy + s * 0.44, s * 0.1), col, lw=1.6, shade=0.05, highlight=0.5)
    for dx, dy in ((-0.9, -0.5), (0, -0.8), (0.9, -0.5)):
        P.shape(ctx, P.circle(cx + dx * s, cy + dy * s * 0.9 - s * 0.08, s * 0.1), "#ffffff", lw=1.4,
                shade=0.05)


def sticker_shooting_star(ctx, cx, cy, s):
    trail = P.smooth([(cx + s * 0.1, cy - s * 0.05), (cx - s * 0.95, cy + s * 0.75), (cx - s * 0.75, cy + s * 0.95),
                      (cx + s * 0.25, cy + s * 0.2)], tension=0.3)
    star = P.rounded_star(cx + s * 0.3, cy - s * 0.25, s * 0.62, s * 0.28, round_=0.45)
    _sticker_rim(ctx, P.combine(trail, star))
    for k, col in enumerate(("#ff8fc8", "#b98cff", "#6fd8ff")):
        off = (k - 1) * s * 0.14
        P.stroke(ctx, P.poly([(cx + s * 0.1 + off, cy + off), (cx - s * 0.8 + off, cy + s * 0.8 + off)],
                             closed=False), col, s * 0.12)
    P.shape(ctx, star, "#ffd447", lw=3, shade=0.12, highlight=0.45)
    P.flat(ctx, P.circle(cx + s * 0.18, cy - s * 0.3, s * 0.06), PLUM)
    P.flat(ctx, P.circle(cx + s * 0.42, cy - s * 0.3, s * 0.06), PLUM)
    P.stroke(ctx, P.smooth([(cx + s * 0.18, cy - s * 0.14), (cx + s * 0.3, cy - s * 0.06),
                            (cx + s * 0.42, cy - s * 0.14)], closed=False), PLUM, 3)


def sticker_flower(ctx, cx, cy, s):
    petals = [P.ellipse(cx + math.cos(a) * s * 0.5, cy + math.sin(a) * s * 0.5, s * 0.42, s * 0.3, a)
              for a in (k * 2 * math.pi / 6 for k in range(6))]
    _sticker_rim(ctx, P.combine(*petals))
    for k, pth in enumerate(petals):
        P.shape(ctx, pth, "#ff7eb6" if k % 2 else "#ff9cc9", lw=2.4, shade=0.1, highlight=0.3)
    P.shape(ctx, P.circle(cx, cy, s * 0.32), "#ffd447", lw=2.4, shade=0.12, highlight=0.4)
    for a in range(0, 360, 45):
        r = math.radians(a)
        P.flat(ctx, P.circle(cx + math.cos(r) * s * 0.17, cy + math.sin(r) * s * 0.17, s * 0.04), "#e89a1a")


def sticker_kiss(ctx, cx, cy, s):
    upper = P.smooth([(cx - s * 0.95, cy), (cx - s * 0.5, cy - s * 0.5), (cx, cy - s * 0.3),
                      (cx + s * 0.5, cy - s * 0.5), (cx + s * 0.95, cy), (cx, cy + s * 0.06)], tension=0.4)
    lower = P.smooth([(cx - s * 0.95, cy + s * 0.04), (cx, cy + s * 0.12), (cx + s * 0.95, cy + s * 0.04),
                      (cx + s * 0.4, cy + s * 0.55), (cx - s * 0.4, cy + s * 0.55)], tension=0.4)
    _sticker_rim(ctx, P.combine(upper, lower))
    P.shape(ctx, upper, "#ff2d6f", lw=2.6, shade=0.12, highlight=0.3)
    P.shape(ctx, lower, "#e8255f", lw=2.6, shade=0.12, highlight=0.45)
    for dx, dy in ((0.7, -0.7), (0.95, -0.45)):
        P.shape(ctx, P.heart(cx + dx * s, cy + dy * s, s * 0.14), "#ff7eb6", lw=1.6, shade=0.05)


# --- frames (w x h, the photo's box inside) -----------------------------------------------------

def _along_edges(w, h, step, inset):
    """Points round the box's rim, about step apart."""
    pts = []
    nx, ny = max(2, round((w - 2 * inset) / step)), max(2, round((h - 2 * inset) / step))
    for i in range(nx + 1):
        x = inset + (w - 2 * inset) * i / nx
        pts += [(x, inset), (x, h - inset)]
    for j in range(1, ny):
        y = inset + (h - 2 * inset) * j / ny
        pts += [(inset, y), (w - inset, y)]
    return pts


def frame_hearts(ctx, w, h, k):
    for n, (x, y) in enumerate(_along_edges(w, h, 46 * k, 20 * k)):
        P.shape(ctx, P.heart(x, y, 17 * k), ("#ff4f9a", "#ff8fc8", "#ffffff")[n % 3], lw=2, shade=0.12,
                highlight=0.35)


def frame_flowers(ctx, w, h, k):
    vine = [(14 * k, h * 0.45), (14 * k, 14 * k), (w * 0.4, 14 * k)]
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        pts = [((x if sx > 0 else w - x), (y if sy > 0 else h - y)) for x, y in vine]
        P.stroke(ctx, P.smooth(pts, closed=False), "#3fa55a", 5 * k)
        for t in (0.25, 0.75):
            lx = pts[1][0] + (pts[2][0] - pts[1][0]) * t
            ly = pts[1][1] + (pts[2][1] - pts[1][1]) * t
            P.shape(ctx, P.ellipse(lx, ly + 8 * k * sy, 12 * k, 6 * k, 0.5 * sx * sy), "#5fd36b", lw=1.6,
                    shade=0.1)
        cx, cy = pts[1]
        for r, col in ((40, "#ff7eb6"), (26, "#ffffff")):
            for a in range(5):
                ang = a * 2 * math.pi / 5 + r
                P.shape(ctx, P.circle(cx + math.cos(ang) * r * 0.5 * k, cy + math.sin(ang) * r * 0.5 * k,
                                      r * 0.42 * k), col, lw=1.8, shade=0.08, highlight=0.2)
        P.shape(ctx, P.circle(cx, cy, 10 * k), "#ffd447", lw=1.6, shade=0.1, highlight=0.4)
        S.flower(ctx, pts[2][0], pts[2][1], 2.2 * k, "#b98cff")
        S.flower(ctx, pts[0][0], pts[0][1], 2.2 * k, "#ffb21f")


def frame_stars(ctx, w, h, k):
    P.stroke(ctx, P.rounded_rect(10 * k, 10 * k, w - 20 * k, h - 20 * k, 14 * k), "#ffd447", 8 * k)
    P.stroke(ctx, P.rounded_rect(10 * k, 10 * k, w - 20 * k, h - 20 * k, 14 * k), "#fff3a8", 3 * k)
    for n, (x, y) in enumerate(_along_edges(w, h, 70 * k, 10 * k)):
        r = (22 if n % 2 == 0 else 14) * k
        P.shape(ctx, P.rounded_star(x, y, r, r * 0.45, round_=0.45), "#ffd447" if n % 3 else "#ffb21f",
                lw=2, shade=0.12, highlight=0.45)


def frame_pearls(ctx, w, h, k):
    for n, (x, y) in enumerate(_along_edges(w, h, 19 * k, 12 * k)):
        P.shape(ctx, P.circle(x, y, 8.5 * k), "#fff6f0", line="#d8c0c8", lw=1.4, shade=0.12, highlight=0.6)
    # A bow at the top middle.
    cx, cy = w / 2, 14 * k
    for sx in (-1, 1):
        P.shape(ctx, P.smooth([(cx, cy), (cx + sx * 40 * k, cy - 14 * k), (cx + sx * 44 * k, cy + 16 * k)],
                              tension=0.4), "#ff7eb6", lw=2.2, shade=0.12, highlight=0.3)
    P.shape(ctx, P.circle(cx, cy, 9 * k), "#ff4f9a", lw=2, shade=0.1, highlight=0.4)


def frame_bows(ctx, w, h, k):
    # A scalloped lace edge all round, and a bow at each corner.
    for n, (x, y) in enumerate(_along_edges(w, h, 24 * k, 6 * k)):
        P.shape(ctx, P.circle(x, y, 11 * k), "#ffffff", line="#e8c8e0", lw=1.4, shade=0.05)
        P.flat(ctx, P.circle(x, y, 3 * k), "#ffd1ea")
    for cx, cy in ((30 * k, 30 * k), (w - 30 * k, 30 * k), (30 * k, h - 30 * k), (w - 30 * k, h - 30 * k)):
        for sx in (-1, 1):
            wing = P.smooth([(cx, cy), (cx + sx * 30 * k, cy - 22 * k), (cx + sx * 36 * k, cy + 4 * k),
                             (cx + sx * 26 * k, cy + 22 * k)], tension=0.45)
            P.shape(ctx, wing, "#4fb8ff", lw=2.2, shade=0.12, highlight=0.3)
        for sx in (-1, 1):
            P.shape(ctx, P.poly([(cx, cy), (cx + sx * 14 * k, cy + 34 * k), (cx + sx * 4 * k, cy + 32 * k)]),
                    "#35a0f0", lw=1.8, shade=0.05)
        P.shape(ctx, P.circle(cx, cy, 9 * k), "#2f8ae0", lw=1.8, shade=0.1, highlight=0.4)


def frame_confetti(ctx, w, h, k):
    rnd = random.Random(12)
    cols = ["#ff4f9a", "#ffd447", "#4fd8ff", "#5fd36b", "#a968ff", "#ff8a3d"]
    for n in range(150):
        # Thick near the rim, none in the middle.
        edge = rnd.choice("tblr")
        d = abs(rnd.gauss(0, 24 * k))
        x = rnd.uniform(0, w) if edge in "tb" else (d if edge == "l" else w - d)
        y = rnd.uniform(0, h) if edge in "lr" else (d if edge == "t" else h - d)
        col = cols[n % len(cols)]
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rnd.uniform(0, math.pi))
        if n % 3 == 0:
            P.shape(ctx, P.rounded_rect(-7 * k, -3 * k, 14 * k, 6 * k, 2 * k), col, lw=1.2, shade=0.05)
        elif n % 3 == 1:
            P.shape(ctx, P.circle(0, 0, 4.5 * k), col, lw=1.2, shade=0.05, highlight=0.3)
        else:
            P.shape(ctx, P.rounded_star(0, 0, 7 * k, 3 * k, round_=0.4), col, lw=1.2, shade=0.05)
        ctx.restore()
    for sx, x0 in ((1, 0), (-1, w)):
        P.stroke(ctx, P.smooth([(x0, 30 * k), (x0 + sx * 40 * k, 70 * k), (x0 + sx * 20 * k, 120 * k),
                                (x0 + sx * 50 * k, 170 * k)], closed=False), "#ff4f9a", 5 * k)


BADGES = [badge_new, badge_hot, badge_wow, badge_first, badge_vip, badge_star]
STICKERS = [sticker_rainbow, sticker_butterfly, sticker_crown, sticker_shooting_star, sticker_flower,
            sticker_kiss]
FRAMES = [frame_hearts, frame_flowers, frame_stars, frame_pearls, frame_bows, frame_confetti]


def _tile_back(ctx):
    """Nothing: the grid draws its own tiles; small pictures are the items alone."""


def write_items(tree):
    for folder, draws, size in ((FOLDERS[0], BADGES, BADGE), (FOLDERS[1], STICKERS, STICKER)):
        for n, draw in enumerate(draws):
            c = P.Canvas(size, size)
            draw(c.ctx, size / 2, size / 2, size * 0.44)
            c.save(tree, "scenes/%s%d.png" % (folder, n + 1))
            t = P.Canvas(TILE, TILE)
            draw(t.ctx, TILE / 2, TILE / 2, TILE * 0.4)
            t.save(tree, "scenes/%sSmall/%d.png" % (folder, n + 1))
    w, h = FRAME
    for n, draw in enumerate(FRAMES):
        c = P.Canvas(w, h)
        draw(c.ctx, w, h, 1.0)
        c.save(tree, "scenes/%s%d.png" % (FOLDERS[2], n + 1))
        # The tile: the frame round a little lilac photo, so it reads as a frame.
        k = (TILE - 8) / w
        t = P.Canvas(TILE, TILE)
        ctx = t.ctx
        ctx.translate(4, (TILE - h * k) / 2)
        P.shape(ctx, P.rounded_rect(0, 0, w * k, h * k, 4), "#e7dcff", line="#c9b6ff", lw=1.5, shade=0.05)
        S.glow(ctx, w * k / 2, h * k * 0.55, 26, "#ffffff", 0.8)
        ctx.scale(k * 1.0, k * 1.0)
        draw(ctx, w, h, 1.6)
        t.save(tree, "scenes/%sSmall/%d.png" % (FOLDERS[2], n + 1))


# --- the category buttons' icons (cx, cy, half-size s) ------------------------------------------

def icon_badges(ctx, cx, cy, s):
    badge_new(ctx, cx, cy, s * 1.1)


def icon_stickers(ctx, cx, cy, s):
    P.shape(ctx, P.heart(cx, cy, s * 0.95), "#ffffff", line="#ffffff", lw=1, shade=0.08)
    ctx.save()
    ctx.move_to(cx + s * 0.3, cy - s * 0.55)
    ctx.line_to(cx + s * 0.95, cy - s * 0.05)
    ctx.line_to(cx + s * 0.3, cy - s * 0.05)
    ctx.close_path()
    ctx.set_source_rgba(*P.rgb("#ffc2e0"), 1)
    ctx.fill()
    ctx.restore()


def icon_frames(ctx, cx, cy, s):
    P.stroke(ctx, P.rounded_rect(cx - s, cy - s * 0.72, 2 * s, 1.44 * s, s * 0.2), "#ffffff", s * 0.3)
    P.shape(ctx, P.rounded_star(cx, cy, s * 0.45, s * 0.2, round_=0.4), "#ffffff", outline=False, shade=0)


CATEGORY_ICONS = [icon_badges, icon_stickers, icon_frames]
