"""A small anti-aliased vector rasteriser: shapes are signed distance functions in pixels
(negative inside), painted onto a premultiplied RGBA float canvas and written as PNG with
zlib. Python 3 standard library only."""

import math
import struct
import zlib

# Shapes --------------------------------------------------------------------------------


class Shape:
    """sdf(x, y) -> signed distance in pixels; bbox() -> (x0, y0, x1, y1)."""

    def sdf(self, x, y):
        raise NotImplementedError

    def bbox(self):
        raise NotImplementedError

    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Intersect(self, other)

    def __sub__(self, other):
        return Subtract(self, other)

    def grow(self, r):
        return Grow(self, r)

    def moved(self, dx, dy):
        return Moved(self, dx, dy)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def sdf(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r

    def bbox(self):
        return (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)


class Ellipse(Shape):
    """Approximate distance (exact on the axes), good for fills and thin outlines."""

    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def sdf(self, x, y):
        dx, dy = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        k = math.hypot(dx, dy)
        if k < 1e-9:
            return -min(self.rx, self.ry)
        # Distance along the ray scaled by the local radius.
        r = math.hypot(dx * self.rx, dy * self.ry) / k
        return (k - 1.0) * r

    def bbox(self):
        return (self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry)


class RoundRect(Shape):
    def __init__(self, x0, y0, x1, y1, r):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        self.cx, self.cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.hx, self.hy = (x1 - x0) / 2 - self.r, (y1 - y0) / 2 - self.r

    def sdf(self, x, y):
        qx = abs(x - self.cx) - self.hx
        qy = abs(y - self.cy) - self.hy
        out = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return out + min(max(qx, qy), 0.0) - self.r

    def bbox(self):
        return (self.x0, self.y0, self.x1, self.y1)


class Polygon(Shape):
    def __init__(self, pts):
        self.pts = [(float(a), float(b)) for a, b in pts]
        self.edges = []
        n = len(self.pts)
        for i in range(n):
            ax, ay = self.pts[i]
            bx, by = self.pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            self.edges.append((ax, ay, bx, by, ex, ey, 1.0 / max(1e-12, ex * ex + ey * ey)))

    def sdf(self, x, y):
        best = 1e18
        inside = False
        for ax, ay, bx, by, ex, ey, inv in self.edges:
            wx, wy = x - ax, y - ay
            t = (wx * ex + wy * ey) * inv
            t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
            dx, dy = wx - ex * t, wy - ey * t
            d = dx * dx + dy * dy
            if d < best:
                best = d
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d

    def bbox(self):
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        return (min(xs), min(ys), max(xs), max(ys))


class Stroke(Shape):
    """A polyline with round caps and joins, width w."""

    def __init__(self, pts, w, closed=False):
        self.pts = [(float(a), float(b)) for a, b in pts]
        if closed:
            self.pts.append(self.pts[0])
        self.h = w / 2.0
        self.segs = []
        for (ax, ay), (bx, by) in zip(self.pts, self.pts[1:]):
            ex, ey = bx - ax, by - ay
            self.segs.append((ax, ay, ex, ey, 1.0 / max(1e-12, ex * ex + ey * ey)))
        if not self.segs:
            ax, ay = self.pts[0]
            self.segs.append((ax, ay, 0.0, 0.0, 0.0))

    def sdf(self, x, y):
        best = 1e18
        for ax, ay, ex, ey, inv in self.segs:
            wx, wy = x - ax, y - ay
            t = (wx * ex + wy * ey) * inv
            t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
            dx, dy = wx - ex * t, wy - ey * t
            d = dx * dx + dy * dy
            if d < best:
                best = d
        return math.sqrt(best) - self.h

    def bbox(self):
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        return (min(xs) - self.h, min(ys) - self.h, max(xs) + self.h, max(ys) + self.h)


class Ring(Shape):
    def __init__(self, cx, cy, r, w):
        self.cx, self.cy, self.r, self.h = cx, cy, r, w / 2.0

    def sdf(self, x, y):
        return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.h

    def bbox(self):
        e = self.r + self.h
        return (self.cx - e, self.cy - e, self.cx + e, self.cy + e)


class HalfPlane(Shape):
    """Inside where (x, y) lies on the left of the line through a toward b (y down)."""

    def __init__(self, ax, ay, bx, by, box):
        self.ax, self.ay = ax, ay
        L = math.hypot(bx - ax, by - ay)
        self.nx, self.ny = (by - ay) / L, -(bx - ax) / L
        self.box = box

    def sdf(self, x, y):
        return (x - self.ax) * self.nx + (y - self.ay) * self.ny

    def bbox(self):
        return self.box


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes

    def sdf(self, x, y):
        return min(s.sdf(x, y) for s in self.shapes)

    def bbox(self):
        bs = [s.bbox() for s in self.shapes]
        return (min(b[0] for b in bs), min(b[1] for b in bs), max(b[2] for b in bs), max(b[3] for b in bs))


class Intersect(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), self.b.sdf(x, y))

    def bbox(self):
        a, b = self.a.bbox(), self.b.bbox()
        return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


class Subtract(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), -self.b.sdf(x, y))

    def bbox(self):
        return self.a.bbox()


class Grow(Shape):
    def __init__(self, s, r):
        self.s, self.r = s, r

    def sdf(self, x, y):
        return self.s.sdf(x, y) - self.r

    def bbox(self):
        b = self.s.bbox()
        r = max(0.0, self.r)
        return (b[0] - r, b[1] - r, b[2] + r, b[3] + r)


class Moved(Shape):
    def __init__(self, s, dx, dy):
        self.s, self.dx, self.dy = s, dx, dy

    def sdf(self, x, y):
        return self.s.sdf(x - self.dx, y - self.dy)

    def bbox(self):
        b = self.s.bbox()
        return (b[0] + self.dx, b[1] + self.dy, b[2] + self.dx, b[3] + self.dy)


class Rotated(Shape):
    def __init__(self, s, deg, cx, cy):
        self.s, self.cx, self.cy = s, cx, cy
        a = math.radians(deg)
        self.c, self.si = math.cos(a), math.sin(a)

    def sdf(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return self.s.sdf(self.cx + dx * self.c + dy * self.si, self.cy - dx * self.si + dy * self.c)

    def bbox(self):
        b = self.s.bbox()
        corners = [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])]
        xs, ys = [], []
        for px, py in corners:
            dx, dy = px - self.cx, py - self.cy
            xs.append(self.cx + dx * self.c - dy * self.si)
            ys.append(self.cy + dx * self.si + dy * self.c)
        return (min(xs), min(ys), max(xs), max(ys))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, r, n, rot=-90.0):
    return [(cx + r * math.cos(math.radians(rot + 360.0 * i / n)), cy + r * math.sin(math.radians(rot + 360.0 * i / n))) for i in range(n)]


def arc_points(cx, cy, r, a0, a1, steps=None, ry=None):
    """Points on an arc from angle a0 to a1 in degrees (y down, 0 = right, 90 = down)."""
    ry = r if ry is None else ry
    steps = steps or max(8, int(abs(a1 - a0) / 6))
    return [
        (cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)), cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
        for i in range(steps + 1)
    ]


# Colour --------------------------------------------------------------------------------


def hexc(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def mixc(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def vgrad(top, bottom, y0, y1):
    def f(x, y):
        t = (y - y0) / max(1e-9, y1 - y0)
        t = 0.0 if t < 0 else (1.0 if t > 1 else t)
        return (top[0] + (bottom[0] - top[0]) * t, top[1] + (bottom[1] - top[1]) * t, top[2] + (bottom[2] - top[2]) * t)

    return f


def rgrad(inner, outer, cx, cy, r):
    def f(x, y):
        t = min(1.0, math.hypot(x - cx, y - cy) / r)
        return mixc(inner, outer, t)

    return f


# Canvas --------------------------------------------------------------------------------


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [0.0] * (w * h * 4)  # premultiplied RGBA

    def paint(self, shape, color, alpha=1.0, soft=1.0, clip=None, bbox=None):
        """Paints shape over the canvas. color: rgb tuple or f(x, y) -> rgb. soft: edge
        width in pixels (1 = anti-aliased edge, more = blur). clip: only inside it."""
        b = bbox or shape.bbox()
        pad = soft + 1
        x0 = max(0, int(math.floor(b[0] - pad)))
        y0 = max(0, int(math.floor(b[1] - pad)))
        x1 = min(self.w, int(math.ceil(b[2] + pad)))
        y1 = min(self.h, int(math.ceil(b[3] + pad)))
        fn = color if callable(color) else None
        px = self.px
        inv = 1.0 / soft
        for y in range(y0, y1):
            fy = y + 0.5
            row = (y * self.w) * 4
            for x in range(x0, x1):
                fx = x + 0.5
                d = shape.sdf(fx, fy)
                cov = 0.5 - d * inv
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                if clip is not None:
                    c2 = 0.5 - clip.sdf(fx, fy)
                    if c2 <= 0.0:
                        continue
                    if c2 < 1.0:
                        cov *= c2
                a = cov * alpha
                r, g, bl = fn(fx, fy) if fn else color
                i = row + x * 4
                k = 1.0 - a
                px[i] = r * a + px[i] * k
                px[i + 1] = g * a + px[i + 1] * k
                px[i + 2] = bl * a + px[i + 2] * k
                px[i + 3] = a + px[i + 3] * k

    def blit(self, other, dx, dy):
        """Copies other (same-format canvas) into this one at (dx, dy), replacing pixels."""
        for y in range(other.h):
            src = y * other.w * 4
            dst = ((y + dy) * self.w + dx) * 4
            self.px[dst : dst + other.w * 4] = other.px[src : src + other.w * 4]

    def rgba8(self):
        """Straight-alpha 8-bit rows."""
        out = bytearray(self.w * self.h * 4)
        px = self.px
        for i in range(0, len(px), 4):
            a = px[i + 3]
            if a <= 1e-6:
                continue
            inv = 1.0 / a
            out[i] = min(255, int(px[i] * inv * 255.0 + 0.5))
            out[i + 1] = min(255, int(px[i + 1] * inv * 255.0 + 0.5))
            out[i + 2] = min(255, int(px[i + 2] * inv * 255.0 + 0.5))
            out[i + 3] = min(255, int(a * 255.0 + 0.5))
        return bytes(out)


def write_png(path, w, h, rgba):
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    stride = w * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(h):
        row = rgba[y * stride : (y + 1) * stride]
        # Filter "up" compresses the flat areas of sprites well.
        raw.append(2)
        raw.extend(bytes((row[i] - prev[i]) & 0xFF for i in range(stride)))
        prev = row
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
