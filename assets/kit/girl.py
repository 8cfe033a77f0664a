"""The girl rig: a front-facing cartoon girl built of bones and skins, and her animations.

Every girl of the game (the menu and map girls, and each level's girls) is made here from a Look
(colours, hair, outfit) and a scale. Rig(tree, folder, look, scale) draws her skins into
Armatures/<folder>/ and builds the bone tree; a level adds its own skins to the bones it needs
(rig.skin(...), rig.empty(...)) and its own animations next to the shared ones below.

Geometry is in rig units: the girl stands about 480 units tall at scale 1, origin at her feet, y
up. Her right side is on the viewer's left. The bone tree (names the game walks by path):

  MainBone                              the pelvis; sways the whole body
    BodyDownBone                        hips: skirt "DownDress1", both legs
      RightlegBone1 > RightlegBone2 > RightlegBone3      thigh, shin ("RightSock"), foot ("RightShoes")
      leftlegBone1 > leftlegBone2 > leftlegBone3         ("leftsock", "leftShoes")
    BodyUpperBone                       the torso, from the waist; breathes
      faceBone                          the head, from the neck (drawn under the torso's neckline)
        HairBack, face, blush, nose
        eyeBrowBone ("brows"), EyelashesBone ("eyeWhite", lenBone > "len", "eyelashesBack",
        "eyeclose"), lipBone ("lip1" closed, "lip3" open, "lip4" round), EarBone ("EarRing0/1")
        HairBone ("HairFull", "HairBow", HairlutBone > "Hairlut1")
      DressUpperBone                    "upperDress1", "Neckle"
      RightArmBone1 > RightArmBone2 > RightArmBone3      upper arm, forearm, hand
                                        ("RightHanditem", BagBone > "Bag")
      leftArmBone1 > leftArmBone2 > leftArmBone3         ("leftHanditem", BagBone > "Bag")

Two timelines of one girl file run on one girl: the body timeline plays "Breathing" (it keys only
the torso's rise, the head's rise and the blink) and the action timeline plays gestures (arms, head
tilt, sway, mouth, gaze, ponytail). The writer checks that the two never share a track.
"""
import math
from dataclasses import dataclass, field

from . import paint as P
from .scene import bone, node, sprite

MAIN = "MainBone"
DOWN = MAIN + "/BodyDownBone"
UPPER = MAIN + "/BodyUpperBone"
FACE = UPPER + "/faceBone"
HAIR = FACE + "/HairBone"
TAIL = HAIR + "/HairlutBone"
BROWS = FACE + "/eyeBrowBone"
EYES = FACE + "/EyelashesBone"
LENS = EYES + "/lenBone"
LIPS = FACE + "/lipBone"
DRESS = UPPER + "/DressUpperBone"
R_ARM = [UPPER + "/RightArmBone1", UPPER + "/RightArmBone1/RightArmBone2",
         UPPER + "/RightArmBone1/RightArmBone2/RightArmBone3"]
L_ARM = [UPPER + "/leftArmBone1", UPPER + "/leftArmBone1/leftArmBone2",
         UPPER + "/leftArmBone1/leftArmBone2/leftArmBone3"]

# Landmarks (rig units).
HEAD = (0.0, 85.0)     # head centre in faceBone space
NECK = (0.0, 95.0)     # faceBone in BodyUpperBone space
WAIST = (0.0, 15.0)    # BodyUpperBone in MainBone space
PELVIS = 190.0         # MainBone height above the feet
SHOULDER = (42.0, 78.0)
ARM_REST = 8.0         # degrees the arms hang out from the body
HIP = (19.0, -8.0)
BOX = (200.0, 500.0)   # the girl's own box (her touch area), feet at its bottom centre

# Every skin picture: its box in its bone's space (rig units, y up), the Rig method that draws it,
# and for the paired limbs the side (-1: her right, on the viewer's left). A picture drawn for the
# same part with another Look (Rig.part_picture) has the same size and lands in the same place, so
# a level swaps a skin's picture without moving it.
PARTS = {
    "shadow": ((-70, -12, 70, 12), "_draw_shadow", None),
    "RightThigh": ((-14, -88, 14, 8), "_draw_thigh", -1),
    "leftThigh": ((-14, -88, 14, 8), "_draw_thigh", 1),
    "RightLeg": ((-12, -80, 12, 6), "_draw_shin", -1),
    "leftLeg": ((-12, -80, 12, 6), "_draw_shin", 1),
    "RightSock": ((-13, -80, 13, -4), "_draw_sock", -1),
    "leftsock": ((-13, -80, 13, -4), "_draw_sock", 1),
    "RightShoes": ((-19, -25, 19, 8), "_draw_shoe", -1),
    "leftShoes": ((-19, -25, 19, 8), "_draw_shoe", 1),
    "DownDress1": ((-84, -76, 84, 26), "_draw_skirt", None),
    "body": ((-50, -6, 50, 100), "_draw_torso", None),
    "upperDress1": ((-52, -14, 52, 94), "_draw_top", None),
    "Neckle": ((-16, 56, 16, 86), "_draw_necklace", None),
    "RightArm": ((-19, -64, 19, 14), "_draw_upper_arm", -1),
    "leftArm": ((-19, -64, 19, 14), "_draw_upper_arm", 1),
    "RightForearm": ((-9, -56, 9, 6), "_draw_forearm", -1),
    "leftForearm": ((-9, -56, 9, 6), "_draw_forearm", 1),
    "RightHand": ((-13, -27, 13, 5), "_draw_hand", -1),
    "leftHand": ((-13, -27, 13, 5), "_draw_hand", 1),
    "RightHanditem": ((-26, -60, 26, 30), "_draw_hand_item", -1),
    "leftHanditem": ((-26, -60, 26, 30), "_draw_hand_item", 1),
    "HairBack": ((-100, -170, 100, 100), "_draw_hair_back", None),
    "face": ((-82, -78, 82, 76), "_draw_face", None),
    "brows": ((-46, -6, 46, 8), "_draw_brows", None),
    "eyeWhite": ((-45, -20, 45, 20), "_draw_eye_whites", None),
    "len": ((-40, -18, 40, 14), "_draw_irises", None),
    "eyelashesBack": ((-50, -4, 50, 26), "_draw_lashes", None),
    "eyeclose": ((-48, -10, 48, 8), "_draw_closed_eyes", None),
    "nose": ((-6, -5, 6, 4), "_draw_nose", None),
    "lip1": ((-15, -9, 15, 6), "_draw_lips_closed", None),
    "lip3": ((-15, -15, 15, 6), "_draw_lips_open", None),
    "lip4": ((-9, -10, 9, 8), "_draw_lips_round", None),
    "Hairlut1": ((-10, -170, 90, 40), "_draw_ponytail", None),
    "HairFull": ((-96, -92, 96, 96), "_draw_hair_front", None),
    "HairBow": ((-82, 30, 90, 108), "_draw_accessory", None),
}


@dataclass
class Look:
    skin: str = "#ffe1cf"
    hair: str = "#ffcf5c"
    hair_style: str = "long"        # "long" (waves to the shoulders) or "ponytail"
    eyes: str = "#3d9cff"
    lips: str = "#ff6f9a"
    blush: float = 0.42              # strength of the rosy cheeks
    brows: str = None
    top: str = "#ff7eb6"
    top_print: str = "dots"          # "dots", "star", "none"
    print_color: str = "#ffffff"
    collar: str = "#ffffff"          # None for none
    sleeve: str = None               # defaults to the top's colour
    sleeves: bool = True             # False: bare arms (for a girl whose tops a level swaps)
    skirt: str = "#ff9cc7"
    skirt_style: str = "lace"        # "lace" (A-line with a lace hem) or "pleats"
    trim: str = "#ffffff"
    belt: str = "#ff3d8b"
    socks: str = "#ffffff"          # None: bare legs, with empty sock skins a level can fill
    sock_style: str = "knee"         # "knee" or "stripes"
    sock_band: str = "#ff7eb6"
    shoes: str = "#ff3d8b"
    shoe_style: str = "maryjane"     # "maryjane" or "sneaker"
    accessory: str = "bow"           # "bow", "headband" or None
    accessory_color: str = "#ff3d8b"
    necklace: str = None             # colour of a heart pendant, or None
    hand_item: str = None            # "purse", "flower", "wand" or None (in the left hand)
    hand_item_color: str = "#ffd447"
    extra: dict = field(default_factory=dict)


def skin_picture(tree, rel, bbox, scale, draw):
    """Draws a picture of bbox (x0, y0, x1, y1, rig units, y up) at scale with draw(ctx) in rig
    units into the tree file rel. A picture a level puts on a skin in the girl's place is drawn in
    that skin's bone space with a box centred where the skin is (the centre of its PARTS box), so
    it lands on the body whatever its size. Answers the padded box's centre and size (rig units)
    and the canvas."""
    x0, y0, x1, y1 = bbox
    pad = 3.0 / scale
    x0, y0, x1, y1 = x0 - pad, y0 - pad, x1 + pad, y1 + pad
    canvas = P.Canvas((x1 - x0) * scale, (y1 - y0) * scale)
    canvas.rig_space(x0, y0, scale)
    draw(canvas.ctx)
    canvas.save(tree, rel)
    return ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0), canvas


def _m(points, sx):
    """Mirrors x of points when sx is -1."""
    return [(x * sx, y) for x, y in points]


class Rig:
    """One girl: her pictures under Armatures/<folder>/ and her node tree (self.root)."""

    def __init__(self, tree, folder, look, scale=1.0, name=""):
        self.tree, self.folder, self.look, self.s = tree, folder, look, float(scale)
        self.rest = {}  # path -> {"pos": (x, y), "rot": deg, "scale": v}: the rest pose
        s = self.s
        self.root = node(name, size=(BOX[0] * s, BOX[1] * s), anchor=(0.5, 0))
        self.root.add(self._part("shadow", at=(BOX[0] / 2, 4), z=-1))
        self.main = self._bone(self.root, "MainBone", (BOX[0] / 2, PELVIS))
        self._build_lower()
        self._build_upper()

    # --- building blocks ------------------------------------------------------------------

    def _bone(self, parent, name, pos, rot=0.0, z=0, path=None):
        b = bone(name, pos=(pos[0] * self.s, pos[1] * self.s), z=z)
        if rot:
            b.set("rot", rot)
        parent.add(b)
        full = self._path_of(b)
        self.rest[full] = {"pos": (pos[0] * self.s, pos[1] * self.s), "rot": rot, "scale": 1.0}
        return b

    def _path_of(self, target):
        for path, n in self.root.walk():
            if n is target:
                return path
        raise KeyError(target.name)

    def node_at(self, path):
        return self.root.find(path)

    def picture(self, name, bbox, draw):
        """Draws a skin picture of bbox (x0, y0, x1, y1, rig units, y up) with draw(ctx) in the
        same units; answers the picture's name as scene files use it."""
        rel = "%s/%s.png" % (self.folder, name)
        return (rel,) + skin_picture(self.tree, "Armatures/" + rel, bbox, self.s, draw)

    def _picture_sprite(self, name, bbox, draw, at=(0, 0), z=0, visible=True, picture_name=None):
        rel, centre, size, canvas = self.picture(picture_name or name, bbox, draw)
        # The sprite's anchor is the picture's centre; pixel rounding is kept in the anchor so the
        # picture lands exactly where it was drawn.
        w, h = canvas.w / self.s, canvas.h / self.s
        cx, cy = centre[0] - size[0] / 2 + w / 2, centre[1] - size[1] / 2 + h / 2
        sp = sprite(name, rel, pos=((at[0] + cx) * self.s, (at[1] + cy) * self.s), z=z)
        if not visible:
            sp.set("visible", False)
        return sp

    def skin(self, bone_path, name, bbox, draw, z=0, visible=True, picture_name=None):
        """Adds a skin to the bone at bone_path, drawn in that bone's space."""
        sp = self._picture_sprite(name, bbox, draw, z=z, visible=visible, picture_name=picture_name)
        self.node_at(bone_path).add(sp)
        return sp

    def _drawer(self, part, look=None):
        bbox, method, side = PARTS[part]
        painter = self
        if look is not None and look is not self.look:
            painter = Rig.__new__(Rig)
            painter.look, painter.s = look, self.s
        fn = getattr(painter, method)
        return bbox, (lambda c: fn(c, side)) if side is not None else fn

    def _part(self, name, at=(0, 0), z=0, visible=True):
        bbox, draw = self._drawer(name)
        return self._picture_sprite(name, bbox, draw, at=at, z=z, visible=visible)

    def part_picture(self, rel, part, look):
        """Draws the skin `part` (a name of PARTS) as `look` would wear it, into the tree file rel
        (e.g. "scenes/DressUp/dress/top/1.png"); the picture fits the skin's place exactly."""
        bbox, draw = self._drawer(part, look)
        skin_picture(self.tree, rel, bbox, self.s, draw)

    def empty(self, bone_path, name, at=(0, 0), z=0, visible=True):
        """Adds an empty skin (a slot a level fills by replacing its picture)."""
        sp = sprite(name, pos=(at[0] * self.s, at[1] * self.s), z=z)
        if not visible:
            sp.set("visible", False)
        self.node_at(bone_path).add(sp)
        return sp

    def draw_head(self, ctx):
        """Draws her head as it looks at rest on ctx, in rig units with y up around the head's
        centre: for portraits and icons of her."""
        def at(x, y, fn):
            ctx.save()
            ctx.translate(x, y)
            fn(ctx)
            ctx.restore()
        at(0, 0, self._draw_hair_back)
        at(0, 0, self._draw_face)
        at(0, -26, self._draw_nose)
        at(0, -45, self._draw_lips_closed)
        for fn in (self._draw_eye_whites, self._draw_irises, self._draw_lashes):
            at(0, -8, fn)
        at(0, 23, self._draw_brows)
        if self.look.hair_style == "ponytail":
            at(44, 64, self._draw_ponytail)
        at(0, 0, self._draw_hair_front)
        if self.look.accessory:
            at(0, 0, self._draw_accessory)

    # --- the body -------------------------------------------------------------------------

    def _build_lower(self):
        down = self._bone(self.main, "BodyDownBone", (0, 0))
        for side, names in ((-1, ("RightlegBone1", "RightlegBone2", "RightlegBone3", "RightThigh",
                                  "RightLeg", "RightSock", "RightShoes")),
                            (1, ("leftlegBone1", "leftlegBone2", "leftlegBone3", "leftThigh",
                                 "leftLeg", "leftsock", "leftShoes"))):
            b1 = self._bone(down, names[0], (HIP[0] * side, HIP[1]), z=0)
            b1.add(self._part(names[3]))
            b2 = self._bone(b1, names[1], (0, -82))
            b2.add(self._part(names[4]))
            if self.look.socks:
                b2.add(self._part(names[5], z=1))
            else:
                x0, y0, x1, y1 = PARTS[names[5]][0]
                b2.add(sprite(names[5], pos=((x0 + x1) / 2 * self.s, (y0 + y1) / 2 * self.s), z=1))
            b3 = self._bone(b2, names[2], (0, -76))
            b3.add(self._part(names[6], z=2))
        down.add(self._part("DownDress1", z=5))

    def _build_upper(self):
        lk = self.look
        upper = self._bone(self.main, "BodyUpperBone", WAIST, z=1)
        face = self._bone(upper, "faceBone", NECK, z=-1)
        self._build_head(face)
        upper.add(self._part("body", z=0))
        dress = self._bone(upper, "DressUpperBone", (0, 0), z=1)
        dress.add(self._part("upperDress1"))
        if lk.necklace:
            dress.add(self._part("Neckle", z=1))
        else:
            dress.add(sprite("Neckle", pos=(0, 74 * self.s), z=1))
        for side, names in ((-1, ("RightArmBone1", "RightArmBone2", "RightArmBone3", "RightArm",
                                  "RightForearm", "RightHand", "RightHanditem")),
                            (1, ("leftArmBone1", "leftArmBone2", "leftArmBone3", "leftArm",
                                 "leftForearm", "leftHand", "leftHanditem"))):
            a1 = self._bone(upper, names[0], (SHOULDER[0] * side, SHOULDER[1]),
                            rot=-ARM_REST * side, z=2)
            a1.add(self._part(names[3]))
            a2 = self._bone(a1, names[1], (0, -58))
            a2.add(self._part(names[4]))
            a3 = self._bone(a2, names[2], (0, -53))
            a3.add(self._part(names[5], z=1))
            if side == 1 and lk.hand_item:
                a3.add(self._part(names[6], z=0))
            else:
                a3.add(sprite(names[6], pos=(0, -14 * self.s), z=0))
            bag = self._bone(a3, "BagBone", (0, -16), z=-1)
            bag.add(sprite("Bag", pos=(0, -20 * self.s)))

    def _build_head(self, face):
        lk = self.look
        hx, hy = HEAD
        face.add(self._part("HairBack", at=HEAD, z=-2))
        face.add(self._part("face", at=HEAD, z=0))
        ears = self._bone(face, "EarBone", (hx, hy - 12), z=1)
        for i, side in enumerate((-1, 1)):
            ears.add(sprite("EarRing%d" % i, pos=(66 * side * self.s, -12 * self.s),
                            visible=False))
        brows = self._bone(face, "eyeBrowBone", (hx, hy + 23), z=3)
        brows.add(self._part("brows"))
        eyes = self._bone(face, "EyelashesBone", (hx, hy - 8), z=2)
        eyes.add(self._part("eyeWhite", z=0))
        lens = self._bone(eyes, "lenBone", (0, 0), z=1)
        lens.add(self._part("len"))
        eyes.add(self._part("eyelashesBack", z=2))
        eyes.add(self._part("eyeclose", z=3, visible=False))
        face.add(self._part("nose", at=(hx, hy - 26), z=2))
        lips = self._bone(face, "lipBone", (hx, hy - 45), z=2)
        lips.add(self._part("lip1"))
        lips.add(self._part("lip3", visible=False))
        lips.add(self._part("lip4", visible=False))
        hair = self._bone(face, "HairBone", HEAD, z=10)
        if lk.hair_style == "ponytail":
            tail = self._bone(hair, "HairlutBone", (44, 64), z=-1)
            tail.add(self._part("Hairlut1"))
        hair.add(self._part("HairFull", z=0))
        if lk.accessory:
            hair.add(self._part("HairBow", z=1))

    # --- drawing: skin --------------------------------------------------------------------

    def _skin_shape(self, ctx, path, shade=0.14):
        P.shape(ctx, path, self.look.skin, shade=shade, lw=2.4, light=0.08)

    def _draw_shadow(self, ctx):
        import cairo
        g = cairo.RadialGradient(0, 0, 0, 0, 0, 70)
        g.add_color_stop_rgba(0, *P.INK, 0.32)
        g.add_color_stop_rgba(0.7, *P.INK, 0.12)
        g.add_color_stop_rgba(1, *P.INK, 0)
        ctx.save()
        ctx.scale(1, 0.17)
        ctx.set_source(g)
        ctx.arc(0, 0, 70, 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()

    def _draw_thigh(self, ctx, side=0):
        self._skin_shape(ctx, P.smooth([(-13, 6), (13, 6), (12, -40), (10, -86), (-10, -86),
                                        (-12, -40)], tension=0.4))

    def _draw_shin(self, ctx, side=0):
        self._skin_shape(ctx, P.smooth([(-10, 4), (10, 4), (11, -22), (7, -60), (6, -78),
                                        (-6, -78), (-7, -60), (-11, -22)], tension=0.45))

    def _draw_sock(self, ctx, side):
        lk = self.look
        top = -30 if lk.sock_style == "stripes" else -6
        path = P.smooth([(-12, top), (12, top), (10, top - 14), (7.5, -60), (7, -79),
                         (-7, -79), (-7.5, -60), (-10, top - 14)], tension=0.4)

        def stripes(c):
            if lk.sock_style == "stripes":
                for y in range(int(top) - 4, -82, -9):
                    P.flat(c, P.poly([(-14, y), (14, y + 2), (14, y - 2.5), (-14, y - 4.5)]),
                           lk.sock_band)
        P.shape(ctx, path, lk.socks, pattern=stripes, shade=0.12, lw=2.2)
        # The cuff.
        P.shape(ctx, P.rounded_rect(-12.5, top - 6, 25, 7, 3), lk.sock_band, lw=2.0, shade=0.1)

    def _draw_shoe(self, ctx, side):
        lk = self.look
        toe = 3.5 * side
        if lk.shoe_style == "sneaker":
            body = P.smooth([(-10, 6), (10, 6), (15 + toe, -6), (16 + toe, -20), (-16 + toe, -20),
                             (-15 + toe, -6)], tension=0.35)
            P.shape(ctx, body, lk.shoes, shade=0.12, lw=2.4, highlight=0.25)
            P.shape(ctx, P.rounded_rect(-17 + toe, -23, 34, 7, 3.5), lk.sock_band, lw=2.0, shade=0.1)
            for y in (-2, -8):
                P.stroke(ctx, lambda c, y=y: (c.move_to(-5, y), c.line_to(5, y - 1)),
                         P.outline_of(lk.shoes), 2.0)
        else:
            body = P.smooth([(-9, 2), (9, 2), (14 + toe, -5), (17 + toe, -18), (-17 + toe, -18),
                             (-14 + toe, -5)], tension=0.35)
            P.shape(ctx, body, lk.shoes, shade=0.14, lw=2.4, highlight=0.35)
            P.stroke(ctx, lambda c: (c.move_to(-11, 1), c.curve_to(-6, -3, 6, -3, 11, 1)),
                     P.darker(lk.shoes, 0.25), 3.2)
            P.shape(ctx, P.circle(8 * side, -1, 2.6), "#fff3c4", lw=1.5, shade=0)
            P.flat(ctx, P.rounded_rect(-17 + toe, -21, 34, 4, 2), P.darker(lk.shoes, 0.35))

    def _draw_skirt(self, ctx):
        lk = self.look
        hem = []
        n = 8
        for i in range(n + 1):
            x = 80 - 160 * i / n
            hem.append((x, -70 + (2.5 if i % 2 else -1.5) * (1 if lk.skirt_style == "lace" else 0)))
        outline = [(-31, 22), (31, 22), (52, -20)] + hem + [(-52, -20)]
        path = P.smooth(outline, tension=0.25)

        def prints(c):
            if lk.skirt_style == "pleats":
                for i in range(-4, 5):
                    x = i * 17
                    P.flat(c, P.poly([(x * 0.4 - 1, 22), (x * 0.4 + 1, 22), (x + 2.5, -74),
                                      (x - 2.5, -74)]), P.darker(lk.skirt, 0.16), 0.7)
            else:
                for i in range(-4, 5):
                    x = i * 19
                    P.stroke(c, lambda cc, x=x: (cc.move_to(x * 0.35, 16),
                                                 cc.curve_to(x * 0.6, -10, x * 0.9, -40, x, -66)),
                             P.darker(lk.skirt, 0.18), 2.2, 0.55)
                self._dots(c, lk.print_color, 14, (-90, -80, 90, 24), 2.6, 0.9)
        P.shape(ctx, path, lk.skirt, pattern=prints, shade=0.12, lw=2.6, light=0.12)
        if lk.skirt_style == "lace":
            # The lace hem: white scallops just under the skirt's edge.
            def lace(c):
                for i in range(12):
                    x = -77 + i * 14
                    c.new_sub_path()
                    c.arc(x, -69, 7.2, 0, 2 * math.pi)
            P.shape(ctx, lace, lk.trim, lw=1.8, shade=0.08, light=0)
            for i in range(12):
                P.flat(ctx, P.circle(-77 + i * 14, -70, 2.0), P.mix(lk.trim, lk.skirt, 0.35))
            P.shape(ctx, P.smooth(hem[::-1] + [(80, -60), (-80, -60)][::-1], tension=0.2), lk.skirt,
                    outline=False, shade=0.0, gradient=False)
        # The waistband.
        P.shape(ctx, P.rounded_rect(-33, 14, 66, 10, 4), lk.belt, lw=2.2, shade=0.1)

    def _dots(self, ctx, color, step, box, r, alpha=1.0):
        x0, y0, x1, y1 = box
        row = 0
        y = y0
        while y < y1:
            x = x0 + (step / 2 if row % 2 else 0)
            while x < x1:
                P.flat(ctx, P.circle(x, y, r), color, alpha)
                x += step
            y += step * 0.87
            row += 1

    def _draw_torso(self, ctx):
        pts = [(0, 97), (16, 97), (32, 92), (44, 84), (48, 70), (40, 48), (31, 20), (30, -4)]
        self._skin_shape(ctx, P.smooth(pts + _m(pts[::-1], -1)[:-1], tension=0.35))

    def _draw_top(self, ctx):
        lk = self.look
        side = [(18, 84), (30, 90), (44, 86), (50, 72), (42, 50), (35, 22), (35, -10)]
        outline = [(0, 76)] + side + _m(side[::-1], -1)
        path = P.smooth(outline, tension=0.3)

        def prints(c):
            if lk.top_print == "dots":
                self._dots(c, lk.print_color, 13, (-50, -14, 50, 94), 2.5)
            elif lk.top_print == "star":
                P.shape(c, P.rounded_star(0, 36, 20, 9, round_=0.45), lk.print_color, lw=2.0,
                        shade=0.1, highlight=0.3)
                for x, y, r in ((-24, 64, 3), (26, 14, 2.5), (-28, 8, 2.2), (24, 66, 2.4)):
                    P.flat(c, P.rounded_star(x, y, r * 2, r, round_=0.4), lk.print_color, 0.9)
        P.shape(ctx, path, lk.top, pattern=prints, shade=0.13, lw=2.6, light=0.12)
        if lk.collar:
            for sx in (-1, 1):
                P.shape(ctx, P.smooth(_m([(1, 77), (19, 84), (27, 80), (24, 68), (10, 64)], sx),
                                      tension=0.4), lk.collar, lw=2.0, shade=0.08)
        # The waist: a belt, with a bow for the lace dress.
        P.shape(ctx, P.rounded_rect(-36, -13, 72, 11, 4), lk.belt, lw=2.2, shade=0.1)
        if lk.skirt_style == "lace":
            for sx in (-1, 1):
                P.shape(ctx, P.smooth(_m([(0, -7), (14, 2), (17, -8), (14, -17)], sx), tension=0.4),
                        lk.belt, lw=2.0, shade=0.12, highlight=0.2)
            P.shape(ctx, P.circle(0, -7, 4), P.darker(lk.belt, 0.1), lw=1.8, shade=0)

    def _draw_necklace(self, ctx):
        lk = self.look
        P.stroke(ctx, lambda c: (c.move_to(-13, 84), c.curve_to(-10, 70, 10, 70, 13, 84)),
                 "#e9b949", 1.6)
        P.shape(ctx, P.heart_up(0, 66, 5.5), lk.necklace, lw=1.6, shade=0.1, highlight=0.4)

    def _draw_upper_arm(self, ctx, side):
        lk = self.look
        self._skin_shape(ctx, P.smooth([(-8, 2), (8, 2), (8.5, -30), (7, -62), (-7, -62),
                                        (-8.5, -30)], tension=0.4))
        if not lk.sleeves:
            return
        sleeve = lk.sleeve or lk.top
        puff = P.smooth([(-16, 0), (-12, 11), (0, 14), (12, 11), (16, 0), (13, -17), (0, -22),
                         (-13, -17)], tension=0.45)
        P.shape(ctx, puff, sleeve, shade=0.14, lw=2.4, highlight=0.2,
                pattern=(lambda c: self._dots(c, lk.print_color, 11, (-18, -24, 18, 16), 2.2))
                if lk.top_print == "dots" else None)
        P.shape(ctx, P.smooth([(-12.5, -14), (0, -18.5), (12.5, -14), (12, -21), (0, -25),
                               (-12, -21)], tension=0.4), lk.trim if lk.collar else lk.belt,
                lw=1.8, shade=0.06)

    def _draw_forearm(self, ctx, side=0):
        self._skin_shape(ctx, P.smooth([(-7, 4), (7, 4), (7, -26), (5.5, -54), (-5.5, -54),
                                        (-7, -26)], tension=0.4))

    def _draw_hand(self, ctx, side):
        # A mitten with the thumb towards the front of the body.
        t = -side
        pts = [(-7, 3), (7, 3), (9, -8), (8, -20), (3, -25), (-3, -25), (-8, -20), (-9, -8)]
        self._skin_shape(ctx, P.smooth(pts, tension=0.45), shade=0.1)
        P.shape(ctx, P.ellipse(7 * t, -9, 4.2, 6.5, 0.4 * t), self.look.skin, lw=2.0, shade=0.05,
                light=0)

    def _draw_hand_item(self, ctx, side=0):
        lk = self.look
        if lk.hand_item == "purse":
            P.stroke(ctx, lambda c: (c.move_to(-10, -10), c.curve_to(-12, 12, 12, 12, 10, -10)),
                     P.darker(lk.hand_item_color, 0.3), 3.0)
            body = P.smooth([(-20, -18), (20, -18), (22, -44), (14, -52), (-14, -52), (-22, -44)],
                            tension=0.35)
            P.shape(ctx, body, lk.hand_item_color, lw=2.4, shade=0.14, highlight=0.3)
            P.shape(ctx, P.smooth([(-21, -18), (21, -18), (18, -30), (-18, -30)], tension=0.3),
                    P.darker(lk.hand_item_color, 0.12), lw=2.0, shade=0.05)
            P.shape(ctx, P.circle(0, -30, 4), "#fff3c4", lw=1.6, shade=0, highlight=0.4)
        elif lk.hand_item == "flower":
            P.stroke(ctx, lambda c: (c.move_to(0, -16), c.curve_to(4, 0, -2, 12, 2, 22)),
                     "#3aa655", 3.2)
            P.shape(ctx, P.ellipse(-6, 6, 7, 3.5, -0.6), "#56c26a", lw=1.6, shade=0.1)
            for i in range(6):
                a = i * math.pi / 3
                P.shape(ctx, P.ellipse(2 + math.cos(a) * 7, 22 + math.sin(a) * 7, 6, 4.5, a),
                        lk.hand_item_color, lw=1.6, shade=0.08, highlight=0.2)
            P.shape(ctx, P.circle(2, 22, 4.5), "#ffd447", lw=1.6, shade=0.1)
        elif lk.hand_item == "wand":
            P.stroke(ctx, lambda c: (c.move_to(0, -18), c.line_to(3, 14)), "#ffffff", 3.5)
            P.shape(ctx, P.rounded_star(4, 20, 10, 4.5, round_=0.4), lk.hand_item_color, lw=2.0,
                    shade=0.1, highlight=0.4)

    # --- drawing: head --------------------------------------------------------------------

    HEAD_OUTLINE = [(0, 72), (38, 66), (62, 44), (70, 12), (68, -18), (57, -45), (34, -66),
                    (0, -75)]

    def _head_path(self):
        pts = self.HEAD_OUTLINE
        return P.smooth(pts + _m(pts[-2:0:-1], -1), tension=0.42)

    def _draw_face(self, ctx):
        lk = self.look
        # The neck, then the ears, then the face over them.
        self._skin_shape(ctx, P.rounded_rect(-14, -95, 28, 40, 8))
        P.flat(ctx, P.ellipse(0, -66, 15, 8), P.darker(lk.skin, 0.2), 0.55)
        for sx in (-1, 1):
            P.shape(ctx, P.ellipse(66 * sx, -12, 10, 14), lk.skin, lw=2.2, shade=0.1, light=0.05)
            P.flat(ctx, P.ellipse(66 * sx, -12, 4.5, 7.5), P.darker(lk.skin, 0.18), 0.6)
        P.shape(ctx, self._head_path(), lk.skin, lw=2.6, shade=0.1, light=0.06, shade_px=5)
        for sx in (-1, 1):
            P.soft_glow(ctx, 41 * sx, -30, 16, "#ff7f9f", lk.blush)

    def _eye_centres(self):
        return [(-27.0, 0.0), (27.0, 0.0)]

    def _draw_eye_whites(self, ctx):
        for ex, ey in self._eye_centres():
            path = P.smooth([(ex, ey + 18), (ex + 15, ey + 8), (ex + 14, ey - 10), (ex, ey - 17.5),
                             (ex - 14, ey - 10), (ex - 15, ey + 8)], tension=0.5)
            P.shape(ctx, path, "#ffffff", line=P.mix(self.look.skin, P.INK, 0.45), lw=1.8,
                    shade=0.05, light=0)
            P.flat(ctx, P.ellipse(ex, ey + 10, 13, 7), "#c9b8e8", 0.35)

    def _draw_irises(self, ctx):
        import cairo
        eye = P.rgb(self.look.eyes)
        for ex, ey in self._eye_centres():
            ey -= 2
            g = cairo.LinearGradient(0, ey + 14, 0, ey - 14)
            g.add_color_stop_rgb(0, *P.darker(eye, 0.45))
            g.add_color_stop_rgb(0.55, *eye)
            g.add_color_stop_rgb(1, *P.lighter(eye, 0.45))
            ctx.save()
            P.ellipse(ex, ey, 11.5, 14.5)(ctx)
            ctx.set_source(g)
            ctx.fill_preserve()
            ctx.set_source_rgb(*P.darker(eye, 0.55))
            ctx.set_line_width(P.px(ctx, 1.6))
            ctx.stroke()
            ctx.restore()
            P.flat(ctx, P.ellipse(ex, ey + 1, 5.5, 7.5), P.darker(eye, 0.75))
            P.flat(ctx, P.ellipse(ex, ey - 8, 7, 3.5), P.lighter(eye, 0.6), 0.55)
            P.flat(ctx, P.circle(ex - 4.5, ey + 5.5, 4.3), "#ffffff")
            P.flat(ctx, P.circle(ex + 4.5, ey - 4.5, 2.0), "#ffffff", 0.95)

    def _draw_lashes(self, ctx):
        ink = P.mix(self.look.hair, P.INK, 0.8)
        for i, (ex, ey) in enumerate(self._eye_centres()):
            o = -1 if i == 0 else 1  # outward
            outer, inner = [], []
            for k in range(13):
                t = k / 12.0                     # 0 inner corner .. 1 outer corner
                a = math.radians(20 + 140 * t)
                x = ex - o * math.cos(a) * 15.5
                y = ey + math.sin(a) * 18 + 0.5
                th = 2.0 + 3.6 * t
                outer.append((x - o * 0.3 * th, y + th))
                inner.append((x, y - 0.3))
            pts = outer + inner[::-1]
            P.flat(ctx, P.smooth(pts, tension=0.3), ink)
            # Two lashes flicking out at the outer corner.
            ox, oy = outer[-1]
            for k, (dx, dy) in enumerate(((5.5, 5.5), (6.5, 0.5))):
                P.flat(ctx, P.poly([(ox - o * 1, oy - 2.5 - k * 2.5), (ox + o * dx, oy + dy - k * 3),
                                    (ox - o * 0.5, oy - 5.5 - k * 2.5)]), ink)

    def _draw_closed_eyes(self, ctx):
        ink = P.mix(self.look.hair, P.INK, 0.8)
        for i, (ex, ey) in enumerate(self._eye_centres()):
            o = -1 if i == 0 else 1
            P.stroke(ctx, lambda c, ex=ex, o=o: (c.move_to(ex - o * 14, ey + 1),
                                                 c.curve_to(ex - o * 6, ey - 8, ex + o * 8, ey - 8,
                                                            ex + o * 15, ey)), ink, 3.6)
            for k in range(2):
                P.stroke(ctx, lambda c, ex=ex, o=o, k=k: (c.move_to(ex + o * (10 + k * 3), ey - 3 + k * 2),
                                                          c.line_to(ex + o * (15 + k * 4), ey - 7 + k * 3)),
                         ink, 2.2)

    def _draw_brows(self, ctx):
        color = self.look.brows or P.darker(self.look.hair, 0.4)
        for i, (ex, _) in enumerate(self._eye_centres()):
            o = -1 if i == 0 else 1
            pts = [(ex - o * 12, -1.5), (ex - o * 2, 4.5), (ex + o * 13, 0.5), (ex + o * 12, -1.5),
                   (ex - o * 2, 2), (ex - o * 12, -3.5)]
            P.flat(ctx, P.smooth(pts, tension=0.35), color)

    def _draw_nose(self, ctx):
        P.flat(ctx, P.ellipse(0.5, -1, 4, 2.6), P.darker(self.look.skin, 0.28), 0.75)
        P.flat(ctx, P.circle(-1.2, 1.0, 1.3), "#ffffff", 0.7)

    def _draw_lips_closed(self, ctx):
        lk = self.look
        path = P.smooth([(-12, 2.5), (-5, 1.0), (0, 1.8), (5, 1.0), (12, 2.5), (6, -5.5), (0, -7),
                         (-6, -5.5)], tension=0.4)
        P.shape(ctx, path, lk.lips, lw=1.8, shade=0.1, highlight=0.2, light=0.1)
        P.stroke(ctx, lambda c: (c.move_to(-11, 2.2), c.curve_to(-4, -1.2, 4, -1.2, 11, 2.2)),
                 P.darker(lk.lips, 0.4), 1.8)
        P.flat(ctx, P.ellipse(-2.5, -4, 3.2, 1.3), "#ffffff", 0.55)

    def _draw_lips_open(self, ctx):
        lk = self.look
        mouth = P.smooth([(-13, 3.5), (0, 1.5), (13, 3.5), (8, -8), (0, -13), (-8, -8)], tension=0.4)
        P.shape(ctx, mouth, "#9c2f4f", line=P.darker(lk.lips, 0.3), lw=2.4, shade=0.0, light=0)
        ctx.save()
        mouth(ctx)
        ctx.clip()
        P.flat(ctx, P.rounded_rect(-12, -1, 24, 6, 2), "#ffffff")
        P.flat(ctx, P.ellipse(0, -11, 8, 4.5), "#ff8fa8")
        ctx.restore()
        P.stroke(ctx, mouth, lk.lips, 2.6)

    def _draw_lips_round(self, ctx):
        lk = self.look
        P.shape(ctx, P.ellipse(0, -1, 6.5, 7.5), "#9c2f4f", line=lk.lips, lw=3.2, shade=0, light=0)
        P.flat(ctx, P.ellipse(0, -5, 4, 2.2), "#ff8fa8")

    # --- drawing: hair --------------------------------------------------------------------

    def _hair_paint(self, ctx, path, shine=True, strands=()):
        lk = self.look
        P.shape(ctx, path, lk.hair, line=P.mix(lk.hair, P.INK, 0.55), lw=2.6, shade=0.16,
                light=0.16, shade_px=6)
        ctx.save()
        ctx.new_path()
        path(ctx)
        ctx.clip()
        for s in strands:
            P.stroke(ctx, P.smooth(s, closed=False, tension=0.45), P.darker(lk.hair, 0.28), 2.0, 0.55)
        if shine:
            # The shine band across the crown.
            ctx.save()
            ctx.new_path()
            ctx.translate(0, 22)
            ctx.scale(1, 0.62)
            ctx.arc(0, 0, 72, math.radians(35), math.radians(145))
            ctx.restore()
            ctx.set_source_rgba(1, 1, 1, 0.38)
            ctx.set_line_width(P.px(ctx, 7 * self.s / 0.85))
            ctx.stroke()
        ctx.restore()

    def _draw_hair_back(self, ctx):
        lk = self.look
        if lk.hair_style == "long":
            right = [(0, 86), (52, 78), (84, 46), (94, -10), (96, -70), (100, -118), (92, -150),
                     (74, -140), (62, -158), (44, -142)]
            path = P.smooth(right + _m(right[::-1], -1), tension=0.4)
            self._hair_paint(ctx, path, shine=False,
                             strands=[[(80, 20), (88, -60), (84, -140)],
                                      [(-80, 20), (-88, -60), (-84, -140)],
                                      [(66, -20), (72, -90), (64, -138)],
                                      [(-66, -20), (-72, -90), (-64, -138)]])
        else:
            # A short back: only the volume of the head behind the ears.
            right = [(0, 84), (50, 76), (80, 44), (84, 0), (74, -26), (54, -40)]
            self._hair_paint(ctx, P.smooth(right + _m(right[::-1], -1), tension=0.4), shine=False)

    @staticmethod
    def _bangs_path(edge, notches, tips):
        """A hair shape: the smooth open edge, then back across the forehead in rounded locks.

        notches: (x, y) from the edge's end to its start; tips: one (x, y) between each pair."""
        def p(c):
            P.smooth(edge, closed=False, tension=0.38)(c)
            for (xa, ya), (xt, yt), (xb, yb) in zip(notches, tips, notches[1:]):
                d = 1 if xb > xa else -1
                c.curve_to(xa + d * 1.5, ya - (ya - yt) * 0.55, xt - d * 7, yt + 1.5, xt, yt)
                c.curve_to(xt + d * 4, yt + 1, xb - d * 1, yb - (yb - yt) * 0.7, xb, yb)
            c.close_path()
        return p

    def _draw_hair_front(self, ctx):
        lk = self.look
        if lk.hair_style == "long":
            outer = [(86, -30), (85, 18), (74, 54), (44, 80), (0, 90)]
            side_lock = [(84, -56), (88, -78), (76, -90), (70, -74), (68, -40), (66, -4), (64, 22)]
            # Down the right lock's inner edge and round its curl, over the crown, down the left
            # lock to the left temple; then the bangs back to the right temple.
            edge = (side_lock[::-1] + outer + _m(outer[::-1], -1)[1:] + _m(side_lock, -1))
            notches = [(-64, 22), (-44, 46), (-20, 50), (4, 50), (28, 48), (48, 44), (64, 22)]
            tips = [(-58, 18), (-36, 27), (-12, 29), (12, 29), (36, 27), (58, 18)]
            path = self._bangs_path(edge, notches, tips)
            self._hair_paint(ctx, path, strands=[[(0, 88), (14, 60), (24, 44)],
                                                 [(0, 88), (-10, 60), (-18, 28)],
                                                 [(30, 84), (50, 60), (58, 36)],
                                                 [(-34, 84), (-46, 60), (-54, 40)],
                                                 [(78, 0), (76, -50), (80, -82)],
                                                 [(-78, 0), (-76, -50), (-80, -82)]])
        else:
            outer = [(72, 2), (80, 30), (70, 62), (40, 84), (0, 90)]
            # A side-swept fringe: longer locks towards the right.
            edge = outer + _m(outer[::-1], -1)[1:]
            notches = [(-72, 2), (-54, 40), (-28, 50), (-2, 52), (24, 50), (48, 42), (72, 2)]
            tips = [(-66, 14), (-44, 34), (-18, 36), (10, 34), (38, 26), (62, 8)]
            path = self._bangs_path(edge, notches, tips)
            self._hair_paint(ctx, path, strands=[[(0, 88), (20, 66), (30, 42)],
                                                 [(0, 88), (-18, 64), (-36, 46)],
                                                 [(40, 82), (56, 60), (62, 34)],
                                                 [(-40, 82), (-56, 60), (-62, 30)]])

    def _draw_ponytail(self, ctx):
        lk = self.look
        # From the crown it rises, then falls in a thick curl down the side of the head.
        pts = [(-4, 8), (14, 30), (42, 34), (66, 12), (78, -30), (82, -80), (74, -130), (58, -160),
               (50, -138), (56, -100), (56, -60), (44, -20), (24, 2), (6, -4)]
        self._hair_paint(ctx, P.smooth(pts, tension=0.42), shine=False,
                         strands=[[(20, 22), (60, 10), (70, -60), (62, -140)],
                                  [(10, 10), (50, -6), (62, -80)]])
        P.shape(ctx, P.rounded_rect(-6, -4, 16, 16, 6), lk.accessory_color, lw=2.0, shade=0.1,
                highlight=0.3)

    def _draw_accessory(self, ctx):
        lk = self.look
        col = lk.accessory_color
        if lk.accessory == "bow":
            cx, cy = 54, 70
            for sx in (-1, 1):
                wing = P.smooth([(cx, cy), (cx + 22 * sx, cy + 20), (cx + 30 * sx, cy + 6),
                                 (cx + 26 * sx, cy - 12), (cx + 8 * sx, cy - 6)], tension=0.45)
                P.shape(ctx, wing, col, lw=2.4, shade=0.15, highlight=0.3,
                        pattern=lambda c: self._dots(c, "#ffffff", 9, (cx - 34, cy - 16, cx + 34, cy + 24),
                                                     1.8, 0.9))
            for sx in (-1, 1):
                P.shape(ctx, P.smooth([(cx + 3 * sx, cy - 4), (cx + 10 * sx, cy - 22),
                                       (cx + 16 * sx, cy - 18), (cx + 8 * sx, cy - 2)], tension=0.3),
                        P.darker(col, 0.08), lw=2.0, shade=0.1)
            P.shape(ctx, P.circle(cx, cy, 7), P.darker(col, 0.12), lw=2.2, shade=0.1, highlight=0.3)
        elif lk.accessory == "headband":
            ctx.save()
            ctx.new_path()
            ctx.translate(0, 18)
            ctx.scale(1, 0.9)
            ctx.arc(0, 0, 76, math.radians(15), math.radians(165))
            ctx.restore()
            ctx.set_line_width(P.px(ctx, 12 * self.s))
            ctx.set_source_rgb(*P.outline_of(P.rgb(col)))
            ctx.stroke_preserve()
            ctx.set_line_width(P.px(ctx, 8.5 * self.s))
            ctx.set_source_rgb(*P.rgb(col))
            ctx.stroke()
            P.shape(ctx, P.rounded_star(58, 64, 13, 6, round_=0.45), "#ffd447", lw=2.0, shade=0.1,
                    highlight=0.4)


# --- animations -----------------------------------------------------------------------------

def _rest(rig, path, prop):
    r = rig.rest[path]
    return r[prop]


def add_breathing(scene, rig, name="Breathing", frames=150, blink_at=118):
    """A gentle looped rise of the chest and head, with a blink; keys only its own tracks."""
    s = rig.s
    a = scene.anim(name, frames)
    up = _rest(rig, UPPER, "pos")
    head = _rest(rig, FACE, "pos")
    half = frames // 2
    a.keys(UPPER, "scale", (0, (1, 1), "sineInOut"), (half, (1.008, 1.018), "sineInOut"),
           (frames, (1, 1)))
    a.keys(UPPER, "pos", (0, up, "sineInOut"), (half, (up[0], up[1] + 1.4 * s), "sineInOut"),
           (frames, up))
    a.keys(FACE, "pos", (0, head, "sineInOut"), (half + 6, (head[0], head[1] + 2.2 * s), "sineInOut"),
           (frames, head))
    for path, open_ in ((EYES + "/eyeWhite", True), (LENS + "/len", True),
                        (EYES + "/eyelashesBack", True), (EYES + "/eyeclose", False)):
        a.keys(path, "visible", (0, open_), (blink_at, not open_), (blink_at + 7, open_))
    return a


def _arm(side):
    return R_ARM if side == "right" else L_ARM


def _arm_sign(side):
    # Positive (clockwise) rotation lifts the right arm outwards; the left arm is mirrored.
    return 1 if side == "right" else -1


def add_wave(scene, rig, name, side="right", frames=84):
    """Waving hello: the arm goes up, the forearm waves three times, the arm comes down."""
    a = scene.anim(name, frames)
    sg = _arm_sign(side)
    arm = _arm(side)
    r0 = _rest(rig, arm[0], "rot")
    a.keys(arm[0], "rot", (0, r0, "backOut"), (14, 150 * sg, "sineInOut"), (frames - 16, 146 * sg,
                                                                          "cubicInOut"),
           (frames, r0))
    waves = [(0, 0, "sineOut"), (14, -20 * sg, "sineInOut")]
    t = 14
    for k in range(5):
        t += 10
        waves.append((t, (28 if k % 2 == 0 else -20) * sg, "sineInOut"))
    waves += [(frames - 16, -10 * sg, "cubicInOut"), (frames, 0)]
    a.keys(arm[1], "rot", *waves)
    a.keys(arm[2], "rot", (0, 0), (14, -10 * sg), (frames - 16, -10 * sg), (frames, 0))
    a.keys(FACE, "rot", (0, 0, "sineInOut"), (18, -5 * sg, "sineInOut"), (frames - 14, -5 * sg,
                                                                          "sineInOut"), (frames, 0))
    a.keys(LIPS + "/lip1", "visible", (0, True), (12, False), (frames - 12, True))
    a.keys(LIPS + "/lip3", "visible", (0, False), (12, True), (frames - 12, False))
    _tail_swing(a, rig, frames, 2)
    return a


def _tail_swing(a, rig, frames, swings, amount=6):
    if rig.node_at(TAIL) is None:
        return
    keys = [(0, 0, "sineInOut")]
    for k in range(1, swings * 2):
        keys.append((frames * k / (swings * 2), amount if k % 2 else -amount * 0.6, "sineInOut"))
    keys.append((frames, 0))
    a.keys(TAIL, "rot", *keys)


def add_talk(scene, rig, names=("PopUpAni0", "PopUpAni1", "PopUpAni2"), side="left",
             lengths=(40, 48, 36)):
    """Speaking in a popup: raise a presenting hand (0), talk in a loop (1), settle back (2)."""
    sg = _arm_sign(side)
    arm = _arm(side)
    r0 = _rest(rig, arm[0], "rot")
    s = rig.s
    present = (55 * sg, 75 * sg, 10 * sg)     # upper arm out, forearm up, hand open
    look = (3.5 * s * (-sg), 0.5 * s)          # eyes turn towards the raised hand
    brow0 = _rest(rig, BROWS, "pos")
    brow_up = (brow0[0], brow0[1] + 2.5 * s)
    lens0 = _rest(rig, LENS, "pos")

    start = scene.anim(names[0], lengths[0])
    n = lengths[0]
    start.keys(arm[0], "rot", (0, r0, "backOut"), (n - 6, present[0]), (n, present[0]))
    start.keys(arm[1], "rot", (0, 0, "backOut"), (n - 4, present[1]), (n, present[1]))
    start.keys(arm[2], "rot", (0, 0, "sineOut"), (n, present[2]))
    start.keys(FACE, "rot", (0, 0, "sineInOut"), (n, 4 * sg))
    start.keys(BROWS, "pos", (0, brow0, "sineOut"), (n // 2, brow_up), (n, brow_up))
    start.keys(LENS, "pos", (0, lens0, "sineOut"), (n // 2, look), (n, look))
    start.keys(LIPS + "/lip1", "visible", (0, True), (n - 10, False))
    start.keys(LIPS + "/lip3", "visible", (0, False), (n - 10, True))
    start.keys(LIPS + "/lip4", "visible", (0, False))

    loop = scene.anim(names[1], lengths[1])
    n = lengths[1]
    loop.keys(arm[0], "rot", (0, present[0], "sineInOut"), (n // 2, present[0] + 6 * sg, "sineInOut"),
              (n, present[0]))
    loop.keys(arm[1], "rot", (0, present[1], "sineInOut"), (n // 4, present[1] - 12 * sg, "sineInOut"),
              (3 * n // 4, present[1] + 8 * sg, "sineInOut"), (n, present[1]))
    loop.keys(arm[2], "rot", (0, present[2]), (n, present[2]))
    loop.keys(FACE, "rot", (0, 4 * sg, "sineInOut"), (n // 2, 1 * sg, "sineInOut"), (n, 4 * sg))
    loop.keys(BROWS, "pos", (0, brow_up, "sineInOut"), (n // 2, (brow_up[0], brow_up[1] + 1.2 * s),
                                                        "sineInOut"), (n, brow_up))
    loop.keys(LENS, "pos", (0, look), (n, look))
    # The mouth: open, round, closed, open... one shape every six frames.
    shapes = ["lip3", "lip4", "lip3", "lip1", "lip3", "lip4", "lip1", "lip3"]
    for lip in ("lip1", "lip3", "lip4"):
        keys = [(i * 6, shapes[i] == lip) for i in range(len(shapes))]
        keys.append((n, lip == "lip3"))
        loop.keys(LIPS + "/" + lip, "visible", *keys)

    end = scene.anim(names[2], lengths[2])
    n = lengths[2]
    end.keys(arm[0], "rot", (0, present[0], "cubicInOut"), (n - 4, r0), (n, r0))
    end.keys(arm[1], "rot", (0, present[1], "cubicInOut"), (n - 6, 0), (n, 0))
    end.keys(arm[2], "rot", (0, present[2], "sineInOut"), (n - 6, 0), (n, 0))
    end.keys(FACE, "rot", (0, 4 * sg, "sineInOut"), (n, 0))
    end.keys(BROWS, "pos", (0, brow_up, "sineInOut"), (n, brow0))
    end.keys(LENS, "pos", (0, look, "sineInOut"), (n, lens0))
    end.keys(LIPS + "/lip1", "visible", (0, False), (8, True))
    end.keys(LIPS + "/lip3", "visible", (0, True), (8, False))
    end.keys(LIPS + "/lip4", "visible", (0, False))
    return start, loop, end


def add_idle(scene, rig, name, wave_side="right", frames=240):
    """A happy idle loop: a wave, then a gentle sway of hips and head (the main menu's)."""
    a = scene.anim(name, frames)
    sg = _arm_sign(wave_side)
    arm = _arm(wave_side)
    other = _arm("left" if wave_side == "right" else "right")
    r0 = _rest(rig, arm[0], "rot")
    o0 = _rest(rig, other[0], "rot")
    w = 90
    a.keys(arm[0], "rot", (0, r0, "backOut"), (14, 148 * sg, "sineInOut"), (w - 16, 144 * sg,
                                                                          "cubicInOut"), (w, r0),
           (frames, r0))
    waves = [(0, 0), (14, -18 * sg, "sineInOut")]
    t = 14
    for k in range(6):
        t += 10
        waves.append((t, (26 if k % 2 == 0 else -18) * sg, "sineInOut"))
    waves += [(w - 14, -8 * sg, "cubicInOut"), (w, 0), (frames, 0)]
    a.keys(arm[1], "rot", *waves)
    # The other hand on the hip for a moment, then back.
    a.keys(other[0], "rot", (0, o0), (w, o0, "sineInOut"), (w + 24, o0 - 14 * sg, "sineInOut"),
           (frames - 30, o0 - 14 * sg, "sineInOut"), (frames, o0))
    a.keys(other[1], "rot", (0, 0), (w, 0, "sineInOut"), (w + 24, 40 * sg, "sineInOut"),
           (frames - 30, 40 * sg, "sineInOut"), (frames, 0))
    a.keys(MAIN, "rot", (0, 0, "sineInOut"), (w + 30, 0, "sineInOut"), (w + 70, 2.2, "sineInOut"),
           (w + 110, -2.2, "sineInOut"), (frames, 0))
    a.keys(FACE, "rot", (0, 0, "sineInOut"), (20, -5 * sg, "sineInOut"), (w, 0, "sineInOut"),
           (w + 40, 5, "sineInOut"), (w + 90, -4, "sineInOut"), (frames, 0))
    a.keys(LIPS + "/lip1", "visible", (0, True), (12, False), (w - 10, True))
    a.keys(LIPS + "/lip3", "visible", (0, False), (12, True), (w - 10, False))
    _tail_swing(a, rig, frames, 3)
    return a


# --- the two girls of the game ----------------------------------------------------------------

def lily():
    """Girl 1: honey-blonde waves with a pink bow, a pink polka-dot dress with a lace hem."""
    return Look()


def maya():
    """Girl 2: a dark-brown high ponytail and a star headband, a violet star top, a mint pleated
    skirt, striped socks and sneakers."""
    return Look(skin="#c98e68", hair="#4b2a22", hair_style="ponytail", eyes="#35b878",
                lips="#e0557a", brows="#2e1712", top="#9b6bff", top_print="star",
                print_color="#ffd447", collar=None, sleeve="#9b6bff", skirt="#3fd1b3",
                skirt_style="pleats", trim="#ffffff", belt="#ffd447", socks="#ffffff",
                sock_style="stripes", sock_band="#9b6bff", shoes="#ffffff", shoe_style="sneaker",
                accessory="headband", accessory_color="#3fd1b3", necklace="#ff5a8a",
                hand_item="flower", hand_item_color="#ff8fc0")
