"""The snapshot frame every level with a camera shows, and the loading screen (folder scenes).

snapShot.csb: "frame" (a photo card with "pic", "save" and "cross"); "snap" brings it in from
above, "snapOut" sends it back; at rest (frame 0) it waits above the screen.
loadingSc.csb: the logo, the bar "LoadingBar_0" (empty at start) over its track "LoadingBar".
"""
import cairo

from kit import paint as P, scenery as S, ui as U
from kit.buttons import COLORS, draw_round_button
from kit.scene import Scene, bar, node, ref, sprite

FRAME_W, FRAME_H = 560, 430
PIC_SCALE = 0.5
OFF_SCREEN = (480, 1010)
SHOWN = (480, 330)


def _photo_frame(tree):
    c = P.Canvas(FRAME_W + 20, FRAME_H + 24)
    ctx = c.ctx
    x, y, w, h = 10, 8, FRAME_W, FRAME_H
    card = P.rounded_rect(x, y, w, h, 18)
    P.drop_shadow(ctx, card, dy=8, blur=12, alpha=0.35)
    P.shape(ctx, card, "#ffffff", line="#e7c6de", lw=3, shade=0.04, light=0.02)
    # The window the capture shows through: a soft inner shadow round it.
    pw, ph = 960 * PIC_SCALE, 640 * PIC_SCALE
    px, py = x + (w - pw) / 2, y + 34
    P.shape(ctx, P.rounded_rect(px - 6, py - 6, pw + 12, ph + 12, 8), "#f4e6f1", lw=2, shade=0.1)
    # Washi tape on two corners and a caption.
    for tx, ty, rot, col in ((x + 40, y + 6, -0.5, "#ffb3d6"), (x + w - 40, y + 6, 0.5, "#b8e3ff")):
        ctx.save()
        ctx.translate(tx, ty)
        ctx.rotate(rot)
        P.shape(ctx, P.rounded_rect(-42, -13, 84, 26, 3), col, lw=1.5, shade=0.05, alpha=0.85)
        ctx.restore()
    # The caption: under the window, up to a gap before the hearts.
    P.text(ctx, "My Twirl Gala look!", x + 34, y + h - 26, 30, U.PLUM, align="left",
           box=(x + 24, py + ph + 8, w - 300, y + h - 6 - (py + ph + 8)))
    for i, col in enumerate(("#ff6fae", "#ffc940", "#9b6bff")):
        P.shape(ctx, P.heart(x + w - 250 + i * 34, y + h - 38, 11), col, lw=1.8, shade=0.1,
                highlight=0.3)
    c.save(tree, "scenes/snapShot/frame.png")
    # Where the window's centre lies in the frame's own space (y up).
    return px + pw / 2, c.h - (py + ph / 2)


def _placeholder_photo(tree):
    # What the frame shows until a capture replaces it: a soft studio backdrop in a capture's box,
    # kept at the size the frame shows it.
    c = P.Canvas(960, 640)
    S.vertical(c.ctx, 0, 0, 960, 640, [(0, "#ffd1ea"), (1, "#c9b6ff")])
    S.bokeh(c.ctx, 960, 640, 24, ["#ffffff", "#fff0a8"], seed=4, rmin=20, rmax=70, alpha=0.35)
    c.save(tree, "scenes/snapShot/photo.png", PIC_SCALE)
    return c.box


def _close_button(tree, rel, diameter=58):
    pad = 5
    c = P.Canvas(diameter + 2 * pad, diameter + 2 * pad + 3)
    draw_round_button(c.ctx, pad + diameter / 2, pad + diameter / 2, diameter / 2 - 1,
                      COLORS["close"], "close", icon_scale=0.42)
    c.save(tree, rel)


def snapshot(tree):
    window = _photo_frame(tree)
    photo_box = _placeholder_photo(tree)
    _close_button(tree, "scenes/snapShot/cross.png")
    dim = P.Canvas(96, 64)
    dim.ctx.set_source_rgb(0.12, 0.04, 0.16)
    dim.ctx.paint()
    dim.save(tree, "scenes/snapShot/dim.png")

    root = node("snapShot", size=(960, 640))
    root.add(sprite("dim", "snapShot/dim.png", pos=(480, 320), scale=10, opacity=0))
    frame = root.add(sprite("frame", "snapShot/frame.png", pos=OFF_SCREEN))
    fw, fh = FRAME_W + 20, FRAME_H + 24
    frame.add(sprite("pic", "snapShot/photo.png", pos=window, scale=PIC_SCALE, size=photo_box))
    frame.add(sprite("save", "save.png", pos=(fw - 62, 48), z=2))
    frame.add(sprite("cross", "snapShot/cross.png", pos=(fw - 22, fh - 18), z=2))

    s = Scene(root)
    snap = s.anim("snap", 42)
    snap.keys("frame", "pos", (0, OFF_SCREEN, "backOut"), (36, SHOWN), (42, SHOWN))
    snap.keys("frame", "rot", (0, 9, "sineOut"), (30, -2, "sineInOut"), (42, 0))
    snap.keys("dim", "opacity", (0, 0), (20, 140), (42, 140))
    out = s.anim("snapOut", 30)
    out.keys("frame", "pos", (0, SHOWN, "backIn"), (26, OFF_SCREEN), (30, OFF_SCREEN))
    out.keys("frame", "rot", (0, 0, "sineIn"), (26, -8), (30, 0))
    out.keys("dim", "opacity", (0, 140), (24, 0), (30, 0))
    s.write(tree, "scenes/snapShot.csb")


def loading(tree):
    w, h = 960, 640
    bg = P.Canvas(w, h)
    ctx = bg.ctx
    S.vertical(ctx, 0, 0, w, h, [(0, "#ffc6e6"), (0.55, "#e7b8ff"), (1, "#b59cff")])
    S.glow(ctx, 480, 400, 430, "#fff4fb", 0.7)
    S.bokeh(ctx, w, h, 40, ["#ffffff", "#ffe9a8", "#ffc2e2"], seed=9, rmin=10, rmax=55, alpha=0.3)
    for i, (x, y, r) in enumerate(((120, 520, 16), (840, 560, 20), (90, 200, 12), (880, 240, 14),
                                   (300, 590, 10), (660, 600, 12), (200, 90, 14), (760, 80, 16))):
        S.sparkle(ctx, x, y, r, "#ffffff", 0.9)
    bg.save(tree, "scenes/loading/bg.png")

    logo = P.Canvas(640, 220)
    U.logo(logo.ctx, 320, 150, 118)
    logo.save(tree, "scenes/loading/logo.png")

    track_w, track_h = 540, 48
    tr = P.Canvas(track_w + 12, track_h + 14)
    t = tr.ctx
    P.drop_shadow(t, P.rounded_rect(6, 6, track_w, track_h, track_h / 2), dy=4, blur=6, alpha=0.3)
    P.shape(t, P.rounded_rect(6, 6, track_w, track_h, track_h / 2), "#ffffff", line="#b07acc",
            lw=3, shade=0.05, light=0)
    P.shape(t, P.rounded_rect(14, 14, track_w - 16, track_h - 16, (track_h - 16) / 2), "#f0ddf7",
            outline=False, shade=0.15, light=0)
    tr.save(tree, "scenes/loading/track.png")

    fill = P.Canvas(track_w + 12, track_h + 14)
    f = fill.ctx
    path = P.rounded_rect(14, 14, track_w - 16, track_h - 16, (track_h - 16) / 2)
    f.save()
    path(f)
    f.clip()
    g = cairo.LinearGradient(0, 14, 0, track_h - 2)
    g.add_color_stop_rgb(0, *P.rgb("#ff9ad2"))
    g.add_color_stop_rgb(1, *P.rgb("#ff3d9a"))
    f.set_source(g)
    f.paint()
    # Candy stripes.
    for x in range(-40, track_w + 40, 28):
        f.move_to(x, track_h + 4)
        f.line_to(x + 14, track_h + 4)
        f.line_to(x + 34, 4)
        f.line_to(x + 20, 4)
        f.close_path()
    f.set_source_rgba(1, 1, 1, 0.22)
    f.fill()
    P.gloss(f, (track_w + 12) / 2, 21, track_w * 0.48, 6, alpha=0.55)
    f.restore()
    fill.save(tree, "scenes/loading/fill.png")

    U.label(tree, "scenes/loading/text.png", "Loading...", 34, "#ffffff", outline=U.PLUM)

    root = node("loadingSc", size=(960, 640))
    root.add(sprite("bg", "loading/bg.png", pos=(480, 320)))
    root.add(sprite("logo", "loading/logo.png", pos=(480, 426), z=1))
    root.add(bar("LoadingBar", "loading/track.png", 100, pos=(480, 150), z=3))
    root.add(bar("LoadingBar_0", "loading/fill.png", 0, pos=(480, 150), z=4))
    root.add(sprite("text", "loading/text.png", pos=(480, 98), z=3))
    # The two girls wait at the sides while the bar fills.
    root.add(ref("Girl1", "MainMenuGirl1.csb", pos=(112, 8), scale=0.8, z=2))
    root.add(ref("Girl2", "MainMenuGirl2.csb", pos=(848, 8), scale=0.8, z=2))
    Scene(root).write(tree, "scenes/loadingSc.csb")


def build(tree):
    snapshot(tree)
    loading(tree)
