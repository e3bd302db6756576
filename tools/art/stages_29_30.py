#!/usr/bin/python3
"""Writes the street art of stages 29 (three walls on a hillside, the smartphone) and 30
(the flower shop street and the utility pole) from the kit's shapes (gen_art.py).
Positions match the scene builders (src/scenes/stage29_scene.cpp, stage30_scene.cpp):
design y = 960 - svg y.
Run: /usr/bin/python3 tools/art/stages_29_30.py  (from the project root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (BLUSH, BUTTON, DARK, GLASS, KITTEN, KURO, LEAF, NEZUMI, O, ORANGE, PAVE, PINK, RED,  # noqa: E402
                     SHUTTER, SIRO, STRIPE, WALLS, WHITE, WINDOW, WOOD, YELLOW, cat, circ, ell, end_pic, g,
                     inner, line, n, path, placed, poly, rect, svg, teaser, words, write)

W, H = 1080, 1920
S29 = "image/Stages/stage29/"
S30 = "image/Stages/stage30/"
STONE = "#ddd3c4"
STONE_DARK = "#c9bda9"
BRICK = "#e08a6c"
PLASTER = "#fbf6ea"
TILE = "#7f93a8"
BLOCK = "#dcd7cf"


def sky(col="#d9eef7", clouds=((220, 250), (800, 170))):
    b = [rect(0, 0, W, H, col, stroke="none")]
    for cx, cy in clouds:
        b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                   ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    return "".join(b)


def paving(y0, y1, col=PAVE):
    b = [rect(0, y0, W, y1 - y0, col, stroke="none")]
    for x in range(0, W + 120, 120):
        b.append(line(x, y0, x - 40, y1, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    return "".join(b)


def soft_house(x, y_bottom, w, h, wall, roof):
    """A background house: soft outline, two windows."""
    top = y_bottom - h
    b = [rect(x, top, w, h, wall), path(f"M{x-12} {top+8}L{x+w/2} {top-70}L{x+w+12} {top+8}Z", roof)]
    for wx in (x + w * 0.18, x + w * 0.58):
        b.append(rect(wx, top + 36, w * 0.24, 70, GLASS, rx=6, stroke_width=4))
    return g("".join(b), stroke_opacity="0.35")


def soft_tree(cx, cy, r, col=LEAF):
    """A garden tree's crown peeking over a wall."""
    d = (f"M{cx-r} {cy}C{cx-r*1.1} {cy-r*0.7} {cx-r*0.4} {cy-r*1.1} {cx} {cy-r*0.8}"
         f"C{cx+r*0.5} {cy-r*1.2} {cx+r*1.2} {cy-r*0.6} {cx+r} {cy}Z")
    return g(path(d, col) + path(f"M{cx-r*0.4} {cy-r*0.3}Q{cx-r*0.2} {cy-r*0.45} {cx} {cy-r*0.3}",
                                   stroke_width=4), stroke_opacity="0.35")


def stone_face(y0, y1, x0=0, x1=W):
    """A retaining wall of dressed stone under a terrace."""
    b = [rect(x0, y0, x1 - x0, y1 - y0, STONE, stroke="none")]
    rows = max(1, round((y1 - y0) / 56))
    hgt = (y1 - y0) / rows
    for r in range(rows):
        y = y0 + r * hgt
        b.append(line(x0, y, x1, y, stroke_width=3, stroke_opacity="0.22"))
        for x in range(x0 + (r % 2) * 60, x1, 120):
            b.append(line(x, y, x, y + hgt, stroke_width=3, stroke_opacity="0.22"))
    b.append(rect(x0, y0, x1 - x0, 12, STONE_DARK, stroke="none"))
    return "".join(b)


def steps(x, y0, y1, w=100):
    """A flight of stone steps climbing a retaining wall."""
    b = [rect(x, y0, w, y1 - y0, "#e9e0d0", stroke_width=4, stroke_opacity="0.35")]
    k = max(2, round((y1 - y0) / 34))
    for i in range(1, k):
        y = y0 + i * (y1 - y0) / k
        b.append(line(x, y, x + w, y, stroke_width=4, stroke_opacity="0.35"))
    return "".join(b)


# ---------------------------------------------------------------- stage 29
# The three walls (design centres): the black cat's (-250, 140), the white cat's (270, -170),
# the kitten's (270, 450); each 440 x 260, standing on its terrace.
def street29():
    # svg bands: top terrace surface 610..660 (design 350..300), its stone face 660..945,
    # the middle terrace 945..985, its face 985..1255, the lane from 1255.
    b = [sky(clouds=((200, 220), (760, 140)))]
    b.append(soft_house(-20, 600, 260, 230, WALLS[1], "#d98a6a"))
    b.append(soft_house(250, 610, 240, 200, WALLS[2], "#8fb0c9"))
    b.append(soft_house(840, 610, 260, 260, WALLS[0], "#b5869d"))
    b.append(soft_tree(800, 420, 150))                 # over the kitten's wall
    b.append(paving(600, 665, "#eadfcc"))
    b.append(stone_face(660, 950))
    b.append(soft_tree(330, 720, 120, "#8fc98c"))      # over the black cat's wall
    b.append(paving(945, 990, "#eadfcc"))
    b.append(stone_face(985, 1262))
    b.append(soft_tree(850, 1010, 130, "#8fc98c"))     # over the white cat's wall
    b.append(paving(1255, 1920))
    # the steps that zigzag up the hill between the walls
    b.append(steps(500, 660, 945, 96))
    b.append(steps(450, 985, 1262, 110))
    # a lamp post by the steps
    b.append(g(rect(418, 980, 14, 270, "#a9a29a", stroke_width=4) + circ(425, 972, 20, "#fff3c4", stroke_width=4),
               stroke_opacity="0.45"))
    return svg(W, H, "".join(b))


def wall_block(w=440, h=260):
    """The black cat's wall: concrete blocks under a coping."""
    b = [rect(4, 30, w - 8, h - 34, BLOCK)]
    for r, y in enumerate(range(30, h - 10, 50)):
        if y > 30:
            b.append(line(6, y, w - 6, y, stroke_width=3, stroke_opacity="0.55"))
        for x in range(60 + (r % 2) * 50, w - 20, 100):
            b.append(line(x, y, x, min(y + 50, h - 6), stroke_width=3, stroke_opacity="0.55"))
    # two breeze-block windows with their pattern
    for x in (110, 290):
        b.append(rect(x, 96, 44, 44, "#bfb8ae", stroke_width=4))
        b.append(path(f"M{x+8} {104}Q{x+22} {118} {x+8} {132}M{x+36} {104}Q{x+22} {118} {x+36} {132}", stroke_width=3))
    b.append(rect(0, 14, w, 26, "#cdc6bb", rx=6, stroke_width=5))
    return svg(w, h, "".join(b))


def wall_plaster(w=440, h=260):
    """The white cat's wall: white plaster under a little roof of tiles."""
    b = [rect(10, 50, w - 20, h - 54, PLASTER),
         rect(10, h - 40, w - 20, 36, "#c9bfae"),
         path(f"M0 54L16 14H{w-16}L{w} 54Z", TILE)]
    for x in range(36, w - 20, 44):
        b.append(path(f"M{x} 18V52", stroke_width=3, stroke_opacity="0.6"))
    b.append(rect(0, 46, w, 14, "#6a7d92", rx=4, stroke_width=4))
    # a stain or two and a round window
    b.append(circ(w / 2, 140, 34, "#e9e0cc", stroke_width=4) + path(f"M{w/2-34} 140H{w/2+34}M{w/2} 106V174", stroke_width=3))
    return svg(w, h, "".join(b))


def wall_brick(w=440, h=260):
    """The kitten's wall: red bricks with a flat coping."""
    b = [rect(4, 30, w - 8, h - 34, BRICK)]
    for r, y in enumerate(range(30, h - 6, 30)):
        if y > 30:
            b.append(line(6, y, w - 6, y, stroke="#f3c2ae", stroke_width=4))
        for x in range(30 + (r % 2) * 35, w - 10, 70):
            b.append(line(x, y + 2, x, min(y + 28, h - 6), stroke="#f3c2ae", stroke_width=4))
    b.append(rect(4, 30, w - 8, h - 34, "none"))
    b.append(rect(0, 14, w, 26, "#d7cfc4", rx=6, stroke_width=5))
    return svg(w, h, "".join(b))


def phone(w=100, h=160):
    """The smartphone: a paw print on its screen."""
    b = [rect(8, 6, w - 16, h - 12, "#4d5a78", rx=16),
         rect(18, 24, w - 36, h - 52, "#bfe6f5", rx=6, stroke_width=3),
         circ(w / 2, h - 17, 6, "#8aa0c4", stroke_width=3),
         ell(w / 2, 82, 14, 11, "#ff9f68", stroke="none")]
    for dx, dy in ((-16, -6), (-6, -18), (6, -18), (16, -6)):
        b.append(circ(w / 2 + dx, 70 + dy, 5.5, "#ff9f68", stroke="none"))
    return svg(w, h, "".join(b), 4)


def signal(w=90, h=90):
    """The phone's signal: three arcs from its corner."""
    b = [circ(14, 76, 8, RED, stroke_width=3)]
    for r in (26, 46, 66):
        b.append(path(f"M{14} {76-r}A{r} {r} 0 0 1 {14+r} 76", stroke=RED, stroke_width=9))
    return svg(w, h, "".join(b), 4)


def bubble(w=280, h=240):
    """The speech bubble the phone shows over a wall."""
    d = (f"M40 10H{w-40}C{w-14} 10 {w-8} 30 {w-8} 56V{h-92}C{w-8} {h-66} {w-14} {h-50} {w-40} {h-50}"
         f"H130L92 {h-8}L96 {h-50}H40C14 {h-50} 8 {h-66} 8 {h-92}V56C8 30 14 10 40 10Z")
    return svg(w, h, path(d, WINDOW))


def mark(coat):
    """A cat's face for the bubble, cut from the kit's cat at head height."""
    body = cat(coat, "normal")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="160" height="140" viewBox="66 0 160 140">'
            f'<g stroke="{O}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n')


def found29():
    brick = g(inner(wall_brick()), "translate(80 380) scale(1.0 0.7)")
    body = (brick + placed("mike", "happy", False, 60, 150, 1.05) + placed("kitten", "happy", True, 320, 210, 1.05) +
            path("M470 120C450 100 430 120 450 140L470 160L490 140C510 120 490 100 470 120Z", "#f7a1c4"))
    return end_pic(body, "#f7e3cf")


def preview29():
    Wp, Hp = 720, 1280
    k = Wp / W
    b = [g(inner(street29()), f"translate(0 -40) scale({n(k)})")]
    put = lambda art, x, y, s: g(inner(art), f"translate({n(x)} {n(y)}) scale({n(s)})")
    # walls at their places (design -> preview: x*k + 360, (960 - y)*k - 40)
    for art, (x, y) in ((wall_block(), (-250, 140)), (wall_plaster(), (270, -170)), (wall_brick(), (270, 450))):
        b.append(put(art, (x - 220) * k + 360, (960 - y - 130) * k - 40, k))
    b.append(placed("kitten", "normal", True, (270 - 94) * k + 360, (960 - 600) * k - 40, k))
    b.append(placed("mike", "normal", False, (-300 - 104) * k + 360, (960 - -360 - 120) * k - 40, 0.8 * k))
    b.append(put(phone(), (-40 - 50) * k + 360, (960 - -450 - 80) * k - 40, k))
    b.append(put(bubble(), 266, 678, 0.7) + placed("kitten", "happy", False, 317, 694, 0.5))
    b.append(circ(360, 210, 150, WINDOW))
    b.append(circ(360, 210, 132, BUTTON, stroke="none"))
    b.append(words("29", 360, 210 + 68, 190))
    return svg(Wp, Hp, "".join(b))


# ---------------------------------------------------------------- stage 30
def potted_tree(w=220, h=360, pouch=False):
    """A small tree in a tall pot, bushy down to the rim, so what hides behind it is hidden."""
    b = [path("M104 260V160M116 260V160", stroke=WOOD, stroke_width=14),
         path("M30 210C-4 196 0 140 30 126C16 80 56 40 92 54C108 16 166 16 178 56C214 60 224 110 196 132"
              "C224 150 214 204 180 210C184 246 136 262 110 240C84 262 36 246 30 210Z", "#7fc27c"),
         path("M60 150C72 158 86 156 94 144M136 108C148 116 162 114 168 104M104 80C114 88 126 86 132 76"
              "M130 190C142 198 156 196 164 186", stroke_width=5, stroke_opacity="0.5"),
         path(f"M22 236H{w-22}L{w-40} {h-6}H40Z", "#6f9fd0"),
         rect(12, 224, w - 24, 28, "#8ab4de", rx=6),
         path(f"M50 288H{w-50}", stroke=WHITE, stroke_width=6, stroke_opacity="0.5")]
    return svg(w, h, "".join(b))


def catnip_pouch(w=110, h=136):
    b = [path(f"M12 28H{w-12}L{w-4} {h-6}H4Z", "#f7ead0"),
         path(f"M12 28L24 8H{w-24}L{w-12} 28", "#efdcb6"),
         path("M22 18L32 26L42 16L52 26L62 16L72 26L82 16L90 22", stroke_width=3),
         path(f"M{w/2} 104C{w/2-24} 96 {w/2-26} 66 {w/2} 50C{w/2+26} 66 {w/2+24} 96 {w/2} 104Z", LEAF),
         line(w / 2, 58, w / 2, 110, stroke_width=3)]
    return svg(w, h, "".join(b), 4)


def label_tag(w=240, h=76):
    return svg(w, h, rect(6, 6, w - 12, h - 12, "#fffaf0", rx=10) +
               circ(22, 20, 4, RED, stroke="none") + circ(w - 22, 20, 4, RED, stroke="none"), 4)


def bait_stand(w=260, h=130):
    """The feeding dish on a low wooden stand."""
    b = [rect(10, 80, w - 20, 22, WOOD), rect(26, 100, 20, 26, WOOD), rect(w - 46, 100, 20, 26, WOOD),
         path(f"M34 40H{w-34}C{w-38} 72 {w-70} 86 {w/2} 86C70 86 38 72 34 40Z", "#f3a46b"),
         ell(w / 2, 40, w / 2 - 34, 11, "#f8c89a"),
         path(f"M{w/2-40} 68Q{w/2} 78 {w/2+40} 68", stroke=WHITE, stroke_width=6, stroke_opacity="0.7")]
    return svg(w, h, "".join(b), 4)


def catnip_in_dish(w=260, h=130):
    d = "M66 44C72 22 96 16 120 20C150 14 176 22 192 44Z"
    return svg(w, h, path(d, "#b9c77a") + path("M90 34L98 24M126 30L134 18M160 34L168 24", stroke="#6f8a4a") +
               ell(108, 24, 13, 6, LEAF, stroke_width=3) + ell(150, 22, 13, 6, LEAF, stroke_width=3), 4)


FLOWERS = {"white": ("#ffffff", YELLOW), "yellow": ("#ffe066", ORANGE)}


def flower_head(cx, cy, petal, core, r=22, pr=18):
    return ("".join(circ(cx + r * math.cos(a), cy + r * math.sin(a), pr, petal, stroke_width=4)
                    for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)]) + circ(cx, cy, pr * 0.8, core, stroke_width=4))


def flower_item(kind, w=100, h=160):
    petal, core = FLOWERS[kind]
    return svg(w, h, path("M50 156V70", stroke=LEAF, stroke_width=8) +
               path("M50 120C30 100 16 110 20 124C30 130 44 128 50 120Z", LEAF, stroke_width=4) +
               flower_head(50, 50, petal, core), 4)


def hung_teaser(w=180, h=220):
    """The teaser hung from the pole's step on a string, its fluffy head dangling."""
    b = [line(40, 0, 40, 34, stroke_width=4),
         g(teaser(0, 0, 1.0), "translate(40 34) rotate(80)")]
    return svg(w, h, "".join(b), 4)


def tied_flower(kind, w=120, h=180):
    """A flower tied to the pole with a ribbon."""
    petal, core = FLOWERS[kind]
    return svg(w, h, path("M60 176V70", stroke=LEAF, stroke_width=8) +
               path("M60 130C40 110 26 120 30 134C40 140 54 138 60 130Z", LEAF, stroke_width=4) +
               flower_head(60, 50, petal, core) +
               rect(14, 146, 92, 16, "#e4572e", rx=6, stroke_width=4), 4)


def flower_shop(open_, w=460, h=520):
    """The flower shop: pink and white awning, a flower on its sign; open, buckets of flowers."""
    b = [rect(6, 60, w - 12, h - 66, "#fde3e6")]
    sw = (w - 12) / 8
    for i in range(8):
        b.append(rect(6 + i * sw, 60, sw, 60, "#f7a1c4" if i % 2 == 0 else WHITE, stroke="none"))
    b.append(path(f"M6 60H{w-6}V120" + "".join(
        f"Q{n(6 + (i + 0.5) * sw)} 146 {n(6 + i * sw)} 120" for i in range(8, 0, -1)) + "Z"))
    b.append(rect(40, 6, w - 80, 54, WOOD))
    b.append(rect(70, 14, w - 140, 38, "#f8ecd4", rx=14, stroke_width=4))
    b.append(flower_head(w / 2 - 70, 33, "#f7a1c4", YELLOW, 9, 7))
    b.append(words("花", w / 2 + 10, 47, 34, fill=O))
    b.append(flower_head(w / 2 + 80, 33, "#ffe066", ORANGE, 9, 7))
    top, bot = 160, h - 6
    if not open_:
        b.append(rect(36, top, w - 72, bot - top, "#b3bfcb"))
        for y in range(top + 26, bot, 26):
            b.append(line(40, y, w - 40, y, stroke_width=3, stroke_opacity="0.45"))
        b.append(rect(w / 2 - 30, bot - 26, 60, 14, "#d5dde5", rx=7, stroke_width=4))
        return svg(w, h, "".join(b))
    b.append(rect(36, top, w - 72, bot - top, DARK))
    b.append(rect(36, top, w - 72, 26, SHUTTER))
    # buckets of flowers on the shelf
    b.append(rect(56, top + 120, w - 112, 18, WOOD, stroke_width=4))
    cols = ["#f7a1c4", "#ffffff", "#ffe066", "#f29c9c", "#c7a6e8"]
    for i in range(5):
        x = 90 + i * (w - 180) / 4
        b.append(path(f"M{x} {top+70}V{top+100}", stroke=LEAF, stroke_width=5))
        b.append(flower_head(x, top + 62, cols[i], YELLOW if cols[i] != "#ffe066" else ORANGE, 10, 9))
        b.append(path(f"M{x-22} {top+92}H{x+22}L{x+16} {top+120}H{x-16}Z", "#9aa7b4", stroke_width=4))
    # the counter the bunches lie on
    b.append(rect(56, bot - 120, w - 112, 110, WOOD, stroke_width=4))
    b.append(line(56, bot - 70, w - 56, bot - 70, stroke_width=4))
    return svg(w, h, "".join(b))


def kuro_teaser(left=False):
    """The black cat playing with the teaser (normal mood): the teaser in its paws."""
    body = cat("kuro", "normal", False) + teaser(96, 288, 0.9)
    if left:
        body = g(body, "translate(260 0) scale(-1 1)")
    return svg(260, 300, body)


def kuro_eat(left=False):
    return svg(260, 300, cat("kuro", "happy", left))


def kitten_letter(mood):
    """The kitten with the letter it posted: an envelope held against its chest."""
    env = g(rect(0, 0, 120, 80, "#fff3d6", rx=6, stroke_width=5) + path("M2 4L60 44L118 4", stroke_width=4) +
            circ(60, 44, 9, "#ef5a4f", stroke_width=3), "translate(50 190) rotate(8)")
    body = cat("kitten", mood, True, "") + env
    return svg(188, 216, g(body, "scale(0.72)"))


def tail_away(w=200, h=120):
    t = "M10 100C60 110 110 90 130 50C140 30 160 24 176 34"
    return svg(w, h, path(t, stroke_width=40) + path(t, stroke=KITTEN, stroke_width=28) +
               path(t, stroke=STRIPE, stroke_width=28, stroke_dasharray="9 17", stroke_linecap="butt"))


def sigh(w=120, h=90):
    return svg(w, h, circ(40, 56, 24, WHITE, stroke_width=4) + circ(80, 30, 16, WHITE, stroke_width=4) +
               circ(104, 14, 8, WHITE, stroke_width=3), 4)


def heart(w=120, h=110):
    return svg(w, h, path("M60 100C24 74 6 54 8 32C10 12 36 2 60 26C84 2 110 12 112 32C114 54 96 74 60 100Z",
                          "#f7a1c4"), 4)


def street30_centre():
    # pavement from svg 1150 (design -190); the low block wall the street cats lounge on
    # spans design x -540..-110, top at design 40 (svg 920).
    b = [sky(), soft_house(-30, 1150, 330, 560, WALLS[0], "#d98a6a"),
         soft_house(300, 1150, 300, 500, WALLS[2], "#8fb0c9"),
         soft_house(700, 1150, 420, 580, "#f2d0d4", "#b5869d"),
         paving(1150, 1480), rect(0, 1470, W, 30, "#d3c7b3", stroke="none"),
         rect(0, 1500, W, 420, "#8c8a8f", stroke="none")]
    wall = [rect(-10, 930, 440, 230, "#d8d2ca", stroke_opacity="0.6")]
    for y in range(930 + 50, 1150, 50):
        wall.append(line(-10, y, 430, y, stroke_width=3, stroke_opacity="0.35"))
    for r, y in enumerate(range(930, 1150, 50)):
        for x in range(40 + (r % 2) * 50, 430, 100):
            wall.append(line(x, y, x, min(y + 50, 1150), stroke_width=3, stroke_opacity="0.35"))
    wall.append(rect(-16, 912, 456, 26, "#c4bdb3", rx=6, stroke_width=5, stroke_opacity="0.6"))
    b.append("".join(wall))
    return svg(W, H, "".join(b))


def street30_right():
    b = [sky(clouds=((300, 220), (900, 300))), soft_house(-40, 1150, 360, 540, "#e8d4e4", "#c9a15a"),
         soft_house(330, 1150, 300, 470, WALLS[0], "#d98a6a"), soft_house(640, 1150, 460, 560, WALLS[2], "#8fb0c9")]
    # a wooden fence along the gardens
    f = []
    for x in range(0, W, 64):
        f.append(path(f"M{x+8} 1150V960L{x+30} 936L{x+52} 960V1150Z", "#e2b98e"))
    f.append(rect(0, 1000, W, 20, WOOD) + rect(0, 1090, W, 20, WOOD))
    b.append(g("".join(f), stroke_opacity="0.5"))
    b.append(paving(1150, 1480))
    b.append(rect(0, 1470, W, 30, "#d3c7b3", stroke="none") + rect(0, 1500, W, 420, "#8c8a8f", stroke="none"))
    # wires from the pole off to the right
    b.append(path("M380 150Q700 230 1080 170M380 238Q720 300 1080 260", stroke_width=4, stroke_opacity="0.45"))
    return svg(W, H, "".join(b))


def preview30():
    Wp, Hp = 720, 1280
    k = Wp / W
    b = [g(inner(street30_right()), f"scale({n(k)})")]
    put = lambda art, x, y, s: g(inner(art), f"translate({n(x)} {n(y)}) scale({n(s)})")
    from gen_art import pole
    b.append(put(pole(), (-220 - 100) * k + 360, (960 - 30 - 450) * k, k))
    b.append(put(hung_teaser(), (-130 - 90) * k + 360, (960 - -40 - 110) * k, k))
    b.append(placed("siro", "happy", False, (-420 - 104) * k + 360, (960 - -340 - 120) * k, 0.8 * k))
    b.append(placed("kitten", "happy", True, (-60 - 94) * k + 360, (960 - -390 - 108) * k, k))
    b.append(put(potted_tree(), (400 - 110) * k + 360, (960 - -250 - 180) * k, k))
    b.append(circ(360, 210, 150, WINDOW))
    b.append(circ(360, 210, 132, BUTTON, stroke="none"))
    b.append(words("30", 360, 210 + 68, 190))
    return svg(Wp, Hp, "".join(b))


def main():
    write(S29 + "street", street29())
    write(S29 + "wall_block", wall_block())
    write(S29 + "wall_plaster", wall_plaster())
    write(S29 + "wall_brick", wall_brick())
    write(S29 + "phone", phone())
    write(S29 + "signal", signal())
    write(S29 + "bubble", bubble())
    for coat, name in (("kuro", "mark_kuro"), ("siro", "mark_siro"), ("kitten", "mark_kitten")):
        write(S29 + name, mark(coat))
    write(S29 + "found", found29())
    write("Stage/stage29", preview29())

    write(S30 + "street_centre", street30_centre())
    write(S30 + "street_right", street30_right())
    write(S30 + "flower_closed", flower_shop(False))
    write(S30 + "flower_open", flower_shop(True))
    write(S30 + "tree", potted_tree())
    write(S30 + "catnip", catnip_pouch())
    write(S30 + "label", label_tag())
    write(S30 + "bait_stand", bait_stand())
    write(S30 + "catnip_in_dish", catnip_in_dish())
    write(S30 + "flower_white", flower_item("white"))
    write(S30 + "flower_yellow", flower_item("yellow"))
    write(S30 + "hung_teaser", hung_teaser())
    write(S30 + "hung_flower_white", tied_flower("white"))
    write(S30 + "hung_flower_yellow", tied_flower("yellow"))
    write(S30 + "kuro_teaser", kuro_teaser())
    write(S30 + "kitten_letter_left", kitten_letter("normal"))
    write(S30 + "kitten_letter_happy_left", kitten_letter("happy"))
    write(S30 + "tail", tail_away())
    write(S30 + "sigh", sigh())
    write(S30 + "heart", heart())
    write("Stage/stage30", preview30())


if __name__ == "__main__":
    main()
