#!/usr/bin/python3
"""Draws the streets of stages 20 and 21 and their previews from the kit's shapes.

Stage 20: a book shop and a portable stove by the black cat (centre room), a fish shop
(right room). Stage 21: a crossing over three rooms: the family's corner, the crossing
with its push-button box, the pavement with the hole and the kitten.
Run: /usr/bin/python3 tools/art/streets_20_21.py  (from the project root)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (BLUSH, DARK, GLASS, KITTEN, LEAF, NEZUMI, O, ORANGE, PAVE, PINK, RED, ROAD, SHUTTER,  # noqa: E402
                     SIRO, STRIPE, WALLS, WHITE, WINDOW, WOOD, YELLOW, BUTTON, KURO, car_signal, circ, ell,
                     end_pic, fish_shape, g, house_row, inner, line, manhole, mole, n, path, ped_signal, placed,
                     poly, question, rect, sign, svg, tree, words, write)

S20 = "image/Stages/stage20/"
S21 = "image/Stages/stage21/"
SKY = "#d9eef7"


def clouds(spots):
    return "".join(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                     ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9") for cx, cy in spots)


def pavement(y0, y1):
    b = [rect(0, y0, 1080, y1 - y0, PAVE, stroke="none")]
    for x in range(0, 1200, 120):
        b.append(line(x, y0, x - 40, y1, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    return "".join(b)


def kerb(y):
    return rect(0, y, 1080, 26, "#d3c7b3", stroke="none") + line(0, y, 1080, y, stroke=O, stroke_width=3,
                                                                  stroke_opacity="0.25")


# ---------------------------------------------------------------- stage 20
def street20(seed, spots):
    """Sky, a soft row of houses, the pavement the shops stand on; the road at the foot."""
    b = [rect(0, 0, 1080, 1920, SKY, stroke="none"), clouds(spots),
         house_row(560, 1090, ["#cfe3c1", "#f6d7b0", "#f2b8a2"], seed=seed),
         pavement(1080, 1500), kerb(1494), rect(0, 1520, 1080, 400, ROAD, stroke="none")]
    for x in range(40, 1080, 260):
        b.append(rect(x, 1720, 150, 18, WHITE, rx=9, stroke="none", opacity="0.8"))
    return svg(1080, 1920, "".join(b))


def awning(w, col, y=70, h=70):
    sw = (w - 12) / 8
    b = [rect(6 + i * sw, y, sw, h, col if i % 2 == 0 else WHITE, stroke="none") for i in range(8)]
    b.append(path(f"M6 {y}H{w-6}V{y+h}" + "".join(
        f"Q{n(6 + (i + 0.5) * sw)} {y+h+26} {n(6 + i * sw)} {y+h}" for i in range(8, 0, -1)) + "Z"))
    return "".join(b)


def book_sign(cx, cy):
    """An open book on the shop's sign."""
    return (path(f"M{cx-56} {cy-18}Q{cx-28} {cy-30} {cx} {cy-16}Q{cx+28} {cy-30} {cx+56} {cy-18}V{cy+22}"
                 f"Q{cx+28} {cy+10} {cx} {cy+24}Q{cx-28} {cy+10} {cx-56} {cy+22}Z", WHITE, stroke_width=4) +
            line(cx, cy - 16, cx, cy + 24, stroke_width=4) +
            path(f"M{cx-44} {cy-6}Q{cx-24} {cy-14} {cx-10} {cy-6}M{cx+10} {cy-6}Q{cx+24} {cy-14} {cx+44} {cy-6}"
                 f"M{cx-44} {cy+6}Q{cx-24} {cy-2} {cx-10} {cy+6}M{cx+10} {cy+6}Q{cx+24} {cy-2} {cx+44} {cy+6}",
                 stroke_width=3, stroke_opacity="0.5"))


def fish_sign(cx, cy):
    return g(fish_shape(0, 0, 1.0), f"translate({cx-66} {cy-30}) scale(0.95)")


def shutter(x, y, w, h):
    b = [rect(x, y, w, h, SHUTTER)]
    for yy in range(y + 26, y + h, 26):
        b.append(line(x + 4, yy, x + w - 4, yy, stroke_width=3, stroke_opacity="0.45"))
    b.append(rect(x + w / 2 - 30, y + h - 26, 60, 14, "#c4ccd4", rx=7, stroke_width=4))
    return "".join(b)


SPINES = ["#e4572e", "#6aa9d6", "#f4d35e", "#7fb77e", "#b5869d", "#e8954a", "#fbfaf7", "#8fb0c9"]


def shelf_books(x0, x1, y, h, seed):
    b = []
    x, i = x0, seed
    while x < x1 - 20:
        w = 18 + (i * 7) % 14
        hh = h - (i * 11) % 22
        b.append(rect(x, y - hh, w, hh, SPINES[i % len(SPINES)], stroke_width=3))
        x += w + 2
        i += 3
    return "".join(b)


def bookshop(open_):
    W, H = 560, 720
    b = [rect(6, 70, W - 12, H - 76, "#cfe3c1"), awning(W, "#6aa9d6"),
         rect(50, 6, W - 100, 64, WOOD), rect(90, 16, W - 180, 44, "#f8ecd4", rx=14, stroke_width=4),
         book_sign(W / 2, 38)]
    x, y, w, h = 40, 180, W - 80, H - 186
    if open_:
        b.append(rect(x, y, w, h, DARK))
        b.append(rect(x, y, w, 28, SHUTTER))
        for sy, seed in ((300, 0), (420, 1)):
            b.append(shelf_books(x + 16, x + w - 16, sy, 84, seed))
            b.append(rect(x + 10, sy, w - 20, 14, WOOD, stroke_width=4))
        # the display table the three big books stand on (their foot at y 540)
        b.append(rect(x + 14, 540, w - 28, H - 6 - 540, WOOD))
        b.append(rect(x + 14, 540, w - 28, 20, "#d29a6c", stroke_width=4))
        b.append(line(x + 14, 620, x + w - 14, 620, stroke_width=4, stroke_opacity="0.5"))
    else:
        b.append(shutter(x, y, w, h))
    return svg(W, H, "".join(b))


def fishshop(open_):
    W, H = 600, 720
    b = [rect(6, 70, W - 12, H - 76, WALLS[1]), awning(W, RED),
         rect(50, 6, W - 100, 64, WOOD), rect(100, 16, W - 200, 44, "#f8ecd4", rx=14, stroke_width=4),
         fish_sign(W / 2, 38)]
    x, y, w, h = 40, 180, W - 80, H - 186
    if open_:
        b.append(rect(x, y, w, h, DARK))
        b.append(rect(x, y, w, 28, SHUTTER))
        # a price board and hanging lamps at the back
        b.append(rect(x + 60, 250, w - 120, 110, "#f8ecd4", rx=8, stroke_width=4))
        for i in range(4):
            b.append(line(x + 90 + i * 100, 280, x + 150 + i * 100, 280, stroke_width=5, stroke_opacity="0.5"))
            b.append(line(x + 90 + i * 100, 320, x + 130 + i * 100, 320, stroke_width=5, stroke_opacity="0.5"))
        for lx in (x + 80, x + w - 80):
            b.append(line(lx, 208, lx, 230, stroke_width=4) + circ(lx, 240, 14, "#ffe7a3", stroke_width=4))
        # the ice display: the other fish lie further back, in a softer ink
        b.append(path(f"M{x+14} 520L{x+w-14} 520L{x+w-14} {H-6}L{x+14} {H-6}Z", "#b9835a"))
        b.append(path(f"M{x+24} 440L{x+w-24} 440L{x+w-14} 520L{x+14} 520Z", "#e6f4fa", stroke_width=4))
        for i, fx in enumerate(range(x + 50, x + 300, 130)):
            b.append(g(fish_shape(0, 0, 0.8), f"translate({fx} {452 + (i % 2) * 14})",
                       stroke_opacity="0.45", opacity="0.85"))
        b.append(line(x + 14, 600, x + w - 14, 600, stroke_width=4, stroke_opacity="0.5"))
    else:
        b.append(shutter(x, y, w, h))
    return svg(W, H, "".join(b))


def book(cover, coat):
    """A big picture book standing up, the cat of its coat on the cover."""
    W, H = 130, 170
    b = [rect(10, 6, W - 16, H - 12, cover, rx=6),
         rect(10, 6, 16, H - 12, "#ffffff", rx=4, stroke_width=4, opacity="0.55"),
         rect(36, 20, W - 54, 112, "#fffaf0", rx=8, stroke_width=4),
         placed(coat, "normal", False, 44, 26, 0.34 if coat != "kitten" else 0.46),
         rect(40, 140, W - 62, 12, "#fffaf0", rx=6, stroke_width=3)]
    return svg(W, H, "".join(b), 4)


def matchbox():
    W, H = 160, 110
    b = [rect(10, 40, 140, 62, "#e4572e", rx=6),
         rect(10, 40, 140, 16, "#3b2f2f", stroke="none", opacity="0.85"),
         rect(40, 64, 80, 28, "#fff1c9", rx=6, stroke_width=3),
         path("M80 86C70 80 72 70 80 66C88 72 90 80 80 86Z", "#ff9f68", stroke_width=3),
         # one match out of the box
         line(30, 30, 128, 16, stroke="#f3d9a4", stroke_width=10),
         path("M30 30L128 16", stroke=O, stroke_width=3, stroke_opacity="0.6"),
         ell(134, 15, 11, 9, "#b3302a", stroke_width=3)]
    return svg(W, H, "".join(b), 4)


def table():
    """A folding table under a cloth that reaches the ground (room for a kitten)."""
    W, H = 320, 180
    b = [rect(8, 10, W - 16, 22, WOOD, rx=6),
         path(f"M14 30H{W-14}L{W-6} {H-20}" + "".join(
             f"Q{n(W - 6 - (i + 0.5) * (W - 12) / 8)} {H-2} {n(W - 6 - (i + 1) * (W - 12) / 8)} {H-20}"
             for i in range(8)) + "Z", "#f6e3a8"),
         ]
    for i in range(1, 8):
        xx = 6 + i * (W - 12) / 8
        b.append(line(xx, 34, xx, H - 20, stroke=RED, stroke_width=8, stroke_opacity="0.35"))
    for yy in (64, 110):
        b.append(line(14, yy, W - 10, yy, stroke=RED, stroke_width=8, stroke_opacity="0.35"))
    return svg(W, H, "".join(b))


def stove():
    W, H = 260, 110
    b = [rect(8, 30, W - 16, 74, "#e9e6e0", rx=14),
         rect(8, 30, W - 16, 16, "#c4ccd4", rx=8, stroke_width=4),
         rect(W - 78, 56, 56, 36, "#c4ccd4", rx=8, stroke_width=4),
         circ(W - 50, 74, 12, "#e4572e", stroke_width=4),
         ell(110, 30, 64, 12, "#4a4046", stroke_width=4),
         # pot supports
         path("M48 30L58 14M172 30L162 14M110 18V6", stroke_width=6)]
    return svg(W, H, "".join(b), 4)


def net():
    W, H = 260, 40
    b = [rect(14, 12, W - 28, 16, "none", rx=6, stroke_width=5)]
    for x in range(30, W - 20, 18):
        b.append(line(x, 12, x - 8, 28, stroke_width=3))
    b.append(line(6, 20, 22, 20, stroke_width=6) + line(W - 22, 20, W - 6, 20, stroke_width=6))
    return svg(W, H, "".join(b), 4)


def fire():
    W, H = 180, 70
    b = []
    for i, x in enumerate((36, 66, 96, 126)):
        h = 54 if i % 2 else 40
        b.append(path(f"M{x-14} 66C{x-18} {66-h*0.5} {x-4} {66-h*0.8} {x} {66-h}C{x+6} {66-h*0.7} {x+18} {66-h*0.5} "
                      f"{x+14} 66Z", "#ff9f3a", stroke_width=4))
        b.append(path(f"M{x-6} 66C{x-8} {66-h*0.35} {x} {66-h*0.5} {x} {66-h*0.6}C{x+4} {66-h*0.45} {x+8} "
                      f"{66-h*0.3} {x+6} 66Z", "#ffd36e", stroke="none"))
    return svg(W, H, "".join(b), 4)


def grilled_fish():
    W, H = 170, 85
    body = "M10 42C34 8 96 2 126 42C96 80 34 76 10 42ZM126 42L156 18V66Z"
    b = [path(body, "#c98a4a", stroke_width=4),
         path("M40 22L30 62M66 16L56 68M92 20L82 66", stroke="#7a4a24", stroke_width=6, stroke_opacity="0.8"),
         circ(34, 36, 6, WHITE, stroke_width=3), circ(34, 36, 2.5, O, stroke="none"),
         path("M66 40Q74 30 84 36", stroke=WHITE, stroke_width=4, stroke_opacity="0.7")]
    return svg(W, H, "".join(b), 4)


def smoke():
    W, H = 220, 240
    b = []
    for i, (x, y, r) in enumerate(((110, 200, 34), (80, 150, 30), (130, 110, 34), (96, 62, 28), (140, 30, 20))):
        b.append(circ(x, y, r, "#f4f4f4", stroke_width=4, opacity="0.9"))
    b.append(path("M110 236C90 220 96 200 110 190", stroke_width=4, stroke_opacity="0.5"))
    return svg(W, H, "".join(b), 4)


def crates():
    W, H = 260, 240
    b = []
    for x, y in ((10, 130), (130, 130), (60, 30)):
        b.append(rect(x, y, 120, 100, "#f4f7f8", rx=6))
        b.append(rect(x + 10, y + 14, 100, 14, "#6aa9d6", stroke="none", opacity="0.7"))
    return svg(W, H, "".join(b))


def found20():
    body = (ell(450, 500, 140, 30, "#f8c89a") + ell(450, 494, 110, 18, "#fffaf0", stroke_width=4) +
            g(inner(grilled_fish()), "translate(350 436) scale(1.2)") +
            placed("kitten", "happy", False, 60, 150, 1.55) +
            path("M470 150C450 130 430 150 450 170L470 190L490 170C510 150 490 130 470 150Z", "#f7a1c4") +
            path("M540 240C526 226 512 240 526 254L540 268L554 254C568 240 554 226 540 240Z", "#f7a1c4"))
    return svg(640, 640, circ(320, 320, 300, "#fff1c9") + circ(320, 320, 300, "none", stroke=BUTTON, stroke_width=10) +
               body)


# ---------------------------------------------------------------- stage 21
# Bands (SVG y): houses to 800, far pavement 800-960, road 980-1300, near pavement from 1320.
FAR, ROAD0, ROAD1, NEAR = 800, 980, 1300, 1320


def street21(seed, spots, crossing=False, extra=""):
    b = [rect(0, 0, 1080, 1920, SKY, stroke="none"), clouds(spots),
         house_row(300, FAR, ["#f6d7b0", "#cfe3c1", "#f2b8a2"], seed=seed),
         pavement(FAR, ROAD0 - 20), kerb(ROAD0 - 26), rect(0, ROAD0, 1080, ROAD1 - ROAD0, ROAD, stroke="none"),
         kerb(ROAD1), pavement(NEAR, 1920)]
    mid = (ROAD0 + ROAD1) / 2
    if crossing:
        for y in range(ROAD0 + 20, ROAD1 - 20, 48):
            b.append(rect(360, y, 360, 26, WHITE, rx=4, stroke="none", opacity="0.9"))
        b.append(rect(260, ROAD0 + 20, 14, ROAD1 - ROAD0 - 40, WHITE, stroke="none", opacity="0.8"))
        for x in (-60, 800, 1060):
            b.append(rect(x, mid - 9, 160, 18, YELLOW, rx=9, stroke="none", opacity="0.85"))
    else:
        for x in range(20, 1080, 260):
            b.append(rect(x, mid - 9, 160, 18, YELLOW, rx=9, stroke="none", opacity="0.85"))
    b.append(extra)
    return svg(1080, 1920, "".join(b))


def cover():
    """The manhole cover standing on its edge against a wall."""
    W, H = 170, 210
    b = [ell(85, 200, 60, 8, "#3b2f2f", stroke="none", opacity="0.2"),
         ell(85, 104, 72, 96, "#9c9aa0"), ell(85, 104, 56, 76, "#b5b3b9", stroke_width=4)]
    for dy in (-48, -16, 16, 48):
        b.append(line(40, 104 + dy, 130, 104 + dy, stroke_width=4, stroke_opacity="0.6"))
    return svg(W, H, "".join(b))


def button_box(on):
    """The yellow push-button box on the signal pole; its lamp lights once pressed."""
    W, H = 110, 160
    b = [rect(10, 6, W - 20, H - 12, "#f4d35e", rx=12),
         rect(22, 18, W - 44, 34, "#ff6f5e" if on else "#5b6470", rx=6, stroke_width=4),
         rect(28, 62, W - 56, 10, "#3b2f2f", rx=4, stroke="none", opacity="0.6"),
         circ(W / 2, 110, 24, "#fffaf0" if on else WHITE, stroke_width=5),
         circ(W / 2, 110, 13 if on else 15, "#e4572e", stroke_width=4)]
    if on:
        b.append(path("M30 35H80", stroke=WHITE, stroke_width=5, stroke_opacity="0.9"))
    return svg(W, H, "".join(b), 4)


def cone():
    W, H = 110, 150
    b = [rect(6, 126, W - 12, 18, "#e4572e", rx=4),
         path("M26 128L46 10H64L84 128Z", "#ff9f68"),
         path("M37 66H73L78 94H32Z", WHITE, stroke_width=4),
         path("M44 26H66L69 44H41Z", WHITE, stroke_width=4)]
    return svg(W, H, "".join(b), 4)


def bush():
    W, H = 280, 150
    b = [path("M10 146C-4 110 20 70 60 80C70 30 130 20 150 60C180 20 250 40 240 90C280 96 284 140 266 146Z", LEAF),
         path("M70 110C84 118 100 116 108 104M170 94C184 104 202 102 210 90", stroke_width=5, stroke_opacity="0.5")]
    return svg(W, H, "".join(b))


def pole_signal(car_green):
    """The cars' light on a tall pole with an arm over the road."""
    W, H = 320, 640
    b = [rect(240, 120, 26, H - 126, "#a9a29a", stroke_width=5),
         rect(60, 120, 200, 16, "#a9a29a", stroke_width=5),
         g(inner(car_signal(car_green)), "translate(10 50)"),
         rect(228, H - 30, 50, 24, "#a9a29a", stroke_width=5)]
    return svg(W, H, "".join(b))


def rim():
    return svg(300, 120, path("M10 60A140 50 0 0 0 290 60H268A118 40 0 0 1 32 64Z", "#6a5d57") +
               path("M10 60A140 50 0 0 0 290 60", stroke_width=6))


def mole_pic():
    return svg(300, 200, mole(150, 120, 1.1) + path("M100 40L86 16M150 30V4M200 40L214 16", stroke_width=6))


def found21():
    body = (g(inner(manhole(False)), "translate(150 470) scale(1.1)") +
            placed("mike", "happy", False, 60, 120, 1.25) +
            placed("kitten", "happy", True, 330, 220, 1.15) +
            path("M500 140C486 126 472 140 486 154L500 168L514 154C528 140 514 126 500 140Z", "#f7a1c4"))
    return svg(640, 640, circ(320, 320, 300, "#e7f0d8") + circ(320, 320, 300, "none", stroke=BUTTON, stroke_width=10) +
               body)


# ---------------------------------------------------------------- previews (720 x 1280)
def badge(num):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            words(str(num), 360, 210 + 68, 190))


def placed_svg(text, x, y, s=1.0, w=None):
    return g(inner(text), f"translate({n(x)} {n(y)}) scale({n(s)})")


def preview20():
    # the centre room at two thirds, with both shops' signs in view
    k = 720 / 1080
    street = inner(street20(3, ((220, 300), (820, 200))))
    # design (x, y) of a centre: svg = (x + 540, 960 - y)
    def at(x, y, w, h):
        return x + 540 - w / 2, 960 - y - h / 2
    parts = [street]
    bx, by = at(-240, 160, 560, 720)
    parts.append(placed_svg(bookshop(True), bx, by))
    for i, (x, cov, coat) in enumerate(((-390, "#b9d9c0", "mike2"), (-240, "#f6d7b0", "kitten"),
                                        (-90, "#cfe0ee", "siro"))):
        px, py = at(x, 65, 130, 170)
        parts.append(placed_svg(book(cov, coat), px, py))
    tx, ty = at(230, -260, 320, 180)
    parts.append(placed_svg(table(), tx, ty))
    sx, sy = at(230, -128, 260, 110)
    parts.append(placed_svg(stove(), sx, sy))
    nx, ny = at(230, -95, 260, 40)
    parts.append(placed_svg(net(), nx, ny))
    parts.append(placed("kuro", "normal", True, 450 + 540 - 85, 960 + 250 - 98, 170 / 260))
    parts.append(placed("mike", "normal", False, -330 + 540 - 95, 960 + 405 - 110, 190 / 260))
    body = g("".join(parts), f"translate(0 30) scale({n(k)})")
    return svg(720, 1280, rect(0, 0, 720, 1280, SKY, stroke="none") + body + badge(20))


def preview21():
    k = 720 / 1080
    street = inner(street21(1, ((200, 240), (860, 160)), crossing=True))
    parts = [street]
    parts.append(placed_svg(pole_signal(True), 790 - 160, 960 - 430 - 320))
    parts.append(placed_svg(ped_signal(False), 330 - 80, 960 - 210 - 210))
    parts.append(placed_svg(button_box(False), 330 - 44, 960 - 80 - 64, 0.8))
    parts.append(placed("mike", "normal", False, 130, 960 - 120 - 90, 156 / 260))
    parts.append(placed("mike2", "normal", False, 30, 960 - 95 - 70, 120 / 260))
    parts.append(placed_svg(inner_svg_car(), 700, 960 + 170 - 130, 1.0))
    body = g("".join(parts), f"translate(0 60) scale({n(k)})")
    return svg(720, 1280, rect(0, 0, 720, 1280, SKY, stroke="none") + body + badge(21))


def inner_svg_car():
    from gen_art import car
    return car()


def main():
    write(S20 + "street_centre", street20(3, ((220, 300), (820, 200))))
    write(S20 + "street_right", street20(1, ((300, 240), (900, 330))))
    write(S20 + "bookshop_closed", bookshop(False))
    write(S20 + "bookshop_open", bookshop(True))
    write(S20 + "fishshop_closed", fishshop(False))
    write(S20 + "fishshop_open", fishshop(True))
    write(S20 + "book_kitten", book("#f6d7b0", "kitten"))
    write(S20 + "book_white", book("#cfe0ee", "siro"))
    write(S20 + "book_calico", book("#b9d9c0", "mike2"))
    write(S20 + "match", matchbox())
    write(S20 + "table", table())
    write(S20 + "stove", stove())
    write(S20 + "net", net())
    write(S20 + "fire", fire())
    write(S20 + "fish_grilled", grilled_fish())
    write(S20 + "smoke", smoke())
    write(S20 + "crates", crates())
    write(S20 + "found", found20())
    write("Stage/stage20", preview20())

    write(S21 + "room0", street21(1, ((200, 240), (860, 160))))
    write(S21 + "room1", street21(3, ((300, 200), (840, 280)), crossing=True))
    write(S21 + "room2", street21(0, ((180, 300), (760, 190))))
    write(S21 + "cover", cover())
    write(S21 + "button_off", button_box(False))
    write(S21 + "button_on", button_box(True))
    write(S21 + "cone", cone())
    write(S21 + "bush", bush())
    write(S21 + "signal_pole", pole_signal(True))
    write(S21 + "mole", mole_pic())
    write(S21 + "rim", rim())
    write(S21 + "found", found21())
    write("Stage/stage21", preview21())


if __name__ == "__main__":
    main()
