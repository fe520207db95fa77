"""Plane geometry of the street plans: polylines with rounded corners, sampled into centre
lines that carry position, heading, curvature and height. The game's axes: x right, y up,
z forward; a heading of 0 points along +z, 90 along +x."""
import math


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def length(a):
    return math.hypot(a[0], a[1])


def norm(a):
    n = length(a)
    return (a[0] / n, a[1] / n) if n > 1e-9 else (0.0, 1.0)


def right_of(d):
    """The direction to the right of heading vector d (x, z), seen from above with +z up."""
    return (d[1], -d[0])


def heading_deg(d):
    return math.degrees(math.atan2(d[0], d[1]))


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


class Sample:
    __slots__ = ("p", "d", "k", "s", "y")

    def __init__(self, p, d, k, s):
        self.p, self.d, self.k, self.s, self.y = p, d, k, s, 0.0

    def right(self):
        return right_of(self.d)

    def at(self, lateral, height=None):
        r = right_of(self.d)
        return (self.p[0] + r[0] * lateral, self.p[1] + r[1] * lateral)


def fillet_pieces(points, radii, closed):
    """Lines and arcs of a polyline whose corner i is rounded with radius radii[i] (0: sharp).
    A corner's tangent length never exceeds half of either neighbouring segment, so a corner
    is rounded the same way whatever path the segment belongs to."""
    n = len(points)
    corners = range(n) if closed else range(1, n - 1)
    cut = {}
    for i in corners:
        a, b, c = points[i - 1], points[i], points[(i + 1) % n]
        d0, d1 = norm(sub(b, a)), norm(sub(c, b))
        turn = math.atan2(cross(d0, d1), d0[0] * d1[0] + d0[1] * d1[1])
        r = radii[i]
        if abs(turn) < 1e-4 or r <= 0:
            continue
        t = r * math.tan(abs(turn) / 2)
        tmax = 0.5 * min(length(sub(b, a)), length(sub(c, b)))
        if t > tmax:
            t = tmax
            r = t / math.tan(abs(turn) / 2)
        cut[i] = (t, r, turn, d0, d1)
    pieces = []
    segs = range(n) if closed else range(n - 1)
    for i in segs:
        a, b = points[i], points[(i + 1) % n]
        d = norm(sub(b, a))
        start = add(a, mul(d, cut[i][0])) if i in cut else a
        j = (i + 1) % n
        end = sub(b, mul(d, cut[j][0])) if j in cut else b
        pieces.append(("line", start, end))
        if j in cut:
            t, r, turn, d0, d1 = cut[j]
            side = 1 if turn < 0 else -1  # centre to the left for a left turn (turn > 0)
            # Left of d0 (x, z) is (-d0.z, d0.x); a left turn has positive cross(d0, d1).
            left = (-d0[1], d0[0])
            centre = add(end, mul(left, r if turn > 0 else -r))
            pieces.append(("arc", centre, r, end, turn))
    return pieces


def sample_pieces(pieces, line_step=12.0, arc_deg=4.0, arc_step=4.0, closed=True):
    """Samples along the pieces: lines every line_step metres, arcs every arc_deg degrees or
    arc_step metres, whichever is shorter."""
    out = []
    s = 0.0
    for piece in pieces:
        if piece[0] == "line":
            _, a, b = piece
            L = length(sub(b, a))
            if L < 1e-6:
                continue
            d = norm(sub(b, a))
            n = max(1, int(math.ceil(L / line_step)))
            for k in range(n):
                out.append(Sample(add(a, mul(d, L * k / n)), d, 0.0, s + L * k / n))
            s += L
        else:
            _, c, r, start, turn = piece
            v0 = sub(start, c)
            a0 = math.atan2(v0[1], v0[0])
            L = r * abs(turn)
            n = max(2, int(math.ceil(max(abs(math.degrees(turn)) / arc_deg, L / arc_step))))
            for k in range(n):
                a = a0 + turn * k / n
                p = (c[0] + r * math.cos(a), c[1] + r * math.sin(a))
                # Tangent: derivative of the angle's point in the turning sense.
                sgn = 1 if turn > 0 else -1
                d = (-math.sin(a) * sgn, math.cos(a) * sgn)
                out.append(Sample(p, d, sgn / r, s + L * k / n))
            s += L
    if not closed and pieces:
        last = pieces[-1]
        if last[0] == "line":
            out.append(Sample(last[2], norm(sub(last[2], last[1])), 0.0, s))
    return out, s


def resample(samples, total, step, closed=True):
    """Points every `step` metres along a sampled path (linear between samples)."""
    out = []
    n = len(samples)
    j = 0
    t = 0.0
    while t < total - (1e-6 if closed else -1e-6):
        while j + 1 < n and samples[j + 1].s <= t:
            j += 1
        a = samples[j]
        b = samples[(j + 1) % n] if (j + 1 < n or closed) else samples[j]
        sb = b.s if j + 1 < n else total
        f = 0.0 if sb - a.s < 1e-9 else (t - a.s) / (sb - a.s)
        p = (a.p[0] + (b.p[0] - a.p[0]) * f, a.p[1] + (b.p[1] - a.p[1]) * f)
        d = norm((a.d[0] + (b.d[0] - a.d[0]) * f, a.d[1] + (b.d[1] - a.d[1]) * f))
        smp = Sample(p, d, a.k + (b.k - a.k) * f, t)
        smp.y = a.y + (b.y - a.y) * f
        out.append(smp)
        t += step
    return out


def point_segment_distance(p, a, b):
    ab = sub(b, a)
    L2 = ab[0] * ab[0] + ab[1] * ab[1]
    f = 0.0 if L2 < 1e-12 else max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / L2))
    q = (a[0] + ab[0] * f, a[1] + ab[1] * f)
    return length(sub(p, q))


def convex_hull(points):
    pts = sorted(set((round(p[0], 4), round(p[1], 4)) for p in points))
    if len(pts) <= 2:
        return pts

    def half(seq):
        h = []
        for p in seq:
            while len(h) >= 2 and cross(sub(h[-1], h[-2]), sub(p, h[-2])) <= 0:
                h.pop()
            h.append(p)
        return h

    lower, upper = half(pts), half(reversed(pts))
    return lower[:-1] + upper[:-1]


def smooth_curvature(samples, window_m):
    """Curvature averaged over `window_m` metres of a closed path (for the racing lines)."""
    n = len(samples)
    total = samples[-1].s + (samples[-1].s - samples[-2].s)
    out = []
    for i in range(n):
        acc, w = 0.0, 0.0
        for j in range(n):
            ds = abs(samples[j].s - samples[i].s)
            ds = min(ds, total - ds)
            if ds <= window_m:
                acc += samples[j].k
                w += 1
        out.append(acc / max(w, 1))
    return out
