"""Language flags for the language list: rounded, outlined cards with a gloss.
English, French, Spanish, Portuguese, German, Russian, Arabic, Japanese, Korean, and
Chinese for the tenth language."""

import math

import raster as r
import style as st

W, H = 112, 76


def _card(w, h):
    ow = st.outline_width(h) * 0.9
    m = ow * 2.0
    return r.RoundRect(m, m, w - m, h - m * 1.25, h * 0.14), ow, (m, m, w - m, h - m * 1.25)


def flag(content):
    def draw(cv, w, h):
        card, ow, box = _card(w, h)
        st.shadow(cv, card, ow)
        cv.paint(card.grow(ow), st.OUTLINE)
        content(cv, card, box)
        # A soft inner edge and the house gloss.
        cv.paint(card - card.grow(-ow * 0.5), st.BLACK, alpha=0.18)
        st.gloss(cv, card, ow, alpha=0.3)

    return draw


def _rect(cv, card, x0, y0, x1, y1, col):
    cv.paint(r.RoundRect(x0, y0, x1, y1, 0), col, clip=card)


def _hstripes(cols, weights=None):
    def f(cv, card, box):
        x0, y0, x1, y1 = box
        ws = weights or [1] * len(cols)
        tot = sum(ws)
        y = y0
        for c, k in zip(cols, ws):
            h = (y1 - y0) * k / tot
            _rect(cv, card, x0 - 2, y - 0.5, x1 + 2, y + h + 0.5, c)
            y += h

    return f


def _vstripes(cols, weights=None):
    def f(cv, card, box):
        x0, y0, x1, y1 = box
        ws = weights or [1] * len(cols)
        tot = sum(ws)
        x = x0
        for c, k in zip(cols, ws):
            w = (x1 - x0) * k / tot
            _rect(cv, card, x - 0.5, y0 - 2, x + w + 0.5, y1 + 2, c)
            x += w

    return f


RED = r.hexc("e0282e")
WHITE = r.hexc("ffffff")
BLUE = r.hexc("1f3f9c")
YELLOW = r.hexc("ffc81e")
GREEN = r.hexc("1a8f3a")
BLACK = r.hexc("1a1a1a")


def english(cv, card, box):
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    w, h = x1 - x0, y1 - y0
    _rect(cv, card, x0 - 2, y0 - 2, x1 + 2, y1 + 2, r.hexc("1e3f8f"))
    k = h / 5
    diag = r.Union(r.Stroke([(x0, y0), (x1, y1)], k * 1.2), r.Stroke([(x1, y0), (x0, y1)], k * 1.2))
    cv.paint(diag, WHITE, clip=card)
    # Red saltire, offset the way the real flag counterchanges it.
    off = k * 0.2
    red_diag = r.Union(
        r.Intersect(r.Stroke([(x0 - off, y0 + off), (x1 - off, y1 + off)], k * 0.45), r.HalfPlane(x0, cy, x1, cy, box).moved(0, 0)),
        r.Intersect(r.Stroke([(x0 + off, y0 - off), (x1 + off, y1 - off)], k * 0.45), r.HalfPlane(x1, cy, x0, cy, box)),
        r.Intersect(r.Stroke([(x1 + off, y0 + off), (x0 + off, y1 + off)], k * 0.45), r.HalfPlane(x0, cy, x1, cy, box)),
        r.Intersect(r.Stroke([(x1 - off, y0 - off), (x0 - off, y1 - off)], k * 0.45), r.HalfPlane(x1, cy, x0, cy, box)),
    )
    cv.paint(red_diag, RED, clip=card)
    cv.paint(r.Union(r.RoundRect(cx - k, y0 - 2, cx + k, y1 + 2, 0), r.RoundRect(x0 - 2, cy - k, x1 + 2, cy + k, 0)), WHITE, clip=card)
    cv.paint(r.Union(r.RoundRect(cx - k * 0.6, y0 - 2, cx + k * 0.6, y1 + 2, 0), r.RoundRect(x0 - 2, cy - k * 0.6, x1 + 2, cy + k * 0.6, 0)), RED, clip=card)


def portuguese(cv, card, box):
    x0, y0, x1, y1 = box
    _vstripes([r.hexc("046a38"), r.hexc("da291c")], [2, 3])(cv, card, box)
    cx = x0 + (x1 - x0) * 0.4
    cy = (y0 + y1) / 2
    rad = (y1 - y0) * 0.28
    cv.paint(r.Ring(cx, cy, rad, rad * 0.28), YELLOW)
    cv.paint(r.Stroke([(cx - rad, cy), (cx + rad, cy)], rad * 0.14), YELLOW)
    shield = r.RoundRect(cx - rad * 0.45, cy - rad * 0.55, cx + rad * 0.45, cy + rad * 0.45, rad * 0.2)
    cv.paint(shield.grow(rad * 0.1), WHITE)
    cv.paint(shield, RED)
    cv.paint(r.RoundRect(cx - rad * 0.22, cy - rad * 0.3, cx + rad * 0.22, cy + rad * 0.2, rad * 0.1), WHITE)


def spanish(cv, card, box):
    _hstripes([r.hexc("c60b1e"), r.hexc("ffc400"), r.hexc("c60b1e")], [1, 2, 1])(cv, card, box)
    x0, y0, x1, y1 = box
    # A simple crest: a crowned red and gold shield on the hoist side.
    cx, cy, s = x0 + (x1 - x0) * 0.32, (y0 + y1) / 2, (y1 - y0) * 0.2
    crest = r.RoundRect(cx - s * 0.7, cy - s * 0.7, cx + s * 0.7, cy + s * 0.9, s * 0.5)
    cv.paint(crest.grow(s * 0.12), r.hexc("9c5a0a"))
    cv.paint(crest, r.hexc("c60b1e"))
    cv.paint(r.RoundRect(cx, cy - s * 0.7, cx + s * 0.7, cy + s * 0.1, 0), r.hexc("f0c020"), clip=crest)
    cv.paint(r.Polygon([(cx - s * 0.6, cy - s * 0.8), (cx - s * 0.6, cy - s * 1.25), (cx - s * 0.3, cy - s * 1.0), (cx, cy - s * 1.35), (cx + s * 0.3, cy - s * 1.0), (cx + s * 0.6, cy - s * 1.25), (cx + s * 0.6, cy - s * 0.8)]), r.hexc("d9a21c"))


def arabic(cv, card, box):
    """Arabic: the flag of the United Arab Emirates."""
    x0, y0, x1, y1 = box
    _hstripes([r.hexc("00843d"), WHITE, BLACK])(cv, card, box)
    _rect(cv, card, x0 - 2, y0 - 2, x0 + (x1 - x0) * 0.26, y1 + 2, r.hexc("e21c2a"))


def japanese(cv, card, box):
    x0, y0, x1, y1 = box
    _rect(cv, card, x0 - 2, y0 - 2, x1 + 2, y1 + 2, WHITE)
    cv.paint(r.Circle((x0 + x1) / 2, (y0 + y1) / 2, (y1 - y0) * 0.3), r.hexc("bc002d"))


def korean(cv, card, box):
    x0, y0, x1, y1 = box
    _rect(cv, card, x0 - 2, y0 - 2, x1 + 2, y1 + 2, WHITE)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rad = (y1 - y0) * 0.25
    tilt = math.degrees(math.atan2(y1 - y0, x1 - x0))
    red, blue = r.hexc("cd2e3a"), r.hexc("0047a0")
    # Taegeuk: upper half red, lower blue, with the two small interlocking circles.
    disc = r.Circle(cx, cy, rad)
    top = r.Rotated(r.HalfPlane(cx + 10, cy, cx - 10, cy, (cx - rad, cy - rad, cx + rad, cy + rad)), tilt, cx, cy)
    cv.paint(disc, blue)
    cv.paint(r.Intersect(disc, top), red)
    a = math.radians(tilt)
    dx, dy = math.cos(a) * rad / 2, math.sin(a) * rad / 2
    cv.paint(r.Circle(cx - dx, cy - dy, rad / 2), red)
    cv.paint(r.Circle(cx + dx, cy + dy, rad / 2), blue)
    # Trigrams at the four corners, along the diagonals.
    bars = {0: (1, 1, 1), 1: (0, 0, 0), 2: (1, 0, 1), 3: (0, 1, 0)}  # 1 = solid, 0 = broken
    corners = [(-1, -1, 0), (1, 1, 1), (1, -1, 3), (-1, 1, 2)]
    bl, bw = rad * 0.9, rad * 0.14
    for sx, sy, kind in corners:
        ang = math.atan2(sy * (y1 - y0), sx * (x1 - x0))
        ux, uy = math.cos(ang), math.sin(ang)  # outward
        px, py = -uy, ux  # along the bar
        for j, solid in enumerate(bars[kind]):
            d = rad * 1.45 + j * bw * 1.7
            bx, by = cx + ux * d, cy + uy * d
            if solid:
                segs = [(-bl / 2, bl / 2)]
            else:
                segs = [(-bl / 2, -bl * 0.06), (bl * 0.06, bl / 2)]
            for s0, s1 in segs:
                cv.paint(r.Stroke([(bx + px * s0, by + py * s0), (bx + px * s1, by + py * s1)], bw), BLACK)


def chinese(cv, card, box):
    x0, y0, x1, y1 = box
    _rect(cv, card, x0 - 2, y0 - 2, x1 + 2, y1 + 2, r.hexc("de2910"))
    u = (y1 - y0) / 20
    gold = r.hexc("ffde00")
    cv.paint(r.Polygon(r.star_points(x0 + 5 * u, y0 + 5 * u, 3 * u, 1.15 * u)), gold)
    for sx, sy in ((10, 2), (12, 4), (12, 7), (10, 9)):
        ang = math.degrees(math.atan2(5 - sy, 5 - sx))
        cv.paint(r.Polygon(r.star_points(x0 + sx * u, y0 + sy * u, 1.0 * u, 0.38 * u, 5, ang)), gold)


SPRITES = [
    ("flag_english", W, H, flag(english)),
    ("flag_french", W, H, flag(_vstripes([r.hexc("0055a4"), WHITE, r.hexc("ef4135")]))),
    ("flag_spanish", W, H, flag(spanish)),
    ("flag_portuguese", W, H, flag(portuguese)),
    ("flag_german", W, H, flag(_hstripes([BLACK, r.hexc("dd0000"), r.hexc("ffce00")]))),
    ("flag_russian", W, H, flag(_hstripes([WHITE, r.hexc("0039a6"), r.hexc("d52b1e")]))),
    ("flag_arabic", W, H, flag(arabic)),
    ("flag_japanese", W, H, flag(japanese)),
    ("flag_korean", W, H, flag(korean)),
    ("flag_chinese", W, H, flag(chinese)),
]
