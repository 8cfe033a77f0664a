"""The app icon: a candy tile with a twirling ball gown, a sparkle and a star.

Folder desktop/hicolor holds it as the icon theme wants it (the install copies the folder into
share/icons/hicolor for the menu entry): PNGs at the usual sizes and a scalable SVG. The web build
puts desktop/icon-192.png and the 512 px one beside its page for the web app manifest. The window's
own icon is host/windowIcon.png, the one file of these the game loads (platform/desktop/SdlView.cpp).
"""
import cairo

from kit import paint as P, scenery as S

SIZE = 256  # design units of the drawing
# Sizes drawn from the 256 px picture, filtered down (the outlines keep their weight), and drawn
# afresh at their own scale.
SMALLER = (16, 22, 24, 32, 48, 64, 128)
LARGER = (512,)
WEB_ICON = 192
WINDOW_ICON = 64


def _tile(ctx):
    tile = P.rounded_rect(8, 8, SIZE - 16, SIZE - 16, 54)
    P.drop_shadow(ctx, tile, dy=4, blur=5, alpha=0.3)
    P.shape(ctx, tile, "#ff8fc8", lw=4, shade=0.08, light=0.3)
    ctx.save()
    ctx.new_path()
    tile(ctx)
    ctx.clip()
    S.vertical(ctx, 8, 8, SIZE - 16, SIZE - 16, [(0, "#ffb3da"), (0.55, "#e58cf0"), (1, "#9b6bff")])
    S.bokeh(ctx, SIZE, SIZE, 10, ["#ffffff", "#fff0a8"], seed=7, rmin=10, rmax=34, alpha=0.3)
    ctx.restore()


def _twirl_arcs(ctx, cx, cy):
    # Motion arcs round the skirt: the twirl.
    for i, (r, a0, a1) in enumerate(((92, 0.15, 0.95), (104, 2.25, 3.0), (84, 3.5, 4.1))):
        ctx.save()
        ctx.new_path()
        ctx.arc(cx, cy, r, a0, a1)
        ctx.set_line_width(7 - i)
        ctx.set_source_rgba(1, 1, 1, 0.75)
        ctx.stroke()
        ctx.restore()


def _gown(ctx, cx):
    # The skirt: a bell swung to one side, with a scalloped hem.
    hem_y, waist_y = 206, 120
    hem = []
    for i in range(7):
        x = cx - 74 + i * 148 / 6 + 10
        hem.append((x, hem_y + (6 if i % 2 else -2)))
    skirt = P.smooth([(cx - 16, waist_y), (cx - 46, 160), (cx - 72, 196)] + hem[1:-1] +
                     [(cx + 92, 190), (cx + 56, 156), (cx + 20, waist_y)], tension=0.35)
    P.shape(ctx, skirt, "#ff5fa2", lw=4, shade=0.18, highlight=0.25)
    # A fold of lighter satin on the skirt, and its frill.
    fold = P.smooth([(cx - 2, waist_y + 6), (cx + 20, 160), (cx + 34, 198), (cx + 8, 200),
                     (cx - 6, 160)], tension=0.4)
    P.shape(ctx, fold, "#ff9cc6", outline=False, shade=0.0, highlight=0.2)
    for i in range(6):
        x = cx - 58 + i * 27
        P.shape(ctx, P.circle(x, hem_y + 4 + (3 if i % 2 else 0), 9), "#ffe3f1", lw=2.2, shade=0.1)
    # The bodice with its sash and bow.
    bodice = P.smooth([(cx - 22, 72), (cx, 66), (cx + 22, 72), (cx + 20, waist_y), (cx - 18, waist_y)],
                      tension=0.3)
    P.shape(ctx, bodice, "#ff5fa2", lw=4, shade=0.16, highlight=0.3)
    sash = P.rounded_rect(cx - 24, waist_y - 8, 48, 14, 7)
    P.shape(ctx, sash, "#ffd447", lw=3, shade=0.12, highlight=0.3)
    for sx in (-1, 1):
        loop = P.ellipse(cx + sx * 14, waist_y - 2, 12, 8, sx * 0.4)
        P.shape(ctx, loop, "#ffd447", lw=2.5, shade=0.12)
    P.shape(ctx, P.circle(cx, waist_y - 1, 6), "#ffb000", lw=2.5, shade=0.1)
    # The straps.
    for sx in (-1, 1):
        P.stroke(ctx, P.poly([(cx + sx * 18, 72), (cx + sx * 12, 52)], closed=False), "#ff5fa2", 6)


def _draw(ctx):
    _tile(ctx)
    cx = SIZE / 2 - 4
    _twirl_arcs(ctx, cx + 8, 150)
    _gown(ctx, cx)
    P.shape(ctx, P.rounded_star(196, 62, 26, 12), "#ffd447", lw=3, shade=0.12, highlight=0.35)
    for x, y, r in ((58, 64, 16), (210, 214, 11), (44, 178, 9)):
        S.sparkle(ctx, x, y, r)
    P.gloss(ctx, SIZE / 2, 40, 92, 24, alpha=0.4)
    # A thin ring of the tile's rim on top, so the gloss stays inside it.
    ctx.save()
    ctx.new_path()
    P.rounded_rect(8, 8, SIZE - 16, SIZE - 16, 54)(ctx)
    ctx.set_line_width(4)
    ctx.set_source_rgba(*P.outline_of(P.rgb("#ff8fc8")), 0.9)
    ctx.stroke()
    ctx.restore()


def _theme_path(size):
    return "desktop/hicolor/%dx%d/apps/twirlgala.png" % (size, size)


def _scaled(picture, size):
    small = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(small)
    ctx.scale(size / SIZE, size / SIZE)
    ctx.set_source_surface(picture, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    small.flush()
    return small


def build(tree):
    c = P.Canvas(SIZE, SIZE)
    _draw(c.ctx)
    c.save(tree, _theme_path(SIZE))
    for size in SMALLER:
        _scaled(c.surface, size).write_to_png(tree.path(_theme_path(size)))
    _scaled(c.surface, WINDOW_ICON).write_to_png(tree.path("host/windowIcon.png"))
    for size, rel in [(size, _theme_path(size)) for size in LARGER] + [(WEB_ICON, "desktop/icon-192.png")]:
        big = P.Canvas(size, size)
        big.ctx.scale(size / SIZE, size / SIZE)
        _draw(big.ctx)
        big.save(tree, rel)
    svg = cairo.SVGSurface(tree.path("desktop/hicolor/scalable/apps/twirlgala.svg"), SIZE, SIZE)
    ctx = cairo.Context(svg)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    _draw(ctx)
    svg.finish()
