"""Icons: currencies, stars, lock, class badges, medals, arrows, close and the small
symbols of the menus. Each function draws into a canvas of its sprite's size."""

import math

import raster as r
import style as st


def _ow(w, h):
    return st.outline_width(min(w, h))


def coin(cv, w, h):
    ow = _ow(w, h)
    cx, cy, rad = w / 2, h / 2 - ow * 0.4, min(w, h) / 2 - ow * 2.2
    # Rim and face: a thicker lower edge reads as the coin's side.
    edge = r.Circle(cx, cy + ow * 0.6, rad)
    face = r.Circle(cx, cy, rad)
    st.shadow(cv, edge, ow)
    cv.paint(r.Union(edge, face).grow(ow), st.OUTLINE)
    cv.paint(edge, r.hexc("c96a12"))
    cv.paint(face, r.vgrad(st.GOLD[0], st.GOLD[1], cy - rad, cy + rad))
    cv.paint(r.Ring(cx, cy, rad * 0.74, ow * 0.7), r.hexc("d47a16"), alpha=0.9)
    star = r.Polygon(r.star_points(cx, cy + rad * 0.02, rad * 0.46, rad * 0.2)).grow(rad * 0.04)
    cv.paint(star.moved(0, ow * 0.35), r.hexc("c0650f"), alpha=0.9)
    cv.paint(star, r.vgrad(r.hexc("fff3b8"), r.hexc("ffc23a"), cy - rad * 0.5, cy + rad * 0.5))
    st.gloss(cv, face, ow, alpha=0.32)


def diamond(cv, w, h):
    ow = _ow(w, h)
    m = ow * 2.2
    x0, x1 = m, w - m
    top, mid, bot = h * 0.2, h * 0.42, h - m
    cx = w / 2
    q = (x1 - x0) * 0.24
    outline = r.Polygon([(x0 + q, top), (x1 - q, top), (x1, mid), (cx, bot), (x0, mid)])
    st.shadow(cv, outline, ow)
    cv.paint(outline.grow(ow * 0.8), st.OUTLINE)
    cv.paint(outline, r.hexc("1e8cf0"))
    facets = [
        ([(x0 + q, top), (cx, top), (cx - q * 0.6, mid), (x0, mid)], r.hexc("b8fbff")),
        ([(cx, top), (x1 - q, top), (x1, mid), (cx + q * 0.6, mid)], r.hexc("63d8ff")),
        ([(cx - q * 0.6, mid), (cx, top), (cx + q * 0.6, mid)], r.hexc("e6feff")),
        ([(x0, mid), (cx - q * 0.6, mid), (cx, bot)], r.hexc("3fb2ff")),
        ([(cx - q * 0.6, mid), (cx + q * 0.6, mid), (cx, bot)], r.hexc("7ee6ff")),
        ([(cx + q * 0.6, mid), (x1, mid), (cx, bot)], r.hexc("1c6fe0")),
    ]
    for pts, col in facets:
        cv.paint(r.Polygon(pts), col)
    for a, b in (((x0, mid), (x1, mid)), ((cx - q * 0.6, mid), (cx, bot)), ((cx + q * 0.6, mid), (cx, bot))):
        cv.paint(r.Stroke([a, b], ow * 0.35), st.WHITE, alpha=0.35)
    # Sparkle.
    sx, sy, sr = x0 + q * 1.2, top + (mid - top) * 0.45, ow * 1.6
    cv.paint(r.Polygon(r.star_points(sx, sy, sr * 1.6, sr * 0.3, 4, -90)), st.WHITE, alpha=0.9)


def nitro(cv, w, h):
    ow = _ow(w, h)
    cx = w / 2
    bw = w * 0.3
    body = r.RoundRect(cx - bw, h * 0.3, cx + bw, h - ow * 2.4, bw * 0.55)
    neck = r.RoundRect(cx - bw * 0.42, h * 0.16, cx + bw * 0.42, h * 0.34, ow)
    cap = r.RoundRect(cx - bw * 0.6, ow * 2.0, cx + bw * 0.6, h * 0.19, ow * 1.2)
    st.group(cv, [(body, st.BLUE), (neck, st.STEEL, False), (cap, st.RED)], ow)
    label = r.RoundRect(cx - bw + ow * 0.2, h * 0.48, cx + bw - ow * 0.2, h * 0.76, ow * 0.5)
    cv.paint(label, r.vgrad(st.WHITE, r.hexc("d8e6ff"), h * 0.48, h * 0.76), clip=body)
    bolt = r.Polygon(
        [(cx + bw * 0.15, h * 0.5), (cx - bw * 0.42, h * 0.64), (cx - bw * 0.02, h * 0.64), (cx - bw * 0.2, h * 0.745), (cx + bw * 0.45, h * 0.6), (cx + bw * 0.04, h * 0.6)]
    )
    cv.paint(bolt.grow(ow * 0.45), st.OUTLINE)
    cv.paint(bolt, r.vgrad(st.GOLD[0], st.GOLD[1], h * 0.5, h * 0.75))
    st.gloss(cv, body, ow, alpha=0.3)


def _star_shape(w, h, ow):
    cx, cy = w / 2, h * 0.54
    rad = min(w, h) / 2 - ow * 2.6
    return r.Polygon(r.star_points(cx, cy, rad * 0.92, rad * 0.42)).grow(rad * 0.08)


def star(cv, w, h):
    ow = _ow(w, h)
    st.piece(cv, _star_shape(w, h, ow), st.GOLD, ow)


def star_dark(cv, w, h):
    ow = _ow(w, h)
    st.piece(cv, _star_shape(w, h, ow), (r.hexc("48506c"), r.hexc("262b42")), ow, do_gloss=False)
    st.gloss(cv, _star_shape(w, h, ow), ow, alpha=0.12)


def lock(cv, w, h):
    ow = _ow(w, h)
    cx = w / 2
    bw = w * 0.34
    shackle = r.Stroke(r.arc_points(cx, h * 0.38, bw * 0.62, 180, 360) + [(cx + bw * 0.62, h * 0.5)], ow * 2.4)
    shackle = r.Union(shackle, r.Stroke([(cx - bw * 0.62, h * 0.38), (cx - bw * 0.62, h * 0.5)], ow * 2.4))
    body = r.RoundRect(cx - bw, h * 0.46, cx + bw, h - ow * 2.4, ow * 2.2)
    st.group(cv, [(shackle, st.STEEL), (body, st.GOLD)], ow)
    hole = r.Union(r.Circle(cx, h * 0.62, ow * 1.5), r.Polygon([(cx - ow * 0.8, h * 0.63), (cx + ow * 0.8, h * 0.63), (cx + ow * 1.1, h * 0.78), (cx - ow * 1.1, h * 0.78)]))
    cv.paint(hole, r.hexc("3b2510"))


BADGE = {
    "C": (r.hexc("d2dae6"), r.hexc("6f7b90")),
    "B": st.GREEN,
    "A": st.BLUE,
    "S": st.PURPLE,
    "SS": st.ORANGE,
    "SSS": st.RED,
}


def badge(letter):
    def draw(cv, w, h):
        ow = _ow(w, h)
        m = ow * 2.2
        x0, x1, y0, y1 = m, w - m, m, h - m * 1.1
        cut = (y1 - y0) * 0.32
        hexagon = r.Polygon([(x0 + cut, y0), (x1 - cut, y0), (x1, (y0 + y1) / 2), (x1 - cut, y1), (x0 + cut, y1), (x0, (y0 + y1) / 2)]).grow(ow * 0.6)
        st.shadow(cv, hexagon, ow)
        rim_cols = st.GOLD if letter in ("SS", "SSS") else st.SILVER
        cv.paint(hexagon.grow(ow * 1.9), st.OUTLINE)
        cv.paint(hexagon.grow(ow * 1.0), r.vgrad(rim_cols[0], rim_cols[1], y0, y1))
        cv.paint(hexagon, st.OUTLINE)
        inner = hexagon.grow(-ow * 0.7)
        cols = BADGE[letter]
        cv.paint(inner, r.vgrad(cols[0], cols[1], y0, y1))
        text, tw = st.text_shape(letter, w / 2, (y0 + y1) / 2, (y1 - y0) * 0.56, weight=0.26)
        if tw > (x1 - x0) * 0.78:
            text, tw = st.text_shape(letter, w / 2, (y0 + y1) / 2, (y1 - y0) * 0.56 * (x1 - x0) * 0.78 / tw, weight=0.26)
        cv.paint(text.grow(ow * 0.9).moved(0, ow * 0.5), st.OUTLINE)
        cv.paint(text, r.vgrad(st.WHITE, r.hexc("e4ecff"), y0, y1))
        st.gloss(cv, inner, ow, alpha=0.28)

    return draw


MEDAL = {1: st.GOLD, 2: st.SILVER, 3: st.BRONZE}
RIBBON = {1: (r.hexc("ff5a5a"), r.hexc("b51d2a")), 2: (r.hexc("5aa8ff"), r.hexc("1d4fb5")), 3: (r.hexc("6ddc6d"), r.hexc("1f8a35"))}


def medal(rank):
    def draw(cv, w, h):
        ow = _ow(w, h)
        cx = w / 2
        rad = w * 0.32
        cy = h - rad - ow * 2.4
        tail_l = r.Polygon([(cx - w * 0.3, ow * 2), (cx - w * 0.06, ow * 2), (cx + w * 0.08, cy - rad * 0.5), (cx - w * 0.1, cy - rad * 0.3)])
        tail_r = r.Polygon([(cx + w * 0.06, ow * 2), (cx + w * 0.3, ow * 2), (cx + w * 0.1, cy - rad * 0.3), (cx - w * 0.08, cy - rad * 0.5)])
        disc = r.Circle(cx, cy, rad)
        st.group(cv, [(tail_l, RIBBON[rank], False), (tail_r, (RIBBON[rank][1], RIBBON[rank][0]), False), (disc, MEDAL[rank])], ow)
        cv.paint(r.Ring(cx, cy, rad * 0.78, ow * 0.6), MEDAL[rank][1], alpha=0.8)
        text, _ = st.text_shape(str(rank), cx, cy, rad * 0.95, weight=0.28)
        cv.paint(text.grow(ow * 0.8).moved(0, ow * 0.4), st.OUTLINE)
        cv.paint(text, r.vgrad(st.WHITE, r.hexc("fff0c8"), cy - rad, cy + rad))
        st.gloss(cv, disc, ow, alpha=0.3)

    return draw


def _arrow_pts(w, h, ow):
    # Pointing right.
    m = ow * 2.4
    x0, x1 = m, w - m
    y0, y1 = m, h - m
    cy = h / 2
    head = x0 + (x1 - x0) * 0.48
    sh = (y1 - y0) * 0.2
    return [(x0, cy - sh), (head, cy - sh), (head, y0), (x1, cy), (head, y1), (head, cy + sh), (x0, cy + sh)]


def arrow(direction):
    angle = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]

    def draw(cv, w, h):
        ow = _ow(w, h)
        shape = r.Rotated(r.Polygon(_arrow_pts(w, h, ow)).grow(ow * 0.5), -angle, w / 2, h / 2)
        st.piece(cv, shape, (st.WHITE, r.hexc("c9d6ee")), ow)

    return draw


def close(cv, w, h):
    ow = _ow(w, h)
    rad = min(w, h) / 2 - ow * 2.4
    disc = r.Circle(w / 2, h / 2 - ow * 0.3, rad)
    st.piece(cv, disc, st.RED, ow)
    k = rad * 0.42
    cx, cy = w / 2, h / 2 - ow * 0.3
    x = r.Union(r.Stroke([(cx - k, cy - k), (cx + k, cy + k)], rad * 0.3), r.Stroke([(cx + k, cy - k), (cx - k, cy + k)], rad * 0.3))
    cv.paint(x.grow(ow * 0.5).moved(0, ow * 0.4), r.hexc("7a0f18"), alpha=0.7)
    cv.paint(x, st.WHITE)


def check(cv, w, h):
    ow = _ow(w, h)
    rad = min(w, h) / 2 - ow * 2.4
    cx, cy = w / 2, h / 2 - ow * 0.3
    st.piece(cv, r.Circle(cx, cy, rad), st.GREEN, ow)
    tick = r.Stroke([(cx - rad * 0.45, cy + rad * 0.02), (cx - rad * 0.12, cy + rad * 0.35), (cx + rad * 0.48, cy - rad * 0.32)], rad * 0.28)
    cv.paint(tick.grow(ow * 0.5).moved(0, ow * 0.4), r.hexc("135e22"), alpha=0.7)
    cv.paint(tick, st.WHITE)


def plus(cv, w, h):
    ow = _ow(w, h)
    rad = min(w, h) / 2 - ow * 2.4
    cx, cy = w / 2, h / 2 - ow * 0.3
    st.piece(cv, r.Circle(cx, cy, rad), st.GREEN, ow)
    k = rad * 0.5
    p = r.Union(r.Stroke([(cx - k, cy), (cx + k, cy)], rad * 0.3), r.Stroke([(cx, cy - k), (cx, cy + k)], rad * 0.3))
    cv.paint(p.grow(ow * 0.5).moved(0, ow * 0.4), r.hexc("135e22"), alpha=0.7)
    cv.paint(p, st.WHITE)


def gear(cv, w, h):
    ow = _ow(w, h)
    cx, cy = w / 2, h / 2
    ro = min(w, h) / 2 - ow * 2.4
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) + 360 / (teeth * 8))
        rad = ro if (i % 4) in (1, 2) else ro * 0.78
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    g = r.Polygon(pts).grow(ow * 0.4) - r.Circle(cx, cy, ro * 0.3)
    st.piece(cv, g, st.STEEL, ow)
    cv.paint(r.Ring(cx, cy, ro * 0.3 + ow * 0.3, ow * 0.6), st.OUTLINE)


def trophy(cv, w, h):
    ow = _ow(w, h)
    cx = w / 2
    cup = r.Union(
        r.Polygon([(cx - w * 0.3, h * 0.12), (cx + w * 0.3, h * 0.12)] + r.arc_points(cx, h * 0.2, w * 0.3, 0, 180, ry=h * 0.36)[1:-1]),
    )
    handles = r.Union(r.Ring(cx - w * 0.3, h * 0.3, w * 0.12, ow * 1.4) - r.Circle(cx, h * 0.3, w * 0.3), r.Ring(cx + w * 0.3, h * 0.3, w * 0.12, ow * 1.4) - r.Circle(cx, h * 0.3, w * 0.3))
    stem = r.RoundRect(cx - w * 0.06, h * 0.52, cx + w * 0.06, h * 0.72, ow * 0.5)
    base = r.RoundRect(cx - w * 0.24, h * 0.72, cx + w * 0.24, h - ow * 2.4, ow)
    st.group(cv, [(handles, st.GOLD, False), (stem, st.GOLD, False), (base, (r.hexc("8a5a2a"), r.hexc("55351a"))), (cup, st.GOLD)], ow)
    s = r.Polygon(r.star_points(cx, h * 0.3, w * 0.12, w * 0.05)).grow(ow * 0.3)
    cv.paint(s, r.hexc("fff6c8"))


def gift(cv, w, h):
    ow = _ow(w, h)
    m = ow * 2.4
    box = r.RoundRect(m + w * 0.04, h * 0.42, w - m - w * 0.04, h - m, ow)
    lid = r.RoundRect(m, h * 0.3, w - m, h * 0.46, ow)
    bow_l = r.Ellipse(w * 0.36, h * 0.2, w * 0.14, h * 0.09)
    bow_r = r.Ellipse(w * 0.64, h * 0.2, w * 0.14, h * 0.09)
    st.group(cv, [(bow_l, st.GOLD, False), (bow_r, st.GOLD, False), (box, st.PINK), (lid, st.PINK)], ow)
    ribbon = r.RoundRect(w / 2 - w * 0.07, h * 0.3, w / 2 + w * 0.07, h - m, 0)
    cv.paint(ribbon, r.vgrad(st.GOLD[0], st.GOLD[1], h * 0.3, h), clip=r.Union(box, lid))
    cv.paint(r.Circle(w / 2, h * 0.26, w * 0.07).grow(ow * 0.6), st.OUTLINE)
    cv.paint(r.Circle(w / 2, h * 0.26, w * 0.07), st.GOLD[0])
    st.gloss(cv, lid, ow)


def cart(cv, w, h):
    ow = _ow(w, h)
    basket = r.Polygon([(w * 0.2, h * 0.28), (w * 0.86, h * 0.28), (w * 0.76, h * 0.62), (w * 0.3, h * 0.62)]).grow(ow * 0.5)
    handle = r.Stroke([(w * 0.06, h * 0.16), (w * 0.18, h * 0.16), (w * 0.3, h * 0.7), (w * 0.8, h * 0.7)], ow * 1.5)
    wheels = r.Union(r.Circle(w * 0.36, h * 0.82, w * 0.08), r.Circle(w * 0.72, h * 0.82, w * 0.08))
    st.group(cv, [(handle, st.STEEL, False), (basket, st.ORANGE), (wheels, DARK_WHEEL, False)], ow)


DARK_WHEEL = (r.hexc("5a6480"), r.hexc("2a3048"))


def wheel(cv, w, h):
    """The lucky wheel: coloured segments with a hub."""
    ow = _ow(w, h)
    cx, cy = w / 2, h / 2
    rad = min(w, h) / 2 - ow * 2.4
    disc = r.Circle(cx, cy, rad)
    st.shadow(cv, disc, ow)
    cv.paint(disc.grow(ow), st.OUTLINE)
    cols = [st.RED, st.GOLD, st.BLUE, st.GREEN, st.PURPLE, st.ORANGE, st.CYAN, st.PINK]
    for i in range(8):
        a0, a1 = i * 45 - 90, (i + 1) * 45 - 90
        seg = r.Polygon([(cx, cy)] + r.arc_points(cx, cy, rad * 1.02, a0, a1, 8))
        cv.paint(seg, r.vgrad(cols[i][0], cols[i][1], cy - rad, cy + rad), clip=disc)
    for i in range(8):
        a = math.radians(i * 45 - 90)
        cv.paint(r.Stroke([(cx, cy), (cx + rad * math.cos(a), cy + rad * math.sin(a))], ow * 0.6), st.OUTLINE)
    cv.paint(r.Ring(cx, cy, rad - ow * 0.6, ow * 1.2), r.vgrad(st.GOLD[0], st.GOLD[1], cy - rad, cy + rad))
    hub = r.Circle(cx, cy, rad * 0.2)
    st.piece(cv, hub, st.GOLD, ow * 0.7, do_shadow=False)
    st.gloss(cv, disc, ow, alpha=0.22)


def wheel_pointer(cv, w, h):
    ow = _ow(w, h)
    shape = r.Polygon([(w * 0.2, h * 0.12), (w * 0.8, h * 0.12), (w * 0.5, h - ow * 2.6)]).grow(ow)
    st.piece(cv, shape, st.RED, ow)


def paint(cv, w, h):
    """A paint roller: roller, handle and a drip of colour."""
    ow = _ow(w, h)
    roller = r.RoundRect(w * 0.14, h * 0.12, w * 0.78, h * 0.34, ow * 1.5)
    arm = r.Stroke([(w * 0.78, h * 0.23), (w * 0.88, h * 0.23), (w * 0.88, h * 0.46), (w * 0.5, h * 0.52), (w * 0.5, h * 0.6)], ow * 1.2)
    grip = r.RoundRect(w * 0.42, h * 0.58, w * 0.58, h - ow * 2.4, ow * 1.2)
    drip = r.Union(r.RoundRect(w * 0.22, h * 0.3, w * 0.32, h * 0.5, w * 0.05), r.Circle(w * 0.27, h * 0.52, w * 0.065))
    st.group(cv, [(arm, st.STEEL, False), (grip, DARK_WHEEL), (drip, st.PINK, False), (roller, st.PINK)], ow)


def speed(cv, w, h):
    """Speedometer."""
    ow = _ow(w, h)
    cx, cy = w / 2, h * 0.6
    rad = w / 2 - ow * 2.4
    dial = r.Intersect(r.Circle(cx, cy, rad), r.RoundRect(0, 0, w, cy + rad * 0.42, 0))
    st.piece(cv, dial, st.NAVY_LIGHT, ow)
    cv.paint(r.Stroke(r.arc_points(cx, cy, rad * 0.78, 160, 270), ow * 1.2), st.GREEN[0])
    cv.paint(r.Stroke(r.arc_points(cx, cy, rad * 0.78, 270, 330), ow * 1.2), st.ORANGE[0])
    cv.paint(r.Stroke(r.arc_points(cx, cy, rad * 0.78, 330, 380), ow * 1.2), st.RED[1])
    a = math.radians(-35)
    needle = r.Stroke([(cx, cy), (cx + rad * 0.72 * math.cos(a), cy + rad * 0.72 * math.sin(a))], ow * 1.2)
    cv.paint(needle.grow(ow * 0.4), st.OUTLINE)
    cv.paint(needle, st.WHITE)
    cv.paint(r.Circle(cx, cy, ow * 1.6), st.WHITE)


def brake(cv, w, h):
    """Brake disc with calliper."""
    ow = _ow(w, h)
    cx, cy = w / 2, h / 2
    rad = min(w, h) / 2 - ow * 2.4
    disc = r.Circle(cx, cy, rad) - r.Circle(cx, cy, rad * 0.3)
    cal = r.Intersect(r.Ring(cx, cy, rad * 0.8, rad * 0.45), r.Polygon([(cx, cy), (cx + rad * 1.3, cy - rad * 1.3), (cx + rad * 1.3, cy + rad * 0.25)]))
    st.group(cv, [(disc, st.STEEL), (cal, st.RED)], ow)
    for i in range(6):
        a = math.radians(i * 60 + 200)
        cv.paint(r.Circle(cx + rad * 0.48 * math.cos(a), cy + rad * 0.48 * math.sin(a), rad * 0.07), r.hexc("59647a"))


def accel(cv, w, h):
    """Acceleration: a double chevron forward."""
    ow = _ow(w, h)
    a = r.Polygon([(w * 0.14, h * 0.18), (w * 0.44, h * 0.18), (w * 0.72, h * 0.5), (w * 0.44, h * 0.82), (w * 0.14, h * 0.82), (w * 0.42, h * 0.5)])
    b = a.moved(w * 0.2, 0)
    st.group(cv, [(a.grow(ow * 0.3), st.ORANGE), (b.grow(ow * 0.3), st.GOLD)], ow)


def video(cv, w, h):
    """Rewarded-ad icon: a film screen with a play mark."""
    ow = _ow(w, h)
    m = ow * 2.4
    screen = r.RoundRect(m, h * 0.2, w - m, h - m - h * 0.08, ow * 2)
    st.piece(cv, screen, st.PURPLE, ow)
    tri = r.Polygon([(w * 0.42, h * 0.38), (w * 0.42, h * 0.68), (w * 0.66, h * 0.53)]).grow(ow * 0.4)
    cv.paint(tri, st.WHITE)


def play(cv, w, h):
    ow = _ow(w, h)
    tri = r.Polygon([(w * 0.26, h * 0.16), (w * 0.26, h * 0.84), (w * 0.84, h * 0.5)]).grow(ow * 0.9)
    st.piece(cv, tri, st.GREEN, ow)


def pause(cv, w, h):
    ow = _ow(w, h)
    a = r.RoundRect(w * 0.22, h * 0.16, w * 0.42, h * 0.84, ow)
    b = r.RoundRect(w * 0.58, h * 0.16, w * 0.78, h * 0.84, ow)
    st.group(cv, [(a, (st.WHITE, r.hexc("c9d6ee"))), (b, (st.WHITE, r.hexc("c9d6ee")))], ow)


def home(cv, w, h):
    ow = _ow(w, h)
    roof = r.Polygon([(w * 0.5, h * 0.12), (w * 0.9, h * 0.5), (w * 0.1, h * 0.5)]).grow(ow * 0.5)
    house = r.RoundRect(w * 0.22, h * 0.42, w * 0.78, h - ow * 2.4, ow)
    st.group(cv, [(house, (st.WHITE, r.hexc("c9d6ee"))), (roof, st.RED)], ow)
    cv.paint(r.RoundRect(w * 0.42, h * 0.6, w * 0.58, h - ow * 2.4, ow * 0.5), st.NAVY[0])


def sound_on(cv, w, h):
    _speaker(cv, w, h, True)


def sound_off(cv, w, h):
    _speaker(cv, w, h, False)


def _speaker(cv, w, h, on):
    ow = _ow(w, h)
    body = r.Polygon([(w * 0.12, h * 0.38), (w * 0.28, h * 0.38), (w * 0.5, h * 0.18), (w * 0.5, h * 0.82), (w * 0.28, h * 0.62), (w * 0.12, h * 0.62)]).grow(ow * 0.6)
    parts = [(body, (st.WHITE, r.hexc("c9d6ee")))]
    if on:
        for k, rad in enumerate((0.16, 0.3)):
            parts.append((r.Stroke(r.arc_points(w * 0.5, h * 0.5, w * rad, -45, 45), ow * 1.3), st.CYAN, False))
    st.group(cv, parts, ow)
    if not on:
        x = r.Union(r.Stroke([(w * 0.62, h * 0.36), (w * 0.86, h * 0.64)], ow * 1.5), r.Stroke([(w * 0.86, h * 0.36), (w * 0.62, h * 0.64)], ow * 1.5))
        st.piece(cv, x, st.RED, ow, do_gloss=False)


def music(cv, w, h):
    ow = _ow(w, h)
    heads = r.Union(r.Ellipse(w * 0.3, h * 0.74, w * 0.14, h * 0.1), r.Ellipse(w * 0.72, h * 0.66, w * 0.14, h * 0.1))
    stems = r.Union(r.Stroke([(w * 0.42, h * 0.72), (w * 0.42, h * 0.22)], ow * 1.3), r.Stroke([(w * 0.84, h * 0.64), (w * 0.84, h * 0.14)], ow * 1.3))
    beam = r.Polygon([(w * 0.42, h * 0.18), (w * 0.84, h * 0.1), (w * 0.84, h * 0.24), (w * 0.42, h * 0.32)])
    st.group(cv, [(stems, st.CYAN, False), (beam, st.CYAN), (heads, st.CYAN)], ow)


def share(cv, w, h):
    ow = _ow(w, h)
    pts = [(w * 0.72, h * 0.22), (w * 0.28, h * 0.5), (w * 0.72, h * 0.78)]
    lines = r.Stroke(pts, ow * 1.3)
    dots = r.Union(*[r.Circle(x, y, w * 0.13) for x, y in pts])
    st.group(cv, [(lines, st.STEEL, False), (dots, st.BLUE)], ow)


def leaderboard(cv, w, h):
    ow = _ow(w, h)
    m = ow * 2.4
    p2 = r.RoundRect(w * 0.1, h * 0.45, w * 0.38, h - m, ow * 0.6)
    p1 = r.RoundRect(w * 0.36, h * 0.25, w * 0.64, h - m, ow * 0.6)
    p3 = r.RoundRect(w * 0.62, h * 0.58, w * 0.9, h - m, ow * 0.6)
    st.group(cv, [(p2, st.SILVER), (p3, st.BRONZE), (p1, st.GOLD)], ow)
    s = r.Polygon(r.star_points(w * 0.5, h * 0.13, w * 0.1, w * 0.045)).grow(ow * 0.3)
    st.piece(cv, s, st.GOLD, ow * 0.6)


def calendar(cv, w, h):
    ow = _ow(w, h)
    m = ow * 2.4
    page = r.RoundRect(m, h * 0.16, w - m, h - m, ow * 1.6)
    head = r.RoundRect(m, h * 0.16, w - m, h * 0.38, ow * 1.6)
    rings = r.Union(r.RoundRect(w * 0.28, h * 0.06, w * 0.36, h * 0.26, ow), r.RoundRect(w * 0.64, h * 0.06, w * 0.72, h * 0.26, ow))
    st.group(cv, [(page, (st.WHITE, r.hexc("d2dbea"))), (head, st.RED), (rings, st.STEEL, False)], ow)
    check_ = r.Stroke([(w * 0.34, h * 0.62), (w * 0.46, h * 0.74), (w * 0.68, h * 0.5)], ow * 1.4)
    cv.paint(check_, st.GREEN[1])


def warning(cv, w, h):
    """Wrong-way warning: red triangle with an exclamation mark."""
    ow = _ow(w, h)
    tri = r.Polygon([(w / 2, h * 0.12), (w - ow * 3, h - ow * 3.2), (ow * 3, h - ow * 3.2)]).grow(ow * 1.2)
    st.piece(cv, tri, (r.hexc("ffd54a"), r.hexc("f08a12")), ow)
    mark, _ = st.text_shape("!", w / 2, h * 0.6, h * 0.42, weight=0.3)
    cv.paint(mark, st.OUTLINE)


def notice(cv, w, h):
    """Small red dot with "!" for a pending gift."""
    ow = _ow(w, h)
    rad = min(w, h) / 2 - ow * 2.2
    st.piece(cv, r.Circle(w / 2, h / 2, rad), st.RED, ow)
    mark, _ = st.text_shape("!", w / 2, h / 2, rad * 1.1, weight=0.32)
    cv.paint(mark, st.WHITE)


st.NAVY_LIGHT = (r.hexc("3a4670"), r.hexc("1c2240"))

SPRITES = [
    ("coin", 128, 128, coin),
    ("diamond", 128, 128, diamond),
    ("nitro", 128, 128, nitro),
    ("star", 128, 128, star),
    ("star_dark", 128, 128, star_dark),
    ("lock", 128, 128, lock),
    ("badge_C", 128, 112, badge("C")),
    ("badge_B", 128, 112, badge("B")),
    ("badge_A", 128, 112, badge("A")),
    ("badge_S", 128, 112, badge("S")),
    ("badge_SS", 152, 112, badge("SS")),
    ("badge_SSS", 184, 112, badge("SSS")),
    ("medal_1", 112, 144, medal(1)),
    ("medal_2", 112, 144, medal(2)),
    ("medal_3", 112, 144, medal(3)),
    ("arrow_left", 96, 96, arrow("left")),
    ("arrow_right", 96, 96, arrow("right")),
    ("arrow_up", 96, 96, arrow("up")),
    ("arrow_down", 96, 96, arrow("down")),
    ("close", 96, 96, close),
    ("check", 96, 96, check),
    ("plus", 96, 96, plus),
    ("gear", 112, 112, gear),
    ("trophy", 112, 112, trophy),
    ("gift", 112, 112, gift),
    ("cart", 112, 112, cart),
    ("wheel", 128, 128, wheel),
    ("wheel_pointer", 64, 80, wheel_pointer),
    ("paint", 112, 112, paint),
    ("speed", 112, 112, speed),
    ("brake", 112, 112, brake),
    ("accel", 112, 112, accel),
    ("video", 112, 112, video),
    ("play", 96, 96, play),
    ("pause", 96, 96, pause),
    ("home", 96, 96, home),
    ("sound_on", 96, 96, sound_on),
    ("sound_off", 96, 96, sound_off),
    ("music", 96, 96, music),
    ("share", 96, 96, share),
    ("leaderboard", 112, 112, leaderboard),
    ("calendar", 112, 112, calendar),
    ("warning", 128, 112, warning),
    ("notice", 48, 48, notice),
]
