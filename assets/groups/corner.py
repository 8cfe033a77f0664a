"""The grown-ups' corner (folder corner): the settings a family chooses, behind the gear on the
main menu. scenes/Corner.cpp lays the pictures out; design units, origin lower-left.

background.png   the whole screen, its title along the top
gear.png         the main menu's button to the corner (a small gear, drawn at (900, 50))
back.png         the way back to the main menu, at (64, 584)
<row>.png        a setting's name: music, effects and speech over their sliders (left column),
                 language over its value; storeLinks, videoBreaks, fullscreen, keepShape,
                 exitLock and breaks beside their values (right column), left-aligned
track.png, knob.png   a volume's slider: the knob slides along the track, 0 to 100 %
value.png        the language's box; over it system.png or lang-<code>.png, each language by
                 its own name in its own letters
on.png, off.png, shown.png, hidden.png, break<minutes>.png   the values' pills (a reminder
                 that is off shows off.png)
startAgain.png   its button; confirm.png, the card that asks before progress goes, with yes.png
                 and no.png
ring.png         the keyboard's focus ring, stretched round the control in focus (every screen)
"""
import math

from kit import lang, paint as P, ui as U
from kit.buttons import COLORS, draw_round_button, pill_button

W, H = 960, 640
LABEL_W, LABEL_H = 340, 48
ROW_LABEL_W, ROW_LABEL_H = 280, 60
VALUE_W, VALUE_H = 150, 48

TITLE = "Grown-ups' corner"
SLIDERS = (("music", "Music"), ("effects", "Sound effects"), ("speech", "Speech"))
ROWS = (("storeLinks", "Store links and More Fun"), ("videoBreaks", "Play without video breaks"),
        ("fullscreen", "Full screen at start"), ("keepShape", "Keep the picture's shape"),
        ("exitLock", "Exit lock"), ("breaks", "Break reminder"))
# Each value's pill and its colour: what is on in green, what is off in grey.
VALUES = (("on", "On", COLORS["ok"]), ("off", "Off", "#9aa0b4"), ("shown", "Shown", COLORS["ok"]),
          ("hidden", "Hidden", "#9aa0b4"), ("break15", "15 min", COLORS["info"]),
          ("break30", "30 min", COLORS["info"]), ("break45", "45 min", COLORS["info"]),
          ("break60", "60 min", COLORS["info"]))
CONFIRM = "Clear all progress? Your settings stay."


def _background(tree):
    c = P.Canvas(W, H)
    ctx = c.ctx
    P.flat(ctx, P.rounded_rect(0, 0, W, H, 0), "#f7efe6")
    P.soft_glow(ctx, 240, 360, 300, "#ffe3f1", alpha=0.8)
    P.soft_glow(ctx, 720, 360, 300, "#e2f1ff", alpha=0.8)
    U.panel(ctx, 20, 84, 440, 540, "#fffdf9", "#ffb21f", radius=28, rim_w=8)
    U.panel(ctx, 480, 84, 460, 540, "#fffdf9", "#35b4ff", radius=28, rim_w=8)
    P.text(ctx, TITLE, W / 2, 58, 40, "#ffffff", outline=U.PLUM, outline_w=4, shadow=P.INK,
           box=(150, 8, W - 300, 72))
    c.save(tree, "corner/background.png")


def _label(tree, rel, text):
    c = P.Canvas(LABEL_W, LABEL_H)
    P.text(c.ctx, text, LABEL_W / 2, 33, 26, U.PLUM, box=(6, 0, LABEL_W - 12, LABEL_H))
    c.save(tree, rel)


def _row_label(tree, rel, text):
    # Beside its value: narrower, on two lines where the words need them.
    c = P.Canvas(ROW_LABEL_W, ROW_LABEL_H)
    P.text_block(c.ctx, text, (6, 3, ROW_LABEL_W - 12, ROW_LABEL_H - 6), 24, U.PLUM, line_gap=1.05)
    c.save(tree, rel)


def _pill(ctx, w, h, colour):
    P.shape(ctx, P.rounded_rect(3, 3, w - 6, h - 6, (h - 6) / 2), colour, lw=2.5, shade=0.12, light=0.3)


def _value(tree, rel, text, colour):
    c = P.Canvas(VALUE_W, VALUE_H)
    _pill(c.ctx, VALUE_W, VALUE_H, colour)
    P.text(c.ctx, text, VALUE_W / 2, 32, 22, "#ffffff", outline=P.darker(P.rgb(colour), 0.3),
           outline_w=2, box=(12, 4, VALUE_W - 24, VALUE_H - 8))
    c.save(tree, rel)


def _slider(tree):
    t = P.Canvas(320, 28)
    P.shape(t.ctx, P.rounded_rect(4, 6, 312, 16, 8), "#e9dcef", line="#b9a3c6", lw=2, shade=0.1,
            light=0)
    t.save(tree, "corner/track.png")
    k = P.Canvas(44, 44)
    draw_round_button(k.ctx, 22, 22, 19, COLORS["play"])
    k.save(tree, "corner/knob.png")


def _languages(tree):
    v = P.Canvas(300, 56)
    _pill(v.ctx, 300, 56, "#a968ff")
    v.save(tree, "corner/value.png")
    s = P.Canvas(280, 48)
    P.text(s.ctx, "The system's", 140, 33, 26, "#ffffff", outline=U.PLUM, outline_w=2, box=(5, 2, 270, 44))
    s.save(tree, "corner/system.png")
    # Each language by its own name, the same picture in every language: drawn as the English
    # build draws its words (untranslated), in the reading face, whose letters cover them all.
    drawing_in = lang.current()
    lang.use(lang.ENGLISH)
    for code in lang.CODES:
        n = P.Canvas(280, 48)
        P.text(n.ctx, lang.table(code).NAME, 140, 33, 26, "#ffffff", outline=U.PLUM, outline_w=2,
               box=(5, 2, 270, 44), face=P.READING)
        n.save(tree, "corner/lang-%s.png" % code)
    lang.use(drawing_in)


def _confirm(tree):
    cw, ch = 560, 300
    c = P.Canvas(cw, ch)
    U.panel(c.ctx, 6, 6, cw - 12, ch - 12, "#ffffff", "#ff5a6e", radius=32, rim_w=10)
    P.text_block(c.ctx, CONFIRM, (45, 50, cw - 90, 120), 30, U.PLUM, line_gap=1.2)
    c.save(tree, "corner/confirm.png")
    pill_button(tree, "corner/yes.png", "Yes", COLORS["close"], 180, 60, font_size=28)
    pill_button(tree, "corner/no.png", "No", COLORS["ok"], 180, 60, font_size=28)


def _ring(tree):
    # Drawn at 96 x 96 and stretched round the control; a wide soft rim reads at any stretch.
    c = P.Canvas(96, 96)
    P.stroke(c.ctx, P.rounded_rect(6, 6, 84, 84, 22), "#ffd447", 7)
    P.stroke(c.ctx, P.rounded_rect(6, 6, 84, 84, 22), U.PLUM, 2.5)
    c.save(tree, "corner/ring.png")


def build(tree):
    _background(tree)
    g = P.Canvas(72, 72)
    draw_round_button(g.ctx, 36, 36, 32, "#8a93a8", icon=_gear)
    g.save(tree, "corner/gear.png")
    b = P.Canvas(84, 84)
    draw_round_button(b.ctx, 42, 42, 38, COLORS["home"], "home")
    b.save(tree, "corner/back.png")
    for name, text in SLIDERS:
        _label(tree, "corner/%s.png" % name, text)
    _label(tree, "corner/language.png", "Language")
    for name, text in ROWS:
        _row_label(tree, "corner/%s.png" % name, text)
    for name, text, colour in VALUES:
        _value(tree, "corner/%s.png" % name, text, colour)
    _slider(tree)
    _languages(tree)
    pill_button(tree, "corner/startAgain.png", "Start again", COLORS["replay"], 260, 60, icon="replay",
                font_size=26)
    _confirm(tree)
    _ring(tree)


def _gear(c, s):
    # Eight teeth round a ring; the hole is drawn the other way round, so it stays open.
    teeth = 8
    for i in range(teeth * 2):
        a0 = math.pi * i / teeth
        r = s * (0.95 if i % 2 == 0 else 0.72)
        for k in (0, 1):
            a = a0 + (math.pi / teeth) * k
            x, y = r * math.cos(a), r * math.sin(a)
            (c.move_to if i == 0 and k == 0 else c.line_to)(x, y)
    c.close_path()
    c.new_sub_path()
    c.arc_negative(0, 0, s * 0.32, 2 * math.pi, 0)
