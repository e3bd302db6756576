#!/usr/bin/env python3
"""Writes the two share pictures, assets/Photo.jpg (Japanese) and assets/Photo_Eng.jpg.

A 1200 x 630 result card: the happy kitten and its mother on the pavement, paw prints,
the game's title and a line under it. Drawn as SVG from the kit cats, rasterized with
rsvg-convert (text in Noto Sans CJK JP Bold) and written as JPEG with ImageMagick.
Run from the project root: /usr/bin/python3 tools/art/share_cards.py
"""
import os
import re
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
KIT = os.path.join(ROOT, "assets", "kit", "cats")
W, H = 1200, 630


def inner(name):
    """The drawing inside a kit SVG, without its root element."""
    text = open(os.path.join(KIT, name + ".svg"), encoding="utf-8").read()
    return re.sub(r"^<svg[^>]*>|</svg>\s*$", "", text.strip())


def paw(x, y, s, op):
    return (f'<g transform="translate({x} {y}) scale({s})" opacity="{op}" fill="#f2b8a2">'
            '<ellipse cx="0" cy="14" rx="22" ry="18"/><circle cx="-22" cy="-12" r="9"/>'
            '<circle cx="-8" cy="-24" r="9"/><circle cx="8" cy="-24" r="9"/><circle cx="22" cy="-12" r="9"/></g>')


def card(title, line):
    paws = "".join(paw(90 + 150 * i, 70 + (i % 2) * 60, 1.0, 0.35) for i in range(8))
    font = "font-family=\"Noto Sans CJK JP\" font-weight=\"bold\""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
<rect width="{W}" height="{H}" fill="#fff6e6"/>
{paws}
<rect x="0" y="470" width="{W}" height="160" fill="#e9dcc6"/>
<rect x="40" y="40" width="{W - 80}" height="{H - 80}" rx="36" fill="none" stroke="#ff9f68" stroke-width="14"/>
<circle cx="990" cy="350" r="210" fill="#fff1c9"/>
<g transform="translate(900 170) scale(0.95)">{inner("mike_happy_left")}</g>
<g transform="translate(790 300)">{inner("kitten_happy")}</g>
<path d="M885 250C860 232 846 218 846 202C846 190 856 182 866 182C874 182 880 186 885 194C890 186 896 182 904 182C914 182 924 190 924 202C924 218 910 232 885 250Z" fill="#ff6f91" stroke="#3b2f2f" stroke-width="5"/>
<text x="90" y="250" {font} font-size="92" fill="#3b2f2f">{title}</text>
<text x="96" y="350" {font} font-size="44" fill="#d9794a">{line}</text>
<rect x="90" y="400" width="360" height="86" rx="43" fill="#ff9f68" stroke="#3b2f2f" stroke-width="6"/>
<text x="270" y="458" {font} font-size="44" fill="#ffffff" text-anchor="middle">#{title}</text>
</svg>"""


def write(name, svg):
    with tempfile.TemporaryDirectory() as tmp:
        src, png = os.path.join(tmp, "card.svg"), os.path.join(tmp, "card.png")
        open(src, "w", encoding="utf-8").write(svg)
        subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), src, "-o", png], check=True)
        out = os.path.join(ROOT, "assets", name)
        subprocess.run(["convert", png, "-strip", "-quality", "82", "-sampling-factor", "4:2:0", out], check=True)
        print(out, os.path.getsize(out), "bytes")


write("Photo.jpg", card("ミュードリフト", "まいごのこねこ、みつけたにゃ！"))
write("Photo_Eng.jpg", card("Mewdrift", "Found the lost kitten!"))
