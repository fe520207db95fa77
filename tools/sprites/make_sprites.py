#!/usr/bin/env python3
"""Draws the interface sprites and packs them into PNG atlases under assets/sprites/.

Each atlas NAME has NAME.png and NAME.json:
    {"image": "NAME.png", "width": W, "height": H,
     "sprites": {"coin": {"x": 0, "y": 0, "w": 128, "h": 128, "border": [0, 0, 0, 0]}, ...}}
x, y are the sprite's top-left pixel in the image (y down); border is the 9-slice inset
[left, top, right, bottom] in pixels, all zero for sprites that are drawn whole.

Python 3 standard library only. Run: tools/sprites/make_sprites.py [--preview DIR]
"""

import argparse
import json
import multiprocessing
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import flags  # noqa: E402
import icons  # noqa: E402
import raster as r  # noqa: E402
import widgets  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
PAD = 4  # transparent pixels between sprites, so filtering never bleeds
ATLAS_WIDTH = 1024

ATLASES = {
    "icons": icons.SPRITES,
    "flags": flags.SPRITES,
    "ui": widgets.UI_SPRITES,
    "race": widgets.RACE_SPRITES,
}


def find(atlas, name):
    for entry in ATLASES[atlas]:
        if entry[0] == name:
            return entry
    raise KeyError(name)


def draw(atlas, name):
    entry = find(atlas, name)
    _, w, h, fn = entry[:4]
    border = list(entry[4]) if len(entry) > 4 else [0, 0, 0, 0]
    cv = r.Canvas(w, h)
    fn(cv, w, h)
    return name, w, h, border, cv.rgba8()


def pack(items):
    """Shelf packing, tallest first. Returns {name: (x, y)} and the used height."""
    order = sorted(items, key=lambda it: (-it[2], -it[1], it[0]))
    x = y = PAD
    shelf = 0
    places = {}
    for name, w, h in order:
        if x + w + PAD > ATLAS_WIDTH:
            x = PAD
            y += shelf + PAD
            shelf = 0
        places[name] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    return places, y + shelf + PAD


def build(atlas, pool, out_dir):
    names = [e[0] for e in ATLASES[atlas]]
    if len(set(names)) != len(names):
        sys.exit(f"make_sprites: duplicate sprite names in atlas {atlas}")
    drawn = pool.starmap(draw, [(atlas, n) for n in names])
    places, used = pack([(n, w, h) for n, w, h, _, _ in drawn])
    width, height = ATLAS_WIDTH, (used + 63) // 64 * 64
    img = bytearray(width * height * 4)
    index = {}
    for name, w, h, border, rgba in drawn:
        x, y = places[name]
        for row in range(h):
            dst = ((y + row) * width + x) * 4
            img[dst : dst + w * 4] = rgba[row * w * 4 : (row + 1) * w * 4]
        index[name] = {"x": x, "y": y, "w": w, "h": h, "border": border}
    r.write_png(os.path.join(out_dir, atlas + ".png"), width, height, bytes(img))
    doc = {"image": atlas + ".png", "width": width, "height": height, "sprites": dict(sorted(index.items()))}
    with open(os.path.join(out_dir, atlas + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    return width, height, len(index)


def preview(atlas, out_dir, dest):
    """The atlas over a dark and a light backdrop, for looking at it."""
    import zlib
    import struct

    with open(os.path.join(out_dir, atlas + ".json")) as f:
        doc = json.load(f)
    w, h = doc["width"], doc["height"]
    with open(os.path.join(out_dir, atlas + ".png"), "rb") as f:
        data = f.read()
    # Read back our own PNG (one IDAT, filter "up").
    pos, idat = 8, b""
    while pos < len(data):
        ln = struct.unpack(">I", data[pos : pos + 4])[0]
        tag = data[pos + 4 : pos + 8]
        if tag == b"IDAT":
            idat += data[pos + 8 : pos + 8 + ln]
        pos += 12 + ln
    raw = zlib.decompress(idat)
    stride = w * 4
    rows, prev = [], bytes(stride)
    for y in range(h):
        line = raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)]
        cur = bytes((line[i] + prev[i]) & 0xFF for i in range(stride))
        rows.append(cur)
        prev = cur
    out = bytearray()
    for y, row in enumerate(rows):
        for x in range(w):
            dark = (20, 24, 44) if x < w // 2 else (150, 160, 180)
            cr, cg, cb, ca = row[x * 4 : x * 4 + 4]
            a = ca / 255.0
            out.extend((int(cr * a + dark[0] * (1 - a)), int(cg * a + dark[1] * (1 - a)), int(cb * a + dark[2] * (1 - a)), 255))
    r.write_png(os.path.join(dest, atlas + "_preview.png"), w, h, bytes(out))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=os.path.join(REPO, "assets", "sprites"))
    ap.add_argument("--only", nargs="*", help="atlas names (default: all)")
    ap.add_argument("--preview", help="also write previews over dark and light backdrops here")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    names = args.only or list(ATLASES)
    with multiprocessing.Pool() as pool:
        for atlas in names:
            w, h, n = build(atlas, pool, args.out)
            print(f"{atlas}: {n} sprites in {w}x{h}")
            if args.preview:
                os.makedirs(args.preview, exist_ok=True)
                preview(atlas, args.out, args.preview)


if __name__ == "__main__":
    main()
