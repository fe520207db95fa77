"""Tileable surface pictures for the tracks: asphalt with noise and patches, pavement slabs,
window grids for day and night façades, villa walls. Deterministic (seeded)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites"))
from raster import write_png  # noqa: E402


def _save(path, w, h, px):
    out = bytearray(w * h * 4)
    for i, (r, g, b) in enumerate(px):
        out[i * 4:i * 4 + 4] = bytes((max(0, min(255, int(r))), max(0, min(255, int(g))),
                                      max(0, min(255, int(b))), 255))
    write_png(path, w, h, bytes(out))


def value_noise(w, h, cell, rnd):
    gw, gh = w // cell, h // cell
    g = [[rnd.random() for _ in range(gw)] for _ in range(gh)]
    out = []
    for y in range(h):
        fy = y / cell
        y0 = int(fy) % gh
        y1 = (y0 + 1) % gh
        ty = fy - int(fy)
        ty = ty * ty * (3 - 2 * ty)
        for x in range(w):
            fx = x / cell
            x0 = int(fx) % gw
            x1 = (x0 + 1) % gw
            tx = fx - int(fx)
            tx = tx * tx * (3 - 2 * tx)
            a = g[y0][x0] + (g[y0][x1] - g[y0][x0]) * tx
            b = g[y1][x0] + (g[y1][x1] - g[y1][x0]) * tx
            out.append(a + (b - a) * ty)
    return out


def asphalt(path, size=128):
    rnd = random.Random(7)
    n1 = value_noise(size, size, 16, rnd)
    n2 = value_noise(size, size, 4, rnd)
    patches = [(rnd.randrange(size), rnd.randrange(size), rnd.randrange(10, 30),
                rnd.randrange(7, 20), rnd.uniform(-14, 10)) for _ in range(4)]
    px = []
    for y in range(size):
        for x in range(size):
            i = y * size + x
            v = 0.93 + 0.09 * (n1[i] - 0.5) + 0.10 * (n2[i] - 0.5) + rnd.uniform(-0.06, 0.06)
            for (cx, cy, pw, ph, dv) in patches:
                dx, dy = (x - cx) % size, (y - cy) % size
                if dx < pw and dy < ph:
                    v += dv / 255 * 2
            px.append((255 * v * 0.86, 255 * v * 0.86, 255 * v * 0.9))
    _save(path, size, size, px)


def pavement(path, size=128):
    rnd = random.Random(11)
    n = value_noise(size, size, 16, rnd)
    px = []
    for y in range(size):
        for x in range(size):
            v = 0.9 + 0.1 * (n[y * size + x] - 0.5) + rnd.uniform(-0.03, 0.03)
            if x % 32 == 0 or y % 32 == 0:
                v *= 0.78
            px.append((255 * v, 255 * v, 255 * v * 0.97))
    _save(path, size, size, px)


def facade(path, night, size=256, cols=8, rows=8, seed=3):
    """Rows are storeys, columns window bays; row 0 (the picture's bottom) is a shopfront."""
    rnd = random.Random(seed + (100 if night else 0))
    cw, ch = size // cols, size // rows
    px = [None] * (size * size)
    lit = [[rnd.random() < 0.55 for _ in range(cols)] for _ in range(rows)]
    for y in range(size):
        row = (size - 1 - y) // ch  # PNG rows run top-down; v = 0 is the bottom row
        ly = (size - 1 - y) % ch
        for x in range(size):
            col, lx = x // cw, x % cw
            if row == 0:
                # Shopfront: a wide glass band with a sign strip above.
                if ly > ch * 0.78:
                    c = (60, 40, 30) if not night else (230, 90, 160) if col % 3 == 0 else (80, 200, 240) if col % 3 == 1 else (250, 200, 80)
                elif ly > ch * 0.12 and 2 < lx < cw - 2:
                    c = (70, 90, 105) if not night else (255, 225, 160)
                else:
                    c = (235, 235, 235) if not night else (40, 40, 48)
            else:
                win = cw * 0.18 < lx < cw * 0.82 and ch * 0.22 < ly < ch * 0.82
                if win:
                    if night:
                        c = (255, 214, 140) if lit[row][col] else (26, 32, 48)
                        if lit[row][col] and ly < ch * 0.3:
                            c = (235, 180, 110)
                    else:
                        shade = 0.75 + 0.25 * (ly / ch)
                        c = (90 * shade, 120 * shade, 150 * shade)
                        if lx < cw * 0.25:
                            c = (210, 220, 230)
                else:
                    c = (240, 240, 240) if not night else (34, 34, 40)
                    if ly < ch * 0.1:
                        c = (200, 200, 200) if not night else (24, 24, 30)
            px[y * size + x] = c
    _save(path, size, size, px)


def make_all(folder):
    os.makedirs(folder, exist_ok=True)
    asphalt(os.path.join(folder, "Track_Asphalt.png"))
    pavement(os.path.join(folder, "Track_Pavement.png"))
    facade(os.path.join(folder, "Track_FacadeDay.png"), night=False)
    facade(os.path.join(folder, "Track_FacadeNight.png"), night=True)
