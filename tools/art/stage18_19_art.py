#!/usr/bin/python3
"""Writes the pictures of stage 18 (the tap, the liquor shop and the dish) and stage 19
(the ladder lottery) under assets/image/Stages/, and their stage previews.

Built from the kit's shapes in gen_art.py. Street coordinates: a picture's pixel (px, py)
in a 1080 x 1920 street is the design point (px - 540, 960 - py).
Run: /usr/bin/python3 tools/art/stage18_19_art.py  (from the project root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_art as k  # noqa: E402
from gen_art import (O, SKY, PAVE, ROAD, WALLS, SHUTTER, WOOD, LEAF, KITTEN, STRIPE, SIRO, KURO, ORANGE,  # noqa: E402
                     YELLOW, WHITE, GLASS, DARK, WINDOW, BUTTON, RED, PINK, rect, circ, ell, path, poly, line, g,
                     svg, write, inner, placed, words)

W, H = 1080, 1920
BRASS = "#e0b75a"
WATER = "#9fd3ec"
WATER_DEEP = "#6fb8de"
CONCRETE = "#c9c2b8"
BLUE = "#6aa9d6"
BEER = "#e9a93c"


def px(x, y):
    """Design point to street pixel."""
    return 540 + x, 960 - y


def sky_and_houses(sky, seed, clouds=((220, 260), (780, 180))):
    b = [rect(0, 0, W, H, sky, stroke="none")]
    for cx, cy in clouds:
        b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                   ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    b.append(k.house_row(620, 1150, WALLS, seed=seed))
    return b


def pavement():
    b = [rect(0, 1150, W, 330, PAVE, stroke="none")]
    for x in range(0, W, 120):
        b.append(line(x, 1150, x - 40, 1480, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    b.append(rect(0, 1470, W, 30, "#d3c7b3", stroke="none"))
    b.append(rect(0, 1500, W, 420, ROAD, stroke="none"))
    for x in range(40, W, 260):
        b.append(rect(x, 1700, 150, 18, WHITE, rx=9, stroke="none", opacity="0.8"))
    return b


def found(disc):
    """The kitten-found picture of the other stages, on a disc of the stage's own colour."""
    src = os.path.join(k.ROOT, "image/Stages/stage04/cat_clear.svg")
    with open(src) as f:
        text = f.read()
    return text.replace('fill="#fff1c9"', f'fill="{disc}"', 1)


def badge(stage):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            words(str(stage), 360, 210 + 68, 190))


def scale_of(s):
    return f"{round(s, 4):g}"  # k.n keeps one decimal, too coarse for a scale


def at(body, x, y, s=1.0):
    return g(body, f"translate({k.n(x)} {k.n(y)}) scale({scale_of(s)})")


# ================================================================ stage 18
def gear(cx, cy, r, fill, teeth=8):
    """A toothed wheel: the tap's handle."""
    pts = []
    for i in range(teeth * 4):
        a = i * 2 * math.pi / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return (poly(pts, fill, stroke_width=4) + circ(cx, cy, r * 0.42, "#dcefff", stroke_width=4) +
            circ(cx, cy, r * 0.16, O, stroke="none"))


def flower_head(cx, cy, petal, centre, r=22, pr=18):
    out = "".join(circ(cx + r * math.cos(a), cy + r * math.sin(a), pr, petal, stroke_width=4)
                  for a in [i * 2 * math.pi / 6 - math.pi / 2 for i in range(6)])
    return out + circ(cx, cy, pr * 0.8, centre, stroke_width=4)


FLOWERS = {"white": ("#ffffff", "#f4d35e"), "yellow": ("#ffd84a", "#e8954a")}


def flower_item(kind):
    petal, centre = FLOWERS[kind]
    b = (path("M50 156V72", stroke=LEAF, stroke_width=9) +
         path("M50 124C30 104 14 112 18 128C28 134 44 132 50 124Z", "#8fcf8c", stroke_width=4) +
         path("M50 104C70 86 86 92 84 108C74 116 58 114 50 104Z", "#8fcf8c", stroke_width=4) +
         flower_head(50, 50, petal, centre))
    return svg(100, 160, b, 4)


# The tap on its concrete post, 220 x 420: the spindle at (125, 126), the spout's mouth at
# (190, 220).
def tap(handle):
    b = [rect(66, 150, 88, 264, CONCRETE, stroke_width=5),
         rect(58, 140, 104, 20, "#b3aca2", rx=6, stroke_width=5),
         line(90, 200, 90, 390, stroke_width=3, stroke_opacity="0.25"),
         rect(60, 400, 100, 14, "#b3aca2", rx=4, stroke_width=4),
         # the brass body and its spout
         path("M100 160H170C186 160 194 172 194 190V214H178V192C178 184 174 180 168 180H100Z", BRASS,
              stroke_width=5),
         rect(174, 212, 24, 12, "#c99a3e", rx=3, stroke_width=4),
         rect(108, 146, 34, 18, "#c99a3e", rx=4, stroke_width=4),
         rect(118, 112, 14, 36, "#a9a29a", stroke_width=4)]
    if handle == "gear":
        b.append(gear(125, 100, 46, BLUE))
    elif handle in FLOWERS:
        petal, centre = FLOWERS[handle]
        b.append(flower_head(125, 96, petal, centre, 26, 20))
    return svg(220, 420, "".join(b), 5)


# What comes out of the tap, in a 280 x 350 box whose top-left is 120 units left of the
# spout's mouth: the stream falls at x 120 and the puddle lies around (140, 312).
def tap_out(kind):
    b = []
    if kind == "water":
        b.append(ell(140, 312, 130, 34, WATER, stroke_width=4))
        b.append(ell(120, 306, 70, 14, WATER_DEEP, stroke="none", opacity="0.6"))
        b.append(path("M112 0C110 100 112 200 114 300H128C128 200 130 100 128 0Z", WATER, stroke_width=4))
        b.append(path("M120 40V120M121 170V250", stroke=WHITE, stroke_width=4, stroke_opacity="0.8"))
        for sx, sy in ((80, 290), (170, 284), (200, 300)):
            b.append(circ(sx, sy, 7, WATER, stroke_width=3))
    else:
        petal = FLOWERS[kind][0]
        drops = ((120, 40, 10), (108, 120, -20), (132, 190, 30), (116, 250, -10))
        for x, y, rot in drops:
            b.append(g(ell(0, 0, 14, 9, petal, stroke_width=3), f"translate({x} {y}) rotate({rot})"))
        for x, y, rot in ((80, 316, 15), (150, 322, -25), (190, 310, 40), (118, 330, 0)):
            b.append(g(ell(0, 0, 14, 9, petal, stroke_width=3), f"translate({x} {y}) rotate({rot})"))
        b.append(path("M120 6C116 14 116 20 120 22C124 20 124 14 120 6Z", WATER, stroke_width=3))
    return svg(280, 350, "".join(b), 4)


def dish_water():
    b = [path("M14 44H226C222 84 190 104 120 104C50 104 18 84 14 44Z", "#f3a46b", stroke_width=4),
         ell(120, 44, 106, 12, "#f8c89a", stroke_width=4),
         ell(120, 42, 94, 10, WATER_DEEP, stroke_width=3),
         path("M70 40Q90 34 110 40M136 44Q150 40 164 44", stroke=WHITE, stroke_width=4),
         path("M80 76Q120 88 160 76", stroke=WHITE, stroke_width=6, stroke_opacity="0.7")]
    return svg(240, 110, "".join(b), 4)


def dish_beer():
    b = [path("M14 44H226C222 84 190 104 120 104C50 104 18 84 14 44Z", "#f3a46b", stroke_width=4),
         ell(120, 44, 106, 12, "#f8c89a", stroke_width=4),
         ell(120, 44, 90, 8, BEER, stroke="none"),
         path("M44 42C50 30 66 30 72 40C80 28 100 28 106 40C114 30 134 30 140 40C150 28 170 30 176 42Z",
              WHITE, stroke_width=3),
         path("M80 76Q120 88 160 76", stroke=WHITE, stroke_width=6, stroke_opacity="0.7")]
    return svg(240, 110, "".join(b), 4)


def hedge():
    b = [path("M20 270C4 220 10 160 44 140C40 90 90 56 130 78C160 30 230 50 232 104C262 120 262 200 244 270Z",
              LEAF, stroke_width=6),
         path("M70 200C86 210 104 206 112 192M150 140C166 150 184 146 192 134M150 230C166 240 184 236 192 222",
              stroke_width=5, stroke_opacity="0.5"),
         circ(60, 170, 9, "#f7b6c8", stroke_width=3), circ(200, 190, 9, "#f7b6c8", stroke_width=3),
         circ(120, 120, 9, WHITE, stroke_width=3)]
    return svg(260, 280, "".join(b))


def street18():
    b = sky_and_houses(SKY, 3)
    # a low garden wall behind the tap and the hedge
    b.append(g(rect(0, 1030, W, 120, "#d8d2ca") + line(0, 1090, W, 1090, stroke_width=3) +
               "".join(line(x, 1030 + (60 if (x // 120) % 2 else 0), x, 1090 + (60 if (x // 120) % 2 else 0),
                            stroke_width=3) for x in range(60, W, 120)) +
               rect(0, 1018, W, 20, "#c4bdb3", rx=6), stroke_opacity="0.35"))
    b += pavement()
    return svg(W, H, "".join(b))


def shop18():
    """The liquor shop's front, 560 x 640: its doorway (420 x 400) spans x 70-490, y 234-634."""
    w, h = 560, 640
    b = [rect(6, 70, w - 12, h - 76, WALLS[1]),
         rect(40, 6, w - 80, 70, WOOD),
         rect(70, 22, w - 140, 38, "#f8ecd4", rx=12, stroke_width=4)]
    # the sign: a beer bottle between two sake cups
    b.append(g(rect(-9, -2, 18, 10, "#8a5a2b", stroke_width=3) + rect(-12, 8, 24, 22, BEER, rx=4, stroke_width=3),
               "translate(280 26)"))
    for x in (200, 360):
        b.append(path(f"M{x-14} 32H{x+14}L{x+10} 52H{x-10}Z", WHITE, stroke_width=3))
    stripes = []
    sw = (w - 12) / 8
    for i in range(8):
        stripes.append(rect(6 + i * sw, 76, sw, 64, "#6aa9d6" if i % 2 == 0 else WHITE, stroke="none"))
    b.append("".join(stripes))
    b.append(path(f"M6 76H{w-6}V140" + "".join(
        f"Q{k.n(6 + (i + 0.5) * sw)} 168 {k.n(6 + i * sw)} 140" for i in range(8, 0, -1)) + "Z"))
    b.append(rect(64, 228, 432, 410, "#b3aca2", stroke_width=5))  # the doorway's frame
    b.append(rect(70, 234, 420, 400, DARK, stroke="none"))
    # crates of bottles beside the door
    b.append(rect(10, 560, 50, 74, WOOD, stroke_width=4))
    b.append(rect(500, 560, 50, 74, WOOD, stroke_width=4))
    return svg(w, h, "".join(b))


def shutter():
    w, h = 420, 400
    b = [rect(3, 3, w - 6, h - 6, "#aebbc8", stroke_width=5)]
    for y in range(30, h - 10, 28):
        b.append(line(8, y, w - 8, y, stroke_width=3, stroke_opacity="0.5"))
    b.append(rect(w / 2 - 36, h - 34, 72, 16, "#d6dde4", rx=8, stroke_width=4))
    return svg(w, h, "".join(b), 5)


def shop_inside():
    """The open shop: shelves of bottles at the back, the rolled-up shutter at the top and a
    counter at the left; the beer stands on the counter, the bucket on the floor."""
    w, h = 420, 400
    b = [rect(0, 0, w, h, "#5a4f55", stroke="none"),
         rect(0, 0, w, 30, SHUTTER, stroke_width=4)]
    for y in (110, 200):
        b.append(rect(16, y, w - 32, 14, WOOD, stroke_width=4))
        for i, col in enumerate(("#7fb77e", "#8a5a2b", "#e8e0d0", "#7fb77e", "#8a5a2b", "#e8e0d0", "#8a5a2b")):
            x = 36 + i * 52
            b.append(rect(x, y - 56, 24, 56, col, rx=6, stroke_width=3, stroke_opacity="0.6"))
            b.append(rect(x + 7, y - 70, 10, 16, col, stroke_width=3, stroke_opacity="0.6"))
    b.append(rect(10, 280, 200, 120, WOOD, stroke_width=5))
    b.append(line(10, 320, 210, 320, stroke_width=4))
    return svg(w, h, "".join(b), 5)


def beer_item():
    b = [rect(22, 8, 26, 18, "#c9a15a", rx=3, stroke_width=4),
         path("M24 26H46V58C60 70 62 80 62 96V168C62 174 58 178 52 178H18C12 178 8 174 8 168V96C8 80 10 70 24 58Z",
              "#b06a2a", stroke_width=4),
         rect(8, 104, 54, 44, "#ffe08a", stroke_width=4),
         path("M22 126H48", stroke=RED, stroke_width=6),
         path("M16 72V92", stroke=WHITE, stroke_width=5, stroke_opacity="0.6")]
    return svg(70, 186, "".join(b), 4)


def handle_item():
    return svg(120, 120, gear(60, 60, 54, "#7bb8e4"), 4)


def bucket(water):
    b = [path("M20 50H180L160 190H40Z", "#8cc0e6"), ell(100, 50, 80, 18, "#b4d7f0")]
    if water:
        b.append(ell(100, 54, 70, 12, WATER_DEEP, stroke_width=3))
        b.append(path("M70 52Q86 46 100 52", stroke=WHITE, stroke_width=4))
    b.append(path("M24 50C24 -10 176 -10 176 50", stroke_width=5))
    return svg(200, 200, "".join(b), 5)


def planter():
    b = [rect(6, 40, 308, 94, WOOD),
         line(6, 70, 314, 70, stroke_width=4, stroke_opacity="0.5"),
         rect(0, 28, 320, 20, "#9a6a45", rx=6, stroke_width=5),
         path("M40 34C50 10 70 6 80 30M230 34C240 8 262 6 272 30", "#8fcf8c", stroke_width=4)]
    return svg(320, 140, "".join(b))


def street18_right():
    b = sky_and_houses("#d9eef7", 1, ((300, 220), (820, 300)))
    # a utility pole at the right with a hook, where the handle hangs
    b.append(g(inner(k.pole()), "translate(830 360)", stroke_opacity="0.6"))
    hx, hy = px(390, 318)
    b.append(path(f"M{hx-16} {hy-10}H{hx}V{hy+12}C{hx} {hy+24} {hx+14} {hy+24} {hx+14} {hy+12}", stroke_width=6))
    b += pavement()
    return svg(W, H, "".join(b))


def preview18():
    sc = 720 / 1080
    b = [g(inner(street18()), f"scale({scale_of(sc)})")]

    def put(body, x, y, w, h, s=1.0):
        # place a picture of size (w, h) centred on design point (x, y)
        cx, cy = px(x, y)
        return at(body, (cx - w * s / 2) * sc, (cy - h * s / 2) * sc, s * sc)
    b.append(put(inner(tap("gear")), -360, -90, 220, 420))
    b.append(put(inner(tap_out("water")), -400 + 140, -100 - 175, 280, 350))
    b.append(at(placed("mike", "happy", False, 0, 0, 1.0), *(v * sc for v in (px(-134, -180))), 0.8 * sc))
    b.append(put(inner(dish_water()), 170, -440, 240, 110))
    b.append(at(placed("kitten", "happy", True, 0, 0, 1.0), *(v * sc for v in (px(175, -306))), 0.8 * sc))
    b.append(put(inner(hedge()), 430, -260, 260, 280))
    b.append(badge(18))
    return svg(720, 1280, "".join(b))


def stage18():
    d = "image/Stages/stage18/"
    write(d + "street", street18())
    write(d + "street_right", street18_right())
    for name, handle in (("tap", None), ("tap_flower_white", "white"), ("tap_flower_yellow", "yellow"),
                         ("tap_handle", "gear")):
        write(d + name, tap(handle))
    write(d + "puddle", tap_out("water"))
    write(d + "petals_white", tap_out("white"))
    write(d + "petals_yellow", tap_out("yellow"))
    write(d + "dish_beer", dish_beer())
    write(d + "dish_water", dish_water())
    write(d + "hedge", hedge())
    write(d + "shop", shop18())
    write(d + "shutter", shutter())
    write(d + "shop_inside", shop_inside())
    write(d + "beer", beer_item())
    write(d + "handle", handle_item())
    write(d + "flower_white", flower_item("white"))
    write(d + "flower_yellow", flower_item("yellow"))
    write(d + "bucket", bucket(False))
    write(d + "bucket_water", bucket(True))
    write(d + "planter", planter())
    write(d + "found", found("#dcf0fa"))
    write("Stage/stage18", preview18())


# ================================================================ stage 19
LINES = (-300, -100, 100, 300)        # the four runs, design x
TOP, BOTTOM = 430, -150               # where the runs start and reach the flaps
RUNGS = ((0, 360), (2, 300), (1, 220), (0, 130), (2, 50), (1, -20), (0, -80), (2, -100))
COLOURS = {"blue": "#5b9bd5", "green": "#5cb85c", "red": "#e4572e", "yellow": "#f4c430"}
FLAP_Y = -240                         # the flaps' centres


def run_path(start):
    """The points a run passes from the top of line `start` to its flap (design units)."""
    line_i, y = start, TOP
    pts = [(LINES[line_i], y)]
    while True:
        nxt = None
        for left, ry in RUNGS:
            if ry < y and line_i in (left, left + 1) and (nxt is None or ry > nxt[1]):
                nxt = (left, ry)
        if nxt is None:
            break
        left, ry = nxt
        pts.append((LINES[line_i], ry))
        line_i = left + 1 if line_i == left else left
        pts.append((LINES[line_i], ry))
        y = ry
    pts.append((LINES[line_i], BOTTOM))
    return pts, line_i


def flap_closed(cx, cy):
    x, y = cx - 65, cy - 75
    return (path(f"M{x} {y+150}V{y+60}C{x} {y+20} {x+30} {y} {x+65} {y}C{x+100} {y} {x+130} {y+20} {x+130} {y+60}"
                 f"V{y+150}Z", "#9a6a45", stroke_width=5) +
            path(f"M{x+14} {y+150}V{y+64}C{x+14} {y+32} {x+38} {y+16} {x+65} {y+16}C{x+92} {y+16} {x+116} {y+32}"
                 f" {x+116} {y+64}V{y+150}Z", "#c48a5c", stroke_width=4) +
            circ(cx, y + 40, 6, YELLOW, stroke_width=3))


def tail_out(coat):
    """A tail lying out from under a flap, 120 x 80; its root is at the flap's foot."""
    d = "M20 20C40 60 90 60 96 30"
    fill = coat or KITTEN
    out = path(d, stroke_width=34) + path(d, stroke=fill, stroke_width=22)
    if coat is None:
        out += path(d, stroke=STRIPE, stroke_width=22, stroke_dasharray="8 14", stroke_linecap="butt")
    return svg(120, 80, out)


def lanterns(b, y0=290, sag=50):
    b.append(path(f"M0 {y0}Q540 {y0 + 2 * sag} 1080 {y0}", stroke_width=4, stroke_opacity="0.6"))
    for i, x in enumerate(range(60, 1080, 120)):
        y = y0 + sag * (1 - ((x - 540) / 540) ** 2)
        b.append(ell(x, y + 26, 24, 30, RED if i % 2 else "#ffb347", stroke_width=4))
        b.append(line(x - 20, y + 26, x + 20, y + 26, stroke_width=3, stroke_opacity="0.5"))


def street19():
    b = sky_and_houses("#e3dcf2", 2, ((200, 200), (860, 230)))
    b += pavement()
    # the block wall the lottery is painted on, standing on the pavement
    b.append(rect(60, 420, 960, 880, "#d8d2ca", stroke_width=6))
    for y in range(482, 1300, 62):
        b.append(line(64, y, 1016, y, stroke_width=3, stroke_opacity="0.3"))
    b.append(rect(48, 406, 984, 28, "#c4bdb3", rx=8, stroke_width=6))
    lanterns(b)
    # the lottery board
    b.append(rect(120, 446, 840, 654, "#fffaf0", rx=12, stroke_width=6))
    b.append(rect(140, 466, 800, 614, "none", rx=8, stroke_width=3, stroke_opacity="0.3"))
    for x in LINES:
        x0, y0 = px(x, TOP)
        x1, y1 = px(x, BOTTOM)
        b.append(line(x0, y0, x1, y1, stroke_width=12))
    for left, y in RUNGS:
        x0, yy = px(LINES[left], y)
        x1, _ = px(LINES[left + 1], y)
        b.append(line(x0, yy, x1, yy, stroke_width=12))
    # the four cat flaps at the foot of the wall
    for x in LINES:
        b.append(flap_closed(*px(x, FLAP_Y)))
    return svg(W, H, "".join(b))


def colour_button(col):
    b = [circ(60, 66, 52, "#000000", stroke="none", opacity="0.13"), circ(60, 60, 52, col, stroke_width=6),
         ell(44, 42, 16, 10, WHITE, stroke="none", opacity="0.55")]
    return svg(120, 126, "".join(b))


def hole19():
    """A flap swung open: the dark way in, the flap up under the lintel."""
    x, y = 0, 0
    b = [path("M0 150V60C0 20 30 0 65 0C100 0 130 20 130 60V150Z", "#9a6a45", stroke_width=5),
         path("M14 150V64C14 32 38 16 65 16C92 16 116 32 116 64V150Z", "#241d1f", stroke_width=4),
         path("M18 62C26 36 44 24 65 24C86 24 104 36 112 62Z", "#c48a5c", stroke_width=4)]
    return svg(130, 150, "".join(b), 5)


def runner():
    b = [circ(32, 36, 18, WHITE, stroke_width=4)]
    for x, y in ((14, 14), (27, 7), (41, 8), (52, 17)):
        b.append(circ(x, y, 7, WHITE, stroke_width=3))
    return svg(64, 60, "".join(b), 4)


def dust19():
    return svg(200, 100, k.dust(60, 60) + k.dust(140, 64, 0.8), 5)


def street19_right():
    b = sky_and_houses("#e3dcf2", 4, ((300, 240), (760, 160)))
    lanterns(b)
    # a notice board with the lost kitten's picture: its face, its striped tail and a "?"
    b.append(rect(530, 760, 24, 420, "#a9a29a", stroke_width=5))
    b.append(rect(290, 540, 500, 380, WOOD, rx=10))
    b.append(rect(320, 570, 440, 320, "#fffaf0", rx=8, stroke_width=4))
    b.append(at(k.cat("kitten", "normal"), 330, 590, 0.9))
    b.append(path("M610 800C650 760 700 760 706 700", stroke_width=40))
    b.append(path("M610 800C650 760 700 760 706 700", stroke=KITTEN, stroke_width=28))
    b.append(path("M610 800C650 760 700 760 706 700", stroke=STRIPE, stroke_width=28, stroke_dasharray="9 17",
                  stroke_linecap="butt"))
    b.append(k.question(680, 600))
    b += pavement()
    # the kitten's paw prints lead off toward the lottery wall
    for i, x in enumerate(range(1000, -40, -110)):
        y = 1330 + (26 if i % 2 else -26)
        b.append(g(ell(0, 8, 13, 11, STRIPE, stroke="none") + circ(-12, -8, 5, STRIPE, stroke="none") +
                   circ(0, -12, 5, STRIPE, stroke="none") + circ(12, -8, 5, STRIPE, stroke="none"),
                   f"translate({x} {y}) rotate(-90)", opacity="0.8"))
    return svg(W, H, "".join(b))


def preview19():
    sc = 720 / 1080
    b = [g(inner(street19()), f"scale({scale_of(sc)})")]
    for x, col in zip(LINES, ("blue", "green", "red", "yellow")):
        cx, cy = px(x, 500)
        b.append(at(inner(colour_button(COLOURS[col])), (cx - 60) * sc, (cy - 63) * sc, sc))
    for x, coat in ((LINES[0], KURO), (LINES[2], SIRO), (LINES[3], None)):
        cx, cy = px(x + 50, FLAP_Y - 90)
        b.append(at(inner(tail_out(coat)), (cx - 60) * sc, (cy - 40) * sc, sc))
    cx, cy = px(-100, -255)
    b.append(at(placed("mike2", "normal", False, 0, 0, 1.0), (cx - 75) * sc, (cy - 86) * sc, 0.577 * sc))
    cx, cy = px(0, -450)
    b.append(at(placed("mike", "normal", False, 0, 0, 1.0), (cx - 95) * sc, (cy - 110) * sc, 0.73 * sc))
    b.append(badge(19))
    return svg(720, 1280, "".join(b))


def stage19():
    d = "image/Stages/stage19/"
    write(d + "street", street19())
    write(d + "street_right", street19_right())
    for name, col in COLOURS.items():
        write(d + "button_" + name, colour_button(col))
    write(d + "hole", hole19())
    write(d + "tail_black", tail_out(KURO))
    write(d + "tail_white", tail_out(SIRO))
    write(d + "tail_kitten", tail_out(None))
    write(d + "runner", runner())
    write(d + "dust", dust19())
    write(d + "found", found("#efe6f7"))
    write("Stage/stage19", preview19())
    # the runs, for the scene's runner clips
    for start in range(4):
        pts, end = run_path(start)
        print(f"run {start} -> flap {end}: {pts}", file=sys.stderr)


if __name__ == "__main__":
    stage18()
    stage19()
