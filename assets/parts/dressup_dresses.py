"""The twelve dresses of the dress-up level: each a bodice (the girl's "upperDress1" skin) and a
skirt ("DownDress1"), drawn in the rig's units of those two bones, plus the prints they share.

A dress is a Dress(...) of a neckline, a skirt cut, colours and prints; draw_top and draw_bottom
paint it in the space of "DressUpperBone" and "BodyDownBone". The pictures are centred where the
girl's own skins are centred, so a swapped texture lands exactly on the body.
"""
import math
from dataclasses import dataclass, field

from kit import paint as P

# Picture boxes (rig units): centred on the girl's skins, (0, 40) for the top, (0, -25) for the skirt.
TOP_BOX = (-60, -20, 60, 100)
BOTTOM_BOX = (-122, -160, 122, 110)
# Where the bodice sits over the skirt in the girl's hips' space (BodyUpperBone's offset).
WAIST = (0.0, 15.0)


def _m(points, sx=-1):
    return [(x * sx, y) for x, y in points]


def star_up(cx, cy, r, inner=0.45, round_=0.4):
    """A five-pointed star with a point up, in y-up space."""
    return P.rounded_star(cx, cy, r, r * inner, rot=math.pi / 2, round_=round_)


# --- prints: pattern(ctx, box, color) fills a box (x0, y0, x1, y1) ----------------------------

def _grid(box, step, stagger=True):
    x0, y0, x1, y1 = box
    row, y = 0, y0
    while y < y1 + step:
        x = x0 + (step / 2 if stagger and row % 2 else 0)
        while x < x1 + step:
            yield x, y, row
            x += step
        y += step * 0.87
        row += 1


def print_dots(ctx, box, color, step=13, r=2.6):
    for x, y, _ in _grid(box, step):
        P.flat(ctx, P.circle(x, y, r), color)


def print_stars(ctx, box, color, step=20, r=4.5):
    for x, y, row in _grid(box, step):
        P.flat(ctx, star_up(x, y, r * (1 if row % 2 else 0.75)), color, 0.95)


def print_hearts(ctx, box, color, step=18, s=4.2):
    for x, y, _ in _grid(box, step):
        P.flat(ctx, P.heart_up(x, y, s), color, 0.9)


def print_daisies(ctx, box, color, step=24, r=5.5, centre="#ffd447"):
    for x, y, _ in _grid(box, step):
        for k in range(6):
            a = k * math.pi / 3
            P.flat(ctx, P.ellipse(x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.8, r * 0.62,
                                  r * 0.36, a), color)
        P.flat(ctx, P.circle(x, y, r * 0.42), centre)


def print_stripes(ctx, box, colors, width=8, slant=0.0):
    x0, y0, x1, y1 = box
    k, y = 0, y0 - abs(slant) * (x1 - x0)
    while y < y1 + abs(slant) * (x1 - x0):
        col = colors[k % len(colors)]
        if col is not None:
            P.flat(ctx, P.poly([(x0, y), (x1, y + slant * (x1 - x0)),
                                (x1, y + width + slant * (x1 - x0)), (x0, y + width)]), col)
        y += width
        k += 1


def print_checks(ctx, box, color, step=12, alpha=0.45):
    x0, y0, x1, y1 = box
    x = x0
    while x < x1:
        P.flat(ctx, P.poly([(x, y0), (x + step / 2, y0), (x + step / 2, y1), (x, y1)]), color, alpha)
        x += step
    y = y0
    while y < y1:
        P.flat(ctx, P.poly([(x0, y), (x1, y), (x1, y + step / 2), (x0, y + step / 2)]), color, alpha)
        y += step
    # The thin over-check of a tartan.
    x = x0 + step * 0.75
    while x < x1:
        P.flat(ctx, P.poly([(x, y0), (x + 1.2, y0), (x + 1.2, y1), (x, y1)]), "#ffd447", 0.8)
        x += step * 2


def print_scales(ctx, box, color, step=10):
    x0, y0, x1, y1 = box
    row, y = 0, y1
    while y > y0 - step:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1 + step:
            P.stroke(ctx, lambda c, x=x, y=y: c.arc_negative(x, y, step / 2, 0, math.pi), color, 1.6,
                     0.75)
            x += step
        y -= step * 0.55
        row += 1


def print_sparkles(ctx, box, color, step=16, seed=3):
    x0, y0, x1, y1 = box
    rnd = _Rand(seed)
    for x, y, _ in _grid(box, step):
        x += rnd.next(-4, 4)
        y += rnd.next(-4, 4)
        r = rnd.next(1.4, 3.2)
        pts = []
        for i in range(8):
            a = i * math.pi / 4
            rr = r * (1.9 if i % 2 == 0 else 0.45)
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        P.flat(ctx, P.poly(pts), color, 0.95)


def print_leaves(ctx, box, color, step=22):
    for x, y, row in _grid(box, step):
        a = 0.7 if row % 2 else -0.7
        P.flat(ctx, P.ellipse(x, y, 7, 3.2, a), color, 0.95)
        P.stroke(ctx, lambda c, x=x, y=y, a=a: (c.move_to(x - math.cos(a) * 6, y - math.sin(a) * 6),
                                                c.line_to(x + math.cos(a) * 6, y + math.sin(a) * 6)),
                 P.darker(color, 0.3), 1.0, 0.8)


def print_flowers(ctx, box, color, step=30, r=8):
    """Big five-petal blossoms (hibiscus, sunflowers) with a contrasting centre."""
    petals, centre = color if isinstance(color, tuple) and len(color) == 2 and isinstance(color[0], str) \
        else (color, "#ffd447")
    for x, y, _ in _grid(box, step):
        for k in range(5):
            a = k * 2 * math.pi / 5 + 0.3
            P.shape(ctx, P.ellipse(x + math.cos(a) * r * 0.7, y + math.sin(a) * r * 0.7, r * 0.62,
                                   r * 0.45, a), petals, lw=1.2, shade=0.05, light=0.05)
        P.flat(ctx, P.circle(x, y, r * 0.35), centre)


def print_cherries(ctx, box, color, step=22):
    for x, y, _ in _grid(box, step):
        P.stroke(ctx, lambda c, x=x, y=y: (c.move_to(x - 3, y - 1), c.curve_to(x - 2, y + 5, x, y + 7,
                                                                            x + 2, y + 8),
                                           c.move_to(x + 3, y - 1), c.line_to(x + 2, y + 8)),
                 "#3aa655", 1.2)
        for dx in (-3, 3):
            P.flat(ctx, P.circle(x + dx, y - 2.5, 3.0), color)
            P.flat(ctx, P.circle(x + dx - 0.9, y - 1.5, 0.9), "#ffffff", 0.8)


def print_argyle(ctx, box, colors, step=16):
    x0, y0, x1, y1 = box
    row, y = 0, y0
    while y < y1 + step:
        k, x = row, x0
        while x < x1 + step:
            P.flat(ctx, P.poly([(x, y + step * 0.6), (x + step / 2, y), (x, y - step * 0.6),
                                (x - step / 2, y)]), colors[k % 2])
            x += step
            k += 1
        y += step * 0.6
        row += 1


class _Rand:
    """A tiny fixed sequence of numbers, so the pictures are the same on every build."""

    def __init__(self, seed):
        self.s = seed * 2654435761 % 4294967296 or 1

    def next(self, lo, hi):
        self.s = (1103515245 * self.s + 12345) % 2147483648
        return lo + (hi - lo) * (self.s / 2147483648.0)


PRINTS = {
    None: None,
    "dots": print_dots, "stars": print_stars, "hearts": print_hearts, "daisies": print_daisies,
    "scales": print_scales, "sparkles": print_sparkles, "leaves": print_leaves,
    "checks": print_checks, "flowers": print_flowers, "cherries": print_cherries,
}


def paint_print(ctx, name, box, color):
    if name is None:
        return
    if name == "stripes":
        print_stripes(ctx, box, color)
    elif name == "rainbow":
        # A band of the colours across the chest.
        x0, _, x1, _ = box
        for k, col in enumerate(color):
            y = 46 - k * 5
            P.flat(ctx, P.poly([(x0, y), (x1, y + 8), (x1, y + 13), (x0, y + 5)]), col)
    else:
        PRINTS[name](ctx, box, color)


# --- one dress ----------------------------------------------------------------------------------

@dataclass
class Dress:
    name: str
    top: str                      # bodice colour
    skirt: str                    # skirt colour
    neck: str = "scoop"           # scoop, sweetheart, halter, square, vneck, sailor, offshoulder
    cut: str = "aline"            # aline, long, mini, circle, pleats, tutu, ballgown, mermaid,
                                  # tiered, wrap, bubble
    top_print: str = None
    top_print_color: object = "#ffffff"
    skirt_print: str = None
    skirt_print_color: object = "#ffffff"
    trim: str = None              # hem / neckline trim colour
    lace: bool = False            # a scalloped lace hem
    belt: str = None              # a sash at the waist
    bow: str = None               # a bow on the sash
    collar: str = None            # the sailor or Peter Pan collar
    tie: str = None               # a bow or tie under the collar
    buttons: str = None           # two buttons on the bodice
    gem: str = None               # a gem at the neckline
    layers: list = field(default_factory=list)  # tutu and tier colours, top to bottom
    length: float = 0.0           # how much lower than the cut's usual hem (rig units)


def _top_outline(d):
    """The bodice's outline (y up), and the neckline's lowest point."""
    waist = [(-35, -14), (35, -14)]
    side = [(35, -14), (36, 18), (41, 48), (43, 62)]
    if d.neck == "sweetheart":
        upper = [(44, 70), (30, 78), (16, 80), (6, 74), (0, 68)]
    elif d.neck == "offshoulder":
        upper = [(47, 66), (48, 74), (30, 76), (0, 75)]
    elif d.neck == "halter":
        upper = [(41, 64), (30, 76), (17, 92), (10, 96), (0, 84)]
    elif d.neck == "square":
        upper = [(44, 70), (38, 90), (22, 92), (21, 74), (0, 74)]
    elif d.neck == "vneck":
        upper = [(44, 70), (36, 90), (22, 92), (0, 58)]
    elif d.neck == "sailor":
        upper = [(44, 72), (38, 90), (20, 94), (0, 80)]
    else:  # scoop
        upper = [(44, 70), (38, 90), (24, 92), (14, 78), (0, 70)]
    right = side + upper
    pts = [waist[1]] + right[1:] + _m(right[::-1])[1:-1] + [waist[0]]
    return pts


def draw_top(ctx, d):
    pts = _top_outline(d)
    path = P.smooth(pts, tension=0.28)
    box = (-50, -16, 50, 100)

    def prints(c):
        if d.top_print:
            paint_print(c, d.top_print, box, d.top_print_color)
    P.shape(ctx, path, d.top, pattern=prints, shade=0.13, lw=2.6, light=0.14)
    if d.neck == "offshoulder":
        # A ruffle band across the shoulders.
        ruff = []
        for i in range(11):
            x = -50 + i * 10
            ruff.append((x, 78 if i % 2 else 72))
        band = P.smooth([(-50, 66)] + ruff + [(50, 66), (0, 63)], tension=0.35)
        P.shape(ctx, band, d.trim or P.lighter(d.top, 0.4), lw=2.0, shade=0.1, light=0.1)
    elif d.trim:
        # Piping along the neckline.
        top_half = [p for p in pts if p[1] > 60]
        P.stroke(ctx, P.smooth(top_half, closed=False, tension=0.28), d.trim, 3.2)
    if d.collar:
        flaps = [(0, 80), (18, 94), (40, 86), (34, 68), (8, 60)] if d.neck == "sailor" else \
            [(0, 60), (6, 62), (20, 88), (30, 84), (24, 66), (6, 56)]
        for sx in (-1, 1):
            P.shape(ctx, P.smooth(_m(flaps, sx), tension=0.35), d.collar, lw=2.0, shade=0.08,
                    light=0.05)
            if d.neck == "sailor":
                P.stroke(ctx, P.smooth(_m([(4, 76), (20, 88), (35, 82), (30, 70)], sx),
                                       closed=False), "#ffffff", 1.8)
    if d.tie:
        if d.neck == "sailor":
            for sx in (-1, 1):
                P.shape(ctx, P.smooth(_m([(0, 62), (13, 70), (15, 58), (6, 56)], sx), tension=0.4),
                        d.tie, lw=1.8, shade=0.1, highlight=0.2)
            P.shape(ctx, P.circle(0, 61, 3.5), P.darker(d.tie, 0.1), lw=1.6, shade=0)
            for sx in (-1, 1):
                P.shape(ctx, P.poly(_m([(1, 60), (8, 44), (4, 42), (0, 58)], sx)), d.tie, lw=1.6,
                        shade=0.08)
        else:
            P.shape(ctx, P.poly([(-4, 58), (4, 58), (7, 28), (0, 22), (-7, 28)]), d.tie, lw=1.8,
                    shade=0.12, highlight=0.15)
            P.shape(ctx, P.rounded_rect(-5, 54, 10, 7, 2), P.darker(d.tie, 0.1), lw=1.6, shade=0)
    if d.buttons:
        for y in (40, 22):
            for sx in (-1, 1):
                P.shape(ctx, P.circle(17 * sx, y, 3.4), d.buttons, lw=1.4, shade=0.1, highlight=0.4)
        # The bib pocket's stitching.
        P.stroke(ctx, P.rounded_rect(-14, 26, 28, 22, 3), P.lighter(d.top, 0.5), 1.2, 0.9)
    if d.gem:
        low = min(p[1] for p in pts if abs(p[0]) < 10 and p[1] > 40)
        P.shape(ctx, P.poly([(0, low - 2), (6, low - 8), (0, low - 16), (-6, low - 8)]), d.gem,
                lw=1.6, shade=0.1, highlight=0.5)
    if d.belt:
        P.shape(ctx, P.rounded_rect(-37, -15, 74, 12, 4), d.belt, lw=2.2, shade=0.1, light=0.1)
        if d.bow:
            for sx in (-1, 1):
                P.shape(ctx, P.smooth(_m([(0, -9), (14, 0), (18, -10), (14, -19)], sx),
                                      tension=0.4), d.bow, lw=2.0, shade=0.12, highlight=0.2)
            P.shape(ctx, P.circle(0, -9, 4), P.darker(d.bow, 0.1), lw=1.8, shade=0)


def _hem(cut, length):
    """The skirt's outline from the right waist round the hem to the left waist."""
    L = length
    if cut == "mini":
        side = [(31, 22), (44, -10), (58, -46 - L)]
        hem_y, hem_x = -46 - L, 58
    elif cut == "pleats":
        side = [(31, 22), (52, -16), (72, -64 - L)]
        hem_y, hem_x = -64 - L, 72
    elif cut == "circle":
        side = [(31, 22), (56, -14), (100, -72 - L)]
        hem_y, hem_x = -72 - L, 100
    elif cut == "tutu":
        side = [(31, 22), (60, 6), (104, -48 - L)]
        hem_y, hem_x = -48 - L, 104
    elif cut == "ballgown":
        side = [(31, 22), (60, -12), (100, -80), (116, -140 - L)]
        hem_y, hem_x = -140 - L, 116
    elif cut == "mermaid":
        side = [(31, 22), (44, -20), (40, -80), (50, -104), (82, -146 - L)]
        hem_y, hem_x = -146 - L, 82
    elif cut == "long":
        side = [(31, 22), (50, -20), (76, -90), (96, -144 - L)]
        hem_y, hem_x = -144 - L, 96
    elif cut == "tiered":
        side = [(31, 22), (50, -20), (84, -92 - L)]
        hem_y, hem_x = -92 - L, 84
    elif cut == "bubble":
        side = [(31, 22), (66, -10), (74, -44), (58, -66 - L)]
        hem_y, hem_x = -66 - L, 58
    else:  # aline, wrap
        side = [(31, 22), (52, -20), (82, -72 - L)]
        hem_y, hem_x = -72 - L, 82
    return side, hem_y, hem_x


def skirt_path(d):
    side, hem_y, hem_x = _hem(d.cut, d.length)
    hem = []
    n = 10
    for i in range(1, n):
        x = hem_x - 2 * hem_x * i / n
        wave = 0
        if d.cut in ("circle", "ballgown", "tutu"):
            wave = 3 if i % 2 else -2
        y = hem_y + wave
        if d.cut == "wrap":
            y = hem_y + 20 * (1 - i / n) - 6   # higher on the girl's left, lower on her right
        if d.cut == "bubble":
            y = hem_y + 4 * math.sin(i / n * math.pi)
        hem.append((x, y))
    right, left = list(side), _m(side[::-1])
    if d.cut == "wrap":
        right[-1] = (hem_x, hem_y + 14)
        left[0] = (-hem_x, hem_y - 6)
    pts = right + hem + left
    return P.smooth(pts, tension=0.26), hem_y, hem_x


def draw_bottom(ctx, d):
    path, hem_y, hem_x = skirt_path(d)
    box = (-hem_x - 10, hem_y - 10, hem_x + 10, 26)

    def prints(c):
        if d.cut == "pleats":
            for i in range(-5, 6):
                x = i * 14
                P.flat(c, P.poly([(x * 0.42 - 1, 22), (x * 0.42 + 1, 22), (x + 3, hem_y - 6),
                                  (x - 3, hem_y - 6)]), P.darker(d.skirt, 0.16), 0.7)
        if d.skirt_print:
            paint_print(c, d.skirt_print, box, d.skirt_print_color)
        if d.cut in ("aline", "circle", "long", "ballgown"):
            for i in range(-4, 5):
                x = i * hem_x / 4.5
                P.stroke(c, lambda cc, x=x: (cc.move_to(x * 0.3, 16),
                                             cc.curve_to(x * 0.55, -10, x * 0.85, hem_y * 0.6,
                                                         x, hem_y + 4)),
                         P.darker(d.skirt, 0.18), 2.0, 0.45)
        if d.cut == "mini":
            # Pockets and stitching of a denim skirt.
            for sx in (-1, 1):
                P.stroke(c, P.smooth(_m([(12, 12), (36, 12), (40, -10)], sx), closed=False),
                         P.lighter(d.skirt, 0.5), 1.3, 0.9)
            P.stroke(c, lambda cc: (cc.move_to(0, 22), cc.line_to(0, hem_y)),
                     P.lighter(d.skirt, 0.45), 1.3, 0.8)
            P.stroke(c, lambda cc: (cc.move_to(-hem_x, hem_y + 5), cc.line_to(hem_x, hem_y + 5)),
                     P.lighter(d.skirt, 0.5), 1.3, 0.9)
        if d.cut == "wrap":
            # The fold of the wrap, from the waist to the low side of the hem.
            P.stroke(c, lambda cc: (cc.move_to(-18, 22), cc.curve_to(-4, -20, 30, -50, hem_x * 0.7,
                                                                     hem_y + 10)),
                     P.darker(d.skirt, 0.25), 2.2, 0.8)
        if d.cut == "mermaid":
            P.stroke(c, lambda cc: (cc.move_to(-44, -100), cc.curve_to(-15, -110, 15, -110, 44, -100)),
                     d.trim or P.lighter(d.skirt, 0.4), 3.0)
    if d.cut == "tutu" and d.layers:
        # Layers of tulle: the first colour is the shortest, outermost layer; the longest is
        # drawn first.
        layers = list(d.layers)
        for depth in range(len(layers) - 1, -1, -1):
            col = layers[depth]
            rise = (len(layers) - 1 - depth) * 6
            y = hem_y + rise
            w = hem_x - rise * 0.8
            pts = [(31, 22), (w * 0.62, 8)]
            for i in range(13):
                x = w - 2 * w * i / 12
                pts.append((x, y + (4 if i % 2 else -3)))
            pts += [(-w * 0.62, 8), (-31, 22)]
            P.shape(ctx, P.smooth(pts, tension=0.3), col, lw=2.0, shade=0.1, light=0.15, alpha=0.96)
    elif d.cut == "tiered" and d.layers:
        P.shape(ctx, path, d.layers[-1], shade=0.12, lw=2.6, light=0.12)
        n = len(d.layers)
        # Tier k spans from the waist down to its own ruffled edge; the lowest is drawn first.
        for k in range(n - 1, -1, -1):
            y = 22 + (hem_y - 22) * (k + 1) / n
            w = 31 + (hem_x - 31) * (k + 1) / n
            pts = [(31, 22)]
            pts.append((w, y))
            for i in range(1, 12):
                x = w - 2 * w * i / 12
                pts.append((x, y + (3 if i % 2 else -2)))
            pts += [(-w, y), (-31, 22)]

            def tier_print(c, w=w, y=y):
                if d.skirt_print:
                    paint_print(c, d.skirt_print, (-w, y, w, 22), d.skirt_print_color)
            P.shape(ctx, P.smooth(pts, tension=0.22), d.layers[k], pattern=tier_print, lw=2.2,
                    shade=0.1, light=0.12)
    else:
        P.shape(ctx, path, d.skirt, pattern=prints, shade=0.12, lw=2.6, light=0.14)
    if d.lace:
        count = int(hem_x * 2 / 13)
        step = hem_x * 2 / count

        def lace(c):
            for i in range(count + 1):
                c.new_sub_path()
                c.arc(-hem_x + i * step, hem_y + 1, step * 0.55, 0, 2 * math.pi)
        P.shape(ctx, lace, d.trim or "#ffffff", lw=1.6, shade=0.06, light=0)
        for i in range(count + 1):
            P.flat(ctx, P.circle(-hem_x + i * step, hem_y, 1.8), P.mix(d.trim or "#ffffff", d.skirt,
                                                                      0.4))
        P.shape(ctx, P.smooth(_hem_band(d, hem_y, hem_x), tension=0.2), d.skirt, outline=False,
                shade=0.0, gradient=False)
    elif d.trim and d.cut not in ("tutu", "mermaid", "tiered"):
        P.stroke(ctx, lambda c: (c.move_to(-hem_x + 3, hem_y + 5), c.line_to(hem_x - 3, hem_y + 5)),
                 d.trim, 3.0)
    # The waistband.
    P.shape(ctx, P.rounded_rect(-33, 14, 66, 10, 4), d.belt or P.darker(d.skirt, 0.1), lw=2.2,
            shade=0.1)


def _hem_band(d, hem_y, hem_x):
    return [(-hem_x + 6, hem_y + 9), (hem_x - 6, hem_y + 9), (hem_x - 4, hem_y + 2),
            (-hem_x + 4, hem_y + 2)]


def draw_outfit(ctx, d):
    """The whole dress in the hips' space: the skirt, then the bodice over it."""
    draw_bottom(ctx, d)
    ctx.save()
    ctx.translate(*WAIST)
    draw_top(ctx, d)
    ctx.restore()


RAINBOW = ["#ff5a6e", "#ff9f43", "#ffd447", "#5ed17a", "#4fb3ff", "#a07bff"]

DRESSES = [
    Dress("pink polka", top="#ff7eb6", skirt="#ff9cc7", neck="scoop", cut="aline",
          top_print="dots", skirt_print="dots", lace=True, trim="#ffffff", belt="#ff3d8b",
          bow="#ff3d8b"),
    Dress("ruby gala", top="#e0294a", skirt="#e0294a", neck="sweetheart", cut="long",
          top_print="sparkles", top_print_color="#ffd7a8", skirt_print="sparkles",
          skirt_print_color="#ffc98a", trim="#ffcf5c", belt="#ffcf5c", gem="#ffe68a"),
    Dress("denim day", top="#4f86d9", skirt="#3f6fba", neck="square", cut="mini",
          buttons="#ffcf5c", belt="#2f5597", trim=None),
    Dress("sunflower", top="#ffd447", skirt="#ffb01f", neck="halter", cut="circle",
          top_print="daisies", top_print_color="#ffffff", skirt_print="flowers",
          skirt_print_color=("#ffe45c", "#8a4b1c"), trim="#ffffff", belt="#5ec26a"),
    Dress("lilac princess", top="#c7a4ff", skirt="#b98cff", neck="offshoulder", cut="ballgown",
          skirt_print="stars", skirt_print_color="#fff3a8", trim="#f3e6ff", belt="#ffcf5c",
          gem="#7fe0ff"),
    Dress("sailor", top="#ffffff", skirt="#27407a", neck="sailor", cut="pleats",
          collar="#27407a", tie="#ff4a5a", trim="#ffffff", belt="#27407a"),
    Dress("rainbow tutu", top="#ffffff", skirt="#ff9f43", neck="scoop", cut="tutu",
          top_print="rainbow", top_print_color=RAINBOW,
          layers=RAINBOW, belt="#a07bff"),
    Dress("school check", top="#3b3450", skirt="#d8344f", neck="vneck", cut="pleats",
          collar="#ffffff", tie="#d8344f", skirt_print="checks", skirt_print_color="#3b3450",
          belt="#3b3450", length=4),
    Dress("tropical", top="#ff8a3d", skirt="#1fb5a6", neck="halter", cut="wrap",
          top_print="leaves", top_print_color="#2e9e57", skirt_print="flowers",
          skirt_print_color=("#ff5a8a", "#ffd447"), belt="#ffd447"),
    Dress("mermaid", top="#25c2c9", skirt="#3a9fd9", neck="sweetheart", cut="mermaid",
          top_print="scales", top_print_color="#c9fbff", skirt_print="scales",
          skirt_print_color="#b8e9ff", trim="#c9a8ff", belt="#9b6bff", gem="#ffffff"),
    Dress("cupcake", top="#ffb8a0", skirt="#ffd9c7", neck="square", cut="tiered",
          top_print="cherries", top_print_color="#e0294a", skirt_print="cherries",
          skirt_print_color="#e0294a", layers=["#ffe3d6", "#ffc9b3", "#ffb8a0"], trim="#ffffff",
          belt="#ff7a8a", bow="#ff7a8a"),
    Dress("golden star", top="#f2b632", skirt="#f7c948", neck="vneck", cut="bubble",
          top_print="stars", top_print_color="#fff6c9", skirt_print="sparkles",
          skirt_print_color="#fffbe0", trim="#fff1b0", belt="#c98a12", gem="#ffffff"),
]
