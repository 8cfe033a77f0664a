"""What the desktop host draws over the game (folder host), where a phone would show its own views.

banner.png     the labelled stand-in for a banner (--ads simulate), stretched over the strip the
               squeezed scene leaves at the top
The rewarded video's stand-in and the grown-ups' question are the game's own (groups/grownups.py).
The texts are English; they are the pictures' own words.
"""
from kit import paint as P, ui as U

W, H = 960, 640

BANNER_TEXT = "Banner stand-in: no advertisement is shown or fetched (--ads simulate)"


def _banner(tree):
    c = P.Canvas(W, 64)
    ctx = c.ctx
    P.flat(ctx, P.rounded_rect(0, 0, W, 64, 0), "#3b3f58")
    # Diagonal stripes: a placeholder, not a picture of anything.
    ctx.save()
    ctx.set_source_rgba(1, 1, 1, 0.08)
    for x in range(-64, W + 64, 32):
        ctx.move_to(x, 64)
        ctx.line_to(x + 16, 64)
        ctx.line_to(x + 80, 0)
        ctx.line_to(x + 64, 0)
        ctx.close_path()
    ctx.fill()
    ctx.restore()
    P.stroke(ctx, P.rounded_rect(3, 3, W - 6, 58, 8), "#ffd447", 3)
    P.text(ctx, BANNER_TEXT, W / 2, 41, 24, "#ffffff", outline="#1d2033", outline_w=2)
    c.save(tree, "host/banner.png")


def build(tree):
    _banner(tree)
