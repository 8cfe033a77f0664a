"""Panels, ribbons, speech bubbles, labels and the game's logo, in the house style."""
import math

import cairo

from . import paint as P

PLUM = "#5b2a6e"
CREAM = "#fff7fb"


def panel(ctx, x, y, w, h, color="#ffffff", rim="#ff8fc8", radius=28, rim_w=10):
    """A card: a soft shadow, a coloured rim, a light inner face with a faint top sheen."""
    outer = P.rounded_rect(x, y, w, h, radius)
    P.drop_shadow(ctx, outer, dy=6, blur=10, alpha=0.3)
    P.shape(ctx, outer, rim, lw=3, shade=0.12, light=0.25)
    inner = P.rounded_rect(x + rim_w, y + rim_w, w - 2 * rim_w, h - 2 * rim_w, radius - rim_w * 0.6)
    P.shape(ctx, inner, color, line=P.darker(rim, 0.15), lw=2, shade=0.04, light=0.03)
    P.gloss(ctx, x + w / 2, y + rim_w + h * 0.08, w * 0.42, h * 0.07, alpha=0.35)


def ribbon(ctx, cx, cy, w, h, color, label=None, text_size=None, text_color="#ffffff"):
    """A banner with folded tails, an optional label on it."""
    base = P.rgb(color)
    tail = h * 0.75
    for sx in (-1, 1):
        x_in = cx + sx * (w / 2 - tail * 0.35)
        x_out = cx + sx * (w / 2 + tail * 0.55)
        pts = [(x_in, cy - h * 0.25), (x_out, cy - h * 0.25), (x_out - sx * tail * 0.35, cy + h * 0.2),
               (x_out, cy + h * 0.65), (x_in, cy + h * 0.65)]
        P.shape(ctx, P.poly(pts), P.darker(base, 0.22), lw=2.5, shade=0.05)
    body = P.smooth([(cx - w / 2, cy - h / 2 + 6), (cx, cy - h / 2 - 4), (cx + w / 2, cy - h / 2 + 6),
                     (cx + w / 2, cy + h / 2 + 6), (cx, cy + h / 2 - 4), (cx - w / 2, cy + h / 2 + 6)],
                    tension=0.18)
    P.shape(ctx, body, base, lw=3, shade=0.12, light=0.25, highlight=0.15)
    if label:
        size = text_size or h * 0.52
        # The label's box: the band between the folds, its curved edges left clear.
        P.text(ctx, label, cx, cy + size * 0.34, size, text_color, outline=P.darker(base, 0.35),
               outline_w=size * 0.09, shadow=P.darker(base, 0.6), box=(cx - w / 2 + 4, cy - h / 2 - 2, w - 8, h + 4))


def bubble(ctx, x, y, w, h, tail_to, text=None, size=30, color="#ffffff", rim="#ff7eb6",
           text_color=PLUM):
    """A speech bubble in the box (x, y, w, h), its tail pointing at tail_to (pixels, y down)."""
    tx, ty = tail_to
    cx = min(max(tx, x + w * 0.2), x + w * 0.8)
    base_y = y + h - 2 if ty > y + h / 2 else y + 2
    tail = P.poly([(cx - 26, base_y), (tx, ty), (cx + 26, base_y)])
    body = P.rounded_rect(x, y, w, h, min(h / 2, 46))
    whole = P.combine(body, tail)
    P.drop_shadow(ctx, whole, dy=5, blur=8, alpha=0.28)
    P.shape(ctx, body, rim, lw=3, shade=0.08, light=0.2)
    P.shape(ctx, tail, rim, lw=3, shade=0.0, light=0)
    inner = P.rounded_rect(x + 7, y + 7, w - 14, h - 14, min(h / 2, 46) - 5)
    P.shape(ctx, inner, color, outline=False, shade=0.04, light=0.02)
    P.flat(ctx, P.poly([(cx - 17, base_y - 7 * (1 if ty > y else -1)), (tx - (tx - cx) * 0.18,
                                                                          ty - (ty - base_y) * 0.25),
                        (cx + 17, base_y - 7 * (1 if ty > y else -1))]), color)
    P.gloss(ctx, x + w / 2, y + h * 0.16, w * 0.4, h * 0.1, alpha=0.5)
    if text:
        P.text_block(ctx, text, (x + 28, y + 16, w - 56, h - 32), size, text_color)


def label(tree, rel, text, size, color="#ffffff", outline=PLUM, outline_w=None, width=None,
          pad=8, shadow=True):
    """A picture holding just a line of outlined text, sized to fit the English (another
    language's words are fitted into the same picture)."""
    probe = P.Canvas(4, 4)
    P.font(probe.ctx, size)
    ext = probe.ctx.text_extents(text)
    ow = outline_w if outline_w is not None else size * 0.1
    w = int(width or (ext.x_advance + 2 * ow + 2 * pad))
    h = int(size * 1.35 + 2 * ow + 2 * pad)
    c = P.Canvas(w, h)
    P.text(c.ctx, text, w / 2, h / 2 + size * 0.34, size, color, outline=outline, outline_w=ow,
           shadow=P.INK if shadow else None, box=(0, 0, w, h))
    c.save(tree, rel)
    return w, h


def logo(ctx, cx, cy, size, text="Twirl Gala"):
    """The game's name as its logo: candy gradient letters with white and plum rims and a
    sparkle, each letter tilted a little for a bouncy feel. (cx, cy) is the baseline centre."""
    P.font(ctx, size)
    widths = [ctx.text_extents(ch).x_advance for ch in text]
    total = sum(widths)
    x = cx - total / 2
    positions = []
    for i, ch in enumerate(text):
        wobble = math.sin(i * 1.7) * 0.07
        lift = math.sin(i * 1.1 + 0.5) * size * 0.05
        positions.append((ch, x, cy - lift, wobble))
        x += widths[i]

    def glyphs(c, grow=0.0):
        for ch, gx, gy, rot in positions:
            if ch == " ":
                continue
            c.save()
            c.translate(gx + ctx.text_extents(ch).x_advance / 2, gy)
            c.rotate(rot)
            c.move_to(-ctx.text_extents(ch).x_advance / 2, 0)
            c.text_path(ch)
            c.restore()

    # Shadow, plum rim, white rim, candy fill, then the shine.
    ctx.save()
    ctx.translate(size * 0.03, size * 0.08)
    ctx.new_path()
    glyphs(ctx)
    ctx.set_source_rgba(*P.INK, 0.45)
    ctx.set_line_width(size * 0.3)
    ctx.stroke()
    ctx.restore()
    ctx.new_path()
    glyphs(ctx)
    ctx.set_source_rgb(*P.rgb(PLUM))
    ctx.set_line_width(size * 0.26)
    ctx.stroke_preserve()
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(size * 0.15)
    ctx.stroke_preserve()
    g = cairo.LinearGradient(0, cy - size * 0.8, 0, cy + size * 0.1)
    g.add_color_stop_rgb(0, *P.rgb("#ffb3e1"))
    g.add_color_stop_rgb(0.45, *P.rgb("#ff4fa8"))
    g.add_color_stop_rgb(1, *P.rgb("#b44cff"))
    ctx.set_source(g)
    ctx.fill()
    # The shine: the letters' top half, washed with white.
    ctx.save()
    ctx.rectangle(cx - total, cy - size * 1.2, total * 2, size * 0.78)
    ctx.clip()
    ctx.new_path()
    glyphs(ctx)
    sh = cairo.LinearGradient(0, cy - size * 0.8, 0, cy - size * 0.4)
    sh.add_color_stop_rgba(0, 1, 1, 1, 0.6)
    sh.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    ctx.set_source(sh)
    ctx.fill()
    ctx.restore()
    return total
