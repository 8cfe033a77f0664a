"""The map of six houses (folder scenes) and the girls who explain it.

selection.csb  "itemCome" (the houses pop up one by one), "CommonAni" (idle loop); children
               "House0".."House5" (numbered 1..6 for their levels; "House5" holds "lock_26"),
               "ChaBg" (a reference to SelectionCharacterlayer.csb)
SelectionCharacterlayer.csb  "GirlCome", "PopUpCome0..3", "PopUpOut0..3", "GirlOut"; children
               "Girl1", "Girl2" (SelectionGirl<i>.csb) and the speech popups "PopUp0..3".
At rest (frame 0) the houses are folded away and the girls wait off screen.
"""
import math
import random

from groups.speech import INTRO_LINES
from kit import paint as P, scenery as S, ui as U
from kit.scene import Scene, intro_popup, node, ref, sprite

W, H = 960, 640
# Design positions (y up) of the houses' centres, level 1 to 6.
HOUSES = [(130, 178), (350, 140), (592, 204), (826, 262), (640, 410), (330, 412)]
HOUSE_SIZE = (190, 190)


def _py(y):
    return H - y


def _map(tree):
    c = P.Canvas(W, H)
    ctx = c.ctx
    S.vertical(ctx, 0, 0, W, 220, [(0, "#7fd0ff"), (0.7, "#c7ecff"), (1, "#ffe6f3")])
    S.glow(ctx, 120, 40, 260, "#fff7cc", 0.85)
    # A faint rainbow far away.
    for k, col in enumerate(("#ff8fb1", "#ffc46b", "#fff07a", "#8fe3a1", "#8fc8ff", "#b89cff")):
        ctx.save()
        ctx.arc(700, 260, 250 - k * 9, math.pi * 1.05, math.pi * 1.95)
        ctx.set_source_rgba(*P.rgb(col), 0.35)
        ctx.set_line_width(9)
        ctx.stroke()
        ctx.restore()
    # Hills from far to near: paler and bluer behind.
    S.hill(ctx, [(-20, 190), (140, 150), (320, 178), (520, 140), (720, 170), (980, 150)], H,
           "#a8e0c8", line=False)
    S.hill(ctx, [(-20, 230), (200, 190), (420, 215), (650, 185), (860, 210), (980, 200)], H,
           "#8fd98f", shade_to="#6cc777")
    S.hill(ctx, [(-20, 300), (260, 262), (560, 290), (820, 270), (980, 280)], H, "#7ccf6a",
           shade_to="#5fbf55")
    S.vertical(ctx, 0, 420, W, 220, [(0, "#6cc75e"), (1, "#58b64b")])
    # Far trees on the ridges.
    for x, y, s_, kind in ((40, 214, 0.45, "pine"), (90, 208, 0.5, "round"), (470, 200, 0.4, "pine"),
                           (760, 206, 0.45, "round"), (930, 208, 0.5, "pine")):
        S.tree(ctx, x, y, s_, "#5fb98a", kind, seed=int(x))
    # The path through the houses, from the front (level 1) to the back (level 6).
    pts = [(_x, _py(_y) + 60) for _x, _y in HOUSES]
    path = [(-30, 600)] + pts + [(150, 250)]
    for width, col in ((46, "#d9b98a"), (38, "#fff0cf")):
        P.stroke(ctx, P.smooth(path, closed=False, tension=0.5), col, width)
    # Stepping stones along the path.
    sm = P.smooth(path, closed=False, tension=0.5)
    ctx.save()
    sm(ctx)
    flat_path = ctx.copy_path_flat()
    ctx.new_path()
    ctx.restore()
    pts_flat = [(p[1][0], p[1][1]) for p in flat_path if p[1]]
    for k in range(0, len(pts_flat), 7):
        x, y = pts_flat[k]
        P.flat(ctx, P.ellipse(x, y, 6, 3.5), "#e8cfa0", 0.9)
    # A pond with a glint, bushes, flowers and grass in front.
    P.shape(ctx, P.ellipse(840, 560, 95, 38), "#6cc8ff", lw=3, shade=0.1, light=0.2)
    P.flat(ctx, P.ellipse(815, 550, 40, 8), "#ffffff", 0.5)
    for x, y in ((40, 470), (250, 330), (470, 300), (720, 330), (930, 400), (500, 610), (60, 620),
                 (200, 560), (760, 470)):
        S.tree(ctx, x, y, 0.62, "#4fbf63", "round", seed=int(x + y))
    colors = ["#ff8fc0", "#fff07a", "#ffffff", "#c9a2ff", "#ff9f6b"]
    rnd = random.Random(5)
    for k in range(60):
        x, y = rnd.uniform(0, W), rnd.uniform(300, H)
        S.flower(ctx, x, y, rnd.uniform(0.6, 1.0), colors[k % len(colors)])
    S.grass_tufts(ctx, (0, 280, W, H), 80, "#4aa845", seed=2)
    # Clouds are their own pictures (they drift); the light of the sun over everything.
    S.glow(ctx, 120, 40, 520, "#fff3d6", 0.18)
    c.save(tree, "scenes/selection/map.png")


def _badge(ctx, x, y, n, color):
    P.drop_shadow(ctx, P.circle(x, y, 19), dy=2, blur=3, alpha=0.3)
    P.shape(ctx, P.circle(x, y, 19), "#ffffff", line=P.outline_of(P.rgb(color)), lw=2.5, shade=0.05)
    P.shape(ctx, P.circle(x, y, 15), color, outline=False, shade=0.12, light=0.3)
    P.text(ctx, str(n), x, y + 9, 26, "#ffffff", outline=P.darker(color, 0.35), outline_w=2.2,
           box=P.circle(x, y, 19))


def _house(tree, i, wall, roof, trim, sign, roof_kind="gable", awning=None):
    w, h = HOUSE_SIZE
    c = P.Canvas(w, h)
    ctx = c.ctx
    cx = w / 2
    # The ground shadow and the walls.
    P.flat(ctx, P.ellipse(cx, h - 14, 80, 12), P.INK, 0.22)
    body = P.rounded_rect(cx - 62, 78, 124, h - 96, 10)
    P.shape(ctx, body, wall, lw=2.8, shade=0.16, light=0.18)
    # The roof.
    if roof_kind == "dome":
        roof_path = P.smooth([(cx - 76, 86), (cx - 60, 48), (cx, 20), (cx + 60, 48), (cx + 76, 86)],
                             tension=0.45)
    elif roof_kind == "flat":
        roof_path = P.rounded_rect(cx - 74, 58, 148, 30, 10)
    else:
        roof_path = P.smooth([(cx - 80, 88), (cx - 6, 24), (cx + 6, 24), (cx + 80, 88)], tension=0.12)
    P.shape(ctx, roof_path, roof, lw=2.8, shade=0.16, light=0.22, highlight=0.15)
    # Roof edge trim.
    P.shape(ctx, P.rounded_rect(cx - 78, 82, 156, 12, 6), trim, lw=2.2, shade=0.1)
    # Door and windows.
    door = P.smooth([(cx - 17, h - 18), (cx - 17, 128), (cx, 118), (cx + 17, 128), (cx + 17, h - 18)],
                    tension=0.3)
    P.shape(ctx, door, P.darker(wall, 0.4) if wall != "#ffffff" else "#c98a5e", lw=2.4, shade=0.12)
    P.flat(ctx, P.circle(cx + 9, h - 44, 2.6), "#ffd447")
    for wx in (cx - 44, cx + 44):
        P.shape(ctx, P.rounded_rect(wx - 14, 112, 28, 30, 6), "#bfe9ff", line="#ffffff", lw=4,
                shade=0.1, light=0.2)
        P.flat(ctx, P.poly([(wx - 10, 138), (wx - 2, 116), (wx + 3, 116), (wx - 5, 138)]), "#ffffff",
               0.6)
    if awning:
        for k in range(6):
            x0 = cx - 66 + k * 22
            col = awning[k % 2]
            P.shape(ctx, P.smooth([(x0, 96), (x0 + 22, 96), (x0 + 22, 106), (x0 + 11, 114), (x0, 106)],
                                  tension=0.2), col, lw=1.8, shade=0.08)
    sign(ctx, cx, h)
    _badge(ctx, 26, 26, i + 1, trim)
    c.save(tree, "scenes/selection/house%d.png" % i)


def _sign_dress(ctx, cx, h):
    # A little dress on a hanger on the roof.
    P.stroke(ctx, lambda c: (c.move_to(cx - 18, 52), c.line_to(cx, 40), c.line_to(cx + 18, 52)),
             "#ffffff", 3)
    dress = P.smooth([(cx - 8, 50), (cx + 8, 50), (cx + 10, 60), (cx + 22, 82), (cx - 22, 82),
                      (cx - 10, 60)], tension=0.2)
    P.shape(ctx, dress, "#9b6bff", lw=2, shade=0.15, highlight=0.3)


def _sign_spa(ctx, cx, h):
    drop = P.smooth([(cx, 30), (cx + 14, 56), (cx + 12, 70), (cx, 76), (cx - 12, 70), (cx - 14, 56)],
                    tension=0.45)
    P.shape(ctx, drop, "#6cc8ff", lw=2.2, shade=0.12, highlight=0.45)
    for x, y, r in ((cx - 30, 44, 6), (cx + 30, 40, 5), (cx + 38, 58, 4), (cx - 36, 62, 4)):
        P.shape(ctx, P.circle(x, y, r), "#e6f7ff", line="#9fdcff", lw=1.6, shade=0, highlight=0.5)


def _sign_makeup(ctx, cx, h):
    P.shape(ctx, P.rounded_rect(cx - 12, 54, 24, 26, 3), "#ffd447", lw=2, shade=0.12, highlight=0.3)
    tip = P.smooth([(cx - 9, 56), (cx - 9, 40), (cx + 9, 28), (cx + 9, 56)], tension=0.15)
    P.shape(ctx, tip, "#ff3d7f", lw=2, shade=0.12, highlight=0.4)


def _sign_photo(ctx, cx, h):
    P.shape(ctx, P.rounded_rect(cx - 26, 40, 52, 36, 8), "#5b4a7a", lw=2.2, shade=0.12, highlight=0.2)
    P.shape(ctx, P.rounded_rect(cx - 10, 33, 20, 10, 3), "#5b4a7a", lw=2, shade=0.1)
    P.shape(ctx, P.circle(cx, 58, 12), "#bfe9ff", line="#ffffff", lw=3, shade=0.1, highlight=0.5)
    S.sparkle(ctx, cx + 26, 36, 10, "#fff6a8")


def _sign_cafe(ctx, cx, h):
    P.shape(ctx, P.smooth([(cx - 20, 56), (cx + 20, 56), (cx + 14, 78), (cx - 14, 78)], tension=0.1),
            "#ffb36b", lw=2, shade=0.12)
    P.shape(ctx, P.smooth([(cx - 22, 58), (cx - 16, 40), (cx, 32), (cx + 16, 40), (cx + 22, 58)],
                          tension=0.4), "#ffc2e0", lw=2, shade=0.1, highlight=0.3)
    P.shape(ctx, P.circle(cx, 29, 6), "#ff3d5a", lw=1.8, shade=0.1, highlight=0.5)


def _sign_stage(ctx, cx, h):
    P.shape(ctx, P.rounded_star(cx, 50, 24, 11, round_=0.45), "#ffd447", lw=2.4, shade=0.12,
            highlight=0.45)
    for k in range(7):
        x = cx - 60 + k * 20
        S.glow(ctx, x, 86, 7, "#fff3a0", 0.9)
        P.flat(ctx, P.circle(x, 86, 3), "#fffbe0")


HOUSE_LOOKS = [
    ("#ffd6e8", "#ff6fae", "#ff4f9a", _sign_dress, "gable", ("#ffffff", "#ff9ccc")),
    ("#d9f6ff", "#35c8c0", "#20a8c8", _sign_spa, "dome", None),
    ("#eddcff", "#a968ff", "#8a4fe0", _sign_makeup, "gable", ("#ffffff", "#c9a2ff")),
    ("#fff3c4", "#ffb21f", "#e88a00", _sign_photo, "flat", None),
    ("#ffe4cc", "#ff7a45", "#f25c2a", _sign_cafe, "gable", ("#ffffff", "#ff6b6b")),
    ("#ffd0d6", "#e0306f", "#b81f55", _sign_stage, "dome", ("#ffd447", "#e0306f")),
]


def _lock(tree):
    c = P.Canvas(70, 80)
    ctx = c.ctx
    P.drop_shadow(ctx, P.rounded_rect(10, 32, 50, 40, 9), dy=3, blur=4, alpha=0.35)
    ctx.new_path()
    ctx.arc(35, 34, 17, math.pi, 2 * math.pi)
    ctx.set_line_width(8)
    ctx.set_source_rgb(*P.rgb("#9aa3b8"))
    ctx.stroke()
    ctx.arc(35, 34, 17, math.pi, 2 * math.pi)
    ctx.set_line_width(4)
    ctx.set_source_rgb(*P.rgb("#dfe4ee"))
    ctx.stroke()
    P.shape(ctx, P.rounded_rect(10, 32, 50, 40, 9), "#ffc83d", lw=2.6, shade=0.15, highlight=0.35)
    P.flat(ctx, P.circle(35, 48, 6), "#8a5a00")
    P.flat(ctx, P.rounded_rect(32, 50, 6, 12, 3), "#8a5a00")
    c.save(tree, "scenes/selection/lock.png")


def _clouds(tree):
    for i, w in enumerate((170, 130, 200)):
        c = P.Canvas(w + 30, int(w * 0.62))
        S.cloud(c.ctx, (w + 30) / 2, w * 0.38, w, seed=i)
        c.save(tree, "scenes/selection/cloud%d.png" % i)


def _ribbon(tree):
    c = P.Canvas(420, 90)
    U.ribbon(c.ctx, 210, 42, 330, 56, "#ff4f9a", "Pick a house!", text_size=32)
    c.save(tree, "scenes/selection/ribbon.png")


def selection(tree):
    _map(tree)
    for i, look in enumerate(HOUSE_LOOKS):
        wall, roof, trim, sign, kind, awning = look
        _house(tree, i, wall, roof, trim, sign, kind, awning)
    _lock(tree)
    _clouds(tree)
    _ribbon(tree)

    root = node("selection", size=(960, 640))
    root.add(sprite("map", "selection/map.png", pos=(480, 320), z=-10))
    clouds = [(160, 585, 0), (520, 600, 1), (820, 570, 2)]
    for i, (x, y, k) in enumerate(clouds):
        root.add(sprite("cloud%d" % i, "selection/cloud%d.png" % k, pos=(x, y), z=-5))
    root.add(sprite("ribbon", "selection/ribbon.png", pos=(480, 598), z=-1))
    for i, (x, y) in enumerate(HOUSES):
        house = root.add(sprite("House%d" % i, "selection/house%d.png" % i, pos=(x, y), z=i % 2))
        if i == 5:
            house.add(sprite("lock_26", "selection/lock.png", pos=(HOUSE_SIZE[0] / 2, 60), z=2))
    root.add(ref("ChaBg", "SelectionCharacterlayer.csb", pos=(0, 0), z=20))

    s = Scene(root)
    come = s.anim("itemCome", 100)
    for i in range(6):
        t = i * 10
        come.keys("House%d" % i, "scale", (0, 0), (t, 0, "backOut"), (t + 30, 1.0), (100, 1.0))
    come.keys("ribbon", "scale", (0, 0), (50, 0, "backOut"), (80, 1.0))
    idle = s.anim("CommonAni", 240)
    for i in range(6):
        o = (i * 40) % 240
        keys = [(0, 1.0, "sineInOut")]
        if o:
            keys.append((o, 1.0, "sineInOut"))
        keys += [(min(o + 20, 240), 1.06, "sineInOut"), (min(o + 40, 240), 1.0)]
        if o + 40 < 240:
            keys.append((240, 1.0))
        idle.keys("House%d" % i, "scale", *keys)
    idle.keys("House5/lock_26", "rot", (0, 0), (180, 0, "sineInOut"), (190, -12, "sineInOut"),
              (200, 12, "sineInOut"), (210, -8, "sineInOut"), (220, 0))
    for i, (x, y, k) in enumerate(clouds):
        d = 40 if i % 2 == 0 else -40
        idle.keys("cloud%d" % i, "pos", (0, (x, y), "sineInOut"), (120, (x + d, y), "sineInOut"),
                  (240, (x, y)))
    idle.keys("ribbon", "rot", (0, 0, "sineInOut"), (60, -2, "sineInOut"), (180, 2, "sineInOut"),
              (240, 0))
    s.write(tree, "scenes/selection.csb")


# --- the girls' layer -------------------------------------------------------------------------

BUBBLE = (420, 200)
GIRL_IN = [(185, 26), (775, 26)]
GIRL_OUT = [(-170, 26), (1130, 26)]


def _bubble_picture(tree, i, text, speaker):
    w, h = BUBBLE
    c = P.Canvas(w + 40, h + 70)
    tail_x = 40 if speaker == 0 else w
    rim = "#ff7eb6" if speaker == 0 else "#9b6bff"
    U.bubble(c.ctx, 20, 12, w, h - 10, (tail_x, h + 62), text, size=36, rim=rim)
    c.save(tree, "scenes/selection/popup%d.png" % i)


def character_layer(tree):
    dim = P.Canvas(96, 64)
    dim.ctx.set_source_rgb(0.16, 0.05, 0.2)
    dim.ctx.paint()
    dim.save(tree, "scenes/selection/dim.png")
    speakers = [0, 1, 0, 1]
    for i, ((_, line), who) in enumerate(zip(INTRO_LINES, speakers)):
        _bubble_picture(tree, i, line, who)

    positions = [(455, 455), (505, 455)]
    intro_popup(tree, "scenes/SelectionCharacterlayer.csb", "ChaBg", "selection/dim.png", 110,
                list(zip(GIRL_OUT, GIRL_IN)),
                [("PopUp%d" % i, "selection/popup%d.png" % i, positions[who]) for i, who in enumerate(speakers)])


def build(tree):
    selection(tree)
    character_layer(tree)
