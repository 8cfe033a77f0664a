"""The main menu's promotion panel and its exit dialog (folder promotion).

mainAd.csb   "policyInComing", "policyOutGoing"; children "privacyBtn", "ad" (with "cross"),
             "newImg" (with "newAppImages") and the privacy modal "modal" with "cross", "link",
             "btnOk". The modal fills the design area at scale 1, so its buttons' boxes are in
             design units as the panel's touch handling expects; at rest it is folded to scale 0.
exitMenu.csb "exitIn", "exitOut"; child "text" (the dialog) with "Sprite_1" (its question, which
             the game raises by 80 units), "yes" and "no". At rest the dialog waits above the
             screen, where no touch reaches its buttons.
Both roots are placed at the design area's centre, as the panel places them.
"""
from kit import paint as P, ui as U
from kit.buttons import COLORS, draw_round_button, pill_button
from kit.scene import Scene, node, sprite

CENTRE = (480, 320)
# The privacy modal's words, in English: the one place they are written (what the desktop and
# web game really does).
PRIVACY_TEXT = (
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps "
    "only its settings, your progress and your last photo, in its own folder on this computer "
    "(~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your "
    "Pictures folder only when you tap save.")
LINK_TEXT = "Full policy: www.mopsalt.com/privacy"


def _dim(tree, rel):
    d = P.Canvas(96, 64)
    d.ctx.set_source_rgb(0.12, 0.04, 0.18)
    d.ctx.paint()
    d.save(tree, rel)


def _close(tree, rel, d=56):
    c = P.Canvas(d + 10, d + 13)
    draw_round_button(c.ctx, (d + 10) / 2, (d + 10) / 2, d / 2 - 1, COLORS["close"], "close",
                      icon_scale=0.42)
    c.save(tree, rel)


def main_ad(tree):
    _dim(tree, "promotion/mainAd/dim.png")
    _close(tree, "promotion/mainAd/cross.png")
    pill_button(tree, "promotion/mainAd/privacy.png", "Privacy", "#35b4ff", 150, 48, icon="info",
                font_size=24)
    pill_button(tree, "promotion/mainAd/ok.png", "OK", COLORS["ok"], 150, 60, icon="ok",
                font_size=30)
    # The privacy modal's card with its text.
    pw, ph = 640, 470
    c = P.Canvas(pw + 30, ph + 30)
    ctx = c.ctx
    U.panel(ctx, 15, 12, pw, ph, "#ffffff", "#7fcfff", radius=36, rim_w=12)
    P.text(ctx, "Privacy Policy", 15 + pw / 2, 90, 42, "#ffffff", outline=U.PLUM, outline_w=4,
           shadow=P.INK, box=(45, 40, pw - 60, 68))
    P.text_block(ctx, PRIVACY_TEXT, (70, 130, pw - 110, 240), 25, U.PLUM, line_gap=1.3,
                 bold=False)  # between the title and the link
    c.save(tree, "promotion/mainAd/modal.png")
    # The link as underlined text.
    probe = P.Canvas(4, 4)
    P.font(probe.ctx, 24)
    lw_ = int(probe.ctx.text_extents(LINK_TEXT).x_advance) + 20
    link = P.Canvas(lw_, 40)
    P.text(link.ctx, LINK_TEXT, lw_ / 2, 26, 24, "#1e7fd0", box=(0, 0, lw_, 31))  # above the line
    link.ctx.rectangle(10, 31, lw_ - 20, 2.5)
    link.ctx.set_source_rgb(*P.rgb("#1e7fd0"))
    link.ctx.fill()
    link.save(tree, "promotion/mainAd/link.png")
    # The cross-promotion slots (kept hidden by the game).
    a = P.Canvas(420, 300)
    U.panel(a.ctx, 10, 10, 400, 280, "#fff7fb", "#ffb21f", radius=30)
    P.text(a.ctx, "More games soon!", 210, 160, 34, U.PLUM, box=(30, 30, 360, 240))
    a.save(tree, "promotion/mainAd/ad.png")
    t = P.Canvas(120, 120)
    U.panel(t.ctx, 6, 6, 108, 108, "#fff7fb", "#9b6bff", radius=24, rim_w=8)
    P.shape(t.ctx, P.rounded_star(60, 62, 30, 13, round_=0.45), "#ffd447", lw=2, shade=0.1,
            highlight=0.4)
    t.save(tree, "promotion/mainAd/thumb.png")

    root = node("mainAd", size=(960, 640), anchor=(0.5, 0.5), pos=CENTRE)
    root.add(sprite("privacyBtn", "mainAd/privacy.png", pos=(872, 38), z=1))
    ad = root.add(sprite("ad", "mainAd/ad.png", pos=(480, 330), z=2, visible=False, opacity=0))
    ad.add(sprite("cross", "mainAd/cross.png", pos=(400, 280)))
    thumb = root.add(sprite("newImg", "mainAd/thumb.png", pos=(890, 560), z=2, visible=False,
                            opacity=0))
    thumb.add(sprite("newAppImages", "mainAd/thumb.png", pos=(60, 60), scale=0.8))
    modal = root.add(node("modal", size=(960, 640), anchor=(0.5, 0.5), pos=(480, 320), scale=0,
                          z=10))
    modal.add(sprite("shade", "mainAd/dim.png", pos=(480, 320), scale=11, opacity=150, z=-1))
    modal.add(sprite("card", "mainAd/modal.png", pos=(480, 330)))
    modal.add(sprite("link", "mainAd/link.png", pos=(474, 176), z=1))
    modal.add(sprite("btnOk", "mainAd/ok.png", pos=(480, 124), z=1))
    modal.add(sprite("cross", "mainAd/cross.png", pos=(782, 548), z=1))
    s = Scene(root)
    a = s.anim("policyInComing", 26)
    a.keys("modal", "scale", (0, 0, "backOut"), (22, 1.0), (26, 1.0))
    b = s.anim("policyOutGoing", 20)
    b.keys("modal", "scale", (0, 1.0, "backIn"), (16, 0), (20, 0))
    s.write(tree, "promotion/mainAd.csb")


REST = (480, 1010)
SHOWN = (480, 330)


def exit_menu(tree):
    _dim(tree, "promotion/exitMenu/dim.png")
    w, h = 520, 320
    c = P.Canvas(w + 30, h + 30)
    ctx = c.ctx
    U.panel(ctx, 15, 12, w, h, "#fff7fb", "#ff8fc8", radius=40, rim_w=12)
    P.text(ctx, "We will miss you!", 15 + w / 2, 188, 26, "#b0509a", bold=False, face=P.READING,
           box=(45, 150, w - 60, 54))  # above the hearts
    for i, col in enumerate(("#ff6fae", "#ffc940", "#9b6bff")):
        P.shape(ctx, P.heart(15 + w / 2 - 40 + i * 40, 218, 12), col, lw=1.8, shade=0.1, highlight=0.3)
    c.save(tree, "promotion/exitMenu/panel.png")
    U.label(tree, "promotion/exitMenu/question.png", "Do you want to exit?", 38, "#ffffff",
            outline=U.PLUM)
    pill_button(tree, "promotion/exitMenu/yes.png", "Yes", COLORS["close"], 170, 64, font_size=32)
    pill_button(tree, "promotion/exitMenu/no.png", "No", COLORS["ok"], 170, 64, font_size=32)

    root = node("exitMenu", size=(960, 640), anchor=(0.5, 0.5), pos=CENTRE)
    root.add(sprite("dim", "exitMenu/dim.png", pos=(480, 320), scale=11, opacity=0, z=-1))
    pw, ph = w + 30, h + 30
    text = root.add(node("text", size=(pw, ph), anchor=(0.5, 0.5), pos=REST))
    text.add(sprite("bg", "exitMenu/panel.png", pos=(pw / 2, ph / 2), z=-1))
    # The game raises the question by 80 units to its place near the card's top.
    text.add(sprite("Sprite_1", "exitMenu/question.png", pos=(pw / 2, ph - 72 - 80)))
    text.add(sprite("yes", "exitMenu/yes.png", pos=(pw / 2 - 110, 72)))
    text.add(sprite("no", "exitMenu/no.png", pos=(pw / 2 + 110, 72)))
    s = Scene(root)
    a = s.anim("exitIn", 36)
    a.keys("text", "pos", (0, REST, "backOut"), (30, SHOWN), (36, SHOWN))
    a.keys("dim", "opacity", (0, 0), (20, 150))
    b = s.anim("exitOut", 26)
    b.keys("text", "pos", (0, SHOWN, "backIn"), (22, REST), (26, REST))
    b.keys("dim", "opacity", (0, 150), (20, 0))
    s.write(tree, "promotion/exitMenu.csb")


def build(tree):
    main_ad(tree)
    exit_menu(tree)
