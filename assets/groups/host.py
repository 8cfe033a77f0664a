"""What the desktop host draws over the game (folder host), where a phone would show its own views.

banner.png     the labelled stand-in for a banner (--ads simulate), stretched over the strip the
               squeezed scene leaves at the top
video.png      the rewarded video's stand-in, the whole screen; the host draws its progress bar
               (design y 200, x 230 to 730) and, at the end, done.png at (480, 110)
gate.png       the grown-ups' question card before a link leaves the game, drawn over a veil at
               the centre; the host writes the question with digit0..9.png, times.png and equals.png on its
               line (y 420) and lays out the keypad of key.png (rows at y 300 and 200, columns
               100 apart from x 280) and cancel.png at (480, 95)
photoSaved.txt the words of the desktop's notification of a saved photo (PhotoNotice.cpp): its
               title, then its text, where the host puts in {file} and {folder}
alreadyOpen.txt the words of the message a second copy of the game shows before it ends
               (HostWords.cpp): its title, then its text
"""
from kit import lang, paint as P, ui as U
from kit.buttons import COLORS, draw_icon, pill_button

W, H = 960, 640

BANNER_TEXT = "Banner stand-in: no advertisement is shown or fetched (--ads simulate)"
VIDEO_TITLE = "Rewarded video"
VIDEO_TEXT = ("A stand-in for the short video a phone would play here. Nothing is shown from or "
              "sent to anyone. When the bar is full, tap Done for the reward.")
GATE_TITLE = "Ask a grown-up"
GATE_TEXT = "This link leaves the game. To go on, tap the answer:"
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


def _video(tree):
    c = P.Canvas(W, H)
    ctx = c.ctx
    P.flat(ctx, P.rounded_rect(0, 0, W, H, 0), "#20143a")
    P.soft_glow(ctx, W / 2, 280, 260, "#7b4bd6", alpha=0.5)
    P.text(ctx, VIDEO_TITLE, W / 2, 100, 52, "#ffffff", outline=U.PLUM, outline_w=4, shadow=P.INK,
           box=(40, 36, W - 80, 86))
    P.text_block(ctx, VIDEO_TEXT, (120, 124, 720, 88), 24, "#e9dcff", line_gap=1.3, bold=False)  # above the screen
    # The "video": a play sign on a screen.
    P.shape(ctx, P.rounded_rect(300, 215, 360, 190, 24), "#3a2a66", lw=3, shade=0.1, light=0.1)
    P.shape(ctx, P.circle(W / 2, 310, 62), COLORS["play"], lw=3, shade=0.12, light=0.3)
    draw_icon(ctx, "play", W / 2 + 4, 310, 28)
    # The bar's groove (the host fills it from x 230 to 730 at design y 200, 440 from the top).
    P.shape(ctx, P.rounded_rect(222, 426, 516, 28, 14), "#120a24", line="#8d73c9", lw=2, shade=0,
            light=0)
    c.save(tree, "host/video.png")
    pill_button(tree, "host/done.png", "Done", COLORS["ok"], 200, 64, icon="ok", font_size=30)


def _gate(tree):
    cw, ch = 620, 560
    c = P.Canvas(cw + 30, ch + 30)
    ctx = c.ctx
    U.panel(ctx, 15, 12, cw, ch, "#ffffff", "#ffb21f", radius=36, rim_w=12)
    P.text(ctx, GATE_TITLE, 15 + cw / 2, 92, 44, "#ffffff", outline=U.PLUM, outline_w=4,
           shadow=P.INK, box=(45, 40, cw - 60, 70))
    # Above the question the host writes on the card (its digits' tops 167 px down).
    P.text_block(ctx, GATE_TEXT, (50, 110, cw - 70, 54), 24, U.PLUM, line_gap=1.2, bold=False)
    c.save(tree, "host/gate.png")
    # The keys and the digits the host lays out.
    k = P.Canvas(84, 84)
    P.shape(k.ctx, P.rounded_rect(4, 4, 76, 76, 18), "#35b4ff", lw=2.5, shade=0.12, light=0.3)
    k.save(tree, "host/key.png")
    for d in "0123456789":
        g = P.Canvas(40, 56)
        P.text(g.ctx, d, 20, 46, 50, "#ffffff", outline=U.PLUM, outline_w=3, box=(0, 0, 40, 56))
        g.save(tree, "host/digit%s.png" % d)
    for name, sign in (("times", "\u00d7"), ("equals", "=")):
        t = P.Canvas(40, 56)
        P.text(t.ctx, sign, 20, 44, 46, "#ffffff", outline=U.PLUM, outline_w=3, box=(0, 0, 40, 56))
        t.save(tree, "host/%s.png" % name)
    pill_button(tree, "host/cancel.png", "Cancel", COLORS["close"], 180, 56, icon="close",
                font_size=26)


def build(tree):
    lang.words_file(tree, "host/photoSaved.txt", PHOTO_SAVED)
    lang.words_file(tree, "host/alreadyOpen.txt", ALREADY_OPEN)
    _banner(tree)
    _video(tree)
    _gate(tree)
