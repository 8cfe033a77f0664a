"""Compact scene descriptions, written out as scene files (docs/scene-format.md).

    root = node("root", size=(960, 640))
    frame = root.add(sprite("frame", "snapShot/frame.png", pos=(480, 320)))
    frame.add(sprite("save", "save.png", pos=(330, 40)))
    s = Scene(root)
    snap = s.anim("snap", 30)                     # frames 0..30
    snap.key("frame", "pos", 0, (480, 900), "backOut")
    snap.key("frame", "pos", 30, (480, 320))
    s.write(tree, "scenes/snapShot.csb")

Conventions the writer enforces, so that every file behaves the same under the game's timelines:
- animations follow each other in the order they are made, one frame apart, frame 0 first (or
  from a given later frame, when the game sets a pose by number);
- every track keyed inside an animation is keyed at that animation's first and last frame too
  (holding its first and last value), so no value leaks from one animation into another;
- a node's own properties in the file are its values at frame 0 (the rest pose): the file looks
  the same whether or not a timeline has been paused at frame 0;
- every track path exists in the tree, and tracks of animation groups declared exclusive
  (a girl's body and action animations) never share a node property.
"""
import json

FIELDS = {
    "pos": "position", "anchor": "anchor", "size": "size", "scale": "scale", "rot": "rotation",
    "visible": "visible", "opacity": "opacity", "color": "color", "z": "z", "gz": "globalZ",
    "tag": "tag", "user": "userData",
}
TRACK_PROPS = {"pos": "position", "scale": "scale", "rot": "rotation", "opacity": "opacity",
               "color": "color", "visible": "visible", "picture": "picture"}
HELD = {"visible", "picture"}
EASES = {
    "linear", "step", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut", "cubicIn",
    "cubicOut", "cubicInOut", "exponentialIn", "exponentialOut", "exponentialInOut", "backIn",
    "backOut", "backInOut", "bounceIn", "bounceOut", "bounceInOut", "elasticIn", "elasticOut",
    "elasticInOut",
}

# The most a "backOut" key overshoots its change by (it peaks at 1.1 of the way).
BACK_OUT_PEAK = 1.1


def _num(v):
    if isinstance(v, bool):
        return v
    if isinstance(v, float):
        r = round(v, 3)
        return int(r) if r == int(r) else r
    if isinstance(v, (list, tuple)):
        return [_num(x) for x in v]
    return v


class Node:
    def __init__(self, kind, name="", **props):
        self.kind = kind
        self.name = name
        self.own = {}       # kind-specific fields: picture, particle, percent, file
        self.props = {}
        self.children = []
        for k, v in props.items():
            self.set(k, v)

    def set(self, key, value):
        if key in FIELDS:
            self.props[FIELDS[key]] = value
        elif key in ("picture", "particle", "percent", "file"):
            self.own[key] = value
        else:
            raise KeyError("unknown node field %r on %r" % (key, self.name))
        return self

    def get(self, key, default=None):
        if key == "picture":
            return self.own.get("picture", default)
        return self.props.get(FIELDS.get(key, key), default)

    def add(self, child):
        """Adds child and hands it back (for building trees in a few lines)."""
        if self.kind in ("particle", "progressBar", "ref"):
            raise ValueError("%s %r cannot have children" % (self.kind, self.name))
        self.children.append(child)
        return child

    def add_all(self, *children):
        for c in children:
            self.add(c)
        return self

    def find(self, path):
        node = self
        if path == "":
            return node
        for part in path.split("/"):
            node = next((c for c in node.children if c.name == part), None)
            if node is None:
                return None
        return node

    def walk(self, prefix=""):
        yield prefix, self
        for c in self.children:
            yield from c.walk((prefix + "/" if prefix else "") + c.name)

    def to_json(self):
        out = {"kind": self.kind}
        if self.name:
            out["name"] = self.name
        for k, v in self.props.items():
            out[k] = _num(v)
        for k, v in self.own.items():
            out[k] = _num(v)
        if self.children:
            out["children"] = [c.to_json() for c in self.children]
        return out


def node(name="", **p):
    return Node("node", name, **p)


def bone(name, **p):
    return Node("bone", name, **p)


def sprite(name, picture=None, **p):
    n = Node("sprite", name, **p)
    if picture is not None:
        n.own["picture"] = picture
    return n


def particle(name, file, **p):
    n = Node("particle", name, **p)
    n.own["particle"] = file
    return n


def bar(name, picture, percent=100, **p):
    n = Node("progressBar", name, **p)
    n.own["picture"] = picture
    n.own["percent"] = percent
    return n


def ref(name, file, **p):
    n = Node("ref", name, **p)
    n.own["file"] = file
    return n


class Anim:
    def __init__(self, scene, name, start, end):
        self.scene, self.name, self.start, self.end = scene, name, start, end

    @property
    def length(self):
        return self.end - self.start

    def key(self, path, prop, t, value, ease=None):
        """Keys prop of the node at path at frame t of this animation (0 = its first frame)."""
        t = int(round(t))
        if not 0 <= t <= self.length:
            raise ValueError("%s: frame %d outside 0..%d" % (self.name, t, self.length))
        self.scene._key(path, prop, self.start + t, value, ease)
        return self

    def keys(self, path, prop, *frames):
        """frames: (t, value) or (t, value, ease) tuples."""
        for f in frames:
            self.key(path, prop, *f)
        return self

    def seconds(self, s):
        return int(round(s * 60))


class Scene:
    def __init__(self, root):
        self.root = root
        self.anims = []
        self.tracks = {}     # (path, prop) -> {frame: [value, ease]}
        self.exclusive = []  # groups of animation names whose tracks must not overlap

    def anim(self, name, length, start=None):
        """A new named animation of length frames, right after the previous one, or from frame
        start on (for a pose the game sets by frame number); frames between animations hold."""
        if any(a.name == name for a in self.anims):
            raise ValueError("animation %r made twice" % name)
        after = self.anims[-1].end + 1 if self.anims else 0
        if start is not None and start < after:
            raise ValueError("animation %r cannot start at %d, before frame %d" % (name, start, after))
        start = after if start is None else start
        a = Anim(self, name, start, start + int(length))
        self.anims.append(a)
        return a

    def get(self, name):
        return next(a for a in self.anims if a.name == name)

    def speech_bubbles(self, names):
        """"PopUpCome<i>" and "PopUpOut<i>" for an intro popup's speech bubbles, the nodes named in
        order: bubble i pops up from nothing, and folds away again."""
        for i, name in enumerate(names):
            self.anim("PopUpCome%d" % i, 24).keys(name, "scale", (0, 0, "backOut"), (20, 1.0), (24, 1.0))
            self.anim("PopUpOut%d" % i, 18).keys(name, "scale", (0, 1.0, "backIn"), (16, 0), (18, 0))

    def exclusive_groups(self, *groups):
        self.exclusive.append([list(g) for g in groups])

    def _key(self, path, prop, frame, value, ease):
        if prop not in TRACK_PROPS:
            raise KeyError("unknown track property %r" % prop)
        if ease is not None and ease not in EASES:
            raise KeyError("unknown ease %r" % ease)
        self.tracks.setdefault((path, prop), {})[frame] = [value, ease]

    def _finish(self):
        # Bracket every animation's keys so each animation owns its tracks whole.
        for (path, prop), keys in self.tracks.items():
            for a in self.anims:
                inside = sorted(f for f in keys if a.start <= f <= a.end)
                if not inside:
                    continue
                if inside[0] != a.start:
                    keys[a.start] = [keys[inside[0]][0], None]
                if inside[-1] != a.end:
                    keys[a.end] = [keys[inside[-1]][0], None]
        # The rest pose: each keyed property's value at frame 0 is the node's own value.
        for (path, prop), keys in self.tracks.items():
            n = self.root.find(path)
            if n is None:
                raise KeyError("track path %r does not exist" % path)
            if prop == "picture" and n.kind != "sprite":
                raise ValueError("picture track on %s %r" % (n.kind, path))
            n.set(prop, keys[min(keys)][0])
        for groups in self.exclusive:
            owners = []
            for g in groups:
                ranges = [self.get(name) for name in g]
                owned = {t for t, keys in self.tracks.items()
                         if any(a.start <= f <= a.end for f in keys for a in ranges)}
                owners.append(owned)
            for i in range(len(owners)):
                for j in range(i + 1, len(owners)):
                    both = owners[i] & owners[j]
                    if both:
                        raise ValueError("animations %s and %s both key %s"
                                         % (groups[i], groups[j], sorted(both)))

    def to_json(self):
        self._finish()
        out = {"format": "twirlgala-scene", "version": 1, "root": self.root.to_json()}
        if self.anims or self.tracks:
            tracks = []
            for (path, prop), keys in self.tracks.items():
                ks = []
                for f in sorted(keys):
                    value, ease = keys[f]
                    k = {"frame": f, "value": _num(list(value) if isinstance(value, tuple) else value)}
                    if ease and ease != "linear" and prop not in ("visible", "picture"):
                        k["ease"] = ease
                    ks.append(k)
                tracks.append({"path": path, "property": TRACK_PROPS[prop], "keys": ks})
            out["timeline"] = {
                "duration": self.anims[-1].end if self.anims else max(
                    f for keys in self.tracks.values() for f in keys),
                "animations": [{"name": a.name, "start": a.start, "end": a.end} for a in self.anims],
                "tracks": tracks,
            }
        return out

    def write(self, tree, rel):
        data = self.to_json()
        tree.write_text(rel, json.dumps(data, separators=(",", ":"), ensure_ascii=False)
                        .replace(',{"kind"', ',\n{"kind"').replace(',{"path"', ',\n{"path"') + "\n")
        return data


def intro_popup(tree, rel, root_name, dim, shade, girls, bubbles, come=(60, 44)):
    """Writes the two map girls' intro popup (the game's scenes/IntroPopup) to rel: a shade
    (picture dim, darkened to opacity shade), "Girl1" and "Girl2" (SelectionGirl<n>.csb) and the
    speech bubbles, [(node name, picture, place)], bubble i the one of line i. "GirlCome" (come:
    its length and the frame the girls arrive) slides the girls from their first place to their
    second in girls ((out, in) each) and darkens the shade; "PopUpCome<i>" and "PopUpOut<i>"
    (speech_bubbles) pop bubble i up and fold it away; "GirlOut" slides the girls out, lifts the
    shade and folds every bubble away, since a skip can end the intro with one open."""
    length, arrive = come
    root = node(root_name, size=(960, 640))
    root.add(sprite("shade", dim, pos=(480, 320), scale=10, opacity=0, z=-1))
    for i, (out, _) in enumerate(girls):
        root.add(ref("Girl%d" % (i + 1), "SelectionGirl%d.csb" % (i + 1), pos=out, z=1))
    for name, picture, at in bubbles:
        root.add(sprite(name, picture, pos=at, scale=0, z=2))
    s = Scene(root)
    coming = s.anim("GirlCome", length)
    for i, (out, into) in enumerate(girls):
        coming.keys("Girl%d" % (i + 1), "pos", (0, out, "backOut"), (arrive, into), (length, into))
    coming.keys("shade", "opacity", (0, 0), (30, shade))
    s.speech_bubbles([name for name, _, _ in bubbles])
    going = s.anim("GirlOut", 50)
    for i, (out, into) in enumerate(girls):
        going.keys("Girl%d" % (i + 1), "pos", (0, into, "backIn"), (40, out), (50, out))
    going.keys("shade", "opacity", (0, shade), (40, 0))
    for name, _, _ in bubbles:
        going.keys(name, "scale", (0, 0), (50, 0))
    s.write(tree, rel)
