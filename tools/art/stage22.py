#!/usr/bin/python3
"""Draws the three rooms of stage 22 (the shops, the shrine, the storehouse yard), their
props and items, and the stage's preview, from the kit's shapes.

Run: /usr/bin/python3 tools/art/stage22.py  (from the project root; needs gen_art.py's
fonttools for the words). Positions below are design units, origin at the screen centre
and y up, as src/scenes/stage22_scene.cpp uses them; keep the two in step.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_art as k  # noqa: E402
from gen_art import (O, PAVE, ROAD, WALLS, SHUTTER, WOOD, LEAF, KURO, SIRO, KITTEN, NEZUMI, WINDOW, BUTTON,  # noqa: E402
                     RED, YELLOW, WHITE, DARK, PINK, BLUSH, GLASS, ORANGE, svg, g, rect, circ, ell, path, poly,
                     line, inner, n)

ART = "image/Stages/stage22/"

# design positions, shared with the scene builder
LEFT = {"flower": (-265, 110), "fish": (265, 110), "en10": (10, -440)}
CENTRE = {"box": (0, -250), "stand": (-370, -220), "statue": (330, -205), "note": (320, -345),
          "mother": (-175, -120), "en100": (-170, -465)}
RIGHT = {"maneki": (-250, 50), "table": (-250, -250), "kura": (200, 20)}

STONE = "#cfcac2"
STONE_DARK = "#b3ada4"
BRONZE = "#4d4858"
PLASTER = "#f7f2e7"
TILE = "#5b6470"
VERMILION = "#d9573b"
GRAVEL = "#e8e1d2"
COPPER = "#c57f48"
SILVER = "#c9cdd4"
GOLD = "#dcb85e"


# ---------------------------------------------------------------- pieces
def clouds(pts):
    return "".join(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                     ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9") for cx, cy in pts)


def leaves(cx, cy, r, col="#8fc48c"):
    """A soft round mass of foliage."""
    b = [circ(cx + dx * r, cy + dy * r, r * s, col) for dx, dy, s in
         ((-0.7, 0.2, 0.7), (0.7, 0.25, 0.7), (0, -0.35, 0.75), (-0.35, 0.45, 0.65), (0.4, 0.5, 0.6))]
    b.append(circ(cx, cy + 0.15 * r, r * 0.8, col, stroke="none"))
    return "".join(b)


def flower_head(cx, cy, r, petal, centre=YELLOW, sw=4):
    out = []
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        out.append(circ(cx + r * 1.2 * math.cos(a), cy + r * 1.2 * math.sin(a), r, petal, stroke_width=sw))
    out.append(circ(cx, cy, r * 0.8, centre, stroke_width=sw))
    return "".join(out)


def flower(petal, centre):
    """A single flower on its stem (100 x 160): the kit's flower in another colour."""
    b = [path("M50 156V70", stroke=LEAF, stroke_width=8),
         path("M50 120C30 100 16 110 20 124C30 130 44 128 50 120Z", LEAF, stroke_width=4),
         path("M50 134C70 114 84 124 80 138C70 144 56 142 50 134Z", LEAF, stroke_width=4),
         flower_head(50, 50, 18, petal, centre)]
    return svg(100, 160, "".join(b), sw=4)


def can_body():
    """A tin of fish (110 x 96)."""
    return (rect(8, 18, 94, 66, "#ef7d57", rx=6) +
            ell(55, 18, 47, 12, "#dfe3e8") + ell(55, 18, 34, 7, "#c4ccd4", stroke_width=3) +
            path("M8 76C8 88 102 88 102 76", stroke_width=4) +
            rect(8, 72, 94, 8, "#c4ccd4", stroke="none") +
            g(path("M10 30C30 4 80 0 104 30C80 60 30 56 10 30ZM104 30L126 12V48Z", WHITE, stroke_width=5) +
              circ(30, 26, 5, O, stroke="none"), "translate(24 38) scale(0.5)"))


def can():
    return svg(110, 96, can_body(), sw=4)


def coin(value, fill, rim):
    size = 30 if len(value) <= 2 else 25
    return svg(90, 90, circ(45, 45, 40, rim) + circ(45, 45, 29, fill, stroke_width=3) +
               k.words(value, 45, 45 + size * 0.36, size, fill=O), sw=4)


def note():
    """The 1000-yen note (170 x 90)."""
    b = [rect(5, 5, 160, 80, "#d5e6ef", rx=6),
         rect(15, 14, 140, 62, "none", rx=4, stroke="#6f9ab3", stroke_width=3),
         ell(124, 45, 22, 25, "#b8d3e2", stroke="#6f9ab3", stroke_width=3),
         k.words("1000", 58, 56, 30, fill="#3f6f8c")]
    return svg(170, 90, "".join(b), sw=4)


def statue_recolour(body, stone, dark, eye):
    """A cat body turned into a statue of one material."""
    for live, cast in ((KURO, stone), (SIRO, stone), (KITTEN, stone), (PINK, dark), (BLUSH, stone),
                       (YELLOW, eye), ("#d8d0c8", dark), ("#5d5763", dark), ('fill="#ffffff"', f'fill="{dark}"'),
                       ("#e06c6c", dark)):
        body = body.replace(live, cast)
    return body


def cat_statue(x, y, s):
    """The black bronze cat, sitting, its box's top-left at (x, y)."""
    body = statue_recolour(k.cat_body("kuro", "normal"), BRONZE, "#6a6476", "#8a8494")
    return g(body, f"translate({n(x)} {n(y)}) scale({n(s)})")


def statue_item():
    """The cat statue as a pick-up (130 x 170): the bronze cat on a small base."""
    b = [cat_statue(6, 0, 0.45), rect(16, 134, 98, 30, "#8c8a8f", rx=4, stroke_width=4)]
    return svg(130, 170, "".join(b), sw=4)


def pedestal(x, y, w, h):
    """A stone stand: a block with a cap and a foot."""
    return (rect(x + 10, y + 24, w - 20, h - 44, STONE) +
            rect(x, y, w, 28, STONE_DARK, rx=4) +
            rect(x - 6, y + h - 24, w + 12, 24, STONE_DARK, rx=4) +
            line(x + 24, y + 60, x + w - 24, y + 60, stroke_width=3, stroke_opacity="0.35"))


def stand_empty():
    """Where the cat statue belongs (240 x 360): the stand, with the pale square its base
    left in the moss and a cat's face cut into the front."""
    b = [pedestal(40, 206, 160, 150),
         rect(70, 199, 100, 14, "#e3ded6", rx=4, stroke_width=3, stroke_dasharray="8 8"),
         g(k.poly([(-22, 2), (-16, -20), (-4, -8)], STONE_DARK, stroke_width=3) +
           k.poly([(4, -8), (16, -20), (22, 2)], STONE_DARK, stroke_width=3) +
           circ(0, 6, 20, STONE_DARK, stroke_width=3), "translate(120 290)")]
    return svg(240, 360, "".join(b))


def stand_with_statue():
    """The bronze cat on its stand, drawn over the stand's picture (240 x 360)."""
    return svg(240, 360, cat_statue(55, 36, 0.58) + rect(66, 196, 108, 18, "#8c8a8f", rx=4, stroke_width=4))


def big_statue():
    """The large stone cat on its stand (230 x 390), eyes shut; it hides the note under its foot."""
    body = statue_recolour(k.cat_body("siro", "sleep"), "#c9c4cc", "#a39da8", "#a39da8")
    b = [g(body, "translate(20 -4) scale(0.73)"),
         path("M70 126L62 150M176 170L168 190L176 204", stroke="#a39da8", stroke_width=4),  # cracks in the stone
         path("M42 200Q115 224 188 200", stroke="#f4efe4", stroke_width=11),  # a sacred rope
         path("M42 200Q115 224 188 200", stroke_width=3),
         path("M90 214V236M115 218V244M140 214V236", stroke="#f4efe4", stroke_width=7),
         pedestal(8, 232, 214, 154)]
    return svg(230, 390, "".join(b))


def offering_box():
    """The offering box (300 x 190): slats on top, its name on the front."""
    b = [path("M10 60H290L280 184H20Z", "#c8925f"),
         path("M2 34H298L290 64H10Z", "#b07648"),
         rect(2, 26, 296, 14, "#8a5a36", rx=4, stroke_width=4)]
    for x in range(30, 280, 30):
        b.append(line(x, 40, x + 2, 60, stroke_width=4))
    b.append(rect(70, 84, 160, 80, "#f0d9b0", rx=6, stroke_width=4))
    b.append(k.words("賽銭", 150, 145, 56, fill="#6a4327"))
    return svg(300, 190, "".join(b))


def table():
    """The offering table before the beckoning cat (300 x 150), white paper on its top."""
    b = [path("M40 70H260L244 144H56Z", "#d9a877"),
         path("M96 96H204V144H96Z", "#c48f5d", stroke_width=4),
         rect(10, 44, 280, 30, "#e8bd8c", rx=6),
         path("M60 48L90 30H210L240 48Z", WHITE, stroke_width=4)]
    return svg(300, 150, "".join(b))


def maneki(on):
    """The beckoning cat figure on its cushion and stand (300 x 480); `on`: the paw up, pleased."""
    b = [rect(24, 332, 252, 60, RED, rx=22),
         circ(36, 344, 9, YELLOW, stroke_width=3), circ(264, 344, 9, YELLOW, stroke_width=3),
         ell(150, 262, 104, 92, SIRO)]
    if on:  # the raised arm, behind the head
        b.append(path("M206 226C240 206 262 160 258 104", stroke_width=50))
        b.append(path("M206 226C240 206 262 160 258 104", stroke=SIRO, stroke_width=38))
        b.append(ell(258, 84, 30, 28, SIRO))
        b.append(path("M244 78V88M258 74V86M272 78V88", stroke_width=4))
    le, re = [(70, 100), (78, 30), (126, 64)], [(174, 64), (222, 30), (230, 100)]
    b.append(poly(le, SIRO) + poly(re, SIRO))
    b.append(poly(k.inner_ear(le), RED, stroke="none") + poly(k.inner_ear(re), RED, stroke="none"))
    b.append(ell(150, 140, 100, 82, SIRO))
    b.append(path("M104 76Q116 66 128 76M172 76Q184 66 196 76", stroke=RED, stroke_width=5))
    if on:
        b.append(path("M100 142Q116 124 132 142M168 142Q184 124 200 142", stroke_width=7))
        b.append(path("M136 168Q150 184 164 168Z", "#e06c6c", stroke_width=4))
    else:
        b.append(circ(116, 140, 13, O) + circ(184, 140, 13, O))
        b.append(circ(120, 135, 4, WHITE, stroke="none") + circ(188, 135, 4, WHITE, stroke="none"))
        b.append(path("M136 166Q143 173 150 164Q157 173 164 166", stroke_width=4))
    b.append(poly([(142, 154), (158, 154), (150, 162)], PINK, stroke_width=3))
    b.append(ell(96, 166, 13, 7, BLUSH, stroke="none", opacity="0.8") +
             ell(204, 166, 13, 7, BLUSH, stroke="none", opacity="0.8"))
    b.append(path("M60 160H92M62 172L92 168M208 160H240M208 168L238 172", stroke_width=3))
    b.append(path("M70 206Q150 240 230 206", stroke=RED, stroke_width=20))
    b.append(circ(150, 232, 16, YELLOW, stroke_width=4) + line(150, 236, 150, 246, stroke_width=3))
    b.append(ell(150, 292, 42, 50, "#f1cd75", stroke_width=5))
    b.append(path("M132 276H168M132 292H168M132 308H168", stroke="#c99a3a", stroke_width=4))
    b.append(ell(96, 306, 30, 24, SIRO))
    if not on:
        b.append(ell(212, 250, 30, 26, SIRO))
        b.append(path("M200 238V248M214 236V246", stroke_width=4))
    stand = (rect(30, 392, 240, 24, "#a87850", rx=4) + rect(44, 416, 212, 60, "#c99a6e") +
             line(44, 446, 256, 446, stroke_width=3, stroke_opacity="0.4"))
    return svg(300, 480, stand + "".join(b))


def clipped(x1, y1, x2, y2, left, right):
    """The part of a segment between two verticals."""
    if x1 > x2:
        x1, y1, x2, y2 = x2, y2, x1, y1
    if x2 <= left or x1 >= right:
        return None
    slope = (y2 - y1) / (x2 - x1)
    a, b = max(x1, left), min(x2, right)
    return a, y1 + slope * (a - x1), b, y1 + slope * (b - x1)


def kura(open_):
    """The storehouse (400 x 620): tiled roof, white plaster, the diamond-lattice footing
    and its heavy door with a brass lock; open, the doors stand wide and it is dark inside."""
    b = [path("M0 110L40 30H360L400 110Z", TILE),
         rect(36, 14, 328, 24, "#4a525c", rx=6),
         path("M26 14L14 0M374 14L386 0", stroke_width=8),
         rect(30, 106, 340, 364, PLASTER),
         rect(30, 106, 340, 26, "#e7e0d2", stroke="none"), line(30, 132, 370, 132, stroke_width=3, stroke_opacity="0.4"),
         rect(166, 176, 68, 64, DARK, rx=4),
         line(183, 176, 183, 240, stroke=TILE, stroke_width=6), line(200, 176, 200, 240, stroke=TILE, stroke_width=6),
         line(217, 176, 217, 240, stroke=TILE, stroke_width=6),
         rect(30, 440, 340, 170, "#7e7c85")]
    lattice = []
    for x in range(-140, 400, 40):
        for up in (True, False):
            seg = clipped(x, 610 if up else 440, x + 170, 440 if up else 610, 30, 370)
            if seg:
                lattice.append(line(*seg, stroke=WHITE, stroke_width=5))
    b.append(g("".join(lattice), opacity="0.85"))
    # the plaster frames the door on the footing too
    b.append(rect(104, 318, 192, 292, PLASTER))
    b.append(rect(30, 440, 340, 170, "none"))
    if open_:
        # inside: a dim wall, a lit floor for what stands on it
        b.append(rect(120, 334, 160, 276, "#6e5d55"))
        b.append(rect(130, 420, 140, 10, "#8a766a", stroke="none"))
        b.append(rect(120, 530, 160, 80, "#c4a47e"))
        b.append(path("M120 334L70 350V600L120 610Z", "#7a5236"))
        b.append(path("M280 334L330 350V600L280 610Z", "#7a5236"))
    else:
        b.append(rect(120, 334, 160, 276, "#8a5a3a"))
        b.append(line(200, 334, 200, 610, stroke_width=5))
        for y in (370, 470, 570):
            for x in (140, 180, 220, 260):
                b.append(circ(x, y, 5, "#5a3a26", stroke="none"))
        b.append(rect(176, 440, 48, 40, YELLOW, rx=6, stroke_width=5))
        b.append(path("M184 440V426C184 410 216 410 216 426V440", stroke_width=6))
        b.append(circ(200, 456, 5, O, stroke="none") + line(200, 458, 200, 470, stroke_width=4))
    b.append(rect(100, 606, 200, 14, STONE_DARK, rx=4, stroke_width=4))
    return svg(400, 620, "".join(b))


def shop_front(open_, wall, awning, sign, goods):
    """A shop (460 x 520) like the kit's, with its own sign and wares."""
    w, h = 460, 520
    body = inner(k.shop(open_, wall, awning))
    if open_:
        # cover the kit's wares with this shop's own
        top, bot = 160, h - 6
        body += rect(36, top + 26, w - 72, bot - top - 26, DARK) + rect(56, top + 120, w - 112, 18, WOOD, stroke_width=4)
        body += goods
        body += rect(56, bot - 120, w - 112, 110, WOOD, stroke_width=4) + line(56, bot - 70, w - 56, bot - 70, stroke_width=4)
    return svg(w, h, body + sign)


def flower_sign():
    return flower_head(230, 33, 8, "#f7b6c8", YELLOW, sw=3)


def fish_sign():
    return k.fish_shape(176, 4, 0.8)


def flower_wares():
    b = []
    for i, col in enumerate(("#f7b6c8", "#c9a7e8", RED, "#f7b6c8")):
        x = 98 + i * 88
        b.append(g(flower_head(x - 14, 228, 11, col, sw=3) + flower_head(x + 14, 240, 10, col, sw=3) +
                   path(f"M{x-30} 262H{x+30}L{x+24} 290H{x-24}Z", "#6aa9d6", stroke_width=4), stroke_opacity="0.6"))
    return "".join(b)


def fish_wares():
    b = []
    for i in range(4):
        x = 96 + i * 90
        for j, dy in enumerate((0, 38)):
            b.append(g(rect(x - 30, 230 + dy - 12, 60, 34, "#6aa9d6" if (i + j) % 2 else "#9fb8cc", rx=4,
                            stroke_width=3) + ell(x, 230 + dy - 12, 30, 6, "#c4ccd4", stroke_width=3),
                       stroke_opacity="0.55", opacity="0.8"))
    return "".join(b)


# ---------------------------------------------------------------- rooms
W, H = 1080, 1920


def sky_band(sky):
    return rect(0, 0, W, H, sky, stroke="none") + clouds(((220, 250), (820, 170)))


def street_left():
    """The shopping street: a soft row of shop houses, pavement, the road."""
    b = [sky_band("#d9eef7"),
         k.house_row(620, 1150, ["#f6d7b0", "#cfe3c1", "#f2b8a2"], seed=5, awnings=True),
         rect(0, 1150, W, 330, PAVE, stroke="none")]
    for x in range(0, W + 120, 120):
        b.append(line(x, 1150, x - 40, 1480, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    b.append(rect(0, 1470, W, 30, "#d3c7b3", stroke="none"))
    b.append(rect(0, 1500, W, 420, ROAD, stroke="none"))
    for x in range(40, W, 260):
        b.append(rect(x, 1700, 150, 18, WHITE, rx=9, stroke="none", opacity="0.8"))
    # paper lanterns strung across the street
    b.append(path("M0 470Q540 560 1080 470", stroke_width=4, stroke_opacity="0.5"))
    for i, x in enumerate(range(90, 1080, 150)):
        y = 470 + 90 * (1 - ((x - 540) / 540) ** 2) + 4
        b.append(g(ell(x, y + 30, 24, 30, RED if i % 2 else WHITE) + rect(x - 14, y, 28, 8, "#3b2f2f", stroke="none") +
                   rect(x - 14, y + 56, 28, 8, "#3b2f2f", stroke="none"), stroke_opacity="0.5"))
    return svg(W, H, "".join(b))


def hall():
    """The shrine's hall behind the offering box, soft outlined as scenery."""
    b = [path("M120 660L290 470H790L960 660Z", "#6f8f86"),                    # roof
         path("M80 690Q540 620 1000 690L960 660H120Z", "#5d7b73"),
         rect(260, 430, 560, 44, "#5d7b73", rx=10),
         path("M470 470L540 400L610 470Z", "#86a79d"),
         rect(200, 690, 680, 40, "#a86a46"),                                   # beam
         rect(230, 730, 620, 380, "#f3e6cf"),                                  # wall
         rect(230, 730, 620, 380, "none")]
    for x in (230, 400, 680, 850):
        b.append(rect(x - 18, 700, 36, 420, VERMILION))
    for x in range(420, 680, 36):
        b.append(line(x, 760, x, 1100, stroke_width=4))
    b.append(rect(400, 760, 280, 340, "none", stroke_width=5))
    b.append(path("M300 745Q540 800 780 745", stroke="#e8d7a8", stroke_width=18))   # the rope over the door
    b.append(path("M300 745Q540 800 780 745", stroke_width=3))
    for x in (380, 460, 540, 620, 700):
        b.append(rect(x - 8, 770, 16, 40, WHITE, stroke_width=3))
    # the bell and its rope
    b.append(circ(540, 800, 26, YELLOW))
    b.append(path("M540 826V1060", stroke="#e84a3a", stroke_width=14))
    b.append(path("M540 826V1060", stroke=WHITE, stroke_width=14, stroke_dasharray="14 14", stroke_linecap="butt"))
    # veranda and steps
    b.append(rect(180, 1100, 720, 34, "#b9835a"))
    b.append(rect(360, 1134, 360, 26, "#c9956a"))
    b.append(rect(330, 1160, 420, 26, "#d4a276"))
    return g("".join(b), stroke_opacity="0.45")


def street_centre():
    """The shrine: trees behind, the hall, gravel and a stone path."""
    b = [sky_band("#d6ecf5")]
    trees = "".join(leaves(x, y, r, c) for x, y, r, c in
                    ((80, 700, 200, "#8fc48c"), (1000, 680, 210, "#8fc48c"), (260, 560, 160, "#9ccf97"),
                     (830, 540, 170, "#9ccf97")))
    b.append(g(trees, stroke_opacity="0.3"))
    b.append(rect(0, 1140, W, 780, GRAVEL, stroke="none"))
    b.append(g("".join(circ((x * 97) % W, 1180 + (x * 53) % 320, 4, "#cfc6b4", stroke="none") for x in range(120))))
    b.append(hall())
    # stone lanterns at the sides
    for x in (60, 1020):
        b.append(g(rect(x - 16, 1000, 32, 150, STONE) + rect(x - 44, 950, 88, 50, STONE_DARK, rx=6) +
                   rect(x - 28, 960, 56, 30, "#fff3c4", stroke_width=3) + path(f"M{x-56} 950L{x} 900L{x+56} 950Z", STONE) +
                   rect(x - 40, 1140, 80, 24, STONE_DARK, rx=4), stroke_opacity="0.45"))
    # the stone path to the steps
    for i, y in enumerate(range(1200, 1500, 70)):
        wdt = 300 + i * 40
        b.append(g(rect(540 - wdt / 2, y, wdt, 56, "#d8d1c4", rx=8), stroke_opacity="0.3"))
    b.append(rect(0, 1480, W, 440, "#ddd5c4", stroke="none"))
    return svg(W, H, "".join(b))


def street_right():
    """The storehouse yard: a wooden fence, pines, trodden earth."""
    b = [sky_band("#d9eef7")]
    b.append(g(leaves(160, 760, 190, "#86bb84") + leaves(620, 700, 170, "#8fc48c") + leaves(980, 780, 180, "#86bb84"),
               stroke_opacity="0.3"))
    fence = [rect(0, 900, W, 250, "#c99a6e")]
    for x in range(0, W, 60):
        fence.append(line(x, 900, x, 1150, stroke_width=4))
    fence.append(rect(0, 880, W, 30, "#a87850"))
    b.append(g("".join(fence), stroke_opacity="0.4"))
    b.append(rect(0, 1150, W, 770, "#eadcc0", stroke="none"))
    b.append(g("".join(circ((x * 131) % W, 1190 + (x * 71) % 300, 4, "#d6c5a4", stroke="none") for x in range(90))))
    b.append(rect(0, 1480, W, 440, "#e0d1b4", stroke="none"))
    return svg(W, H, "".join(b))


def found():
    """The kitten found at the offering box, with a heart."""
    b = [circ(360, 360, 340, "#f7e3cf", stroke="none", opacity="0.95"), circ(360, 360, 340, "none"),
         k.placed("kitten", "happy", False, 230, 150, 1.6),
         g(inner(offering_box()), "translate(190 450) scale(1.13)"),
         path("M580 170C560 146 530 166 550 190L580 220L610 190C630 166 600 146 580 170Z", "#f7a1c4")]
    return svg(720, 720, "".join(b))


# ---------------------------------------------------------------- preview
S = 2 / 3


def at(piece_svg, x, y, w, h):
    px = (x + 540) * S - w * S / 2
    py = (960 - y) * S - h * S / 2
    return g(inner(piece_svg), f"translate({n(px)} {n(py)}) scale({n(S)})")


def cat_at(coat, mood, left, x, y, w, h):
    body = k.cat_svg(coat, mood, left)
    vw, vh = (188, 216) if coat == "kitten" else (260, 300)
    px = (x + 540) * S - w * S / 2
    py = (960 - y) * S - h * S / 2
    return g(inner(body), f"translate({n(px)} {n(py)}) scale({n(w / vw * S)} {n(h / vh * S)})")


def badge(stage):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            k.words(str(stage), 360, 210 + 68, 190))


def preview():
    p = CENTRE
    b = [g(inner(street_centre()), f"scale({n(S)})"),
         cat_at("mike", "normal", False, *p["mother"], 190, 220),
         at(offering_box(), *p["box"], 300, 190),
         at(stand_empty(), *p["stand"], 240, 360),
         at(big_statue(), *p["statue"], 230, 390),
         at(coin("100", "#dde0e5", SILVER), *p["en100"], 90, 90),
         badge(22)]
    return svg(720, 1280, "".join(b))


def main():
    k.write(ART + "street_left", street_left())
    k.write(ART + "street_centre", street_centre())
    k.write(ART + "street_right", street_right())
    k.write(ART + "flower_closed", shop_front(False, WALLS[1], "#f29cb8", flower_sign(), ""))
    k.write(ART + "flower_open", shop_front(True, WALLS[1], "#f29cb8", flower_sign(), flower_wares()))
    k.write(ART + "fish_closed", shop_front(False, WALLS[2], "#6aa9d6", fish_sign(), ""))
    k.write(ART + "fish_open", shop_front(True, WALLS[2], "#6aa9d6", fish_sign(), fish_wares()))
    k.write(ART + "flower_white", flower(WHITE, YELLOW))
    k.write(ART + "flower_yellow", flower(YELLOW, ORANGE))
    k.write(ART + "can", can())
    k.write(ART + "en10", coin("10", "#dc9a64", COPPER))
    k.write(ART + "en100", coin("100", "#dde0e5", SILVER))
    k.write(ART + "en500", coin("500", "#eed28a", GOLD))
    k.write(ART + "en1000", note())
    k.write(ART + "statue_cat", statue_item())
    k.write(ART + "stand", stand_empty())
    k.write(ART + "stand_statue", stand_with_statue())
    k.write(ART + "douzou", big_statue())
    k.write(ART + "saisenbako", offering_box())
    k.write(ART + "table", table())
    k.write(ART + "maneki_off", maneki(False))
    k.write(ART + "maneki_on", maneki(True))
    k.write(ART + "kura_closed", kura(False))
    k.write(ART + "kura_open", kura(True))
    k.write(ART + "found", found())
    k.write("Stage/stage22", preview())


if __name__ == "__main__":
    main()
