"""Particle effect files (docs/particle-format.md) from keyword settings.

    effect(tree, "starsPop/particles/tinyExp.plist", maxParticles=60, duration=0.2, ...)
"""
from xml.sax.saxutils import escape

INTEGER = {"formatVersion", "maxParticles"}
NUMBER = {"emissionRate", "duration", "lifespan", "lifespanVariance", "speed", "speedVariance",
          "angle", "angleVariance", "startSize", "startSizeVariance", "endSize", "endSizeVariance",
          "rotation", "rotationVariance", "spin", "spinVariance"}
VECTOR = {"gravity": 2, "positionVariance": 2, "startColor": 4, "startColorVariance": 4,
          "endColor": 4, "endColorVariance": 4}
FLAG = {"additive"}
TEXT = {"space", "texture", "comment"}


def _real(v):
    return "<real>%s</real>" % ("%g" % float(v))


def effect_xml(**keys):
    keys = {"formatVersion": 1, **keys}
    if "maxParticles" not in keys:
        raise KeyError("maxParticles is required")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
    for k, v in keys.items():
        if k in INTEGER:
            val = "<integer>%d</integer>" % int(v)
        elif k in NUMBER:
            val = _real(v)
        elif k in VECTOR:
            if len(v) != VECTOR[k]:
                raise ValueError("%s needs %d numbers" % (k, VECTOR[k]))
            val = "<array>" + "".join(_real(x) for x in v) + "</array>"
        elif k in FLAG:
            val = "<true/>" if v else "<false/>"
        elif k in TEXT:
            val = "<string>%s</string>" % escape(str(v))
        else:
            raise KeyError("unknown particle key %r" % k)
        lines.append("    <key>%s</key>%s" % (k, val))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def effect(tree, rel, **keys):
    tree.write_text(rel, effect_xml(**keys))
