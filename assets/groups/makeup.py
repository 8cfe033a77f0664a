"""Level 3, the make-up salon (folders scenes/makeUp, Armatures, sounds).

MakeUp.csb           the level: the room ("bg", the bulb mirror "mirror" with its "bulbs" glow,
                     the curtains "curtainL" / "curtainR"), "VeseBg" (VeseBg.csb), the girl "Girl"
                     (MakeUpGirl.csb) behind the vanity "table", "ButtonBg" (MakeUpButtonBg.csb) and
                     "PopUp" (MakeUpPopUp.csb); "GirlCome" (she sits down at the vanity and the
                     mirror lights up), "CurtinAni" (looped: the curtains sway, the bulbs twinkle).
VeseBg.csb           the orchid vase on the vanity, the spa's own (groups/spa.py writes it; the
                     eating level shows it too).
MakeUpGirl.csb       the girl (Lily, hair tied up for the make-up) in close-up, with the make-up
                     skins "lipBone/MakeUplip" and "faceCheck" and her earrings showing: "Breathing"
                     and "Empty" (eyes closed) on the body timeline, "MakeupAni0".."MakeupAni4" on
                     the action timeline.
MakeUpButtonBg.csb   the five category buttons "btn0".."btn4" on their strip and the item grid
                     "grid" (its arrows "gridbtn1" next, "gridbtn2" previous): "GridCome",
                     "ButtonAni" (looped).
MakeUpPopUp.csb      the first-visit popup with the map girls "Girl1", "Girl2" and their speech
                     bubbles: "GirlCome", "PopUpCome0", "PopUpOut0", "PopUpCome1", "PopUpOut1",
                     "GirlOut".
The items are parts/makeup_items.py. At rest (frame 0) the girl waits below the screen, the
strip, its buttons and the grid off screen to the right, the popup's girls off screen at the sides
and its bubbles folded away.
"""
import math

from parts import makeup_items as I
from groups.speech import HOST, LILY, MAYA
from kit import audio as A, girl as G, paint as P, scenery as S, ui as U
from kit.buttons import draw_round_button
from kit.scene import Scene, intro_popup, node, ref, sprite

W, H = 960, 640
ROOM = "scenes/makeUp/room/"
SCALE = I.SCALE

GIRL_IN, GIRL_OUT = (400, -390), (400, -1080)   # her feet; the head's centre lands at y 380
MIRROR = (400, 372)
TABLE_TOP = 120                                   # design y of the vanity's front edge
STRIP_IN, STRIP_OUT = 905, 1048
BUTTON_Y = [530, 426, 322, 218, 114]
GRID_OUT = (1028.11, 324.51)
GRID_SIZE = (136, 484)                            # slots at (72.35, 340 / 209 / 78) in its space;
                                                  # narrow enough to hide wholly when out
SLOTS = [(72.35, 340), (72.35, 209), (72.35, 78)]
POPUP_GIRL_IN = [(170, 22), (790, 22)]
POPUP_GIRL_OUT = [(-170, 22), (1130, 22)]

# The two lines of the popup, spoken and shown in the bubbles (a new line where the bubble breaks).
INTRO = [(LILY, "Let's do my make-up!\nTap a box, then pick a look!"),
         (MAYA, "Then take a photo!")]


def _py(y):
    return H - y


# --- the room ------------------------------------------------------------------------------------

def _wall(tree):
    c = P.Canvas(W, H)
    ctx = c.ctx
    S.vertical(ctx, 0, 0, W, H, [(0, "#ffe6f3"), (0.6, "#fbd3ea"), (1, "#f2bfe0")])
    # Wallpaper: soft stripes with a little heart in every other one.
    for k in range(17):
        x = k * 60
        P.flat(ctx, P.rounded_rect(x + 6, 0, 26, H, 4), "#ffffff", 0.28)
        for j in range(8):
            y = 40 + j * 80 + (40 if k % 2 else 0)
            P.flat(ctx, P.heart(x + 46, y, 6), "#ff9ccc", 0.35)
    # The window on the right wall: an evening sky with a moon and stars.
    wx, wy, ww, wh = 690, 110, 220, 300
    P.drop_shadow(ctx, P.rounded_rect(wx - 10, wy - 10, ww + 20, wh + 20, 20), dy=4, blur=8, alpha=0.25)
    P.shape(ctx, P.rounded_rect(wx - 10, wy - 10, ww + 20, wh + 20, 20), "#ffffff", lw=2.4, shade=0.08)
    ctx.save()
    P.rounded_rect(wx, wy, ww, wh, 14)(ctx)
    ctx.clip()
    S.vertical(ctx, wx, wy, ww, wh, [(0, "#5b4ab8"), (0.55, "#c77cd8"), (1, "#ffb3c9")])
    for x, y, r in ((730, 150, 4), (790, 190, 3), (860, 140, 5), (880, 250, 3), (740, 260, 3),
                    (820, 300, 2.5)):
        S.sparkle(ctx, x, y, r * 2, "#fff6c8")
    P.shape(ctx, P.circle(845, 200, 26), "#fff3b0", lw=0, shade=0.08, light=0.1, outline=False)
    P.flat(ctx, P.circle(857, 192, 24), "#b88ad8", 0.0)
    for x, w_, h_ in ((700, 70, 60), (760, 60, 90), (815, 80, 50), (880, 50, 75)):
        P.flat(ctx, P.rounded_rect(x, wy + wh - h_, w_, h_ + 10, 6), "#7b56b8", 0.75)
        for wxx in range(x + 10, x + w_ - 8, 16):
            P.flat(ctx, P.rounded_rect(wxx, wy + wh - h_ + 12, 7, 9, 2), "#ffe27a", 0.8)
    ctx.restore()
    P.stroke(ctx, lambda cc: (cc.move_to(wx + ww / 2, wy), cc.line_to(wx + ww / 2, wy + wh)), "#ffffff", 7)
    P.stroke(ctx, lambda cc: (cc.move_to(wx, wy + wh * 0.45), cc.line_to(wx + ww, wy + wh * 0.45)),
             "#ffffff", 7)
    # A framed lipstick picture and a little shelf with perfume on the left wall.
    fx, fy = 150, 250
    P.drop_shadow(ctx, P.rounded_rect(fx - 44, fy - 54, 88, 108, 12), dy=3, blur=5, alpha=0.25)
    P.shape(ctx, P.rounded_rect(fx - 44, fy - 54, 88, 108, 12), "#ffcf40", lw=2.2, shade=0.14,
            highlight=0.3)
    P.shape(ctx, P.rounded_rect(fx - 34, fy - 44, 68, 88, 8), "#fff0f7", lw=1.8, shade=0.04)
    ctx.save()
    ctx.translate(fx - 56, fy - 56)
    ctx.scale(1.0, 1.0)
    I.small_lipstick("#ff3f7f", "gloss", "#ffd76a")(ctx, 56, 60)
    ctx.restore()
    sy = 420
    P.shape(ctx, P.rounded_rect(96, sy, 120, 12, 5), "#ffffff", lw=2, shade=0.1)
    for x, col, h_ in ((118, "#9fe3ff", 34), (150, "#ff9ccc", 44), (186, "#c9a2ff", 30)):
        P.shape(ctx, P.rounded_rect(x - 11, sy - h_, 22, h_, 7), col, lw=1.8, shade=0.12, highlight=0.4)
        P.shape(ctx, P.rounded_rect(x - 5, sy - h_ - 9, 10, 10, 3), "#ffcf40", lw=1.6, shade=0.1)
    # Fairy lights along the top.
    pts = [(x, 86 + 14 * math.sin(x / 70.0)) for x in range(0, W + 1, 12)]
    P.stroke(ctx, P.smooth(pts, closed=False), "#b57cab", 1.6)
    for k, x in enumerate(range(30, W, 64)):
        y = 86 + 14 * math.sin(x / 70.0) + 6
        col = ["#fff3a0", "#ffb3d9", "#b3e6ff"][k % 3]
        S.glow(ctx, x, y, 16, col, 0.55)
        P.shape(ctx, P.ellipse(x, y, 5, 6.5), col, lw=1.4, shade=0.1, highlight=0.5)
    c.save(tree, ROOM + "bg.png")


MIRROR_SIZE = (460, 560)
MIRROR_R = (196, 246)


def _bulb_positions():
    cx, cy = MIRROR_SIZE[0] / 2, MIRROR_SIZE[1] / 2
    rx, ry = MIRROR_R[0] + 16, MIRROR_R[1] + 16
    return [(cx + rx * math.cos(a), cy + ry * math.sin(a))
            for a in (2 * math.pi * k / 18 - math.pi / 2 for k in range(18))]


def _mirror(tree):
    w, h = MIRROR_SIZE
    c = P.Canvas(w, h)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    rx, ry = MIRROR_R
    P.drop_shadow(ctx, P.ellipse(cx, cy, rx + 24, ry + 24), dy=6, blur=10, alpha=0.3)
    P.shape(ctx, P.ellipse(cx, cy, rx + 26, ry + 26), "#ffcf40", lw=2.6, shade=0.16, light=0.25,
            highlight=0.3)
    P.shape(ctx, P.ellipse(cx, cy, rx + 8, ry + 8), "#ffe9a0", lw=2.0, shade=0.1)
    glass = P.ellipse(cx, cy, rx, ry)
    ctx.save()
    glass(ctx)
    ctx.clip()
    S.vertical(ctx, 0, cy - ry, w, 2 * ry, [(0, "#dff1ff"), (0.5, "#eadcff"), (1, "#ffd9ee")])
    for off, wd, a in ((-120, 60, 0.5), (-40, 26, 0.35), (110, 40, 0.3)):
        ctx.save()
        ctx.translate(cx + off, cy)
        ctx.rotate(0.5)
        P.flat(ctx, P.rounded_rect(-wd / 2, -h, wd, 2 * h, wd / 2), "#ffffff", a)
        ctx.restore()
    ctx.restore()
    P.stroke(ctx, glass, "#e0a92a", 2.4)
    for x, y in _bulb_positions():
        P.shape(ctx, P.circle(x, y, 10), "#fff7e0", line="#d9a52a", lw=1.8, shade=0.12, highlight=0.5)
    c.save(tree, ROOM + "mirror.png")
    g = P.Canvas(w + 40, h + 40)
    for x, y in _bulb_positions():
        S.glow(g.ctx, x + 20, y + 20, 26, "#fff3a0", 0.9)
        P.flat(g.ctx, P.circle(x + 20, y + 20, 7), "#fffdf0")
    g.save(tree, ROOM + "bulbs.png")


def _curtains(tree):
    for side, name in ((-1, "curtainL"), (1, "curtainR")):
        c = P.Canvas(150, 560)
        S.curtain(c.ctx, 0, 0, 150, 560, "#ff6fae", side, folds=4, tie_y=330)
        c.save(tree, ROOM + name + ".png")
    v = P.Canvas(W, 66)
    S.valance(v.ctx, W, 60, "#ff4f9a", scallops=12)
    v.save(tree, ROOM + "valance.png")


def _table(tree):
    c = P.Canvas(W, 190)
    ctx = c.ctx
    top = 190 - TABLE_TOP          # pixel row of the front edge
    # Things on the vanity, behind its front edge: a brush cup and a perfume bottle.
    bx = 566
    P.shape(ctx, P.rounded_rect(bx - 20, top - 52, 40, 52, 8), "#9fe3ff", lw=2, shade=0.12, highlight=0.3)
    for k, (dx, col, hh) in enumerate(((-10, "#ff9ccc", 46), (0, "#c9a2ff", 58), (10, "#ffe27a", 50))):
        P.stroke(ctx, lambda cc, dx=dx, hh=hh: (cc.move_to(bx + dx * 0.6, top - 44), cc.line_to(bx + dx, top - 44 - hh + 18)),
                 "#c98a5e", 4)
        P.shape(ctx, P.ellipse(bx + dx, top - 44 - hh + 12, 5.5, 10), col, lw=1.6, shade=0.12)
    px_ = 636
    P.shape(ctx, P.rounded_rect(px_ - 22, top - 56, 44, 56, 14), "#ffb3d9", lw=2.2, shade=0.14, highlight=0.45)
    P.shape(ctx, P.rounded_rect(px_ - 7, top - 68, 14, 14, 3), "#ffcf40", lw=1.6, shade=0.1)
    P.shape(ctx, P.circle(px_, top - 76, 8), "#ff6fae", lw=1.6, shade=0.12, highlight=0.3)
    P.flat(ctx, P.rounded_rect(px_ - 14, top - 48, 7, 30, 3), "#ffffff", 0.55)
    # The table: its top surface, then the front with drawers.
    P.drop_shadow(ctx, P.rounded_rect(-10, top - 26, W + 20, 30, 12), dy=-2, blur=6, alpha=0.18)
    P.shape(ctx, P.rounded_rect(-10, top - 26, W + 20, 30, 12), "#ffffff", line="#e3a6c8", lw=2.4,
            shade=0.06, light=0.05)
    P.shape(ctx, P.rounded_rect(-10, top, W + 20, 190 - top + 10, 8), "#ff9cc8", lw=2.6, shade=0.14,
            light=0.18)
    for x0 in (40, 360, 680):
        P.shape(ctx, P.rounded_rect(x0, top + 22, 240, 62, 14), "#ffb6d6", line="#e07aac", lw=2.2,
                shade=0.1, light=0.15)
        P.shape(ctx, P.circle(x0 + 120, top + 53, 8), "#ffcf40", lw=1.8, shade=0.12, highlight=0.45)
    P.gloss(ctx, W / 2, top - 16, W * 0.45, 7, alpha=0.5)
    c.save(tree, ROOM + "table.png")


def _dim(tree):
    d = P.Canvas(96, 64)
    d.ctx.set_source_rgb(0.2, 0.06, 0.22)
    d.ctx.paint()
    d.save(tree, ROOM + "dim.png")


def room(tree):
    _wall(tree)
    _mirror(tree)
    _curtains(tree)
    _table(tree)
    _dim(tree)

    root = node("MakeUp", size=(W, H))
    root.add(sprite("bg", "makeUp/room/bg.png", pos=(W / 2, H / 2), z=-10))
    root.add(sprite("mirror", "makeUp/room/mirror.png", pos=MIRROR, z=-8))
    root.add(sprite("bulbs", "makeUp/room/bulbs.png", pos=MIRROR, opacity=0, z=-7))
    root.add(sprite("curtainL", "makeUp/room/curtainL.png", pos=(62, 592), anchor=(0.5, 1), z=-6))
    root.add(sprite("curtainR", "makeUp/room/curtainR.png", pos=(898, 592), anchor=(0.5, 1), z=-6))
    root.add(sprite("valance", "makeUp/room/valance.png", pos=(W / 2, H - 30), z=-5))
    root.add(ref("Girl", "MakeUpGirl.csb", pos=GIRL_OUT, z=1))
    root.add(sprite("table", "makeUp/room/table.png", pos=(W / 2, 95), z=3))
    root.add(ref("VeseBg", "VeseBg.csb", pos=(10, 104), z=4))
    root.add(ref("ButtonBg", "MakeUpButtonBg.csb", pos=(0, 0), z=6))
    root.add(ref("PopUp", "MakeUpPopUp.csb", pos=(0, 0), z=20))

    s = Scene(root)
    come = s.anim("GirlCome", 54)
    come.keys("Girl", "pos", (0, GIRL_OUT, "backOut"), (44, GIRL_IN), (54, GIRL_IN))
    come.keys("bulbs", "opacity", (0, 0), (30, 0), (38, 255), (42, 120), (48, 255), (54, 255))
    sway = s.anim("CurtinAni", 240)
    for name, sg in (("curtainL", 1), ("curtainR", -1)):
        sway.keys(name, "rot", (0, 0, "sineInOut"), (60, 1.6 * sg, "sineInOut"), (180, -1.2 * sg, "sineInOut"),
                  (240, 0))
        sway.keys(name, "scale", (0, (1, 1), "sineInOut"), (120, (0.97, 1.0), "sineInOut"), (240, (1, 1)))
    sway.keys("bulbs", "opacity", (0, 255, "sineInOut"), (40, 170, "sineInOut"), (80, 255, "sineInOut"),
              (150, 200, "sineInOut"), (200, 255), (240, 255))
    s.write(tree, "scenes/MakeUp.csb")


# --- the girl -------------------------------------------------------------------------------------

EYES = G.FACE + "/EyelashesBone"
LIPS = G.LIPS
MOUTH = {"closed": ("lip1", "MakeUplip"), "open": ("lip3",), "round": ("lip4",)}


def girl_look():
    """Lily with her hair tied back for the make-up, a pink headband, a bare face."""
    return G.Look(hair_style="ponytail", accessory="headband", accessory_color="#ff6fae",
                  lips="#ee9aa2", blush=0.16)


def _mouth(a, *keys):
    """The mouth's shape from each key on: "closed", "open" or "round"; the lipstick skin goes
    with the closed lips."""
    for skin in ("lip1", "MakeUplip", "lip3", "lip4"):
        a.keys(LIPS + "/" + skin, "visible", *[(t, skin in MOUTH[shape]) for t, shape in keys])


def _brows(a, rig, *keys):
    x, y = rig.rest[G.BROWS]["pos"]
    a.keys(G.BROWS, "pos", *[(t, (x, y + lift * SCALE), "sineInOut") for t, lift in keys])


def _gaze(a, rig, *keys):
    x, y = rig.rest[G.LENS]["pos"]
    a.keys(G.LENS, "pos", *[(t, (x + dx * SCALE, y + dy * SCALE), "sineInOut") for t, dx, dy in keys])


def _tilt(a, *keys):
    a.keys(G.FACE, "rot", *[(t, deg, "sineInOut") for t, deg in keys])


def girl(tree):
    rig = G.Rig(tree, "MakeUpGirl", girl_look(), SCALE)
    # The make-up skins: empty until an item lands on them.
    rig.node_at(LIPS).add(sprite("MakeUplip", pos=I.skin_position(I.LIPS_CLOSED, SCALE), z=1))
    rig.node_at(G.FACE).add(sprite("faceCheck", pos=I.skin_position(I.FACE, SCALE), z=1))
    ex, ey = I.skin_position(I.EARRING, SCALE)
    for i, side in enumerate((-1, 1)):
        ring = rig.node_at(G.FACE + "/EarBone/EarRing%d" % i)
        ring.set("pos", (66 * side * SCALE + ex, -13 * SCALE + ey))
        ring.set("visible", True)

    s = Scene(rig.root)
    G.add_breathing(s, rig, blink_at=104)
    empty = s.anim("Empty", 150)
    for path, shown in ((EYES + "/eyeWhite", False), (G.LENS + "/len", False),
                        (EYES + "/eyelashesBack", False), (EYES + "/eyeclose", True)):
        empty.keys(path, "visible", (0, shown), (150, shown))

    kiss = s.anim("MakeupAni0", 96)                 # lips: a kiss, then a smile
    _tilt(kiss, (0, 0), (18, -6), (62, -6), (90, 0), (96, 0))
    _brows(kiss, rig, (0, 0), (12, 2.5), (70, 2.5), (90, 0), (96, 0))
    _mouth(kiss, (0, "closed"), (12, "round"), (44, "open"), (72, "closed"), (96, "closed"))

    look = s.anim("MakeupAni1", 110)                # lenses: a look to each side
    _gaze(look, rig, (0, 0, 0), (14, -4, 0.5), (40, -4, 0.5), (56, 4, 0.5), (82, 4, 0.5), (98, 0, 0),
          (110, 0, 0))
    _brows(look, rig, (0, 0), (10, 2.2), (96, 2.2), (110, 0))
    _tilt(look, (0, 0), (30, 3), (72, -3), (110, 0))
    _mouth(look, (0, "closed"), (20, "open"), (92, "closed"), (110, "closed"))

    cheeks = s.anim("MakeupAni2", 100)              # face: turning the cheeks to the light
    _tilt(cheeks, (0, 0), (24, -7), (58, 7), (88, 0), (100, 0))
    _brows(cheeks, rig, (0, 0), (20, 1.5), (80, 1.5), (100, 0))
    _mouth(cheeks, (0, "closed"), (10, "open"), (84, "closed"), (100, "closed"))

    flutter = s.anim("MakeupAni3", 90)              # lashes: brows flutter, a look up
    _brows(flutter, rig, (0, 0), (8, 3), (18, 0.5), (28, 3), (38, 0.5), (50, 3), (76, 3), (90, 0))
    _gaze(flutter, rig, (0, 0, 0), (12, 0, 2.5), (70, 0, 2.5), (90, 0, 0))
    _tilt(flutter, (0, 0), (20, 5), (70, 5), (90, 0))
    _mouth(flutter, (0, "closed"), (30, "open"), (76, "closed"), (90, "closed"))

    show = s.anim("MakeupAni4", 110)                # earrings: a turn of the head each way
    _tilt(show, (0, 0), (22, -9), (60, 9), (92, 0), (110, 0))
    show.keys(G.TAIL, "rot", (0, 0, "sineInOut"), (30, 8, "sineInOut"), (66, -7, "sineInOut"),
              (96, 3, "sineInOut"), (110, 0))
    _mouth(show, (0, "closed"), (16, "open"), (96, "closed"), (110, "closed"))

    s.exclusive_groups(["Breathing", "Empty"], ["MakeupAni%d" % k for k in range(5)])
    s.write(tree, "Armatures/MakeUpGirl.csb")


# --- the category buttons and the item grid -------------------------------------------------------

CATEGORY_COLORS = ["#ff4f9a", "#35b4ff", "#ff8a3d", "#a968ff", "#ffb21f"]


def _category_icons():
    """Each button shows its kind of product, drawn small (pixels, y down, centred at 0, 0)."""
    return [
        lambda ctx: I.small_lipstick("#e31b3d", "gloss", "#ffd76a")(ctx, 0, 0),
        lambda ctx: I.small_lens_case("#3fb0ff", "plain", "#8fd3ff")(ctx, 0, 0),
        lambda ctx: I.small_compact(I.face_pink, "#ff8fb8")(ctx, 0, 0),
        lambda ctx: I.small_lash_card(I.LASH_STYLES[1], "#ff9ccc")(ctx, 0, 0),
        lambda ctx: I.small_earring_card(I.ear_heart, "#ffffff")(ctx, 0, 0),
    ]


def _arrow(up):
    d = -1 if up else 1  # the tip's side (pixels, y down)

    def icon(c, s):
        c.move_to(0, d * s * 0.7)
        c.line_to(s * 0.8, -d * s * 0.45)
        c.line_to(-s * 0.8, -d * s * 0.45)
        c.close_path()
    return icon


def buttons(tree):
    for c, (color, draw) in enumerate(zip(CATEGORY_COLORS, _category_icons())):
        b = P.Canvas(96, 96)
        draw_round_button(b.ctx, 48, 46, 43, color)
        b.ctx.save()
        b.ctx.translate(48, 47)
        b.ctx.scale(0.56, 0.56)
        draw(b.ctx)
        b.ctx.restore()
        b.save(tree, ROOM + "btn%d.png" % c)
    g = P.Canvas(124, 124)
    S.glow(g.ctx, 62, 62, 62, "#fff6a8", 0.95)
    P.stroke(g.ctx, P.circle(62, 62, 50), "#ffffff", 4, 0.85)
    g.save(tree, ROOM + "shine.png")

    st = P.Canvas(124, 566)
    U.panel(st.ctx, 6, 4, 112, 556, color="#fff7fb", rim="#ff8fc8", radius=50, rim_w=9)
    st.save(tree, ROOM + "strip.png")

    gw, gh = GRID_SIZE
    grid = P.Canvas(gw, gh)
    U.panel(grid.ctx, 4, 4, gw - 8, gh - 8, color="#fff7fb", rim="#c9a2ff", radius=26, rim_w=8)
    for x, y in SLOTS:
        P.shape(grid.ctx, P.rounded_rect(x - 58, gh - y - 58, 116, 116, 20), "#ffffff",
                line="#e6d2ff", lw=2.4, shade=0.05, light=0.03)
    grid.save(tree, ROOM + "grid.png")
    for name, up in (("up", True), ("down", False)):
        a = P.Canvas(60, 60)
        draw_round_button(a.ctx, 30, 29, 26, "#a968ff", icon=_arrow(up), icon_scale=0.5)
        a.save(tree, ROOM + "arrow_%s.png" % name)

    root = node("ButtonBg", size=(W, H))
    root.add(sprite("strip", "makeUp/room/strip.png", pos=(STRIP_OUT, 322), z=4))
    for c, y in enumerate(BUTTON_Y):
        btn = root.add(sprite("btn%d" % c, "makeUp/room/btn%d.png" % c, pos=(STRIP_OUT, y), z=5))
        btn.add(sprite("shine", "makeUp/room/shine.png", pos=(48, 48), opacity=0, scale=0.85, z=-1))
    grid = root.add(sprite("grid", "makeUp/room/grid.png", pos=GRID_OUT, z=2))
    grid.add(sprite("gridbtn2", "makeUp/room/arrow_up.png", pos=(36, gh - 40), z=3))
    grid.add(sprite("gridbtn1", "makeUp/room/arrow_down.png", pos=(gw - 36, gh - 40), z=3))

    s = Scene(root)
    come = s.anim("GridCome", 84)
    come.keys("strip", "pos", (0, (STRIP_OUT, 322), "backOut"), (30, (STRIP_IN, 322)), (84, (STRIP_IN, 322)))
    for c, y in enumerate(BUTTON_Y):
        t = 8 + c * 8
        come.keys("btn%d" % c, "pos", (0, (STRIP_OUT, y)), (t, (STRIP_OUT, y), "backOut"),
                  (t + 34, (STRIP_IN, y)), (84, (STRIP_IN, y)))
    pulse = s.anim("ButtonAni", 150)
    for c in range(5):
        t = c * 20
        path = "btn%d/shine" % c
        pulse.keys(path, "opacity", (0, 0), (t, 0, "sineOut"), (t + 16, 230, "sineIn"), (t + 40, 0), (150, 0))
        pulse.keys(path, "scale", (0, 0.85), (t, 0.85, "sineOut"), (t + 40, 1.18), (150, 0.85))
    s.write(tree, "scenes/MakeUpButtonBg.csb")


# --- the first-visit popup ------------------------------------------------------------------------

def popup(tree):
    bw, bh = 480, 170
    tails = [(40, bh + 70), (bw, bh + 70)]
    rims = ["#ff7eb6", "#9b6bff"]
    for i, ((_, line), tail) in enumerate(zip(INTRO, tails)):
        c = P.Canvas(bw + 40, bh + 76)
        U.bubble(c.ctx, 20, 12, bw, bh - 10, tail, line, size=30, rim=rims[i])
        c.save(tree, ROOM + "popup%d.png" % i)

    intro_popup(tree, "scenes/MakeUpPopUp.csb", "PopUp", "makeUp/room/dim.png", 120,
                list(zip(POPUP_GIRL_OUT, POPUP_GIRL_IN)),
                [("PopUp%d" % i, "makeUp/room/popup%d.png" % i, at) for i, at in enumerate(((500, 410), (460, 410)))],
                come=(54, 42))


# --- sounds ---------------------------------------------------------------------------------------

def _start_jingle():
    x = A.silence(1.9)
    for k, note in enumerate(("C6", "E6", "G6", "B6", "D7")):
        x = A.place(x, A.bell(note, 0.7, bright=0.8), 0.07 * k, 0.5)
    swish = A.highpass(A.noise(0.5, 17), 2500) * A.env(int(0.5 * A.RATE), 0.15, 0.1, 0.6, 0.2) * 0.25
    return A.place(x, swish, 0.0)


def sounds(tree):
    for i, (voice, line) in enumerate(INTRO):
        A.mp3(tree, "sounds/make%d.mp3" % (i + 1), A.speak(tree, line.replace("\n", " "), **voice), "speech")
    start = A.place(_start_jingle(), A.speak(tree, "Make-up time!", **HOST), 0.35, 0.95)
    A.mp3(tree, "sounds/MakeUpstart.mp3", A.room(start, 0.4, 0.18), "speech")


def build(tree):
    I.build_items(tree)
    room(tree)
    girl(tree)
    buttons(tree)
    popup(tree)
    sounds(tree)
