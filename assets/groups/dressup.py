"""Level 1, the dress-up boutique (folders scenes/DressUp, Armatures, sounds).

DressUp.csb            the level: "bg", "VeseBg" (DressupVeseBg.csb), "DressChangeBg"
                       (DressUpChangeDress.csb), "DressGrid" with "Dress0".."Dress11" and
                       "gridbtn1" (down: dresses 6..11) / "gridbtn2" (up: dresses 0..5), "Donebtn",
                       "dummyDress" (the drop area over girl 1), "Circleind", "Dress" (the carried
                       dress), "MagicCloth", "ButtonBg" (DressUpButtonBg.csb), "PopUp"
                       (DressUpPopUp.csb); "GridCome" / "RemoveGrid" slide the dress grid in / out.
DressupVeseBg.csb      a shelf of flowers: "Ves2Ani" (looped sway, a butterfly).
DressUpChangeDress.csb the fitting room and the girls "Girl1", "Girl2": "GirlGiveCloth1" (girl 2
                       brings the bag), "GirlGiveCloth2" (she goes back), "MainGirlForChange" (girl 1
                       steps in, the curtain closes), "GirOut" (it opens, she comes back).
DressUpButtonBg.csb    the four category buttons "btn0".."btn3" on their strip and the item grid
                       "grid" (its arrows "gridbtn1" next, "gridbtn2" previous): "GridCome",
                       "ButtonAni" (looped).
DressUpPopUp.csb       the first-visit popup with the map girls: "GirlCome", "PopUpCome0/1",
                       "PopUpOut0/1", "GirlOut".
DressUpGirl1/2.csb     the girls: "Breathing" (body timeline); "Walking", "BagTaken", "BagGiven",
                       "DressAni", "DressUpAni0".."DressUpAni3" (action timeline).
Pictures the level swaps in: DressUp/dress/{top,bottom,griddresses}/1..12.png and
DressUp/Appleditem1..4/(Small/)1..12.png.

At rest (frame 0) the dress grid, the category strip and the item grid wait off screen to the
right, the popup's girls off screen at the sides, and the bags, the carried dress, the ring and the
done button are hidden.
"""
import math

import cairo

from parts import dressup_dresses as D
from parts import dressup_items as I
from groups.speech import LILY, MAYA, HOST, _sparkle_under
from kit import audio as A, girl as G, paint as P, scenery as S, ui as U
from kit.buttons import COLORS, draw_round_button, pill_button
from kit.particles import effect
from kit.scene import Scene, intro_popup, node, particle, ref, sprite

W, H = 960, 640
GIRL_SCALE = 0.88
FOLDER = "scenes/DressUp/"

# Design positions (y up) the level's layout rests on.
GIRL1_HOME, GIRL2_HOME = (392, 34), (150, 34)
GIRL2_GIVE = (266, 34)            # where girl 2 stands to hand the bag over
BOOTH = (604, 34)                 # the fitting room's floor centre; girl 1 changes here
BOOTH_W, BOOTH_H = 228, 470
DRESS_GRID_IN, DRESS_GRID_OUT = (840, 300), (1130, 300)
DRESS_GRID_SIZE = (230, 470)
DRESS_CARD = (96, 116)
ITEM_GRID_SIZE = (145, 418)       # slots at (72.35, 340 / 209 / 78) in its space
ITEM_GRID_OUT = (1028.11, 311.32)
STRIP_X, STRIP_OUT_X = 905, 1030
CATEGORY_Y = [474, 380, 286, 192]
POPUP_GIRL_IN = [(238, 26), (722, 26)]
POPUP_GIRL_OUT = [(-170, 26), (1130, 26)]

INTRO = [(LILY, "Pick a dress and drag it onto me!"), (MAYA, "Now add sparkles!")]
WEARING = [(LILY, "Ta-da!"), (LILY, "I love it!"), (LILY, "How do I look?")]


def _py(y):
    return H - y


# --- the girls --------------------------------------------------------------------------------

def _girl1_look():
    # Lily in a plain slip and white flats, arms and legs bare: the dresses, socks and accessories
    # are all the player's to choose.
    return G.Look(top="#f3f0ff", top_print="none", collar=None, sleeves=False, skirt="#dcd6ff",
                  skirt_style="pleats", trim="#ffffff", belt="#b9adff", socks=None,
                  shoes="#ffffff", shoe_style="maryjane", accessory="bow",
                  accessory_color="#ff7eb6")


def _draw_bag(ctx):
    # A boutique shopping bag hanging from the hand by its handles (the hand at y 16).
    P.stroke(ctx, lambda c: (c.move_to(-9, -10), c.curve_to(-10, 18, 10, 18, 9, -10)), "#c23d7c", 3.2)
    body = P.smooth([(-21, -12), (21, -12), (23, -50), (-23, -50)], tension=0.08)
    P.shape(ctx, body, "#ff7eb6", lw=2.4, shade=0.14, highlight=0.25)
    P.shape(ctx, P.poly([(-21, -12), (21, -12), (20, -19), (-20, -19)]), "#ff5fa8", lw=1.8, shade=0.05)
    P.shape(ctx, P.heart_up(0, -33, 7), "#ffffff", lw=1.6, shade=0.05, highlight=0.2)
    for sx in (-1, 1):
        P.shape(ctx, P.smooth(D._m([(0, -15), (8, -9), (9, -18), (6, -20)], sx), tension=0.4),
                "#ffd447", lw=1.4, shade=0.1, highlight=0.3)


def _rig(tree, i, look):
    rig = G.Rig(tree, "DressUpGirl%d" % i, look, GIRL_SCALE)
    # A hidden bag in each hand (the level shows the one it needs); it hangs from the hand.
    bag, _, _, _ = rig.picture("Bag", (-25, -53, 25, 17), _draw_bag)
    for arm in (G.R_ARM, G.L_ARM):
        rig.node_at(arm[2] + "/BagBone").set("visible", False)
        rig.node_at(arm[2] + "/BagBone/Bag").set("picture", bag).set("pos", (0, -18 * GIRL_SCALE))
    # Shoes over socks.
    for leg in ("RightlegBone1/RightlegBone2/RightlegBone3", "leftlegBone1/leftlegBone2/leftlegBone3"):
        rig.node_at(G.DOWN + "/" + leg).set("z", 2)
    return rig


def _accessory_slots(rig):
    """Girl 1's accessory skins: the necklace and the hand items wait hidden, the hand items over
    the hands; the socks are empty (drawn only once they have a picture)."""
    rig.node_at(G.DRESS + "/Neckle").set("visible", False)
    for arm, name in ((G.R_ARM, "RightHanditem"), (G.L_ARM, "leftHanditem")):
        rig.node_at(arm[2] + "/" + name).set("visible", False).set("z", 2)


ACTIONS = ["Walking", "BagTaken", "BagGiven", "DressAni", "DressUpAni0", "DressUpAni1",
           "DressUpAni2", "DressUpAni3"]
def _rest(rig, path, prop):
    return rig.rest[path][prop]


LEGS = {
    "right": [G.DOWN + "/RightlegBone1", G.DOWN + "/RightlegBone1/RightlegBone2",
              G.DOWN + "/RightlegBone1/RightlegBone2/RightlegBone3"],
    "left": [G.DOWN + "/leftlegBone1", G.DOWN + "/leftlegBone1/leftlegBone2",
             G.DOWN + "/leftlegBone1/leftlegBone2/leftlegBone3"],
}


def _smile(a, frames, start=6, end=None):
    end = frames - 8 if end is None else end
    a.keys(G.LIPS + "/lip1", "visible", (0, True), (start, False), (end, True))
    a.keys(G.LIPS + "/lip3", "visible", (0, False), (start, True), (end, False))


def add_walking(scene, rig, frames):
    """A bouncy walk seen from the front: the feet lift in turn, the body bobs, the arms swing."""
    a = scene.anim("Walking", frames)
    s = rig.s
    main = _rest(rig, G.MAIN, "pos")
    steps = 4
    step = frames / steps
    bob = [(0, main, "sineInOut")]
    for k in range(steps):
        bob.append((step * k + step / 2, (main[0], main[1] + 5 * s), "sineInOut"))
        bob.append((step * (k + 1), main, "sineInOut"))
    a.keys(G.MAIN, "pos", *bob)
    for leg, first in (("right", 0), ("left", 1)):
        thigh, shin, foot = LEGS[leg]
        sg = 1 if leg == "right" else -1
        t_keys, s_keys, f_keys = [(0, 0, "sineInOut")], [(0, 0, "sineInOut")], [(0, 0, "sineInOut")]
        for k in range(steps):
            up = (k % 2) == first
            mid = step * k + step / 2
            t_keys.append((mid, (7 * sg) if up else 0, "sineInOut"))
            s_keys.append((mid, (-16 * sg) if up else 0, "sineInOut"))
            f_keys.append((mid, (10 * sg) if up else 0, "sineInOut"))
            for keys in (t_keys, s_keys, f_keys):
                keys.append((step * (k + 1), 0, "sineInOut"))
        a.keys(thigh, "rot", *t_keys)
        a.keys(shin, "rot", *s_keys)
        a.keys(foot, "rot", *f_keys)
    for arm, sg in ((G.R_ARM, 1), (G.L_ARM, -1)):
        r0 = _rest(rig, arm[0], "rot")
        keys = [(0, r0, "sineInOut")]
        for k in range(steps):
            keys.append((step * k + step / 2, r0 + (6 if k % 2 else -4) * sg, "sineInOut"))
        keys.append((frames, r0))
        a.keys(arm[0], "rot", *keys)
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (step, 2, "sineInOut"), (step * 3, -2, "sineInOut"),
           (frames, 0))
    return a


def _hand_over(scene, rig, name, arm, sg, frames=70, reach=68):
    """Reaching out sideways to hand over (or take) the bag; the bag keeps hanging down."""
    a = scene.anim(name, frames)
    r0 = _rest(rig, arm[0], "rot")
    up, hold, down = 14, 46, 64
    a.keys(arm[0], "rot", (0, r0, "backOut"), (up, reach * sg, "sineInOut"), (hold, (reach - 4) * sg,
                                                                            "cubicInOut"),
           (down, r0), (frames, r0))
    a.keys(arm[1], "rot", (0, 0, "sineOut"), (up, 18 * sg, "sineInOut"), (hold, 14 * sg, "cubicInOut"),
           (down, 0), (frames, 0))
    # The bag hangs straight whatever the arm does.
    a.keys(arm[2] + "/BagBone", "rot", (0, -r0, "backOut"), (up, -(reach + 18) * sg, "sineInOut"),
           (hold, -(reach + 10) * sg, "cubicInOut"), (down, -r0), (frames, -r0))
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (up, -5 * sg, "sineInOut"), (hold, -5 * sg, "sineInOut"),
           (frames, 0))
    _smile(a, frames)
    return a


def add_dress_ani(scene, rig, frames=110):
    """Showing off the new dress: a cheer with both arms, a sway of the hips."""
    a = scene.anim("DressAni", frames)
    for arm, sg in ((G.R_ARM, 1), (G.L_ARM, -1)):
        r0 = _rest(rig, arm[0], "rot")
        a.keys(arm[0], "rot", (0, r0, "backOut"), (16, 140 * sg, "sineInOut"), (40, 128 * sg, "sineInOut"),
               (64, 140 * sg, "cubicInOut"), (frames - 14, r0), (frames, r0))
        a.keys(arm[1], "rot", (0, 0, "sineOut"), (16, -16 * sg, "sineInOut"), (40, 12 * sg, "sineInOut"),
               (64, -16 * sg, "cubicInOut"), (frames - 14, 0), (frames, 0))
    a.keys(G.MAIN, "rot", (0, 0, "sineInOut"), (28, 4, "sineInOut"), (56, -4, "sineInOut"),
           (84, 2, "sineInOut"), (frames, 0))
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (28, -6, "sineInOut"), (56, 6, "sineInOut"), (frames, 0))
    _smile(a, frames, 4)
    return a


def add_accessory_anis(scene, rig):
    # 0: the necklace: a hand to the chest and a happy tilt of the head.
    a = scene.anim("DressUpAni0", 84)
    r0 = _rest(rig, G.R_ARM[0], "rot")
    a.keys(G.R_ARM[0], "rot", (0, r0, "backOut"), (16, -24, "sineInOut"), (60, -22, "cubicInOut"),
           (78, r0), (84, r0))
    a.keys(G.R_ARM[1], "rot", (0, 0, "backOut"), (16, -122, "sineInOut"), (60, -118, "cubicInOut"),
           (78, 0), (84, 0))
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (20, 8, "sineInOut"), (60, 6, "sineInOut"), (84, 0))
    _smile(a, 84)
    # 1: the hand items: both hands up to look at them, a little wrist shake.
    a = scene.anim("DressUpAni1", 96)
    for arm, sg in ((G.R_ARM, 1), (G.L_ARM, -1)):
        r0 = _rest(rig, arm[0], "rot")
        a.keys(arm[0], "rot", (0, r0, "backOut"), (16, 38 * sg, "sineInOut"), (70, 36 * sg, "cubicInOut"),
               (88, r0), (96, r0))
        a.keys(arm[1], "rot", (0, 0, "backOut"), (16, 96 * sg, "sineInOut"), (70, 92 * sg, "cubicInOut"),
               (88, 0), (96, 0))
        a.keys(arm[2], "rot", (0, 0), (20, 0, "sineInOut"), (30, 18 * sg, "sineInOut"),
               (40, -14 * sg, "sineInOut"), (50, 18 * sg, "sineInOut"), (60, 0), (96, 0))
    a.keys(G.LENS, "pos", (0, _rest(rig, G.LENS, "pos"), "sineInOut"),
           (20, (0, -3 * rig.s), "sineInOut"), (70, (0, -3 * rig.s), "sineInOut"),
           (90, _rest(rig, G.LENS, "pos")), (96, _rest(rig, G.LENS, "pos")))
    _smile(a, 96)
    # 2: the socks: she lifts a leg to show them.
    a = scene.anim("DressUpAni2", 84)
    thigh, shin, foot = LEGS["right"]
    a.keys(thigh, "rot", (0, 0, "backOut"), (18, 24, "sineInOut"), (56, 22, "cubicInOut"), (76, 0),
           (84, 0))
    a.keys(shin, "rot", (0, 0, "backOut"), (18, -30, "sineInOut"), (56, -26, "cubicInOut"), (76, 0),
           (84, 0))
    a.keys(foot, "rot", (0, 0), (18, 14, "sineInOut"), (30, 24, "sineInOut"), (42, 10, "sineInOut"),
           (56, 20, "cubicInOut"), (76, 0), (84, 0))
    a.keys(G.MAIN, "rot", (0, 0, "sineInOut"), (18, -4, "sineInOut"), (56, -4, "cubicInOut"), (76, 0),
           (84, 0))
    _smile(a, 84)
    # 3: the shoes: three heel taps and a hop.
    a = scene.anim("DressUpAni3", 96)
    thigh, shin, foot = LEGS["left"]
    taps = [(0, 0, "sineInOut")]
    for k in range(3):
        taps += [(8 + k * 16, -16, "sineInOut"), (16 + k * 16, 0, "sineInOut")]
    taps.append((96, 0))
    a.keys(foot, "rot", *taps)
    a.keys(shin, "rot", (0, 0), (8, 6, "sineInOut"), (48, 6, "sineInOut"), (56, 0), (96, 0))
    main = _rest(rig, G.MAIN, "pos")
    a.keys(G.MAIN, "pos", (0, main), (58, main, "quadOut"), (70, (main[0], main[1] + 16 * rig.s), "quadIn"),
           (82, main), (96, main))
    for arm, sg in ((G.R_ARM, 1), (G.L_ARM, -1)):
        r0 = _rest(rig, arm[0], "rot")
        a.keys(arm[0], "rot", (0, r0), (56, r0, "sineOut"), (70, 40 * sg, "sineIn"), (86, r0), (96, r0))
    _smile(a, 96, 50)


def girl(tree, i, look):
    rig = _rig(tree, i, look)
    if i == 1:
        _accessory_slots(rig)
    s = Scene(rig.root)
    G.add_breathing(s, rig, blink_at=104 + 14 * i)
    add_walking(s, rig, 88 if i == 1 else 56)
    _hand_over(s, rig, "BagTaken", G.R_ARM, 1)
    _hand_over(s, rig, "BagGiven", G.L_ARM, -1)
    add_dress_ani(s, rig)
    add_accessory_anis(s, rig)
    s.exclusive_groups(["Breathing"], ACTIONS)
    s.write(tree, "Armatures/DressUpGirl%d.csb" % i)
    return rig


# --- the dresses and accessories ----------------------------------------------------------------

def dresses(tree):
    for n, d in enumerate(D.DRESSES, start=1):
        G.skin_picture(tree, FOLDER + "dress/top/%d.png" % n, D.TOP_BOX, GIRL_SCALE,
                       lambda c, d=d: D.draw_top(c, d))
        G.skin_picture(tree, FOLDER + "dress/bottom/%d.png" % n, D.BOTTOM_BOX, GIRL_SCALE,
                       lambda c, d=d: D.draw_bottom(c, d))
        _dress_card(tree, FOLDER + "dress/griddresses/%d.png" % n, d)


def _dress_card(tree, rel, d):
    """A dress on a hanger on a little card: what the grid shows and the finger carries."""
    w, h = DRESS_CARD
    c = P.Canvas(w + 8, h + 10)
    ctx = c.ctx
    card = P.rounded_rect(4, 3, w, h, 16)
    P.drop_shadow(ctx, card, dy=3, blur=4, alpha=0.25)
    P.shape(ctx, card, "#ffffff", line=P.outline_of(P.rgb(P.lighter(d.skirt, 0.2))), lw=2.5, shade=0.04,
            light=0)
    S.glow(ctx, 4 + w / 2, 3 + h * 0.55, w * 0.5, P.lighter(d.top, 0.55), 0.9)
    # The hanger.
    P.stroke(ctx, lambda cc: (cc.move_to(4 + w / 2, 14), cc.curve_to(4 + w / 2 + 8, 10, 4 + w / 2 + 6, 20,
                                                                     4 + w / 2, 22)), "#b28a5a", 2.4)
    P.stroke(ctx, lambda cc: (cc.move_to(4 + w / 2 - 26, 32), cc.line_to(4 + w / 2, 22),
                              cc.line_to(4 + w / 2 + 26, 32)), "#b28a5a", 2.6)
    # The dress, from its shoulders (rig y 113) to its hem.
    _, hem_y, hem_x = D.skirt_path(d)
    top, bottom = 113.0, hem_y
    span_w = max(hem_x, 50) * 2
    k = min((h - 36) / (top - bottom), (w - 14) / span_w)
    ctx.save()
    ctx.translate(4 + w / 2, 30 + top * k)
    ctx.scale(k, -k)
    D.draw_outfit(ctx, d)
    ctx.restore()
    c.save(tree, rel)


def accessories(tree):
    for folder, box, fns in I.CATEGORIES:
        for n, fn in enumerate(fns, start=1):
            G.skin_picture(tree, "scenes/" + folder + "%d.png" % n, box, GIRL_SCALE, fn)
            _item_badge(tree, "scenes/" + folder + "Small/%d.png" % n, box, fn, pair=box in
                        (I.SOCK_BOX, I.SHOE_BOX))


BADGE_COLORS = ["#ffe3f1", "#efe4ff", "#dcf7ef", "#fff0d6"]


def _item_badge(tree, rel, box, draw, pair=False, size=112):
    """The grid's picture of an item: the piece drawn large on a round card (a pair side by side)."""
    c = P.Canvas(size + 8, size + 10)
    ctx = c.ctx
    cx, cy, r = 4 + size / 2, 3 + size / 2, size / 2 - 2
    color = BADGE_COLORS[[I.NECK_BOX, I.HAND_BOX, I.SOCK_BOX, I.SHOE_BOX].index(box)]
    P.drop_shadow(ctx, P.circle(cx, cy, r), dy=3, blur=4, alpha=0.25)
    P.shape(ctx, P.circle(cx, cy, r), "#ffffff", line=P.outline_of(P.rgb(color)), lw=2.5, shade=0.04,
            light=0)
    P.shape(ctx, P.circle(cx, cy, r - 6), color, outline=False, shade=0.06, light=0.1)
    x0, y0, x1, y1 = box
    bw, bh = (x1 - x0) * (2.1 if pair else 1), (y1 - y0)
    k = min(size * 0.74 / bw, size * 0.74 / bh)
    offsets = [(-(x1 - x0) * 0.52, 4), ((x1 - x0) * 0.52, -4)] if pair else [(0, 0)]
    for dx, dy in offsets:
        ctx.save()
        ctx.translate(cx + dx * k, cy + dy)
        ctx.scale(k, -k)
        ctx.translate(-(x0 + x1) / 2, -(y0 + y1) / 2)
        draw(ctx)
        ctx.restore()
    P.gloss(ctx, cx, cy - r * 0.55, r * 0.6, r * 0.25, alpha=0.35)
    c.save(tree, rel)


# --- the room --------------------------------------------------------------------------------

def room(tree):
    c = P.Canvas(W, H)
    ctx = c.ctx
    floor_y = _py(150)
    # Wallpaper: soft pink with cream stripes and tiny hearts, lit from the upper left.
    S.vertical(ctx, 0, 0, W, floor_y, [(0, "#ffd9ea"), (1, "#ffc4de")])
    for x in range(0, W, 48):
        P.flat(ctx, P.poly([(x, 0), (x + 20, 0), (x + 20, floor_y), (x, floor_y)]), "#fff3f8", 0.45)
    for row, y in enumerate(range(30, floor_y - 80, 60)):
        for x in range(34 + (24 if row % 2 else 0), W, 96):
            P.flat(ctx, P.heart(x, y, 5), "#ff9cc7", 0.35)
    S.glow(ctx, 150, 60, 520, "#fff8e8", 0.35)
    # The wainscot and its rail.
    S.vertical(ctx, 0, floor_y - 110, W, 110, [(0, "#fbe4ff"), (1, "#f1cff5")])
    for x in range(12, W, 80):
        P.stroke(ctx, P.rounded_rect(x, floor_y - 96, 58, 80, 8), "#e3b3ea", 2.2, 0.9)
    P.shape(ctx, P.rounded_rect(-10, floor_y - 118, W + 20, 14, 6), "#ffffff", line="#e3b3ea", lw=2,
            shade=0.1)
    # A tall arched window on the left, light streaming in.
    wx, wy, ww, wh = 40, 70, 190, 300
    win = P.smooth([(wx, wy + wh), (wx, wy + 70), (wx + ww / 2, wy), (wx + ww, wy + 70), (wx + ww, wy + wh)],
                   tension=0.25)
    P.shape(ctx, win, "#ffffff", line="#e3b3ea", lw=3, shade=0.08)
    inner = P.smooth([(wx + 12, wy + wh - 12), (wx + 12, wy + 76), (wx + ww / 2, wy + 14),
                      (wx + ww - 12, wy + 76), (wx + ww - 12, wy + wh - 12)], tension=0.25)
    ctx.save()
    inner(ctx)
    ctx.clip()
    S.vertical(ctx, wx, wy, ww, wh, [(0, "#8fd3ff"), (0.7, "#d4f0ff"), (1, "#fff0f7")])
    S.cloud(ctx, wx + 70, wy + 120, 90, seed=2)
    S.cloud(ctx, wx + 150, wy + 190, 70, seed=5)
    ctx.restore()
    P.stroke(ctx, lambda cc: (cc.move_to(wx + ww / 2, wy + 14), cc.line_to(wx + ww / 2, wy + wh - 12),
                              cc.move_to(wx + 12, wy + 160), cc.line_to(wx + ww - 12, wy + 160)),
             "#ffffff", 6)
    P.shape(ctx, P.rounded_rect(wx - 12, wy + wh - 6, ww + 24, 16, 6), "#ffffff", line="#e3b3ea", lw=2,
            shade=0.1)
    for x in (wx + 40, wx + 150):
        S.flower(ctx, x, wy + wh - 10, 0.9, "#ff8fc0")
    # Fairy lights along the top.
    pts = []
    for k in range(31):
        x = -10 + k * 33
        pts.append((x, 22 + 16 * math.sin(k * 0.9) ** 2))
    P.stroke(ctx, P.smooth(pts, closed=False), "#8a5b8f", 2)
    for k, (x, y) in enumerate(pts[1::2]):
        col = ["#fff3a0", "#ffb8d9", "#b8e3ff", "#c9ffd9"][k % 4]
        S.glow(ctx, x, y + 8, 16, col, 0.8)
        P.flat(ctx, P.ellipse(x, y + 8, 4, 6), col)
    # The floor: warm planks running back to a far line, a glossy rug under girl 1.
    S.vertical(ctx, 0, floor_y, W, H - floor_y, [(0, "#e8b98e"), (1, "#d49a6a")])
    for k in range(-12, 13):
        x_far, x_near = 480 + k * 46, 480 + k * 110
        P.stroke(ctx, lambda cc, a=x_far, b=x_near: (cc.move_to(a, floor_y), cc.line_to(b, H)),
                 "#c4885a", 2, 0.6)
    for y in (floor_y + 40, floor_y + 95):
        P.stroke(ctx, lambda cc, y=y: (cc.move_to(0, y), cc.line_to(W, y)), "#c4885a", 1.6, 0.4)
    P.flat(ctx, P.poly([(0, floor_y), (W, floor_y), (W, floor_y + 6), (0, floor_y + 6)]), "#b8784a", 0.5)
    rx, ry = GIRL1_HOME[0], _py(GIRL1_HOME[1] + 14)
    P.shape(ctx, P.ellipse(rx, ry, 170, 34), "#ff9cc7", line="#ff6fae", lw=3, shade=0.1, highlight=0.1)
    P.stroke(ctx, P.ellipse(rx, ry, 150, 26), "#ffffff", 2.5, 0.8)
    # A potted palm in the far right corner.
    for k, (a, l) in enumerate(((-0.9, 70), (-0.4, 86), (0.1, 90), (0.6, 80), (1.0, 64))):
        P.shape(ctx, P.ellipse(918 + math.sin(a) * l * 0.5, floor_y - 66 - math.cos(a) * l * 0.5, 12,
                               l * 0.5, a), "#5ec26a", lw=2, shade=0.12)
    P.shape(ctx, P.smooth([(892, floor_y - 60), (944, floor_y - 60), (938, floor_y - 8), (898, floor_y - 8)],
                          tension=0.1), "#ff9f6b", lw=2.4, shade=0.14, highlight=0.2)
    c.save(tree, FOLDER + "bg.png")


def fitting_room(tree):
    w, h = BOOTH_W, BOOTH_H
    # The back: a lilac panel with a tall mirror, its frame, a rod above.
    back = P.Canvas(w + 20, h + 10)
    ctx = back.ctx
    P.drop_shadow(ctx, P.rounded_rect(10, 40, w, h - 40, 12), dy=4, blur=8, alpha=0.25)
    P.shape(ctx, P.rounded_rect(10, 40, w, h - 40, 12), "#e2c9ff", line="#b88ae8", lw=3, shade=0.1)
    P.shape(ctx, P.rounded_rect(26, 56, w - 32, h - 72, 10), "#f0e2ff", lw=2, shade=0.06)
    mirror = P.ellipse(10 + w / 2, 40 + (h - 40) * 0.42, w * 0.3, (h - 40) * 0.3)
    P.shape(ctx, mirror, "#ffcf5c", lw=2.5, shade=0.12, highlight=0.3)
    P.shape(ctx, P.ellipse(10 + w / 2, 40 + (h - 40) * 0.42, w * 0.26, (h - 40) * 0.27), "#d8f1ff",
            lw=2, shade=0.1, light=0.3)
    P.flat(ctx, P.poly([(10 + w * 0.42, 120), (10 + w * 0.5, 110), (10 + w * 0.36, 250),
                        (10 + w * 0.3, 250)]), "#ffffff", 0.6)
    P.flat(ctx, P.ellipse(10 + w / 2, h - 2, w * 0.46, 9), P.INK, 0.15)
    back.save(tree, FOLDER + "booth.png")
    # One half of the curtain (velvet folds, a gold fringe), hanging from rings on the rod.
    cw = w / 2
    for name in ("curtainL", "curtainR"):
        half = P.Canvas(cw + 6, h - 30)
        cctx = half.ctx
        x0, bottom = 3, h - 36
        path = P.poly([(x0, 12), (x0 + cw, 12), (x0 + cw, bottom), (x0, bottom)])
        base = P.rgb("#e0306f")
        cctx.save()
        path(cctx)
        cctx.clip()
        g = cairo.LinearGradient(x0, 0, x0 + cw, 0)
        for k in range(11):
            g.add_color_stop_rgb(k / 10, *(P.lighter(base, 0.2) if k % 2 else P.darker(base, 0.2)))
        cctx.set_source(g)
        cctx.paint()
        shade = cairo.LinearGradient(0, bottom - 60, 0, bottom)
        shade.add_color_stop_rgba(0, *P.darker(base, 0.3), 0)
        shade.add_color_stop_rgba(1, *P.darker(base, 0.3), 0.6)
        cctx.set_source(shade)
        cctx.paint()
        cctx.restore()
        P.stroke(cctx, path, P.darker(base, 0.45), 2.4)
        for k in range(int(cw / 10) + 1):
            P.flat(cctx, P.rounded_rect(x0 + k * 10, bottom - 4, 6, 8, 3), "#ffcf40")
        for k in range(5):
            P.shape(cctx, P.circle(x0 + 8 + k * (cw - 16) / 4, 10, 5), "#ffcf40", lw=1.5, shade=0.1,
                    highlight=0.4)
        half.save(tree, FOLDER + name + ".png")
    # The top: a rod with a scalloped valance and a sign.
    top = P.Canvas(w + 40, 96)
    tctx = top.ctx
    P.shape(tctx, P.rounded_rect(6, 18, w + 28, 12, 6), "#ffcf40", lw=2, shade=0.12, highlight=0.3)
    tctx.save()
    tctx.translate(20, 26)
    S.valance(tctx, w, 46, "#ff6fae", scallops=6)
    tctx.restore()
    U.ribbon(tctx, (w + 40) / 2, 52, 150, 34, "#9b6bff", "Fitting Room", text_size=20)
    top.save(tree, FOLDER + "boothTop.png")


def change_scene(tree):
    fitting_room(tree)
    root = node("DressChangeBg", size=(W, H))
    bx, by = BOOTH
    root.add(sprite("booth", "DressUp/booth.png", pos=(bx, by + BOOTH_H / 2 - 8), z=-2))
    root.add(ref("Girl2", "DressUpGirl2.csb", pos=GIRL2_HOME, z=0))
    root.add(ref("Girl1", "DressUpGirl1.csb", pos=GIRL1_HOME, z=0))
    top_y = by + BOOTH_H - 48
    opened = 0.22
    root.add(sprite("curtainL", "DressUp/curtainL.png", pos=(bx - BOOTH_W / 2 - 3, top_y),
                    anchor=(0, 1), scale=(opened, 1), z=3))
    root.add(sprite("curtainR", "DressUp/curtainR.png", pos=(bx + BOOTH_W / 2 + 3, top_y),
                    anchor=(1, 1), scale=(opened, 1), z=3))
    root.add(sprite("boothTop", "DressUp/boothTop.png", pos=(bx, top_y + 22), z=4))

    s = Scene(root)
    give = s.anim("GirlGiveCloth1", 60)
    give.keys("Girl2", "pos", (0, GIRL2_HOME, "sineInOut"), (54, GIRL2_GIVE), (60, GIRL2_GIVE))
    back = s.anim("GirlGiveCloth2", 60)
    back.keys("Girl2", "pos", (0, GIRL2_GIVE, "sineInOut"), (54, GIRL2_HOME), (60, GIRL2_HOME))
    change = s.anim("MainGirlForChange", 140)
    change.keys("Girl1", "pos", (0, GIRL1_HOME, "sineInOut"), (84, BOOTH), (140, BOOTH))
    for name in ("curtainL", "curtainR"):
        change.keys(name, "scale", (0, (opened, 1)), (92, (opened, 1), "sineInOut"), (128, (1, 1)),
                    (140, (1, 1)))
    out = s.anim("GirOut", 160)
    for name in ("curtainL", "curtainR"):
        out.keys(name, "scale", (0, (1, 1), "backOut"), (36, (opened, 1)), (160, (opened, 1)))
    out.keys("Girl1", "pos", (0, BOOTH), (60, BOOTH, "sineInOut"), (144, GIRL1_HOME), (160, GIRL1_HOME))
    s.write(tree, "scenes/DressUpChangeDress.csb")


# --- the shelf of flowers -------------------------------------------------------------------------

def vase_scene(tree):
    shelf = P.Canvas(220, 30)
    P.shape(shelf.ctx, P.rounded_rect(4, 4, 212, 14, 6), "#ffffff", line="#e3b3ea", lw=2, shade=0.1)
    for x in (30, 190):
        P.shape(shelf.ctx, P.poly([(x - 6, 18), (x + 6, 18), (x, 28)]), "#e3b3ea", lw=1.5, shade=0)
    shelf.save(tree, FOLDER + "shelf.png")

    def vase(rel, color, shape):
        c = P.Canvas(70, 80)
        P.shape(c.ctx, P.smooth(shape, tension=0.4), color, lw=2.4, shade=0.15, highlight=0.35)
        c.save(tree, rel)
    vase(FOLDER + "vase1.png", "#7fc8ff", [(24, 8), (46, 8), (44, 24), (58, 52), (50, 76), (20, 76),
                                           (12, 52), (26, 24)])
    vase(FOLDER + "vase2.png", "#ffb8d9", [(22, 30), (48, 30), (62, 50), (56, 74), (14, 74), (8, 50)])

    # Each bouquet picture is kept at the scale its sprite shows it (Canvas.save).
    bouquet_box, shown1, shown2 = (110, 120), 0.8, 0.7

    def bouquet(rel, colors, stems, shown):
        c = P.Canvas(*bouquet_box)
        ctx = c.ctx
        for (x, y), col in zip(stems, colors):
            P.stroke(ctx, lambda cc, x=x, y=y: (cc.move_to(55, 118), cc.curve_to(55, 90, x, y + 30, x, y)),
                     "#3aa655", 3)
            P.shape(ctx, P.ellipse((55 + x) / 2 + 6, (118 + y) / 2 + 10, 8, 4, 0.6), "#5ec26a", lw=1.4,
                    shade=0.1)
        for (x, y), col in zip(stems, colors):
            for k in range(5):
                a = k * 2 * math.pi / 5
                P.shape(ctx, P.ellipse(x + math.cos(a) * 7, y + math.sin(a) * 7, 7, 5, a), col, lw=1.4,
                        shade=0.08, highlight=0.2)
            P.flat(ctx, P.circle(x, y, 4.5), "#ffd447")
        c.save(tree, rel, shown)
    bouquet(FOLDER + "flowers1.png", ["#ff6fae", "#ffffff", "#ffd447", "#c7a4ff"],
            [(30, 40), (55, 18), (80, 38), (58, 60)], shown1)
    bouquet(FOLDER + "flowers2.png", ["#ff9f43", "#ff5a8a", "#ffffff"], [(36, 48), (64, 30), (82, 58)], shown2)

    bf = P.Canvas(40, 34)
    for sx in (-1, 1):
        P.shape(bf.ctx, P.ellipse(20 + 9 * sx, 12, 9, 7, 0.5 * sx), "#b06bff", lw=1.6, shade=0.1,
                highlight=0.4)
        P.shape(bf.ctx, P.ellipse(20 + 7 * sx, 24, 6, 5, -0.4 * sx), "#ff8fd1", lw=1.5, shade=0.1)
    P.flat(bf.ctx, P.rounded_rect(18.5, 8, 3, 22, 1.5), "#3b2a4a")
    bf.save(tree, FOLDER + "butterfly.png")

    root = node("VeseBg", size=(220, 130))
    root.add(sprite("shelf", "DressUp/shelf.png", pos=(110, 15)))
    root.add(sprite("flowers1", "DressUp/flowers1.png", pos=(58, 80), anchor=(0.5, 0), scale=shown1,
                    size=bouquet_box, z=1))
    root.add(sprite("vase1", "DressUp/vase1.png", pos=(58, 60), z=2))
    root.add(sprite("flowers2", "DressUp/flowers2.png", pos=(158, 62), anchor=(0.5, 0), scale=shown2,
                    size=bouquet_box, z=1))
    root.add(sprite("vase2", "DressUp/vase2.png", pos=(158, 52), z=2))
    root.add(sprite("butterfly", "DressUp/butterfly.png", pos=(110, 130), scale=0.8, z=3))
    s = Scene(root)
    a = s.anim("Ves2Ani", 240)
    a.keys("flowers1", "rot", (0, 0, "sineInOut"), (60, 3, "sineInOut"), (180, -3, "sineInOut"), (240, 0))
    a.keys("flowers2", "rot", (0, 0, "sineInOut"), (80, -3, "sineInOut"), (200, 2.5, "sineInOut"),
           (240, 0))
    path = [(110, 130), (170, 150), (200, 115), (150, 100), (80, 145), (30, 118), (60, 98), (110, 130)]
    a.keys("butterfly", "pos", *[(k * 240 / (len(path) - 1), p, "sineInOut") for k, p in enumerate(path)])
    flaps = [(0, (0.8, 0.8))]
    for k in range(24):
        flaps.append((k * 10 + 5, (0.3 if k % 2 == 0 else 0.8, 0.8)))
    flaps.append((240, (0.8, 0.8)))
    a.keys("butterfly", "scale", *flaps)
    s.write(tree, "scenes/DressupVeseBg.csb")


# --- the grids and buttons -------------------------------------------------------------------------

def _chevron(down):
    def icon(c, s):
        d = 1 if down else -1
        c.move_to(-s * 0.75, -s * 0.3 * d)
        c.line_to(0, s * 0.45 * d)
        c.line_to(s * 0.75, -s * 0.3 * d)
        c.line_to(s * 0.75, -s * 0.72 * d)
        c.line_to(0, 0.02 * s * d)
        c.line_to(-s * 0.75, -s * 0.72 * d)
        c.close_path()
    return icon


def _arrow_button(tree, rel, down, color="#ff6fae", diameter=56):
    pad = 5
    c = P.Canvas(diameter + 2 * pad, diameter + 2 * pad + 3)
    draw_round_button(c.ctx, pad + diameter / 2, pad + diameter / 2, diameter / 2 - 1, color,
                      _chevron(down), icon_scale=0.5)
    c.save(tree, rel)


def _category_button(tree, rel, color, box, draw, pair, diameter=84):
    pad = 6
    size = diameter + 2 * pad
    c = P.Canvas(size, size + 4)
    ctx = c.ctx
    cx = cy = size / 2
    draw_round_button(ctx, cx, cy, diameter / 2 - 1, color)
    x0, y0, x1, y1 = box
    bw, bh = (x1 - x0) * (2.1 if pair else 1), y1 - y0
    k = min(diameter * 0.66 / bw, diameter * 0.66 / bh)
    for dx in ([-(x1 - x0) * 0.52, (x1 - x0) * 0.52] if pair else [0]):
        ctx.save()
        ctx.translate(cx + dx * k, cy + 2)
        ctx.scale(k, -k)
        ctx.translate(-(x0 + x1) / 2, -(y0 + y1) / 2)
        draw(ctx)
        ctx.restore()
    P.gloss(ctx, cx, cy - diameter * 0.22, diameter * 0.3, diameter * 0.16, alpha=0.35)
    c.save(tree, rel)


def _panel(tree, rel, w, h, rim, color="#fff7fb"):
    c = P.Canvas(w + 20, h + 24)
    U.panel(c.ctx, 10, 8, w, h, color=color, rim=rim, radius=26, rim_w=9)
    c.save(tree, rel)
    return c.w, c.h


CATEGORY_COLORS = ["#ff5fa8", "#a968ff", "#2fc9a0", "#ff9f43"]
CATEGORY_ICONS = [(I.NECK_BOX, 1, False), (I.HAND_BOX, 4, False), (I.SOCK_BOX, 1, True),
                  (I.SHOE_BOX, 0, True)]   # box, which item stands for the category, a pair


def grid_pictures(tree):
    gw, gh = _panel(tree, FOLDER + "dressGrid.png", *DRESS_GRID_SIZE, rim="#ff8fc8")
    _panel(tree, FOLDER + "itemGrid.png", ITEM_GRID_SIZE[0] - 20, ITEM_GRID_SIZE[1] - 24, rim="#c7a4ff")
    _panel(tree, FOLDER + "strip.png", 96, 400, rim="#ffb8d9", color="#fff0f7")
    _arrow_button(tree, FOLDER + "arrowUp.png", down=False)
    _arrow_button(tree, FOLDER + "arrowDown.png", down=True)
    _arrow_button(tree, FOLDER + "itemUp.png", down=False, color="#a968ff")
    _arrow_button(tree, FOLDER + "itemDown.png", down=True, color="#a968ff")
    for c, ((folder, box, fns), (_, which, pair)) in enumerate(zip(I.CATEGORIES, CATEGORY_ICONS)):
        _category_button(tree, FOLDER + "btn%d.png" % c, CATEGORY_COLORS[c], box, fns[which], pair)
    pill_button(tree, FOLDER + "done.png", "Done", COLORS["ok"], 150, 60, icon="ok")
    # The ring that shows where to drop the dress: a glowing dashed circle with little hearts.
    size = 250
    ring = P.Canvas(size, size)
    ctx = ring.ctx
    r = size / 2 - 18
    S.glow(ctx, size / 2, size / 2, size / 2, "#ffffff", 0.25)
    for k in range(24):
        a0 = k * 2 * math.pi / 24
        ctx.new_path()
        ctx.arc(size / 2, size / 2, r, a0, a0 + 2 * math.pi / 24 * 0.6)
        ctx.set_line_width(7)
        ctx.set_source_rgba(*P.rgb("#ff4f9a"), 0.85)
        ctx.stroke()
    for k in range(6):
        a = k * math.pi / 3 + math.pi / 6
        P.shape(ctx, P.heart(size / 2 + math.cos(a) * r, size / 2 + math.sin(a) * r, 9), "#ff4f9a",
                line="#ffffff", lw=2, shade=0.05, highlight=0.3)
    ring.save(tree, FOLDER + "ring.png")


def dress_grid(root):
    gw, gh = DRESS_GRID_SIZE[0] + 20, DRESS_GRID_SIZE[1] + 24
    grid = root.add(sprite("DressGrid", "DressUp/dressGrid.png", pos=DRESS_GRID_OUT, z=5))
    cols, rows = [gw / 2 - 52, gw / 2 + 52], [gh / 2 + 122, gh / 2 + 4, gh / 2 - 114]
    for i in range(12):
        k = i % 6
        grid.add(sprite("Dress%d" % i, "DressUp/dress/griddresses/%d.png" % (i + 1),
                        pos=(cols[k % 2], rows[k // 2]), visible=i < 6, z=1))
    grid.add(sprite("gridbtn1", "DressUp/arrowDown.png", pos=(gw / 2, 14), z=2))
    grid.add(sprite("gridbtn2", "DressUp/arrowUp.png", pos=(gw / 2, gh - 12), z=2))
    return grid


def button_scene(tree):
    root = node("ButtonBg", size=(W, H))
    root.add(sprite("strip", "DressUp/strip.png", pos=(STRIP_OUT_X, 333), z=0))
    for c, y in enumerate(CATEGORY_Y):
        root.add(sprite("btn%d" % c, "DressUp/btn%d.png" % c, pos=(STRIP_OUT_X, y), z=1))
    grid = root.add(sprite("grid", "DressUp/itemGrid.png", pos=ITEM_GRID_OUT, z=2))
    gx = ITEM_GRID_SIZE[0] / 2
    grid.add(sprite("gridbtn1", "DressUp/itemDown.png", pos=(gx, -20), z=3))
    grid.add(sprite("gridbtn2", "DressUp/itemUp.png", pos=(gx, ITEM_GRID_SIZE[1] + 18), z=3))

    s = Scene(root)
    come = s.anim("GridCome", 60)
    come.keys("strip", "pos", (0, (STRIP_OUT_X, 333), "backOut"), (30, (STRIP_X, 333)), (60, (STRIP_X, 333)))
    for c, y in enumerate(CATEGORY_Y):
        t = 8 + c * 8
        come.keys("btn%d" % c, "pos", (0, (STRIP_OUT_X, y)), (t, (STRIP_OUT_X, y), "backOut"),
                  (t + 24, (STRIP_X, y)), (60, (STRIP_X, y)))
    ani = s.anim("ButtonAni", 160)
    for c in range(4):
        o = c * 24
        ani.keys("btn%d" % c, "scale", (0, 1.0), (o, 1.0, "sineInOut"), (o + 14, 1.12, "sineInOut"),
                 (o + 28, 1.0), (160, 1.0))
    s.write(tree, "scenes/DressUpButtonBg.csb")


# --- the first-visit popup --------------------------------------------------------------------

def popup_scene(tree):
    dim = P.Canvas(96, 64)
    dim.ctx.set_source_rgb(0.16, 0.05, 0.2)
    dim.ctx.paint()
    dim.save(tree, FOLDER + "dim.png")
    bw, bh = 400, 190
    for i, (_, line) in enumerate(INTRO):
        c = P.Canvas(bw + 40, bh + 70)
        tail_x = 30 if i == 0 else bw + 10
        U.bubble(c.ctx, 20, 12, bw, bh - 10, (tail_x, bh + 62), line, size=34,
                 rim="#ff7eb6" if i == 0 else "#9b6bff")
        c.save(tree, FOLDER + "popup%d.png" % i)

    intro_popup(tree, "scenes/DressUpPopUp.csb", "PopUp", "DressUp/dim.png", 110,
                list(zip(POPUP_GIRL_OUT, POPUP_GIRL_IN)),
                [("bubble%d" % i, "DressUp/popup%d.png" % i, at) for i, at in enumerate(((520, 462), (440, 462)))])


# --- the level's own scene file --------------------------------------------------------------------

def level_scene(tree):
    root = node("DressUp", size=(W, H))
    root.add(sprite("bg", "DressUp/bg.png", pos=(480, 320), z=-10))
    root.add(ref("VeseBg", "DressupVeseBg.csb", pos=(268, 470), z=-5))
    root.add(ref("DressChangeBg", "DressUpChangeDress.csb", pos=(0, 0), z=0))
    # The drop area over girl 1's body, and the ring that marks it while a dress is carried.
    root.add(node("dummyDress", pos=(GIRL1_HOME[0] - 90, 80), size=(180, 360), z=1))
    root.add(sprite("Circleind", "DressUp/ring.png", pos=(GIRL1_HOME[0], 252), visible=False, z=2))
    dress_grid(root)
    root.add(ref("ButtonBg", "DressUpButtonBg.csb", pos=(0, 0), z=6))
    root.add(sprite("Donebtn", "DressUp/done.png", pos=(DRESS_GRID_IN[0], 588), visible=False, z=7))
    root.add(particle("MagicCloth", "particles/magicCloth.plist", pos=(BOOTH[0], 270), z=8))
    root.add(sprite("Dress", "DressUp/dress/griddresses/1.png", pos=(480, 320), visible=False, z=9))
    root.add(ref("PopUp", "DressUpPopUp.csb", pos=(0, 0), z=20))

    s = Scene(root)
    come = s.anim("GridCome", 40)
    come.keys("DressGrid", "pos", (0, DRESS_GRID_OUT, "backOut"), (34, DRESS_GRID_IN), (40, DRESS_GRID_IN))
    gone = s.anim("RemoveGrid", 34)
    gone.keys("DressGrid", "pos", (0, DRESS_GRID_IN, "backIn"), (30, DRESS_GRID_OUT), (34, DRESS_GRID_OUT))
    s.write(tree, "scenes/DressUp.csb")


def particles(tree):
    # Sparkles over the fitting room as the curtain opens on the new dress.
    effect(tree, "starsPop/particles/magicCloth.plist", maxParticles=120, emissionRate=140,
           duration=1.2, lifespan=1.1, lifespanVariance=0.4, speed=40, speedVariance=30, angle=90,
           angleVariance=180, gravity=[0, 30], positionVariance=[110, 210], startSize=30,
           startSizeVariance=12, endSize=6, startColor=[1, 0.8, 0.95, 1],
           startColorVariance=[0, 0.2, 0.05, 0], endColor=[0.8, 0.7, 1, 0], additive=True,
           rotationVariance=180, spinVariance=200, texture="particles/sparkle.png",
           comment="magic sparkles of the new dress")


# --- sounds ------------------------------------------------------------------------------------

def _rustle(seconds=0.5, seed=41):
    x = A.silence(seconds)
    for k in range(6):
        crackle = A.highpass(A.noise(0.05, seed + k), 2000) * A.decay_env(int(0.05 * A.RATE), 0.012)
        x = A.place(x, crackle, 0.06 * k + 0.01 * (k % 2), 0.5)
    return x


def _magic(notes, seed, seconds=0.7):
    x = A.silence(seconds)
    n = int(0.4 * A.RATE)
    whoosh = A.lowpass(A.noise(0.4, seed), 2500) * A.env(n, 0.05, 0.1, 0.5, 0.2) * 0.5
    x = A.place(x, whoosh, 0.0)
    for k, note in enumerate(notes):
        x = A.place(x, A.bell(note, 0.5, bright=0.8), 0.06 + 0.07 * k, 0.5)
    return A.room(x, 0.4, 0.25)


APPLY_NOTES = [("C6", "E6", "G6"), ("D6", "F6", "A6", "D7"), ("G6", "E6", "C6"), ("E6", "G6", "B6"),
               ("A5", "C6", "E6", "A6")]


def sounds(tree):
    for i, (voice, line) in enumerate(INTRO):
        A.mp3(tree, "sounds/Dress%d.mp3" % (i + 1), A.speak(tree, line, **voice), "speech")
    start = _sparkle_under(A.speak(tree, "Let's dress up!", **HOST), ("C6", "E6", "G6"))
    A.mp3(tree, "sounds/DressUpstart.mp3", start, "speech")
    give = A.place(_rustle(1.2), A.speak(tree, "Here you go!", **MAYA), 0.25, 1.0)
    A.mp3(tree, "sounds/whengirlgivebox.mp3", give, "speech")
    for i, (voice, line) in enumerate(WEARING):
        A.mp3(tree, "sounds/wearingDress/%d.mp3" % i,
              _sparkle_under(A.speak(tree, line, **voice), ("G6", "C7", "E7")), "speech")
    for i, notes in enumerate(APPLY_NOTES):
        A.mp3(tree, "sounds/DressUpApply/%d.mp3" % i, _magic(notes, 60 + i), "effect")


def build(tree):
    for i, look in ((1, _girl1_look()), (2, G.maya())):
        girl(tree, i, look)
    dresses(tree)
    accessories(tree)
    room(tree)
    change_scene(tree)
    vase_scene(tree)
    grid_pictures(tree)
    button_scene(tree)
    popup_scene(tree)
    level_scene(tree)
    particles(tree)
    sounds(tree)
