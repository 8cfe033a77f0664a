"""The level-end popup (folder scenes) and the eight rewards it deals.

sceneEndlevelUp.csb: "inComing", "rotate", "popInLevel", "CoinGiven", "popInGame" (looped);
children "round"/"Text" (the badge), "fallenStar" (falling stars), "rItem" (the big reward),
"bg"/"circle"/"item_0".."item_7" (the reward ring), "home", "next_btn", "replay", "capture".
The popup's root sits at the origin with the design area's size, so its buttons' boxes are in
design units as the popup's touch handling expects.
Rewards: "scenes/reward/Item_<k>.png" (in the ring) and "scenes/reward/bItem_<k>.png" (big), k 0..7;
"reward/texyt2.png" replaces the badge's text after the last level.
"""
import math

from kit import paint as P, scenery as S, ui as U
from kit.buttons import COLORS, draw_round_button
from kit.scene import Scene, node, particle, sprite

SMALL, BIG = 76, 176
RING_R = 118
PANEL = (620, 340)
PANEL_AT = (480, 285)


# --- the rewards (drawn in a unit box from -1 to 1, y down) --------------------------------------

def _tiara(c, s):
    pts = [(-0.85, 0.45), (-0.8, -0.15), (-0.45, 0.1), (0, -0.7), (0.45, 0.1), (0.8, -0.15), (0.85, 0.45)]
    P.shape(c, P.smooth([(x * s, y * s) for x, y in pts], tension=0.15), "#ffd447", lw=2.4, shade=0.15,
            highlight=0.45)
    P.shape(c, P.rounded_rect(-0.88 * s, 0.38 * s, 1.76 * s, 0.22 * s, 0.1 * s), "#ffc02e", lw=2,
            shade=0.1)
    for x, y, r, col in ((0, -0.12, 0.16, "#ff4fa8"), (-0.5, 0.18, 0.1, "#6cc8ff"), (0.5, 0.18, 0.1, "#6cc8ff")):
        P.shape(c, P.circle(x * s, y * s, r * s), col, lw=1.6, shade=0.1, highlight=0.5)


def _necklace(c, s):
    c.save()
    c.new_path()
    c.arc(0, -0.35 * s, 0.7 * s, 0.15 * math.pi, 0.85 * math.pi)
    c.set_line_width(P.px(c, 3))
    c.set_source_rgb(*P.rgb("#e9b949"))
    c.stroke()
    c.restore()
    for k in range(9):
        a = 0.15 * math.pi + k * 0.7 * math.pi / 8
        P.shape(c, P.circle(math.cos(a) * 0.7 * s, -0.35 * s + math.sin(a) * 0.7 * s, 0.07 * s),
                "#fff6f0", lw=1.2, shade=0.05, highlight=0.5)
    P.shape(c, P.heart(0, 0.5 * s, 0.32 * s), "#ff4f7a", lw=2, shade=0.12, highlight=0.5)


def _handbag(c, s):
    c.save()
    c.new_path()
    c.arc(0, -0.2 * s, 0.42 * s, math.pi, 2 * math.pi)
    c.set_line_width(P.px(c, 5))
    c.set_source_rgb(*P.rgb("#b0406e"))
    c.stroke()
    c.restore()
    body = P.smooth([(-0.75 * s, -0.15 * s), (0.75 * s, -0.15 * s), (0.85 * s, 0.72 * s),
                     (-0.85 * s, 0.72 * s)], tension=0.12)
    P.shape(c, body, "#ff6fae", lw=2.4, shade=0.15, highlight=0.3)
    P.shape(c, P.smooth([(-0.76 * s, -0.15 * s), (0.76 * s, -0.15 * s), (0.7 * s, 0.22 * s), (0, 0.35 * s),
                         (-0.7 * s, 0.22 * s)], tension=0.3), "#ff4f9a", lw=2, shade=0.08)
    P.shape(c, P.circle(0, 0.3 * s, 0.12 * s), "#ffd447", lw=1.6, shade=0.1, highlight=0.5)


def _shoe(c, s):
    pts = [(-0.85, 0.2), (-0.7, -0.3), (-0.45, -0.35), (-0.1, 0.12), (0.55, 0.2), (0.85, 0.42),
           (0.8, 0.55), (-0.4, 0.55), (-0.55, 0.2), (-0.62, 0.75), (-0.78, 0.75)]
    P.shape(c, P.smooth([(x * s, y * s) for x, y in pts], tension=0.25), "#ff3d7f", lw=2.4, shade=0.15,
            highlight=0.4)
    P.shape(c, P.circle(-0.05 * s, 0.08 * s, 0.13 * s), "#ffd447", lw=1.6, shade=0.1, highlight=0.5)


def _lipstick(c, s):
    P.shape(c, P.rounded_rect(-0.3 * s, 0.05 * s, 0.6 * s, 0.8 * s, 0.08 * s), "#ffd447", lw=2,
            shade=0.12, highlight=0.35)
    P.shape(c, P.rounded_rect(-0.24 * s, -0.2 * s, 0.48 * s, 0.3 * s, 0.05 * s), "#e8e8f4", lw=2,
            shade=0.1)
    P.shape(c, P.smooth([(-0.2 * s, -0.18 * s), (-0.2 * s, -0.55 * s), (0.2 * s, -0.85 * s),
                         (0.2 * s, -0.18 * s)], tension=0.1), "#ff2d6f", lw=2, shade=0.12, highlight=0.45)


def _perfume(c, s):
    P.shape(c, P.rounded_rect(-0.12 * s, -0.78 * s, 0.24 * s, 0.22 * s, 0.05 * s), "#ffd447", lw=1.8,
            shade=0.1)
    P.shape(c, P.rounded_rect(-0.28 * s, -0.6 * s, 0.56 * s, 0.18 * s, 0.06 * s), "#e9b949", lw=1.8,
            shade=0.1)
    bottle = P.smooth([(-0.55 * s, -0.35 * s), (0.55 * s, -0.35 * s), (0.7 * s, 0.3 * s),
                       (0.5 * s, 0.8 * s), (-0.5 * s, 0.8 * s), (-0.7 * s, 0.3 * s)], tension=0.35)
    P.shape(c, bottle, "#c9a2ff", lw=2.4, shade=0.15, highlight=0.5)
    P.shape(c, P.heart(0, 0.22 * s, 0.22 * s), "#ff6fae", lw=1.6, shade=0.1, highlight=0.4)


def _ring(c, s):
    c.save()
    c.new_path()
    c.arc(0, 0.25 * s, 0.52 * s, 0, 2 * math.pi)
    c.set_line_width(0.16 * s)
    c.set_source_rgb(*P.rgb("#b8860b"))
    c.stroke_preserve()
    c.set_line_width(0.1 * s)
    c.set_source_rgb(*P.rgb("#ffd447"))
    c.stroke()
    c.restore()
    gem = P.poly([(-0.35 * s, -0.45 * s), (0.35 * s, -0.45 * s), (0.48 * s, -0.28 * s), (0, 0.05 * s),
                  (-0.48 * s, -0.28 * s)])
    P.shape(c, gem, "#8fe0ff", line="#4aa0d0", lw=2, shade=0.12, highlight=0.6)
    S.sparkle(c, 0.4 * s, -0.6 * s, 0.2 * s)


def _sunglasses(c, s):
    for sx in (-1, 1):
        P.shape(c, P.heart(sx * 0.42 * s, 0.02 * s, 0.36 * s), "#ff4f9a", lw=2.4, shade=0.15,
                highlight=0.45)
    P.stroke(c, lambda cc: (cc.move_to(-0.12 * s, -0.14 * s), cc.curve_to(-0.05 * s, -0.24 * s,
                                                                        0.05 * s, -0.24 * s,
                                                                        0.12 * s, -0.14 * s)),
             "#b0406e", 4)
    for sx in (-1, 1):
        P.stroke(c, lambda cc, sx=sx: (cc.move_to(sx * 0.75 * s, -0.18 * s), cc.line_to(sx * 0.95 * s, -0.3 * s)),
                 "#b0406e", 4)


REWARDS = [(_tiara, "#ffe27a"), (_necklace, "#ffc2d6"), (_handbag, "#ffd0e8"), (_shoe, "#ffc2dc"),
           (_lipstick, "#ffd6e0"), (_perfume, "#e6d6ff"), (_ring, "#c9f0ff"), (_sunglasses, "#ffd9ec")]


def _reward(tree, rel, k, size, big):
    draw, backdrop = REWARDS[k]
    c = P.Canvas(size, size)
    ctx = c.ctx
    r = size / 2
    ctx.translate(r, r)
    if big:
        S.glow(ctx, 0, 0, r, "#fff3b0", 0.9)
        for i in range(12):
            a = i * math.pi / 6
            S.sparkle(ctx, math.cos(a) * r * 0.82, math.sin(a) * r * 0.82, r * 0.06, "#ffffff", 0.8)
    else:
        P.shape(ctx, P.circle(0, 0, r - 3), "#ffffff", line="#e7b8da", lw=2.5, shade=0.06, light=0)
        P.shape(ctx, P.circle(0, 0, r - 9), backdrop, outline=False, shade=0.1, light=0.2)
    draw(ctx, r * (0.58 if big else 0.66))
    c.save(tree, rel)


def rewards(tree):
    for k in range(len(REWARDS)):
        _reward(tree, "scenes/reward/Item_%d.png" % k, k, SMALL, big=False)
        _reward(tree, "scenes/reward/bItem_%d.png" % k, k, BIG, big=True)


# --- the popup ---------------------------------------------------------------------------------

def _pictures(tree):
    d = P.Canvas(96, 64)
    d.ctx.set_source_rgb(0.1, 0.03, 0.16)
    d.ctx.paint()
    d.save(tree, "scenes/levelUp/dim.png")
    S.rays(tree, "scenes/levelUp/rays.png", 760, 16, "#fff3b0", 0.55)
    c = P.Canvas(PANEL[0] + 30, PANEL[1] + 30)
    U.panel(c.ctx, 15, 12, PANEL[0], PANEL[1], "#fff4fb", "#ff8fc8", radius=40, rim_w=12)
    c.save(tree, "scenes/levelUp/panel.png")
    ring = P.Canvas(2 * RING_R + 100, 2 * RING_R + 100)
    ctx = ring.ctx
    cx = cy = RING_R + 50
    ctx.arc(cx, cy, RING_R, 0, 2 * math.pi)
    ctx.set_source_rgba(*P.rgb("#ffb3d9"), 0.6)
    ctx.set_line_width(16)
    ctx.stroke()
    ctx.arc(cx, cy, RING_R, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(4)
    ctx.set_dash([8, 10])
    ctx.stroke()
    ring.save(tree, "scenes/levelUp/ring.png")
    # The badge: a rosette with ribbon tails, and its text on a banner.
    b = P.Canvas(300, 210)
    ctx = b.ctx
    for sx in (-1, 1):
        P.shape(ctx, P.poly([(150 + sx * 30, 120), (150 + sx * 70, 200), (150 + sx * 48, 188),
                             (150 + sx * 40, 206), (150 + sx * 8, 126)]), "#9b6bff", lw=2.4, shade=0.1)
    pts = P.star_points(150, 100, 96, 84, n=18)
    P.shape(ctx, P.smooth(pts, tension=0.3), "#ffd447", lw=3, shade=0.12, highlight=0.3)
    P.shape(ctx, P.circle(150, 100, 72), "#ff6fae", line="#ffffff", lw=5, shade=0.14, light=0.3)
    P.shape(ctx, P.rounded_star(150, 104, 44, 20, round_=0.45), "#fff3b0", lw=2.4, shade=0.1,
            highlight=0.5)
    b.save(tree, "scenes/levelUp/round.png")
    for rel, text, color in (("scenes/levelUp/text.png", "Level Complete!", "#ff4f9a"),
                             ("scenes/reward/texyt2.png", "You're a Star!", "#9b6bff")):
        t = P.Canvas(380, 90)
        U.ribbon(t.ctx, 190, 42, 300, 56, color, text, text_size=32)
        t.save(tree, rel)
    coin = P.Canvas(46, 46)
    P.shape(coin.ctx, P.circle(23, 23, 20), "#ffc83d", lw=2.4, shade=0.15, highlight=0.4)
    P.shape(coin.ctx, P.rounded_star(23, 24, 11, 5, round_=0.4), "#fff3b0", lw=1.6, shade=0.05)
    coin.save(tree, "scenes/levelUp/coin.png")
    for name, icon, color in (("home", "home", COLORS["home"]), ("replay", "replay", COLORS["replay"]),
                              ("next", "next", COLORS["next"]), ("capture", "camera", COLORS["camera"])):
        d = 88
        c = P.Canvas(d + 12, d + 16)
        draw_round_button(c.ctx, (d + 12) / 2, (d + 12) / 2, d / 2, color, icon)
        c.save(tree, "scenes/levelUp/%s.png" % name)


BUTTONS = {"home": (330, 62), "replay": (480, 62), "next_btn": (630, 62), "capture": (810, 62)}
BADGE = (480, 528)
COINS = 8


def popup(tree):
    _pictures(tree)
    root = node("levelUp", size=(960, 640))
    root.add(sprite("dim", "levelUp/dim.png", pos=(480, 320), scale=10, opacity=0, z=-5))
    root.add(sprite("rays", "levelUp/rays.png", pos=PANEL_AT, opacity=0, z=-4))
    bg = root.add(sprite("bg", "levelUp/panel.png", pos=PANEL_AT, scale=0, z=0))
    pw, ph = PANEL[0] + 30, PANEL[1] + 30
    circle = bg.add(node("circle", pos=(pw / 2, ph / 2 - 2)))
    circle.add(sprite("ring", "levelUp/ring.png", pos=(0, 0), z=-1))
    for i in range(8):
        a = math.pi / 2 - i * 2 * math.pi / 8
        circle.add(sprite("item_%d" % i, "reward/Item_%d.png" % i,
                          pos=(math.cos(a) * RING_R, math.sin(a) * RING_R), scale=0))
    root.add(sprite("rItem", "reward/bItem_0.png", pos=PANEL_AT, scale=0, z=2))
    rnd = root.add(sprite("round", "levelUp/round.png", pos=(BADGE[0], 800), z=3))
    rnd.add(sprite("Text", "levelUp/text.png", pos=(150, 36), z=1))
    root.add(particle("fallenStar", "particles/fallenStar.plist", pos=(480, 690), z=6))
    for i in range(COINS):
        root.add(sprite("coin%d" % i, "levelUp/coin.png", pos=PANEL_AT, opacity=0, z=4))
    for name, at in BUTTONS.items():
        pic = "levelUp/%s.png" % ("next" if name == "next_btn" else name)
        root.add(sprite(name, pic, pos=at, scale=0, z=5))

    s = Scene(root)
    a = s.anim("inComing", 30)
    a.keys("dim", "opacity", (0, 0), (18, 170))
    a.keys("bg", "scale", (0, 0, "backOut"), (24, 1.0), (30, 1.0))
    a.keys("round", "pos", (0, (BADGE[0], 800), "bounceOut"), (30, BADGE))
    a = s.anim("rotate", 420)
    a.keys("rays", "rot", (0, 0), (420, 360))
    a.keys("rays", "opacity", (0, 0), (40, 210), (420, 210))
    a.keys("bg/circle", "rot", (0, 0), (420, 360))
    for i in range(8):
        t = 20 + i * 14
        a.keys("bg/circle/item_%d" % i, "scale", (0, 0), (t, 0, "backOut"), (t + 24, 1.0), (420, 1.0))
        a.keys("bg/circle/item_%d" % i, "rot", (0, 0), (420, -360))
    a.keys("round", "rot", (0, 0, "sineInOut"), (105, -6, "sineInOut"), (210, 6, "sineInOut"),
           (315, -6, "sineInOut"), (420, 0))
    a = s.anim("popInLevel", 60)
    a.keys("rItem", "scale", (0, 0, "backOut"), (30, 1.15, "sineInOut"), (44, 1.0), (60, 1.0))
    a.keys("rItem", "rot", (0, -30, "backOut"), (30, 0))
    a.keys("round/Text", "scale", (0, 1.0, "sineOut"), (10, 1.3, "elasticOut"), (50, 1.0), (60, 1.0))
    a = s.anim("CoinGiven", 260)
    for i in range(COINS):
        t = i * 16
        side = -1 if i % 2 == 0 else 1
        mid = (PANEL_AT[0] + side * (120 + 18 * i), PANEL_AT[1] + 150)
        name = "coin%d" % i
        a.keys(name, "pos", (0, PANEL_AT), (t, PANEL_AT, "sineOut"), (t + 26, mid, "sineIn"),
               (t + 52, (BADGE[0], BADGE[1] - 10)), (260, (BADGE[0], BADGE[1] - 10)))
        a.keys(name, "opacity", (0, 0), (t, 0), (t + 4, 255), (t + 46, 255), (t + 54, 0), (260, 0))
        a.keys(name, "scale", (0, (1, 1)), (t, (1, 1), "sineInOut"), (t + 13, (0.15, 1), "sineInOut"),
               (t + 26, (1, 1), "sineInOut"), (t + 39, (0.15, 1), "sineInOut"), (t + 52, (1, 1)),
               (260, (1, 1)))
    a.keys("round", "scale", (0, 1.0), (60, 1.0, "sineOut"), (66, 1.12, "sineInOut"), (72, 1.0),
           (150, 1.0, "sineOut"), (156, 1.12, "sineInOut"), (162, 1.0))
    for k, name in enumerate(("home", "replay", "next_btn")):
        t = 200 + k * 10
        a.keys(name, "scale", (0, 0), (t, 0, "backOut"), (t + 24, 1.0), (260, 1.0))
    a = s.anim("popInGame", 120)
    # The rays have 16 spokes: turning by two spokes a loop keeps the loop seamless.
    a.keys("rays", "rot", (0, 0), (120, 45))
    a.keys("round/Text", "scale", (0, 1.0, "sineInOut"), (60, 1.08, "sineInOut"), (120, 1.0))
    a.keys("rItem", "pos", (0, PANEL_AT, "sineInOut"), (60, (PANEL_AT[0], PANEL_AT[1] + 8), "sineInOut"),
           (120, PANEL_AT))
    for k, name in enumerate(("home", "replay", "next_btn")):
        o = k * 20
        a.keys(name, "scale", (0, 1.0), (o, 1.0, "sineInOut"), (o + 20, 1.08, "sineInOut"), (o + 40, 1.0),
               (120, 1.0))
    s.write(tree, "scenes/sceneEndlevelUp.csb")


def build(tree):
    rewards(tree)
    popup(tree)
