#!/usr/bin/python3
"""Draws the streets and props of stages 23 (the magic show's code) and 24 (the white cat's
game of house by the crossing) from the kit's shapes, and their stage-select previews.
Positions match the scene builders (src/scenes/stage23_scene.cpp, stage24_scene.cpp).
Run: /usr/bin/python3 tools/art/stages_23_24.py  (from the project root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (BLUSH, BUTTON, DARK, GLASS, KITTEN, KURO, LEAF, O, ORANGE, PAVE, PINK, RED, ROAD,  # noqa: E402
                     SHUTTER, SIRO, STRIPE, WALLS, WHITE, WINDOW, WOOD, YELLOW, car, cat_svg, circ, ell, fish_shape,
                     g, house_row, inner, line, n, path, placed, poly, ped_signal, rect, svg, words, write)

W, H = 1080, 1920
S23 = "image/Stages/stage23/"
S24 = "image/Stages/stage24/"
LAVENDER = "#9c8fd0"
NIGHT = "#5b5478"      # the magic curtain
CURTAIN = "#d0606a"
BLUE = "#4f7fc9"
GOLD = "#f1c64f"
JADE = "#5fae8c"       # the furoshiki cloth


def at(x, y, w, h):
    """Top-left corner in a street picture of an object of size w x h centred at design (x, y)."""
    return 540 + x - w / 2, 960 - y - h / 2


def placed_svg(svgtext, x, y, w, h, s=1.0):
    """A picture's shapes placed at design (x, y) in a 1080 x 1920 street, scaled by s."""
    ox, oy = at(x, y, w * s, h * s)
    return g(inner(svgtext), f"translate({n(ox)} {n(oy)}) scale({n(s)})")


def sy(y):
    """A design y as a street picture's y."""
    return 960 - y


def sky(col="#d9eef7"):
    b = [rect(0, 0, W, H, col, stroke="none")]
    for cx, cy in ((200, 240), (830, 160)):
        b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                   ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    return "".join(b)


def paving(y0, y1):
    b = [rect(0, y0, W, y1 - y0, PAVE, stroke="none")]
    for x in range(0, W + 120, 120):
        b.append(line(x, y0, x - 40, y1, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    return "".join(b)


def star(cx, cy, r, fill=YELLOW, **a):
    pts = [(cx + (r if i % 2 == 0 else r * 0.45) * math.cos(i * math.pi / 5 - math.pi / 2),
            cy + (r if i % 2 == 0 else r * 0.45) * math.sin(i * math.pi / 5 - math.pi / 2)) for i in range(10)]
    return poly(pts, fill, **a)


def mark_right(size=240):
    """The big red ring of a right answer."""
    c = size / 2
    r = size / 2 - 26
    return svg(size, size, circ(c, c, r, "none", stroke=O, stroke_width=40) +
               circ(c, c, r, "none", stroke=RED, stroke_width=26))


def mark_wrong(size=220):
    """The blue cross of a wrong answer."""
    a, b = 34, size - 34
    d = f"M{a} {a}L{b} {b}M{b} {a}L{a} {b}"
    return svg(size, size, path(d, stroke=O, stroke_width=48) + path(d, stroke=BLUE, stroke_width=32))


def top_hat(w=220, h=190):
    """A black top hat with a red band, brim at the bottom."""
    b = [path(f"M56 {h-40}V30C56 16 66 10 80 10H140C154 10 164 16 164 30V{h-40}Z", KURO),
         rect(56, h - 86, 108, 30, RED, stroke_width=5),
         path(f"M72 24V{h-96}", stroke="#5d5763", stroke_width=10, stroke_opacity="0.8"),
         path(f"M10 {h-30}C10 {h-52} 50 {h-48} 110 {h-48}C170 {h-48} 210 {h-52} 210 {h-30}"
              f"C210 {h-12} 170 {h-8} 110 {h-8}C50 {h-8} 10 {h-12} 10 {h-30}Z", "#3a3a44")]
    return svg(w, h, "".join(b))


def egg(w=140, h=170):
    """A big egg on a little straw nest."""
    b = [path("M70 8C108 8 126 66 126 100C126 134 102 150 70 150C38 150 14 134 14 100C14 66 32 8 70 8Z", "#fff4dc"),
         path("M40 52C46 36 54 28 62 24", stroke=WHITE, stroke_width=10),
         path("M6 138C20 168 120 168 134 138C120 150 20 150 6 138Z", "#d9a95f", stroke_width=5),
         path("M20 146L40 156M54 150L70 160M86 150L102 158M112 144L126 150", stroke="#a77a3e", stroke_width=4)]
    return svg(w, h, "".join(b))


def teacup(w=210, h=150):
    """A teacup on its saucer, handle to the right."""
    b = [path("M156 44C196 40 200 96 150 100", stroke_width=26),
         path("M156 44C196 40 200 96 150 100", stroke=WHITE, stroke_width=14),
         path("M26 24H174C174 84 150 120 100 120C50 120 26 84 26 24Z", WHITE),
         ell(100, 24, 74, 14, "#9fd3ec"),
         path("M34 58H166C164 66 162 72 160 78H40C38 72 36 66 34 58Z", "#9fd3ec", stroke_width=4),
         ell(100, 132, 94, 14, "#e9f4fa")]
    return svg(w, h, "".join(b))


# ---------------------------------------------------------------- stage 23: the magic show
TABLE_TOP = 14          # design y of the table's top
TABLE_BOTTOM = -220     # ... and of the foot of its cloth
THINGS = {"hat": (-250, 105), "egg": (0, 85), "cup": (250, 82)}
HOLE = (80, -405)
MOTHER23 = (-330, -372)


def code_board():
    """The board over the show: the kitten, and the three numbers of where it is."""
    w, h = 600, 230
    b = [rect(6, 6, w - 12, h - 12, WOOD, rx=14),
         rect(24, 24, w - 48, h - 48, WINDOW, rx=10, stroke_width=4),
         placed("kitten", "normal", False, 40, 42, 0.62),
         words("=", 200, 150, 90, fill=O)]
    for i, num in enumerate(("3", "21", "16")):
        x = 250 + i * 112
        b.append(rect(x, 52, 96, 126, "#ffe7a3", rx=10, stroke_width=5))
        b.append(words(num, x + 48, 146, 74, fill=O))
    b.append(circ(60, 6, 10, YELLOW, stroke_width=4))
    b.append(circ(w - 60, 6, 10, YELLOW, stroke_width=4))
    return svg(w, h, "".join(b))


def street23():
    b = [sky()]
    b.append(house_row(620, 1150, WALLS, seed=4))
    b.append(paving(1150, H))
    # the booth: two poles, a starry canopy, the curtain behind the table
    t = []
    t.append(rect(150, 470, 780, 700, NIGHT))
    for sx, sy_, r in ((230, 560, 14), (330, 720, 10), (760, 600, 12), (850, 760, 9), (560, 470 + 130, 8),
                       (420, 560, 8), (680, 700, 10), (250, 860, 9), (840, 900, 11)):
        t.append(star(sx, sy_, r, YELLOW, stroke="none", opacity="0.85"))
    t.append(path("M150 470C220 640 230 900 200 1170H150Z", CURTAIN))
    t.append(path("M930 470C860 640 850 900 880 1170H930Z", CURTAIN))
    t.append(path("M176 560C190 700 196 900 180 1160M904 560C890 700 884 900 900 1160", stroke="#a8474f",
                  stroke_width=5, stroke_opacity="0.7"))
    t.append(rect(116, 330, 34, 840, WOOD))
    t.append(rect(930, 330, 34, 840, WOOD))
    sw = 848 / 8
    t.append(rect(116, 330, 848, 40, WOOD))
    t.append("".join(rect(116 + i * sw, 370, sw, 70, LAVENDER if i % 2 == 0 else "#fff3c4", stroke="none")
                     for i in range(8)))
    t.append(path("M116 370H964V440" + "".join(
        f"Q{n(116 + (i - 0.5) * sw)} 472 {n(116 + (i - 1) * sw)} 440" for i in range(8, 0, -1)) + "Z"))
    for i in range(8):
        t.append(star(116 + (i + 0.5) * sw, 402, 14, YELLOW if i % 2 == 0 else LAVENDER, stroke_width=3))
    b.append(g("".join(t), stroke_opacity="0.6"))
    # the board hangs from the canopy on two cords
    b.append(path("M300 440V520M780 440V520", stroke_width=4, stroke_opacity="0.7"))
    b.append(placed_svg(code_board(), 0, 345, 600, 230))
    # the table: top, a starry cloth to the ground, and a name plate under each thing
    top = sy(TABLE_TOP)
    foot = sy(TABLE_BOTTOM)
    tb = [rect(120, top, 840, 26, WOOD, rx=6),
          path(f"M132 {top+26}H948L958 {foot-20}" + "".join(
              f"Q{n(958 - (i + 0.5) * 826 / 10)} {foot+6} {n(958 - (i + 1) * 826 / 10)} {foot-20}"
              for i in range(10)) + "Z", LAVENDER)]
    for i, sx in enumerate(range(170, 940, 96)):
        tb.append(star(sx, top + 70 + (i % 2) * 100, 12, "#fff3c4", stroke="none", opacity="0.9"))
    for name, (x, _) in THINGS.items():
        px = 540 + x
        tb.append(rect(px - 88, top + 88, 176, 74, WHITE, rx=10, stroke_width=5))
        tb.append(words(name.upper(), px, top + 148, 56, fill=O))
    b.append("".join(tb))
    return svg(W, H, "".join(b))


def alphabet_board():
    w, h = 820, 640
    cols = [RED, ORANGE, "#5cb85c", BLUE, "#b5869d"]
    rows = ["ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZ"]
    b = [rect(6, 6, w - 12, h - 12, WOOD, rx=16),
         rect(30, 30, w - 60, h - 60, "#fffaf0", rx=10, stroke_width=4)]
    k = 0
    for r, letters in enumerate(rows):
        for c, ch in enumerate(letters):
            x = 110 + c * 100
            y = 150 + r * 138
            b.append(words(ch, x, y, 96, fill=cols[k % len(cols)], stroke=O, sw=3))
            k += 1
    # a paw print closes the last row
    b.append(ell(640, 520, 30, 24, KITTEN, stroke_width=4))
    for dx, dy in ((-26, -30), (-8, -44), (12, -44), (30, -30)):
        b.append(ell(640 + dx, 520 + dy, 9, 11, KITTEN, stroke_width=4))
    return svg(w, h, "".join(b))


def street23_right():
    b = [sky()]
    b.append(house_row(620, 1150, WALLS, seed=1))
    # the English school: a low building with a wide front and its alphabet board
    s = [rect(70, 420, 940, 740, "#f6e3c4"),
         path("M40 430L540 250L1040 430Z", "#c98f6a"),
         rect(470, 300, 140, 120, WINDOW, rx=60, stroke_width=5),
         circ(540, 360, 42, WHITE, stroke_width=5),
         path("M540 360V330M540 360L562 372", stroke_width=5),
         rect(100, 960, 120, 200, GLASS, rx=8, stroke_width=4),
         rect(860, 960, 120, 200, GLASS, rx=8, stroke_width=4)]
    b.append(g("".join(s), stroke_opacity="0.55"))
    b.append(placed_svg(alphabet_board(), 0, 150, 820, 640))
    b.append(paving(1150, H))
    # a bench and a flower tub in front
    b.append(g(rect(140, 1300, 300, 26, WOOD, rx=6) + rect(140, 1250, 300, 22, WOOD, rx=6) +
               rect(160, 1326, 20, 80, "#8a6a58") + rect(400, 1326, 20, 80, "#8a6a58"), stroke_opacity="0.7"))
    b.append(g(path("M700 1330H900L880 1420H720Z", "#c98f6a") +
               "".join(circ(720 + i * 40, 1320 - (i % 2) * 18, 20, ["#f7a1c4", YELLOW, WHITE][i % 3], stroke_width=4)
                       for i in range(5)), stroke_opacity="0.7"))
    return svg(W, H, "".join(b))


def hole_back():
    """The trapdoor opening in the pavement, its lid flung up behind it."""
    w, h = 320, 200
    b = [path("M70 110L90 20H230L250 110Z", "#7a6aa8"),
         star(160, 62, 20, YELLOW, stroke_width=4),
         ell(160, 140, 150, 52, LAVENDER),
         ell(160, 144, 122, 40, "#241d1f", stroke="none")]
    return svg(w, h, "".join(b))


def hole_rim():
    """The front half of the opening, drawn over a cat in it so that it rises out of the hole."""
    w, h = 320, 200
    return svg(w, h, path("M10 140A150 52 0 0 0 310 140Z", LAVENDER, stroke="none") +
               path("M38 144A122 40 0 0 0 282 144Z", "#241d1f", stroke="none") +
               path("M10 140A150 52 0 0 0 310 140", stroke_width=6))


def found23():
    b = [circ(320, 320, 300, "#fff1c9"), circ(320, 320, 300, "none", stroke=BUTTON, stroke_width=10),
         g(inner(teacup()), "translate(360 110) scale(1.1)"),
         placed("mike", "happy", False, 60, 200, 1.1),
         placed("kitten", "happy", True, 300, 300, 1.2)]
    return svg(640, 640, "".join(b))


# ---------------------------------------------------------------- stage 24: the game of house
FAR_TOP, FAR_BOTTOM = 200, 30          # far pavement (design y)
ROAD_TOP, ROAD_BOTTOM = 10, -270
NEAR_TOP = -290
CROSSING = (-40, 110)                  # x range of the zebra crossing
STOP_LINE = 132


def street_bands(b):
    b.append(paving(sy(FAR_TOP), sy(FAR_BOTTOM)))
    b.append(rect(0, sy(FAR_BOTTOM), W, 20, "#d3c7b3", stroke="none"))
    b.append(rect(0, sy(ROAD_TOP), W, ROAD_TOP - ROAD_BOTTOM, ROAD, stroke="none"))
    mid = sy((ROAD_TOP + ROAD_BOTTOM) / 2)
    b.append(rect(0, sy(ROAD_BOTTOM), W, 20, "#d3c7b3", stroke="none"))
    b.append(paving(sy(NEAR_TOP), H))
    return mid


def street24():
    b = [sky()]
    b.append(house_row(480, 760, WALLS, seed=2, awnings=True))
    mid = street_bands(b)
    for x in range(-40, W, 220):
        if not (540 + CROSSING[0] - 60 < x + 75 < 540 + CROSSING[1] + 60):
            b.append(rect(x, mid - 8, 150, 16, WHITE, rx=8, stroke="none", opacity="0.85"))
    x0, x1 = 540 + CROSSING[0], 540 + CROSSING[1]
    for y in range(sy(ROAD_TOP) + 14, sy(ROAD_BOTTOM) - 20, 46):
        b.append(rect(x0, y, x1 - x0, 26, WHITE, stroke="none", opacity="0.95"))
    b.append(rect(540 + STOP_LINE, mid + 12, 14, sy(ROAD_BOTTOM) - mid - 24, WHITE, stroke="none"))
    # a low planter on the near pavement, and a lamp post on the far one
    b.append(g(rect(760, 1320, 260, 90, "#c98f6a") + "".join(
        path(f"M{780 + i * 50} 1320C{770 + i * 50} 1280 {800 + i * 50} 1270 {804 + i * 50} 1320", LEAF, stroke_width=4)
        for i in range(5)) + "".join(circ(790 + i * 56, 1296 - (i % 2) * 14, 14, ["#f7a1c4", YELLOW][i % 2],
                                         stroke_width=3) for i in range(5)), stroke_opacity="0.7"))
    b.append(g(rect(1000, 560, 14, 320, "#a9a29a") + ell(1007, 556, 34, 16, "#fff3c4"), stroke_opacity="0.6"))
    return svg(W, H, "".join(b))


def shop24(kind, w=330, h=440):
    """A shop front in the right room: the jeweller's, the hat shop, the fishmonger's."""
    wall, awning = {"jewel": ("#e6dcf0", LAVENDER), "hat": (WALLS[0], RED), "fish": (WALLS[2], "#6aa9d6")}[kind]
    b = [rect(6, 70, w - 12, h - 76, wall)]
    sw = (w - 12) / 6
    b.append("".join(rect(6 + i * sw, 70, sw, 54, awning if i % 2 == 0 else WHITE, stroke="none") for i in range(6)))
    b.append(path(f"M6 70H{w-6}V124" + "".join(
        f"Q{n(6 + (i - 0.5) * sw)} 150 {n(6 + (i - 1) * sw)} 124" for i in range(6, 0, -1)) + "Z"))
    b.append(rect(40, 8, w - 80, 62, WOOD))
    b.append(rect(60, 20, w - 120, 38, "#f8ecd4", rx=12, stroke_width=4))
    top, bot = 170, h - 6
    if kind == "jewel":
        b.append(rect(30, top, w - 60, 200, GLASS, rx=8))
        b.append(path(f"M70 {top+150}H{w-70}L{w-90} {top+190}H90Z", "#b5869d", stroke_width=4))  # the cushion stand
        b.append(rect(30, top + 210, w - 60, bot - top - 210, "#c9b8d8", stroke_width=4))
        b.append(path(f"M46 {top+20}L76 {top+50}M56 {top+14}L96 {top+54}", stroke=WHITE, stroke_width=6,
                      stroke_opacity="0.8"))
        b.append(g(inner(diamond_svg()), f"translate({w/2-33} 12) scale(0.55)"))
    elif kind == "hat":
        b.append(rect(30, top, w - 60, bot - top, GLASS, rx=8))
        for i, col in enumerate(("#b5869d", "#6aa9d6", YELLOW)):
            cx = 80 + i * 85
            b.append(rect(cx - 4, top + 150, 8, bot - top - 150, "#a9a29a", stroke_width=3, stroke_opacity="0.6"))
            b.append(path(f"M{cx-34} {top+150}C{cx-34} {top+100} {cx+34} {top+100} {cx+34} {top+150}Z", col,
                          stroke_width=4, stroke_opacity="0.6"))
            b.append(ell(cx, top + 150, 46, 10, col, stroke_width=4, stroke_opacity="0.6"))
        b.append(path(f"M40 {top+20}L70 {top+50}", stroke=WHITE, stroke_width=6, stroke_opacity="0.8"))
    else:
        b.append(rect(30, top, w - 60, bot - top, DARK))
        b.append(rect(30, top, w - 60, 24, SHUTTER))
        b.append(rect(40, bot - 120, w - 80, 110, "#e9f4fa", stroke_width=4))  # the ice counter
        b.append(path(f"M40 {bot-120}L70 {bot-150}H{w-70}L{w-40} {bot-120}Z", "#cfe8f5", stroke_width=4))
        for i in range(2):
            b.append(g(fish_shape(0, 0, 0.7), f"translate({60 + i * 150} {bot - 112}) rotate(-8)",
                       stroke_opacity="0.45", opacity="0.8"))
        b.append(g(fish_shape(0, 0, 0.9), f"translate({w/2-60} 10)"))
    return svg(w, h, "".join(b))


def hat_sign_board():
    """The hat shop's sign: a board on two posts over the awning, for the hat to sit on."""
    w, h = 260, 90
    return svg(w, h, rect(6, 20, w - 12, 52, "#f8ecd4", rx=10) + rect(40, 72, 14, 16, WOOD, stroke_width=4) +
               rect(w - 54, 72, 14, 16, WOOD, stroke_width=4))


def street24_right():
    b = [sky()]
    b.append(house_row(520, 760, WALLS, seed=0))
    for i, kind in enumerate(("jewel", "hat", "fish")):
        b.append(placed_svg(shop24(kind), -350 + i * 350, 420, 330, 440))
    b.append(placed_svg(hat_sign_board(), 0, 690, 260, 90))
    mid = street_bands(b)
    for x in range(20, W, 260):
        b.append(rect(x, mid - 8, 150, 16, WHITE, rx=8, stroke="none", opacity="0.85"))
    # a bench on the near pavement
    b.append(g(rect(600, 1330, 300, 26, WOOD, rx=6) + rect(600, 1280, 300, 22, WOOD, rx=6) +
               rect(620, 1356, 20, 70, "#8a6a58") + rect(860, 1356, 20, 70, "#8a6a58"), stroke_opacity="0.7"))
    return svg(W, H, "".join(b))


def diamond_svg(w=120, h=100):
    b = [poly([(30, 8), (90, 8), (114, 36), (60, 94), (6, 36)], "#bfe9f7"),
         path("M6 36H114M30 8L44 36L60 94L76 36L90 8M44 36L60 8L76 36", stroke_width=4),
         poly([(44, 36), (60, 8), (76, 36)], WHITE, stroke="none", opacity="0.8")]
    return svg(w, h, "".join(b), sw=4)


def ring_svg(w=100, h=110):
    b = [circ(50, 68, 34, "none", stroke=O, stroke_width=20),
         circ(50, 68, 34, "none", stroke=GOLD, stroke_width=11),
         path("M30 46C38 40 46 38 52 38", stroke=WHITE, stroke_width=4, stroke_opacity="0.8"),
         poly([(36, 22), (64, 22), (72, 32), (50, 46), (28, 32)], "#ff6f8e", stroke_width=4)]
    return svg(w, h, "".join(b), sw=4)


def small_hat(w=150, h=110):
    """A straw hat with a ribbon, as the cat asks for it."""
    b = [path("M8 78C8 62 40 60 75 60C110 60 142 62 142 78C142 96 110 102 75 102C40 102 8 96 8 78Z", "#f3d98b"),
         path("M38 70C38 30 52 12 75 12C98 12 112 30 112 70Z", "#f6e19b"),
         path("M38 56C60 62 90 62 112 56L112 70C90 76 60 76 38 70Z", RED, stroke_width=4),
         path("M112 62L132 48L130 74Z", RED, stroke_width=4)]
    return svg(w, h, "".join(b), sw=4)


def yarn(w=110, h=110):
    b = [circ(52, 56, 44, "#f7a1c4"),
         path("M18 40C40 50 70 48 92 34M12 62C40 76 74 74 96 58M24 86C44 90 70 88 86 80M40 16C30 40 30 70 44 98",
              stroke="#d9779c", stroke_width=4),
         path("M90 84C100 96 104 100 106 106", stroke="#d9779c", stroke_width=5)]
    return svg(w, h, "".join(b), sw=4)


def balloon():
    """The white cat's speech balloon; what it asks for shows inside."""
    w, h = 260, 220
    d = ("M40 14H220C238 14 250 26 250 44V150C250 168 238 180 220 180H120L92 214L88 180H40"
         "C22 180 10 168 10 150V44C10 26 22 14 40 14Z")
    return svg(w, h, path(d, WHITE) + circ(226, 34, 6, "#f7a1c4", stroke="none") +
               circ(34, 160, 6, "#f7a1c4", stroke="none"))


def play_set():
    """The white cat's game of house: a checked mat with a toy table for the gifts."""
    w, h = 220, 140
    b = [path("M20 60H200L216 132H4Z", "#fbd3dc")]
    for i in range(1, 6):
        x = 20 + i * 30
        b.append(line(x, 60, x - 16 + i * 2, 132, stroke="#f29c9c", stroke_width=6, stroke_opacity="0.7"))
    b.append(path("M14 84H206M9 108H211", stroke="#f29c9c", stroke_width=6, stroke_opacity="0.7"))
    b.append(path("M20 60H200L216 132H4Z"))
    b.append(rect(40, 52, 140, 22, "#e8b48a", rx=8, stroke_width=4))
    b.append(rect(54, 74, 12, 26, WOOD, stroke_width=4))
    b.append(rect(154, 74, 12, 26, WOOD, stroke_width=4))
    return svg(w, h, "".join(b), sw=4)


def bundle_closed():
    """The knotted furoshiki, the kitten's striped tail poking out at the side."""
    w, h = 230, 190
    tail = "M150 172C196 180 218 152 206 124C200 110 186 112 188 126"
    b = [path(tail, stroke_width=24), path(tail, stroke=KITTEN, stroke_width=16),
         path(tail, stroke=STRIPE, stroke_width=16, stroke_dasharray="8 13", stroke_linecap="butt"),
         path("M20 176C4 130 20 70 70 58H130C180 70 196 130 180 176Z", JADE)]
    for cx, cy in ((60, 120), (120, 96), (140, 150), (84, 160)):
        b.append(path(f"M{cx-16} {cy}C{cx-16} {cy-14} {cx+4} {cy-16} {cx+6} {cy-4}C{cx+8} {cy+6} {cx-4} {cy+10} "
                      f"{cx-6} {cy+2}", stroke=WHITE, stroke_width=5))
    b.append(path("M70 60C44 40 40 12 62 10C80 10 90 36 92 56Z", JADE))
    b.append(path("M130 60C156 40 160 12 138 10C120 10 110 36 108 56Z", JADE))
    b.append(ell(100, 58, 20, 14, "#4e9a79"))
    return svg(w, h, "".join(b))


def bundle_open():
    w, h = 240, 100
    b = [poly([(20, 56), (120, 8), (222, 50), (120, 94)], JADE)]
    for cx, cy in ((70, 54), (120, 36), (170, 56), (120, 72)):
        b.append(path(f"M{cx-16} {cy}C{cx-16} {cy-10} {cx+4} {cy-12} {cx+6} {cy-2}", stroke=WHITE, stroke_width=5))
    return svg(w, h, "".join(b))


def push_box(pressed):
    """The push-button box on the signal pole; once pressed its lamp is lit."""
    w, h = 110, 150
    b = [rect(8, 6, w - 16, h - 12, YELLOW, rx=12),
         rect(24, 22, w - 48, 34, "#ffb347" if pressed else "#6d6672", rx=8, stroke_width=4)]
    if pressed:
        b.append(path(f"M32 30L40 48M{w-32} 30L{w-40} 48", stroke=WHITE, stroke_width=4, stroke_opacity="0.9"))
        b.append(circ(55, 100, 24, "#c2463c", stroke_width=5))
    else:
        b.append(circ(55, 100, 32, "#ff6f5e", stroke_width=5))
        b.append(path("M40 88C44 80 52 76 60 76", stroke=WHITE, stroke_width=5, stroke_opacity="0.8"))
    return svg(w, h, "".join(b))


def found24():
    b = [circ(320, 320, 300, "#fff1c9"), circ(320, 320, 300, "none", stroke=BUTTON, stroke_width=10),
         g(inner(bundle_open()), "translate(200 470) scale(1.0)"),
         g(inner(small_hat()), "translate(40 80) scale(1.0)"),
         g(inner(diamond_svg()), "translate(470 90) scale(0.9)"),
         placed("mike", "happy", False, 60, 200, 1.1),
         placed("kitten", "happy", True, 300, 300, 1.2)]
    return svg(640, 640, "".join(b))


# ---------------------------------------------------------------- previews
def badge(stage):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            words(str(stage), 360, 210 + 68, 190))


def preview(street_svg, extras):
    return g(inner(street_svg) + "".join(extras), "scale(0.6667)")


def preview23():
    e = [placed_svg(top_hat(), *THINGS["hat"], 220, 190), placed_svg(egg(), *THINGS["egg"], 140, 170),
         placed_svg(teacup(), *THINGS["cup"], 210, 150),
         placed_svg(cat_svg("mike", "normal", False), *MOTHER23, 260, 300, 0.8)]
    return svg(720, 1280, preview(street23(), e) + badge(23))


def preview24():
    e = [placed_svg(play_set(), -135, 70, 220, 140),
         placed_svg(cat_svg("siro", "normal", False), -340, 125, 260, 300, 0.8),
         placed_svg(balloon(), -340, 410, 260, 220),
         placed_svg(diamond_svg(), -340, 424, 120, 100),
         placed_svg(bundle_closed(), 55, 120, 230, 190),
         placed_svg(ped_signal(True), 250, 290, 160, 420),
         placed_svg(push_box(False), 250, 175, 110, 150),
         placed_svg(yarn(), 360, 172, 110, 110, 0.82),
         placed_svg(ring_svg(), 170, -480, 100, 110, 0.64),
         placed_svg(cat_svg("mike", "normal", False), -260, -420, 260, 300, 0.8)]
    return svg(720, 1280, preview(street24(), e) + badge(24))


if __name__ == "__main__":
    write(S23 + "street", street23())
    write(S23 + "street_right", street23_right())
    write(S23 + "hat", top_hat())
    write(S23 + "egg", egg())
    write(S23 + "cup", teacup())
    write(S23 + "mark_right", mark_right())
    write(S23 + "mark_wrong", mark_wrong())
    write(S23 + "hole", hole_back())
    write(S23 + "hole_rim", hole_rim())
    write(S23 + "found", found23())
    write(S24 + "street", street24())
    write(S24 + "street_right", street24_right())
    write(S24 + "diamond", diamond_svg())
    write(S24 + "ring", ring_svg())
    write(S24 + "hat", small_hat())
    write(S24 + "yarn", yarn())
    write(S24 + "balloon", balloon())
    write(S24 + "play_set", play_set())
    write(S24 + "bundle_closed", bundle_closed())
    write(S24 + "bundle_open", bundle_open())
    write(S24 + "push_on", push_box(False))
    write(S24 + "push_off", push_box(True))
    write(S24 + "hat_sign", hat_sign_board())
    write(S24 + "mark_right", mark_right())
    write(S24 + "mark_wrong", mark_wrong())
    write(S24 + "found", found24())
    write("Stage/stage23", preview23())
    write("Stage/stage24", preview24())
    print("stages 23 and 24 drawn", file=sys.stderr)
