"""Level 6, the stage: the two dancers in their show costumes (folder Armatures) and their
portraits for the dance-off bars (scenes/stage/face1.png, face2.png).

danceGirl<i>.csb: the body timeline's "Breathing" (and "breathing", the calmer breath girl 1 takes
when the routine stops) and the dance timeline's "dance_0".."dance_3": cheer, twirl, kick and
disco. Each dance lasts 140 frames (2.33 s, one step of the routine) and starts and ends in the rest
pose, so a routine strings them together and a stopped routine leaves the girls standing.
"""
import dataclasses

from kit import girl as G
from kit import paint as P
from kit.scene import Scene

SCALE = 0.72
DANCE = 140                      # frames of one move
MOVES = ["dance_%d" % k for k in range(4)]
BODY = ["Breathing", "breathing"]


def show_lily():
    """Lily on stage: a hot-pink star top, a golden lace skirt, a golden bow."""
    return dataclasses.replace(
        G.lily(), top="#ff4f9a", top_print="star", print_color="#ffe066", collar=None,
        sleeve="#ff4f9a", skirt="#ffc83d", trim="#fff6c8", belt="#ff4f9a", sock_band="#ff4f9a",
        shoes="#ffb21f", accessory_color="#ffd447", necklace="#ff4f9a")


def show_maya():
    """Maya on stage: a turquoise polka-dot top, a violet pleated skirt, a pink headband."""
    return dataclasses.replace(
        G.maya(), top="#22b8d6", top_print="dots", print_color="#ffffff", sleeve="#22b8d6",
        skirt="#8f5bff", belt="#ffffff", sock_band="#22b8d6", shoes="#8f5bff",
        accessory_color="#ff5fae", necklace=None, hand_item=None)


def _rest(rig, path, prop):
    return rig.rest[path][prop]


def _smile(a, frames, open_at=8, close_at=None):
    close_at = close_at if close_at is not None else frames - 10
    a.keys(G.LIPS + "/lip1", "visible", (0, True), (open_at, False), (close_at, True))
    a.keys(G.LIPS + "/lip3", "visible", (0, False), (open_at, True), (close_at, False))


def add_cheer(scene, rig):
    """Two jumps with both arms thrown up in a V."""
    a = scene.anim("dance_0", DANCE)
    s = rig.s
    main = _rest(rig, G.MAIN, "pos")
    up = lambda dy: (main[0], main[1] + dy * s)
    a.keys(G.MAIN, "pos", (0, main, "sineOut"), (14, up(-10), "quadOut"), (30, up(26), "quadIn"),
           (46, up(0), "sineOut"), (58, up(-10), "quadOut"), (74, up(26), "quadIn"), (90, up(0), "sineInOut"),
           (100, up(-4), "sineInOut"), (112, up(0)), (DANCE, main))
    for arm, sg in ((G.R_ARM, 1), (G.L_ARM, -1)):
        r0 = _rest(rig, arm[0], "rot")
        a.keys(arm[0], "rot", (0, r0, "backOut"), (16, 150 * sg, "sineInOut"), (30, 165 * sg, "sineInOut"),
               (46, 140 * sg, "sineInOut"), (74, 165 * sg, "sineInOut"), (96, 150 * sg, "cubicInOut"),
               (124, r0), (DANCE, r0))
        a.keys(arm[1], "rot", (0, 0), (16, -14 * sg, "sineInOut"), (30, 6 * sg, "sineInOut"),
               (46, -14 * sg, "sineInOut"), (74, 6 * sg, "sineInOut"), (96, -10 * sg, "cubicInOut"),
               (124, 0), (DANCE, 0))
    for leg, sg in (("BodyDownBone/RightlegBone1", 1), ("BodyDownBone/leftlegBone1", -1)):
        path = G.MAIN + "/" + leg
        a.keys(path, "rot", (0, 0), (14, 0, "quadOut"), (30, 8 * sg, "quadIn"), (46, 0), (58, 0, "quadOut"),
               (74, 8 * sg, "quadIn"), (90, 0), (DANCE, 0))
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (30, -4, "sineInOut"), (74, 4, "sineInOut"), (110, 0),
           (DANCE, 0))
    _smile(a, DANCE)
    _tail(a, rig, (30, 10), (74, -8))


def add_twirl(scene, rig):
    """Arms out, she spins twice (the body flips through its width), then curtsies."""
    a = scene.anim("dance_1", DANCE)
    s = rig.s
    main = _rest(rig, G.MAIN, "pos")
    a.keys(G.MAIN, "scale", (0, (1, 1), "sineInOut"), (12, (1, 1), "sineInOut"), (30, (-1, 1), "sineInOut"),
           (48, (1, 1), "sineInOut"), (66, (-1, 1), "sineInOut"), (84, (1, 1)), (DANCE, (1, 1)))
    a.keys(G.MAIN, "pos", (0, main, "sineInOut"), (12, (main[0], main[1] + 8 * s), "sineInOut"),
           (84, (main[0], main[1] + 8 * s), "sineInOut"), (100, main, "sineInOut"),
           (112, (main[0], main[1] - 8 * s), "sineInOut"), (128, main), (DANCE, main))
    for arm, sg in ((G.R_ARM, 1), (G.L_ARM, -1)):
        r0 = _rest(rig, arm[0], "rot")
        a.keys(arm[0], "rot", (0, r0, "backOut"), (12, 92 * sg, "sineInOut"), (84, 96 * sg, "cubicInOut"),
               (104, 40 * sg, "sineInOut"), (126, r0), (DANCE, r0))
        a.keys(arm[1], "rot", (0, 0), (12, 10 * sg, "sineInOut"), (48, -6 * sg, "sineInOut"), (84, 10 * sg),
               (104, 0), (DANCE, 0))
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (20, 6, "sineInOut"), (66, -6, "sineInOut"), (104, 0, "sineInOut"),
           (114, 8, "sineInOut"), (130, 0), (DANCE, 0))
    _smile(a, DANCE, 6)
    _tail(a, rig, (30, 14), (66, -12), (100, 6))


def add_kick(scene, rig):
    """Hands on hips, a kick to each side with a hop."""
    a = scene.anim("dance_2", DANCE)
    s = rig.s
    main = _rest(rig, G.MAIN, "pos")
    hop = (main[0], main[1] + 10 * s)
    a.keys(G.MAIN, "pos", (0, main, "sineInOut"), (24, hop, "sineInOut"), (44, main, "sineInOut"),
           (76, hop, "sineInOut"), (96, main), (DANCE, main))
    a.keys(G.MAIN, "rot", (0, 0, "sineInOut"), (24, -5, "sineInOut"), (50, 0, "sineInOut"), (76, 5, "sineInOut"),
           (100, 0), (DANCE, 0))
    for arm, sg in ((G.R_ARM, 1), (G.L_ARM, -1)):
        r0 = _rest(rig, arm[0], "rot")
        a.keys(arm[0], "rot", (0, r0, "sineInOut"), (12, 38 * sg, "sineInOut"), (108, 38 * sg, "cubicInOut"),
               (128, r0), (DANCE, r0))
        a.keys(arm[1], "rot", (0, 0, "sineInOut"), (12, -96 * sg, "sineInOut"), (108, -96 * sg, "cubicInOut"),
               (128, 0), (DANCE, 0))
    right = G.MAIN + "/BodyDownBone/RightlegBone1"
    left = G.MAIN + "/BodyDownBone/leftlegBone1"
    a.keys(right, "rot", (0, 0), (14, 0, "backOut"), (26, 52, "sineInOut"), (44, 0), (DANCE, 0))
    a.keys(left, "rot", (0, 0), (66, 0, "backOut"), (78, -52, "sineInOut"), (96, 0), (DANCE, 0))
    a.keys(right + "/RightlegBone2", "rot", (0, 0), (14, 0), (26, -10), (44, 0), (DANCE, 0))
    a.keys(left + "/leftlegBone2", "rot", (0, 0), (66, 0), (78, 10), (96, 0), (DANCE, 0))
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (26, 6, "sineInOut"), (52, 0, "sineInOut"), (78, -6, "sineInOut"),
           (104, 0), (DANCE, 0))
    _smile(a, DANCE, 10)
    _tail(a, rig, (26, -10), (78, 10))


def add_disco(scene, rig):
    """The disco point: one arm up to the lights, the other down, swapping with a hip sway."""
    a = scene.anim("dance_3", DANCE)
    s = rig.s
    main = _rest(rig, G.MAIN, "pos")
    a.keys(G.MAIN, "rot", (0, 0, "sineInOut"), (18, 6, "sineInOut"), (52, 6, "sineInOut"), (70, -6, "sineInOut"),
           (104, -6, "sineInOut"), (124, 0), (DANCE, 0))
    a.keys(G.MAIN, "pos", (0, main, "sineInOut"), (18, (main[0] - 10 * s, main[1]), "sineInOut"),
           (52, (main[0] - 10 * s, main[1]), "sineInOut"), (70, (main[0] + 10 * s, main[1]), "sineInOut"),
           (104, (main[0] + 10 * s, main[1]), "sineInOut"), (124, main), (DANCE, main))
    r0 = _rest(rig, G.R_ARM[0], "rot")
    l0 = _rest(rig, G.L_ARM[0], "rot")
    # Her right arm points up while the left points down, then the other way round.
    a.keys(G.R_ARM[0], "rot", (0, r0, "backOut"), (16, 142, "sineInOut"), (34, 134, "sineInOut"),
           (52, 142, "sineInOut"), (70, 34, "sineInOut"), (104, 30, "cubicInOut"), (124, r0), (DANCE, r0))
    a.keys(G.L_ARM[0], "rot", (0, l0, "backOut"), (16, -34, "sineInOut"), (52, -30, "sineInOut"),
           (70, -142, "sineInOut"), (88, -134, "sineInOut"), (104, -142, "cubicInOut"), (124, l0), (DANCE, l0))
    a.keys(G.R_ARM[1], "rot", (0, 0), (16, -6), (52, -6, "sineInOut"), (70, 20, "sineInOut"), (104, 20),
           (124, 0), (DANCE, 0))
    a.keys(G.L_ARM[1], "rot", (0, 0), (16, -20), (52, -20, "sineInOut"), (70, 6, "sineInOut"), (104, 6),
           (124, 0), (DANCE, 0))
    a.keys(G.FACE, "rot", (0, 0, "sineInOut"), (18, -7, "sineInOut"), (52, -7, "sineInOut"), (70, 7, "sineInOut"),
           (104, 7, "sineInOut"), (124, 0), (DANCE, 0))
    right = G.MAIN + "/BodyDownBone/RightlegBone1"
    left = G.MAIN + "/BodyDownBone/leftlegBone1"
    a.keys(right, "rot", (0, 0), (18, -4, "sineInOut"), (52, -4, "sineInOut"), (70, 8, "sineInOut"), (104, 8),
           (124, 0), (DANCE, 0))
    a.keys(left, "rot", (0, 0), (18, -8, "sineInOut"), (52, -8, "sineInOut"), (70, 4, "sineInOut"), (104, 4),
           (124, 0), (DANCE, 0))
    _smile(a, DANCE, 12)
    _tail(a, rig, (18, 10), (70, -10))


def _tail(a, rig, *swings):
    if rig.node_at(G.TAIL) is None:
        return
    keys = [(0, 0, "sineInOut")]
    for t, deg in swings:
        keys.append((t, deg, "sineInOut"))
    keys += [(min(DANCE, swings[-1][0] + 30), 0), (DANCE, 0)]
    a.keys(G.TAIL, "rot", *keys)


def portrait(tree, rig, rel, ring):
    """A round portrait of the girl's head for the dance-off bars."""
    size = 52
    c = P.Canvas(size, size)
    ctx = c.ctx
    r = size / 2
    P.shape(ctx, P.circle(r, r, r - 2), ring, lw=1.8, shade=0.1, highlight=0.25)
    P.shape(ctx, P.circle(r, r, r - 5), "#fff4fb", lw=1.4, shade=0.04)
    ctx.save()
    P.circle(r, r, r - 6)(ctx)
    ctx.clip()
    # The face's middle (a little above the eyes' line) at the centre; the hair's top just inside.
    k = (size - 10) / 190.0
    ctx.translate(r, r + 8 * k)
    ctx.scale(k, -k)
    rig.draw_head(ctx)
    ctx.restore()
    c.save(tree, rel)


def build(tree):
    for i, (look, ring) in enumerate(((show_lily(), "#ff4f9a"), (show_maya(), "#22b8d6"))):
        rig = G.Rig(tree, "danceGirl%d" % (i + 1), look, SCALE)
        s = Scene(rig.root)
        G.add_breathing(s, rig, blink_at=100 + 16 * i)
        G.add_breathing(s, rig, "breathing", frames=180, blink_at=130)
        add_cheer(s, rig)
        add_twirl(s, rig)
        add_kick(s, rig)
        add_disco(s, rig)
        s.exclusive_groups(BODY, MOVES)
        s.write(tree, "Armatures/danceGirl%d.csb" % (i + 1))
        portrait(tree, rig, "scenes/stage/face%d.png" % (i + 1), ring)
