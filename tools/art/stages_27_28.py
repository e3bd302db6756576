#!/usr/bin/python3
"""Draws the streets and props of stages 27 (the snowy crossing and the Christmas square)
and 28 (the street to spot the differences in), and their stage-select previews, from the
kit's shapes. Positions are design units, as the scene builders use them.
Run: /usr/bin/python3 tools/art/stages_27_28.py  (from the project root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (BLUSH, DARK, GLASS, GREEN, KITTEN, KURO, LEAF, O, ORANGE, PAVE, PINK, RED, ROAD,  # noqa: E402
                     SHUTTER, SIRO, STRIPE, WALLS, WHITE, WINDOW, WOOD, YELLOW, BUTTON, car_body, circ, ell,
                     end_pic, fish_shape, g, inner, line, n, path, placed, poly, ped_signal, pole, postbox, rect,
                     shop, svg, words, write, manhole, cardboard)

W, H = 1080, 1920
S27 = "image/Stages/stage27/"
S28 = "image/Stages/stage28/"
SNOW = "#f7fbff"
SNOW_SHADE = "#dfe9f2"
FIR = "#4f9a6a"
FIR_DARK = "#3f8058"
DEER = "#b9835a"
DEER_DARK = "#8a5a3a"
BLUE = "#6aa9d6"


def sx(x):
    """Design x to picture x in a 1080 x 1920 street."""
    return 540 + x


def sy(y):
    return 960 - y


def put(svgtext, cx, cy, w, h, s=1.0):
    """A picture's shapes centred at design (cx, cy), scaled by s."""
    return g(inner(svgtext), f"translate({n(sx(cx) - w * s / 2)} {n(sy(cy) - h * s / 2)}) scale({n(s)})")


def sky(col="#d9eef7", flakes=False):
    b = [rect(0, 0, W, H, col, stroke="none")]
    for cx, cy in ((220, 250), (800, 170)):
        b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                   ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    if flakes:
        for i in range(26):
            x = (i * 173) % W
            y = 60 + (i * 97) % 700
            b.append(circ(x, y, 5 + i % 3 * 2, WHITE, stroke="none", opacity="0.85"))
    return "".join(b)


def paving(y0, y1, col=PAVE):
    b = [rect(0, y0, W, y1 - y0, col, stroke="none")]
    for x in range(0, W + 120, 120):
        b.append(line(x, y0, x - 40, y1, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    return "".join(b)


def houses(y0, y1, walls, seed=0, snow=False):
    """The background row, soft outline; with snow on the roofs in winter."""
    b = []
    x = -20
    widths = [300, 260, 320, 280, 300]
    roofs = ["#d98a6a", "#8fb0c9", "#c9a15a", "#b5869d", "#d98a6a"]
    i = seed
    while x < W:
        w = widths[i % len(widths)]
        top = y0 + (i * 53 % 4) * 40
        b.append(rect(x, top, w, y1 - top, walls[i % len(walls)]))
        b.append(path(f"M{x-10} {top+10}L{x+w/2} {top-90}L{x+w+10} {top+10}Z", roofs[i % len(roofs)]))
        if snow:
            b.append(path(f"M{x+w*0.14} {top-28}L{x+w/2} {top-90}L{x+w*0.86} {top-28}"
                          f"Q{x+w*0.72} {top-12} {x+w*0.6} {top-30}Q{x+w/2} {top-14} {x+w*0.4} {top-30}"
                          f"Q{x+w*0.28} {top-12} {x+w*0.14} {top-28}Z", SNOW))
        for wy in range(top + 50, y1 - 120, 150):
            for wx in (x + 40, x + w - 120):
                b.append(rect(wx, wy, 80, 90, "#ffe7a3" if snow else GLASS, rx=6, stroke_width=4))
                b.append(line(wx + 40, wy, wx + 40, wy + 90, stroke_width=3))
        x += w
        i += 1
    return g("".join(b), stroke_opacity="0.35")


def mound(x, y, w, h):
    return path(f"M{x-w/2} {y}C{x-w/3} {y-h} {x+w/3} {y-h} {x+w/2} {y}Z", SNOW, stroke=O, stroke_width=4,
                stroke_opacity="0.25")


# ---------------------------------------------------------------- stage 27: items
def bow(x, y, col=RED, s=1.0):
    return g(path("M0 0C-22 -18 -30 4 -18 10C-10 14 -4 6 0 0ZM0 0C22 -18 30 4 18 10C10 14 4 6 0 0Z", col,
                  stroke_width=4) + circ(0, 2, 5, col, stroke_width=3) +
             path("M-2 4L-10 22M2 4L10 22", stroke=col, stroke_width=5), f"translate({n(x)} {n(y)}) scale({n(s)})")


def stick(w=100, h=220):
    """A wooden stick with a twig and a red bow: an ornament of the tree."""
    b = [path("M30 210L66 26", stroke_width=20), path("M30 210L66 26", stroke=WOOD, stroke_width=12),
         path("M48 120L80 96", stroke_width=12), path("M48 120L80 96", stroke=WOOD, stroke_width=5),
         path("M40 160L46 150M56 80L60 70", stroke="#8a6238", stroke_width=4),
         bow(64, 30)]
    return svg(w, h, "".join(b), 4)


def candy(w=100, h=220):
    """A candy cane, red and white."""
    d = "M34 212V70C34 22 86 22 86 62"
    b = [path(d, stroke=O, stroke_width=30), path(d, stroke=WHITE, stroke_width=22),
         path(d, stroke=RED, stroke_width=22, stroke_dasharray="14 14", stroke_linecap="butt"),
         path("M26 90Q34 84 42 90", stroke=WHITE, stroke_width=3, stroke_opacity="0.6")]
    return svg(w, h, "".join(b), 4)


def sig_pole(w=80, h=250):
    """The pole of a signal post, a gold ribbon tied round its top to hang it."""
    b = [ell(40, 236, 30, 10, "#a9a29a"), rect(26, 40, 28, 196, "#c9c2b8"),
         rect(22, 30, 36, 16, "#a9a29a", rx=6, stroke_width=4),
         line(34, 60, 34, 220, stroke=WHITE, stroke_width=4, stroke_opacity="0.5"),
         path("M40 30C28 6 52 6 40 30", stroke=YELLOW, stroke_width=6), bow(40, 34, YELLOW, 0.8)]
    return svg(w, h, "".join(b), 4)


def machine_shape(x, y, s=1.0):
    """The grey signal machine: two lamps and a dial."""
    return g(rect(0, 0, 120, 108, "#b7c0c9", rx=10) + rect(12, 12, 60, 40, "#3d444c", rx=6, stroke_width=4) +
             circ(30, 32, 11, "#ff6f5e", stroke_width=3) + circ(54, 32, 11, "#6fdc8c", stroke_width=3) +
             circ(94, 32, 14, WHITE, stroke_width=4) + line(94, 32, 100, 24, stroke_width=4) +
             rect(12, 66, 96, 10, "#8e9aa6", rx=4, stroke_width=3) + rect(12, 84, 96, 10, "#8e9aa6", rx=4, stroke_width=3),
             f"translate({n(x)} {n(y)}) scale({n(s)})")


def button_shape(x, y, s=1.0):
    """The yellow push-button box of a crossing."""
    return g(rect(0, 0, 96, 96, YELLOW, rx=10) + rect(14, 12, 68, 22, WHITE, rx=6, stroke_width=3) +
             path("M24 20H70M24 27H58", stroke_width=3, stroke_opacity="0.5") +
             circ(48, 62, 20, "#e4572e", stroke_width=4) + circ(44, 57, 6, WHITE, stroke="none", opacity="0.6"),
             f"translate({n(x)} {n(y)}) scale({n(s)})")


def sig_machine(w=130, h=120):
    return svg(w, h, machine_shape(5, 6) + path("M125 60C134 64 130 80 122 84", stroke_width=5), 4)


def sig_button(w=104, h=104):
    return svg(w, h, button_shape(4, 4), 4)


def present_shape(x, y, s=1.0, lid=True):
    """The reindeer's present: a red box with a green ribbon and bow."""
    b = [rect(8, 44, 104, 62, RED), rect(52, 44, 16, 62, GREEN, stroke_width=4)]
    if lid:
        b.append(rect(2, 30, 116, 22, "#f06a48", rx=4))
        b.append(rect(52, 30, 16, 22, GREEN, stroke_width=4))
        b.append(path("M60 30C36 0 22 18 34 26C42 30 52 30 60 30ZM60 30C84 0 98 18 86 26C78 30 68 30 60 30Z", GREEN,
                      stroke_width=4))
        b.append(circ(60, 28, 7, GREEN, stroke_width=4))
    b.append(path("M20 60V96", stroke=WHITE, stroke_width=5, stroke_opacity="0.45"))
    return g("".join(b), f"translate({n(x)} {n(y)}) scale({n(s)})")


def present(w=120, h=110):
    return svg(w, h, present_shape(0, 2), 4)


def post(stage, w=170, h=320):
    """The signal post in the frame: the pole, then with the machine, then with the button."""
    b = [ell(85, 304, 50, 14, "#a9a29a", stroke_width=5), rect(70, 24, 30, 282, "#c9c2b8", stroke_width=5),
         rect(66, 14, 38, 16, "#a9a29a", rx=6, stroke_width=4),
         line(78, 40, 78, 290, stroke=WHITE, stroke_width=4, stroke_opacity="0.5")]
    if stage >= 1:
        b.append(rect(62, 96, 46, 14, "#8e9aa6", stroke_width=4))
        b.append(machine_shape(25, 40, 1.0))
    if stage >= 2:
        b.append(rect(62, 176, 46, 12, "#8e9aa6", stroke_width=4))
        b.append(button_shape(37, 160, 1.0))
    return svg(w, h, "".join(b), 5)


def present_open(w=240, h=330):
    """The opened present: out of it rises a green walking light, with sparkles."""
    b = []
    for a in range(0, 360, 30):
        r = math.radians(a)
        b.append(line(120 + 70 * math.cos(r), 120 + 70 * math.sin(r), 120 + 100 * math.cos(r),
                      120 + 100 * math.sin(r), stroke="#f4c542", stroke_width=8))
    b.append(circ(120, 120, 62, "#e6fbe9", stroke_width=5))
    b.append(rect(78, 70, 84, 100, "#3d444c", rx=12, stroke_width=5))
    b.append(rect(88, 80, 64, 80, "#6fdc8c", rx=8, stroke_width=4))
    b.append(path("M120 92a9 9 0 1 0 0.1 0M112 108L130 112L136 134L144 140M128 114L124 138L136 160M122 140L110 160"
                  "M114 114L104 132", stroke=WHITE, stroke_width=7))
    # the box, its lid tipped off to the side
    b.append(g(present_shape(0, 0, 1.5, lid=False), "translate(30 150)"))
    b.append(g(rect(0, 0, 116, 22, "#f06a48", rx=4) + rect(50, 0, 16, 22, GREEN, stroke_width=4),
               "translate(150 196) rotate(28) scale(0.8)"))
    for x, y in ((30, 60), (206, 52), (20, 170), (218, 168)):
        b.append(path(f"M{x} {y-14}L{x+4} {y-4}L{x+14} {y}L{x+4} {y+4}L{x} {y+14}L{x-4} {y+4}L{x-14} {y}L{x-4} {y-4}Z",
                      YELLOW, stroke_width=3))
    return svg(w, h, "".join(b), 5)


def frame(w=260, h=150):
    """The white frame painted on the pavement."""
    return svg(w, h, rect(8, 8, w - 16, h - 16, "none", rx=6, stroke=WHITE, stroke_width=12) +
               rect(2, 2, w - 4, h - 4, "none", rx=8, stroke=O, stroke_width=3, stroke_opacity="0.35") +
               rect(14, 14, w - 28, h - 28, "none", rx=4, stroke=O, stroke_width=3, stroke_opacity="0.35"), 4)


def iwai(w=560, h=440):
    """The celebration: party poppers from both sides, confetti and streamers."""
    b = []
    cols = [RED, YELLOW, BLUE, GREEN, "#f7a1c4", ORANGE]
    for i in range(34):
        a = i * 2.4
        r = 60 + (i * 37) % 190
        x, y = 280 + r * math.cos(a), 210 + r * 0.8 * math.sin(a)
        c = cols[i % len(cols)]
        if i % 3 == 0:
            b.append(circ(x, y, 9, c, stroke_width=3))
        else:
            b.append(g(rect(-10, -5, 20, 10, c, stroke_width=3), f"translate({n(x)} {n(y)}) rotate({(i * 47) % 180})"))
    for k, (x0, c) in enumerate(((40, BLUE), (520, "#f7a1c4"))):
        sgn = 1 if k == 0 else -1
        b.append(path(f"M{x0} 420C{x0 + sgn * 60} 300 {x0 + sgn * 20} 220 {x0 + sgn * 120} 150", stroke=c, stroke_width=8))
        b.append(path(f"M{x0} 420C{x0 + sgn * 110} 360 {x0 + sgn * 140} 280 {x0 + sgn * 200} 240", stroke=YELLOW,
                      stroke_width=8))
        b.append(g(poly([(-26, 0), (26, 0), (0, 80)], c) + rect(-28, -8, 56, 14, WHITE, rx=5, stroke_width=4),
                   f"translate({x0} 380) rotate({-sgn * 150})"))
    for x, y in ((280, 40), (150, 90), (410, 90)):
        b.append(path(f"M{x} {y-22}L{x+6} {y-6}L{x+22} {y}L{x+6} {y+6}L{x} {y+22}L{x-6} {y+6}L{x-22} {y}L{x-6} {y-6}Z",
                      YELLOW, stroke_width=4))
    return svg(w, h, "".join(b), 4)


def speed_lines():
    return svg(200, 120, "".join(line(10, 20 + i * 40, 190 - i * 40, 20 + i * 40, stroke_width=8,
                                      stroke_opacity="0.5") for i in range(3)))


def parts_box(w=300, h=96):
    """The front of an open cardboard box: the parts stand in it, above its rim."""
    return svg(w, h, path("M10 30L0 4L110 10L130 30Z", "#e2b57a", stroke_width=5) +
               path("M290 30L300 4L190 10L170 30Z", "#e2b57a", stroke_width=5) +
               rect(10, 30, 280, 60, "#d8a86a") + rect(110, 46, 80, 28, "#f0d3a8", stroke_width=4), 5)


# ---------------------------------------------------------------- stage 27: streets
def street27():
    # far pavement 760..930, road 940..1300, near pavement from 1318 (picture y)
    b = [sky(flakes=True), houses(430, 760, WALLS, seed=1, snow=True)]
    b.append(paving(760, 930))
    b.append(rect(0, 922, W, 18, "#d3c7b3", stroke="none"))
    b.append(rect(0, 940, W, 360, ROAD, stroke="none"))
    for x in range(40, W, 260):
        if x + 150 < 330 or x > 550:
            b.append(rect(x, 1112, 150, 16, YELLOW, rx=8, stroke="none", opacity="0.85"))
    for y in range(954, 1290, 54):  # the zebra crossing, design x -200..0
        b.append(rect(340, y, 200, 30, WHITE, stroke="none", opacity="0.92"))
    b.append(rect(0, 1300, W, 18, "#d3c7b3", stroke="none"))
    b.append(paving(1318, H))
    # snow along the kerbs and at the corners
    for x, y, w, h in ((60, 932, 150, 26), (980, 932, 170, 30), (680, 932, 90, 18), (40, 1330, 140, 30),
                       (1020, 1330, 150, 34), (720, 1330, 90, 20)):
        b.append(mound(x, y, w, h))
    # a garland of lights along the far houses
    pts = [(x, 760 - 22 + 18 * math.sin(x / 60)) for x in range(0, W + 1, 40)]
    b.append(path("M" + "L".join(f"{n(x)} {n(y)}" for x, y in pts), stroke=O, stroke_width=3, stroke_opacity="0.4"))
    cols = [RED, YELLOW, BLUE, GREEN]
    for i, (x, y) in enumerate(pts[1::2]):
        b.append(circ(x, y + 8, 7, cols[i % 4], stroke="none"))
    return svg(W, H, "".join(b))


def fir(w=460, h=820):
    """The Christmas tree in its tub: three tiers, a star, baubles and a garland."""
    b = [rect(196, 690, 68, 60, WOOD), path("M120 740H340L318 814H142Z", RED),
         rect(110, 728, 240, 26, "#f06a48", rx=8, stroke_width=5)]
    tiers = [(230, 380, 230, 710), (230, 220, 200, 500), (230, 80, 150, 300)]  # bottom tier first
    for cx, top, half, bot in tiers:
        b.append(path(f"M{cx} {top}L{cx+half} {bot}Q{cx} {bot+34} {cx-half} {bot}Z", FIR))
        b.append(path(f"M{cx-half*0.7} {bot-20}Q{cx} {bot+6} {cx+half*0.7} {bot-20}", stroke=FIR_DARK, stroke_width=5,
                      stroke_opacity="0.6"))
    # garlands
    b.append(path("M120 330Q230 390 330 300", stroke=YELLOW, stroke_width=8))
    b.append(path("M90 520Q230 600 380 480", stroke=YELLOW, stroke_width=8))
    b.append(path("M70 680Q230 740 410 650", stroke=YELLOW, stroke_width=8))
    for x, y, c in ((180, 250, BLUE), (300, 350, RED), (130, 450, YELLOW), (330, 560, BLUE), (200, 640, RED),
                    (400, 690, YELLOW), (260, 470, "#f7a1c4"), (90, 640, BLUE)):
        b.append(circ(x, y, 17, c, stroke_width=4) + circ(x - 5, y - 5, 4, WHITE, stroke="none", opacity="0.7"))
    star = " ".join(f"{n(230 + (46 if k % 2 == 0 else 20) * math.cos(math.radians(-90 + 36 * k)))},"
                    f"{n(70 + (46 if k % 2 == 0 else 20) * math.sin(math.radians(-90 + 36 * k)))}" for k in range(10))
    b.append(f'<polygon points="{star}" fill="{YELLOW}"/>')
    return svg(w, h, "".join(b))


def reindeer(w=380, h=420):
    """A reindeer facing left with a red nose and a blanket on its back, where the present sits."""
    b = []
    # the tail and the legs on the far side
    b.append(path("M318 214C344 200 352 222 336 232", DEER, stroke_width=5))
    for x in (178, 300):
        b.append(rect(x, 290, 26, 110, DEER_DARK) + rect(x - 2, 392, 30, 20, O, rx=6, stroke="none"))
    # the neck, up and forward to the head
    neck = "M186 236C150 210 126 170 112 124"
    b.append(path(neck, stroke=O, stroke_width=64) + path(neck, stroke=DEER, stroke_width=52))
    b.append(ell(240, 250, 108, 60, DEER))
    for x in (148, 270):
        b.append(rect(x, 290, 26, 112, DEER) + rect(x - 2, 394, 30, 20, O, rx=6, stroke="none"))
    b.append(ell(240, 272, 70, 24, "#e8c89a", stroke="none"))
    # the blanket on its back
    b.append(path("M176 206C206 188 276 188 306 206L302 252C268 262 212 262 180 252Z", RED, stroke_width=5))
    b.append(path("M180 252C212 262 268 262 302 252", stroke=WHITE, stroke_width=8))
    # a bell on its collar
    b.append(path("M96 148Q124 170 150 150", stroke=GREEN, stroke_width=10))
    b.append(circ(124, 166, 10, YELLOW, stroke_width=4))
    # antlers, then the head
    for dx in (0, 38):
        d = f"M{96+dx} 76C{92+dx} 44 {104+dx} 24 {120+dx} 10M{100+dx} 52L{80+dx} 34M{108+dx} 34L{126+dx} 24"
        b.append(path(d, stroke=O, stroke_width=14) + path(d, stroke="#d9b98a", stroke_width=7))
    b.append(path("M140 86C162 70 178 80 168 96C158 104 146 100 140 86Z", DEER_DARK, stroke_width=5))
    b.append(ell(100, 112, 50, 40, DEER))
    b.append(ell(60, 126, 28, 22, "#e8c89a", stroke_width=5))
    b.append(circ(36, 122, 14, RED, stroke_width=4) + circ(32, 117, 4, WHITE, stroke="none"))
    b.append(circ(92, 100, 8, O, stroke="none") + circ(94, 97, 3, WHITE, stroke="none"))
    return svg(w, h, "".join(b))


def street27_right():
    b = [sky(flakes=True), houses(430, 760, ["#f6d7b0", "#e8d4e4", "#cfe3c1"], seed=3, snow=True)]
    b.append(paving(760, H, "#eef1f4"))
    for x, y, w, h in ((80, 780, 220, 40), (700, 800, 260, 46), (980, 770, 200, 40), (560, 1500, 300, 50),
                       (120, 1530, 200, 40), (960, 1520, 220, 50)):
        b.append(mound(x, y, w, h))
    b.append(put(fir(), -190, 80, 460, 820))
    b.append(put(reindeer(), 290, -190, 380, 420))
    # footprints in the snow
    for i in range(6):
        b.append(ell(560 + i * 60, 1440 - (i % 2) * 24, 10, 6, SNOW_SHADE, stroke="none"))
    return svg(W, H, "".join(b))


def found27():
    body = (put_local(ped_signal(True), 470, 70, 160, 420, 0.75) +
            placed("mike", "happy", False, 40, 150, 1.1) + placed("kitten", "happy", True, 290, 250, 1.1) +
            g(present_shape(0, 0, 1.0), "translate(80 440)"))
    for i, (x, y, c) in enumerate(((120, 110, RED), (220, 70, YELLOW), (360, 120, BLUE), (90, 300, GREEN),
                                   (500, 420, "#f7a1c4"))):
        body += g(rect(-10, -5, 20, 10, c, stroke_width=3), f"translate({x} {y}) rotate({i * 40})")
    return end_pic(body, "#e3f1e4")


def put_local(svgtext, x, y, w, h, s):
    return g(inner(svgtext), f"translate({n(x)} {n(y)}) scale({n(s)})")


def badge(stage):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            words(str(stage), 360, 210 + 68, 190))


def preview27():
    Wp, Hp = 720, 1280
    b = [rect(0, 0, Wp, Hp, "#d9eef7", stroke="none")]
    for i in range(14):
        b.append(circ((i * 131) % Wp, 420 + (i * 67) % 260, 5, WHITE, stroke="none"))
    b.append(g(houses(430, 760, WALLS, seed=1, snow=True), "translate(0 -40) scale(0.667 1)"))
    b.append(put_local(fir(), 470, 300, 460, 820, 0.5))
    b.append(rect(0, 720, Wp, 110, PAVE, stroke="none"))
    b.append(rect(0, 830, Wp, 260, ROAD, stroke="none"))
    for y in range(840, 1080, 40):
        b.append(rect(200, y, 130, 22, WHITE, stroke="none", opacity="0.92"))
    b.append(rect(0, 1090, Wp, 190, PAVE, stroke="none"))
    b.append(put_local(ped_signal(False), 345, 560, 160, 420, 0.7))
    b.append(put_local(frame(), 430, 740, 260, 150, 0.7))
    b.append(g(present_shape(0, 0, 0.8), "translate(470 730)"))
    b.append(g(car_body("#6aa9d6"), "translate(470 900) scale(0.55)"))
    b.append(placed("mike", "normal", True, 150, 580, 0.55))
    b.append(placed("kitten", "normal", False, 60, 1070, 0.6))
    b.append(badge(27))
    return svg(Wp, Hp, "".join(b))


# ---------------------------------------------------------------- stage 28
MEAT = "#d9826e"


def sign_fish(cx, cy):
    return g(fish_shape(-65, -30, 1.0), f"translate({cx} {cy})")


def sign_meat(cx, cy):
    return g(path("M-50 -4C-50 -28 -10 -32 16 -24C40 -16 46 6 30 18C14 28 -22 26 -40 16C-48 10 -50 4 -50 -4Z", MEAT,
                  stroke_width=4) + path("M26 10L56 22", stroke_width=12) + path("M26 10L56 22", stroke="#fbf4e4",
                                                                                  stroke_width=6) +
             circ(58, 24, 9, "#fbf4e4", stroke_width=4), f"translate({cx} {cy})")


def fish_shop(changed):
    """The fish shop: blue awning, fish on ice, its sign a fish (a joint of meat when changed)."""
    w, h = 460, 520
    b = [rect(6, 60, w - 12, h - 66, WALLS[0])]
    sw = (w - 12) / 8
    for i in range(8):
        b.append(rect(6 + i * sw, 60, sw, 60, BLUE if i % 2 == 0 else WHITE, stroke="none"))
    b.append(path(f"M6 60H{w-6}V120" + "".join(
        f"Q{n(6 + (i + 0.5) * sw)} 146 {n(6 + i * sw)} 120" for i in range(8, 0, -1)) + "Z"))
    b.append(rect(40, 6, w - 80, 54, WOOD))
    b.append(rect(70, 12, w - 140, 42, "#f8ecd4", rx=14, stroke_width=4))
    b.append(sign_meat(w / 2, 34) if changed else sign_fish(w / 2, 34))
    top, bot = 160, h - 6
    b.append(rect(36, top, w - 72, bot - top, DARK))
    b.append(rect(36, top, w - 72, 26, SHUTTER))
    b.append(rect(56, top + 120, w - 112, 18, WOOD, stroke_width=4))
    for i in range(3):
        b.append(fish_shape(76 + i * 104, top + 66, 0.8))
    b.append(rect(56, bot - 120, w - 112, 110, "#dff1f7", stroke_width=4))
    for i in range(4):
        b.append(fish_shape(74 + i * 78, bot - 104, 0.6))
    b.append(line(56, bot - 70, w - 56, bot - 70, stroke_width=4))
    return svg(w, h, "".join(b))


def guard_sleeve(changed, w=70, h=172):
    """The striped guard round the pole's foot; dotted when changed."""
    b = [rect(4, 4, w - 8, h - 8, YELLOW, rx=6)]
    if changed:
        for r in range(5):
            for k in range(2):
                b.append(circ(20 + k * 30 + (r % 2) * 8, 24 + r * 30, 8, KURO, stroke="none"))
    else:
        for y in range(10, h - 50, 34):  # slanting bands, kept inside the guard
            b.append(poly([(4, y + 30), (w - 4, y), (w - 4, y + 16), (4, y + 46)], KURO, stroke="none"))
    b.append(rect(4, 4, w - 8, h - 8, "none", rx=6, stroke_width=5))
    return svg(w, h, "".join(b), 5)


def hat_cat(changed):
    """The black cat sitting on the wall in a hat: red, or blue when changed."""
    hat = (BLUE, "#4a7fa8") if changed else (RED, "#b8452a")
    top = (path("M98 52C96 20 110 4 146 4C182 4 196 20 194 52Z", hat[0]) +
           rect(92, 40, 108, 16, hat[1], rx=6) + ell(146, 58, 70, 12, hat[0]))
    return svg(260, 300, placed("kuro", "normal", True, 0, 0, 1.0, top))


def tulips(col):
    b = [path("M20 150L30 200H90L100 150Z", "#d9826e"), rect(12, 136, 96, 20, "#e39a84", rx=6)]
    for x in (34, 60, 86):
        b.append(path(f"M{x} 140V78", stroke=LEAF, stroke_width=7))
        b.append(path(f"M{x} 120C{x-20} 104 {x-22} 90 {x-16} 86C{x-8} 100 {x-2} 110 {x} 120Z", LEAF, stroke_width=3))
        b.append(path(f"M{x-14} 58C{x-14} 86 {x+14} 86 {x+14} 58L{x+8} 66L{x} 52L{x-8} 66Z", col, stroke_width=4))
    return svg(120, 210, "".join(b), 4)


def bird():
    b = [ell(60, 50, 36, 28, BLUE), path("M90 44L118 36L96 60Z", BLUE, stroke_width=4),
         path("M36 46C50 34 70 40 76 54C62 60 44 58 36 46Z", "#4a7fa8", stroke_width=4),
         circ(40, 38, 22, BLUE), circ(34, 34, 5, O, stroke="none"), poly([(16, 36), (4, 42), (18, 46)], YELLOW,
                                                                        stroke_width=3),
         path("M54 78V90M66 78V90", stroke_width=4)]
    return svg(130, 100, "".join(b), 4)


def street28(changed):
    b = [sky(), houses(480, 1105, ["#f2b8a2", "#cfe3c1", "#f6d7b0"], seed=2)]
    b.append(paving(1105, H))
    b.append(rect(0, 1105, W, 14, "#d3c7b3", stroke="none"))
    # the wires from the pole's crossarm
    b.append(path(f"M{sx(170)} {sy(560)}Q{sx(360)} {sy(520)} {W} {sy(545)}", stroke_width=4))
    b.append(path(f"M{sx(10)} {sy(560)}Q{sx(-260)} {sy(510)} 0 {sy(530)}", stroke_width=4))
    # the block wall at the right, with the black cat on it
    wall = rect(4, 30, 340, 200, "#d8d2ca") + rect(0, 16, 348, 22, "#c4bdb3", rx=6, stroke_width=5)
    for y in (92, 154):
        wall += line(6, y, 340, y, stroke_width=3, stroke_opacity="0.5")
    for r, y in enumerate((38, 92, 154)):
        for x in range(60 + (r % 2) * 50, 340, 100):
            wall += line(x, y, x, y + 62 if y < 154 else 226, stroke_width=3, stroke_opacity="0.5")
    b.append(g(wall, f"translate({sx(196)} {sy(90)})"))
    b.append(put(hat_cat(changed), 345, 180, 260, 300, 0.62))
    b.append(put(pole(), 90, 230, 200, 900))
    b.append(put(guard_sleeve(changed), 90, -128, 70, 172))
    b.append(put(fish_shop(changed), -250, 115, 460, 520))
    b.append(put(tulips("#f4d35e" if changed else "#e4572e"), -462, -250, 120, 210))
    b.append(put(manhole(False), -20, -450, 300, 120, 0.8))
    if changed:
        b.append(put(bird(), 330, 590, 130, 100))
    return svg(W, H, "".join(b))


def circle_mark(w=200, h=200):
    return svg(w, h, ell(100, 100, 88, 88, "none", stroke="#e4572e", stroke_width=12) +
               ell(100, 100, 96, 96, "none", stroke=WHITE, stroke_width=4, stroke_opacity="0.8"), 4)


def timer_panel(w=420, h=130):
    b = [rect(6, 6, w - 12, h - 12, WINDOW, rx=24, stroke_width=6),
         circ(70, 65, 40, WHITE, stroke_width=6), path("M70 65V42M70 65L88 74", stroke_width=6),
         rect(62, 14, 16, 10, O, rx=3, stroke="none")]
    return svg(w, h, "".join(b))


def count_panel(w=220, h=130):
    b = [rect(6, 6, w - 12, h - 12, WINDOW, rx=24, stroke_width=6),
         circ(48, 60, 22, GLASS, stroke_width=6), path("M64 76L80 94", stroke_width=10)]
    return svg(w, h, "".join(b))


def found28():
    body = (placed("mike", "happy", False, 40, 150, 1.1) + placed("kitten", "happy", True, 300, 250, 1.1) +
            fish_shape(330, 470, 1.2) +
            g(ell(0, 0, 46, 46, "none", stroke="#e4572e", stroke_width=10), "translate(110 110)") +
            g(ell(0, 0, 40, 40, "none", stroke="#e4572e", stroke_width=10), "translate(500 130)"))
    return end_pic(body, "#fff1c9")


def preview28():
    Wp, Hp = 720, 1280
    b = [rect(0, 0, Wp, Hp, "#d9eef7", stroke="none")]
    # the two pictures side by side, as the two rooms are, with the mother and the postbox
    k28 = 0.3083
    for k, changed in enumerate((False, True)):
        x0 = 24 + k * 348
        street = (inner(street28(changed)) + put(postbox(), 300, -290, 200, 380) +
                  put(svg(260, 300, placed("mike", "normal", False, 0, 0, 1.0)), -280, -330, 260, 300, 0.8))
        b.append(rect(x0 - 4, 436, 332, 596, WHITE, rx=12, stroke_width=5))
        b.append(g(street, f"translate({x0} 440) scale({k28})"))
        b.append(rect(x0 - 4, 436, 332, 596, "none", rx=12, stroke_width=5))
    for x, y, rx, ry in ((-250, 342, 70, 24), (345, 262, 28, 24), (330, 590, 26, 22)):
        b.append(ell(372 + sx(x) * k28, 440 + sy(y) * k28, rx, ry, "none", stroke="#e4572e", stroke_width=6))
    b.append(g(inner(timer_panel()), "translate(150 1080) scale(1)"))
    b.append(words("30.00", 400, 1172, 70, fill=O))
    b.append(badge(28))
    return svg(Wp, Hp, "".join(b))


if __name__ == "__main__":
    write(S27 + "street", street27())
    write(S27 + "street_right", street27_right())
    write(S27 + "frame", frame())
    write(S27 + "stick", stick())
    write(S27 + "candy", candy())
    write(S27 + "sig_pole", sig_pole())
    write(S27 + "sig_machine", sig_machine())
    write(S27 + "sig_button", sig_button())
    write(S27 + "present", present())
    write(S27 + "post_pole", post(0))
    write(S27 + "post_machine", post(1))
    write(S27 + "post_button", post(2))
    write(S27 + "present_open", present_open())
    write(S27 + "iwai", iwai())
    write(S27 + "speed_lines", speed_lines())
    write(S27 + "parts_box", parts_box())
    write(S27 + "found", found27())
    write("Stage/stage27", preview27())

    write(S28 + "street_a", street28(False))
    write(S28 + "street_b", street28(True))
    write(S28 + "circle", circle_mark())
    write(S28 + "timer_panel", timer_panel())
    write(S28 + "count_panel", count_panel())
    write(S28 + "found", found28())
    write("Stage/stage28", preview28())
    print("stage 27 and 28 art written", file=sys.stderr)
