"""The house style: colours, soft-outlined shaded shapes, gloss, shadows and text, on cairo.

Every picture of the game is drawn with these few tools so that the whole game shares one flat
cartoon look: a flat base colour, a soft shade on the side away from the light (the light comes from
the upper left), a small highlight towards it, and a soft outline in a darker tone of the fill.

Two kinds of canvas exist: Canvas, in pixels with y down (backgrounds, buttons, text), and
canvas.rig_space(...), in design units with y up (the rig parts of the girls, whose geometry is
shared with the scene files).
"""
import math

import cairo
import numpy

from . import lang

# In-picture text has two faces: the display face for titles, badges and buttons (Comic Neue,
# Debian fonts-comic-neue) and the reading face for running text (Andika, fonts-sil-andika: print
# letter forms made for children learning to read, Latin and Cyrillic).
DISPLAY = "Comic Neue"
READING = "Andika"

INK = (0.30, 0.13, 0.32)  # the darkest outline tone, a plum rather than black


def rgb(value, alpha=None):
    """'#rrggbb' (or a tuple) -> (r, g, b[, a]) floats."""
    if isinstance(value, str):
        v = value.lstrip("#")
        c = tuple(int(v[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    else:
        c = tuple(value[:3])
    return c if alpha is None else c + (alpha,)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lighter(c, t=0.3):
    return mix(c, (1, 1, 1), t)


def darker(c, t=0.3):
    return mix(c, (0.12, 0.02, 0.14), t)


def outline_of(c):
    """The soft outline tone of a fill: the fill darkened towards plum."""
    return mix(c, INK, 0.62)


class Canvas:
    """An RGBA picture w x h pixels; user space starts as pixels, y down."""

    def __init__(self, w, h):
        self.w, self.h = int(math.ceil(w)), int(math.ceil(h))
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.w, self.h)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_antialias(cairo.ANTIALIAS_BEST)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def rig_space(self, x0, y0, scale):
        """Switches to design units with y up: (x0, y0) lands on the lower-left pixel corner."""
        self.ctx.identity_matrix()
        self.ctx.translate(0, self.h)
        self.ctx.scale(scale, -scale)
        self.ctx.translate(-x0, -y0)

    def save(self, tree, rel, shown=1.0):
        """Writes the picture. shown < 1: the game never draws it larger than that share of its
        w x h, so only those pixels are kept (the finished picture, filtered down); the scene
        file then gives its sprite size=canvas.box, the box it is drawn in, to look the same."""
        self.surface.flush()
        if shown >= 1:
            self.surface.write_to_png(tree.path(rel))
            return
        w, h = self.shown_size(shown)
        small = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        ctx = cairo.Context(small)
        ctx.scale(w / self.w, h / self.h)
        ctx.set_source_surface(self.surface, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        small.flush()
        small.write_to_png(tree.path(rel))

    @property
    def box(self):
        return (self.w, self.h)

    def shown_size(self, shown):
        """The pixels of the picture when it is kept at the share shown of its size."""
        return (max(1, int(math.ceil(self.w * shown - 1e-6))), max(1, int(math.ceil(self.h * shown - 1e-6))))


def px(ctx, n):
    """n device pixels as a user-space length."""
    dx, dy = ctx.device_to_user_distance(n, 0)
    return math.hypot(dx, dy)


def _device_shift(ctx, dx, dy):
    ux, uy = ctx.device_to_user_distance(dx, dy)
    ctx.translate(ux, uy)


def _vertical_gradient(ctx, top_color, bottom_color):
    """A gradient across the current path's extent, light on the screen's top."""
    x0, y0, x1, y1 = ctx.fill_extents()
    # Which end of the extent is up on screen depends on the transform (rig space has y up).
    _, dy0 = ctx.user_to_device(x0, y0)
    _, dy1 = ctx.user_to_device(x0, y1)
    top, bottom = (y0, y1) if dy0 < dy1 else (y1, y0)
    g = cairo.LinearGradient(x0, top, x0, bottom)
    g.add_color_stop_rgb(0, *rgb(top_color))
    g.add_color_stop_rgb(1, *rgb(bottom_color))
    return g


def shape(ctx, path, color, *, line=None, lw=2.6, shade=0.16, shade_px=None, light=0.14,
          highlight=0.0, gradient=True, alpha=1.0, outline=True, pattern=None):
    """Fills path (a function that builds it on ctx) in the house style.

    color: the base fill; shade: how much darker the crescent away from the light is;
    highlight: strength of a white sheen towards the light (0 = none); line: outline colour
    (default: the fill's outline tone); lw: outline width in device pixels; pattern: a function
    pattern(ctx) drawing prints (dots, stripes) inside the shape, under its shading.
    """
    base = rgb(color)
    ctx.save()
    ctx.new_path()
    path(ctx)
    x0, y0, x1, y1 = ctx.fill_extents()
    size_px = max(1.0, min(abs(ctx.user_to_device_distance(x1 - x0, 0)[0]),
                           abs(ctx.user_to_device_distance(0, y1 - y0)[1])))
    if gradient:
        ctx.set_source(_vertical_gradient(ctx, lighter(base, light), darker(base, light * 0.6)))
    else:
        ctx.set_source_rgb(*base)
    if alpha < 1:
        ctx.clip_preserve()
        ctx.paint_with_alpha(alpha)
    else:
        ctx.fill_preserve()
    ctx.clip()
    if pattern is not None:
        ctx.save()
        pattern(ctx)
        ctx.restore()
    if shade > 0:
        # The shade: the shape itself, shifted towards the light, cut out of a darker fill.
        d = shade_px if shade_px is not None else max(2.0, size_px * 0.09)
        ctx.push_group()
        ctx.set_source_rgb(*darker(base, shade * 2.2))
        ctx.paint()
        ctx.save()
        _device_shift(ctx, -d, -d * 0.8)
        ctx.new_path()
        path(ctx)
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        ctx.fill()
        ctx.restore()
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.55 * alpha)
    if highlight > 0:
        d = max(1.5, size_px * 0.07)
        ctx.push_group()
        ctx.set_source_rgb(1, 1, 1)
        ctx.paint()
        ctx.save()
        _device_shift(ctx, d, d)
        ctx.new_path()
        path(ctx)
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        ctx.fill()
        ctx.restore()
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(highlight * alpha)
    ctx.restore()
    if outline and lw > 0:
        ctx.save()
        ctx.new_path()
        path(ctx)
        ctx.set_line_width(px(ctx, lw))
        ctx.set_source_rgba(*rgb(line if line is not None else outline_of(base)), 0.95 * alpha)
        ctx.stroke()
        ctx.restore()


def stroke(ctx, path, color, lw, alpha=1.0):
    """A plain line of lw device pixels (brows, lashes, smiles)."""
    ctx.save()
    ctx.new_path()
    path(ctx)
    ctx.set_line_width(px(ctx, lw))
    ctx.set_source_rgba(*rgb(color), alpha)
    ctx.stroke()
    ctx.restore()


def flat(ctx, path, color, alpha=1.0):
    ctx.save()
    ctx.new_path()
    path(ctx)
    ctx.set_source_rgba(*rgb(color), alpha)
    ctx.fill()
    ctx.restore()


def soft_glow(ctx, x, y, r, color, alpha=1.0):
    """A round glow fading to nothing at radius r (blush, lights, sparkles)."""
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    c = rgb(color)
    g.add_color_stop_rgba(0, *c, alpha)
    g.add_color_stop_rgba(0.5, *c, alpha * 0.45)
    g.add_color_stop_rgba(1, *c, 0)
    ctx.save()
    ctx.set_source(g)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def drop_shadow(ctx, path, dx=0, dy=4, blur=6, alpha=0.28):
    """A soft shadow under a shape: a few widening strokes of decreasing strength."""
    ctx.save()
    _device_shift(ctx, dx, dy)
    steps = 5
    for i in range(steps, 0, -1):
        ctx.new_path()
        path(ctx)
        ctx.set_source_rgba(*INK, alpha / steps * 1.4)
        ctx.set_line_width(px(ctx, blur * i / steps * 2))
        ctx.stroke_preserve()
        ctx.fill()
    ctx.restore()


def gloss(ctx, cx, cy, rx, ry, alpha=0.55):
    """The glossy sheen of a button: a white ellipse fading downwards."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    g = cairo.LinearGradient(0, -1, 0, 1)
    g.add_color_stop_rgba(0, 1, 1, 1, alpha)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


# --- paths ---------------------------------------------------------------------------------------

def circle(x, y, r):
    return lambda c: c.arc(x, y, r, 0, 2 * math.pi)


def ellipse(x, y, rx, ry, angle=0.0):
    def p(c):
        c.save()
        c.translate(x, y)
        c.rotate(angle)
        c.scale(rx, ry)
        c.arc(0, 0, 1, 0, 2 * math.pi)
        c.restore()
    return p


def rounded_rect(x, y, w, h, r):
    def p(c):
        rr = min(r, w / 2, h / 2)
        c.new_sub_path()
        c.arc(x + w - rr, y + rr, rr, -math.pi / 2, 0)
        c.arc(x + w - rr, y + h - rr, rr, 0, math.pi / 2)
        c.arc(x + rr, y + h - rr, rr, math.pi / 2, math.pi)
        c.arc(x + rr, y + rr, rr, math.pi, 1.5 * math.pi)
        c.close_path()
    return p


def poly(points, closed=True):
    def p(c):
        c.move_to(*points[0])
        for q in points[1:]:
            c.line_to(*q)
        if closed:
            c.close_path()
    return p


def smooth(points, closed=True, tension=0.5):
    """A smooth curve through points (Catmull-Rom turned into Bezier segments)."""
    def p(c):
        pts = list(points)
        n = len(pts)
        if n < 3:
            return poly(pts, closed)(c)
        c.move_to(*pts[0])
        last = n if closed else n - 1
        for i in range(last):
            p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
            p1 = pts[i]
            p2 = pts[(i + 1) % n]
            p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
            k = tension / 3.0 * 2
            c1 = (p1[0] + (p2[0] - p0[0]) * k / 2, p1[1] + (p2[1] - p0[1]) * k / 2)
            c2 = (p2[0] - (p3[0] - p1[0]) * k / 2, p2[1] - (p3[1] - p1[1]) * k / 2)
            c.curve_to(*c1, *c2, *p2)
        if closed:
            c.close_path()
    return p


def star_points(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2, round_=0.35):
    """A star with softened points (the house star)."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)

    def p(c):
        m = len(pts)
        for i in range(m):
            a, b, d = pts[i - 1], pts[i], pts[(i + 1) % m]
            s = (a[0] + (b[0] - a[0]) * (1 - round_ / 2), a[1] + (b[1] - a[1]) * (1 - round_ / 2))
            e = (b[0] + (d[0] - b[0]) * round_ / 2, b[1] + (d[1] - b[1]) * round_ / 2)
            if i == 0:
                c.move_to(*s)
            else:
                c.line_to(*s)
            c.curve_to(b[0], b[1], b[0], b[1], *e)
        c.close_path()
    return p


def heart(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy), y down."""
    def p(c):
        c.move_to(cx, cy + s * 0.95)
        c.curve_to(cx - s * 1.25, cy + s * 0.05, cx - s * 0.95, cy - s * 0.95, cx, cy - s * 0.42)
        c.curve_to(cx + s * 0.95, cy - s * 0.95, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.95)
        c.close_path()
    return p


def heart_up(cx, cy, s):
    """heart() for y-up space (the rigs and their clothes): the same heart, its point down."""
    def p(c):
        c.move_to(cx, cy - s * 0.95)
        c.curve_to(cx - s * 1.25, cy - s * 0.05, cx - s * 0.95, cy + s * 0.95, cx, cy + s * 0.42)
        c.curve_to(cx + s * 0.95, cy + s * 0.95, cx + s * 1.25, cy - s * 0.05, cx, cy - s * 0.95)
        c.close_path()
    return p


def combine(*paths):
    def p(c):
        for q in paths:
            q(c)
    return p


# --- text ----------------------------------------------------------------------------------------

def font(ctx, size, bold=True, family=DISPLAY):
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


# The narrow no-break space is drawn as this share of the size (the display face has no glyph).
THIN_SPACE = 0.16


def _pieces(s):
    return s.split(lang.NARROW_NO_BREAK_SPACE)


def text_width(ctx, s):
    size = ctx.get_font_matrix().xx
    return sum(ctx.text_extents(p).x_advance for p in _pieces(s)) + size * THIN_SPACE * (len(_pieces(s)) - 1)


def _text_path(ctx, s, x, y):
    """Adds the line s to the path, its baseline starting at (x, y)."""
    size = ctx.get_font_matrix().xx
    for i, piece in enumerate(_pieces(s)):
        if i:
            x += size * THIN_SPACE
        ctx.move_to(x, y)
        ctx.text_path(piece)
        x += ctx.text_extents(piece).x_advance


def wrap(ctx, text, width):
    """Splits text into lines no wider than width with the current font (lang.breakable_words:
    never at a no-break space, never before a closing mark)."""
    lines = []
    for para in text.split("\n"):
        line = ""
        for w in lang.breakable_words(para):
            trial = (line + " " + w) if line else w
            if line and text_width(ctx, trial) > width:
                lines.append(line)
                line = w
            else:
                line = trial
        lines.append(line)
    return lines


# A translated text may shrink to this share of its size to fit its box; a longer one stops the
# build (its table must say it shorter).
SMALLEST_FIT = 0.6
# Each try at fitting a text shrinks it this much.
_FIT_STEP = 0.97


_DISPLAY_READS = {}  # language code -> whether the display face has all its letters


def _display_reads(code):
    """Whether the display face has every letter the language's table writes."""
    if code not in _DISPLAY_READS:
        letters = lang.letters() or set()
        probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
        font(probe, 10, True, DISPLAY)
        scaled = probe.get_scaled_font()
        _DISPLAY_READS[code] = all(scaled.text_to_glyphs(0, 0, ch, False)[0].index != 0
                                   for ch in letters if not ch.isspace())
    return _DISPLAY_READS[code]


def _face(face, english, words):
    """The face words are drawn in. Words the same as the English keep the English face (their
    picture stays shared); a language whose letters the display face lacks reads the reading
    face everywhere (Cyrillic, Turkish)."""
    if face == DISPLAY and words != english and not _display_reads(lang.current()):
        return READING
    return face


class _Look:
    """How a text is drawn: its colour or fill pattern, the rim under it, the soft shadow."""

    def __init__(self, size, color, outline, outline_w, shadow, fill, bold, face):
        self.size, self.color, self.fill, self.bold, self.face = size, color, fill, bold, face
        self.outline = outline if outline is not None and outline_w > 0 else None
        self.outline_w, self.shadow = outline_w, shadow

    def at(self, share):
        """The look at share of its size (the rim shrinks with it)."""
        return _Look(self.size * share, self.color, self.outline, self.outline_w * share, self.shadow,
                     self.fill, self.bold, self.face)

    def draw(self, ctx, lines, ink=False):
        """Draws lines [(s, x, y)] (baseline starts); ink: everything opaque, for measuring."""
        font(ctx, self.size, self.bold, self.face)
        ctx.save()
        if self.shadow is not None:
            ctx.new_path()
            for s, x, y in lines:
                _text_path(ctx, s, x + self.size * 0.04, y + self.size * 0.08)
            ctx.set_source_rgba(*rgb(self.shadow), 1 if ink else 0.35)
            ctx.set_line_width(self.outline_w + self.size * 0.06)
            ctx.stroke_preserve()
            ctx.fill()
        ctx.new_path()
        for s, x, y in lines:
            _text_path(ctx, s, x, y)
        if self.outline is not None:
            ctx.set_source_rgb(*rgb(self.outline))
            ctx.set_line_width(self.outline_w * 2)
            ctx.stroke_preserve()
        if self.fill is not None and not ink:
            ctx.set_source(self.fill)
        else:
            ctx.set_source_rgb(*rgb(self.color))
        ctx.fill()
        ctx.restore()


def _box_path(box):
    """A fit box as a path: a rectangle (x, y, w, h) or a path function (a badge's shape)."""
    if callable(box):
        return box
    x, y, w, h = box
    return lambda c: c.rectangle(x, y, w, h)


def _ink_outside(ctx, look, lines, box):
    """How many pixels of the text's ink lie outside its box (or outside the picture): a pixel
    counts when the ink covers more than half of it and the box less than a quarter."""
    target = ctx.get_target()
    matrix = ctx.get_matrix()
    # The masks cover the ink's extent in device pixels, rims and shadow included.
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    probe.set_matrix(matrix)
    font(probe, look.size, look.bold, look.face)
    for s, x, y in lines:
        _text_path(probe, s, x, y)
        _text_path(probe, s, x + look.size * 0.04, y + look.size * 0.08)
    probe.set_line_width(max(look.outline_w * 2, look.outline_w + look.size * 0.06))
    ux0, uy0, ux1, uy1 = probe.stroke_extents()
    corners = [matrix.transform_point(cx, cy) for cx in (ux0, ux1) for cy in (uy0, uy1)]
    x0 = int(math.floor(min(p[0] for p in corners))) - 2
    y0 = int(math.floor(min(p[1] for p in corners))) - 2
    x1 = int(math.ceil(max(p[0] for p in corners))) + 2
    y1 = int(math.ceil(max(p[1] for p in corners))) + 2
    w, h = x1 - x0, y1 - y0

    def mask(draw):
        surface = cairo.ImageSurface(cairo.FORMAT_A8, w, h)
        c = cairo.Context(surface)
        c.translate(-x0, -y0)
        c.transform(matrix)
        c.set_antialias(cairo.ANTIALIAS_BEST)
        draw(c)
        surface.flush()
        stride = surface.get_stride()
        return numpy.frombuffer(surface.get_data(), numpy.uint8).reshape(h, stride)[:, :w]

    def room(c):
        # The box, inside the picture.
        c.save()
        c.identity_matrix()
        c.translate(-x0, -y0)
        c.rectangle(0, 0, target.get_width(), target.get_height())
        c.restore()
        c.clip()
        c.new_path()
        _box_path(box)(c)
        c.fill()

    ink = mask(lambda c: look.draw(c, lines, ink=True))
    inside = mask(room)
    return int(numpy.count_nonzero((ink > 128) & (inside < 64)))


def _too_small(s, size, box):
    code = lang.current()
    fix = "give it a larger box" if code == lang.ENGLISH else "shorten it in languages/%s.py" % code.replace("-", "_")
    return ValueError("%r does not fit its box %s at %.0f%% of %.0f px: %s"
                      % (s, _describe(box), SMALLEST_FIT * 100, size, fix))


def _describe(box):
    return "(%s)" % ", ".join("%.0f" % v for v in box) if not callable(box) else "(a shape)"


# Per language, the smallest share of its size a text was drawn at (the generator prints it).
smallest_scale = {}


def _note_scale(share):
    code = lang.current()
    smallest_scale[code] = min(smallest_scale.get(code, 1.0), share)


def text(ctx, s, x, y, size, color, *, box, outline=None, outline_w=0, align="center", bold=True,
         shadow=None, face=DISPLAY, fill=None, upper=False):
    """Draws one line (in the current language) with its baseline's anchor at (x, y) (pixels, y down).

    box: what the words must stay inside, rims and shadow included: a rectangle (x, y, w, h) or a
    path function (a badge's shape); a longer line is drawn smaller, its middle kept on the same
    height, and one whose ink still leaves the box at SMALLEST_FIT of its size stops the build.
    align: 'left', 'center' or 'right'; outline: colour of a rim outline_w pixels wide drawn
    under the fill; shadow: colour of a soft drop shadow; fill: a cairo pattern instead of color;
    upper: in capitals, by the language's own case rules (a badge).
    """
    words = lang.tr(s)
    words = lang.typeset(lang.upper(words) if upper else words)
    look = _Look(size, color, outline, outline_w, shadow, fill, bold, _face(face, s, words))

    def placed(share):
        small = look.at(share)
        font(ctx, small.size, small.bold, small.face)
        w = text_width(ctx, words)
        ox = {"left": 0, "center": -w / 2, "right": -w}[align]
        return small, [(words, x + ox, y - (size - small.size) * 0.35)]

    # A first guess from the widths; the ink decides.
    font(ctx, size, look.bold, look.face)
    rim = max(outline_w if outline is not None else 0, (outline_w + size * 0.06) / 2 + size * 0.04
              if shadow is not None else 0)
    x0, _, x1, _ = _box_extents(ctx, box)
    room = {"left": x1 - x, "center": 2 * min(x - x0, x1 - x), "right": x - x0}[align] - 2 * rim
    start = min(1.0, max(SMALLEST_FIT, room / max(1e-6, text_width(ctx, words))))
    share = _fit(ctx, placed, box, words, size, start)
    small, lines = placed(share)
    small.draw(ctx, lines)
    return text_width(ctx, words)


def _box_extents(ctx, box):
    """The box's extent in user space."""
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    probe.set_matrix(ctx.get_matrix())
    _box_path(box)(probe)
    return probe.fill_extents()


def _fit(ctx, placed, box, words, size, share=1.0):
    """The largest share of its size (from share down to SMALLEST_FIT) at which placed(share)'s
    ink stays in box."""
    while True:
        look, lines = placed(share)
        if _ink_outside(ctx, look, lines, box) == 0:
            _note_scale(share)
            return share
        if share <= SMALLEST_FIT:
            raise _too_small(words, size, box)
        share = max(SMALLEST_FIT, share * _FIT_STEP)


def text_block(ctx, s, box, size, color, line_gap=1.18, face=READING, **kw):
    """Wrapped, centred lines (in the current language) whose block is centred in box (x, y, w, h).

    Lines are as wide as the box; a translation whose lines overflow its width or height is drawn
    smaller (down to SMALLEST_FIT, or the build stops). kw: as text()."""
    english, words = s, lang.typeset(lang.tr(s))
    bx, by, bw, bh = box
    look = _Look(size, color, kw.get("outline"), kw.get("outline_w", 0), kw.get("shadow"), kw.get("fill"),
                 kw.get("bold", True), _face(face, english, words))

    def placed(share):
        small = look.at(share)
        font(ctx, small.size, small.bold, small.face)
        lines = wrap(ctx, words, bw)
        asc = ctx.font_extents()[0]
        y = by + bh / 2 - small.size * line_gap * (len(lines) - 1) / 2 + asc * 0.36
        out = []
        for line in lines:
            out.append((line, bx + bw / 2 - text_width(ctx, line) / 2, y))
            y += small.size * line_gap
        return small, out

    share = _fit(ctx, placed, box, words, size)
    small, lines = placed(share)
    small.draw(ctx, lines)
    return len(lines)
