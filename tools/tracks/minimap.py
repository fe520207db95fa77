"""The mini-map picture of a district, drawn from the same street geometry as the scene: the
streets in light grey with a dark outline on a transparent ground. Picture x runs with world
x, picture up with world z; the centre pixel is the TrackMap's centre."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites"))
from raster import write_png  # noqa: E402


def draw_minimap(path, size, centre, scale, streets, junctions, layouts, plan):
    cov = [0.0] * (size * size)   # road coverage
    edge = [0.0] * (size * size)  # outline coverage

    def to_px(p):
        return (size / 2 + (p[0] - centre[0]) * scale, size / 2 - (p[1] - centre[1]) * scale)

    def stamp(buf, a, b, radius):
        x0 = int(max(0, math.floor(min(a[0], b[0]) - radius - 1)))
        x1 = int(min(size - 1, math.ceil(max(a[0], b[0]) + radius + 1)))
        y0 = int(max(0, math.floor(min(a[1], b[1]) - radius - 1)))
        y1 = int(min(size - 1, math.ceil(max(a[1], b[1]) + radius + 1)))
        dx, dy = b[0] - a[0], b[1] - a[1]
        L2 = dx * dx + dy * dy
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px, py = x + 0.5, y + 0.5
                f = 0.0 if L2 < 1e-9 else max(0.0, min(1.0, ((px - a[0]) * dx + (py - a[1]) * dy) / L2))
                d = math.hypot(px - a[0] - dx * f, py - a[1] - dy * f)
                c = max(0.0, min(1.0, radius + 0.5 - d))
                i = y * size + x
                if c > buf[i]:
                    buf[i] = c

    road_r = max(1.5, plan.width * scale * 0.5 + 0.8)
    for st in streets:
        pts = [to_px(s.p) for s in st.samples]
        for i in range(len(pts) - 1):
            stamp(edge, pts[i], pts[i + 1], road_r + 1.5)
            stamp(cov, pts[i], pts[i + 1], road_r)
    out = bytearray(size * size * 4)
    for i in range(size * size):
        r = cov[i]
        e = edge[i]
        a = max(r, e * 0.85)
        col = (235 * r + 20 * (1 - r), 238 * r + 24 * (1 - r), 242 * r + 34 * (1 - r))
        out[i * 4:i * 4 + 4] = bytes((int(col[0]), int(col[1]), int(col[2]), int(255 * a)))
    write_png(path, size, size, bytes(out))
