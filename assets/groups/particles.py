"""Particle effects and their pictures (folder starsPop).

Textures are white so that each effect's colours tint them; the glow is a soft round dot, the
sparkle a four-pointed twinkle, the star and the heart the house shapes with softened rims.
"""
import math

import cairo

from kit import paint as P
from kit.particles import effect


def _white_shape(tree, rel, size, path_fn, blur, shown):
    c = P.Canvas(size, size)
    ctx = c.ctx
    # A soft rim: the shape drawn a few times, widening and fading.
    for i in range(4, 0, -1):
        ctx.new_path()
        path_fn(ctx)
        ctx.set_source_rgba(1, 1, 1, 0.12)
        ctx.set_line_width(blur * i / 2)
        ctx.stroke_preserve()
        ctx.fill()
    ctx.new_path()
    path_fn(ctx)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    c.save(tree, rel, shown)


def _glow(tree, rel, size):
    c = P.Canvas(size, size)
    r = size / 2
    g = cairo.RadialGradient(r, r, 0, r, r, r)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.25, 1, 1, 1, 0.8)
    g.add_color_stop_rgba(0.6, 1, 1, 1, 0.22)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    c.ctx.set_source(g)
    c.ctx.paint()
    c.save(tree, rel)


def _sparkle(tree, rel, size, shown):
    c = P.Canvas(size, size)
    ctx = c.ctx
    r = size / 2
    P.soft_glow(ctx, r, r, r * 0.7, (1, 1, 1), 0.55)
    pts = []
    for i in range(8):
        a = i * math.pi / 4
        rad = r * 0.98 if i % 2 == 0 else r * 0.16
        pts.append((r + rad * math.cos(a), r + rad * math.sin(a)))
    P.flat(ctx, P.poly(pts), (1, 1, 1))
    c.save(tree, rel, shown)


STAR = "particles/star.png"
GLOW = "particles/glow.png"
SPARKLE = "particles/sparkle.png"
HEART = "particles/heart.png"


# A particle is drawn at its own size (design units), whatever its picture's: no effect draws a
# star, heart or sparkle larger than this (startSize and endSize with their variances), so their
# pictures are kept at it.
LARGEST_PARTICLE = 48


def build(tree):
    shown = LARGEST_PARTICLE / 64
    _white_shape(tree, "starsPop/" + STAR, 64, P.rounded_star(32, 34, 28, 12, round_=0.45), 3, shown)
    _white_shape(tree, "starsPop/" + HEART, 64, P.heart(32, 34, 24), 3, shown)
    _glow(tree, "starsPop/" + GLOW, 64)
    _sparkle(tree, "starsPop/" + SPARKLE, 64, shown)

    # The celebration when an item lands or a phase ends: a burst of falling stars.
    effect(tree, "starsPop/particles/DressUpEnd.plist", maxParticles=90, emissionRate=260,
           duration=0.35, lifespan=1.5, lifespanVariance=0.4, speed=380, speedVariance=140,
           angle=90, angleVariance=180, gravity=[0, -420], startSize=34, startSizeVariance=12,
           endSize=10, startColor=[1, 0.75, 0.35, 1], startColorVariance=[0, 0.25, 0.6, 0],
           endColor=[1, 0.5, 0.85, 0], rotationVariance=180, spin=0, spinVariance=240,
           texture=STAR, comment="celebration burst")
    # The comet trails: endless, left behind in the scene as the emitter flies.
    effect(tree, "starsPop/particles/moveParticle.plist", maxParticles=140, emissionRate=80,
           lifespan=0.9, lifespanVariance=0.3, speed=24, speedVariance=18, angleVariance=180,
           startSize=30, startSizeVariance=10, endSize=4, startColor=[1, 0.55, 0.85, 1],
           startColorVariance=[0, 0.2, 0.1, 0], endColor=[1, 0.9, 0.45, 0], additive=True,
           texture=SPARKLE, comment="pink and gold comet trail")
    effect(tree, "starsPop/particles/moveParticle1.plist", maxParticles=140, emissionRate=70,
           lifespan=0.9, lifespanVariance=0.3, speed=30, speedVariance=20, angleVariance=180,
           startSize=26, startSizeVariance=10, endSize=6, startColor=[0.55, 0.75, 1, 1],
           startColorVariance=[0.2, 0.1, 0, 0], endColor=[0.85, 0.55, 1, 0], rotationVariance=180,
           spinVariance=180, additive=True, texture=STAR, comment="blue and violet star trail")
    # A tiny pop of sparkles.
    effect(tree, "starsPop/particles/tinyExp.plist", maxParticles=40, emissionRate=240,
           duration=0.15, lifespan=0.6, lifespanVariance=0.2, speed=170, speedVariance=60,
           angleVariance=180, startSize=26, startSizeVariance=8, endSize=2,
           startColor=[1, 0.95, 0.6, 1], startColorVariance=[0, 0.05, 0.4, 0],
           endColor=[1, 0.7, 0.9, 0], additive=True, texture=SPARKLE, comment="tiny pop")
    # Where a finger touches the main menu.
    effect(tree, "starsPop/particles/click_1.plist", maxParticles=24, emissionRate=220,
           duration=0.08, lifespan=0.5, lifespanVariance=0.15, speed=130, speedVariance=40,
           angleVariance=180, startSize=22, startSizeVariance=6, endSize=2,
           startColor=[1, 0.8, 0.95, 1], startColorVariance=[0, 0.2, 0.05, 0],
           endColor=[1, 1, 0.6, 0], additive=True, rotationVariance=180, texture=STAR,
           comment="tap sparkle")
    # Twinkles around the title of the loading screen.
    effect(tree, "starsPop/Adloading/title.plist", maxParticles=40, emissionRate=16,
           lifespan=1.3, lifespanVariance=0.4, speed=10, speedVariance=8, angleVariance=180,
           positionVariance=[290, 70], startSize=30, startSizeVariance=12, endSize=0,
           startColor=[1, 0.95, 0.8, 1], startColorVariance=[0, 0.05, 0.2, 0],
           endColor=[1, 0.75, 0.95, 0], additive=True, texture=SPARKLE, comment="title twinkles")
    # Stars falling over the level-end popup.
    effect(tree, "starsPop/particles/fallenStar.plist", maxParticles=90, emissionRate=16,
           lifespan=5, lifespanVariance=0.5, speed=130, speedVariance=50, angle=270,
           angleVariance=12, gravity=[0, -30], positionVariance=[500, 0], startSize=28,
           startSizeVariance=12, startColor=[1, 0.85, 0.3, 1], startColorVariance=[0, 0.15, 0.5, 0],
           endColor=[1, 0.6, 0.9, 0.2], rotationVariance=180, spin=60, spinVariance=120,
           texture=STAR, comment="falling stars of the level end")
    # Hearts for the levels' happy moments.
    effect(tree, "starsPop/particles/heartPop.plist", maxParticles=30, emissionRate=120,
           duration=0.25, lifespan=1.2, lifespanVariance=0.3, speed=150, speedVariance=50,
           angle=90, angleVariance=60, gravity=[0, 60], startSize=30, startSizeVariance=10,
           endSize=16, startColor=[1, 0.35, 0.6, 1], startColorVariance=[0, 0.2, 0.2, 0],
           endColor=[1, 0.6, 0.8, 0], texture=HEART, comment="hearts")
