#!/usr/bin/python3
"""The game's typeface cut down to what the game can show, for the web build.

    web/font_subset.py OUT_DIR SOURCE_DIR...

Every character in the game's sources (its texts are in the code) and all of printable
ASCII are kept, with the hints and the layout features HarfBuzz applies to horizontal text
(fontTools' default set), so a kept character draws and spaces as it does natively; the
vertical and alternate forms go. Subroutines are inlined: larger, but it packs smaller. Writes OUT_DIR/NotoSansCJKjp-Regular.otf and -Bold.otf from the faces
fontconfig finds for "Noto Sans CJK JP" (Debian fonts-noto-cjk).
"""
import os
import subprocess
import sys

from fontTools import subset


def face(style):
    out = subprocess.run(["fc-match", "Noto Sans CJK JP:style=" + style, "--format=%{file}\n%{index}\n%{family}"],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    if "Noto Sans CJK JP" not in out[2]:
        sys.exit("font_subset: Noto Sans CJK JP is not installed (Debian fonts-noto-cjk)")
    return out[0], int(out[1] or 0)


def characters(dirs):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for top in dirs:
        for root, _, files in os.walk(top):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        chars.update(c for c in f.read() if ord(c) >= 0x80)
    return "".join(sorted(chars))


def main():
    out_dir, dirs = sys.argv[1], sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    text = characters(dirs)
    for style in ("Regular", "Bold"):
        file, index = face(style)
        options = subset.Options()
        options.font_number = index
        options.desubroutinize = True
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.hinting = True
        font = subset.load_font(file, options)
        sub = subset.Subsetter(options)
        sub.populate(text=text)
        sub.subset(font)
        target = os.path.join(out_dir, "NotoSansCJKjp-%s.otf" % style)
        subset.save_font(font, target + ".tmp", options)
        os.replace(target + ".tmp", target)
        print("font_subset: %s, %d characters, %d bytes" % (target, len(text), os.path.getsize(target)))


if __name__ == "__main__":
    main()
