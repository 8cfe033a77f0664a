"""Glossy round buttons and their icons, shared by every screen and level.

An icon is a function icon(ctx, s) that builds its path in a box from -s to s around the origin
(pixels, y down); the button fills it white over a soft shadow in the button's own colour.
"""
import math

import cairo

from . import paint as P

# One colour per kind of action, used the same way on every screen.
COLORS = {
    "home": "#ff8a3d",
    "sound": "#35b4ff",
    "camera": "#a968ff",
    "next": "#35c96b",
    "save": "#ff4f9a",
    "play": "#ff4f9a",
    "replay": "#ffb21f",
    "close": "#ff5a6e",
    "ok": "#35c96b",
    "info": "#35b4ff",
}


def icon_home(c, s):
    c.move_to(0, -s * 0.95)
    c.line_to(s * 0.95, -s * 0.05)
    c.line_to(s * 0.66, -s * 0.05)
    c.line_to(s * 0.66, s * 0.8)
    c.line_to(s * 0.2, s * 0.8)
    c.line_to(s * 0.2, s * 0.28)
    c.line_to(-s * 0.2, s * 0.28)
    c.line_to(-s * 0.2, s * 0.8)
    c.line_to(-s * 0.66, s * 0.8)
    c.line_to(-s * 0.66, -s * 0.05)
    c.line_to(-s * 0.95, -s * 0.05)
    c.close_path()


def icon_next(c, s):
    # A fat arrow pointing right.
    c.move_to(-s * 0.85, -s * 0.3)
    c.line_to(s * 0.05, -s * 0.3)
    c.line_to(s * 0.05, -s * 0.78)
    c.line_to(s * 0.92, 0)
    c.line_to(s * 0.05, s * 0.78)
    c.line_to(s * 0.05, s * 0.3)
    c.line_to(-s * 0.85, s * 0.3)
    c.close_path()


def icon_play(c, s):
    P.smooth([(-s * 0.5, -s * 0.85), (s * 0.95, 0), (-s * 0.5, s * 0.85)], tension=0.12)(c)


def icon_camera(c, s):
    P.rounded_rect(-s * 0.95, -s * 0.5, s * 1.9, s * 1.3, s * 0.28)(c)
    P.rounded_rect(-s * 0.38, -s * 0.78, s * 0.76, s * 0.4, s * 0.12)(c)
    # The lens ring is a hole: drawn the other way round, it cancels the body's winding.
    c.new_sub_path()
    c.arc_negative(0, s * 0.15, s * 0.43, 2 * math.pi, 0)
    c.new_sub_path()
    c.arc(0, s * 0.15, s * 0.24, 0, 2 * math.pi)


def icon_save(c, s):
    # An arrow down into a tray.
    c.move_to(-s * 0.22, -s * 0.95)
    c.line_to(s * 0.22, -s * 0.95)
    c.line_to(s * 0.22, -s * 0.15)
    c.line_to(s * 0.58, -s * 0.15)
    c.line_to(0, s * 0.45)
    c.line_to(-s * 0.58, -s * 0.15)
    c.line_to(-s * 0.22, -s * 0.15)
    c.close_path()
    c.move_to(-s * 0.95, s * 0.25)
    c.line_to(-s * 0.7, s * 0.25)
    c.line_to(-s * 0.7, s * 0.62)
    c.line_to(s * 0.7, s * 0.62)
    c.line_to(s * 0.7, s * 0.25)
    c.line_to(s * 0.95, s * 0.25)
    c.line_to(s * 0.95, s * 0.9)
    c.line_to(-s * 0.95, s * 0.9)
    c.close_path()


def _speaker(c, s):
    c.move_to(-s * 0.95, -s * 0.32)
    c.line_to(-s * 0.5, -s * 0.32)
    c.line_to(-s * 0.02, -s * 0.8)
    c.line_to(-s * 0.02, s * 0.8)
    c.line_to(-s * 0.5, s * 0.32)
    c.line_to(-s * 0.95, s * 0.32)
    c.close_path()


def _arc_band(c, cx, r0, r1, a):
    c.new_sub_path()
    c.arc(cx, 0, r1, -a, a)
    c.arc_negative(cx, 0, r0, a, -a)
    c.close_path()


def icon_sound_on(c, s):
    _speaker(c, s)
    _arc_band(c, -s * 0.1, s * 0.38, s * 0.56, 0.75)
    _arc_band(c, -s * 0.1, s * 0.74, s * 0.92, 0.8)


def _cross(c, cx, cy, r, w):
    for a in (math.pi / 4, -math.pi / 4):
        c.save()
        c.translate(cx, cy)
        c.rotate(a)
        P.rounded_rect(-r, -w / 2, 2 * r, w, w / 2)(c)
        c.restore()


def icon_sound_off(c, s):
    _speaker(c, s)
    _cross(c, s * 0.52, 0, s * 0.5, s * 0.27)


def icon_close(c, s):
    _cross(c, 0, 0, s * 0.85, s * 0.36)


def icon_ok(c, s):
    c.move_to(-s * 0.9, s * 0.02)
    c.line_to(-s * 0.6, -s * 0.3)
    c.line_to(-s * 0.22, s * 0.1)
    c.line_to(s * 0.6, -s * 0.72)
    c.line_to(s * 0.92, -s * 0.42)
    c.line_to(-s * 0.22, s * 0.72)
    c.close_path()


def icon_replay(c, s):
    # A ring turning clockwise from the top right round to the top left, with its arrow head.
    r0, r1 = s * 0.46, s * 0.8
    a0, a1 = math.radians(-60), math.radians(220)
    c.new_sub_path()
    c.arc(0, 0, r1, a0, a1)
    c.arc_negative(0, 0, r0, a1, a0)
    c.close_path()
    rm = (r0 + r1) / 2
    px, py = math.cos(a1) * rm, math.sin(a1) * rm
    tx, ty = -math.sin(a1), math.cos(a1)      # the clockwise tangent
    nx, ny = math.cos(a1), math.sin(a1)       # outwards
    length, half = s * 0.5, s * 0.42
    c.move_to(px + tx * length, py + ty * length)
    c.line_to(px + nx * half - tx * 0.08 * s, py + ny * half - ty * 0.08 * s)
    c.line_to(px - nx * half - tx * 0.08 * s, py - ny * half - ty * 0.08 * s)
    c.close_path()


def icon_star(c, s):
    P.rounded_star(0, s * 0.05, s * 0.98, s * 0.45, round_=0.5)(c)


def icon_info(c, s):
    P.circle(0, -s * 0.58, s * 0.2)(c)
    P.rounded_rect(-s * 0.17, -s * 0.25, s * 0.34, s * 1.05, s * 0.14)(c)


def icon_lock(c, s):
    P.rounded_rect(-s * 0.7, -s * 0.1, s * 1.4, s * 1.0, s * 0.2)(c)
    c.new_sub_path()
    c.arc(0, -s * 0.1, s * 0.5, math.pi, 2 * math.pi)
    c.arc_negative(0, -s * 0.1, s * 0.28, 2 * math.pi, math.pi)
    c.close_path()


ICONS = {
    "home": icon_home, "next": icon_next, "play": icon_play, "camera": icon_camera,
    "save": icon_save, "soundOn": icon_sound_on, "soundOff": icon_sound_off, "close": icon_close,
    "ok": icon_ok, "replay": icon_replay, "star": icon_star, "info": icon_info, "lock": icon_lock,
}


def draw_icon(ctx, icon, cx, cy, s, color=(1, 1, 1), shadow=None):
    """Draws an icon (a name of ICONS or a function) centred at (cx, cy), half-size s."""
    fn = ICONS[icon] if isinstance(icon, str) else icon
    for dy, col, a in ([(s * 0.09, shadow, 0.55)] if shadow else []) + [(0, color, 1.0)]:
        ctx.save()
        ctx.translate(cx, cy + dy)
        ctx.new_path()
        fn(ctx, s)
        ctx.set_source_rgba(*P.rgb(col), a)
        ctx.fill()
        ctx.restore()


def draw_round_button(ctx, cx, cy, r, color, icon=None, icon_scale=0.5):
    """A glossy round button of radius r: white rim, shaded disc, gloss and a white icon."""
    base = P.rgb(color)
    P.drop_shadow(ctx, P.circle(cx, cy, r), dy=r * 0.08, blur=r * 0.12, alpha=0.35)
    P.shape(ctx, P.circle(cx, cy, r), (1, 1, 1), line=P.outline_of(base), lw=max(1.5, r * 0.06),
            shade=0.05, light=0.0)
    inner = r * 0.86
    g = cairo.RadialGradient(cx - inner * 0.3, cy - inner * 0.45, inner * 0.1, cx, cy, inner * 1.05)
    g.add_color_stop_rgb(0, *P.lighter(base, 0.35))
    g.add_color_stop_rgb(0.6, *base)
    g.add_color_stop_rgb(1, *P.darker(base, 0.22))
    ctx.save()
    P.circle(cx, cy, inner)(ctx)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()
    if icon is not None:
        draw_icon(ctx, icon, cx, cy + r * 0.02, r * icon_scale, shadow=P.darker(base, 0.35))
    P.gloss(ctx, cx, cy - inner * 0.48, inner * 0.72, inner * 0.42, alpha=0.5)


def round_button(tree, rel, icon, color, diameter=64):
    """Writes a button picture diameter pixels across (plus room for its shadow)."""
    pad = max(3, int(diameter * 0.07))
    canvas = P.Canvas(diameter + 2 * pad, diameter + 2 * pad + int(diameter * 0.04))
    r = diameter / 2
    draw_round_button(canvas.ctx, pad + r, pad + r, r - 1, color, icon)
    canvas.save(tree, rel)


def pill_button(tree, rel, label, color, w, h, icon=None, font_size=None):
    """A glossy rounded-rectangle button with a label (and an optional icon on its left)."""
    pad = max(4, int(h * 0.1))
    canvas = P.Canvas(w + 2 * pad, h + 2 * pad + int(h * 0.05))
    ctx = canvas.ctx
    base = P.rgb(color)
    outer = P.rounded_rect(pad, pad, w, h, h / 2)
    P.drop_shadow(ctx, outer, dy=h * 0.06, blur=h * 0.1, alpha=0.35)
    P.shape(ctx, outer, (1, 1, 1), line=P.outline_of(base), lw=2.5, shade=0.05, light=0)
    b = h * 0.08
    P.shape(ctx, P.rounded_rect(pad + b, pad + b, w - 2 * b, h - 2 * b, h / 2 - b), base,
            outline=False, shade=0.12, light=0.3)
    size = font_size or h * 0.46
    tx = pad + w / 2
    # The label's box: the pill's face less its round ends (and the icon, with a gap after it).
    box = (pad + h * 0.3, pad + b, w - h * 0.6, h - 2 * b)
    if icon is not None:
        tx += h * 0.22
        box = (tx - (w - h * 1.3) / 2, pad + b, w - h * 1.3, h - 2 * b)
        s = h * 0.24
        draw_icon(ctx, icon, pad + h * 0.55, pad + h / 2, s, shadow=P.darker(base, 0.35))
    P.text(ctx, label, tx, pad + h / 2 + size * 0.36, size, (1, 1, 1), outline=P.darker(base, 0.3),
           outline_w=size * 0.08, shadow=P.darker(base, 0.5), box=box)
    P.gloss(ctx, pad + w / 2, pad + h * 0.3, w * 0.44, h * 0.22, alpha=0.45)
    canvas.save(tree, rel)
