"""Level 4, the photo shoot (folders scenes, Armatures, sounds).

PhotoShot.csb          the studio: "bgBack" (the backdrop), "bg" (the studio lights, never in a
                       photo), "Girl" (PhotoShotGirl.csb) and the panels below by reference;
                       "GirlCome" brings the girl in.
PhotoShotGirl.csb      the model: "Breathing" (body), "GirlPosing" (four poses, looped) and
                       "Empty" (her rest pose, from frame 340; the game sets that frame).
PhotoShotCamera.csb    "cameraBg": the camera "camera" on its tripod; "indication", "Empty".
PhotoShotSnap.csb      "shootBg": the photo board "grid", the photos "frame1".."frame3", the
                       flash; "snap0..2" (a photo pops up big), "snapOut0..2" (it goes to its
                       place on the board), "RemoveGrid".
PhotoDesignSelection.csb  "DesignBg": the backdrop buttons "pagedesign0..2"; "designCome",
                       "indication", "Empty", "RemoveDesign".
PhotoSelection.csb     "PhotoSelectionBg": the photo choices "pagedesign0..2"; the same four.
PhotoShootDressUp.csb  "DressUpBg": the magazine cover ("pic0..2", the targets "item0..2"), the
                       category buttons "btn0..2" on "ButtonGrid", "donebutton", "Black" and the
                       item grid "grid" (arrows "gridbtn1", "gridbtn2"); "GridCome", "ButtonAni",
                       "RemoveButton". Transparent at rest; the grid waits at x 1028.11.
PhotoShotPopUp.csb     "PopUp": the tutorial girls "Girl1", "Girl2" (SelectionGirl<n>.csb) and
                       their two speech bubbles; "GirlCome", "PopUpCome0/1", "PopUpOut0/1",
                       "GirlOut".
Every panel's root covers the design area at the origin, so its children's places are design
units; at rest (frame 0) every button waits where no touch reaches it.
"""
from parts import photoshoot_art as A
from parts import photoshoot_items as I
from groups.speech import HOST, LILY, MAYA
from kit import audio as AU, girl as G
from kit.buttons import COLORS, pill_button
from kit.scene import BACK_OUT_PEAK, Scene, intro_popup, node, ref, sprite

W, H = 960, 640

# --- the model -----------------------------------------------------------------------------------

GIRL_AT = (480, 36)
GIRL_OFF = (-220, 36)
EMPTY_FRAME = 340        # the game stops her on this frame, then plays "Empty"


def model_look():
    """Lily dressed for the camera: a coral star top, a golden pleated skirt, a pink headband and a
    golden heart pendant."""
    return G.Look(top="#ff5a7e", top_print="star", print_color="#fff3a0", collar="#ffffff",
                  skirt="#ffc83d", skirt_style="pleats", trim="#ffffff", belt="#ff3d8b",
                  socks="#ffffff", sock_style="knee", sock_band="#ff5a7e", shoes="#ff3d8b",
                  accessory="headband", accessory_color="#ff4f9a", necklace="#ffd447")


# Pose values: the three bones of each arm, the head's tilt, the body's sway, the mouth.
REST = dict(r=(8, 0, 0), l=(-8, 0, 0), head=0, sway=0, lift=0, mouth="lip1")
POSES = [
    dict(r=(40, -87, -20), l=(-125, -55, -10), head=6, sway=-2, lift=0, mouth="lip3"),   # hip and hand up
    dict(r=(140, -15, 0), l=(-140, 15, 0), head=0, sway=0, lift=8, mouth="lip3"),        # ta-da
    dict(r=(40, -87, -20), l=(-40, 87, 20), head=-6, sway=3, lift=0, mouth="lip1"),      # hands on hips
    dict(r=(150, 40, 10), l=(-30, -20, 0), head=-7, sway=-1, lift=0, mouth="lip4"),      # hand to cheek
]
POSE_HOLD, POSE_MOVE = 34, 10


def _key_poses(anim, rig, frames):
    """Keys every action track at the given (frame, pose) list, easing between them."""
    main_pos = rig.rest[G.MAIN]["pos"]
    tracks = {}
    for t, pose in frames:
        for side, bones in (("r", G.R_ARM), ("l", G.L_ARM)):
            for b, v in zip(bones, pose[side]):
                tracks.setdefault((b, "rot"), []).append((t, v))
        tracks.setdefault((G.FACE, "rot"), []).append((t, pose["head"]))
        tracks.setdefault((G.MAIN, "rot"), []).append((t, pose["sway"]))
        tracks.setdefault((G.MAIN, "pos"), []).append((t, (main_pos[0], main_pos[1] + pose["lift"] * rig.s)))
        for lip in ("lip1", "lip3", "lip4"):
            tracks.setdefault((G.LIPS + "/" + lip, "visible"), []).append((t, pose["mouth"] == lip))
    for (path, prop), keys in tracks.items():
        anim.keys(path, prop, *[(t, v, "sineInOut") if prop != "visible" else (t, v) for t, v in keys])


def model(tree):
    rig = G.Rig(tree, "PhotoShotGirl", model_look(), 1.0)
    s = Scene(rig.root)
    G.add_breathing(s, rig, blink_at=100)
    frames = [(0, REST)]
    t = 0
    for pose in POSES:
        frames += [(t + POSE_MOVE, pose), (t + POSE_MOVE + POSE_HOLD, pose)]
        t += POSE_MOVE + POSE_HOLD
    length = t + POSE_MOVE + 2
    frames.append((length, REST))
    posing = s.anim("GirlPosing", length)
    _key_poses(posing, rig, frames)
    empty = s.anim("Empty", 6, start=EMPTY_FRAME)
    _key_poses(empty, rig, [(0, REST), (6, REST)])
    s.exclusive_groups(["Breathing"], ["GirlPosing", "Empty"])
    s.write(tree, "Armatures/PhotoShotGirl.csb")


# --- the panels ----------------------------------------------------------------------------------

def _panel_root(name, **p):
    return node(name, size=(W, H), **p)


def _slide(anim, paths_at, d, length, ease, arrive=True):
    """Moves each (path, resting place) by d into (arrive) or out of (not arrive) its place."""
    for path, (x, y) in paths_at:
        away = (x + d[0], y + d[1])
        a, b = (away, (x, y)) if arrive else ((x, y), away)
        anim.keys(path, "pos", (0, a, ease), (length - 4, b), (length, b))


def camera_panel(tree):
    A.camera(tree)
    A.ring(tree)
    root = _panel_root("cameraBg")
    root.add(sprite("tripod", "PhotoShoot/tripod.png", pos=(842, 118)))
    root.add(sprite("ring", "PhotoShoot/ring.png", pos=(836, 290), opacity=0, z=1))
    root.add(sprite("camera", "PhotoShoot/camera.png", pos=(836, 290), z=2))
    root.add(sprite("hand", "PhotoShoot/hand.png", pos=(905, 372), opacity=0, z=3))
    s = Scene(root)
    # "Empty" first, so that the rest pose (frame 0) is the quiet camera.
    empty = s.anim("Empty", 8)
    empty.keys("ring", "opacity", (0, 0), (8, 0))
    empty.keys("hand", "opacity", (0, 0), (8, 0))
    ind = s.anim("indication", 60)
    ind.keys("ring", "opacity", (0, 0), (20, 220, "sineOut"), (60, 0))
    ind.keys("ring", "scale", (0, 0.75, "sineOut"), (60, 1.25))
    ind.keys("hand", "opacity", (0, 255), (60, 255))
    ind.keys("hand", "pos", (0, (905, 372), "sineInOut"), (30, (890, 352), "sineInOut"), (60, (905, 372)))
    s.write(tree, "scenes/PhotoShotCamera.csb")


# The photos: big in the middle after the shutter, then small on the board.
PHOTO_BIG, PHOTO_SMALL = 0.5, 0.14
PHOTO_CENTRE = (480, 338)
BOARD_AT = (110, 215)
SLOTS = [(110, 349), (110, 224), (110, 99)]
SLOT_TILT = [-4, 3, -2]
CARD_AT = (480, 269)     # the polaroid card in a photo's own space (the photo is 960 x 640)
# The largest a photo place is drawn: a shot's photo overshooting into the middle (its card with
# it; a chosen photo is 0.4), or the cover's photo.
CARD_SHOWN = PHOTO_BIG * BACK_OUT_PEAK
PHOTO_SHOWN = max(CARD_SHOWN, A.PHOTO_SCALE)


def _photo(name, picture, pos, scale, z=0, **p):
    # The blank photo and its card keep fewer pixels than their boxes: sized, they look the same.
    ph = sprite(name, picture, pos=pos, scale=scale, z=z, size=(A.W, A.H), **p)
    ph.add(sprite("border", "PhotoShoot/polaroid.png", pos=CARD_AT, size=A.POLAROID_BOX, z=-1))
    return ph


def shoot_panel(tree):
    A.board(tree)
    A.polaroid(tree, CARD_SHOWN)
    A.flat_picture(tree, "white", "#ffffff")
    root = _panel_root("shootBg")
    root.add(sprite("grid", "PhotoShoot/board.png", pos=BOARD_AT))
    for n in range(1, 4):
        ph = root.add(_photo("frame%d" % n, "PhotoShoot/photoBlank.png", PHOTO_CENTRE, 0, z=n))
        ph.add(sprite("tape", "PhotoShoot/tape.png", pos=(480, 650), scale=2.6, z=1))
    root.add(sprite("flash", "PhotoShoot/white.png", pos=(480, 320), scale=10, opacity=0, z=10))
    s = Scene(root)
    for k in range(3):
        f = "frame%d" % (k + 1)
        snap = s.anim("snap%d" % k, 40)
        snap.keys(f, "scale", (0, 0.0, "backOut"), (24, PHOTO_BIG), (40, PHOTO_BIG))
        snap.keys(f, "rot", (0, 8, "sineOut"), (24, -3), (40, -3))
        snap.keys(f, "pos", (0, PHOTO_CENTRE), (40, PHOTO_CENTRE))
        snap.keys("flash", "opacity", (0, 0), (1, 255, "sineOut"), (16, 0), (40, 0))
        out = s.anim("snapOut%d" % k, 40)
        out.keys(f, "pos", (0, PHOTO_CENTRE, "cubicInOut"), (32, SLOTS[k]), (40, SLOTS[k]))
        out.keys(f, "scale", (0, PHOTO_BIG, "cubicInOut"), (32, PHOTO_SMALL), (40, PHOTO_SMALL))
        out.keys(f, "rot", (0, -3, "cubicInOut"), (32, SLOT_TILT[k]), (40, SLOT_TILT[k]))
    gone = s.anim("RemoveGrid", 50)
    _slide(gone, [("grid", BOARD_AT)] + [("frame%d" % (k + 1), SLOTS[k]) for k in range(3)], (-320, 0), 50,
           "backIn", arrive=False)
    s.write(tree, "scenes/PhotoShotSnap.csb")


DESIGN_AT = [(230, 138), (480, 138), (730, 138)]
DESIGN_DROP = (0, -360)


def design_panel(tree):
    A.card(tree, "designCard", 770, 240, "#ff8fc8")
    A.ribbon(tree, "designTitle", "Pick a backdrop!", "#ff4f9a")
    parts = [("card", (480, 142)), ("title", (480, 272))] + [("pagedesign%d" % i, DESIGN_AT[i]) for i in range(3)]
    root = _panel_root("DesignBg")
    drop = lambda p: (p[0] + DESIGN_DROP[0], p[1] + DESIGN_DROP[1])
    root.add(sprite("card", "PhotoShoot/designCard.png", pos=drop(parts[0][1])))
    root.add(sprite("title", "PhotoShoot/designTitle.png", pos=drop(parts[1][1]), z=2))
    for i in range(3):
        root.add(sprite("pagedesign%d" % i, "PhotoShoot/design%d.png" % (i + 1), pos=drop(DESIGN_AT[i]), z=1))
    root.add(sprite("hand", "PhotoShoot/hand.png", pos=(300, 90), opacity=0, z=3))
    s = Scene(root)
    come = s.anim("designCome", 36)
    _slide(come, parts, DESIGN_DROP, 36, "backOut")
    come.keys("hand", "opacity", (0, 0), (36, 0))
    _indication(s, [(x + 70, y - 50) for x, y in DESIGN_AT])
    gone = s.anim("RemoveDesign", 36)
    _slide(gone, parts, DESIGN_DROP, 36, "backIn", arrive=False)
    gone.keys("hand", "opacity", (0, 0), (36, 0))
    s.write(tree, "scenes/PhotoDesignSelection.csb")


def _indication(s, spots):
    """The hint hand going from choice to choice (looped), and "Empty" putting it away."""
    ind = s.anim("indication", 40 * len(spots))
    ind.keys("hand", "opacity", (0, 255), (40 * len(spots), 255))
    keys = []
    for k, (x, y) in enumerate(spots):
        keys += [(40 * k, (x, y), "sineInOut"), (40 * k + 14, (x - 10, y + 12), "sineInOut"),
                 (40 * k + 28, (x, y), "cubicInOut")]
    keys.append((40 * len(spots), spots[0]))
    ind.keys("hand", "pos", *keys)
    ind.keys("title", "rot", (0, 0, "sineInOut"), (30, -3, "sineInOut"), (90, 3, "sineInOut"), (120, 0))
    empty = s.anim("Empty", 8)
    empty.keys("hand", "opacity", (0, 0), (8, 0))


CHOICE_AT = [(178, 300), (480, 300), (782, 300)]
CHOICE_SCALE = 0.28
CHOICE_RISE = (0, 720)


def photo_choice_panel(tree):
    A.card(tree, "choiceCard", 930, 330, "#9b6bff")
    A.ribbon(tree, "choiceTitle", "Pick your best photo!", "#9b6bff", w=470)
    parts = [("card", (480, 290)), ("title", (480, 455))] + [("pagedesign%d" % i, CHOICE_AT[i]) for i in range(3)]
    rise = lambda p: (p[0] + CHOICE_RISE[0], p[1] + CHOICE_RISE[1])
    root = _panel_root("PhotoSelectionBg")
    root.add(sprite("card", "PhotoShoot/choiceCard.png", pos=rise(parts[0][1])))
    root.add(sprite("title", "PhotoShoot/choiceTitle.png", pos=rise(parts[1][1]), z=2))
    for i in range(3):
        root.add(_photo("pagedesign%d" % i, "PhotoShoot/photoBlank.png", rise(CHOICE_AT[i]), CHOICE_SCALE, z=1))
    root.add(sprite("hand", "PhotoShoot/hand.png", pos=(260, 220), opacity=0, z=3))
    s = Scene(root)
    come = s.anim("designCome", 40)
    _slide(come, parts, CHOICE_RISE, 40, "backOut")
    come.keys("hand", "opacity", (0, 0), (40, 0))
    _indication(s, [(x + 100, y - 80) for x, y in CHOICE_AT])
    gone = s.anim("RemoveDesign", 36)
    _slide(gone, parts, CHOICE_RISE, 36, "backIn", arrive=False)
    gone.keys("hand", "opacity", (0, 0), (36, 0))
    s.write(tree, "scenes/PhotoSelection.csb")


COVER_AT = (390, 285)
BUTTONS_AT = [(900, 436), (900, 320), (900, 204)]
BUTTONS_OUT = 200        # how far right the buttons wait
GRID_OUT = (1028.11, 311.32)
GRID_SLOTS = [(72.35, 340), (72.35, 209), (72.35, 78)]


def cover_panel(tree):
    photo_off = A.cover(tree)
    A.item_grid(tree)
    A.arrow(tree, "arrowNext", 1)
    A.arrow(tree, "arrowPrev", -1)
    A.button_bar(tree)
    A.button_glow(tree)
    A.flat_picture(tree, "black", "#1e0a24")
    for c, (icon, color) in enumerate(zip(I.CATEGORY_ICONS, ("#ffb21f", "#ff4f9a", "#35b4ff"))):
        A.category_button(tree, "category%d" % c, icon, color)
    pill_button(tree, "scenes/PhotoShoot/done.png", "Done", COLORS["ok"], 150, 62, icon="ok")
    I.write_items(tree)

    photo = (COVER_AT[0] + photo_off[0], COVER_AT[1] + photo_off[1])
    root = _panel_root("DressUpBg", anchor=(COVER_AT[0] / W, COVER_AT[1] / H), pos=COVER_AT, opacity=0)
    root.add(sprite("Black", "PhotoShoot/black.png", pos=(480, 320), scale=10, opacity=170, z=-5))
    root.add(sprite("coverBack", "PhotoShoot/coverBack.png", pos=COVER_AT))
    for i in range(3):
        root.add(sprite("pic%d" % i, "PhotoShoot/photoBlank.png", pos=photo, scale=A.PHOTO_SCALE, z=1,
                        size=(A.W, A.H), visible=False))
    root.add(sprite("coverFront", "PhotoShoot/coverFront.png", pos=COVER_AT, z=2))
    # Where each category's item lands: badges upper right, stickers lower left, frames round the photo.
    root.add(sprite("item2", pos=photo, z=3, visible=False))
    root.add(sprite("item1", pos=(photo[0] - 178, photo[1] - 92), z=4, visible=False))
    root.add(sprite("item0", pos=(photo[0] + 196, photo[1] + 96), z=4, visible=False))
    root.add(sprite("ButtonGrid", "PhotoShoot/buttonBar.png", pos=(900 + BUTTONS_OUT, 320), z=5))
    for c, (x, y) in enumerate(BUTTONS_AT):
        b = root.add(sprite("btn%d" % c, "PhotoShoot/category%d.png" % c, pos=(x + BUTTONS_OUT, y), z=6))
        b.add(sprite("glow", "PhotoShoot/btnGlow.png", pos=(49, 51), opacity=0, z=-1))
    root.add(sprite("donebutton", "PhotoShoot/done.png", pos=(896, 72), z=6, visible=False))
    grid = root.add(sprite("grid", "PhotoShoot/grid.png", pos=GRID_OUT, z=7))
    grid.add(sprite("gridbtn1", "PhotoShoot/arrowNext.png", pos=(108, 440), z=3))
    grid.add(sprite("gridbtn2", "PhotoShoot/arrowPrev.png", pos=(38, 440), z=3))

    s = Scene(root)
    parts = [("ButtonGrid", (900, 320))] + [("btn%d" % c, BUTTONS_AT[c]) for c in range(3)]
    come = s.anim("GridCome", 44)
    for k, (path, (x, y)) in enumerate(parts):
        come.keys(path, "pos", (0, (x + BUTTONS_OUT, y)), (k * 4, (x + BUTTONS_OUT, y), "backOut"),
                  (k * 4 + 30, (x, y)), (44, (x, y)))
    ani = s.anim("ButtonAni", 90)
    for c in range(3):
        t = c * 30
        keys = [(0, 0)] + ([(t, 0)] if t else []) + [(t + 15, 230, "sineInOut"), (t + 30, 0)]
        if t + 30 < 90:
            keys.append((90, 0))
        ani.keys("btn%d/glow" % c, "opacity", *keys)
        ani.keys("btn%d/glow" % c, "rot", (0, 0), (90, 90))
    gone = s.anim("RemoveButton", 30)
    _slide(gone, parts, (BUTTONS_OUT, 0), 30, "backIn", arrive=False)
    for c in range(3):
        gone.keys("btn%d/glow" % c, "opacity", (0, 0), (30, 0))
    s.write(tree, "scenes/PhotoShootDressUp.csb")


TUTOR_IN = [(190, 30), (770, 30)]
TUTOR_OUT = [(-170, 30), (1130, 30)]
LINES = [(LILY, "Welcome to the photo shoot! Pick a backdrop and take three photos!"),
         (MAYA, "Then make a magazine cover!")]


def tutorial_popup(tree):
    A.flat_picture(tree, "dim", "#28102e")
    for i, (_, text) in enumerate(LINES):
        A.bubble(tree, "bubble%d" % i, text, ("#ff7eb6", "#9b6bff")[i], tail_left=(i == 0))
    intro_popup(tree, "scenes/PhotoShotPopUp.csb", "PopUp", "PhotoShoot/dim.png", 120, list(zip(TUTOR_OUT, TUTOR_IN)),
                [("PopUp%d" % i, "PhotoShoot/bubble%d.png" % i, at) for i, at in enumerate(((470, 430), (490, 430)))])


def studio_scene(tree):
    root = node("PhotoShot", size=(W, H))
    root.add(sprite("bgBack", A.studio(tree), pos=(480, 320), z=-10))
    root.add(sprite("bg", A.studio_lights(tree), pos=(480, 320), z=5))
    root.add(ref("Girl", "PhotoShotGirl.csb", pos=GIRL_OFF, z=2))
    for z, (name, file) in enumerate((("cameraBg", "PhotoShotCamera.csb"), ("shootBg", "PhotoShotSnap.csb"),
                                      ("DesignBg", "PhotoDesignSelection.csb"),
                                      ("PhotoSelectionBg", "PhotoSelection.csb"),
                                      ("DressUpBg", "PhotoShootDressUp.csb"))):
        root.add(ref(name, file, z=6 + z))
    root.add(ref("PopUp", "PhotoShotPopUp.csb", z=20))
    s = Scene(root)
    come = s.anim("GirlCome", 56)
    come.keys("Girl", "pos", (0, GIRL_OFF, "backOut"), (44, GIRL_AT), (56, GIRL_AT))
    s.write(tree, "scenes/PhotoShot.csb")


# --- sounds ------------------------------------------------------------------------------------

def _jingle(notes, step=0.09, tail=0.9):
    x = AU.silence(step * len(notes) + tail)
    for k, note in enumerate(notes):
        x = AU.place(x, AU.bell(note, 0.7, bright=0.8), step * k, 0.6)
        x = AU.place(x, AU.pluck(note, 0.25), step * k, 0.3)
    return AU.room(x, 0.5, 0.22)


def _over(jingle, voice, at):
    return AU.place(jingle, voice, at, 1.0)


def sounds(tree):
    for i, (voice, line) in enumerate(LINES):
        AU.mp3(tree, "sounds/phot%d.mp3" % (i + 1), AU.speak(tree, line, **voice), "speech")
    AU.mp3(tree, "sounds/photoShotstart.mp3",
           _over(_jingle(["C5", "E5", "G5", "C6"]), AU.speak(tree, "Photo shoot time!", **HOST), 0.35), "speech")
    AU.mp3(tree, "sounds/posestr.mp3", AU.speak(tree, "Strike a pose!", **LILY), "speech")
    AU.mp3(tree, "sounds/while-taking-pic.mp3", AU.speak(tree, "Lovely! One more!", **HOST), "speech")
    # The camera is ready, or the photos are there to choose from: a bright rising call.
    AU.mp3(tree, "sounds/when-choosing-pic.mp3", _jingle(["G5", "B5", "D6", "G6", "B6"], step=0.07), "effect")
    # A choice made: a sparkling sweep up into a chord.
    sweep = AU.highpass(AU.noise(0.4, 61), 5000) * AU.env(int(0.4 * AU.RATE), 0.05, 0.1, 0.5, 0.2) * 0.3
    x = AU.place(_jingle(["E6", "G6", "B6", "E7"], step=0.04, tail=0.7), sweep, 0.0)
    AU.mp3(tree, "sounds/decorationapply.mp3", x, "effect")


def build(tree):
    A.photo_blank(tree, PHOTO_SHOWN)
    A.pointer_hand(tree)
    A.backdrops(tree)
    model(tree)
    camera_panel(tree)
    shoot_panel(tree)
    design_panel(tree)
    photo_choice_panel(tree)
    cover_panel(tree)
    tutorial_popup(tree)
    studio_scene(tree)
    sounds(tree)
