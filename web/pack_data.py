#!/usr/bin/python3
"""The game's files in one package for the web build, which the page fetches itself.

    web/pack_data.py OUT.data DIR@MOUNT...

Every file under each DIR goes under MOUNT in the module's file system. The package is a
4-byte little-endian length, that many bytes of JSON ([[path, size], ...], in order), then
the files' bytes one after another. web/pre.js unpacks it. The page starts the download
with its first line, so the files are in before the module has compiled, not after.
"""
import json
import os
import struct
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: web/pack_data.py OUT.data DIR@MOUNT...")
    out = sys.argv[1]
    files = []
    for pair in sys.argv[2:]:
        top, _, mount = pair.rpartition("@")
        if not top or not mount.startswith("/"):
            sys.exit("pack_data: want DIR@/MOUNT, not " + pair)
        for root, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                full = os.path.join(root, name)
                rel = os.path.relpath(full, top).replace(os.sep, "/")
                files.append((mount.rstrip("/") + "/" + rel, full))
    index = []
    blobs = []
    for path, full in files:
        with open(full, "rb") as f:
            blob = f.read()
        index.append([path, len(blob)])
        blobs.append(blob)
    head = json.dumps(index, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    tmp = out + ".tmp"
    with open(tmp, "wb") as f:
        f.write(struct.pack("<I", len(head)))
        f.write(head)
        for blob in blobs:
            f.write(blob)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
