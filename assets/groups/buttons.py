"""The fixed controls every screen shares: round buttons and the black band (folder misc)."""
from kit import paint as P
from kit.buttons import COLORS, round_button

BUTTONS = [
    ("home.png", "home", COLORS["home"]),
    ("next.png", "next", COLORS["next"]),
    ("camera.png", "camera", COLORS["camera"]),
    ("save.png", "save", COLORS["save"]),
    ("soundOn.png", "soundOn", COLORS["sound"]),
    ("soundOff.png", "soundOff", "#8f9bb3"),
]


def build(tree):
    for name, icon, color in BUTTONS:
        round_button(tree, "misc/" + name, icon, color, diameter=64)
    # The band above the design area that covers what a squeezed layer uncovers: it is shown
    # scaled 9.8 x 10, so 100 x 10 pixels make a 980 x 100 band.
    band = P.Canvas(100, 10)
    band.ctx.set_source_rgb(0, 0, 0)
    band.ctx.paint()
    band.save(tree, "misc/black.png")
