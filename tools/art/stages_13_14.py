#!/usr/bin/python3
"""Draws the streets and props of stages 13 (the card stall) and 14 (the rubbish station)
from the kit's shapes, and their stage-select previews.
Run: /usr/bin/python3 tools/art/stages_13_14.py  (from the project root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (BLUSH, DARK, GLASS, KITTEN, KURO, LEAF, O, ORANGE, PAVE, PINK, RED, ROAD, SHUTTER,  # noqa: E402
                     SIRO, SKY, STRIPE, WALLS, WHITE, WINDOW, WOOD, YELLOW, BUTTON, circ, dish, ell, g, house_row,
                     inner, line, n, path, placed, poly, question, rect, svg, words, write, cat_svg, fish_shape)

W, H = 1080, 1920
CARD = (170, 230)


def at(x, y, w, h):
    """Top-left corner in a street picture of an object of size w x h centred at design (x, y)."""
    return 540 + x - w / 2, 960 - y - h / 2


def placed_svg(svgtext, x, y, w, h, s=1.0):
    """A picture's shapes placed at design (x, y) in a 1080 x 1920 street, scaled by s."""
    ox, oy = at(x, y, w * s, h * s)
    return g(inner(svgtext), f"translate({n(ox)} {n(oy)}) scale({n(s)})")


def sky_and_ground(sky=SKY, seed=0, walls=WALLS):
    b = [rect(0, 0, W, H, sky, stroke="none")]
    for cx, cy in ((200, 230), (820, 150)):
        b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                   ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    b.append(house_row(620, 1150, walls, seed=seed))
    b.append(rect(0, 1150, W, 330, PAVE, stroke="none"))
    for x in range(0, W, 120):
        b.append(line(x, 1150, x - 40, 1480, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    b.append(rect(0, 1470, W, 30, "#d3c7b3", stroke="none"))
    b.append(rect(0, 1500, W, 420, ROAD, stroke="none"))
    for x in range(40, W, 260):
        b.append(rect(x, 1700, 150, 18, WHITE, rx=9, stroke="none", opacity="0.8"))
    return "".join(b)


# ---------------------------------------------------------------- stage 13: the card stall
def paw(cx, cy, s, fill, stripes=None, ink=O):
    toes = [(-34, -38), (-12, -56), (12, -56), (34, -38)]
    b = [path(f"M{n(cx - 40 * s)} {n(cy + 10 * s)}C{n(cx - 40 * s)} {n(cy - 24 * s)} {n(cx + 40 * s)} {n(cy - 24 * s)} "
              f"{n(cx + 40 * s)} {n(cy + 10 * s)}C{n(cx + 40 * s)} {n(cy + 36 * s)} {n(cx - 40 * s)} {n(cy + 36 * s)} "
              f"{n(cx - 40 * s)} {n(cy + 10 * s)}Z", fill, stroke=ink, stroke_width=5)]
    for tx, ty in toes:
        b.append(ell(cx + tx * s, cy + ty * s, 13 * s, 16 * s, fill, stroke=ink, stroke_width=5))
    if stripes:
        for dx in (-16, 0, 16):
            b.append(line(cx + dx * s, cy - 6 * s, cx + dx * s * 1.1, cy + 14 * s, stroke=stripes, stroke_width=7))
    return "".join(b)


def card_back(coat):
    w, h = CARD
    fill, stripes = {"kitten": (KITTEN, STRIPE), "siro": (SIRO, None), "kuro": (KURO, None)}[coat]
    ink = "#d8d0c8" if coat == "kuro" else O
    b = [rect(6, 6, w - 12, h - 12, "#fbe3c4", rx=14),
         rect(20, 20, w - 40, h - 40, "#ffcf9e", rx=10, stroke_width=4),
         path(f"M20 {h/2}H{w-20}M{w/2} 20V{h-20}", stroke="#f3b47a", stroke_width=4),
         circ(w / 2, h / 2, 52, "#fff6e8", stroke_width=4),
         paw(w / 2, h / 2 + 6, 0.62, fill, stripes, ink if coat == "kuro" else O)]
    return svg(w, h, "".join(b), sw=6)


def card_face(coat):
    w, h = CARD
    left = coat == "siro"
    b = [rect(6, 6, w - 12, h - 12, WINDOW, rx=14),
         rect(20, 20, w - 40, h - 40, "#eaf4fb" if coat != "kitten" else "#fff1c9", rx=10, stroke_width=4),
         placed(coat, "normal", left, 33, 55, 0.4 if coat != "kitten" else 0.4 / 0.72)]
    return svg(w, h, "".join(b), sw=6)


def maneki(lit):
    w, h = 220, 270
    base = SIRO if lit else "#c9c4cc"
    ink = O if lit else "#6d6672"
    red = RED if lit else "#9b8088"
    gold = YELLOW if lit else "#b3ab8e"
    b = []
    if lit:
        b.append(circ(118, 112, 106, "#fff3b0", stroke="none", opacity="0.9"))
        for i in range(12):
            a = i * math.pi / 6
            b.append(line(118 + 92 * math.cos(a), 112 + 92 * math.sin(a), 118 + 108 * math.cos(a),
                          112 + 108 * math.sin(a), stroke="#f4c542", stroke_width=8))
    # cushion
    b.append(rect(24, 226, 172, 36, red, rx=12, stroke=ink))
    # the raised paw beside the head, behind the body
    b.append(path("M70 170C52 140 34 100 32 66C30 46 44 36 56 42C66 48 64 64 66 84L92 150Z", base, stroke=ink))
    b.append(path("M38 56Q46 48 56 54", stroke=ink, stroke_width=4))
    # body and the resting paw with its coin
    b.append(path("M60 232C48 180 66 130 118 128C168 130 184 180 172 232Z", base, stroke=ink))
    b.append(ell(146, 200, 30, 22, gold, stroke=ink, stroke_width=5))
    b.append(line(132, 200, 160, 200, stroke=ink, stroke_width=4))
    # head
    cx = 124
    b.append(poly([(cx - 46, 64), (cx - 40, 14), (cx - 8, 44)], base, stroke=ink))
    b.append(poly([(cx + 8, 44), (cx + 40, 14), (cx + 46, 64)], base, stroke=ink))
    b.append(poly([(cx - 38, 54), (cx - 35, 28), (cx - 18, 44)], PINK if lit else "#b9a6ac", stroke="none"))
    b.append(poly([(cx + 18, 44), (cx + 36, 28), (cx + 38, 54)], PINK if lit else "#b9a6ac", stroke="none"))
    b.append(ell(cx, 80, 50, 42, base, stroke=ink))
    b.append(path(f"M{cx-24} 78Q{cx-16} 70 {cx-8} 78M{cx+8} 78Q{cx+16} 70 {cx+24} 78", stroke=ink, stroke_width=6))
    b.append(poly([(cx - 6, 88), (cx + 6, 88), (cx, 94)], PINK if lit else "#b9a6ac", stroke_width=3, stroke=ink))
    b.append(path(f"M{cx-10} 100Q{cx-5} 105 {cx} 98Q{cx+5} 105 {cx+10} 100", stroke=ink, stroke_width=4))
    if lit:
        b.append(ell(cx - 34, 92, 9, 5, BLUSH, stroke="none", opacity="0.8"))
        b.append(ell(cx + 34, 92, 9, 5, BLUSH, stroke="none", opacity="0.8"))
    # collar and bell
    b.append(path(f"M{cx-40} 120Q{cx} 136 {cx+40} 120", stroke=red, stroke_width=12))
    b.append(circ(cx, 134, 11, gold, stroke=ink, stroke_width=4))
    # a patch on the head
    b.append(path(f"M{cx+18} 46C{cx+30} 44 {cx+42} 52 {cx+46} 64C{cx+36} 66 {cx+24} 60 {cx+18} 46Z",
                  ORANGE if lit else "#a89a8e", stroke="none"))
    return svg(w, h, "".join(b))


def lost_flyer():
    """A lost-kitten flyer pinned to the stall: the kitten's face and a question mark."""
    w, h = 150, 200
    b = [rect(8, 8, w - 16, h - 16, "#fffaf0", rx=6, stroke_width=4),
         circ(w / 2, 14, 8, RED, stroke_width=3),
         rect(22, 36, w - 44, 96, "#fff1c9", rx=6, stroke_width=3),
         placed("kitten", "normal", False, 33, 36, 0.45),
         g(question(0, 0), f"translate({w / 2} 152) scale(0.7)")]
    return svg(w, h, "".join(b), sw=4)


def street13():
    b = [sky_and_ground(seed=3)]
    # the stall: posts, awning with the figure's shelf on top, felt board for the cards, counter
    sb = []
    sb.append(rect(170, 400, 34, 770, WOOD))
    sb.append(rect(876, 400, 34, 770, WOOD))
    sb.append(rect(212, 520, 656, 560, "#5f8f6e", rx=8))
    sb.append(rect(232, 540, 616, 520, "#6c9c78", rx=6, stroke="none"))
    sb.append(rect(140, 390, 800, 34, WOOD))
    stripes = []
    sw = 800 / 10
    for i in range(10):
        stripes.append(rect(140 + i * sw, 424, sw, 70, RED if i % 2 == 0 else WHITE, stroke="none"))
    sb.append("".join(stripes))
    sb.append(path("M140 424H940V494" + "".join(
        f"Q{n(140 + (i - 0.5) * sw)} 524 {n(140 + (i - 1) * sw)} 494" for i in range(10, 0, -1)) + "Z"))
    sb.append(rect(150, 1080, 780, 90, WOOD))
    sb.append(rect(150, 1080, 780, 26, "#c9935f", stroke_width=4))
    sb.append(line(170, 1140, 910, 1140, stroke_width=3, stroke_opacity="0.4"))
    b.append("".join(sb))
    b.append(g(inner(lost_flyer()), "translate(828 610)"))
    return svg(W, H, "".join(b))


def found13():
    b = [circ(320, 320, 300, "#fff1c9"), circ(320, 320, 300, "none", stroke=BUTTON, stroke_width=10),
         g(inner(maneki(True)), "translate(380 70) scale(0.8)"),
         placed("mike", "happy", False, 60, 200, 1.1),
         placed("kitten", "happy", True, 300, 300, 1.2)]
    return svg(640, 640, "".join(b))


# ---------------------------------------------------------------- stage 14: the rubbish station
BURN = "#ef7b5a"
BURN_LID = "#f59a7c"
NONBURN = "#6aa9d6"
NONBURN_LID = "#93c3e6"


def flame(cx, cy, s=1.0):
    return path(f"M{n(cx)} {n(cy - 30 * s)}C{n(cx + 26 * s)} {n(cy - 6 * s)} {n(cx + 24 * s)} {n(cy + 26 * s)} "
                f"{n(cx)} {n(cy + 28 * s)}C{n(cx - 24 * s)} {n(cy + 26 * s)} {n(cx - 26 * s)} {n(cy)} {n(cx - 8 * s)} "
                f"{n(cy - 12 * s)}C{n(cx - 6 * s)} {n(cy - 2 * s)} {n(cx)} {n(cy - 14 * s)} {n(cx)} {n(cy - 30 * s)}Z",
                "#ffd36e", stroke_width=4)


def bottle_mark(cx, cy, s=1.0, fill="#7fc8a9"):
    return path(f"M{n(cx - 8 * s)} {n(cy - 32 * s)}H{n(cx + 8 * s)}V{n(cy - 16 * s)}C{n(cx + 20 * s)} {n(cy - 8 * s)} "
                f"{n(cx + 20 * s)} {n(cy)} {n(cx + 20 * s)} {n(cy + 6 * s)}V{n(cy + 30 * s)}H{n(cx - 20 * s)}V{n(cy + 6 * s)}"
                f"C{n(cx - 20 * s)} {n(cy)} {n(cx - 20 * s)} {n(cy - 8 * s)} {n(cx - 8 * s)} {n(cy - 16 * s)}Z",
                fill, stroke_width=4)


def bin_body(burnable):
    w, h = 200, 230
    col = BURN if burnable else NONBURN
    b = [path("M10 20H190L176 222H24Z", col),
         rect(4, 8, 192, 26, BURN_LID if burnable else NONBURN_LID, rx=8),
         line(40, 60, 46, 200, stroke_width=4, stroke_opacity="0.35"),
         line(160, 60, 154, 200, stroke_width=4, stroke_opacity="0.35"),
         circ(100, 124, 44, WHITE, stroke_width=5)]
    b.append(flame(100, 126, 1.1) if burnable else bottle_mark(100, 126, 1.0))
    return svg(w, h, "".join(b))


def bin_lid(burnable):
    """The lid propped open behind the bin."""
    w, h = 200, 120
    col = BURN_LID if burnable else NONBURN_LID
    b = [path("M14 112L30 20C32 12 38 8 46 8H154C162 8 168 12 170 20L186 112Z", col),
         rect(80, 22, 40, 14, "#ffffff", rx=7, stroke_width=4, opacity="0.9")]
    return svg(w, h, "".join(b))


def cross():
    w = h = 150
    d = "M30 30L120 120M120 30L30 120"
    return svg(w, h, path(d, stroke=O, stroke_width=38) + path(d, stroke=RED, stroke_width=24))


def paper_ball():
    w, h = 110, 100
    b = [path("M14 56C8 30 30 10 56 12C80 8 102 28 98 54C104 80 80 94 56 92C30 96 10 80 14 56Z", "#fdfdf8"),
         path("M30 40L52 54L44 72M62 26L66 50L88 60M54 54L74 78", stroke_width=3, stroke_opacity="0.5")]
    return svg(w, h, "".join(b), sw=4)


def paper_sheet():
    w, h = 140, 104
    b = [path("M10 30L52 10L96 24L132 14L124 60L130 92L82 84L40 96L14 72Z", "#f4efe1"),
         path("M30 36H96M28 52H110M34 68H86", stroke="#9aa7b4", stroke_width=5),
         path("M96 24L92 44L124 60", stroke_width=3, stroke_opacity="0.5")]
    return svg(w, h, "".join(b), sw=4)


def banana():
    w, h = 140, 96
    b = [path("M70 40C50 50 30 70 12 84C30 86 56 72 70 56Z", "#f6d45e"),
         path("M72 40C90 52 110 70 128 82C108 86 84 74 72 58Z", "#f6d45e"),
         path("M64 34C58 20 66 8 76 10C86 12 86 26 78 36Z", "#e8c04a"),
         path("M58 38C60 60 84 62 86 40C80 30 64 30 58 38Z", "#fff3c4"),
         rect(68, 2, 14, 14, "#8a6a3a", rx=4, stroke_width=4),
         circ(40, 72, 3, "#8a6a3a", stroke="none"), circ(104, 72, 3, "#8a6a3a", stroke="none")]
    return svg(w, h, "".join(b), sw=4)


def bottle(fill, label):
    """A bottle lying on its side, neck to the right."""
    w, h = 170, 74
    b = [path("M10 22C10 14 16 10 24 10H104C116 10 124 18 132 24H150V50H132C124 56 116 64 104 64H24C16 64 10 60 10 52Z",
              fill),
         rect(150, 20, 14, 34, "#c4ccd4", rx=4, stroke_width=4),
         rect(38, 18, 48, 38, label, rx=4, stroke_width=4),
         path("M22 20H96", stroke=WHITE, stroke_width=6, stroke_opacity="0.6")]
    return svg(w, h, "".join(b), sw=4)


def bottle_up():
    """A bottle standing in the bin, only its neck and shoulder showing over the rim."""
    w, h = 70, 150
    b = [path("M27 8H43V40C58 50 62 60 62 74V142H8V74C8 60 12 50 27 40Z", "#b9e3d2"),
         rect(24, 2, 22, 12, "#c4ccd4", rx=4, stroke_width=4),
         path("M18 80V130", stroke=WHITE, stroke_width=6, stroke_opacity="0.6")]
    return svg(w, h, "".join(b), sw=4)


def bin_stand():
    """The concrete step the two bins stand on."""
    w, h = 480, 40
    return svg(w, h, rect(4, 4, w - 8, h - 8, "#c9c2b8", rx=6, stroke_opacity="0.6"))


def fish_bone():
    w, h = 170, 80
    b = [path("M28 40H138", stroke=O, stroke_width=14), path("M28 40H138", stroke="#f4f1ea", stroke_width=7),
         path("M134 40L164 14V66Z", "#f4f1ea"),
         path("M12 40C16 20 34 16 46 26C50 32 50 48 46 54C34 64 16 60 12 40Z", "#f4f1ea"),
         circ(28, 36, 5, O, stroke="none")]
    for x in (62, 84, 106):
        for dy in (-1, 1):
            b.append(path(f"M{x} 40Q{x + 8} {40 + dy * 16} {x + 16} {40 + dy * 26}", stroke=O, stroke_width=12))
            b.append(path(f"M{x} 40Q{x + 8} {40 + dy * 16} {x + 16} {40 + dy * 26}", stroke="#f4f1ea", stroke_width=6))
    return svg(w, h, "".join(b), sw=4)


def dish_bone():
    """The dish with the fish bone on its rim, same size as the kit's dish."""
    d = inner(dish())
    bone = g(inner(fish_bone()), "translate(50 4) scale(0.8)")
    return svg(240, 110, d + bone, sw=4)


def tub():
    w, h = 180, 120
    b = [path("M12 22H168L150 112H30Z", "#d9a66b"),
         ell(90, 22, 78, 12, "#eac08a"),
         path("M20 50H160M26 86H154", stroke="#8c8a8f", stroke_width=10),
         path("M20 50H160M26 86H154", stroke="#c4ccd4", stroke_width=5),
         line(70, 30, 64, 110, stroke_width=3, stroke_opacity="0.4"),
         line(110, 30, 116, 110, stroke_width=3, stroke_opacity="0.4")]
    return svg(w, h, "".join(b))


def box_back():
    w, h = 230, 120
    b = [path("M16 110L4 34L96 48L112 110Z", "#e2b57a", stroke_width=5),
         path("M214 110L226 34L134 48L118 110Z", "#e2b57a", stroke_width=5),
         rect(16, 84, 198, 30, "#8a6238")]
    return svg(w, h, "".join(b))


def box_front():
    w, h = 230, 170
    b = [rect(16, 8, 198, 156, "#d8a86a"),
         rect(82, 60, 66, 36, "#f0d3a8", stroke_width=4),
         line(16, 30, 214, 30, stroke_width=3, stroke_opacity="0.4")]
    return svg(w, h, "".join(b))


def shop(open_):
    """The fish shop; the sign board shows a fish."""
    w, h = 580, 660
    b = [rect(6, 80, w - 12, h - 86, WALLS[0])]
    sw = (w - 12) / 8
    stripes = "".join(rect(6 + i * sw, 80, sw, 66, "#6aa9d6" if i % 2 == 0 else WHITE, stroke="none") for i in range(8))
    b.append(stripes)
    b.append(path(f"M6 80H{w-6}V146" + "".join(
        f"Q{n(6 + (i - 0.5) * sw)} 174 {n(6 + (i - 1) * sw)} 146" for i in range(8, 0, -1)) + "Z"))
    b.append(rect(60, 6, w - 120, 74, WOOD))
    b.append(rect(90, 20, w - 180, 46, "#f8ecd4", rx=12, stroke_width=4))
    b.append(fish_shape(w / 2 - 64, 14, 1.0))
    top, bot = 190, h - 6
    if open_:
        b.append(rect(40, top, w - 80, bot - top, DARK))
        b.append(rect(40, top, w - 80, 30, SHUTTER))
        # the ice counter with fish laid out; the middle of it is left for the fish to pick up
        b.append(rect(56, bot - 200, w - 112, 40, "#e8f4fa", stroke_width=4))
        for x in (110, 170, 410, 470):
            b.append(g(inner(svg(140, 70, fish_shape(4, 4, 1.0), 4)), f"translate({x - 50} {bot - 232}) scale(0.72)",
                       stroke_opacity="0.35"))
        b.append(rect(56, bot - 160, w - 112, 150, WOOD, stroke_width=4))
        b.append(line(56, bot - 90, w - 56, bot - 90, stroke_width=4))
    else:
        b.append(rect(40, top, w - 80, bot - top, SHUTTER))
        for y in range(top + 28, bot, 28):
            b.append(line(44, y, w - 44, y, stroke_width=3, stroke_opacity="0.45"))
        b.append(rect(w / 2 - 36, bot - 30, 72, 16, "#c4ccd4", rx=8, stroke_width=4))
        # the padlock on the shutter
        b.append(path(f"M{w/2 - 14} {bot - 64}V{bot - 76}C{w/2 - 14} {bot - 96} {w/2 + 14} {bot - 96} {w/2 + 14} {bot - 76}V{bot - 64}",
                      stroke_width=6))
        b.append(rect(w / 2 - 24, bot - 66, 48, 40, YELLOW, rx=6, stroke_width=5))
        b.append(circ(w / 2, bot - 48, 5, O, stroke="none"))
    return svg(w, h, "".join(b))


def vending_machine():
    w, h = 200, 430
    b = [rect(10, 10, w - 20, h - 20, "#e4572e", rx=12),
         rect(28, 34, w - 56, 190, GLASS, rx=6, stroke_width=4)]
    for row in range(3):
        for col in range(4):
            x, y = 40 + col * 34, 48 + row * 60
            b.append(rect(x, y, 22, 44, ["#7fc8a9", "#f4d35e", "#9fd3ec", "#f7b6c8"][(row + col) % 4], rx=6,
                          stroke_width=3))
    b.append(rect(28, 246, w - 56, 40, "#fffaf0", rx=6, stroke_width=4))
    b.append(rect(40, 330, w - 80, 60, DARK, rx=6, stroke_width=4))
    b.append(rect(140, 250, 22, 30, "#c4ccd4", rx=4, stroke_width=3))
    return svg(w, h, "".join(b))


def station_sign():
    """The sorting sign on the wall: paper and fish bone go with the flame, bottles with the bottle."""
    w, h = 420, 170
    b = [rect(8, 8, w - 16, h - 16, "#fffaf0", rx=12),
         line(w / 2, 24, w / 2, h - 24, stroke_width=4, stroke_opacity="0.5"),
         circ(60, 60, 30, BURN, stroke_width=4), flame(60, 62, 0.8),
         circ(260, 60, 30, NONBURN, stroke_width=4), bottle_mark(260, 62, 0.7)]
    b.append(g(inner(paper_ball()), "translate(108 28) scale(0.5)"))
    b.append(g(inner(fish_bone()), "translate(36 104) scale(0.5)"))
    b.append(g(inner(banana()), "translate(124 100) scale(0.42)"))
    b.append(g(inner(bottle("#7fc8a9", WHITE)), "translate(300 42) scale(0.5)"))
    b.append(g(inner(bottle("#b07a4a", "#f4d35e")), "translate(246 110) scale(0.5)"))
    return svg(w, h, "".join(b), sw=5)


def street14():
    b = [sky_and_ground(seed=1)]
    # the house above the kitten's box, with a window whose sill the tub falls from
    hb = [rect(560, 420, 420, 740, WALLS[1]), path("M540 430L770 300L1000 430Z", "#d98a6a"),
          rect(620, 520, 150, 150, GLASS, rx=8, stroke_width=5), line(695, 520, 695, 670, stroke_width=4),
          rect(604, 670, 182, 22, "#e7a07e", rx=6, stroke_width=5),
          rect(840, 520, 100, 150, GLASS, rx=8, stroke_width=5),
          rect(840, 800, 100, 150, GLASS, rx=8, stroke_width=5)]
    b.append(g("".join(hb), stroke_opacity="0.35"))
    # the rubbish station: a low block enclosure with a green net on top, the sign on the wall
    sb = [rect(20, 820, 520, 340, "#d7d2c8")]
    for y in range(860, 1160, 50):
        sb.append(line(20, y, 540, y, stroke_width=3, stroke_opacity="0.35"))
    for y, off in zip(range(820, 1160, 50), [0, 60] * 4):
        for x in range(20 + off, 540, 120):
            sb.append(line(x, y, x, y + 50, stroke_width=3, stroke_opacity="0.35"))
    sb.append(rect(20, 790, 520, 36, "#bdb6aa"))
    b.append("".join(sb))
    b.append(g(inner(station_sign()), "translate(70 862)"))
    return svg(W, H, "".join(b))


def street14_right():
    b = [sky_and_ground(seed=4)]
    b.append(g(inner(vending_machine()), "translate(830 740)"))
    return svg(W, H, "".join(b))


def found14():
    b = [circ(320, 320, 300, "#fff1c9"), circ(320, 320, 300, "none", stroke=BUTTON, stroke_width=10),
         placed("mike", "happy", True, 330, 150, 1.05),
         g(inner(dish("fish")), "translate(120 440) scale(1.3)"),
         placed("kitten", "happy", False, 90, 240, 1.15)]
    return svg(640, 640, "".join(b))


# ---------------------------------------------------------------- previews
def badge(stage):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            words(str(stage), 360, 210 + 68, 190))


def preview(street_svg, extras):
    body = inner(street_svg) + "".join(extras)
    return g(body, "scale(0.6667)")


def preview13():
    cards_at = {3: (-200, 270), 0: (0, 270), 1: (200, 270), 4: (-200, 20), 5: (0, 20), 2: (200, 20)}
    e = []  # the figure on the roof sits where the badge goes
    faces = {0: "kitten", 4: "kitten", 1: "siro", 2: "siro", 3: "kuro", 5: "kuro"}
    for i, (x, y) in cards_at.items():
        pic = card_face(faces[i]) if i in (0, 4) else card_back(faces[i])
        e.append(placed_svg(pic, x, y, *CARD))
    e.append(placed_svg(cat_svg("mike", "happy", False), -330, -330, 260, 300, 0.8))
    e.append(placed_svg(cat_svg("kitten", "happy", True), 150, -380, 188, 216, 0.8))
    return svg(720, 1280, preview(street13(), e) + badge(13))


def preview14():
    e = [placed_svg(bin_lid(True), -410 - 150, -205, 200, 120), placed_svg(bin_body(True), -410 - 150, -330, 200, 230),
         placed_svg(svg(160, 80, ""), -390, -400, 160, 80),
         placed_svg(bin_lid(False), -200, -205, 200, 120), placed_svg(bin_body(False), -200, -330, 200, 230),
         placed_svg(box_back(), 150, -300, 230, 120),
         placed_svg(cat_svg("kitten", "normal", False), 150, -300, 188, 216, 0.8),
         placed_svg(box_front(), 150, -390, 230, 170),
         placed_svg(cat_svg("mike", "normal", True), 430, -330, 260, 300, 0.8),
         placed_svg(dish(), 320, -460, 240, 110),
         placed_svg(bottle("#7fc8a9", WHITE), -10, -480, 170, 74, 0.8),
         placed_svg(paper_ball(), 0, -240, 110, 100, 0.8)]
    key = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "kit", "items",
                            "key.svg")).read()
    e[2] = placed_svg(key, -370, -430, 160, 80, 0.8)
    return svg(720, 1280, preview(street14(), e) + badge(14))


if __name__ == "__main__":
    s13, s14 = "image/Stages/stage13/", "image/Stages/stage14/"
    write(s13 + "street", street13())
    for coat in ("kitten", "siro", "kuro"):
        write(s13 + f"back_{coat}", card_back(coat))
        write(s13 + f"face_{coat}", card_face(coat))
    write(s13 + "maneki_off", maneki(False))
    write(s13 + "maneki_on", maneki(True))
    write(s13 + "found", found13())
    write(s14 + "street", street14())
    write(s14 + "street_right", street14_right())
    for burnable, name in ((True, "kanen"), (False, "hunen")):
        write(s14 + f"bin_{name}", bin_body(burnable))
        write(s14 + f"lid_{name}", bin_lid(burnable))
    write(s14 + "cross", cross())
    write(s14 + "paper_ball", paper_ball())
    write(s14 + "paper_sheet", paper_sheet())
    write(s14 + "banana", banana())
    write(s14 + "bottle_green", bottle("#7fc8a9", WHITE))
    write(s14 + "bottle_brown", bottle("#b07a4a", "#f4d35e"))
    write(s14 + "fish_bone", fish_bone())
    write(s14 + "bottle_up", bottle_up())
    write(s14 + "bin_stand", bin_stand())
    write(s14 + "dish_bone", dish_bone())
    write(s14 + "tub", tub())
    write(s14 + "box_back", box_back())
    write(s14 + "box_front", box_front())
    write(s14 + "shop_closed", shop(False))
    write(s14 + "shop_open", shop(True))
    write(s14 + "found", found14())
    write("Stage/stage13", preview13())
    write("Stage/stage14", preview14())
    print("stages 13 and 14 drawn", file=sys.stderr)
