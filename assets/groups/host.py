"""What the desktop host draws over the game (folder host), where a phone would show its own views.

banner.png     the labelled stand-in for a banner (--ads simulate), stretched over the strip the
               squeezed scene leaves at the top
photoSaved.txt the words of the desktop's notification of a saved photo (PhotoNotice.cpp): its
               title, then its text, where the host puts in {file} and {folder}
alreadyOpen.txt the words of the message a second copy of the game shows before it ends
               (HostWords.cpp): its title, then its text
The rewarded video's stand-in and the grown-ups' question are the game's own (groups/grownups.py).
"""
from kit import lang, paint as P

W, H = 960, 640

BANNER_TEXT = "Banner stand-in: no advertisement is shown or fetched (--ads simulate)"
PHOTO_SAVED = ["Photo saved", "{file} is in {folder}"]
ALREADY_OPEN = ["Twirl Gala is already open", "The game is already playing in another window."]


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
    P.text(ctx, BANNER_TEXT, W / 2, 41, 24, "#ffffff", outline="#1d2033", outline_w=2, box=(10, 6, W - 20, 52))
    c.save(tree, "host/banner.png")


def build(tree):
    lang.words_file(tree, "host/photoSaved.txt", PHOTO_SAVED)
    lang.words_file(tree, "host/alreadyOpen.txt", ALREADY_OPEN)
    _banner(tree)
