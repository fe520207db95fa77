"""Tileable surface pictures for the tracks: asphalt with noise and patches, pavement slabs,
the façade atlas (window grids of four building styles, day and night). Deterministic (seeded)."""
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


# The facade atlas: STYLES bands stacked in v, each ROWS storeys of BAYS window bays. A band's
# row 0 is the ground floor (shopfronts, entrances), rows 1.. are upper storeys that differ in
# blinds (day) or lit rooms (night). Cells are drawn with y up the wall, so v grows with
# height as the builders' UVs do.
BAYS, ROWS, CELL = 8, 8, 64
STYLES = ("brick", "office", "glass", "villa")


class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = bytearray(bytes(fill) * (w * h))

    def rect(self, x0, y0, x1, y1, c):
        x0, x1 = max(0, int(x0)), min(self.w, int(x1))
        y0, y1 = max(0, int(y0)), min(self.h, int(y1))
        if x1 <= x0:
            return
        row = bytes((max(0, min(255, int(c[0]))), max(0, min(255, int(c[1]))),
                     max(0, min(255, int(c[2]))))) * (x1 - x0)
        for y in range(y0, y1):
            i = (y * self.w + x0) * 3
            self.px[i:i + len(row)] = row

    def vgrad(self, x0, y0, x1, y1, c0, c1):
        """A vertical blend from c0 at y0 to c1 at y1 (a window's sky reflection)."""
        n = max(1, int(y1) - int(y0))
        for k in range(n):
            t = k / max(1, n - 1)
            self.rect(x0, int(y0) + k, x1, int(y0) + k + 1,
                      tuple(a + (b - a) * t for a, b in zip(c0, c1)))

    def noise(self, rnd, amount, x0=0, y0=0, x1=None, y1=None):
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        for y in range(y0, y1):
            for x in range(x0, x1):
                i = (y * self.w + x) * 3
                d = rnd.randint(-amount, amount)
                for k in range(3):
                    self.px[i + k] = max(0, min(255, self.px[i + k] + d))

    def save(self, path):
        out = bytearray(self.w * self.h * 4)
        out[0::4], out[1::4], out[2::4] = self.px[0::3], self.px[1::3], self.px[2::3]
        out[3::4] = b"\xff" * (self.w * self.h)
        write_png(path, self.w, self.h, bytes(out))


def _window(cv, x0, y0, x1, y1, night, lit, rnd, frame=(235, 235, 232), cross=True):
    """One glazed opening: frame, glass (sky reflection by day, a lit or dark room at night)."""
    cv.rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, frame if not night else (20, 20, 26))
    if night:
        if lit:
            warm = rnd.choice(((255, 214, 140), (255, 230, 180), (250, 196, 120), (210, 228, 255)))
            cv.vgrad(x0, y0, x1, y1, tuple(c * 0.8 for c in warm), warm)
            if rnd.random() < 0.5:
                # A drawn blind across the top part.
                cv.rect(x0, y1 - (y1 - y0) * rnd.uniform(0.2, 0.5), x1, y1,
                        tuple(c * 0.7 for c in warm))
        else:
            cv.vgrad(x0, y0, x1, y1, (14, 18, 30), (30, 36, 56))
    else:
        cv.vgrad(x0, y0, x1, y1, (58, 72, 90), (140, 168, 196))
        # A brighter streak of reflected sky, and now and then a blind.
        cv.rect(x0 + (x1 - x0) * 0.15, y0 + (y1 - y0) * 0.45, x0 + (x1 - x0) * 0.35, y1,
                (170, 196, 220))
        if rnd.random() < 0.35:
            cv.rect(x0, y1 - (y1 - y0) * rnd.uniform(0.2, 0.6), x1, y1, (214, 206, 188))
    if cross:
        mx = (x0 + x1) // 2
        c = (200, 200, 196) if not night else (26, 26, 32)
        cv.rect(mx - 1, y0, mx + 1, y1, c)
        cv.rect(x0, y0 + (y1 - y0) * 0.62, x1, y0 + (y1 - y0) * 0.62 + 2, c)


def _shopfront(cv, x, y, night, rnd, wall):
    """Ground floor bay: a shop window with a door now and then, a fascia band above it."""
    S = CELL
    cv.rect(x, y, x + S, y + S, wall)
    cv.rect(x, y + S - 12, x + S, y + S - 2, (60, 60, 66) if not night else (30, 30, 36))
    gx0, gx1, gy0, gy1 = x + 4, x + S - 4, y + 3, y + S - 16
    cv.rect(gx0 - 2, gy0 - 2, gx1 + 2, gy1 + 2, (40, 40, 44))
    if night:
        warm = rnd.choice(((255, 226, 170), (255, 240, 210), (200, 235, 255), (255, 200, 150)))
        cv.vgrad(gx0, gy0, gx1, gy1, warm, tuple(c * 0.75 for c in warm))
        # Goods on shelves: darker blocks in the glow.
        for k in range(3):
            sx = gx0 + 4 + k * 18
            cv.rect(sx, gy0 + 6, sx + 12, gy0 + 14 + rnd.randint(0, 10), tuple(c * 0.55 for c in warm))
    else:
        cv.vgrad(gx0, gy0, gx1, gy1, (40, 50, 60), (120, 140, 160))
        cv.rect(gx0 + 6, gy0 + 14, gx0 + 16, gy1, (150, 170, 190))
    if rnd.random() < 0.3:
        # A door: a darker pane with a handle.
        dx = x + S // 2 - 9
        cv.rect(dx, gy0, dx + 18, gy1, (30, 34, 40) if not night else (120, 100, 70))
        cv.rect(dx + 13, gy0 + 18, dx + 15, gy0 + 24, (200, 200, 200))
    cv.rect(gx0 + 2, gy0 - 2, gx1 - 2, gy0, (90, 90, 90))


def _style_cell(cv, style, x, y, row, col, night, rnd):
    S = CELL
    if style == "brick":
        wall = (236, 232, 226) if not night else (44, 40, 40)
        if row == 0:
            _shopfront(cv, x, y, night, rnd, wall)
            return
        cv.rect(x, y, x + S, y + S, wall)
        # Mortar courses, faint, so the tint reads as brick.
        for k in range(0, S, 4):
            cv.rect(x, y + k, x + S, y + k + 1, tuple(c * 0.9 for c in wall))
        lit = rnd.random() < 0.5
        _window(cv, x + 18, y + 14, x + S - 18, y + S - 12, night, lit, rnd)
        # Stone sill and lintel.
        st = (250, 248, 240) if not night else (56, 54, 52)
        cv.rect(x + 14, y + 9, x + S - 14, y + 12, st)
        cv.rect(x + 15, y + S - 10, x + S - 15, y + S - 7, st)
    elif style == "office":
        wall = (226, 226, 224) if not night else (40, 42, 48)
        cv.rect(x, y, x + S, y + S, wall)
        if row == 0:
            # Lobby glazing full height, a canopy line above.
            _window(cv, x + 3, y + 3, x + S - 3, y + S - 14, night, rnd.random() < 0.85, rnd,
                    frame=(70, 74, 80), cross=False)
            cv.rect(x, y + S - 12, x + S, y + S - 6, (90, 92, 98) if not night else (30, 30, 36))
            return
        # A ribbon window across the whole bay, mullions every 16 px.
        lit = rnd.random() < (0.45 if row % 2 else 0.6)
        y0, y1 = y + 20, y + S - 10
        if night:
            c = rnd.choice(((225, 235, 255), (240, 240, 220), (255, 225, 170))) if lit else (18, 22, 34)
            cv.vgrad(x, y0, x + S, y1, tuple(v * 0.85 for v in c), c)
        else:
            cv.vgrad(x, y0, x + S, y1, (52, 78, 96), (120, 160, 186))
            if rnd.random() < 0.4:
                cv.rect(x, y1 - 10, x + S, y1, (200, 204, 200))
        for k in range(0, S, 16):
            cv.rect(x + k, y0, x + k + 2, y1, (170, 172, 176) if not night else (26, 26, 32))
        cv.rect(x, y0 - 3, x + S, y0, (190, 190, 190) if not night else (30, 30, 34))
    elif style == "glass":
        # Curtain wall: glass panels between thin mullions and a spandrel per storey.
        if night:
            # Two panes a bay, each its own room: mostly dark glass, some lit to the ceiling.
            for px in (x, x + S // 2):
                if rnd.random() < 0.32:
                    c = rnd.choice(((200, 225, 255), (255, 236, 190), (170, 200, 255), (235, 240, 250)))
                    cv.vgrad(px, y + 5, px + S // 2, y + S, tuple(v * 0.55 for v in c), c)
                    cv.rect(px, y + S - 6, px + S // 2, y + S, tuple(min(255, v * 1.1) for v in c))
                else:
                    cv.vgrad(px, y, px + S // 2, y + S, (12, 18, 36), (26, 36, 62))
        else:
            cv.vgrad(x, y, x + S, y + S, (60, 96, 130), (150, 190, 222))
            if rnd.random() < 0.25:
                cv.rect(x, y + S - 14, x + S, y + S, (196, 210, 222))
        mull = (200, 210, 220) if not night else (30, 36, 52)
        for k in (0, 31):
            cv.rect(x + k, y, x + k + 2, y + S, mull)
        cv.rect(x, y, x + S, y + 5, (120, 136, 150) if not night else (24, 28, 40))
        if row == 0:
            cv.rect(x, y + S - 10, x + S, y + S, (80, 84, 92) if not night else (28, 28, 34))
    else:  # villa
        wall = (246, 240, 228) if not night else (52, 46, 42)
        cv.rect(x, y, x + S, y + S, wall)
        cv.noise(rnd, 5, x, y, x + S, y + S)
        if row == 0:
            if col % 3 == 1:
                # An arched door.
                cv.rect(x + 20, y, x + S - 20, y + 40, (110, 70, 40))
                cv.rect(x + 22, y + 40, x + S - 22, y + 44, (110, 70, 40))
                cv.rect(x + 16, y + 44, x + S - 16, y + 47, (230, 224, 210))
                return
        lit = rnd.random() < 0.45
        _window(cv, x + 22, y + 14, x + S - 22, y + S - 14, night, lit, rnd, frame=(250, 250, 246))
        shutter = ((70, 110, 80), (60, 90, 130), (150, 90, 50))[(col + row) % 3]
        if night:
            shutter = tuple(c * 0.35 for c in shutter)
        for sx in (x + 11, x + S - 21):
            cv.rect(sx, y + 13, sx + 10, y + S - 13, shutter)
            for k in range(y + 16, y + S - 14, 4):
                cv.rect(sx, k, sx + 10, k + 1, tuple(c * 0.8 for c in shutter))
        if row == 1 and col % 2 == 0:
            # A small balcony rail.
            for k in range(x + 16, x + S - 14, 5):
                cv.rect(k, y + 6, k + 2, y + 16, (60, 60, 60))
            cv.rect(x + 14, y + 15, x + S - 14, y + 17, (60, 60, 60))


def facade_atlas(path, night, seed=3):
    rnd = random.Random(seed + (100 if night else 0))
    cv = Canvas(BAYS * CELL, len(STYLES) * ROWS * CELL, (128, 128, 128))
    for si, style in enumerate(STYLES):
        for row in range(ROWS):
            for col in range(BAYS):
                _style_cell(cv, style, col * CELL, (si * ROWS + row) * CELL, row, col, night, rnd)
    cv.save(path)


def style_v(style, row0, rows):
    """The v range of `rows` storeys from `row0` in a style's band of the atlas."""
    si = STYLES.index(style)
    n = len(STYLES) * ROWS
    return (si * ROWS + row0) / n, (si * ROWS + row0 + rows) / n


def make_all(folder):
    os.makedirs(folder, exist_ok=True)
    asphalt(os.path.join(folder, "Track_Asphalt.png"))
    pavement(os.path.join(folder, "Track_Pavement.png"))
    facade_atlas(os.path.join(folder, "Track_FacadeDay.png"), night=False)
    facade_atlas(os.path.join(folder, "Track_FacadeNight.png"), night=True)
