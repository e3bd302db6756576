#!/usr/bin/python3
"""Writes the art of stages 25 (the memory quiz on the notice board) and 26 (the kitten's
race home over three rooms) from the kit's shapes (gen_art.py), and their previews.
Positions match the scene builders (design (x, y) is at (540 + x, 960 - y) in a room).
Run: python3 tools/art/stages_25_26.py  (from the project root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (BLUSH, BUTTON, DARK, GLASS, KITTEN, KURO, LEAF, O, ORANGE, PAVE, PINK, RED, ROAD,  # noqa: E402
                     SHUTTER, SIRO, SKY, STRIPE, WALLS, WHITE, WINDOW, WOOD, YELLOW, button, circ, dust, ell,
                     end_pic, fish_shape, g, house_row, inner, line, n, path, placed, poly, question, rect, svg,
                     teaser, words, write)
from stages_11_12 import (CANS, COLLAR, EAR, MUZZLE, TAN, dog, kennel, paint_can, paint_store, paving,  # noqa: E402
                          shop_front, sky)

W, H = 1080, 1920
S25 = "image/Stages/stage25/"
S26 = "image/Stages/stage26/"
CORK = "#e6c9a0"
BOARD = "#3f6b4f"
CHALK = "#f4f1e6"
HEART = "#f7a1c4"


def sx(x):
    return 540 + x


def sy(y):
    return 960 - y


def heart_path(cx, cy, s=1.0):
    return path(f"M{n(cx)} {n(cy - 14 * s)}C{n(cx - 20 * s)} {n(cy - 38 * s)} {n(cx - 44 * s)} {n(cy - 14 * s)} "
                f"{n(cx - 22 * s)} {n(cy + 8 * s)}L{n(cx)} {n(cy + 30 * s)}L{n(cx + 22 * s)} {n(cy + 8 * s)}"
                f"C{n(cx + 44 * s)} {n(cy - 14 * s)} {n(cx + 20 * s)} {n(cy - 38 * s)} {n(cx)} {n(cy - 14 * s)}Z", HEART)


def badge(number):
    return (circ(360, 210, 150, WINDOW) + circ(360, 210, 132, BUTTON, stroke="none") +
            words(str(number), 360, 210 + 68, 190))


# ---------------------------------------------------------------- stage 25: the memory quiz
def block_wall(y0, y1):
    b = [rect(0, y0, W, y1 - y0, "#dcd6cf", stroke="none"), rect(0, y0 - 16, W, 24, "#c9c2b9", stroke="none")]
    for row, y in enumerate(range(y0 + 60, y1, 60)):
        b.append(line(0, y, W, y, stroke_width=3, stroke_opacity="0.3"))
        for x in range(-60 if row % 2 else 0, W, 120):
            b.append(line(x, y - 60, x, y, stroke_width=3, stroke_opacity="0.3"))
    return "".join(b)


def street25():
    b = [sky(), house_row(260, 600, WALLS, seed=4), block_wall(580, 1000), paving(1000, 1530),
         rect(0, 1522, W, 18, "#d3c7b3", stroke="none"), rect(0, 1540, W, 380, ROAD, stroke="none")]
    # the notice board on two posts, a little roof over it; the picture goes on the cork
    b.append(rect(200, 950, 40, 110, WOOD) + rect(840, 950, 40, 110, WOOD))
    b.append(path("M40 256L540 192L1040 256V278H40Z", "#a85d4a"))
    b.append(rect(70, 270, 940, 700, WOOD, rx=10))
    b.append(rect(108, 306, 864, 628, CORK, stroke_width=5))
    for x, y in ((160, 374), (900, 394), (180, 884), (880, 854), (520, 334)):
        b.append(circ(x, y, 5, "#c9a77c", stroke="none"))
    return svg(W, H, "".join(b))


def picture25(w=820, h=600):
    """The snapshot to remember: the butcher's with the meat on its sign, and five cats in
    front of it; the black cat holds the cat teaser, the white cat a fish."""
    b = [rect(0, 0, w, h, WHITE, rx=6), rect(16, 16, w - 32, h - 32, "#d9eef7", stroke_width=4)]
    b.append(g(rect(430, 120, 230, 300, WALLS[2]) + path("M420 130L545 60L670 130Z", "#8fb0c9") +
               rect(470, 170, 60, 70, GLASS, rx=6, stroke_width=4) + rect(560, 170, 60, 70, GLASS, rx=6, stroke_width=4),
               stroke_opacity="0.35"))
    b.append(g(rect(660, 90, 160, 330, WALLS[0]) + rect(690, 140, 60, 70, GLASS, rx=6, stroke_width=4),
               stroke_opacity="0.35"))
    b.append(g(inner(shop_front("niku", True)), "translate(30 28) scale(0.8)"))
    # the butcher's mark, large on a round sign hanging by the awning
    b.append(line(392, 118, 440, 118, stroke_width=6) + line(418, 118, 418, 138, stroke_width=4))
    b.append(circ(418, 184, 46, "#f8ecd4", stroke_width=5))
    b.append(g(meat_mark(), "translate(412 186) scale(1.5)"))
    b.append(rect(16, 420, w - 32, h - 436, PAVE, stroke="none"))
    b.append(line(16, 420, w - 16, 420, stroke_width=4, stroke_opacity="0.4"))
    # the five cats along the pavement, left to right
    b.append(placed("mike2", "normal", False, 40, 398, 0.5))
    b.append(placed("kuro", "normal", False, 190, 396, 0.52) + teaser(286, 540, 0.62))
    b.append(placed("kitten", "normal", True, 350, 440, 0.5))
    b.append(placed("siro", "normal", True, 470, 398, 0.5) + fish_shape(452, 520, 0.6))
    b.append(placed("mike", "normal", True, 640, 398, 0.5))
    b.append(rect(16, 16, w - 32, h - 32, "none", stroke_width=4))
    return svg(w, h, "".join(b), 5)


def meat_mark():
    """A joint of meat with its bone, the mark of the butcher's."""
    return (path("M-30 -2C-30 -14 -10 -16 6 -12C22 -8 30 4 22 12C14 18 -6 16 -20 10C-28 6 -30 4 -30 -2Z",
                 "#e07a6a", stroke_width=3) +
            path("M20 6L34 12", stroke_width=9) + path("M20 6L34 12", stroke="#fbf4e4", stroke_width=4) +
            circ(36, 10, 5, "#fbf4e4", stroke_width=3))


def count_badge(s=140):
    return svg(s, s, rect(s / 2 - 14, 4, 28, 18, WOOD, rx=4, stroke_width=4) +
               circ(s / 2, s / 2 + 6, s / 2 - 14, WHITE, stroke=BUTTON, stroke_width=10) +
               circ(s / 2, s / 2 + 6, s / 2 - 14, "none", stroke_width=4), 4)


def paper25(w=880, h=660):
    b = [path(f"M14 14H{w-14}V{h-90}L{w-90} {h-14}H14Z", WINDOW),
         path(f"M{w-14} {h-90}L{w-90} {h-90}L{w-90} {h-14}", "#ece3d2"),
         g(question(0, 0), f"translate({w/2} {h/2 - 90}) scale(5)", stroke_width=2)]
    for x, y, r in ((40, 30, -30), (w - 40, 30, 30), (40, h - 30, 30)):
        b.append(g(rect(-44, -16, 88, 32, "#f4e3a1", stroke="none", opacity="0.9"), f"translate({x} {y}) rotate({r})"))
    return svg(w, h, "".join(b))


def hole25(w=380, h=320):
    cx, cy = w / 2, h / 2
    pts = []
    for i in range(22):
        a = i * 2 * math.pi / 22
        r = (1.0 if i % 2 else 0.86)
        pts.append((cx + 170 * r * math.cos(a), cy + 140 * r * math.sin(a)))
    return svg(w, h, poly(pts, "#c9a77c") + ell(cx, cy + 6, 140, 112, DARK, stroke="none") +
               path(f"M{cx-120} {cy+40}Q{cx} {cy+110} {cx+120} {cy+40}", stroke="#2f282c", stroke_width=8))


def quiz_panel(w=980, h=500):
    return svg(w, h, rect(6, 6, w - 12, h - 12, WINDOW, rx=24) +
               rect(30, 30, w - 60, 120, "#fde7cf", rx=16, stroke="none"))


def maru25(s=520):
    return svg(s, s, circ(s / 2, s / 2, s / 2 - 44, "none", stroke=RED, stroke_width=44, opacity="0.9"))


def found25():
    body = (placed("mike", "happy", False, 60, 150, 1.1) + placed("kitten", "happy", True, 330, 230, 1.1) +
            heart_path(470, 150, 1.4))
    return end_pic(body, "#fff1c9")


def preview25():
    Wp, Hp = 720, 1280
    b = [rect(0, 0, Wp, Hp, SKY, stroke="none"),
         g(rect(-10, 420, 380, 300, WALLS[1]) + rect(360, 460, 380, 260, WALLS[2]), stroke_opacity="0.35"),
         rect(0, 560, Wp, 330, "#dcd6cf", stroke="none"), rect(0, 880, Wp, 400, PAVE, stroke="none"),
         rect(40, 390, 640, 480, WOOD, rx=10), rect(66, 414, 588, 432, CORK, stroke_width=5),
         g(inner(picture25()), "translate(82 428) scale(0.678)"),
         g(inner(count_badge()), "translate(560 440) scale(0.6)"),
         g(inner(quiz_panel()), "translate(40 920) scale(0.653)")]
    for i, (x, y) in enumerate(((72, 1010), (372, 1010), (72, 1112), (372, 1112))):
        b.append(g(inner(button(360, 140)), f"translate({x} {y}) scale(0.76 0.62)"))
    b.append(g(maru25().split('linecap="round">', 1)[1].rsplit("</g></svg>", 1)[0], "translate(250 930) scale(0.42)"))
    b.append(badge(25))
    return svg(Wp, Hp, "".join(b))


# ---------------------------------------------------------------- stage 26: the race home
def bunting(y, colours=(RED, YELLOW, "#6aa9d6", LEAF)):
    b = [path(f"M-20 {y}Q270 {y + 60} 540 {y}Q810 {y + 60} 1100 {y}", stroke_width=4)]
    for i, x in enumerate(range(20, W, 90)):
        t = (x % 540) / 540
        yy = y + 60 * 2 * t * (1 - t)
        b.append(poly([(x - 26, yy), (x + 26, yy), (x, yy + 50)], colours[i % len(colours)], stroke_width=4))
    return "".join(b)


TRACK = (1250, 1480)  # the race course along the pavement: design y -290 to -520


def ground26(seed, walls=WALLS):
    t0, t1 = TRACK
    return (sky() + bunting(300) + house_row(430, 760, walls, seed=seed) + paving(760, 1530) +
            rect(0, t0, W, t1 - t0, "#e8b49a", stroke="none") +
            rect(0, t0 + 8, W, 8, WHITE, stroke="none", opacity="0.9") +
            rect(0, t1 - 16, W, 8, WHITE, stroke="none", opacity="0.9") +
            rect(0, 1522, W, 18, "#d3c7b3", stroke="none") + rect(0, 1540, W, 380, ROAD, stroke="none"))


def room_start():
    b = [ground26(1), g(inner(paint_store()), "translate(600 344)")]
    # the bench the cans stand on, in front of the store
    b.append(rect(680, 840, 250, 22, WOOD, rx=4, stroke_width=4, stroke_opacity="0.6"))
    b.append(rect(700, 862, 18, 44, WOOD, stroke_width=4, stroke_opacity="0.6"))
    b.append(rect(892, 862, 18, 44, WOOD, stroke_width=4, stroke_opacity="0.6"))
    # the start line across the pavement, just in front of the kitten
    t0, t1 = TRACK
    b.append(poly([(sx(-240) - 8, t0), (sx(-240) + 8, t0), (sx(-244) + 8, t1), (sx(-244) - 8, t1)], WHITE,
                  stroke="none", opacity="0.92"))
    return svg(W, H, "".join(b))


def room_board():
    b = [ground26(3)]
    # an alley between the houses, going back from the pavement
    ax = sx(330)
    b.append(rect(ax - 80, 380, 160, 382, "#b8aea4", stroke_width=4, stroke_opacity="0.35"))
    b.append(rect(ax - 40, 470, 80, 110, WALLS[1], stroke_width=4, stroke_opacity="0.35"))
    b.append(poly([(ax - 80, 762), (ax + 80, 762), (ax + 40, 580), (ax - 40, 580)], "#ddd0ba", stroke="none"))
    b.append(line(ax - 80, 380, ax - 80, 762, stroke_width=5, stroke_opacity="0.35"))
    b.append(line(ax + 80, 380, ax + 80, 762, stroke_width=5, stroke_opacity="0.35"))
    return svg(W, H, "".join(b))


def room_goal():
    b = [ground26(2, ["#f6d7b0", "#e8d4e4", "#cfe3c1"])]
    b.append(g(inner(kennel()), f"translate({sx(-150) - 160} {sy(-60) - 150})"))
    return svg(W, H, "".join(b))


def poster26(w=240, h=180):
    """The poster: the calico mother's face and an arrow pointing on down the street."""
    b = [rect(8, 8, w - 16, h - 16, WINDOW, rx=6),
         g(placed("mike", "happy", False, 0, 0, 0.52), "translate(4 20)"),
         poly([(132, 76), (184, 76), (184, 52), (226, 92), (184, 132), (184, 108), (132, 108)], RED),
         circ(24, 24, 8, RED, stroke_width=3), circ(w - 24, 24, 8, RED, stroke_width=3)]
    return svg(w, h, "".join(b), 4)


def board26(w=400, h=280):
    b = [rect(2, 2, w - 4, h - 4, WOOD, rx=8), rect(20, 18, w - 40, h - 52, BOARD, stroke_width=4),
         rect(20, h - 34, w - 40, 14, "#a0653a", stroke_width=3),
         rect(60, h - 42, 40, 10, CHALK, rx=4, stroke_width=2),
         path("M60 80Q110 60 150 86M250 190Q290 170 330 196", stroke=CHALK, stroke_width=6, stroke_opacity="0.18")]
    return svg(w, h, "".join(b))


def board_stand(w=460, h=480):
    b = [path("M110 250L70 470M350 250L390 470", stroke_width=34),
         path("M110 250L70 470M350 250L390 470", stroke=WOOD, stroke_width=22),
         line(90, 380, 370, 380, stroke_width=16), line(90, 380, 370, 380, stroke=WOOD, stroke_width=6),
         rect(20, 0, 420, 300, WOOD, rx=10)]
    return svg(w, h, "".join(b))


def goal26(w=420, h=620):
    b = []
    for x in (24, w - 58):
        b.append(rect(x, 100, 34, h - 106, WHITE))
        for y in range(110, h - 20, 70):
            b.append(rect(x, y, 34, 35, RED, stroke="none"))
        b.append(rect(x, 100, 34, h - 106, "none"))
    b.append(rect(6, 10, w - 12, 120, WHITE, rx=14))
    for i in range(int((w - 40) / 24)):
        for row, yy in enumerate((18, h * 0 + 106)):
            if (i + row) % 2 == 0:
                b.append(rect(20 + i * 24, yy, 24, 14, KURO, stroke="none"))
    b.append(words("GOAL", w / 2, 96, 66, fill=RED))
    b.append(rect(6, 10, w - 12, 120, "none", rx=14))
    b.append(path(f"M58 400Q{w/2} 424 {w-58} 400", stroke=RED, stroke_width=12))
    return svg(w, h, "".join(b))


def dog_asleep(w=300, h=260):
    """The dog of the shop street asleep in front of its kennel: head down, eyes shut."""
    head = [path("M-62 -44C-104 -48 -112 34 -84 56C-64 46 -52 8 -62 -44Z", EAR),
            path("M62 -44C104 -48 112 34 84 56C64 46 52 8 62 -44Z", EAR),
            ell(0, 0, 76, 64, TAN), ell(-6, 28, 38, 26, MUZZLE, stroke_width=5), ell(-6, 14, 13, 9, O, stroke="none"),
            path("M-48 -8Q-34 4 -20 -8M8 -8Q22 4 36 -8", stroke_width=6)]
    b = [path("M196 214C240 200 246 150 226 132", stroke_width=30),
         path("M196 214C240 200 246 150 226 132", stroke=TAN, stroke_width=18),
         path("M60 252C44 200 64 120 130 116C196 120 214 200 200 252Z", TAN),
         path("M96 252V190M160 252V190", stroke_width=5, stroke_opacity="0.6"),
         ell(92, 250, 24, 11, MUZZLE, stroke_width=5), ell(158, 250, 24, 11, MUZZLE, stroke_width=5),
         path("M84 128Q130 146 176 128", stroke=COLLAR, stroke_width=14),
         g("".join(head), "translate(118 98) rotate(-10)")]
    return svg(w, h, g("".join(b), "translate(36 0)"))


def zzz(w=120, h=120):
    return svg(w, h, path("M54 20H96L54 62H96", stroke_width=8) + path("M16 72H44L16 100H44", stroke_width=7), 6)


def dust26():
    return svg(120, 80, dust(62, 42, 1.0))


def heart26():
    return svg(110, 100, heart_path(55, 50, 1.6), 5)


def preview26():
    Wp, Hp = 720, 1280
    b = [rect(0, 0, Wp, Hp, SKY, stroke="none"),
         g(rect(-10, 480, 300, 330, WALLS[0]) + path("M-20 490L140 400L300 490Z", "#d98a6a") +
           rect(290, 520, 450, 290, WALLS[2]) + path("M280 530L510 440L740 530Z", "#8fb0c9"),
           stroke_opacity="0.35"),
         rect(0, 800, Wp, 480, PAVE, stroke="none"),
         g(inner(board_stand()), "translate(20 780) scale(0.55)"),
         g(inner(board26()), "translate(39 780) scale(0.55)"),
         g(inner(poster26()), "translate(80 797) scale(0.5)"),
         g(inner(kennel()), "translate(320 700) scale(0.65)"),
         g(inner(dog_asleep()), "translate(340 860) scale(0.6)"),
         g(inner(goal26()), "translate(300 640) scale(0.7)"),
         placed("mike", "normal", True, 560, 900, 0.55),
         g(dust(60, 1110, 0.8)),
         placed("kitten", "happy", False, 90, 1000, 0.6)]
    b.append(badge(26))
    return svg(Wp, Hp, "".join(b))


if __name__ == "__main__":
    write(S25 + "street", street25())
    write(S25 + "picture", picture25())
    write(S25 + "count_badge", count_badge())
    write(S25 + "paper", paper25())
    write(S25 + "hole", hole25())
    write(S25 + "quiz_panel", quiz_panel())
    write(S25 + "maru", maru25())
    write(S25 + "found", found25())
    write("Stage/stage25", preview25())

    write(S26 + "room_start", room_start())
    write(S26 + "room_board", room_board())
    write(S26 + "room_goal", room_goal())
    write(S26 + "poster", poster26())
    for name in ("white", "yellow"):
        col, band = CANS[name]
        write(S26 + "can_" + name, paint_can(col, band))
    write(S26 + "board", board26())
    write(S26 + "board_stand", board_stand())
    write(S26 + "goal", goal26())
    write(S26 + "dog_sleep", dog_asleep())
    write(S26 + "dog_awake", dog("normal"))
    write(S26 + "dog_bark", dog("bark"))
    write(S26 + "zzz", zzz())
    write(S26 + "dust", dust26())
    write(S26 + "heart", heart26())
    write("Stage/stage26", preview26())
    print("stage 25 and 26 art written", file=sys.stderr)
