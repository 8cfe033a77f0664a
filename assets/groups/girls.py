"""The two girls of the main menu and of the level map (folder Armatures).

MainMenuGirl<i>.csb: "Breathing" (body timeline) and "MainAni" (a looped wave and sway).
SelectionGirl<i>.csb: "Breathing", "HayAni0" (waving hello) and "PopUpAni0".."PopUpAni2"
(speaking in a popup); the levels' tutorial popups use these files too.
"""
from kit import girl as G
from kit.scene import Scene

MENU_SCALE = 0.86
MAP_SCALE = 0.8

ACTIONS_MENU = ["MainAni"]
ACTIONS_MAP = ["HayAni0", "PopUpAni0", "PopUpAni1", "PopUpAni2"]


def _menu_girl(tree, i, look, wave_side):
    rig = G.Rig(tree, "MainMenuGirl%d" % i, look, MENU_SCALE)
    s = Scene(rig.root)
    G.add_breathing(s, rig, blink_at=96 + 18 * i)
    G.add_idle(s, rig, "MainAni", wave_side=wave_side)
    s.exclusive_groups(["Breathing"], ACTIONS_MENU)
    s.write(tree, "Armatures/MainMenuGirl%d.csb" % i)


def _map_girl(tree, i, look, wave_side, talk_side):
    rig = G.Rig(tree, "SelectionGirl%d" % i, look, MAP_SCALE)
    s = Scene(rig.root)
    G.add_breathing(s, rig, blink_at=90 + 20 * i)
    G.add_wave(s, rig, "HayAni0", side=wave_side)
    G.add_talk(s, rig, side=talk_side)
    s.exclusive_groups(["Breathing"], ACTIONS_MAP)
    s.write(tree, "Armatures/SelectionGirl%d.csb" % i)


def build(tree):
    # Girl 1 stands on the left and waves with her outer (right) arm; girl 2 on the right.
    _menu_girl(tree, 1, G.lily(), "right")
    _menu_girl(tree, 2, G.maya(), "left")
    _map_girl(tree, 1, G.lily(), "right", "left")
    _map_girl(tree, 2, G.maya(), "left", "right")
