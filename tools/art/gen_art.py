#!/usr/bin/python3
"""Writes the MEWDRIFT art kit and the named pictures as flat SVG under assets/.

Shapes are shared through the functions below so that every cat, prop and panel keeps
the same outline, palette and proportions. Words are turned into outline paths from
Noto Sans CJK JP Bold (python3-fonttools) so that every SVG renderer shows them.
Run: /usr/bin/python3 tools/art/gen_art.py  (from the project root)
"""
import math
import re
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# Palette (docs/art.md)
O = "#3b2f2f"          # outline
SKY = "#cfe8f5"
PAVE = "#e9dcc6"
ROAD = "#8c8a8f"
WALLS = ["#f6d7b0", "#f2b8a2", "#cfe3c1"]
SHUTTER = "#9aa7b4"
WOOD = "#b9835a"
LEAF = "#7fb77e"
KURO = "#2b2b33"
SIRO = "#fbfaf7"
ORANGE = "#e8954a"
KITTEN = "#c9884f"
STRIPE = "#a0653a"
NEZUMI = "#8e8a96"     # the grey of the second calico
BUTTON = "#ff9f68"
WINDOW = "#fffaf0"
PINK = "#f29c9c"       # noses, inner ears
BLUSH = "#f7a8a0"
RED = "#e4572e"
GREEN = "#5cb85c"
YELLOW = "#f4d35e"
WHITE = "#ffffff"
GLASS = "#dff1f7"
DARK = "#4a4046"       # openings: inside a pipe, a hole, a shop


def n(v):
    return f"{round(v, 1):g}"


def svg(w, h, body, sw=6):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<g stroke="{O}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round">'
            f'{body}</g></svg>\n')


def write(path, text):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


GENERATED = "<!-- placeholder from gen_art.py -->"


def write_unless_drawn(path, text):
    # A stage's preview is redrawn by hand once its street exists; keep that one.
    full = os.path.join(ROOT, path + ".svg")
    if os.path.exists(full):
        with open(full) as f:
            if GENERATED not in f.read():
                return
    write(path, text.rstrip("\n") + GENERATED + "\n")


def g(body, tr=None, **attrs):
    a = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    t = f' transform="{tr}"' if tr else ""
    return f"<g{t}{a}>{body}</g>"


def rect(x, y, w, h, fill, rx=0, **a):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in a.items())
    r = f' rx="{n(rx)}"' if rx else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} fill="{fill}"{extra}/>'


def circ(cx, cy, r, fill, **a):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in a.items())
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}"{extra}/>'


def ell(cx, cy, rx, ry, fill, **a):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in a.items())
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}"{extra}/>'


def path(d, fill="none", **a):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in a.items())
    return f'<path d="{d}" fill="{fill}"{extra}/>'


def poly(pts, fill, **a):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in a.items())
    p = " ".join(f"{n(x)},{n(y)}" for x, y in pts)
    return f'<polygon points="{p}" fill="{fill}"{extra}/>'


def line(x1, y1, x2, y2, **a):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in a.items())
    return f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}"{extra}/>'


# ---------------------------------------------------------------- words as outlines
_font = None


def words(text, x, y, size, fill=WHITE, anchor="middle", stroke="none", sw=0):
    """Outline path of text; (x, y) is the baseline point at the anchor."""
    global _font
    from fontTools.ttLib import TTCollection
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    if _font is None:
        _font = TTCollection("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc").fonts[0]
    f = _font
    cmap = f.getBestCmap()
    gs = f.getGlyphSet()
    s = size / f["head"].unitsPerEm
    names = [cmap.get(ord(c), ".notdef") for c in text]
    width = sum(f["hmtx"][nm][0] for nm in names) * s
    x0 = x - (width / 2 if anchor == "middle" else width if anchor == "end" else 0)
    pen = SVGPathPen(gs, ntos=lambda v: f"{round(v):d}")
    for nm in names:
        gs[nm].draw(TransformPen(pen, (s, 0, 0, -s, x0, y)))
        x0 += f["hmtx"][nm][0] * s
    extra = f' stroke="{stroke}" stroke-width="{sw}"' if sw else ' stroke="none"'
    return f'<path d="{pen.getCommands()}" fill="{fill}"{extra}/>'


# ---------------------------------------------------------------- cats
# One body for every cat, drawn facing right in a 260 x 300 box; the head is a third of
# the height and the eyes sit in its lower half.
COATS = {
    "kuro": dict(base=KURO, eye="gold", ink="#d8d0c8"),
    "siro": dict(base=SIRO, eye="dark"),
    "mike": dict(base=SIRO, eye="dark", p1=ORANGE, p2=KURO),
    "mike2": dict(base=SIRO, eye="dark", p1=ORANGE, p2=NEZUMI),
    "kitten": dict(base=KITTEN, eye="dark", stripe=STRIPE),
}
HEAD = "M72 96C72 56 104 40 146 40C188 40 220 56 220 96C220 130 190 146 146 146C102 146 72 130 72 96Z"
BODY = "M82 292C60 292 56 240 68 200C78 165 100 140 142 138C184 140 204 165 212 200C222 240 216 292 196 292Z"
TAILS = {
    "normal": "M84 282C30 290 8 250 30 212C38 198 52 196 56 206",
    "happy": "M80 270C44 262 34 190 42 130C46 100 76 98 72 124",
    "angry": "M80 266C48 250 42 190 46 118",
}
EARS = {
    "normal": ([(82, 74), (94, 10), (132, 46)], [(160, 46), (202, 10), (212, 74)]),
    "happy": ([(80, 72), (90, 2), (132, 44)], [(160, 44), (206, 2), (214, 72)]),
    "angry": ([(82, 84), (46, 34), (118, 48)], [(174, 48), (248, 36), (212, 86)]),
}
def puffed(d, r=24, teeth=9):
    """A bristling tail: a zigzag outline around a cubic centre line."""
    nums = [float(v) for v in re.findall(r"-?\d+\.?\d*", d)]
    p0, p1, p2, p3 = [(nums[i], nums[i + 1]) for i in range(0, 8, 2)]
    def at(t):
        u = 1 - t
        x = u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0]
        y = u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1]
        return x, y
    left, right = [], []
    steps = teeth * 2
    for i in range(steps + 1):
        t = i / steps
        (x, y), (x2, y2) = at(t), at(min(t + 0.01, 1) if t < 1 else t - 0.01)
        dx, dy = (x2 - x, y2 - y) if t < 1 else (x - x2, y - y2)
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        rr = r * (0.8 + 0.35 * math.sin(t * math.pi)) + (7 if i % 2 else 0)
        left.append((x + nx * rr, y + ny * rr))
        right.append((x - nx * rr, y - ny * rr))
    tip = at(1)
    pts = left + [(tip[0], tip[1] - r * 0.9)] + right[::-1]
    return "M" + "L".join(f"{n(x)} {n(y)}" for x, y in pts) + "Z"


FX = 154  # face centre, a little toward the side the cat faces


def inner_ear(tri):
    cx = sum(p[0] for p in tri) / 3
    cy = sum(p[1] for p in tri) / 3
    return [(cx + (x - cx) * 0.55, cy + (y - cy) * 0.55 + 4) for x, y in tri]


def cat_eyes(mood, eye, fx=FX, base=SIRO, ink=O):
    out = []
    for ex in (fx - 30, fx + 30):
        if mood == "happy" or mood == "sleep":
            d = (f"M{ex-14} 104Q{ex} 86 {ex+14} 104" if mood == "happy"
                 else f"M{ex-14} 100Q{ex} 114 {ex+14} 100")
            out.append(path(d, stroke=ink, stroke_width=7))
            continue
        inner = 1 if ex < fx else -1  # which way the nose is
        if mood == "angry":
            # the part of the eye below a lid that slopes down toward the nose
            def on(deg):
                a = math.radians(deg)
                return ex + inner * 16 * math.cos(a), 102 - 16 * math.sin(a)
            (ox, oy), (ix, iy) = on(160), on(-5)
            sweep = 0 if inner == 1 else 1
            d = f"M{n(ox)} {n(oy)}A16 16 0 1 {sweep} {n(ix)} {n(iy)}Z"
            out.append(path(d, YELLOW if eye == "gold" else O))
            if eye == "gold":
                out.append(ell(ex + 2 * inner, 106, 6, 8, O, stroke="none"))
            out.append(circ(ex + 4 * inner, 102, 3.5, WHITE, stroke="none"))
            out.append(line(ox - inner * 4, oy - 3, ix + inner * 4, iy + 1, stroke=ink, stroke_width=7))
            continue
        if eye == "gold":
            out.append(circ(ex, 102, 16, YELLOW))
            out.append(ell(ex + 2, 103, 7, 12, O, stroke="none"))
        else:
            out.append(circ(ex, 102, 16, O))
        out.append(circ(ex + 5, 96, 5, WHITE, stroke="none"))
        out.append(circ(ex - 5, 109, 2.5, WHITE, stroke="none"))
    return "".join(out)


def cat_mouth(mood, fx=FX, ink=O):
    nose = poly([(fx - 8, 114), (fx + 8, 114), (fx, 122)], PINK, stroke_width=4)
    if mood == "happy":
        m = path(f"M{fx-14} 126Q{fx} 146 {fx+14} 126Z", "#e06c6c", stroke_width=4)
    elif mood == "angry":
        m = (path(f"M{fx-14} 134Q{fx} 122 {fx+14} 134Q{fx} 146 {fx-14} 134Z", "#e06c6c", stroke_width=4)
             + poly([(fx - 9, 131), (fx - 4, 131), (fx - 6.5, 138)], WHITE, stroke_width=2))
    else:
        m = path(f"M{fx-13} 126Q{fx-6} 133 {fx} 124Q{fx+6} 133 {fx+13} 126", stroke=ink, stroke_width=4)
    return nose + m


def anger_mark(x, y, s=1.0):
    d = []
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        ax, ay = x + sx * 6 * s, y + sy * 6 * s
        d.append(f"M{n(ax + sx * 10 * s)} {n(ay)}Q{n(ax)} {n(ay)} {n(ax)} {n(ay + sy * 10 * s)}")
    return path("".join(d), stroke=RED, stroke_width=n(6 * s))


def cat_body(coat, mood="normal", extra_top=""):
    c = COATS[coat]
    base = c["base"]
    parts = []
    tail = TAILS["angry" if mood == "angry" else "happy" if mood == "happy" else "normal"]
    tw = 40 if mood == "angry" else 28
    tail_fill = c.get("p1", base)
    if mood == "angry":
        puff = puffed(tail)
        parts.append(path(puff, tail_fill))
    else:
        parts.append(path(tail, stroke_width=tw + 12))
        parts.append(path(tail, stroke=tail_fill, stroke_width=tw))
    if "stripe" in c:
        parts.append(path(tail, stroke=c["stripe"], stroke_width=tw, stroke_dasharray="9 17",
                          stroke_linecap="butt"))
    parts.append(path(BODY, base, stroke="none"))
    if "p1" in c:
        parts.append(path("M68 200C78 165 100 140 142 138C128 160 112 196 70 214Z", c["p1"], stroke="none"))
        parts.append(path("M212 200C222 240 216 292 196 292L176 292C186 250 196 222 212 200Z",
                          c["p2"], stroke="none"))
    if "stripe" in c:
        for x1, y1, x2, y2 in ((74, 184, 98, 174), (64, 214, 92, 206), (60, 244, 88, 238)):
            parts.append(line(x1, y1, x2, y2, stroke=c["stripe"], stroke_width=8))
        parts.append(line(208, 196, 190, 200, stroke=c["stripe"], stroke_width=8))
        parts.append(line(214, 226, 194, 228, stroke=c["stripe"], stroke_width=8))
    parts.append(path(BODY))
    # haunch and front legs
    inner_ink = "#5d5763" if coat == "kuro" else O
    parts.append(path("M66 262C66 222 116 222 120 270", stroke=inner_ink, stroke_width=5))
    parts.append(line(164, 222, 164, 282, stroke=inner_ink, stroke_width=5))
    paw = c.get("p1") and SIRO or base
    parts.append(ell(144, 286, 21, 11, paw, stroke_width=5))
    parts.append(ell(186, 286, 21, 11, paw, stroke_width=5))
    # ears behind the head
    le, re = EARS[mood if mood in EARS else "normal"]
    ear_l_fill = c.get("p1", base)
    ear_r_fill = c.get("p2", base)
    parts.append(poly(le, ear_l_fill))
    parts.append(poly(re, ear_r_fill))
    parts.append(poly(inner_ear(le), PINK, stroke="none"))
    parts.append(poly(inner_ear(re), PINK, stroke="none"))
    parts.append(path(HEAD, base, stroke="none"))
    if "p1" in c:
        parts.append(path("M72 96C72 56 104 40 146 40C130 56 112 82 74 108Z", c["p1"], stroke="none"))
        parts.append(path("M178 43C204 50 220 68 220 96C220 104 219 110 216 115C200 96 186 70 178 43Z",
                          c["p2"], stroke="none"))
    if "stripe" in c:
        for dx in (-18, 0, 18):
            parts.append(line(FX + dx, 44, FX + dx * 0.8, 64, stroke=c["stripe"], stroke_width=8))
        for y in (94, 110):
            parts.append(line(73, y, 92, y + 2, stroke=c["stripe"], stroke_width=7))
            parts.append(line(219, y, 202, y + 2, stroke=c["stripe"], stroke_width=7))
    parts.append(path(HEAD))
    parts.append(ell(FX - 46, 124, 12, 7, BLUSH, stroke="none", opacity="0.8"))
    parts.append(ell(FX + 46, 124, 12, 7, BLUSH, stroke="none", opacity="0.8"))
    ink = c.get("ink", O)
    parts.append(cat_eyes(mood, c["eye"], base=c["base"] if "p1" not in c else SIRO, ink=ink))
    parts.append(cat_mouth("normal" if mood == "sleep" else mood, ink=ink))
    parts.append(extra_top)
    if mood == "angry":
        parts.append(anger_mark(FX - 4, 22))
    return "".join(parts)


def cat(coat, mood="normal", left=False, extra_top=""):
    body = cat_body(coat, mood, extra_top)
    return g(body, "translate(260 0) scale(-1 1)") if left else body


KITTEN_SCALE = 0.72


def cat_svg(coat, mood, left, extra_top=""):
    body = cat(coat, mood, left, extra_top)
    if coat == "kitten":
        w, h = 188, 216
        return svg(w, h, g(body, f"scale({KITTEN_SCALE})"))
    return svg(260, 300, body)


def placed(coat, mood, left, x, y, s, extra_top=""):
    """A cat group placed with its box's top-left at (x, y), scaled by s."""
    if coat == "kitten":
        s *= KITTEN_SCALE
    return g(cat(coat, mood, left, extra_top), f"translate({n(x)} {n(y)}) scale({n(s)})")


def teaser(x, y, s=1.0):
    """A foxtail cat teaser: stick and fluffy head."""
    fluff = "M100 -84C104 -100 120 -104 130 -98C140 -108 158 -100 156 -88C166 -80 156 -66 144 -70C134 -62 116 -64 110 -72C98 -70 94 -80 100 -84Z"
    return g(path("M0 0C30 -40 70 -70 104 -80", stroke_width=14) +
             path("M0 0C30 -40 70 -70 104 -80", stroke=WOOD, stroke_width=6) +
             path(fluff, "#f3e3a1", stroke_width=4) +
             path("M112 -84Q128 -90 146 -84M116 -76Q130 -80 142 -76", stroke="#d9c27a", stroke_width=3),
             f"translate({n(x)} {n(y)}) scale({n(s)})")


def sleep_cat():
    """The kitten curled up asleep, with a small 'z'."""
    c = COATS["kitten"]
    b = []
    b.append(path("M40 250C10 250 6 210 40 200", stroke_width=38))
    b.append(path("M40 250C10 250 6 210 40 200", stroke=KITTEN, stroke_width=26))
    b.append(path("M30 270C30 200 90 180 150 182C210 184 236 222 232 270Z", KITTEN))
    for x in (90, 120, 150, 180):
        b.append(line(x, 186, x - 4, 210, stroke=STRIPE, stroke_width=8))
    b.append(path("M30 270C30 200 90 180 150 182C210 184 236 222 232 270Z"))
    b.append(ell(178, 268, 30, 12, KITTEN, stroke_width=5))
    le, re = [(118, 200), (126, 150), (154, 182)], [(186, 182), (216, 154), (222, 206)]
    b.append(poly(le, KITTEN) + poly(re, KITTEN))
    b.append(poly(inner_ear(le), PINK, stroke="none") + poly(inner_ear(re), PINK, stroke="none"))
    head = "M106 226C106 196 132 178 170 178C208 178 234 196 234 226C234 252 206 266 170 266C134 266 106 252 106 226Z"
    b.append(path(head, KITTEN, stroke="none"))
    for dx in (-12, 0, 12):
        b.append(line(172 + dx, 181, 172 + dx * 0.8, 196, stroke=STRIPE, stroke_width=7))
    b.append(path(head))
    b.append(path("M136 232Q148 242 160 232M184 232Q196 242 208 232", stroke_width=6))
    b.append(poly([(166, 244), (178, 244), (172, 250)], PINK, stroke_width=3))
    b.append(ell(128, 246, 9, 5, BLUSH, stroke="none") + ell(216, 246, 9, 5, BLUSH, stroke="none"))
    b.append(path("M214 120L238 120L214 144L238 144M240 80L256 80L240 96L256 96", stroke_width=5))
    return svg(260, 300, "".join(b))


def cat_kit():
    for coat in COATS:
        for mood in ("normal", "happy", "angry"):
            for left in (False, True):
                name = f"kit/cats/{coat}_{mood}" + ("_left" if left else "")
                write(name, cat_svg(coat, mood, left))


# ---------------------------------------------------------------- props
def shop(open_, wall=WALLS[0], awning=RED, w=460, h=520):
    b = [rect(6, 60, w - 12, h - 66, wall)]
    # awning stripes
    stripes = []
    sw = (w - 12) / 8
    for i in range(8):
        stripes.append(rect(6 + i * sw, 60, sw, 60, awning if i % 2 == 0 else WHITE, stroke="none"))
    b.append("".join(stripes))
    b.append(path(f"M6 60H{w-6}V120" + "".join(
        f"Q{n(6 + (i + 0.5) * sw)} 146 {n(6 + i * sw)} 120" for i in range(8, 0, -1)) + "Z"))
    b.append(rect(40, 6, w - 80, 54, WOOD))  # sign board
    b.append(rect(70, 22, w - 140, 22, "#f8ecd4", rx=11, stroke_width=4))
    top, bot = 160, h - 6
    b.append(rect(36, top, w - 72, bot - top, DARK if open_ else SHUTTER))
    if open_:
        b.append(rect(36, top, w - 72, 26, SHUTTER))  # rolled-up shutter
        b.append(rect(56, top + 120, w - 112, 18, WOOD, stroke_width=4))
        for i, col in enumerate((ORANGE, LEAF, YELLOW, PINK, ORANGE)):
            b.append(circ(86 + i * (w - 172) / 4, top + 108, 16, col, stroke_width=4))
        b.append(rect(56, bot - 120, w - 112, 110, WOOD, stroke_width=4))
        b.append(line(56, bot - 70, w - 56, bot - 70, stroke_width=4))
    else:
        for y in range(top + 26, bot, 26):
            b.append(line(40, y, w - 40, y, stroke_width=3, stroke_opacity="0.45"))
        b.append(rect(w / 2 - 30, bot - 26, 60, 14, "#c4ccd4", rx=7, stroke_width=4))
    return svg(w, h, "".join(b))


def door(open_, w=240, h=400, col="#e8a37a"):
    b = [rect(6, 6, w - 12, h - 12, WOOD)]
    ix, iy, iw, ih = 24, 24, w - 48, h - 30
    if open_:
        b.append(rect(ix, iy, iw, ih, DARK))
        b.append(path(f"M{ix} {iy}L{ix+iw*0.42} {iy+26}V{iy+ih-14}L{ix} {iy+ih}Z", col))
        b.append(circ(ix + iw * 0.34, iy + ih * 0.55, 7, YELLOW, stroke_width=4))
    else:
        b.append(rect(ix, iy, iw, ih, col))
        b.append(rect(ix + 24, iy + 30, iw - 48, ih * 0.32, GLASS, rx=10, stroke_width=4))
        b.append(rect(ix + 24, iy + ih * 0.5, iw - 48, ih * 0.38, col, rx=10, stroke_width=4))
        b.append(circ(ix + iw - 22, iy + ih * 0.5, 9, YELLOW, stroke_width=4))
    return svg(w, h, "".join(b))


def tree(w=360, h=560):
    b = [path("M160 556L168 330L120 270M172 380L230 300M190 556L184 330", WOOD, stroke="none"),
         path("M150 556C162 480 164 400 162 330L188 330C188 400 190 480 206 556Z", WOOD),
         path("M60 300C10 290 8 210 56 190C40 130 100 80 150 104C170 40 260 40 270 110"
              "C330 110 360 190 320 230C350 290 290 340 240 316C210 350 130 350 110 312C90 320 70 312 60 300Z",
              LEAF),
         path("M100 250C120 260 140 256 150 240M220 200C240 214 262 210 272 196M160 160C174 170 190 168 200 156",
              stroke_width=5, stroke_opacity="0.5")]
    return svg(w, h, "".join(b))


def pole(w=200, h=900):
    b = [rect(80, 40, 40, h - 46, "#c9c2b8"),
         rect(20, 120, 160, 20, "#a9a29a", rx=6, stroke_width=5),
         rect(36, 200, 128, 18, "#a9a29a", rx=6, stroke_width=5),
         circ(40, 112, 8, WHITE, stroke_width=4), circ(160, 112, 8, WHITE, stroke_width=4),
         rect(70, 420, 60, 120, "#f8ecd4", rx=6, stroke_width=4),
         rect(80, 436, 40, 18, "#6aa9d6", stroke="none"),
         line(100, 470, 100, 528, stroke_width=4, stroke_opacity="0.5"),
         line(88, 260, 88, 380, stroke_width=4, stroke_opacity="0.4"),
         rect(74, h - 40, 52, 34, "#a9a29a", stroke_width=5)]
    return svg(w, h, "".join(b))


def ped_signal(green, w=160, h=420):
    b = [rect(70, 200, 20, h - 206, "#a9a29a", stroke_width=5),
         rect(22, 6, 116, 210, "#5b6470", rx=14),
         rect(34, 18, 92, 88, "#3d444c" if green else "#ff6f5e", rx=10, stroke_width=4),
         rect(34, 116, 92, 88, "#6fdc8c" if green else "#3d444c", rx=10, stroke_width=4)]
    man = "M0 -30a9 9 0 1 0 0.1 0ZM-12 -16H12L10 10L16 36H6L0 16L-6 36H-16L-10 10Z"
    if green:  # walking figure
        b.append(path("M80 128a9 9 0 1 0 0.1 0M72 144L90 148L96 170L104 176M88 150L84 174L96 196M82 176L70 196M74 150L64 168",
                      stroke=WHITE, stroke_width=7))
    else:
        b.append(g(path(man, WHITE, stroke="none"), "translate(80 62)"))
    return svg(w, h, "".join(b))


def car_signal(green, w=300, h=140):
    b = [rect(6, 20, w - 12, 100, "#5b6470", rx=50),
         rect(30, 6, w - 60, 16, "#5b6470", rx=6, stroke_width=4)]
    cols = ["#6fdc8c" if green else "#3d444c", "#3d444c", "#3d444c" if green else "#ff6f5e"]
    for i, col in enumerate(cols):
        b.append(circ(62 + i * 88, 70, 32, col, stroke_width=5))
    return svg(w, h, "".join(b))


def car(col="#6aa9d6", w=520, h=260, facing_left=True):
    b = [path("M20 200V150C20 130 34 120 56 116L130 104L190 40C200 30 212 26 228 26H360C378 26 392 32 402 44"
              "L452 106C480 110 500 124 504 150V200Z", col),
         path("M206 50H290V104H150Z", GLASS, stroke_width=5),
         path("M306 50H360C368 50 376 54 382 62L416 104H306Z", GLASS, stroke_width=5),
         rect(226, 122, 28, 10, WHITE, rx=5, stroke_width=3), rect(360, 122, 28, 10, WHITE, rx=5, stroke_width=3),
         rect(14, 150, 26, 24, YELLOW, rx=6, stroke_width=4), rect(486, 152, 24, 20, "#ff6f5e", rx=6, stroke_width=4),
         circ(132, 204, 46, "#4a4046"), circ(132, 204, 18, "#c4ccd4", stroke_width=5),
         circ(398, 204, 46, "#4a4046"), circ(398, 204, 18, "#c4ccd4", stroke_width=5)]
    body = "".join(b)
    return svg(w, h, body if facing_left else g(body, f"translate({w} 0) scale(-1 1)"))


def dish(food=None, w=240, h=110):
    # the fish sits on the rim, so the picture keeps the dish's size
    b = []
    b.append(path("M14 44H226C222 84 190 104 120 104C50 104 18 84 14 44Z", "#f3a46b", stroke_width=4))
    b.append(ell(120, 44, 106, 12, "#f8c89a", stroke_width=4))
    if food == "water":
        b.append(ell(120, 44, 90, 8, "#9fd3ec", stroke="none"))
    if food == "fish":
        b.append(fish_shape(56, 2, 1.0))
    b.append(path("M80 76Q120 88 160 76", stroke=WHITE, stroke_width=6, stroke_opacity="0.7"))
    return svg(w, h, "".join(b), sw=4)


def fish_shape(x, y, s):
    return g(path("M10 30C30 4 80 0 104 30C80 60 30 56 10 30ZM104 30L126 12V48Z", "#9fb8cc", stroke_width=4) +
             circ(30, 26, 4, O, stroke="none") + path("M52 16Q60 30 52 44", stroke_width=3),
             f"translate({n(x)} {n(y)}) scale({n(s)})")


def manhole(open_, w=300, h=120):
    if open_:
        b = [ell(150, 60, 140, 50, "#6a5d57"), ell(150, 64, 118, 40, "#241d1f", stroke="none")]
    else:
        b = [ell(150, 60, 140, 50, "#9c9aa0"), ell(150, 60, 112, 38, "#b5b3b9", stroke_width=4)]
        for dx in (-60, -20, 20, 60):
            b.append(line(150 + dx, 34, 150 + dx, 86, stroke_width=4, stroke_opacity="0.6"))
    return svg(w, h, "".join(b))


def hole(w=300, h=120):
    return svg(w, h, ell(150, 60, 140, 50, "#a88a6a") + ell(150, 64, 112, 38, "#241d1f", stroke="none"))


def sign(kind, w=200, h=360):
    b = [rect(90, 150, 20, h - 156, "#a9a29a", stroke_width=5)]
    if kind == "stop":
        b.append(poly([(10, 10), (190, 10), (100, 160)], "#ff6f5e"))
        b.append(words("止まれ", 100, 66, 38, fill=WHITE))
    else:  # a round notice board
        b.append(rect(10, 20, 180, 140, "#fff3d6", rx=12))
        b.append(circ(100, 90, 44, "#6aa9d6", stroke_width=5))
        b.append(g(path("M-20 10L0 -20L20 10Z", WHITE, stroke="none"), "translate(100 94)"))
    return svg(w, h, "".join(b))


def postbox(w=200, h=380):
    b = [rect(80, 280, 40, 94, "#a9a29a", stroke_width=5),
         path("M20 70C20 30 56 10 100 10C144 10 180 30 180 70V300H20Z", "#ef5a4f"),
         rect(50, 90, 100, 20, "#3b2f2f", rx=8, stroke="none"),
         rect(60, 150, 80, 60, WHITE, rx=8, stroke_width=4),
         path("M70 168H130M70 186H120", stroke_width=4, stroke_opacity="0.6"),
         rect(40, 240, 120, 40, "#d9483e", rx=6, stroke_width=4)]
    return svg(w, h, "".join(b))


def fence(kind, w=540, h=300):
    b = []
    if kind == "wood":
        b.append(rect(0, 90, w, 26, WOOD, stroke_width=5))
        b.append(rect(0, 200, w, 26, WOOD, stroke_width=5))
        for x in range(14, w - 50, 64):
            b.append(path(f"M{x} {h-6}V40L{x+22} 14L{x+44} 40V{h-6}Z", "#d9a77a", stroke_width=5))
    else:  # concrete block wall
        b.append(rect(4, 40, w - 8, h - 46, "#d8d2ca"))
        for y in range(40 + 52, h - 6, 52):
            b.append(line(6, y, w - 6, y, stroke_width=3, stroke_opacity="0.5"))
        for r, y in enumerate(range(40, h - 6, 52)):
            for x in range(70 + (r % 2) * 50, w - 20, 100):
                b.append(line(x, y, x, min(y + 52, h - 6), stroke_width=3, stroke_opacity="0.5"))
        b.append(rect(0, 24, w, 24, "#c4bdb3", rx=6, stroke_width=5))
    return svg(w, h, "".join(b))


def pipe(w=420, h=200):
    b = [rect(6, 40, 330, 120, "#a7b7c4"),
         rect(40, 40, 12, 120, "#8e9eab", stroke="none"), rect(290, 40, 12, 120, "#8e9eab", stroke="none"),
         rect(6, 40, 330, 120, "none"),
         ell(340, 100, 70, 88, "#b8c6d1"), ell(344, 100, 50, 66, DARK, stroke_width=5)]
    return svg(w, h, "".join(b))


def cardboard(open_, w=280, h=240):
    b = [rect(10, 70, 260, 164, "#d8a86a")]
    if open_:
        b.append(path("M10 70L-0 30L110 40L130 70Z", "#e2b57a", stroke_width=5))
        b.append(path("M270 70L280 30L170 40L150 70Z", "#e2b57a", stroke_width=5))
        b.append(rect(20, 74, 240, 16, "#8a6238", stroke="none"))
    else:
        b.append(path("M10 70L30 40H250L270 70Z", "#e2b57a"))
        b.append(line(140, 40, 140, 70, stroke_width=5))
    b.append(rect(110, 130, 60, 34, "#f0d3a8", stroke_width=4))
    return svg(w, h, "".join(b))


def bucket(w=200, h=200):
    return svg(w, h, path("M20 50H180L160 190H40Z", "#7fb0d8") +
               ell(100, 50, 80, 18, "#a9cdea") + path("M24 50C24 -10 176 -10 176 50", stroke_width=5))


def item_icons():
    write("kit/items/fish", svg(140, 70, fish_shape(4, 4, 1.0), 4))
    write("kit/items/teaser", svg(200, 140, teaser(20, 120, 1.0), 4))
    write("kit/items/key", svg(160, 80, path("M56 32H150V46H140V62H126V46H112V58H98V46H56Z", YELLOW, stroke_width=4) +
                               circ(34, 40, 26, YELLOW, stroke_width=4) + circ(34, 40, 9, "none", stroke_width=4), 4))
    write("kit/items/letter", svg(160, 110, rect(6, 6, 148, 98, "#fff3d6", rx=6) +
                                  path("M8 10L80 62L152 10", stroke_width=4) +
                                  circ(80, 62, 12, "#ef5a4f", stroke_width=3), 4))
    write("kit/items/coin", svg(90, 90, circ(45, 45, 38, "#e6b450") + circ(45, 45, 26, "#f1cd75", stroke_width=3), 4))
    write("kit/items/flower", svg(100, 160, path("M50 156V70", stroke=LEAF, stroke_width=8) +
                                  path("M50 120C30 100 16 110 20 124C30 130 44 128 50 120Z", LEAF, stroke_width=4) +
                                  "".join(circ(50 + 22 * math.cos(a), 50 + 22 * math.sin(a), 18, "#f7b6c8", stroke_width=4)
                                          for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)]) +
                                  circ(50, 50, 14, YELLOW, stroke_width=4), 4))
    write("kit/items/paint_can", svg(120, 140, rect(10, 30, 100, 104, "#c4ccd4", rx=8, stroke_width=4) +
                                     ell(60, 30, 50, 12, WHITE, stroke_width=4) +
                                     rect(10, 62, 100, 40, "#f7b6c8", stroke_width=4), 4))


def props():
    for o in (False, True):
        s = "open" if o else "closed"
        write(f"kit/props/shop_{s}", shop(o))
        write(f"kit/props/door_{s}", door(o))
        write(f"kit/props/manhole_{s}", manhole(o))
        write(f"kit/props/box_{s}", cardboard(o))
    write("kit/props/shop_closed_pink", shop(False, WALLS[1], "#6aa9d6"))
    write("kit/props/shop_open_green", shop(True, WALLS[2], ORANGE))
    write("kit/props/tree", tree())
    write("kit/props/pole", pole())
    write("kit/props/signal_ped_red", ped_signal(False))
    write("kit/props/signal_ped_green", ped_signal(True))
    write("kit/props/signal_car_red", car_signal(False))
    write("kit/props/signal_car_green", car_signal(True))
    write("kit/props/car_blue", car())
    write("kit/props/car_yellow", car("#f6c65b", facing_left=False))
    write("kit/props/dish_empty", dish())
    write("kit/props/dish_fish", dish("fish"))
    write("kit/props/dish_water", dish("water"))
    write("kit/props/hole", hole())
    write("kit/props/sign_stop", sign("stop"))
    write("kit/props/sign_notice", sign("notice"))
    write("kit/props/postbox", postbox())
    write("kit/props/fence_wood", fence("wood"))
    write("kit/props/fence_block", fence("block"))
    write("kit/props/pipe", pipe())
    write("kit/props/bucket", bucket())
    item_icons()


# ---------------------------------------------------------------- backgrounds
def house_row(y0, y1, walls, night=False, seed=0, awnings=False):
    """Background buildings: softer outline so that props in front stand out."""
    b = []
    x = 0
    widths = [300, 260, 320, 280, 300]
    roofs = ["#d98a6a", "#8fb0c9", "#c9a15a", "#b5869d", "#d98a6a"]
    i = seed
    while x < 1080:
        w = widths[i % len(widths)]
        top = y0 + (i * 53 % 4) * 40
        wall = walls[i % len(walls)]
        b.append(rect(x, top, w, y1 - top, wall))
        b.append(path(f"M{x-10} {top+10}L{x+w/2} {top-90}L{x+w+10} {top+10}Z", roofs[i % len(roofs)]))
        if awnings:
            aw = [RED, "#6aa9d6", LEAF, ORANGE][i % 4]
            b.append(rect(x + 20, y1 - 250, w - 40, 60, aw))
            b.append(rect(x + 36, y1 - 190, w - 72, 190, SHUTTER))
        for wy in range(top + 50, y1 - (300 if awnings else 160), 150):
            for wx in (x + 40, x + w - 120):
                b.append(rect(wx, wy, 80, 90, "#ffe7a3" if night and (wx + wy) % 3 else GLASS, rx=6, stroke_width=4))
                b.append(line(wx + 40, wy, wx + 40, wy + 90, stroke_width=3))
        x += w
        i += 1
    return g("".join(b), stroke_opacity="0.35")


def street_bg(variant, night=False):
    W, H = 1080, 1920
    sky = "#3d4a78" if night else {"day": SKY, "shops": "#d9eef7", "evening": "#f7d2b8"}[variant]
    b = [rect(0, 0, W, H, sky, stroke="none")]
    if night:
        b.append(circ(820, 260, 70, "#fff3c4", stroke="none"))
        b.append(circ(850, 240, 62, sky, stroke="none"))
        for sx, sy in ((150, 200), (340, 120), (560, 300), (960, 420), (260, 420), (700, 160)):
            b.append(circ(sx, sy, 5, "#fff3c4", stroke="none"))
    elif variant == "evening":
        b.append(circ(820, 420, 90, "#ffd79a", stroke="none"))
    else:
        for cx, cy in ((220, 260), (780, 180)):
            b.append(g(ell(cx, cy, 110, 40, WHITE) + ell(cx + 50, cy - 26, 60, 40, WHITE) +
                       ell(cx - 40, cy - 18, 50, 30, WHITE), stroke="none", opacity="0.9"))
    walls = WALLS if not night else ["#9a8fa8", "#a08aa0", "#8ea096"]
    if variant == "evening" and not night:
        walls = ["#f2c9a8", "#e8b0a0", "#d7d9b9"]
    b.append(house_row(620, 1150, walls, night, seed={"day": 0, "shops": 2, "evening": 1}[variant],
                       awnings=variant == "shops"))
    pave = "#b8ad9e" if night else PAVE
    road = "#5d5b66" if night else ROAD
    b.append(rect(0, 1150, W, 330, pave, stroke="none"))
    for x in range(0, W, 120):
        b.append(line(x, 1150, x - 40, 1480, stroke=O, stroke_width=3, stroke_opacity="0.15"))
    b.append(rect(0, 1470, W, 30, "#d3c7b3" if not night else "#9d9487", stroke="none"))
    b.append(rect(0, 1500, W, 420, road, stroke="none"))
    for x in range(40, W, 260):
        b.append(rect(x, 1700, 150, 18, WHITE, rx=9, stroke="none", opacity="0.8"))
    return svg(W, H, "".join(b))


def backgrounds():
    write("kit/bg/street_day", street_bg("day"))
    write("kit/bg/street_shops", street_bg("shops"))
    write("kit/bg/street_evening", street_bg("evening"))
    write("image/haikei_night", street_bg("day", night=True))


# ---------------------------------------------------------------- UI kit
def button(w=360, h=140, label=None, col=BUTTON):
    b = [rect(6, 14, w - 12, h - 20, "#d9794a", rx=(h - 20) / 2, stroke="none"),
         rect(6, 6, w - 12, h - 20, col, rx=(h - 20) / 2),
         path(f"M{(h-20)/2} 22H{w-(h-20)/2}", stroke=WHITE, stroke_width=8, stroke_opacity="0.45")]
    if label:
        b.append(words(label, w / 2, h / 2 + 18, 56))
    return svg(w, h, "".join(b))


def close_button(s=100):
    return svg(s, s, circ(s / 2, s / 2, s / 2 - 5, BUTTON) +
               path(f"M{s*0.34} {s*0.34}L{s*0.66} {s*0.66}M{s*0.66} {s*0.34}L{s*0.34} {s*0.66}",
                    stroke=WHITE, stroke_width=12))


def panel(w, h, closeable=False):
    b = [rect(6, 6, w - 12, h - 12, WINDOW, rx=12)]
    if closeable:
        b.append(g(circ(0, 0, 40, BUTTON) + path("M-14 -14L14 14M14 -14L-14 14", stroke=WHITE, stroke_width=10),
                   f"translate({w-58} 58)"))
    return svg(w, h, "".join(b))


def ui_kit():
    write("UI/kit/button", button())
    write("UI/kit/button_small", button(240, 120))
    write("UI/kit/button_ok", button(300, 140, "OK"))
    write("UI/kit/button_close", close_button())
    write("UI/kit/panel", panel(900, 1100))
    write("UI/kit/panel_close", panel(900, 1100, True))
    write("UI/kit/panel_small", panel(800, 560))
    write("UI/kit/itembox_bar", svg(1080, 220, rect(0, 6, 1080, 220, "#f3e1c7") + rect(0, 6, 1080, 20, "#e2c9a6", stroke="none")
                                    + line(0, 6, 1080, 6)))
    write("UI/kit/itembox_slot", svg(180, 180, rect(6, 6, 168, 168, WINDOW, rx=12) +
                                     rect(20, 20, 140, 140, "#f6ead6", rx=8, stroke="none")))
    write("UI/kit/itembox_slot_selected", svg(180, 180, rect(6, 6, 168, 168, "#ffe2c8", rx=12, stroke=BUTTON, stroke_width=8)))
    arrow = path("M96 20L30 80L96 140Z", BUTTON, stroke_width=6)
    write("UI/kit/arrow_left", svg(120, 160, arrow))
    write("UI/kit/arrow_right", svg(120, 160, g(arrow, "translate(120 0) scale(-1 1)")))
    write("UI/kit/button_pause", svg(120, 120, circ(60, 60, 54, BUTTON) + rect(40, 36, 14, 48, WHITE, rx=5, stroke="none") +
                                     rect(66, 36, 14, 48, WHITE, rx=5, stroke="none")))
    write("UI/kit/button_hint", svg(120, 120, circ(60, 60, 54, BUTTON) +
                                    path("M60 26C78 26 90 38 90 54C90 66 82 72 76 80V86H44V80C38 72 30 66 30 54C30 38 42 26 60 26Z",
                                         WHITE, stroke="none") + rect(46, 90, 28, 10, WHITE, rx=4, stroke="none") +
                                    path("M54 56L60 70L66 56", stroke=BUTTON, stroke_width=5)))
    write("UI/kit/lock", svg(160, 160, rect(6, 6, 148, 148, "#d8d2ca", rx=12) +
                             path("M56 74V56C56 34 104 34 104 56V74", stroke_width=10) +
                             path("M56 74V56C56 34 104 34 104 56V74", stroke="#a9a29a", stroke_width=4) +
                             rect(44, 72, 72, 56, "#a9a29a", rx=8, stroke_width=5) + circ(80, 96, 7, O, stroke="none")))
    write("UI/kit/stage_button", svg(160, 160, rect(6, 6, 148, 148, BUTTON, rx=12) +
                                     rect(18, 18, 124, 20, WHITE, rx=10, stroke="none", opacity="0.35")))
    write("UI/kit/stage_button_selected", svg(160, 160, rect(6, 6, 148, 148, "#ffd36e", rx=12, stroke_width=8) +
                                              rect(18, 18, 124, 20, WHITE, rx=10, stroke="none", opacity="0.5")))
    star = [(60 + (50 if i % 2 == 0 else 22) * math.cos(i * math.pi / 5 - math.pi / 2),
             62 + (50 if i % 2 == 0 else 22) * math.sin(i * math.pi / 5 - math.pi / 2)) for i in range(10)]
    write("UI/kit/star", svg(120, 120, poly(star, "#ffd36e")))
    write("UI/kit/white", svg(100, 100, rect(0, 0, 100, 100, WHITE, stroke="none")))


# ---------------------------------------------------------------- named pictures
def backdrop(w, h, col):
    return circ(w / 2, h / 2, min(w, h) / 2 - 10, col, stroke="none", opacity="0.9")


def end_pic(body, col="#fde7cf", w=600, h=600):
    return svg(w, h, backdrop(w, h, col) + body)


def speed_lines(x, y, count=3, length=90, dx=1):
    return "".join(line(x, y + i * 34, x + dx * (length - i * 16), y + i * 34, stroke_width=7, stroke_opacity="0.5")
                   for i in range(count))


def dust(x, y, s=1.0):
    return g(circ(0, 0, 26, "#efe4d2") + circ(30, 8, 20, "#efe4d2") + circ(-24, 12, 18, "#efe4d2"),
             f"translate({n(x)} {n(y)}) scale({n(s)})", stroke_width=5)


def bump():
    """The swollen bump of a knock on the head."""
    return (path("M128 46C126 12 178 12 176 46", "#f7b6a8", stroke_width=6) +
            path("M142 28Q150 22 160 24", stroke=WHITE, stroke_width=5))


def tear(x, y):
    return path(f"M{x} {y}C{x-8} {y+14} {x-8} {y+22} {x} {y+24}C{x+8} {y+22} {x+8} {y+14} {x} {y}Z", "#9fd3ec", stroke_width=4)


def question(x, y):
    return path(f"M{x-16} {y}C{x-16} {y-24} {x+18} {y-24} {x+18} {y}C{x+18} {y+14} {x} {y+14} {x} {y+30}",
                stroke_width=9) + circ(x, y + 48, 5, O, stroke="none")


def mole(x, y, s=1.0):
    return g(path("M-70 70C-70 -10 -40 -50 0 -50C40 -50 70 -10 70 70Z", "#8a6a58") +
             ell(0, 10, 30, 20, "#e8b3a0", stroke_width=5) + circ(0, -2, 10, "#f29c9c", stroke_width=4) +
             circ(-26, -20, 7, O, stroke="none") + circ(26, -20, 7, O, stroke="none") +
             path("M-50 40C-60 30 -40 20 -34 34M50 40C60 30 40 20 34 34", "#e8b3a0", stroke_width=5),
             f"translate({n(x)} {n(y)}) scale({n(s)})")


def dog(x, y, s=1.0, angry=True):
    b = [path("M-90 150C-100 60 -60 30 0 30C60 30 100 60 90 150Z", "#e8c89a"),
         path("M-70 -40C-110 -40 -120 40 -90 60C-70 50 -60 10 -70 -40Z", "#a0653a"),
         path("M70 -40C110 -40 120 40 90 60C70 50 60 10 70 -40Z", "#a0653a"),
         ell(0, 0, 80, 66, "#e8c89a"),
         ell(0, 30, 40, 28, "#fff3d6", stroke_width=5), ell(0, 14, 14, 10, O, stroke="none")]
    if angry:
        b.append(path("M-24 44Q0 30 24 44Q0 64 -24 44Z", "#e06c6c", stroke_width=4))
        b.append(path("M-48 -26L-18 -14M48 -26L18 -14", stroke_width=7))
        b.append(circ(-32, -6, 9, O, stroke="none") + circ(32, -6, 9, O, stroke="none"))
        b.append(anger_mark(80, -60))
        b.append(path("M120 -10L150 -24M124 14L160 14M120 38L150 52", stroke_width=6))
    return g("".join(b), f"translate({n(x)} {n(y)}) scale({n(s)})")


def road_marking(kind):
    if kind == "stop":
        w, h = 640, 300
        # STOP in wide block letters, painted white; drawn as outline paths.
        return svg(w, h, words("STOP", w / 2, 230, 230, fill=WHITE, stroke=O, sw=4))
    if kind == "hart":
        w, h = 360, 320
        return svg(w, h, path("M180 300C60 210 10 150 20 90C30 30 110 10 180 80C250 10 330 30 340 90C350 150 300 210 180 300Z",
                              "#f7a1c4", stroke_width=4))
    w, h = 360, 340
    pts = [(180 + (166 if i % 2 == 0 else 70) * math.cos(i * math.pi / 5 - math.pi / 2),
            184 + (166 if i % 2 == 0 else 70) * math.sin(i * math.pi / 5 - math.pi / 2)) for i in range(10)]
    return svg(w, h, poly(pts, "#ffe066", stroke_width=4))


def named_cats():
    write("image/Cats/Cat_kuro_ikari", cat_svg("kuro", "angry", False))
    write("image/Cats/Cat_siro_ikari_left", cat_svg("siro", "angry", True))
    write("image/Cats/Cat_mike_ikari_left", cat_svg("mike", "angry", True))
    write("image/Cats/Cat_Mike2_ikari_left", cat_svg("mike2", "angry", True))
    write("image/Cats/cat_Nezumi_ikari", cat_svg("mike2", "angry", False))
    scratches = path("M262 130L238 196M282 140L258 206M298 154L276 212", stroke=RED, stroke_width=7)
    write("image/Cats/Fail_Mike2", svg(310, 300, cat("mike2", "angry", False) + scratches))
    write("image/Cats/Cat_Kuro_ikari_nekojarasi", svg(260, 300, cat("kuro", "angry", False) + teaser(96, 288, 0.9), 6))
    write("image/Cats/Cat_Ch6_sleep", sleep_cat())
    write("image/Cats/cat_P_tankobu", svg(188, 216, g(cat_body("kitten", "normal", bump() + tear(118, 108)),
                                                      f"scale({KITTEN_SCALE})")))
    sigh = g(circ(0, 0, 12, WHITE, stroke_width=4) + circ(20, -10, 8, WHITE, stroke_width=4), "translate(40 140)")
    write("image/Cats/Cat_P4_left", svg(188, 216, g(cat("kitten", "sleep", True) + sigh, f"scale({KITTEN_SCALE})")))


def end_pictures():
    K = lambda coat, mood, left, x, y, s, extra="": placed(coat, mood, left, x, y, s, extra)
    pics = {
        "clear": end_pic(K("kitten", "happy", False, 150, 120, 1.9) +
                         poly([(470, 90), (482, 120), (514, 122), (488, 140), (498, 172), (470, 154), (442, 172),
                               (452, 140), (426, 122), (458, 120)], "#ffd36e") +
                         path("M110 170C90 150 70 170 90 190L110 210L130 190C150 170 130 150 110 170Z", "#f7a1c4"),
                         "#fff1c9"),
        "fail1": end_pic(K("kuro", "angry", False, 105, 110, 1.5), "#e3dbe8"),
        "fail2": end_pic(K("kitten", "normal", True, 130, 170, 1.8) + speed_lines(420, 300, 3, 120) +
                         dust(440, 480) + dust(520, 500, 0.8), "#e7f0d8"),
        "fail3": end_pic(rect(330, 140, 150, 330, WALLS[1]) + rect(120, 466, 380, 20, PAVE) +
                         path("M330 420C280 430 250 390 270 350", stroke_width=40) +
                         path("M330 420C280 430 250 390 270 350", stroke=KITTEN, stroke_width=28) +
                         path("M330 420C280 430 250 390 270 350", stroke=STRIPE, stroke_width=28,
                              stroke_dasharray="9 17", stroke_linecap="butt") +
                         rect(330, 140, 150, 330, WALLS[1]) + question(200, 200), "#dbe9f2"),
        "fail12": end_pic(manhole_body(150, 400) + mole(300, 330, 1.6) + K("kitten", "angry", True, 40, 300, 0.9),
                          "#efe0cc"),
        "fail14": end_pic(K("siro", "angry", True, 105, 110, 1.5), "#dbe9f2"),
        "fail19": end_pic(g(car_body("#6aa9d6"), "translate(190 300) scale(0.72)") +
                          K("kitten", "angry", False, 40, 260, 0.9) + speed_lines(520, 340, 3, 70, 1) +
                          path("M70 240L90 268M120 228L122 262M170 240L152 268", stroke_width=6), "#f4dada"),
        "fail9": end_pic(K("mike", "angry", True, 105, 110, 1.5), "#f7e3cf"),
        "fail16": end_pic(K("mike2", "angry", True, 105, 110, 1.5), "#e6e3ee"),
        "fail17": end_pic(K("kuro", "angry", False, 105, 110, 1.5) + teaser(260, 520, 1.3), "#e3dbe8"),
        "failKuro": end_pic(K("kuro", "angry", False, 105, 60, 1.5) + g(fence_body(), "translate(40 330)"), "#e3dbe8"),
        "fail20": end_pic(dog(280, 250, 1.5), "#f4dada"),
        # kinds without a picture of their own in the game keep a consistent set
        "fail4": end_pic(K("siro", "angry", False, 105, 110, 1.5), "#dbe9f2"),
        "fail5": end_pic(g(bucket_body(), "translate(210 60) scale(0.9)") +
                         K("kitten", "normal", False, 150, 200, 1.5, bump()), "#dbe9f2"),
        "fail6": end_pic(K("kitten", "sleep", True, 150, 180, 1.5) + question(470, 160), "#e7f0d8"),
        "fail7": end_pic(K("kitten", "angry", False, 150, 180, 1.5) +
                         "".join(tear(x, y) for x, y in ((200, 100), (260, 70), (330, 90), (390, 120))), "#dbe9f2"),
        "fail8": end_pic(g(inner(sleep_cat()), "translate(80 80) scale(1.6)"), "#e6e3ee"),
        "fail10": end_pic(K("mike2", "angry", False, 105, 110, 1.5), "#e6e3ee"),
        "fail11": end_pic(K("kitten", "normal", False, 150, 180, 1.5) +
                          path("M250 150C250 120 310 120 310 150C310 170 270 170 270 150", stroke_width=6), "#f7e3cf"),
        "fail13": end_pic(K("kitten", "normal", True, 150, 180, 1.5, tear(80, 106) + tear(150, 108)), "#dbe9f2"),
        "fail15": end_pic(dog(300, 260, 1.4, angry=False) + K("kitten", "angry", True, 30, 340, 0.8), "#efe0cc"),
    }
    for name, text in pics.items():
        write(f"image/End/{name}", text)


def inner(svgtext):
    return svgtext.split('linecap="round">', 1)[1].rsplit("</g></svg>", 1)[0]


def car_body(col):
    return inner(car(col))


def fence_body():
    return inner(fence("block"))


def bucket_body():
    return inner(bucket())


def manhole_body(x, y):
    return g(inner(hole()), f"translate({x} {y})")


# ---------------------------------------------------------------- stage previews and banners
MOTIFS = {1: "pipe", 2: "dishes", 3: "hole", 4: "door", 5: "signal", 6: "cats", 7: "shop", 8: "car",
          9: "boxes", 10: "tree", 11: "road", 12: "shops", 13: "cards", 14: "fence", 15: "machine",
          16: "square", 17: "postbox", 18: "tap", 19: "buttons", 20: "house", 21: "tree", 22: "shrine",
          23: "hat", 24: "door", 25: "sign", 26: "pole", 27: "frame", 28: "shops", 29: "fence", 30: "pole"}


def preview(stage):
    W, H = 720, 1280
    sky = [SKY, "#d9eef7", "#f7d2b8", "#e3dcf2"][stage % 4]
    wall = WALLS[stage % 3]
    b = [rect(0, 0, W, H, sky, stroke="none"),
         g(rect(-10, 380, 380, 470, wall) + path("M-20 390L180 290L380 390Z", "#d98a6a") +
           rect(370, 440, 360, 410, WALLS[(stage + 1) % 3]) + path("M360 450L540 360L730 450Z", "#8fb0c9") +
           rect(60, 470, 90, 100, GLASS, rx=6, stroke_width=4) + rect(220, 470, 90, 100, GLASS, rx=6, stroke_width=4) +
           rect(440, 520, 90, 100, GLASS, rx=6, stroke_width=4) + rect(580, 520, 90, 100, GLASS, rx=6, stroke_width=4),
           stroke_opacity="0.35"),
         rect(0, 850, W, 200, PAVE, stroke="none"), rect(0, 1040, W, 240, ROAD, stroke="none"),
         rect(60, 1150, 120, 14, WHITE, rx=7, stroke="none"), rect(300, 1150, 120, 14, WHITE, rx=7, stroke="none"),
         rect(540, 1150, 120, 14, WHITE, rx=7, stroke="none")]
    m = MOTIFS[stage]
    P = lambda s, x, y, k: g(inner(s), f"translate({x} {y}) scale({k})")
    if m == "pipe":
        b.append(P(pipe(), 180, 860, 0.9))
    elif m == "dishes":
        b.append(P(dish(), 120, 930, 0.9) + P(dish(), 420, 930, 0.9))
    elif m == "hole":
        b.append(P(hole(), 210, 930, 1.0))
    elif m in ("door", "house"):
        b.append(P(door(False), 270, 560, 0.9))
    elif m == "signal":
        b.append(P(ped_signal(False), 480, 560, 0.9))
    elif m in ("shop", "shops", "machine", "shrine"):
        b.append(P(shop(False), 130, 520, 1.0))
    elif m == "car":
        b.append(P(car(), 100, 980, 0.9))
    elif m in ("boxes", "cards", "hat", "frame", "square", "buttons"):
        b.append(P(cardboard(False), 90, 820, 0.8) + P(cardboard(False), 270, 820, 0.8) + P(cardboard(False), 450, 820, 0.8))
    elif m == "tree":
        b.append(P(tree(), 330, 500, 0.8))
    elif m == "road":
        b.append(P(road_marking("stop"), 200, 1060, 0.5))
    elif m == "fence":
        b.append(P(fence("block"), 90, 650, 1.0))
    elif m == "postbox":
        b.append(P(postbox(), 440, 600, 0.8))
    elif m == "tap":
        b.append(P(dish("water"), 380, 940, 0.9))
    elif m == "sign":
        b.append(P(sign("notice"), 470, 620, 0.8))
    elif m == "pole":
        b.append(P(pole(), 480, 280, 0.7))
    elif m == "cats":
        b.append(placed("kuro", "normal", False, 90, 760, 0.6) + placed("siro", "normal", True, 470, 760, 0.6))
    # the stage number, large, on a round badge
    b.append(circ(360, 210, 150, WINDOW))
    b.append(circ(360, 210, 132, BUTTON, stroke="none"))
    b.append(words(str(stage), 360, 210 + 68, 190))
    return svg(W, H, "".join(b))


def plain_preview():
    W, H = 720, 1280
    b = [inner(preview(1)).split("<circle")[0], rect(60, 140, 600, 380, WINDOW, rx=12),
         placed("kitten", "normal", False, 250, 220, 1.1), question(540, 260)]
    return svg(W, H, "".join(b))


def previous_game(jp):
    W, H = 960, 260
    b = [rect(6, 6, W - 12, H - 12, "#fff1c9", rx=12),
         rect(20, 20, 230, 220, "#cfe3c1", rx=12, stroke_width=4),
         g(cat_body("siro", "happy"), "translate(40 30) scale(0.68)"),
         words("前作もあそんでね！" if jp else "Play our previous game!", 600, 110, 58 if jp else 50, fill=O),
         rect(420, 150, 360, 76, BUTTON, rx=38),
         words("ダウンロード" if jp else "Download", 600, 204, 42)]
    return svg(W, H, "".join(b))


def clear_post(jp):
    W, H = 800, 640
    b = [rect(6, 6, W - 12, H - 12, WINDOW, rx=12),
         rect(40, 40, W - 80, 80, "#cfe3c1", rx=12, stroke_width=4),
         words("ノーマルクリア" if jp else "Normal clear", W / 2, 100, 48, fill=O),
         g(inner(postbox()), "translate(60 220)"),
         g(inner(svg(160, 110, rect(6, 6, 148, 98, "#fff3d6", rx=6) + path("M8 10L80 62L152 10", stroke_width=4) +
                     circ(80, 62, 12, "#ef5a4f", stroke_width=3))), "translate(110 170) rotate(-12) scale(0.7)")]
    lines = (["手紙をポストに出すと…？", "もうひとつの結末が", "待っているかも"] if jp else
             ["Post the letter...", "and another ending", "may be waiting!"])
    for i, t in enumerate(lines):
        b.append(words(t, 530, 320 + i * 80, 36 if jp else 40, fill=O))
    return svg(W, H, "".join(b))


def named_misc():
    write("image/moji_stop", road_marking("stop"))
    write("image/moji_hart", road_marking("hart"))
    write("image/moji_star", road_marking("star"))
    write("image/stage", plain_preview())
    for s in range(1, 31):
        write_unless_drawn(f"Stage/stage{s}", preview(s))
    write("UI/previous-game", previous_game(True))
    write("UI/previous-game_eng", previous_game(False))
    write("UI/clear_bad_post", clear_post(True))
    write("UI/clear_bad_post_eng", clear_post(False))


if __name__ == "__main__":
    cat_kit()
    props()
    backgrounds()
    ui_kit()
    named_cats()
    end_pictures()
    named_misc()
    print("art written under", os.path.normpath(ROOT), file=sys.stderr)
