#!/usr/bin/python3
"""Draws the streets of stages 9 and 10 and their previews from the kit's shapes.

Run: /usr/bin/python3 tools/art/stages_09_10.py  (from the project root; needs gen_art.py's
fonttools only for the preview badges). Positions below are design units, origin at the
screen centre and y up, as the scene builders use them; keep the two in step.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_art as k  # noqa: E402
from gen_art import (O, SKY, PAVE, ROAD, WALLS, SHUTTER, WOOD, LEAF, KURO, KITTEN, STRIPE, WINDOW, BUTTON,  # noqa: E402
                     RED, YELLOW, WHITE, DARK, svg, g, rect, circ, ell, path, poly, line, inner, placed, n)

CARD = "#d8a86a"
CARD_LIGHT = "#e2b57a"
LABEL = "#f0d3a8"


def street(sky, seed, walls, awnings=False, extra=""):
    """A 1080 x 1920 street: sky, a soft house row, pavement to y 1480, road below."""
    W, H = 1080, 1920
    b = [rect(0, 0, W, H, sky, stroke="none")]
    for cx, cy in ((200, 300), (830, 200)):
        b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                   ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    b.append(k.house_row(620, 1150, walls, seed=seed, awnings=awnings))
    b.append(extra)
    b.append(rect(0, 1150, W, 330, PAVE, stroke="none"))
    for x in range(0, W + 120, 120):
        b.append(line(x, 1150, x - 40, 1480, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    b.append(rect(0, 1470, W, 30, "#d3c7b3", stroke="none"))
    b.append(rect(0, 1500, W, 420, ROAD, stroke="none"))
    for x in range(40, W, 260):
        b.append(rect(x, 1700, 150, 18, WHITE, rx=9, stroke="none", opacity="0.8"))
    return svg(W, H, "".join(b))


# ---------------------------------------------------------------- stage 9
# Letters drawn as strokes (about 44 x 60), origin at their top-left.
LETTERS = {
    "B": "M0 0V60H22C40 60 40 28 22 28H0M0 28H19C35 28 35 0 19 0H0",
    "W": "M0 0L10 60L22 18L34 60L44 0",
    "M": "M0 60V0L22 38L44 0V60",
}


def letter(ch, x, y, s=1.0, col=O, sw=9):
    return g(path(LETTERS[ch], stroke=col, stroke_width=n(sw / s)), f"translate({n(x)} {n(y)}) scale({n(s)})")


def box_label(ch):
    # the paper label on the front with the box's letter
    return rect(96, 112, 88, 84, "#fff3dc", rx=6, stroke_width=4) + letter(ch, 118, 124)


def box_closed(ch):
    """A closed cardboard box (280 x 240) with its letter; brighter than the pavement."""
    b = [rect(10, 70, 260, 164, CARD),
         path("M10 70L30 40H250L270 70Z", CARD_LIGHT),
         line(140, 40, 140, 70, stroke_width=5),
         rect(126, 70, 28, 30, "#c99a5c", stroke="none"), line(140, 70, 140, 100, stroke_width=3, stroke_opacity="0.5"),
         box_label(ch)]
    return svg(280, 240, "".join(b))


def box_back():
    """What shows behind whatever sits in an open box: the flaps turned out and the dark inside."""
    b = [path("M30 66L44 18H236L250 66Z", "#c99a5c", stroke_width=5),
         path("M10 70L-0 26L110 38L130 70Z", CARD_LIGHT, stroke_width=5),
         path("M270 70L280 26L170 38L150 70Z", CARD_LIGHT, stroke_width=5),
         path("M14 70L30 56H250L266 70Z", DARK, stroke_width=5)]
    return svg(280, 240, "".join(b))


def box_front(ch):
    """The near side of an open box, drawn over what is inside."""
    b = [rect(10, 70, 260, 164, CARD),
         line(20, 92, 260, 92, stroke_width=3, stroke_opacity="0.35"),
         box_label(ch)]
    return svg(280, 240, "".join(b))


def arrow_head(x, y, dx, dy, s=18, col=RED):
    import math
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    px, py = -uy, ux
    pts = [(x, y), (x - ux * s + px * s * 0.7, y - uy * s + py * s * 0.7),
           (x - ux * s - px * s * 0.7, y - uy * s - py * s * 0.7)]
    return poly(pts, col, stroke_width=4)


def truck():
    """A delivery truck facing left (660 x 400). Its side shows the three boxes as they
    stand in the street, M B W, with arrows from B to W and from W back to M."""
    b = [
        # cargo box
        rect(220, 20, 430, 300, "#f4f1ea"),
        rect(236, 36, 398, 268, WINDOW, rx=12, stroke_width=4),
        # cab
        path("M230 320V110H120C100 110 88 118 80 134L30 220C24 232 20 244 20 258V320Z", "#7fb0d8"),
        path("M204 134V214H72L104 148C110 138 118 134 128 134Z", k.GLASS, stroke_width=5),
        rect(150, 236, 30, 10, WHITE, rx=5, stroke_width=3),
        rect(10, 268, 28, 26, YELLOW, rx=6, stroke_width=4),
        rect(14, 312, 640, 22, "#9aa7b4", rx=8, stroke_width=5),
        circ(130, 334, 46, DARK), circ(130, 334, 18, "#c4ccd4", stroke_width=5),
        circ(540, 334, 46, DARK), circ(540, 334, 18, "#c4ccd4", stroke_width=5),
    ]
    # the picture: three small boxes in the street's order
    xs = {"M": 318, "B": 435, "W": 552}
    for ch, x in xs.items():
        b.append(rect(x - 46, 196, 92, 74, CARD, stroke_width=4))
        b.append(path(f"M{x-46} 196L{x-36} 180H{x+36}L{x+46} 196Z", CARD_LIGHT, stroke_width=4))
        b.append(letter(ch, x - 15, 214, 0.7, sw=7))
    # B -> W
    b.append(line(470, 232, 502, 232, stroke=RED, stroke_width=9))
    b.append(arrow_head(516, 232, 1, 0))
    # W -> M, over the top
    b.append(path("M552 168C548 80 330 80 322 156", stroke=RED, stroke_width=9))
    b.append(arrow_head(321, 172, -0.05, 1))
    return svg(660, 400, "".join(b))


def found9():
    """The kitten found: out of its box, happy, with a heart."""
    b = [circ(360, 360, 340, "#f7e3cf", stroke="none", opacity="0.95"), circ(360, 360, 340, "none"),
         g(inner(box_back()), "translate(150 330) scale(1.5)"),
         placed("kitten", "happy", False, 200, 110, 1.75),
         g(inner(box_front("M")), "translate(150 330) scale(1.5)"),
         path("M560 170C540 146 510 166 530 190L560 220L590 190C610 166 580 146 560 170Z", "#f7a1c4")]
    return svg(720, 720, "".join(b))


STAGE9 = {
    # name: (x, y) in design units
    "truck": (-150, 10), "mother": (400, -160),
    "boxM": (-350, -380), "boxB": (0, -380), "boxW": (350, -380),
}


def street9():
    return street("#d9eef7", 3, WALLS)


# ---------------------------------------------------------------- stage 10
def store(open_):
    """The fishmonger's, a fish on its sign board (460 x 520)."""
    body = inner(k.shop(open_, WALLS[2], "#6aa9d6"))
    return svg(460, 520, body + k.fish_shape(176, 4, 0.8))


def dish(face):
    """A cat dish (240 x 110) with the face of the cat it is for on the bowl."""
    b = [path("M14 44H226C222 84 190 104 120 104C50 104 18 84 14 44Z", "#f3a46b", stroke_width=4),
         ell(120, 44, 106, 12, "#f8c89a", stroke_width=4),
         circ(120, 76, 26, "#fff3dc", stroke_width=3)]
    f = []
    if face == "kuro":
        f.append(poly([(104, 70), (106, 54), (116, 62)], KURO, stroke_width=2))
        f.append(poly([(124, 62), (134, 54), (136, 70)], KURO, stroke_width=2))
        f.append(circ(120, 80, 13, KURO, stroke_width=2))
        f.append(circ(115, 79, 2.5, YELLOW, stroke="none") + circ(125, 79, 2.5, YELLOW, stroke="none"))
    else:
        f.append(poly([(104, 70), (106, 54), (116, 62)], KITTEN, stroke_width=2))
        f.append(poly([(124, 62), (134, 54), (136, 70)], KITTEN, stroke_width=2))
        f.append(circ(120, 80, 13, KITTEN, stroke_width=2))
        f.append(line(120, 68, 120, 73, stroke=STRIPE, stroke_width=3))
        f.append(circ(115, 80, 2.5, O, stroke="none") + circ(125, 80, 2.5, O, stroke="none"))
    b.append(g("".join(f), "translate(120 76) scale(1.45) translate(-120 -76)"))
    return svg(240, 110, "".join(b), sw=4)


def fish_on_dish():
    return svg(240, 110, k.fish_shape(56, 2, 1.0), sw=4)


def catnip_pile(x, y, s=1.0):
    """A heap of dried catnip with a few leaves."""
    return g(path("M0 30C6 6 30 0 54 4C80 0 104 8 110 30Z", "#b9c77a", stroke_width=4) +
             path("M20 22L28 14M50 18L58 8M80 22L88 14", stroke="#6f8a4a", stroke_width=4) +
             ell(36, 10, 12, 6, LEAF, stroke_width=3) + ell(76, 8, 12, 6, LEAF, stroke_width=3),
             f"translate({n(x)} {n(y)}) scale({n(s)})")


def catnip_on_dish():
    return svg(240, 110, catnip_pile(65, 12), sw=4)


def catnip_pouch():
    """The catnip: a paper pouch with a leaf on it (120 x 150)."""
    b = [path("M14 30H106L114 144H6Z", "#f7ead0"),
         path("M14 30L26 8H94L106 30", "#efdcb6"),
         path("M24 18L34 26L44 16L54 26L64 16L74 26L84 16L96 24", stroke_width=3),
         path("M60 112C36 104 34 74 60 56C86 74 84 104 60 112Z", LEAF, stroke_width=4),
         line(60, 64, 60, 118, stroke_width=3)]
    return svg(120, 150, "".join(b), sw=4)


def label_tag():
    """The paper sign on the wall that names the catnip (240 x 80)."""
    return svg(240, 80, rect(6, 6, 228, 68, "#fffaf0", rx=10, stroke_width=4) +
               circ(22, 20, 4, RED, stroke="none") + circ(218, 20, 4, RED, stroke="none"), sw=4)


def planter():
    """A long planter with flowers (240 x 140): the kitten hides behind it."""
    b = [path("M10 60H230L212 136H28Z", "#c9805a"), rect(4, 48, 232, 18, "#d99470", rx=6, stroke_width=4)]
    for i, col in enumerate(("#f7b6c8", YELLOW, "#f7b6c8", WHITE)):
        x = 44 + i * 50
        b.append(path(f"M{x} 52C{x-10} 30 {x-20} 24 {x-26} 30C{x-20} 40 {x-10} 44 {x} 52Z", LEAF, stroke_width=3))
        b.append(circ(x, 26, 14, col, stroke_width=3) + circ(x, 26, 5, YELLOW if col != YELLOW else WHITE,
                                                                stroke="none"))
    return svg(240, 140, "".join(b), sw=4)


def wall():
    """A low block wall (520 x 260) the mother sits on."""
    b = [rect(6, 30, 508, 224, "#d8d2ca"), rect(0, 14, 520, 26, "#c4bdb3", rx=6)]
    for y in (96, 160, 224):
        b.append(line(6, y, 514, y, stroke_width=3, stroke_opacity="0.3"))
    for row, y in enumerate((40, 96, 160)):
        for x in range(60 + (row % 2) * 60, 514, 120):
            b.append(line(x, y, x, y + (56 if row == 0 else 64), stroke_width=3, stroke_opacity="0.3"))
    return svg(520, 260, "".join(b))


def kuro_with_fish():
    """The black cat making off to the left with the fish (260 x 300)."""
    return svg(260, 300, g(k.cat_body("kuro", "happy") + g(k.fish_shape(0, 0, 0.9), "translate(150 100) rotate(20)"),
                           "translate(260 0) scale(-1 1)"))


def found10():
    b = [circ(360, 360, 340, "#f7e3cf", stroke="none", opacity="0.95"), circ(360, 360, 340, "none"),
         placed("kitten", "happy", False, 150, 130, 1.7),
         g(inner(dish("kitten")), "translate(330 480) scale(1.4)"),
         g(k.fish_shape(56, 2, 1.0), "translate(330 480) scale(1.4)"),
         path("M580 190C560 166 530 186 550 210L580 240L610 210C630 186 600 166 580 190Z", "#f7a1c4")]
    return svg(720, 720, "".join(b))


STAGE10 = {
    "store": (-290, 110), "fish": (-290, -10), "catblack": (-340, -250),
    "wall": (300, -50), "mother": (410, 160), "pouch": (170, 140), "tag": (170, 20),
    "kitten": (460, -215), "planter": (430, -220),
    "dishNG": (10, -410), "dishOK": (320, -410),
}


def street10():
    return street("#f4e1ee", 4, ["#f6d7b0", "#cfe3c1", "#f2b8a2"], awnings=True)


# ---------------------------------------------------------------- previews
S = 2 / 3  # design units to preview pixels


def at(piece_svg, x, y, w, h, flip=False):
    """A piece centred at design (x, y), drawn at its natural size w x h."""
    px = (x + 540) * S - w * S / 2
    py = (960 - y) * S - h * S / 2
    body = inner(piece_svg)
    if flip:
        body = g(body, f"translate({n(w)} 0) scale(-1 1)")
    return g(body, f"translate({n(px)} {n(py)}) scale({n(S)})")


def cat_at(coat, mood, left, x, y, w, h):
    body = k.cat_svg(coat, mood, left)
    vw, vh = (188, 216) if coat == "kitten" else (260, 300)
    px = (x + 540) * S - w * S / 2
    py = (960 - y) * S - h * S / 2
    return g(inner(body), f"translate({n(px)} {n(py)}) scale({n(w / vw * S)} {n(h / vh * S)})")


def badge(stage):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            k.words(str(stage), 360, 210 + 68, 190))


def preview9():
    p = STAGE9
    b = [g(inner(street9()), f"scale({n(S)})"),
         at(truck(), *p["truck"], 660, 400),
         cat_at("mike", "normal", True, *p["mother"], 208, 240)]
    for ch in "MBW":
        b.append(at(box_closed(ch), *p["box" + ch], 280, 240))
    b.append(badge(9))
    return svg(720, 1280, "".join(b))


def preview10():
    p = STAGE10
    b = [g(inner(street10()), f"scale({n(S)})"),
         at(store(False), *p["store"], 460, 520),
         at(wall(), *p["wall"], 520, 260),
         cat_at("kitten", "normal", True, *p["kitten"], 150, 173),
         at(planter(), *p["planter"], 240, 140),
         cat_at("mike", "normal", True, *p["mother"], 190, 220),
         at(catnip_pouch(), *p["pouch"], 120, 150),
         at(label_tag(), *p["tag"], 240, 80),
         k.words("またたび", (p["tag"][0] + 540) * S, (960 - p["tag"][1]) * S + 12, 26, fill=O),
         cat_at("kuro", "normal", False, *p["catblack"], 208, 240),
         at(dish("kuro"), *p["dishNG"], 240, 110),
         at(dish("kitten"), *p["dishOK"], 240, 110),
         badge(10)]
    return svg(720, 1280, "".join(b))


def main():
    for ch in "BWM":
        k.write(f"image/Stages/stage09/box_{ch}_closed", box_closed(ch))
        k.write(f"image/Stages/stage09/box_{ch}_front", box_front(ch))
    k.write("image/Stages/stage09/box_back", box_back())
    k.write("image/Stages/stage09/truck", truck())
    k.write("image/Stages/stage09/street", street9())
    k.write("image/Stages/stage09/found", found9())

    k.write("image/Stages/stage10/street", street10())
    k.write("image/Stages/stage10/store_closed", store(False))
    k.write("image/Stages/stage10/store_open", store(True))
    k.write("image/Stages/stage10/dish_kuro", dish("kuro"))
    k.write("image/Stages/stage10/dish_kitten", dish("kitten"))
    k.write("image/Stages/stage10/fish_on_dish", fish_on_dish())
    k.write("image/Stages/stage10/catnip_on_dish", catnip_on_dish())
    k.write("image/Stages/stage10/catnip", catnip_pouch())
    k.write("image/Stages/stage10/label", label_tag())
    k.write("image/Stages/stage10/planter", planter())
    k.write("image/Stages/stage10/wall", wall())
    k.write("image/Stages/stage10/kuro_fish_left", kuro_with_fish())
    k.write("image/Stages/stage10/found", found10())

    k.write("Stage/stage9", preview9())
    k.write("Stage/stage10", preview10())


if __name__ == "__main__":
    main()
