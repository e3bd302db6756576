#!/usr/bin/python3
"""Draws the streets of stages 16 (the magic square) and 17 (the STOP letters) and their
previews, from the shapes of gen_art.py. Run from the project root:
    /usr/bin/python3 tools/art/stages_16_17.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_art as A  # noqa: E402
from gen_art import (O, SKY, PAVE, ROAD, WALLS, WOOD, LEAF, WHITE, GLASS, WINDOW, BUTTON, RED, YELLOW,  # noqa: E402
                     g, rect, circ, ell, path, poly, line, words, svg, inner, placed, n)

TILE = "#f8e6b8"       # a wooden number tile, a step brighter than the pavement
TILE_EDGE = "#e2c58a"
CHALK = "#4f7d62"
GLOW = "#ffe066"
BLUE = "#4f86d9"
POST_RED = "#ef5a4f"


def put(svgtext, wx, wy, w=None, h=None):
    """A picture placed in a 1080 x 1920 street by its centre in design units (y up)."""
    import re
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', svgtext)
    nw, nh = float(m.group(1)), float(m.group(2))
    w = w or nw
    h = h or nh * (w / nw)
    x, y = 540 + wx - w / 2, 960 - wy - h / 2
    return g(inner(svgtext), f"translate({n(x)} {n(y)}) scale({n(w / nw)} {n(h / nh)})")


def clouds():
    b = []
    for cx, cy in ((200, 250), (820, 170)):
        b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                   ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    return "".join(b)


def sparkle(x, y, r, fill=GLOW):
    k = r * 0.28
    d = (f"M{n(x)} {n(y - r)}Q{n(x + k)} {n(y - k)} {n(x + r)} {n(y)}Q{n(x + k)} {n(y + k)} {n(x)} {n(y + r)}"
         f"Q{n(x - k)} {n(y + k)} {n(x - r)} {n(y)}Q{n(x - k)} {n(y - k)} {n(x)} {n(y - r)}Z")
    return path(d, fill, stroke_width=4)


def heart(x, y, s=1.0, fill="#f7a1c4"):
    d = "M0 -10C-20 -30 -40 -10 -20 10L0 30L20 10C40 -10 20 -30 0 -10Z"
    return g(path(d, fill, stroke_width=4), f"translate({n(x)} {n(y)}) scale({n(s)})")


# ---------------------------------------------------------------- stage 16: the magic square
SQUARE = [[2, 7, 6], [9, None, 1], [4, 3, 8]]


def number_tile(num, size=120):
    s = size / 120
    b = [rect(4, 8, 112, 108, TILE_EDGE, rx=16, stroke="none"),
         rect(4, 4, 112, 108, TILE, rx=16, stroke_width=4),
         words(str(num), 60, 93, 96, fill=A.O)]
    return svg(size, size, g("".join(b), f"scale({n(s)})"), sw=4)


def board():
    """The magic square on its board: eight tiles and the empty centre."""
    W = 540
    b = [rect(6, 6, W - 12, W - 12, WOOD, rx=18),
         rect(30, 30, W - 60, W - 60, CHALK, rx=8, stroke_width=4)]
    for r in range(3):
        for c in range(3):
            x, y = 45 + c * 150, 45 + r * 150
            v = SQUARE[r][c]
            if v is None:
                b.append(dashed_box(x + 11, y + 11, 128, 128, 14, 16, 12, stroke=WHITE, stroke_width=5,
                                    stroke_opacity="0.85"))
            else:
                b.append(g(inner(number_tile(v, 128)), f"translate({x + 11} {y + 11})"))
    # chalk lines between the cells
    for i in (1, 2):
        b.append(line(45 + i * 150, 52, 45 + i * 150, W - 52, stroke=WHITE, stroke_width=3, stroke_opacity="0.35"))
        b.append(line(52, 45 + i * 150, W - 52, 45 + i * 150, stroke=WHITE, stroke_width=3, stroke_opacity="0.35"))
    return svg(W, W, "".join(b))


def board_glow():
    W = 620
    b = [rect(16, 16, W - 32, W - 32, "none", rx=30, stroke=GLOW, stroke_width=26),
         rect(40 + 190, 40 + 190, 160, 160, "none", rx=18, stroke=GLOW, stroke_width=14)]
    for x, y, r in ((30, 30, 44), (W - 30, 30, 36), (30, W - 30, 36), (W - 30, W - 30, 44), (W / 2, 14, 30)):
        b.append(sparkle(x, y, r))
    return svg(W, W, "".join(b), sw=4)


def circle_chalk(glow=False):
    """The magic circle drawn on the ground in front of the board (seen at a slant)."""
    W, H = 700, 220
    cx, cy = W / 2, H / 2
    col = GLOW if glow else WHITE
    op = "1" if glow else "0.75"
    sw = 14 if glow else 7
    b = [ell(cx, cy, 330, 96, "none", stroke=col, stroke_width=sw, stroke_opacity=op),
         ell(cx, cy, 280, 78, "none", stroke=col, stroke_width=sw * 0.6, stroke_opacity=op)]
    pts = []
    import math
    for i in range(6):
        a = math.pi / 2 + i * math.pi / 3
        pts.append((cx + 270 * math.cos(a), cy + 74 * math.sin(a)))
    for tri in (pts[0::2], pts[1::2]):
        b.append(poly(tri, "none", stroke=col, stroke_width=sw * 0.6, stroke_opacity=op))
    if glow:
        b.insert(0, ell(cx, cy, 320, 90, "#fff6c2", stroke="none", opacity="0.55"))
    return svg(W, H, "".join(b))


def puff():
    W, H = 340, 240
    b = [circ(120, 140, 70, "#fffaf0"), circ(200, 110, 80, "#fffaf0"), circ(260, 160, 56, "#fffaf0"),
         circ(90, 180, 44, "#fffaf0"), ell(170, 186, 130, 40, "#fffaf0", stroke="none")]
    b += [sparkle(50, 60, 26), sparkle(300, 50, 22)]
    return svg(W, H, "".join(b), sw=5)


def maru():
    W = 420
    b = [circ(W / 2, W / 2, 160, "none", stroke=A.O, stroke_width=58),
         circ(W / 2, W / 2, 160, "none", stroke=RED, stroke_width=44)]
    return svg(W, W, "".join(b))


def batu():
    W = 420
    d = "M90 90L330 330M330 90L90 330"
    b = [path(d, stroke=A.O, stroke_width=70), path(d, stroke=BLUE, stroke_width=56)]
    return svg(W, W, "".join(b))


def bench():
    W, H = 300, 150
    b = [rect(30, 70, 20, 76, "#8a6a58", stroke_width=5), rect(250, 70, 20, 76, "#8a6a58", stroke_width=5),
         rect(10, 54, 280, 26, WOOD, rx=6), rect(20, 6, 260, 22, WOOD, rx=6),
         rect(44, 28, 12, 28, "#8a6a58", stroke_width=4), rect(244, 28, 12, 28, "#8a6a58", stroke_width=4)]
    return svg(W, H, "".join(b), sw=5)


def planter():
    W, H = 300, 230
    b = []
    for x, y, col in ((60, 70, "#f7a1c4"), (110, 40, YELLOW), (190, 46, "#f7a1c4"), (240, 80, WHITE), (150, 84, "#ff9f68")):
        b.append(line(x, y + 14, x, 150, stroke=A.O, stroke_width=10))
        b.append(line(x, y + 14, x, 150, stroke=LEAF, stroke_width=5))
        for k in range(5):
            import math
            a = k * 2 * math.pi / 5
            b.append(circ(x + 15 * math.cos(a), y + 15 * math.sin(a), 11, col, stroke_width=4))
        b.append(circ(x, y, 8, "#f4d35e", stroke_width=3))
    b.append(path("M40 120C60 96 90 110 100 124C120 100 170 100 190 124C210 104 250 104 262 124Z", LEAF, stroke_width=5))
    b.append(path("M20 124H280L262 226H38Z", "#d98a6a", stroke_width=5))
    b.append(line(30, 150, 270, 150, stroke_width=4, stroke_opacity="0.4"))
    return svg(W, H, "".join(b))


def street16():
    W, H = 1080, 1920
    b = [rect(0, 0, W, H, "#d9eef7", stroke="none"), clouds(),
         A.house_row(560, 1010, [WALLS[1], WALLS[2], WALLS[0]], seed=3)]
    b.append(rect(0, 1000, W, 920, PAVE, stroke="none"))
    b.append(rect(0, 1000, W, 16, "#d3c7b3", stroke="none"))
    # plaza stones
    for y in range(1090, 1920, 110):
        b.append(line(0, y, W, y, stroke=A.O, stroke_width=3, stroke_opacity="0.13"))
    for x in range(-60, W + 120, 140):
        b.append(line(x, 1016, x - 90, 1920, stroke=A.O, stroke_width=3, stroke_opacity="0.13"))
    # the board's two posts, standing on the plaza behind the magic circle
    for x in (330, 750):
        b.append(rect(x - 14, 860, 28, 230, "#8a6a58", stroke_width=5))
        b.append(ell(x, 1092, 34, 10, "#8a6a58", stroke_width=4))
    b.append(put(circle_chalk(), 0, -330))
    return svg(W, H, "".join(b))


def cat_clear16():
    W = 720
    b = [circ(360, 360, 340, "#efe6f8", stroke="none", opacity="0.95"), circ(360, 360, 340, "none"),
         g(inner(circle_chalk(True)), "translate(150 545) scale(0.6)"),
         placed("mike", "happy", False, 90, 150, 1.4),
         placed("kitten", "happy", True, 360, 290, 1.0),
         sparkle(600, 170, 34), sparkle(140, 140, 26), heart(610, 270, 1.1), sparkle(620, 420, 22)]
    return svg(W, W, "".join(b))


# ---------------------------------------------------------------- stage 17: STOP on the road
def letter_tile(ch, size=110):
    s = size / 110
    b = [rect(4, 8, 102, 98, "#f0d9c4", rx=14, stroke="none"),
         rect(4, 4, 102, 98, "#fffaf0", rx=14, stroke_width=4),
         words(ch, 55, 86, 92, fill=POST_RED, stroke=A.O, sw=3)]
    return svg(size, size, g("".join(b), f"scale({n(s)})"), sw=4)


def road_letter(ch):
    """A letter painted on the road, drawn tall and narrow like real road markings."""
    W, H = 60, 96
    return svg(W, H, g(words(ch, 30, 0, 80, fill=WHITE, stroke=A.O, sw=3), "translate(0 92) scale(1 1.5)"), sw=4)


def dashed_box(x, y, w, h, corner, dash, gap, **a):
    """A box outline of dashes along its four sides, the corners left open. Each dash is a
    segment of its own: the SVG reader's dashing of a closed rounded rectangle now and then
    fills a wedge across it."""
    d = []
    for x0, y0, dx, dy, length in ((x + corner, y, 1, 0, w - 2 * corner), (x + corner, y + h, 1, 0, w - 2 * corner),
                                   (x, y + corner, 0, 1, h - 2 * corner), (x + w, y + corner, 0, 1, h - 2 * corner)):
        count = max(1, round((length + gap) / (dash + gap)))
        step = (length - dash) / (count - 1) if count > 1 else 0
        for i in range(count):
            sx, sy = x0 + dx * (i * step + (0 if count > 1 else (length - dash) / 2)), y0 + dy * (i * step)
            d.append(f"M{A.n(sx)} {A.n(sy)}{'h' if dx else 'v'}{dash}")
    return path("".join(d), stroke_linecap="butt", **a)


def marking():
    W, H = 250, 150
    return svg(W, H, dashed_box(6, 6, W - 12, H - 12, 10, 18, 12, stroke=WHITE, stroke_width=6, stroke_opacity="0.9"))


def postbox():
    W, H = 200, 380
    yubin = "M62 150H138M62 172H138M100 172V228"  # the post mark
    b = [rect(80, 290, 40, 84, "#a9a29a", stroke_width=5),
         path("M20 70C20 30 56 10 100 10C144 10 180 30 180 70V300H20Z", POST_RED),
         rect(44, 84, 112, 24, "#3b2f2f", rx=10, stroke="none"),
         rect(52, 130, 96, 116, WHITE, rx=12, stroke_width=4),
         path(yubin, stroke=POST_RED, stroke_width=12),
         rect(40, 262, 120, 26, "#d9483e", rx=6, stroke_width=4)]
    return svg(W, H, "".join(b))


def post_letter():
    W, H = 90, 64
    b = [rect(4, 4, 82, 56, "#fff3d6", rx=6, stroke_width=4), path("M6 8L45 36L84 8", stroke_width=4),
         circ(45, 36, 8, RED, stroke_width=3)]
    return svg(W, H, "".join(b), sw=4)


def street17():
    W, H = 1080, 1920
    b = [rect(0, 0, W, H, "#d9eef7", stroke="none"), clouds()]
    # houses on the left, soft
    houses = A.house_row(420, 800, [WALLS[0], WALLS[2]], seed=1)
    b.append(f'<g transform="translate(0 0)">{houses}</g>')
    # the post office on the right: the sign's letters are taken off it one by one
    po = [rect(530, 330, 560, 470, "#f4efe6"), rect(510, 300, 600, 50, "#d9483e", rx=8),
          rect(570, 420, 460, 140, "#fffaf0", rx=12, stroke_width=5),
          rect(590, 440, 420, 100, "#f3ebe0", rx=8, stroke_width=3, stroke_opacity="0.5"),
          rect(700, 610, 180, 190, "#9fc3d8"), line(790, 610, 790, 800, stroke_width=4),
          rect(560, 610, 110, 110, GLASS, rx=6, stroke_width=4), rect(920, 610, 110, 110, GLASS, rx=6, stroke_width=4)]
    for sx in (584, 1016):
        po.append(circ(sx, 490, 6, "#a9a29a", stroke_width=3))
    po.append(path("M928 376H972M928 392H972M950 392V420", stroke=POST_RED, stroke_width=8))
    b.append(g("".join(po), stroke_opacity="0.6"))
    # far pavement, kerb, road, near pavement
    b.append(rect(0, 800, W, 150, PAVE, stroke="none"))
    for x in range(0, W, 120):
        b.append(line(x, 800, x - 30, 950, stroke=A.O, stroke_width=3, stroke_opacity="0.15"))
    b.append(rect(0, 945, W, 15, "#d3c7b3", stroke="none"))
    b.append(rect(0, 960, W, 340, ROAD, stroke="none"))
    b.append(rect(0, 1300, W, 14, "#d3c7b3", stroke="none"))
    b.append(rect(0, 1314, W, 606, PAVE, stroke="none"))
    for x in range(0, W, 120):
        b.append(line(x, 1314, x - 40, 1920, stroke=A.O, stroke_width=3, stroke_opacity="0.15"))
    # the zebra crossing (x -400..-180 in design units) and its stop line
    for i in range(6):
        y = 985 + i * 52
        b.append(rect(150, y, 200, 30, WHITE, rx=3, stroke="none", opacity="0.95"))
    b.append(rect(364, 990, 10, 290, WHITE, stroke="none", opacity="0.9"))
    # centre line
    for x in (640, 880):
        b.append(rect(x, 1000, 120, 10, YELLOW, rx=5, stroke="none", opacity="0.9"))
    b.append(rect(-60, 1000, 120, 10, YELLOW, rx=5, stroke="none", opacity="0.9"))
    # a planter on the near pavement, the letter lies at its foot
    b.append(put(planter(), -10, -410, 220))
    return svg(W, H, "".join(b))


def speed_lines():
    W, H = 160, 120
    return svg(W, H, A.speed_lines(20, 20, 3, 130, 1))


def cat_clear17():
    W = 720
    b = [circ(360, 360, 340, "#fde7cf", stroke="none", opacity="0.95"), circ(360, 360, 340, "none"),
         g(inner(road_letter("S")) + g(inner(road_letter("T")), "translate(64 0)") +
           g(inner(road_letter("O")), "translate(128 0)") + g(inner(road_letter("P")), "translate(192 0)"),
           "translate(238 560) scale(1 0.8)"),
         placed("mike", "happy", False, 90, 130, 1.4),
         placed("kitten", "happy", True, 360, 270, 1.0),
         heart(610, 170, 1.2), heart(130, 150, 0.9), sparkle(620, 300, 26)]
    return svg(W, W, "".join(b))


# ---------------------------------------------------------------- previews
def kit(name):
    with open(os.path.join(A.ROOT, name + ".svg")) as f:
        return f.read()


def badge(stage):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            words(str(stage), 360, 210 + 68, 190))


def preview(street, props, stage, drop=200):
    """The street as it first looks, lowered under the badge (the part under the item box
    is left out), scaled to 720 x 1280."""
    sky = rect(0, 0, 1080, drop + 10, "#d9eef7", stroke="none")
    body = g(sky + g(inner(street) + "".join(props), f"translate(0 {drop})"), "scale(0.6667)")
    return svg(720, 1280, body + badge(stage))


def write_all():
    d16 = "image/Stages/stage16/"
    A.write(d16 + "street", street16())
    A.write(d16 + "board", board())
    A.write(d16 + "board_glow", board_glow())
    A.write(d16 + "circle_glow", circle_chalk(True))
    A.write(d16 + "puff", puff())
    A.write(d16 + "maru", maru())
    A.write(d16 + "batu", batu())
    A.write(d16 + "bench", bench())
    A.write(d16 + "planter", planter())
    for v in (4, 5, 6):
        A.write(d16 + f"tile{v}", number_tile(v))
    A.write(d16 + "cat_clear", cat_clear16())

    d17 = "image/Stages/stage17/"
    A.write(d17 + "street", street17())
    A.write(d17 + "postbox", postbox())
    A.write(d17 + "post_letter", post_letter())
    A.write(d17 + "heart", svg(90, 80, heart(45, 34, 1.3)))
    A.write(d17 + "car", A.car("#f3a46b"))
    A.write(d17 + "speed_lines", speed_lines())
    A.write(d17 + "marking", marking())
    for ch in "STOP":
        A.write(d17 + f"tile_{ch}", letter_tile(ch))
        A.write(d17 + f"road_{ch}", road_letter(ch))
    A.write(d17 + "cat_clear", cat_clear17())

    # previews: the streets as they first look
    cats = lambda coat, mood, left, wx, wy, w: put(A.cat_svg(coat, mood, left), wx, wy, w)
    p16 = [put(board(), 0, 330, 540), put(bench(), -370, -60, 260), put(number_tile(4), -360, 5, 100),
           put(planter(), 390, -40, 260), put(number_tile(5), 392, -8, 100), put(number_tile(6), 330, -455, 100),
           cats("mike", "normal", False, -390, -330, 208)]
    A.write("Stage/stage16", preview(street16(), p16, 16))
    p17 = [put(postbox(), -140, 150, 170)]
    for i, ch in enumerate("POST"):
        p17.append(put(letter_tile(ch), 95 + i * 110, 470, 100))
    p17 += [put(marking(), -50, -200), cats("mike", "normal", False, -440, -440, 187),
            put(kit("kit/props/question"), -370, -310, 84), put(A.car("#f3a46b"), 520, -190, 520),
            put(kit("kit/items/letter"), -50, -500, 120)]
    A.write("Stage/stage17", preview(street17(), p17, 17))


if __name__ == "__main__":
    write_all()
    print("stages 16 and 17 drawn", file=sys.stderr)
