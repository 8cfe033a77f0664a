"""The main menu (folder scenes): a gala stage with curtains and spotlights, falling stars, the
logo, the two girls, the play and more-fun buttons.

mainMenu.csb   "mainAni" (lights sway, twinkles); children "playBtn", "moreFun", "title",
               "starFallenBg", "Girl1", "Girl2" (references to the files below)
playBtn.csb    "inComing", "ani", "outGoing"     moreFun.csb  "inComing", "ani"
title.csb      "inComing", "ani", "click"        mainMenuStarFallen.csb  "starfallen"
"""
import math
import random

from kit import paint as P, scenery as S, ui as U
from kit.buttons import draw_round_button, pill_button
from kit.scene import Scene, node, ref, sprite

W, H = 960, 640
FLOOR = 168  # the stage floor's back edge, pixels from the bottom


def _background(tree):
    c = P.Canvas(W, H)
    ctx = c.ctx
    # The back wall: a deep violet gala hall, glowing behind the stage.
    S.vertical(ctx, 0, 0, W, H, [(0, "#3b1d6e"), (0.5, "#7a2f9e"), (1, "#c04fae")])
    S.glow(ctx, 480, 300, 460, "#ff9ee0", 0.55)
    S.glow(ctx, 480, 260, 250, "#fff1c9", 0.45)
    # A big arch of lights behind the stage.
    for k in range(26):
        a = math.pi + k * math.pi / 25
        x, y = 480 + math.cos(a) * 360, 470 + math.sin(a) * 330
        S.glow(ctx, x, y, 16, "#ffe27a", 0.8)
        P.flat(ctx, P.circle(x, y, 4.5), "#fffbe0")
    # Far skyline of tiny lights (depth).
    S.bokeh(ctx, W, H - FLOOR - 40, 36, ["#ffd0f0", "#c9b6ff", "#fff0a8"], seed=3, rmin=6, rmax=26,
            alpha=0.35)
    # Big soft stars on the back wall.
    for x, y, r in ((250, 190, 34), (720, 170, 40), (480, 110, 26), (170, 330, 18), (800, 320, 22)):
        P.shape(ctx, P.rounded_star(x, y, r, r * 0.45, round_=0.45), "#ffd9f2", lw=0, outline=False,
                shade=0.0, alpha=0.35)
    # The stage floor with planks in perspective and a shine.
    top = H - FLOOR
    S.vertical(ctx, 0, top, W, FLOOR, [(0, "#ff9ccc"), (1, "#d7589b")])
    for k in range(-10, 11):
        P.stroke(ctx, lambda cc, k=k: (cc.move_to(480 + k * 40, top), cc.line_to(480 + k * 110, H)),
                 "#c24786", 2, 0.45)
    for k, y in enumerate((top + 30, top + 68, top + 115)):
        P.stroke(ctx, lambda cc, y=y: (cc.move_to(0, y), cc.line_to(W, y)), "#c24786", 2, 0.35)
    S.glow(ctx, 480, top + 60, 300, "#ffffff", 0.22)
    P.flat(ctx, P.rounded_rect(0, top - 8, W, 14, 6), "#ffcf40")
    P.flat(ctx, P.rounded_rect(0, top - 8, W, 5, 2), "#fff3b0")
    # Footlights along the stage's edge.
    for k in range(12):
        x = 40 + k * 80
        S.glow(ctx, x, top + 3, 22, "#fff6c8", 0.6)
    # Curtains and the drape.
    S.curtain(ctx, -10, 0, 190, top + 10, "#e0306f", -1)
    S.curtain(ctx, W - 180, 0, 190, top + 10, "#e0306f", 1)
    S.valance(ctx, W, 80, "#c81f5e", scallops=9)
    c.save(tree, "scenes/mainMenu/bg.png")


def _twinkle(tree):
    c = P.Canvas(48, 48)
    S.sparkle(c.ctx, 24, 24, 22, "#ffffff")
    c.save(tree, "scenes/mainMenu/twinkle.png")


def _play_button(tree):
    d = 170
    c = P.Canvas(d + 20, d + 24)
    draw_round_button(c.ctx, (d + 20) / 2, (d + 20) / 2, d / 2, "#ff4f9a", "play", icon_scale=0.48)
    c.save(tree, "scenes/mainMenu/play.png")
    g = P.Canvas(250, 250)
    S.glow(g.ctx, 125, 125, 125, "#ffe27a", 0.9)
    g.save(tree, "scenes/mainMenu/playGlow.png")
    # "Play!" on a little ribbon under the button.
    r = P.Canvas(190, 64)
    U.ribbon(r.ctx, 95, 30, 130, 40, "#9b6bff", "Play!", text_size=28)
    r.save(tree, "scenes/mainMenu/playLabel.png")


def play_btn(tree):
    _play_button(tree)
    root = node("playBtn", size=(180, 180), anchor=(0.5, 0.5))
    root.add(sprite("glow", "mainMenu/playGlow.png", pos=(90, 90), z=-1))
    root.add(sprite("btn", "mainMenu/play.png", pos=(90, 90)))
    root.add(sprite("label", "mainMenu/playLabel.png", pos=(90, -8), z=1))
    s = Scene(root)
    a = s.anim("inComing", 40)
    a.keys("btn", "scale", (0, 0, "backOut"), (26, 1.0), (40, 1.0))
    a.keys("btn", "rot", (0, -120, "backOut"), (26, 0))
    a.keys("label", "scale", (0, 0), (16, 0, "backOut"), (36, 1.0))
    a.keys("glow", "opacity", (0, 0), (30, 180))
    a.keys("glow", "scale", (0, 0.6), (30, 1.0))
    a = s.anim("ani", 80)
    a.keys("btn", "scale", (0, 1.0, "sineInOut"), (40, 1.08, "sineInOut"), (80, 1.0))
    a.keys("glow", "scale", (0, 1.0, "sineInOut"), (40, 1.18, "sineInOut"), (80, 1.0))
    a.keys("glow", "opacity", (0, 180, "sineInOut"), (40, 110, "sineInOut"), (80, 180))
    a.keys("label", "rot", (0, 0, "sineInOut"), (20, -4, "sineInOut"), (60, 4, "sineInOut"), (80, 0))
    a = s.anim("outGoing", 24)
    a.keys("btn", "scale", (0, 1.0, "sineOut"), (8, 1.2, "backIn"), (24, 0))
    a.keys("glow", "opacity", (0, 180), (16, 0))
    a.keys("label", "scale", (0, 1.0), (12, 0))
    s.write(tree, "scenes/playBtn.csb")


def more_fun(tree):
    pill_button(tree, "scenes/mainMenu/moreFun.png", "More Fun", "#ffb21f", 200, 62, icon="star",
                font_size=28)
    root = node("moreFun", size=(208, 70), anchor=(0.5, 0.5))
    root.add(sprite("btn", "mainMenu/moreFun.png", pos=(104, 35)))
    s = Scene(root)
    a = s.anim("inComing", 36)
    a.keys("btn", "pos", (0, (104, -90), "backOut"), (30, (104, 35)), (36, (104, 35)))
    a.keys("btn", "opacity", (0, 0), (14, 255))
    a = s.anim("ani", 150)
    a.keys("btn", "rot", (0, 0), (100, 0, "sineInOut"), (110, -5, "sineInOut"), (120, 5, "sineInOut"),
           (130, -3, "sineInOut"), (140, 0))
    a.keys("btn", "scale", (0, 1.0), (100, 1.0, "sineInOut"), (115, 1.07, "sineInOut"), (140, 1.0))
    s.write(tree, "scenes/moreFun.csb")


def title(tree):
    c = P.Canvas(620, 200)
    U.logo(c.ctx, 310, 140, 124)
    c.save(tree, "scenes/mainMenu/logo.png")
    # A tiara over the logo.
    t = P.Canvas(150, 100)
    ctx = t.ctx
    ctx.scale(1.25, 1.25)
    pts = [(10, 66), (14, 30), (34, 50), (60, 8), (86, 50), (106, 30), (110, 66)]
    P.shape(ctx, P.smooth(pts, tension=0.15), "#ffd447", lw=2.5, shade=0.15, highlight=0.45)
    for x, y, r, col in ((60, 40, 8, "#ff4fa8"), (28, 52, 5, "#6cc8ff"), (92, 52, 5, "#6cc8ff")):
        P.shape(ctx, P.circle(x, y, r), col, lw=1.8, shade=0.1, highlight=0.5)
    for x, y in ((14, 28), (60, 6), (106, 28)):
        P.shape(ctx, P.circle(x, y, 5), "#fff3b0", lw=1.6, shade=0.05)
    t.save(tree, "scenes/mainMenu/tiara.png")

    root = node("title", size=(600, 190), anchor=(0.5, 0.5))
    root.add(sprite("logo", "mainMenu/logo.png", pos=(300, 90)))
    root.add(sprite("tiara", "mainMenu/tiara.png", pos=(300, 175), z=1))
    for i, (x, y) in enumerate(((40, 150), (560, 40), (520, 170), (90, 30))):
        root.add(sprite("shine%d" % i, "mainMenu/twinkle.png", pos=(x, y), z=2))
    s = Scene(root)
    a = s.anim("inComing", 50)
    a.keys("logo", "pos", (0, (300, 420), "bounceOut"), (40, (300, 90)), (50, (300, 90)))
    a.keys("logo", "opacity", (0, 0), (10, 255))
    a.keys("tiara", "scale", (0, 0), (30, 0, "backOut"), (50, 1.0))
    for i in range(4):
        a.keys("shine%d" % i, "scale", (0, 0), (36 + i * 3, 0, "backOut"), (50, 1.0))
    a = s.anim("ani", 120)
    a.keys("logo", "pos", (0, (300, 90), "sineInOut"), (60, (300, 98), "sineInOut"), (120, (300, 90)))
    a.keys("tiara", "pos", (0, (300, 175), "sineInOut"), (60, (300, 186), "sineInOut"), (120, (300, 175)))
    a.keys("tiara", "rot", (0, 0, "sineInOut"), (30, -5, "sineInOut"), (90, 5, "sineInOut"), (120, 0))
    for i in range(4):
        o = i * 30
        a.keys("shine%d" % i, "scale", (0, 1.0), (o, 1.0, "sineInOut"), (o + 15, 0.3, "sineInOut"),
               (o + 30, 1.0), (120, 1.0))
        a.keys("shine%d" % i, "rot", (0, 0), (120, 90))
    a = s.anim("click", 40)
    a.keys("logo", "scale", (0, (1, 1), "sineOut"), (6, (1.12, 0.86), "sineInOut"),
           (16, (0.92, 1.1), "sineInOut"), (26, (1.04, 0.97), "sineInOut"), (40, (1, 1)))
    a.keys("tiara", "pos", (0, (300, 175), "sineOut"), (10, (300, 215), "bounceOut"), (40, (300, 175)))
    s.write(tree, "scenes/title.csb")


def star_fallen(tree):
    colors = [("#fff3a0", "#ffe27a"), ("#ffc2e6", "#ff7ec8"), ("#c9e6ff", "#8fc8ff")]
    star = 58
    shown = [0.0] * len(colors)     # the largest scale each star picture is shown at
    rnd = random.Random(7)
    root = node("starFallenBg", size=(960, 640))
    s = Scene(root)
    n, length = 14, 360
    a = s.anim("starfallen", length)
    for i in range(n):
        name = "star%d" % i
        x0 = rnd.uniform(160, 1000)
        fall = rnd.randint(130, 210)
        start = int(i * (length - fall) / n + rnd.randint(0, 12))
        start = min(start, length - fall)
        drift = rnd.uniform(180, 320)
        scale = rnd.uniform(0.45, 1.0)
        shown[i % 3] = max(shown[i % 3], scale)
        root.add(sprite(name, "mainMenu/fallStar%d.png" % (i % 3), pos=(x0, 690), scale=scale,
                        size=(star, star), z=i % 3))
        a.keys(name, "pos", (0, (x0, 690)), (start, (x0, 690)), (start + fall, (x0 - drift, -50)),
               (length, (x0 - drift, -50)))
        spin = rnd.choice((-1, 1)) * rnd.uniform(180, 420)
        a.keys(name, "rot", (0, 0), (start, 0), (start + fall, spin), (length, spin))
        a.keys(name, "opacity", (0, 0), (start, 0), (start + 12, 255), (start + fall - 30, 255),
               (start + fall, 0), (length, 0))
    for i, (col, glow) in enumerate(colors):
        S.star_sprite(tree, "scenes/mainMenu/fallStar%d.png" % i, star, col, glow, shown[i])
    s.write(tree, "scenes/mainMenuStarFallen.csb")


def main_menu(tree):
    _background(tree)
    _twinkle(tree)
    S.spotlight(tree, "scenes/mainMenu/beam.png", 320, 560, "#fff2c2", 0.42)
    root = node("mainMenu", size=(960, 640))
    root.add(sprite("bg", "mainMenu/bg.png", pos=(480, 320), z=-10))
    for i, (x, rot) in enumerate(((300, 18), (660, -18))):
        root.add(sprite("light%d" % i, "mainMenu/beam.png", pos=(x, 640), anchor=(0.5, 1.0),
                        rot=rot, z=-5))
    twinkles = [(140, 470), (820, 470), (330, 590), (630, 600), (90, 250), (870, 260)]
    for i, (x, y) in enumerate(twinkles):
        root.add(sprite("twinkle%d" % i, "mainMenu/twinkle.png", pos=(x, y), z=-4))
    root.add(ref("starFallenBg", "mainMenuStarFallen.csb", pos=(0, 0), z=-3))
    root.add(ref("Girl1", "MainMenuGirl1.csb", pos=(205, 40), z=2))
    root.add(ref("Girl2", "MainMenuGirl2.csb", pos=(755, 40), z=2))
    root.add(ref("title", "title.csb", pos=(480, 515), z=4))
    root.add(ref("playBtn", "playBtn.csb", pos=(480, 262), z=5))
    root.add(ref("moreFun", "moreFun.csb", pos=(480, 92), z=5))
    s = Scene(root)
    a = s.anim("mainAni", 240)
    a.keys("light0", "rot", (0, 18, "sineInOut"), (120, -6, "sineInOut"), (240, 18))
    a.keys("light1", "rot", (0, -18, "sineInOut"), (120, 6, "sineInOut"), (240, -18))
    for i in range(len(twinkles)):
        o = i * 40
        a.keys("twinkle%d" % i, "scale", (0, 1.0), (o, 1.0, "sineInOut"), (o + 20, 0.2, "sineInOut"),
               (o + 40, 1.0), (240, 1.0))
        a.keys("twinkle%d" % i, "rot", (0, 0), (240, 180))
    s.write(tree, "scenes/mainMenu.csb")


def build(tree):
    play_btn(tree)
    more_fun(tree)
    title(tree)
    star_fallen(tree)
    main_menu(tree)
