"""What the game shows a grown-up over any screen (folder grownups): the question before a link,
the corner, the exit and the break card, and the rewarded video's stand-in.

veil.png       a dark veil, stretched over the whole screen under the card
card.png       the question's card (560 x 592, centred on (480, 320)); the game writes the
               question on its line (y 430) with digit0..9.png, times.png, equals.png and slot.png
               (an answer place), 44 apart, and lays out the keypad over it: key.png, erase.png
               and tick.png (112 x 76) on rows at y 340, 252, 164 and 76, columns at x 352, 480
               and 608 (scenes/QuestionPad.cpp); close.png at (726, 582)
tryAgain.png   the line under the question while the keys rest after a wrong answer
breakCard.png  the break reminder's card (600 x 340, centred), the two girls waving either side;
               the game puts corner/gear.png on it at (700, 170) for a grown-up
video.png      the video stand-in, the whole screen; the game fills bar.png along its groove
               (design y 200, x 230 to 730) and, at the end, shows done.png at (480, 110)
"""
from kit import paint as P, ui as U
from kit.buttons import COLORS, draw_icon, draw_round_button, pill_button

W, H = 960, 640
CARD_W, CARD_H = 560, 592

TITLE = "Ask a grown-up"
HOW = "For grown-ups: type the answer, then tap the tick."
TRY_AGAIN = "Not quite. Here is another one."
BREAK_TITLE = "Time for a break!"
BREAK_TEXT = "Let's rest our eyes and stretch. See you soon!"
VIDEO_TITLE = "Rewarded video"
VIDEO_TEXT = ("A stand-in for the short video a phone would play here. Nothing is shown from or "
              "sent to anyone. When the bar is full, tap Done for the reward.")


def _icon_erase(c, s):
    # A key pointing left, as on a phone's keypad (the cross is drawn over it in the key's colour).
    c.move_to(-s, 0)
    c.line_to(-s * 0.45, -s * 0.7)
    c.line_to(s, -s * 0.7)
    c.line_to(s, s * 0.7)
    c.line_to(-s * 0.45, s * 0.7)
    c.close_path()


def _question(tree):
    v = P.Canvas(16, 16)
    P.flat(v.ctx, P.rounded_rect(0, 0, 16, 16, 0), "#1d1030", alpha=0.62)
    v.save(tree, "grownups/veil.png")

    c = P.Canvas(CARD_W, CARD_H)
    ctx = c.ctx
    U.panel(ctx, 6, 6, CARD_W - 12, CARD_H - 12, "#ffffff", "#ffb21f", radius=36, rim_w=12)
    P.text(ctx, TITLE, CARD_W / 2, 68, 38, "#ffffff", outline=U.PLUM, outline_w=4, shadow=P.INK,
           box=(75, 24, CARD_W - 150, 60))
    P.text_block(ctx, HOW, (45, 89, CARD_W - 90, 50), 21, U.PLUM, line_gap=1.15, bold=False)
    # A soft band behind "a x b = __": the card's top edge is at design y 616, the line at 430.
    P.flat(ctx, P.rounded_rect(90, 616 - 430 - 34, CARD_W - 180, 68, 20), "#fff1d6")
    c.save(tree, "grownups/card.png")

    def key(rel, colour, icon=None):
        k = P.Canvas(112, 76)
        P.shape(k.ctx, P.rounded_rect(5, 5, 102, 66, 18), colour, lw=2.5, shade=0.12, light=0.3)
        if icon:
            draw_icon(k.ctx, icon, 56, 38, 20, shadow=P.darker(P.rgb(colour), 0.35))
        if icon is _icon_erase:
            for dy in (-1, 1):
                P.stroke(k.ctx, P.poly([(54, 38 - 6 * dy), (66, 38 + 6 * dy)], closed=False), colour, 3.5)
        k.save(tree, rel)
    key("grownups/key.png", "#35b4ff")
    key("grownups/erase.png", "#ffb21f", _icon_erase)
    key("grownups/tick.png", COLORS["ok"], "ok")
    for d in "0123456789":
        g = P.Canvas(44, 60)
        P.text(g.ctx, d, 22, 48, 50, "#ffffff", outline=U.PLUM, outline_w=3, box=(0, 0, 44, 60))
        g.save(tree, "grownups/digit%s.png" % d)
    for name, sign in (("times", "\u00d7"), ("equals", "=")):
        t = P.Canvas(44, 60)
        P.text(t.ctx, sign, 22, 46, 46, "#ffffff", outline=U.PLUM, outline_w=3, box=(0, 0, 44, 60))
        t.save(tree, "grownups/%s.png" % name)
    s = P.Canvas(44, 60)
    P.flat(s.ctx, P.rounded_rect(6, 46, 32, 7, 3.5), U.PLUM)
    s.save(tree, "grownups/slot.png")
    b = P.Canvas(76, 76)
    draw_round_button(b.ctx, 38, 38, 33, COLORS["close"], "close")
    b.save(tree, "grownups/close.png")
    t = P.Canvas(480, 40)
    P.text(t.ctx, TRY_AGAIN, 240, 28, 24, "#d0344a", box=(0, 0, 480, 40))
    t.save(tree, "grownups/tryAgain.png")


def _break_card(tree):
    cw, ch = 600, 340
    c = P.Canvas(cw, ch)
    ctx = c.ctx
    U.panel(ctx, 6, 6, cw - 12, ch - 12, "#f3fbff", "#7fc8f0", radius=40, rim_w=12)
    P.soft_glow(ctx, cw / 2, 120, 160, "#dff2ff", alpha=0.9)
    P.text(ctx, BREAK_TITLE, cw / 2, 96, 46, "#ffffff", outline="#3a7fb0", outline_w=4,
           shadow=P.INK, box=(40, 36, cw - 80, 80))
    P.text_block(ctx, BREAK_TEXT, (60, 140, cw - 120, 100), 28, "#2f5f86", line_gap=1.2)
    c.save(tree, "grownups/breakCard.png")


def _video(tree):
    c = P.Canvas(W, H)
    ctx = c.ctx
    P.flat(ctx, P.rounded_rect(0, 0, W, H, 0), "#20143a")
    P.soft_glow(ctx, W / 2, 280, 260, "#7b4bd6", alpha=0.5)
    P.text(ctx, VIDEO_TITLE, W / 2, 100, 52, "#ffffff", outline=U.PLUM, outline_w=4, shadow=P.INK,
           box=(40, 36, W - 80, 86))
    # Above the screen.
    P.text_block(ctx, VIDEO_TEXT, (120, 124, 720, 88), 24, "#e9dcff", line_gap=1.3, bold=False)
    # The "video": a play sign on a screen.
    P.shape(ctx, P.rounded_rect(300, 215, 360, 190, 24), "#3a2a66", lw=3, shade=0.1, light=0.1)
    P.shape(ctx, P.circle(W / 2, 310, 62), COLORS["play"], lw=3, shade=0.12, light=0.3)
    draw_icon(ctx, "play", W / 2 + 4, 310, 28)
    # The bar's groove (the game fills it from x 230 to 730 at design y 200, 440 from the top).
    P.shape(ctx, P.rounded_rect(222, 426, 516, 28, 14), "#120a24", line="#8d73c9", lw=2, shade=0,
            light=0)
    c.save(tree, "grownups/video.png")
    bar = P.Canvas(8, 20)
    P.flat(bar.ctx, P.rounded_rect(0, 0, 8, 20, 0), "#ff4f9a")
    bar.save(tree, "grownups/bar.png")
    pill_button(tree, "grownups/done.png", "Done", COLORS["ok"], 200, 64, icon="ok", font_size=30)


def build(tree):
    _question(tree)
    _break_card(tree)
    _video(tree)
