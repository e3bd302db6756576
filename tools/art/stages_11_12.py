#!/usr/bin/python3
"""Writes the street art of stages 11 (the road and the paint cans) and 12 (the cats'
corner and the shop street) from the kit's shapes (gen_art.py).
Run: /usr/bin/python3 tools/art/stages_11_12.py  (from the project root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (BLUSH, DARK, GLASS, KITTEN, LEAF, O, ORANGE, PAVE, PINK, RED, ROAD, SHUTTER, SIRO,  # noqa: E402
                     STRIPE, WALLS, WHITE, WINDOW, WOOD, YELLOW, BUTTON, anger_mark, backdrop, car_body, circ,
                     ell, end_pic, fence_body, fish_shape, g, house_row, inner, line, n, path, placed, poly,
                     rect, svg, words, write, road_marking)

W, H = 1080, 1920
S11 = "image/Stages/stage11/"
S12 = "image/Stages/stage12/"
TAN = "#e8c89a"      # the dog's coat, as in the barking-dog picture
EAR = "#a0653a"
MUZZLE = "#fff3d6"
COLLAR = "#e4572e"


def sky(col="#d9eef7"):
    b = [rect(0, 0, W, H, col, stroke="none")]
    for cx, cy in ((220, 250), (800, 170)):
        b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                   ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    return "".join(b)


def paving(y0, y1):
    b = [rect(0, y0, W, y1 - y0, PAVE, stroke="none")]
    for x in range(0, W + 120, 120):
        b.append(line(x, y0, x - 40, y1, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    return "".join(b)


# ---------------------------------------------------------------- stage 11
def paint_can(col, band, w=120, h=140):
    """A paint can with its colour on the lid and a drip down the label."""
    return svg(w, h, rect(10, 30, 100, 104, "#c4ccd4", rx=8) +
               rect(10, 62, 100, 40, band) +
               path("M34 30V52C34 60 44 60 44 52V40", col, stroke="none") +
               ell(60, 30, 50, 12, col) +
               path("M28 20C40 -6 80 -6 92 20", stroke_width=5) +
               path("M36 78H84", stroke=WHITE, stroke_width=6, stroke_opacity="0.6"), 4)


CANS = {"white": ("#ffffff", "#e9eef2"), "pink": ("#f7a1c4", "#f7b6c8"), "yellow": ("#ffe066", "#f7dd7a")}


def paint_store(w=440, h=420):
    """The paint store in the row behind the road: drips on the awning, cans on its shelves."""
    b = [rect(6, 60, w - 12, h - 66, "#e6dcf0")]
    sw = (w - 12) / 8
    cols = ["#ffffff", "#f7a1c4", "#ffe066", "#9fd3ec"]
    for i in range(8):
        b.append(rect(6 + i * sw, 60, sw, 54, cols[i % 4], stroke="none"))
    b.append(path(f"M6 60H{w-6}V114" + "".join(
        f"Q{n(6 + (i + 0.5) * sw)} 140 {n(6 + i * sw)} 114" for i in range(8, 0, -1)) + "Z"))
    b.append(rect(40, 6, w - 80, 54, WOOD))
    # the sign: a brush with a drip
    b.append(rect(70, 18, w - 140, 30, "#f8ecd4", rx=12, stroke_width=4))
    b.append(g(rect(-46, -6, 56, 12, WOOD, rx=4, stroke_width=3) + rect(10, -10, 16, 20, "#c4ccd4", stroke_width=3) +
               path("M26 -10H46C52 -10 54 10 46 10H26Z", "#f7a1c4", stroke_width=3), f"translate({w/2} 33)"))
    top, bot = 160, h - 6
    b.append(rect(36, top, w - 72, bot - top, DARK))
    b.append(rect(36, top, w - 72, 24, SHUTTER))
    for row, y in enumerate((top + 96, top + 186)):
        b.append(rect(56, y, w - 112, 14, WOOD, stroke_width=4))
        for i in range(5):
            c = cols[(i + row) % 4]
            x = 78 + i * (w - 156) / 4
            b.append(rect(x - 22, y - 52, 44, 52, "#c4ccd4", rx=4, stroke_width=3))
            b.append(rect(x - 22, y - 36, 44, 18, c, stroke_width=3))
    return svg(w, h, "".join(b))


def street11():
    # design y = 960 - svg y; far pavement 760..930, road 940..1300, near pavement 1310..1530
    b = [sky(), house_row(430, 760, WALLS, seed=1)]
    b.append(g(inner(paint_store()), "translate(600 344)"))
    b.append(paving(760, 930))
    b.append(rect(0, 922, W, 18, "#d3c7b3", stroke="none"))
    b.append(rect(0, 940, W, 360, ROAD, stroke="none"))
    for x in range(40, W, 260):
        if not 200 < x < 440:
            b.append(rect(x, 1112, 150, 16, "#f4d35e", rx=8, stroke="none", opacity="0.85"))
    # zebra crossing where the cats cross, and the stop line before it in the car's lane
    for y in range(954, 1290, 54):
        b.append(rect(240, y, 180, 30, WHITE, stroke="none", opacity="0.92"))
    b.append(rect(438, 1130, 16, 164, WHITE, stroke="none", opacity="0.92"))
    b.append(rect(0, 1300, W, 18, "#d3c7b3", stroke="none"))
    b.append(paving(1318, H))  # on down past the frame, so a tall screen shows pavement
    # the bench the cans stand on
    b.append(rect(650, 840, 350, 22, WOOD, rx=4, stroke_width=4, stroke_opacity="0.6"))
    b.append(rect(672, 862, 18, 44, WOOD, stroke_width=4, stroke_opacity="0.6"))
    b.append(rect(960, 862, 18, 44, WOOD, stroke_width=4, stroke_opacity="0.6"))
    return svg(W, H, "".join(b))


def brake_marks():
    return svg(200, 60, path("M10 20H190M30 44H170", stroke="#3b2f2f", stroke_width=10, stroke_opacity="0.45"))


def speed_lines():
    return svg(200, 120, "".join(line(10, 20 + i * 40, 190 - i * 40, 20 + i * 40, stroke_width=8,
                                      stroke_opacity="0.5") for i in range(3)))


def found11():
    body = (placed("mike", "happy", False, 70, 150, 1.15) + placed("kitten", "happy", True, 300, 250, 1.15) +
            g(inner(road_marking("stop")), "translate(170 470) scale(0.4)") +
            path("M470 140C450 120 430 140 450 160L470 180L490 160C510 140 490 120 470 140Z", "#f7a1c4"))
    return end_pic(body, "#e7f0d8")


def preview11():
    Wp, Hp = 720, 1280
    b = [rect(0, 0, Wp, Hp, "#d9eef7", stroke="none"),
         g(inner(paint_store()), "translate(380 470) scale(0.72)"),
         g(rect(-10, 520, 400, 260, WALLS[2]) + path("M-20 530L190 430L400 530Z", "#d98a6a"), stroke_opacity="0.35"),
         rect(0, 770, Wp, 110, PAVE, stroke="none"), rect(0, 880, Wp, 280, ROAD, stroke="none"),
         rect(0, 1160, Wp, 120, PAVE, stroke="none")]
    for y in range(892, 1150, 42):
        b.append(rect(150, y, 120, 24, WHITE, stroke="none", opacity="0.92"))
    b.append(g(inner(road_marking("stop")), "translate(300 1040) scale(0.3)"))
    b.append(g(car_body("#6aa9d6"), "translate(520 960) scale(0.6)"))
    for i, (col, band) in enumerate(CANS.values()):
        b.append(g(inner(paint_can(col, band)), f"translate({430 + i * 90} 700) scale(0.7)"))
    b.append(placed("mike", "normal", False, 150, 620, 0.62))
    b.append(placed("kitten", "normal", False, 80, 1100, 0.5))
    b.append(circ(360, 210, 150, WINDOW))
    b.append(circ(360, 210, 132, BUTTON, stroke="none"))
    b.append(words("11", 360, 210 + 68, 190))
    return svg(Wp, Hp, "".join(b))


# ---------------------------------------------------------------- stage 12
def dog_head(mood):
    """The dog's head, centred on (0, 0), facing the viewer a little to the left."""
    b = [path("M-62 -44C-104 -48 -112 34 -84 56C-64 46 -52 8 -62 -44Z", EAR),
         path("M62 -44C104 -48 112 34 84 56C64 46 52 8 62 -44Z", EAR),
         ell(0, 0, 76, 64, TAN),
         ell(-6, 28, 38, 26, MUZZLE, stroke_width=5), ell(-6, 14, 13, 9, O, stroke="none")]
    if mood == "bark":
        b.append(path("M-30 40Q-6 26 18 40Q-6 66 -30 40Z", "#e06c6c", stroke_width=4))
        b.append(path("M-50 -28L-20 -14M38 -28L8 -14", stroke_width=7))
        b.append(circ(-34, -6, 9, O, stroke="none") + circ(22, -6, 9, O, stroke="none"))
    elif mood == "eat":
        b.append(path("M-48 -6Q-34 -18 -20 -6M8 -6Q22 -18 36 -6", stroke_width=7))
    else:
        b.append(path("M-24 40Q-6 50 12 40", stroke_width=5))
        b.append(circ(-34, -8, 10, O, stroke="none") + circ(22, -8, 10, O, stroke="none"))
        b.append(circ(-31, -12, 3.5, WHITE, stroke="none") + circ(25, -12, 3.5, WHITE, stroke="none"))
    return "".join(b)


def bone_shape(x, y, s=1.0, rot=0):
    d = ("M30 22C14 6 -6 22 8 36C-6 50 14 66 30 50H110C126 66 146 50 132 36C146 22 126 6 110 22Z")
    return g(path(d, "#fbf4e4", stroke_width=4), f"translate({n(x)} {n(y)}) rotate({rot}) scale({n(s)})")


def dog(mood, w=300, h=260):
    """A sitting dog facing left: 'normal' on guard, 'bark', or 'eat' (gnawing its bone).
    The picture leaves room on the left for the bark."""
    b = [path("M196 214C240 200 246 150 226 132", stroke_width=30),
         path("M196 214C240 200 246 150 226 132", stroke=TAN, stroke_width=18),
         path("M60 252C44 200 64 120 130 116C196 120 214 200 200 252Z", TAN),
         path("M96 252V190M160 252V190", stroke_width=5, stroke_opacity="0.6"),
         ell(92, 250, 24, 11, MUZZLE, stroke_width=5), ell(158, 250, 24, 11, MUZZLE, stroke_width=5),
         path("M84 128Q130 146 176 128", stroke=COLLAR, stroke_width=14),
         circ(130, 144, 8, YELLOW, stroke_width=3)]
    if mood == "eat":
        b.append(g(dog_head("eat"), "translate(104 112) rotate(-14)"))
        b.append(bone_shape(30, 116, 0.62, -8))
    else:
        b.append(g(dog_head(mood), "translate(118 78)"))
    if mood == "bark":
        b.append(anger_mark(196, 18, 0.8))
        b.append(path("M8 48L-14 34M4 78H-22M8 106L-14 120", stroke_width=6))
    return svg(w, h, g("".join(b), "translate(36 0)"))


def kennel(w=320, h=300):
    b = [rect(30, 110, 260, 184, "#c98b5a"),
         path("M10 124L160 14L310 124Z", "#a85d4a"),
         path("M106 294V214C106 170 214 170 214 214V294Z", DARK),
         rect(120, 72, 80, 30, "#f8ecd4", rx=8, stroke_width=4),
         bone_shape(132, 74, 0.4)]
    for y in (150, 190, 230, 270):
        b.append(line(34, y, 100, y, stroke_width=3, stroke_opacity="0.4"))
        b.append(line(220, y, 286, y, stroke_width=3, stroke_opacity="0.4"))
    return svg(w, h, "".join(b))


def dog_dish(w=180, h=80):
    return svg(w, h, path("M10 30H170C166 60 142 74 90 74C38 74 14 60 10 30Z", "#7fb0d8", stroke_width=4) +
               ell(90, 30, 80, 10, "#a9cdea", stroke_width=4) +
               path("M62 54Q90 62 118 54", stroke=WHITE, stroke_width=5, stroke_opacity="0.7"), 4)


def bone_item():
    return svg(150, 76, bone_shape(6, 2, 1.0), 4)


def peach(w=100, h=100):
    return svg(w, h, path("M50 92C18 92 8 66 10 50C12 26 32 18 50 30C68 18 88 26 90 50C92 66 82 92 50 92Z", "#f7b0a0") +
               path("M50 30C46 48 48 70 54 88", stroke_width=3, stroke_opacity="0.5") +
               path("M50 30C52 20 54 14 58 8", stroke=WOOD, stroke_width=6) +
               path("M56 18C66 4 86 6 90 14C80 24 66 24 56 18Z", LEAF) +
               ell(30, 54, 8, 12, WHITE, stroke="none", opacity="0.5"), 4)


def tomato(w=100, h=100):
    return svg(w, h, ell(50, 56, 42, 36, "#e85a4a") +
               path("M50 24L40 12M50 24L62 12M50 24L30 26M50 24L72 28M50 24V14", stroke=LEAF, stroke_width=7) +
               ell(32, 48, 9, 12, WHITE, stroke="none", opacity="0.45"), 4)


def crate(w=240, h=200):
    """A planter box of flowers by the dish: the kitten's hiding place. The leaves fill the
    box's width so that only the kitten's ears show above them."""
    b = [path("M10 92C0 62 24 44 44 54C50 30 84 26 96 46C110 24 146 26 152 48C170 30 206 36 204 60"
              "C226 58 240 80 230 92Z", LEAF)]
    for x, col in ((46, "#f7b6c8"), (100, YELLOW), (150, "#f7a1c4"), (198, "#ffffff")):
        b.append("".join(circ(x + 12 * math.cos(a), 44 + 12 * math.sin(a), 10, col, stroke_width=4)
                         for a in [k * 2 * math.pi / 5 for k in range(5)]))
        b.append(circ(x, 44, 7, ORANGE, stroke_width=3))
    b.append(path("M40 74C52 80 62 78 70 70M130 76C142 82 152 80 160 72", stroke_width=4, stroke_opacity="0.5"))
    b.append(rect(6, 86, w - 12, h - 92, "#c98b5a"))
    b.append(rect(6, 86, w - 12, 24, "#b9835a"))
    for x in (w / 3, 2 * w / 3):
        b.append(line(x, 110, x, h - 8, stroke_width=4, stroke_opacity="0.45"))
    return svg(w, h, "".join(b))


def street12_centre():
    b = [sky(), house_row(600, 1150, WALLS, seed=3), paving(1150, 1480),
         rect(0, 1470, W, 30, "#d3c7b3", stroke="none"), rect(0, 1500, W, 420, ROAD, stroke="none")]
    # the back fence of the cats' corner
    b.append(g(fence_body(), "translate(-40 880) scale(1.1 0.9)", stroke_opacity="0.6"))
    return svg(W, H, "".join(b))


def shop_front(kind, open_, w=460, h=520):
    """The butcher's (red, a joint of meat on the sign, padlocked) or the greengrocer's
    (green, a carrot on the sign), shut or open."""
    awning = RED if kind == "niku" else "#5cb85c"
    wall = WALLS[1] if kind == "niku" else WALLS[2]
    b = [rect(6, 60, w - 12, h - 66, wall)]
    sw = (w - 12) / 8
    for i in range(8):
        b.append(rect(6 + i * sw, 60, sw, 60, awning if i % 2 == 0 else WHITE, stroke="none"))
    b.append(path(f"M6 60H{w-6}V120" + "".join(
        f"Q{n(6 + (i + 0.5) * sw)} 146 {n(6 + i * sw)} 120" for i in range(8, 0, -1)) + "Z"))
    b.append(rect(40, 6, w - 80, 54, WOOD))
    b.append(rect(70, 16, w - 140, 34, "#f8ecd4", rx=14, stroke_width=4))
    if kind == "niku":
        b.append(g(path("M-30 -2C-30 -14 -10 -16 6 -12C22 -8 30 4 22 12C14 18 -6 16 -20 10C-28 6 -30 4 -30 -2Z",
                        "#e07a6a", stroke_width=4) + path("M20 6L40 14", stroke_width=10) +
                   path("M20 6L40 14", stroke="#fbf4e4", stroke_width=4), f"translate({w/2 - 6} 34)"))
    else:
        b.append(g(path("M-34 0L26 -8C34 -8 34 8 26 8Z", ORANGE, stroke_width=4) +
                   path("M28 0L42 -12M28 0L44 0M28 0L42 12", stroke=LEAF, stroke_width=6), f"translate({w/2 - 4} 33)"))
    top, bot = 160, h - 6
    if not open_:
        b.append(rect(36, top, w - 72, bot - top, SHUTTER))
        for y in range(top + 26, bot, 26):
            b.append(line(40, y, w - 40, y, stroke_width=3, stroke_opacity="0.45"))
        b.append(rect(w / 2 - 30, bot - 26, 60, 14, "#c4ccd4", rx=7, stroke_width=4))
        if kind == "niku":  # a padlock on the shutter's handle
            b.append(path(f"M{w/2-18} {bot-70}V{bot-84}C{w/2-18} {bot-112} {w/2+18} {bot-112} {w/2+18} {bot-84}V{bot-70}",
                          stroke_width=8))
            b.append(rect(w / 2 - 30, bot - 72, 60, 48, YELLOW, rx=8, stroke_width=5))
            b.append(circ(w / 2, bot - 52, 6, O, stroke="none"))
        return svg(w, h, "".join(b))
    b.append(rect(36, top, w - 72, bot - top, DARK))
    b.append(rect(36, top, w - 72, 26, SHUTTER))
    b.append(rect(56, top + 120, w - 112, 18, WOOD, stroke_width=4))
    if kind == "niku":  # hams and sausages on hooks
        for i in range(4):
            x = 96 + i * (w - 192) / 3
            b.append(line(x, top + 26, x, top + 46, stroke_width=4))
            b.append(path(f"M{x-20} {top+60}C{x-20} {top+40} {x+20} {top+40} {x+20} {top+60}"
                          f"C{x+24} {top+100} {x+8} {top+112} {x} {top+112}C{x-8} {top+112} {x-24} {top+100} {x-20} {top+60}Z",
                          "#d9826e" if i % 2 else "#c8685a", stroke_width=4))
    else:  # cabbages and carrots on the shelf
        for i in range(4):
            x = 96 + i * (w - 192) / 3
            if i % 2:
                b.append(circ(x, top + 96, 24, "#a8d38a", stroke_width=4) +
                         path(f"M{x-12} {top+90}Q{x} {top+104} {x+12} {top+90}", stroke_width=3))
            else:
                b.append(path(f"M{x-8} {top+70}L{x+8} {top+70}L{x} {top+118}Z", ORANGE, stroke_width=4) +
                         path(f"M{x} {top+70}L{x-8} {top+56}M{x} {top+70}L{x+8} {top+56}", stroke=LEAF, stroke_width=5))
    # the counter the goods lie on
    b.append(rect(56, bot - 120, w - 112, 110, WOOD, stroke_width=4))
    b.append(line(56, bot - 70, w - 56, bot - 70, stroke_width=4))
    if kind == "niku":
        b.append(path(f"M{w-150} {bot-120}C{w-150} {bot-150} {w-90} {bot-150} {w-86} {bot-120}Z", "#c8685a", stroke_width=4))
    else:
        b.append(circ(w - 100, bot - 134, 18, "#a8d38a", stroke_width=4))
    return svg(w, h, "".join(b))


def small_tree(w=200, h=340):
    """A small tree in a wide pot."""
    b = [path("M92 226L96 150M108 226L104 150M100 170L70 130M102 160L130 120", stroke=WOOD, stroke_width=12),
         path("M40 150C6 140 6 90 38 80C30 40 70 14 100 30C120 4 170 16 170 56C196 64 200 110 176 130"
              "C184 160 150 180 126 164C110 186 70 184 60 164C50 170 42 162 40 150Z", "#8fc98c"),
         path("M66 110C78 116 90 114 96 104M128 84C140 92 152 90 158 82M100 60C110 66 120 64 126 56",
              stroke_width=5, stroke_opacity="0.5"),
         path("M14 222H186L172 334H28Z", "#d9826e"), rect(6, 210, 188, 26, "#e39a84", rx=6)]
    return svg(w, h, "".join(b))


def street12_right():
    b = [sky("#d9eef7"), house_row(600, 1150, ["#f6d7b0", "#e8d4e4", "#cfe3c1"], seed=2), paving(1150, 1480),
         rect(0, 1470, W, 30, "#d3c7b3", stroke="none"), rect(0, 1500, W, 420, ROAD, stroke="none")]
    return svg(W, H, "".join(b))


def found12():
    dishfish = g(path("M14 44H226C222 84 190 104 120 104C50 104 18 84 14 44Z", "#f3a46b", stroke_width=4) +
                 ell(120, 44, 106, 12, "#f8c89a", stroke_width=4) + fish_shape(56, 2, 1.0), "translate(300 420) scale(1)")
    body = (placed("mike", "happy", False, 50, 140, 1.1) + placed("kitten", "happy", True, 320, 200, 1.1) + dishfish +
            path("M470 120C450 100 430 120 450 140L470 160L490 140C510 120 490 100 470 120Z", "#f7a1c4"))
    return end_pic(body, "#fff1c9")


def preview12():
    Wp, Hp = 720, 1280
    b = [rect(0, 0, Wp, Hp, "#d9eef7", stroke="none"),
         g(rect(-10, 500, 400, 330, WALLS[1]) + path("M-20 510L190 410L400 510Z", "#d98a6a") +
           rect(380, 540, 360, 290, WALLS[2]) + path("M370 550L550 460L740 550Z", "#8fb0c9"), stroke_opacity="0.35"),
         g(inner(shop_front("niku", False)), "translate(20 470) scale(0.72)"),
         g(inner(small_tree()), "translate(330 650) scale(0.7)"),
         rect(0, 830, Wp, 450, PAVE, stroke="none"),
         g(inner(kennel()), "translate(470 700) scale(0.7)"),
         g(inner(dog("normal")), "translate(420 800) scale(0.8)"),
         g(inner(dog_dish()), "translate(560 980) scale(0.8)"),
         placed("mike", "normal", False, 40, 900, 0.6),
         g(path("M14 44H226C222 84 190 104 120 104C50 104 18 84 14 44Z", "#f3a46b", stroke_width=4) +
           ell(120, 44, 106, 12, "#f8c89a", stroke_width=4), "translate(190 1060) scale(0.8)"),
         g(inner(crate()), "translate(250 880) scale(0.7)")]
    b.append(circ(360, 210, 150, WINDOW))
    b.append(circ(360, 210, 132, BUTTON, stroke="none"))
    b.append(words("12", 360, 210 + 68, 190))
    return svg(Wp, Hp, "".join(b))


if __name__ == "__main__":
    write(S11 + "street", street11())
    for name, (col, band) in CANS.items():
        write(S11 + "can_" + name, paint_can(col, band))
    write(S11 + "brake_marks", brake_marks())
    write(S11 + "speed_lines", speed_lines())
    write(S11 + "found", found11())
    write("Stage/stage11", preview11())

    write(S12 + "street_centre", street12_centre())
    write(S12 + "street_right", street12_right())
    for mood in ("normal", "bark", "eat"):
        write(S12 + "dog_" + mood, dog(mood))
    write(S12 + "kennel", kennel())
    write(S12 + "dog_dish", dog_dish())
    write(S12 + "bone", bone_item())
    write(S12 + "peach", peach())
    write(S12 + "tomato", tomato())
    write(S12 + "crate", crate())
    for kind in ("niku", "yasai"):
        write(S12 + kind + "_closed", shop_front(kind, False))
        write(S12 + kind + "_open", shop_front(kind, True))
    write(S12 + "small_tree", small_tree())
    write(S12 + "found", found12())
    write("Stage/stage12", preview12())
    print("stage 11 and 12 art written", file=sys.stderr)
